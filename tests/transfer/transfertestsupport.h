#pragma once

// Shared set-up of the transfer tests: fake programmer tools, a fake radio drive
// and scripted answers for the message boxes.

#include "shell/shelltestsupport.h"

#include "appdata.h"
#include "radiointerface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

// One fake tool, started under a name that holds "avrdude", "sam-ba" or "dfu".
struct FakeTool
{
  QString dir;   // the steering folder ($FAKE_TOOL_DIR)
  QString path;  // the program path given to the settings

  FakeTool() = default;
  FakeTool(const QString& base, const QString& name) : dir(base + "/" + name + ".d"), path(base + "/bin/" + name)
  {
    QDir().mkpath(dir);
    QDir().mkpath(base + "/bin");
    QFile::link(QStringLiteral(FAKE_TOOL), path);
  }

  void set(const QString& file, const QByteArray& data) const
  {
    QFile f(dir + "/" + file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      f.write(data);
  }
  QByteArray get(const QString& file) const
  {
    QFile f(dir + "/" + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList args() const
  {
    QString text = QString::fromUtf8(get("args"));
    if (text.endsWith('\n'))
      text.chop(1);
    return text.isNull() ? QStringList() : text.split('\n');
  }
  void reset() const
  {
    for (const QString& name : QDir(dir).entryList(QDir::Files))
      QFile::remove(dir + "/" + name);
  }
  void use() const { qputenv("FAKE_TOOL_DIR", dir.toLocal8Bit()); }
};

// The three fakes, installed as the configured tools, and folders standing for radio drives.
struct TransferBench
{
  QTemporaryDir temp;
  FakeTool avrdude;
  FakeTool samba;
  FakeTool dfu;
  QList<MountedVolume> volumes;

  TransferBench()
  {
    avrdude = FakeTool(temp.path(), "avrdude");
    samba = FakeTool(temp.path(), "sam-ba");
    dfu = FakeTool(temp.path(), "dfu-util");
    // A small programmer list next to the fakes, read instead of the system's.
    QFile conf(temp.path() + "/bin/avrdude.conf");
    if (conf.open(QIODevice::WriteOnly))
      conf.write("programmer\n  id = \"usbasp\";\nprogrammer\n  id = \"stk500\";\n");
    g.avrdudeLocation(avrdude.path);
    g.sambaLocation(samba.path);
    g.dfuLocation(dfu.path);
    g.programmer("usbasp");
    g.mcu("m64");
    g.avrPort("");
    g.avrArguments("");
    g.dfuArguments("-a 0");
    g.sambaPort("\\USBserial\\COM23");
    g.armMcu("at91sam3s4-9x");
    setMountedVolumeSource([this]() { return volumes; });
  }
  ~TransferBench() { setMountedVolumeSource(nullptr); }

  // A folder standing for a mounted volume of that file-system type.
  QString addVolume(const QString& name, const QString& type, bool ready = true)
  {
    const QString root = temp.path() + "/" + name;
    QDir().mkpath(root);
    volumes.append(MountedVolume{root, type, ready});
    return root;
  }
  QString path(const QString& name) const { return temp.path() + "/" + name; }
};

inline void writeBytes(const QString& path, const QByteArray& data)
{
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(data);
}

inline QByteArray readBytes(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Closes the modal dialogs that open from now on (the answer is their reject),
// recording their titles.
struct ModalCloser : QObject
{
  QStringList titles;
  QTimer timer;
  std::function<void(QWidget*)> action;

  ModalCloser()
  {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this]() {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal)
        return;
      titles << modal->windowTitle();
      if (action)
        action(modal);
      else
        modal->close();
    });
    timer.start();
  }
};
