/*
 * Picks the file format for a path and holds what the formats have in common, such as error and
 * warning texts and a size-limited read. Factories sit in one global list, which has to be filled
 * before Storage is used. Loading tries each factory's format in list order until one accepts the
 * file, while writing uses only the first factory whose probe matches the name. Storage then
 * copies the outcome from the short-lived format object into itself, so callers need to ask only
 * Storage.
 */
#include "storage.h"

#include "bineepromformat.h"
#include "gormformat.h"
#include "hexeepromformat.h"
#include "kelvrainterface.h"
#include "kvrformat.h"
#include "regularfile.h"
#include "sdcardformat.h"

#include <QDebug>
#include <QFileInfo>

#include <memory>
#include <optional>

QList<StorageFactory*> registeredStorageFactories;

namespace {

struct StorageSuffix {
  const char* suffix;
  StorageType type;
};

// Suffixes are in upper case because getStorageType converts the name's suffix before comparing.
const StorageSuffix storageSuffixes[] = {
  { "HEX", STORAGE_TYPE_HEX },
  { "BIN", STORAGE_TYPE_BIN },
  { "VELM", STORAGE_TYPE_VELM },
  { "GORM", STORAGE_TYPE_GORM },
  { "XML", STORAGE_TYPE_XML },
  { "KVR", STORAGE_TYPE_KVR },
};

}  // namespace

StorageType getStorageType(const QString& filename)
{
  // Only the part after the last dot counts: "a.bin.kvr" gives KVR. A name without a dot gives an
  // empty suffix, which matches no row.
  const int dot = filename.lastIndexOf('.');
  const QString suffix = dot < 0 ? QString() : filename.mid(dot + 1).toUpper();
  for (const StorageSuffix& s : storageSuffixes) {
    if (suffix == s.suffix)
      return s.type;
  }
  return STORAGE_TYPE_UNKNOWN;
}

StorageFormat::StorageFormat(const QString& filename, uint8_t version) :
  filename(filename),
  version(version),
  board(Board::BOARD_TYPE_UNKNOWN)
{
}

StorageFormat::~StorageFormat() = default;

void StorageFormat::setError(const QString& error)
{
  qDebug("%s", qPrintable(QString("[%1] error: %2").arg(name(), error)));
  _error = error;
}

void StorageFormat::setWarning(const QString& warning)
{
  _warning = warning;
  // Splitting an empty string would give a list with one empty warning, so that case is handled
  // apart.
  _warnings = warning.isEmpty() ? QStringList() : warning.split('\n');
}

void StorageFormat::addWarning(const QString& text)
{
  qWarning().noquote() << text;
  _warnings.append(text);
  _warning = _warnings.join('\n');
}

QString StorageFormat::shownFilename() const
{
  return RegularFile::shown(filename);
}

bool StorageFormat::readWholeFile(qint64 maxSize, const ReadTexts& texts, QByteArray& data)
{
  // Tested ahead of the read, which would report a folder only as "Not a regular file".
  if (QFileInfo(filename).isDir()) {
    setError(texts.folder.arg(shownFilename()));
    return false;
  }
  QString reason;
  qint64 size = 0;
  switch (RegularFile::read(filename, maxSize, data, &reason, &size)) {
    case RegularFile::READ_OK:
      qDebug() << "File" << filename << "read, size:" << data.size();
      return true;
    case RegularFile::READ_TOO_LARGE:
      setError(texts.tooLarge.arg(shownFilename()).arg(size).arg(maxSize));
      return false;
    case RegularFile::READ_NOT_REGULAR:
    case RegularFile::READ_FAILED:
      break;
  }
  setError(texts.unable.arg(shownFilename(), reason));
  return false;
}

Storage::~Storage() = default;

void registerStorageFactory(StorageFactory* factory)
{
  qDebug() << "register storage" << factory->name();
  registeredStorageFactories.push_back(factory);
}

void registerStorageFactories()
{
  // The order matters: load tries the formats in this sequence, and write takes the first match,
  // so an existing folder named "x.bin" goes to the bin format and not to the SD-card one.
  registerStorageFactory(new DefaultStorageFactory<BinEepromFormat>("bin"));
  registerStorageFactory(new DefaultStorageFactory<GormFormat>("gorm"));
  registerStorageFactory(new DefaultStorageFactory<HexEepromFormat>("hex"));
  registerStorageFactory(new DefaultStorageFactory<KvrFormat>("kvr"));
  registerStorageFactory(new SdcardStorageFactory());
}

void unregisterStorageFactories()
{
  // The list owns its factories, so each one registered must come from new; clearing it afterwards
  // leaves no dangling pointers for a later load.
  for (StorageFactory* factory : registeredStorageFactories)
    delete factory;
  registeredStorageFactories.clear();
}

bool Storage::load(RadioData& radioData)
{
  if (!QFileInfo::exists(filename)) {
    setError(tr("Unable to find file %1!").arg(shownFilename()));
    return false;
  }

  // Nothing but a folder or a regular file is opened: a pipe would block, a device may act.
  if (!QFileInfo(filename).isDir() && !RegularFile::isRegular(filename)) {
    setError(tr("Unable to open %1: %2").arg(shownFilename(), RegularFile::tr("Not a regular file")));
    return false;
  }

  // The format that the name claims explains a refusal best.
  QString claimedError;
  bool claimed = false;
  for (StorageFactory* factory : registeredStorageFactories) {
    // A fresh object for each try keeps errors and warnings of a refused format out of the next
    // one. The same radioData is handed to each of them.
    std::unique_ptr<StorageFormat> format(factory->instance(filename));
    if (format->load(radioData)) {
      board = format->getBoard();
      _warning = format->warning();
      _warnings = format->warnings();
      _skippedModels = format->skippedModels();
      return true;
    }
    setError(format->error());
    // Without this the last format tried would always supply the message: for a broken "x.kvr"
    // that is the SD-card format, whose text says nothing about the archive.
    if (!claimed && factory->probe(filename)) {
      claimed = true;
      claimedError = format->error();
    }
  }
  QString text = claimed && !claimedError.isEmpty() ? claimedError : _error;
  if (text.isEmpty())
    text = tr("%1 is not a radio-data file of any known format").arg(shownFilename());
  else if (!text.contains(shownFilename()))
    text = tr("Cannot load %1:\n%2").arg(shownFilename(), text);
  setError(text);
  return false;
}

bool Storage::write(const RadioData& radioData)
{
  // Lives until this method returns, so it spans the whole write of the chosen format and ends on
  // each return path.
  std::optional<ExportErrorsAccepted> accepted;
  if (acceptExportErrors)
    accepted.emplace();
  for (StorageFactory* factory : registeredStorageFactories) {
    // A match is final: when its write fails, no other format is tried.
    if (factory->probe(filename)) {
      std::unique_ptr<StorageFormat> format(factory->instance(filename));
      const bool ok = format->write(radioData);
      if (!ok) {
        setError(format->error().isEmpty() ? tr("Cannot write %1").arg(shownFilename()) : format->error());
      }
      return ok;
    }
  }
  setError(tr("Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder")
             .arg(shownFilename()));
  return false;
}
