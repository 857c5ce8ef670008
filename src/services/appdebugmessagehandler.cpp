/*
 * Formats Qt log messages and passes each one to a signal, the output devices and the previous
 * handler. The free function installed with Qt looks up the single instance and calls
 * messageHandler(), which filters by level, sets the message pattern and delivers the line under
 * m_mutex. The setters and the device list take the same mutex, so a change applies between
 * messages. The mutex is recursive, so a slot that logs on the same thread re-enters instead of
 * deadlocking.
 */
#include "appdebugmessagehandler.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

namespace {
  // Type marks indexed by Qt's message type number (debug, warning, critical, fatal, info).
  const char typeMarks[] = "DWEXI";
}

// The inverted greediness makes the leading .* stop at the first "src" folder and the group run to
// the end: "/home/src/app/main.cpp::" is cut to "app/main.cpp::".
AppDebugMessageHandler::AppDebugMessageHandler(QObject * parent) :
  QObject(parent),
  m_srcPathFilter(QStringLiteral("^.*src[\\\\\\/](.*?)$"), QRegularExpression::InvertedGreedinessOption)
{
}

AppDebugMessageHandler * AppDebugMessageHandler::instance()
{
  // The pointer turns null when the application object deletes its child, so later calls do not
  // get a dangling handler.
  static QPointer<AppDebugMessageHandler> handler;
  static QBasicMutex creationMutex;

  QMutexLocker locker(&creationMutex);
  // The closingDown() test keeps a late message from creating a new handler during shutdown;
  // callers must therefore expect null.
  if (!handler && !QCoreApplication::closingDown()) {
    QCoreApplication * app = QCoreApplication::instance();
    // The handler becomes a child of the application object, which only its own thread may do.
    if (app && app->thread() != QThread::currentThread())
      return nullptr;
    handler = new AppDebugMessageHandler(app);
  }
  return handler.data();
}

void AppDebugMessageHandler::setAppDebugOutputLevel(const quint8 & level)
{
  QMutexLocker locker(&m_mutex);
  m_appDebugOutputLevel = level;
}

void AppDebugMessageHandler::setShowSourcePath(bool enable)
{
  QMutexLocker locker(&m_mutex);
  m_showSourcePath = enable;
}

void AppDebugMessageHandler::setShowFunctionDeclarations(bool enable)
{
  QMutexLocker locker(&m_mutex);
  m_showFunctionDeclarations = enable;
}

void AppDebugMessageHandler::addOutputDevice(QIODevice * device)
{
  QMutexLocker locker(&m_mutex);
  // Devices are held as plain pointers and not owned, so a device must be removed before it is
  // deleted. Listed twice, it would get each line twice.
  if (device && !m_outputDevices.contains(device))
    m_outputDevices.append(device);
}

void AppDebugMessageHandler::removeOutputDevice(QIODevice * device)
{
  QMutexLocker locker(&m_mutex);
  if (device)
    m_outputDevices.removeAll(device);
}

void AppDebugMessageHandler::installAppMessageHandler()
{
  // Held across the installation, so a message from another thread waits until m_defaultHandler is
  // set.
  QMutexLocker locker(&m_mutex);
  m_defaultHandler = qInstallMessageHandler(g_appDebugMessageHandler);
  // Installing twice must not make this handler its own predecessor.
  if (m_defaultHandler == g_appDebugMessageHandler)
    m_defaultHandler = nullptr;
}

quint8 AppDebugMessageHandler::levelOf(QtMsgType type)
{
  // Qt numbers info as 4, after fatal, so it needs its own case. The other types move up by one to
  // make room for it: warning, 1 in Qt, becomes level 2.
  if (type == QtInfoMsg)
    return APP_DBG_INFO;
  if (type > QtDebugMsg)
    return quint8(type) + 1;
  return APP_DBG_DEBUG;
}

QChar AppDebugMessageHandler::typeMark(QtMsgType type)
{
  const int index = int(type);
  // The array size counts the closing zero byte, hence the - 1: valid indexes are 0 to 4.
  if (index < 0 || index >= int(sizeof(typeMarks)) - 1)
    return QLatin1Char('?');
  return QLatin1Char(typeMarks[index]);
}

QString AppDebugMessageHandler::buildPattern(QtMsgType type, const QMessageLogContext & context) const
{
  QString pattern = QStringLiteral("[%1] ").arg(typeMark(type));
  if (m_showSourcePath) {
    QString file = QStringLiteral("%1::").arg(QString::fromUtf8(context.file));
    pattern.append(file.replace(m_srcPathFilter, QStringLiteral("\\1")));
  }
  // Qt's %{function} shortens the signature to the bare name, so the full declaration has to be
  // inserted as text.
  if (m_showFunctionDeclarations)
    pattern.append(QString::fromUtf8(context.function));
  else
    pattern.append(QStringLiteral("%{function}()"));
  pattern.append(QStringLiteral(":%{line} -%{if-category} [%{category}]%{endif} %{message}"));
  if (type == QtFatalMsg)
    pattern.append(QStringLiteral("\nBACKTRACE:\n%{backtrace depth=12 separator=\"\n\"}"));
  return pattern;
}

void AppDebugMessageHandler::messageHandler(QtMsgType type, const QMessageLogContext & context, const QString & msg)
{
  // One message at a time: the pattern set here is the one used for formatting, and
  // lines from several threads never interleave in a device.
  QMutexLocker locker(&m_mutex);

  const quint8 level = levelOf(type);
  if (level < m_appDebugOutputLevel && type != QtFatalMsg)
    return;

  // The pattern is global to the process and holds this message's mark and path, so it is set anew
  // each time, even when no line is built here, because Qt's default handler formats with it too.
  qSetMessagePattern(buildPattern(type, context));

  static const QMetaMethod outputSignal = QMetaMethod::fromSignal(&AppDebugMessageHandler::messageOutput);
  // Skips the formatting when nobody would use the line; without a previous handler, stderr needs
  // it.
  const bool needLine = !m_defaultHandler || !m_outputDevices.isEmpty() || isSignalConnected(outputSignal);
  QString line;
  if (needLine) {
    line = qFormatLogMessage(type, context, msg);
    emit messageOutput(level, line);
    const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    for (QIODevice * device : qAsConst(m_outputDevices)) {
      if (!device || !device->isWritable())
        continue;
      // A device can set its own threshold through a "level" property: with 2 it skips info (1)
      // and gets warnings. Without the property it gets each line that passed the filter.
      const QVariant deviceLevel = device->property("level");
      if (deviceLevel.isValid() && deviceLevel.toInt() > level)
        continue;
      device->write(bytes);
      // Flushed per line so that the text has left the program's buffer if a crash follows.
      if (QFileDevice * file = qobject_cast<QFileDevice *>(device))
        file->flush();
    }
  }

  if (m_defaultHandler) {
    m_defaultHandler(type, context, msg);
  }
  else {
    fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    fflush(stderr);
    if (type == QtFatalMsg)
      abort();
  }
}

void g_appDebugMessageHandler(QtMsgType type, const QMessageLogContext & context, const QString & msg)
{
  if (AppDebugMessageHandler * handler = AppDebugMessageHandler::instance())
    handler->messageHandler(type, context, msg);
}
