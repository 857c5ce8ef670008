#include "storage.h"

#include "bineepromformat.h"
#include "gormformat.h"
#include "hexeepromformat.h"
#include "kelvrainterface.h"
#include "kvrformat.h"
#include "sdcardformat.h"

#include <QDebug>
#include <QFileInfo>

#include <optional>

QList<StorageFactory*> registeredStorageFactories;

namespace {

struct StorageSuffix {
  const char* suffix;
  StorageType type;
};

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

Storage::~Storage() = default;

void registerStorageFactory(StorageFactory* factory)
{
  qDebug() << "register storage" << factory->name();
  registeredStorageFactories.push_back(factory);
}

void registerStorageFactories()
{
  registerStorageFactory(new DefaultStorageFactory<BinEepromFormat>("bin"));
  registerStorageFactory(new DefaultStorageFactory<GormFormat>("gorm"));
  registerStorageFactory(new DefaultStorageFactory<HexEepromFormat>("hex"));
  registerStorageFactory(new DefaultStorageFactory<KvrFormat>("kvr"));
  registerStorageFactory(new SdcardStorageFactory());
}

void unregisterStorageFactories()
{
  for (StorageFactory* factory : registeredStorageFactories)
    delete factory;
  registeredStorageFactories.clear();
}

bool Storage::load(RadioData& radioData)
{
  if (!QFileInfo::exists(filename)) {
    setError(tr("Unable to find file %1!").arg(filename));
    return false;
  }

  for (StorageFactory* factory : registeredStorageFactories) {
    StorageFormat* format = factory->instance(filename);
    const bool ok = format->load(radioData);
    if (ok) {
      board = format->getBoard();
      setWarning(format->warning());
      _skippedModels = format->skippedModels();
    }
    else {
      setError(format->error());
    }
    delete format;
    if (ok)
      return true;
  }
  return false;
}

bool Storage::write(const RadioData& radioData)
{
  std::optional<ExportErrorsAccepted> accepted;
  if (acceptExportErrors)
    accepted.emplace();
  for (StorageFactory* factory : registeredStorageFactories) {
    if (factory->probe(filename)) {
      StorageFormat* format = factory->instance(filename);
      const bool ok = format->write(radioData);
      if (!ok)
        setError(format->error());
      delete format;
      return ok;
    }
  }
  return false;
}
