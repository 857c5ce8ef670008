#pragma once

#include "eeprominterface.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "storage.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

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

// Makes `path` what a file part names: "@@fifo" a named pipe, "@@zero" a link
// to /dev/zero, "@@up" a link to the folder above; anything else a file holding
// the bytes. False when nothing could be made.
inline bool placeFile(const QString& path, const QByteArray& part)
{
  const QByteArray name = QFile::encodeName(path);
  ::unlink(name.constData());
  if (part == "@@fifo")
    return ::mkfifo(name.constData(), 0600) == 0;
  if (part == "@@zero")
    return ::symlink("/dev/zero", name.constData()) == 0;
  if (part == "@@up")
    return ::symlink("..", name.constData()) == 0;
  return writeFile(path, part.constData(), size_t(part.size()));
}

// The input as a file of the scratch folder; its first byte picks the suffix
// and is not part of the file.
inline bool placeInput(const uint8_t* data, size_t size, QString* path)
{
  static const char* const suffixes[] = { "bin", "hex", "gorm", "kvr", "txt" };
  *path = scratch().filePath(QString("input.") + suffixes[data[0] % 5]);
  return placeFile(*path, QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)));
}

// The input placed as by placeInput, with the current firmware picked by its
// last byte; false for an input that places nothing.
inline bool placeInputFile(const uint8_t* data, size_t size, QString* path);

// The current firmware, picked by a byte of the input.
inline void selectFirmware(uint8_t pick)
{
  const QVector<Firmware*> firmwares = Firmware::getRegisteredFirmwares();
  Firmware::setCurrentVariant(firmwares[pick % firmwares.size()]);
}

inline bool placeInputFile(const uint8_t* data, size_t size, QString* path)
{
  if (size < 1 || !placeInput(data, size, path))
    return false;
  selectFirmware(data[size - 1]);
  return true;
}

}  // namespace Fuzz

// The libFuzzer set-up of a target that loads radio data.
#define PL_FUZZ_INITIALIZE_REGISTRIES()                                                                               \
  extern "C" int LLVMFuzzerInitialize(int*, char***)                                                                  \
  {                                                                                                                    \
    Fuzz::initialize();                                                                                                \
    return 0;                                                                                                          \
  }
