// Writes a small radio file with three models for the command-line tests: X9D by
// default, or the firmware named by the second argument (with two categories
// where it has them). A third argument writes a radio image (.bin) of that
// older data version, which a load upgrades with a warning.
#include "appdata.h"
#include "customdebug.h"
#include "eeprominterface.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "radiodata.h"
#include "storage.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: makeradiofile FILE [FIRMWARE [DATA-VERSION]]\n");
    return 2;
  }
  CustomDebug::setFilterRules();
  g.init();
  registerStorageFactories();
  registerKelvraFirmwares();
  Firmware::setCurrentVariant(Firmware::getFirmwareForId(argc > 2 ? argv[2] : "kelvra-x9d"));
  RadioData radio;
  const bool categories = getCurrentFirmware()->getCapability(CAP_MODEL_CATEGORIES);
  if (categories) {
    radio.categories.append(CategoryData("Gliders"));
    radio.categories.append(CategoryData("Helis"));
  }
  if (radio.models.size() < 3)
    radio.models.resize(3);
  for (int i = 0; i < 3; ++i) {
    radio.models[i].setDefaultValues(i, radio.generalSettings);
    std::snprintf(radio.models[i].name, sizeof(radio.models[i].name), "CLI%d", i + 1);
    if (categories)
      radio.models[i].category = i % 2;
  }
  radio.fixModelFilenames();
  bool written = false;
  if (argc > 3) {
    EEPROMInterface* eepromInterface = getCurrentEEpromInterface();
    std::vector<uint8_t> image(Boards::getEEpromSize(getCurrentBoard()));
    const int size = eepromInterface->save(image.data(), radio, uint8_t(std::atoi(argv[3])), 0);
    QFile file(QString::fromLocal8Bit(argv[1]));
    written = size > 0 && file.open(QIODevice::WriteOnly) &&
              file.write(reinterpret_cast<const char*>(image.data()), size) == size;
  }
  else {
    Storage storage(QString::fromLocal8Bit(argv[1]));
    written = storage.write(radio);
    if (!written)
      std::fprintf(stderr, "%s\n", qPrintable(storage.error()));
  }
  unregisterKelvraFirmwares();
  unregisterStorageFactories();
  return written ? 0 : 1;
}
