#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRegularExpression>

class QIODevice;

enum AppDebugLevel : quint8 {
  APP_DBG_DEBUG = 0,
  APP_DBG_INFO,
  APP_DBG_WARNING,
  APP_DBG_CRITICAL,
  APP_DBG_FATAL
};

// The process-wide message handler: filters by level, formats each message as one line,
// emits it, writes it to the output devices and passes it on to the previous handler.
// Safe to call from any thread; lines are serialised under one lock.
class AppDebugMessageHandler : public QObject
{
    Q_OBJECT

  public:
    static AppDebugMessageHandler * instance();

    void setAppDebugOutputLevel(const quint8 & level);
    void setShowSourcePath(bool enable);
    void setShowFunctionDeclarations(bool enable);

    void addOutputDevice(QIODevice * device);
    void removeOutputDevice(QIODevice * device);

    void installAppMessageHandler();
    void messageHandler(QtMsgType type, const QMessageLogContext & context, const QString & msg);

    // Level of a Qt message type, and its one-letter mark ("DWEXI").
    static quint8 levelOf(QtMsgType type);
    static QChar typeMark(QtMsgType type);

  signals:
    void messageOutput(quint8 level, const QString & msg);

  protected:
    explicit AppDebugMessageHandler(QObject * parent = nullptr);

  private:
    QString buildPattern(QtMsgType type, const QMessageLogContext & context) const;

    QtMessageHandler m_defaultHandler = nullptr;
    QRegularExpression m_srcPathFilter;
    quint8 m_appDebugOutputLevel = APP_DBG_DEBUG;
    QList<QIODevice *> m_outputDevices;
    bool m_showSourcePath = false;
    bool m_showFunctionDeclarations = false;
    QRecursiveMutex m_mutex;
};

void g_appDebugMessageHandler(QtMsgType type, const QMessageLogContext & context, const QString & msg);
