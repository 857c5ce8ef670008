#pragma once

// Shared set-up of the simulator tests: registries, the stand-in plug-ins and message capture.

#include "apptestsupport.h"
#include "shellprompts.h"
#include "simulatorloader.h"
#include "startsimulation.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QString>
#include <QStringList>

// Registers the stand-in plug-ins of the build and makes `firmwareId` current.
inline Firmware* useStandin(const QString& firmwareId)
{
  Firmware* firmware = useFirmware(firmwareId);
  static bool registered = false;
  if (!registered) {
    registered = true;
    initSimulationResources();
    SimulatorLoader::registerSimulators(QDir(STANDIN_DIR));
  }
  return firmware;
}

// The tool panel of `window` that `key` opens and closes.
inline QDockWidget* dockFor(QMainWindow& window, Qt::Key key)
{
  for (QDockWidget* dock : window.findChildren<QDockWidget*>())
    if (dock->toggleViewAction()->shortcut() == QKeySequence(key))
      return dock;
  return nullptr;
}

// Collects every message box of the simulator (title and text) and answers Ok.
struct BoxRecorder
{
  struct Box
  {
    ShellPrompts::Kind kind;
    QString title;
    QString text;
  };
  QList<Box> boxes;

  BoxRecorder()
  {
    ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& m) {
      boxes.append({m.kind, m.title, m.text});
      return QMessageBox::Ok;
    });
  }
  ~BoxRecorder() { ShellPrompts::setMessageHandler(ShellPrompts::MessageHandler()); }
  QStringList texts() const
  {
    QStringList list;
    for (const Box& box : boxes)
      list << box.text;
    return list;
  }
};

// A trace device for the stand-in's lines; thread-safe since the plug-in writes from its thread.
class TraceBuffer : public QIODevice
{
  public:
    TraceBuffer() { open(QIODevice::WriteOnly | QIODevice::Text); }
    QStringList lines() const
    {
      QMutexLocker lock(&m_mutex);
      return QString::fromLocal8Bit(m_data).split('\n', Qt::SkipEmptyParts);
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
      QMutexLocker lock(&m_mutex);
      m_data.append(data, int(len));
      return len;
    }

  private:
    mutable QMutex m_mutex;
    QByteArray m_data;
};
