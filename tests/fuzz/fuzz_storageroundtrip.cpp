// Arbitrary bytes as a radio-data file (as fuzz_storageload). When it loads, it
// is saved in the same format for the board it was made for and loaded again:
// both loads must give the same records.
#include "fuzzsupport.h"

#include "firmware.h"
#include "kelvrainterface.h"
#include "radiodata.h"

#include <cstdio>

namespace {

// Every record as the current board stores it, file names with the models.
QList<QByteArray> records(const RadioData& radio)
{
  QList<QByteArray> result;
  QByteArray data;
  writeRadioSettingsToByteArray(radio.generalSettings, data);
  result.append(data);
  for (const ModelData& model : radio.models) {
    if (model.isEmpty()) {
      result.append(QByteArray());
      continue;
    }
    writeModelToByteArray(model, data);
    result.append(data);
  }
  while (!result.isEmpty() && result.last().isEmpty())
    result.removeLast();
  return result;
}

}  // namespace

PL_FUZZ_INITIALIZE_REGISTRIES()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QString path;
  if (!Fuzz::placeInputFile(data, size, &path))
    return 0;
  RadioData first;
  Storage loader(path);
  if (!loader.load(first))
    return 0;
  // Saved for the board the file was made for, as the program does after a load.
  for (Firmware* firmware : Firmware::getRegisteredFirmwares()) {
    if (firmware->getBoard() == loader.getBoard()) {
      Firmware::setCurrentVariant(firmware);
      break;
    }
  }
  const QString suffix = path.section('.', -1);
  const QString savedPath = Fuzz::scratch().filePath("saved." + (suffix == "gorm" || suffix == "txt" ? "hex" : suffix));
  QFile::remove(savedPath);
  if (!Storage(savedPath).write(first))
    return 0;
  RadioData second;
  Storage reloader(savedPath);
  if (!reloader.load(second) || reloader.getBoard() != loader.getBoard()) {
    fprintf(stderr, "saved file does not load: %s\n", qPrintable(reloader.error()));
    abort();
  }
  if (records(first) != records(second)) {
    fprintf(stderr, "records differ after a save and a load\n");
    abort();
  }
  return 0;
}
