// Arbitrary bytes as a radio-data file of one format (FUZZ_FORMAT: "bin", "hex",
// "gorm" or "kvr"), loaded through that format's factory.
#include "fuzzsupport.h"

#include "firmware.h"
#include "radiodata.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QString format = QStringLiteral(FUZZ_FORMAT);
  const QString path = Fuzz::scratch().filePath("input." + format);
  if (!Fuzz::writeFile(path, reinterpret_cast<const char*>(data), size))
    return 0;
  for (StorageFactory* factory : registeredStorageFactories) {
    if (factory->name() != format)
      continue;
    // The current board decides which interface tries first: take it from the input.
    const QVector<Firmware*> firmwares = Firmware::getRegisteredFirmwares();
    if (size > 0)
      Firmware::setCurrentVariant(firmwares[data[size - 1] % firmwares.size()]);
    std::unique_ptr<StorageFormat> storage(factory->instance(path));
    RadioData radioData;
    if (storage->load(radioData))
      storage->getBoard();
    else
      storage->error();
  }
  return 0;
}
