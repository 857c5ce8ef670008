// Encode and decode times of a full model and of the radio settings at each board's newest layout.
#include "datafield.h"
#include "generalsettings.h"
#include "kelvraeeprom.h"
#include "modeldata.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

namespace {

// Newest data version of the 32-bit boards; the 9X's newest is 216.
constexpr unsigned newestVersion = 218;
constexpr unsigned newest9XVersion = 216;

// Every list of the model in use, with sources and switches that every board has.
ModelData fullModel()
{
  // Lists and fields that are not set below keep the values that clear() gives them.
  ModelData model;
  model.clear();
  model.used = true;
  qstrcpy(model.name, "BENCHMARK");
  for (int i = 0; i < 3; i++) {
    model.timers[i].mode = RawSwitch(SW_PHYSICAL, 1 + i);
    model.timers[i].val = 300 + unsigned(i);
    qstrcpy(model.timers[i].name, "TMR");
  }
  // One pass fills four lists of 64 entries together: mixes, inputs, logical switches and special
  // functions.
  for (int i = 0; i < 64; i++) {
    MixData& mix = model.mixLines[i];
    mix.destCh = unsigned(1 + i / 4);
    mix.srcRaw = RawSource(SRC_ANALOG, i % 4);
    // Weights run from 100 down to 37, so no two mixes are equal.
    mix.weight = 100 - i;
    mix.swtch = RawSwitch(SW_PHYSICAL, 1 + i % 3);
    mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 1 + i % 8);
    qstrcpy(mix.name, "MIX");
    ExpoData& expo = model.inputLines[i];
    expo.mode = 3;
    expo.chn = unsigned(i / 2);
    expo.srcRaw = RawSource(SRC_ANALOG, i % 4);
    expo.weight = 50 + i % 50;
    qstrcpy(expo.name, "IN");
    LogicalSwitchData& lsw = model.logicalSwitches[i];
    lsw.func = LSW_FUNC_A_GT_X;
    lsw.val1 = RawSource(SRC_ANALOG, i % 4).toValue();
    lsw.val2 = i;
    CustomFunctionData& fn = model.specialFunctions[i];
    fn.trigger = RawSwitch(SW_PHYSICAL, 1 + i % 3);
    // The first 16 function values are used in turn, four times over.
    fn.function = AssignFunc(i % 16);
    fn.param = i;
  }
  for (int i = 0; i < 32; i++) {
    model.outputs[i].offset = i;
    model.curves[i].clear(5);
    // The third point gets another height on each curve, 0 to 31, which fits the qint8.
    model.curves[i].points[2].y = qint8(i);
    model.sensors[i].id = unsigned(i);
    qstrcpy(model.sensors[i].label, "SNS");
  }
  for (int i = 0; i < 9; i++) {
    qstrcpy(model.flightModes[i].name, "FM");
    // Flight mode 0 is left without a switch. The others cycle through the three: mode 1 gets 2,
    // mode 2 gets 3 and mode 3 gets 1.
    if (i)
      model.flightModes[i].swtch = RawSwitch(SW_PHYSICAL, i % 3 + 1);
  }
  model.modules[1].protocol = PROTO_PPM;
  return model;
}

// Times encoding a copy of data with the codec.
template <class Codec, class Data>
void encodeLoop(benchmark::State& state, const Data& data, Board::Type board, unsigned version)
{
  // Copying the data and building the codec are part of the measured time. The fresh copy keeps
  // one round from seeing anything that an earlier export changed.
  for (auto _ : state) {
    Data copy = data;
    Codec codec(copy, board, version, 0);
    QByteArray bytes;
    codec.Export(bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// Times decoding the image the codec writes for source.
template <class Codec, class Data>
void decodeLoop(benchmark::State& state, Data source, Board::Type board, unsigned version)
{
  // The image is made once, before timing starts, with the same board and version that the decoder
  // is given.
  QByteArray bytes;
  {
    Codec codec(source, board, version, 0);
    codec.Export(bytes);
  }
  // The target lives outside the loop, so its construction is not timed and later rounds decode
  // over the values of the round before.
  Data data;
  for (auto _ : state) {
    Codec codec(data, board, version, 0);
    benchmark::DoNotOptimize(codec.Import(bytes));
  }
}

void encodeModel(benchmark::State& state, Board::Type board, unsigned version)
{
  const ModelData model = fullModel();
  {
    // A trial export outside the timing, because encodeLoop does not look at the codec's errors.
    // If there are any, the benchmark is reported as skipped with their text and the loop does not
    // start.
    ModelData copy = model;
    KelvraModelData codec(copy, board, version, 0);
    QByteArray bytes;
    codec.Export(bytes);
    if (!codec.errors().isEmpty()) {
      state.SkipWithError(codec.errors().join("; ").toUtf8().constData());
      return;
    }
  }
  encodeLoop<KelvraModelData>(state, model, board, version);
}

void decodeModel(benchmark::State& state, Board::Type board, unsigned version)
{
  decodeLoop<KelvraModelData>(state, fullModel(), board, version);
}

void encodeSettings(benchmark::State& state, Board::Type board, unsigned version)
{
  // Default-constructed settings are encoded, with nothing filled in as fullModel() does for
  // models.
  encodeLoop<KelvraGeneralData>(state, GeneralSettings(), board, version);
}

void decodeSettings(benchmark::State& state, Board::Type board, unsigned version)
{
  decodeLoop<KelvraGeneralData>(state, GeneralSettings(), board, version);
}

}  // namespace

// The second argument becomes the suffix of the benchmark's name, as in encodeModel/X9D_plus, and
// the ones after it are passed on to the function.
BENCHMARK_CAPTURE(encodeModel, X9D_plus, Board::BOARD_TYPE_X9D_PLUS, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeModel, X9D_plus, Board::BOARD_TYPE_X9D_PLUS, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encodeModel, X12S, Board::BOARD_TYPE_X12S, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeModel, X12S, Board::BOARD_TYPE_X12S, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encodeModel, 9X, Board::BOARD_TYPE_9X, newest9XVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeModel, 9X, Board::BOARD_TYPE_9X, newest9XVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encodeSettings, X9D_plus, Board::BOARD_TYPE_X9D_PLUS, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeSettings, X9D_plus, Board::BOARD_TYPE_X9D_PLUS, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encodeSettings, X12S, Board::BOARD_TYPE_X12S, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeSettings, X12S, Board::BOARD_TYPE_X12S, newestVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encodeSettings, 9X, Board::BOARD_TYPE_9X, newest9XVersion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeSettings, 9X, Board::BOARD_TYPE_9X, newest9XVersion)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  // Set before any benchmark runs, so that import tracing does not count towards the decode times.
  QLoggingCategory::setFilterRules("eeprom.import.debug=false");
  // Initialize takes the flags it knows out of argv, so whatever is left after the program name is
  // unrecognized and ends the run with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  KelvraEepromCleanup();
  return 0;
}
