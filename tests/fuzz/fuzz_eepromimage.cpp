// Arbitrary bytes as a radio's EEPROM image or model backup, given straight to
// every image interface. The first byte picks the board whose image size the
// rest is padded (with zeros) or cut to.
#include "fuzzsupport.h"

#include "firmware.h"
#include "radiodata.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const QVector<Firmware*> firmwares = Firmware::getRegisteredFirmwares();
  Firmware* firmware = firmwares[data[0] % firmwares.size()];
  Firmware::setCurrentVariant(firmware);
  EEPROMInterface* eepromInterface = firmware->getEEpromInterface();
  const int boardSize = Boards::getEEpromSize(firmware->getBoard());
  std::vector<uint8_t> image(data + 1, data + size);
  if (boardSize > 0 && (data[0] & 0x80) == 0)
    image.resize(boardSize, 0);
  RadioData radioData;
  eepromInterface->load(radioData, image.data(), int(image.size()));
  RadioData backup;
  if (!backup.models.isEmpty())
    eepromInterface->loadBackup(backup, data + 1, int(size - 1), 0);
  return 0;
}
