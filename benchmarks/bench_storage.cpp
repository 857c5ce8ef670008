// Load and save times of whole radios: a 60-model X9D+ radio as .bin and .kvr,
// and a 60-model X12S radio as an SD-card folder, saved again as it is and
// saved with every file changed.
#include "eeprominterface.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "radiodata.h"
#include "storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Installed as Qt's message handler, so that writing log text does not add to the times.
void dropMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

void selectBoard(Board::Type board)
{
  // The first registered firmware for the board becomes the current one. If there is none, the
  // current firmware stays as it was, so the firmwares must be registered before this is called.
  for (Firmware* firmware : Firmware::getRegisteredFirmwares()) {
    if (firmware->getBoard() == board) {
      Firmware::setCurrentVariant(firmware);
      return;
    }
  }
}

RadioData fullRadio(Board::Type board, int count, int variant = 0)
{
  // Comes first because the capability check below asks the current firmware, which also stays
  // selected after the return.
  selectBoard(board);
  RadioData radio;
  if (getCurrentFirmware()->getCapability(CAP_MODEL_CATEGORIES))
    radio.categories.append(CategoryData("Models"));
  // The list can grow here but not shrink. Slots beyond count keep their constructed state.
  radio.models.resize(qMax(radio.models.size(), count));
  for (int i = 0; i < count; i++) {
    ModelData& model = radio.models[i];
    model.setDefaultValues(i, radio.generalSettings);
    model.category = 0;
    // Names run from model1.bin to model60.bin, so no two models share a file.
    qstrncpy(model.filename, qPrintable(QString("model%1.bin").arg(i + 1)), sizeof(model.filename));
    for (int ch = 0; ch < 8; ch++) {
      model.outputs[ch].min = -100 + ch;
      model.outputs[ch].max = 100 - ch;
      // The variant shifts the offsets of every filled model: channel 3 has 9 in variant 0 and 10
      // in variant 1.
      model.outputs[ch].offset = ch * 3 + variant;
    }
  }
  return radio;
}

struct Case {
  Board::Type board;
  const char* target;  // file name, or "" for a folder
  bool changing;       // every save writes other data than the last
};

QString targetPath(QTemporaryDir& dir, const Case& c)
{
  // A folder target is created here, while a file target is left for the save to create.
  if (!*c.target) {
    QDir(dir.path()).mkpath("card");
    return dir.filePath("card");
  }
  return dir.filePath(c.target);
}

void saveRadio(benchmark::State& state, Case c)
{
  // Both radios are built before timing. A changing case alternates between them, and the other
  // cases write the first one again and again to the same path.
  const RadioData radios[2] = { fullRadio(c.board, 60), fullRadio(c.board, 60, 1) };
  QTemporaryDir dir;
  const QString path = targetPath(dir, c);
  int n = 0;
  for (auto _ : state) {
    if (!Storage(path).write(radios[c.changing ? n++ % 2 : 0]))
      state.SkipWithError("write failed");
  }
  // The rate is models per second and kInvert turns it into time per model: 10 saves of 60 models
  // in 1.2 s give 0.002 s.
  state.counters["per_model_ms"] =
    benchmark::Counter(60 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void loadRadio(benchmark::State& state, Case c)
{
  const RadioData radio = fullRadio(c.board, 60);
  QTemporaryDir dir;
  const QString path = targetPath(dir, c);
  // One untimed save provides the data to load. If it fails, the benchmark ends before its loop.
  if (!Storage(path).write(radio)) {
    state.SkipWithError("write failed");
    return;
  }
  for (auto _ : state) {
    // Loading starts from a new radio each round, and constructing it is part of the time.
    RadioData loaded;
    if (!Storage(path).load(loaded))
      state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded.models.size());
  }
}

}  // namespace

BENCHMARK_CAPTURE(saveRadio, X9D_plus_bin, Case{ Board::BOARD_TYPE_X9D_PLUS, "radio.bin", false })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadRadio, X9D_plus_bin, Case{ Board::BOARD_TYPE_X9D_PLUS, "radio.bin", false })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveRadio, X9D_plus_kvr, Case{ Board::BOARD_TYPE_X9D_PLUS, "radio.kvr", false })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadRadio, X9D_plus_kvr, Case{ Board::BOARD_TYPE_X9D_PLUS, "radio.kvr", false })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveRadio, X12S_sdcard, Case{ Board::BOARD_TYPE_X12S, "", false })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveRadio, X12S_sdcard_changed, Case{ Board::BOARD_TYPE_X12S, "", true })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadRadio, X12S_sdcard, Case{ Board::BOARD_TYPE_X12S, "", false })->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  qInstallMessageHandler(dropMessages);
  // As the programs run: the codec's import trace is off.
  QLoggingCategory::setFilterRules("eeprom.import.debug=false");
  setEepromMessageHook(EepromMessageHook());
  // Factories and firmwares must be registered before the benchmarks run, and they are removed in
  // reverse order afterwards.
  registerStorageFactories();
  registerKelvraFirmwares();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  unregisterKelvraFirmwares();
  unregisterStorageFactories();
  return 0;
}
