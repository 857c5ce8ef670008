#pragma once

#include "eeprominterface.h"
#include "kelvrafirmware.h"
#include "storage.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Shared set-up of the fuzz targets: registries filled once, messages dropped.
namespace Fuzz {

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

inline void initialize()
{
  qInstallMessageHandler(quietMessages);
  // As the programs run: the codec's import trace is off.
  QLoggingCategory::setFilterRules("eeprom.import.debug=false");
  setEepromMessageHook(EepromMessageHook());
  registerStorageFactories();
  // Live for the whole run; lsan.supp keeps them out of the leak report at exit.
  registerKelvraFirmwares();
}

inline QTemporaryDir& scratch()
{
  static QTemporaryDir dir;
  return dir;
}

inline bool writeFile(const QString& path, const char* data, size_t size)
{
  QFile file(path);
  if (!file.open(QFile::WriteOnly | QFile::Truncate))
    return false;
  return file.write(data, qint64(size)) == qint64(size);
}

}  // namespace Fuzz
