/*
 * Gives network code under test a local web server with prepared answers. A test fills replies by
 * path, builds its addresses from base(), and reads the paths asked for, in order, from requested.
 * Everything runs on signals, so the test's event loop must be running for an answer to go out.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP server on 127.0.0.1 answering GET requests from a table.
class StampServer : public QObject
{
  public:
    struct Reply {
      int status = 200;
      QByteArray body;
      QByteArray extraHeaders;
      bool silent = false;  // close without any answer
    };

    StampServer()
    {
      connect(&server, &QTcpServer::newConnection, this, &StampServer::onConnection);
      // Port 0 lets the system choose a free port, which base() then reads back.
      server.listen(QHostAddress::LocalHost, 0);
    }

    QString base() const { return QString("http://127.0.0.1:%1").arg(server.serverPort()); }

    QMap<QString, Reply> replies;
    QStringList requested;

  private:
    void onConnection()
    {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { answer(socket); });
      }
    }

  private:
    void answer(QTcpSocket* socket)
    {
      QByteArray& buffer = pending[socket];
      buffer += socket->readAll();
      // A request may arrive in pieces; it is kept per socket until the blank line that ends its
      // headers.
      if (!buffer.contains("\r\n\r\n"))
        return;
      // "GET /a HTTP/1.1" split at spaces has "/a" at index 1.
      const QString path = QString::fromLatin1(buffer.split(' ').value(1));
      requested << path;
      const Reply reply = replies.value(path, Reply{404, "not found", QByteArray(), false});
      if (!reply.silent) {
        QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
        response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        // Each extra header must bring its own line ending.
        response += reply.extraHeaders;
        response += "Connection: close\r\n\r\n" + reply.body;
        socket->write(response);
        socket->flush();
      }
      socket->disconnectFromHost();
    }

    QTcpServer server;
    QMap<QTcpSocket*, QByteArray> pending;
};
