// Writes a small X9D radio file with three models for the command-line tests.
#include "appdata.h"
#include "customdebug.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "radiodata.h"
#include "storage.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: makeradiofile FILE\n");
    return 2;
  }
  CustomDebug::setFilterRules();
  g.init();
  registerStorageFactories();
  registerKelvraFirmwares();
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d"));
  RadioData radio;
  for (int i = 0; i < 3; ++i) {
    radio.models[i].setDefaultValues(i, radio.generalSettings);
    std::snprintf(radio.models[i].name, sizeof(radio.models[i].name), "CLI%d", i + 1);
  }
  radio.fixModelFilenames();
  Storage storage(QString::fromLocal8Bit(argv[1]));
  const bool written = storage.write(radio);
  if (!written)
    std::fprintf(stderr, "%s\n", qPrintable(storage.error()));
  unregisterKelvraFirmwares();
  unregisterStorageFactories();
  return written ? 0 : 1;
}
