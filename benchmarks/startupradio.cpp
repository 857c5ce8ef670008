// Writes the radio file of the start-up benchmark: an X9D+ radio with every one of its
// 60 model slots in use, saved by the project's own storage in the format of the suffix.
#include "appdata.h"
#include "customdebug.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "radiodata.h"
#include "storage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_radio FILE\n");
    return 2;
  }
  CustomDebug::setFilterRules();
  g.init();
  registerStorageFactories();
  registerKelvraFirmwares();
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d+"));
  RadioData radio;
  for (int i = 0; i < radio.models.size(); ++i) {
    ModelData& model = radio.models[i];
    model.setDefaultValues(i, radio.generalSettings);
    std::snprintf(model.name, sizeof(model.name), "Bench%02d", i + 1);
    for (int ch = 0; ch < 8; ++ch)
      model.outputs[ch].offset = (i + ch) % 50;
  }
  radio.fixModelFilenames();
  Storage storage(QString::fromLocal8Bit(argv[1]));
  const bool written = storage.write(radio);
  if (!written)
    std::fprintf(stderr, "%s\n", qPrintable(storage.error()));
  std::printf("%d models\n", radio.models.size());
  unregisterKelvraFirmwares();
  unregisterStorageFactories();
  return written ? 0 : 1;
}
