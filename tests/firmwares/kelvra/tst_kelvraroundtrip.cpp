/*
 * Encodes drawn, default and damaged records with the Kelvra codecs, decodes them again and
 * compares bytes and values, with the data-driven tests run over the rows of boardsAndVersions().
 * populate() fills a model through a RecordGenerator, which picks from the conversion tables so
 * that values survive the trip, and returns a ModelExpectation that tells the checks how much was
 * filled. encode() and decode() wrap the model codec, while the settings tests drive the settings
 * codec directly. The lookups share tables that KelvraEepromCleanup() frees after the last test
 * and in the middle of each keptDecoders() row, so no table pointer may be kept across those
 * calls.
 */
#include "datafield.h"
#include "generalsettings.h"
#include "kelvraconversiontables.h"
#include "kelvracustomfunctionfield.h"
#include "kelvraeeprom.h"
#include "kelvralayout.h"
#include "modeldata.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <memory>

// QFETCH and the data column of this type go through QVariant, which needs the enum known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Board::Type)

namespace {

// Values drawn for one board and data version, limited to what that layout holds.
class RecordGenerator
{
  public:
    // The same seed gives the same sequence of draws, so a failing row fails again with the same
    // values.
    RecordGenerator(const LayoutContext& ctx, quint32 seed) : ctx(ctx), random(seed) {}

    // Both ends are included: range(-7, 7) draws from bounded(15), which is 0 to 14, and shifts it
    // down to -7 to 7. low must not be above high.
    int range(int low, int high) { return low + int(random.bounded(quint32(high - low + 1))); }
    bool chance() { return random.bounded(2u) == 1; }

    // Writes 1 to length characters and a terminator, so text needs room for length + 1 bytes. The
    // name is never empty, and the bytes after the terminator stay as they were.
    void name(char* text, int length)
    {
      static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghij-_";
      const int n = range(1, length);
      // The count leaves out the array's own terminator; with it a drawn '\0' could end the name
      // early.
      for (int i = 0; i < n; i++)
        text[i] = chars[random.bounded(quint32(sizeof(chars) - 1))];
      text[n] = '\0';
    }

    // A model value of the table whose code lies in low..high and that reads back as itself.
    int pick(const ConversionTable* table, int low, int high, bool (*accept)(int) = nullptr)
    {
      // Candidates are gathered in full before one is drawn, so each call costs exactly one draw,
      // or none when the list is empty.
      QVector<int> candidates;
      for (const ConversionTable::ConversionTuple& tuple : table->importList()) {
        if (tuple.imageValue < low || tuple.imageValue > high)
          continue;
        int code = 0;
        int back = 0;
        // A model value may be listed under several codes, and the export decides which one is
        // written. That code has to fit the field too, not just the one in this tuple.
        if (!table->exportValue(tuple.modelValue, code) || code < low || code > high)
          continue;
        // Drops values whose code reads back as something else; they would fail the field
        // comparisons although the codec did its work.
        if (!table->importValue(code, back) || back != tuple.modelValue)
          continue;
        if (accept && !accept(tuple.modelValue))
          continue;
        candidates << tuple.modelValue;
      }
      // With no candidate the result is 0 and no random number is used. Callers that need a real
      // source or switch replace an empty result themselves.
      if (candidates.isEmpty())
        return 0;
      return candidates[int(random.bounded(quint32(candidates.size())))];
    }

    // The field is unsigned, so bits = 6 allows codes 0 to 63 and bits = 8 allows 0 to 255. The
    // table is a shared instance and is not deleted here.
    RawSource source(unsigned variant, unsigned long flags, int bits, bool (*accept)(int) = nullptr)
    {
      auto* table = SourcesConversionTable::getInstance(ctx.board, ctx.version, variant, flags);
      return RawSource(pick(table, 0, (1 << bits) - 1, accept));
    }

    // Switch codes are signed, the sign standing for direction in the range: bits = 6 allows -32
    // to 31, 8 allows -128 to 127 and 9 allows -256 to 255.
    RawSwitch swtch(unsigned long flags, int bits)
    {
      auto* table = SwitchesConversionTable::getInstance(ctx.board, ctx.version, flags);
      return RawSwitch(pick(table, -(1 << (bits - 1)), (1 << (bits - 1)) - 1));
    }

    // Held by value, so the generator does not depend on the caller's context staying alive.
    // populate() reads it to choose field widths.
    const LayoutContext ctx;
    QRandomGenerator random;
};

// Filter for pick(). The packed integer is unpacked into a RawSource to see type and index:
// analogs 0 to 3 and all telemetry are refused, analogs from 4 on pass. An empty source passes
// too, so callers must still expect one.
bool notStickOrTelemetry(int value)
{
  RawSource source(value);
  if (source.type == SRC_ANALOG && source.index < 4)
    return false;
  return source.type != SRC_TELEMETRY;
}

// Functions whose two operands are both drawn as switches. The edge function is not among them,
// because only its first operand is a switch.
bool isSwitchesFunction(unsigned func)
{
  return func == LSW_FUNC_AND || func == LSW_FUNC_OR || func == LSW_FUNC_XOR || func == LSW_FUNC_STICKY;
}

// Relies on the enumerators from LSW_FUNC_A_EQ_B to LSW_FUNC_A_LE_B being consecutive; a function
// inserted between them would get two sources as operands.
bool isComparison(unsigned func)
{
  return func >= LSW_FUNC_A_EQ_B && func <= LSW_FUNC_A_LE_B;
}

// How many entries of each kind populate() filled. The counts bound the loops in model(), and a
// kind the layout lacks stays at 0 or false, so its checks are skipped.
struct ModelExpectation
{
  int mixes = 0;
  int inputs = 0;
  int logicalSwitches = 0;
  int functions = 0;
  int curves = 0;
  int flightModes = 0;
  int sensors = 0;
  bool modules = false;
};

// Expects a cleared model, since it sets only part of it and the rest must hold known values. The
// draws are taken in a fixed order, so adding or moving one changes all values drawn after it for
// the same seed.
ModelExpectation populate(ModelData& model, RecordGenerator& gen)
{
  const LayoutContext& c = gen.ctx;
  ModelExpectation expect;
  model.used = true;
  gen.name(model.name, 10);

  // Width of a switch field: on a 32-bit board version 217 gives 8 bits and version 218 gives 9.
  // The 8-bit boards keep 8 here and narrow it further for mixes and triggers.
  const int switchBits = c.is32bit() && c.from(218) ? 9 : 8;
  for (int i = 0; i < 2; i++) {
    TimerData& timer = model.timers[i];
    timer.mode = gen.swtch(1, switchBits);
    timer.val = unsigned(gen.range(0, 4000));
    timer.minuteBeep = gen.chance();
    timer.countdownBeep = unsigned(gen.range(0, 1));
  }

  // Mix lines, grouped by channel.
  const int mixSourceBits = c.is8bit() ? (c.extended8bitRule() && c.from(214) ? 8 : 6) : 8;
  // Follows the same condition as the source width. An 8-bit board under the extended rule has
  // 6-bit sources and switches at version 213 and 8-bit ones at 214; without that rule both stay
  // at 6.
  const int mixSwitchBits = c.is8bit() && !(c.extended8bitRule() && c.from(214)) ? 6 : switchBits;
  expect.mixes = gen.range(3, 10);
  for (int i = 0; i < expect.mixes; i++) {
    MixData& mix = model.mixLines[i];
    mix.destCh = unsigned(1 + i / 2);
    mix.srcRaw = gen.source(4, 0, mixSourceBits, &notStickOrTelemetry);
    // An empty draw is replaced, so that each counted mix line has a source.
    if (mix.srcRaw.type == SRC_NONE)
      mix.srcRaw = RawSource(SRC_MAX);
    mix.weight = gen.range(-100, 100);
    mix.swtch = gen.swtch(0, mixSwitchBits);
    mix.mltpx = unsigned(gen.range(0, 2));
    mix.noExpo = true;
    // Curve numbers stop at 8 because the 8-bit boards fill only eight curves below.
    mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, gen.range(1, 8));
    if (c.is32bit())
      gen.name(mix.name, 6);
  }

  // Input lines of the four sticks.
  expect.inputs = 4;
  // Channel and analog index are the same number, so line i always describes stick i.
  for (int i = 0; i < expect.inputs; i++) {
    ExpoData& expo = model.inputLines[i];
    expo.mode = 3;
    expo.chn = unsigned(i);
    expo.srcRaw = RawSource(SRC_ANALOG, i);
    expo.weight = gen.range(0, 100);
    expo.curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, gen.range(-50, 50));
    if (c.is32bit())
      gen.name(expo.name, 6);
  }

  // Logical switches.
  LogicalSwitchesFunctionsTable functions(c.board, c.version);
  // This table is owned here and deleted when populate() returns, unlike the shared ones that
  // source() and swtch() look up.
  std::unique_ptr<ConversionTable> andSwitches(AndSwitchesConversionTable::getInstance(c.board, c.version));
  const unsigned long lswFlags = c.formA() ? SOURCE_FLAG_NO_SWITCHES : 0;
  expect.logicalSwitches = gen.range(4, 12);
  for (int i = 0; i < expect.logicalSwitches; i++) {
    LogicalSwitchData& lsw = model.logicalSwitches[i];
    // Code 0 is left out. The upper limit follows the field width: 4 bits, up to 15, on 8-bit
    // boards from version 213, otherwise 6 bits, up to 63.
    lsw.func = unsigned(gen.pick(&functions, 1, c.is8bit() && c.from(213) ? 15 : 63));
    // The function decides what the operands mean, so it must be drawn first. Each branch draws
    // switches, sources or plain numbers to match; a number put where a switch is expected might
    // have no code to be written as.
    if (lsw.func == LSW_FUNC_TIMER) {
      lsw.val1 = gen.range(0, 100);
      lsw.val2 = gen.range(0, 100);
    }
    else if (lsw.func == LSW_FUNC_EDGE) {
      lsw.val1 = gen.swtch(0, 8).toValue();
      lsw.val2 = gen.range(0, 100);
      lsw.val3 = gen.range(0, 100);
    }
    else if (isSwitchesFunction(lsw.func)) {
      lsw.val1 = gen.swtch(0, 8).toValue();
      lsw.val2 = gen.swtch(0, 8).toValue();
    }
    else if (isComparison(lsw.func)) {
      lsw.val1 = gen.source(c.variant, lswFlags, 7, &notStickOrTelemetry).toValue();
      lsw.val2 = gen.source(c.variant, lswFlags, 7, &notStickOrTelemetry).toValue();
    }
    else {
      lsw.val1 = gen.source(c.variant, lswFlags, 7, &notStickOrTelemetry).toValue();
      lsw.val2 = gen.range(-100, 100);
    }
    // The AND switch is an unsigned 4-bit code on 8-bit boards from 213 and a signed 8-bit code on
    // 32-bit boards from 214. On other layouts it keeps its cleared value, which the comparison in
    // model() then expects back.
    if (c.is8bit() && c.from(213))
      lsw.andsw = gen.pick(andSwitches.get(), 0, 15);
    else if (c.is32bit() && c.from(214))
      lsw.andsw = gen.pick(andSwitches.get(), -128, 127);
    if (c.is32bit()) {
      // Only multiples of 5 from 0 to 200 are drawn; a draw of 7 gives 35.
      lsw.delay = unsigned(5 * gen.range(0, 40));
      lsw.duration = unsigned(5 * gen.range(0, 40));
    }
  }

  // Special functions: overrides with a value.
  const int triggerBits = c.is32bit() ? switchBits : (c.from(216) && !(c.isMega() && c.from(217)) ? 6 : 8);
  expect.functions = gen.range(2, 8);
  for (int i = 0; i < expect.functions; i++) {
    CustomFunctionData& fn = model.specialFunctions[i];
    // The trigger width is worked out above: 32-bit boards use the common switch width, while
    // 8-bit boards have 8 bits, or 6 from version 216 on. Mega boards return to 8 from 217, so
    // there -128 to 127 is allowed instead of -32 to 31.
    fn.trigger = gen.swtch(0, triggerBits);
    if (fn.trigger.type == SW_NONE)
      fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = AssignFunc(gen.range(0, 15));
    fn.param = gen.range(-100, 100);
    fn.enabled = unsigned(gen.range(0, 1));
  }

  // Curves: 5-point standard curves.
  expect.curves = c.is8bit() ? 8 : 16;
  for (int i = 0; i < expect.curves; i++) {
    CurveData& curve = model.curves[i];
    // Sets the curve to five points before they are filled. Only the y values are drawn, and
    // model() compares only those and the count.
    curve.clear(5);
    for (int j = 0; j < 5; j++)
      curve.points[j].y = qint8(gen.range(-100, 100));
  }

  // Flight modes.
  expect.flightModes = c.is32bit() ? 9 : (c.extended8bitRule() ? 6 : 5);
  for (int i = 0; i < expect.flightModes; i++) {
    FlightModeData& mode = model.flightModes[i];
    gen.name(mode.name, 6);
    if (i > 0)
      mode.swtch = gen.swtch(0, switchBits);
    // Modes after the first must have a switch, so an empty draw is replaced. Mode 0 is left
    // without one, and model() checks that it stays so.
    if (mode.swtch.type == SW_NONE && i > 0)
      mode.swtch = RawSwitch(SW_PHYSICAL, 1);
    mode.fadeIn = unsigned(gen.range(0, 15));
    mode.fadeOut = unsigned(gen.range(0, 15));
    for (int t = 0; t < 4; t++) {
      // Each mode refers to itself for its trims, so the drawn trim is its own value and not one
      // taken over from another mode.
      mode.trimMode[t] = 0;
      mode.trimRef[t] = i;
      mode.trim[t] = gen.range(-125, 125);
    }
  }

  // Telemetry sensors of the newer layouts.
  if (c.is32bit() && c.from(217)) {
    // model() compares label, id and offset one by one; instance, ratio and unit are covered only
    // by the comparison of the encoded bytes.
    expect.sensors = gen.range(1, 6);
    for (int i = 0; i < expect.sensors; i++) {
      SensorData& sensor = model.sensors[i];
      sensor.type = SensorData::SENSOR_TYPE_CUSTOM;
      gen.name(sensor.label, 4);
      sensor.id = unsigned(gen.range(0, 0xFFFF));
      sensor.instance = unsigned(gen.range(0, 255));
      sensor.ratio = unsigned(gen.range(0, 0xFFFF));
      sensor.offset = gen.range(-1000, 1000);
      sensor.unit = unsigned(gen.range(0, 15));
    }
  }

  // The Horus internal module is always an XJT module.
  if (c.isHorus())
    model.modules[0].protocol = PROTO_XJT_D16;

  // RF modules of the 32-bit layouts.
  if (c.is32bit() && c.from(215)) {
    // Only module 1 is drawn, and only its channel range and failsafe values are compared later.
    expect.modules = true;
    ModuleData& module = model.modules[1];
    module.channelsStart = unsigned(gen.range(0, 16));
    module.channelsCount = 8;
    for (int j = 0; j < 32; j++)
      module.failsafeChannels[j] = gen.range(-1000, 1000);
  }

  model.telemetry.varioMin = gen.range(-7, 7);
  model.telemetry.varioMax = gen.range(-7, 7);
  // Screens: the 8-bit boards know numbers and bars only, and the older telemetry
  // source codes have no "none".
  TelemetrySourcesConversionTable telemetrySources(c.board, c.version);
  // The table counts telemetry sources from 1 while a RawSource index counts from 0: a picked
  // value of 5 becomes index 4. Starting at code 1 keeps the "none" entry out.
  auto telemetrySource = [&]() { return RawSource(SRC_TELEMETRY, gen.pick(&telemetrySources, 1, 40) - 1); };
  for (int i = 0; i < 4; i++) {
    FrSkyScreenData& screen = model.telemetry.screens[i];
    // Type 1 is a screen of numbers and type 2 one of bars. Both bodies are filled whatever the
    // type, and model() compares the one the type selects.
    screen.type = unsigned(gen.range(1, 2));
    for (int j = 0; j < 4; j++) {
      screen.body.bars[j].source = telemetrySource();
      screen.body.bars[j].barMin = gen.range(0, 100);
      screen.body.bars[j].barMax = gen.range(100, 255);
      for (int k = 0; k < 3; k++)
        screen.body.lines[j].sources[k] = telemetrySource();
    }
  }
  return expect;
}

// Position of the first differing byte, or -1.
int firstDifference(const QByteArray& a, const QByteArray& b)
{
  for (int i = 0; i < qMin(a.size(), b.size()); i++) {
    if (a[i] != b[i])
      return i;
  }
  // When one array is the start of the other, the shorter length counts as the first difference:
  // sizes 10 and 12 with equal content give 10. Two empty arrays give -1.
  return a.size() == b.size() ? -1 : qMin(a.size(), b.size());
}

// The codec takes a model it may change, so it works on a copy and the caller's model stays fit
// for comparison. errors, if given, is overwritten with what the export reported.
QByteArray encode(const ModelData& model, const LayoutContext& c, QStringList* errors = nullptr)
{
  ModelData copy = model;
  KelvraModelData codec(copy, c.board, c.version, c.variant);
  QByteArray bytes;
  codec.Export(bytes);
  if (errors)
    *errors = codec.errors();
  return bytes;
}

// Clears the model first, so a value the record does not hold cannot be left over from earlier
// use. Returns true when the import reports 0.
bool decode(ModelData& model, const QByteArray& bytes, const LayoutContext& c)
{
  model.clear();
  KelvraModelData codec(model, c.board, c.version, c.variant);
  return codec.Import(bytes) == 0;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the test of the same name. Since the class with Q_OBJECT sits in a source file, the
// generated .moc file has to be included at the end.
class TestKelvraRoundTrip : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("eeprom.import.debug=false"); }
    // Runs once after the last test, when no codec that uses the shared tables is left.
    void cleanupTestCase() { KelvraEepromCleanup(); }
    void model_data();
    void model();
    void settings_data();
    void settings();
    void damagedRecords_data();
    void damagedRecords();
    void defaultRecords_data();
    void defaultRecords();
    void functionCodes_data();
    void functionCodes();
    void externalModuleFunctions();
    void keptDecoders_data();
    void keptDecoders();
};

// Builds the rows for the data-driven tests. The loop needs the board values to be consecutive,
// and each row must stream board, version and variant in the order of the columns.
static void boardsAndVersions()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<unsigned>("variant");
  for (int board = Board::BOARD_TYPE_9X; board <= Board::BOARD_TYPE_X_LITE; board++) {
    for (int version : {211, 212, 213, 214, 215, 216, 217, 218, 255}) {
      const bool avr = board <= Board::BOARD_TYPE_TORVEK9X;
      // Boards up to BOARD_TYPE_TORVEK9X get three variants, which makes 27 rows each over the
      // nine versions; the others get only variant 0 and 9 rows.
      const unsigned variants[] = {0u, avr ? 0x03u : 0u, avr ? 0x08u : 0u};
      for (unsigned variant : variants) {
        QTest::addRow("%s %d %x", qPrintable(Boards::getBoardName(Board::Type(board))), version, variant)
          << Board::Type(board) << version << variant;
        // Without this stop the other boards would repeat the same row three times, because all
        // their variants are 0.
        if (!avr)
          break;
      }
    }
  }
}

void TestKelvraRoundTrip::model_data()
{
  boardsAndVersions();
}

void TestKelvraRoundTrip::model()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const LayoutContext c{board, unsigned(version), variant};

  for (quint32 seed = 1; seed <= 3; seed++) {
    // The seed mixes run, board and version: run 1 with board value 2 and version 218 gives 7919 +
    // 62 + 218 = 8199. The variant is left out of it but still steers populate() through the
    // context.
    RecordGenerator gen(c, seed * 7919 + quint32(board) * 31 + quint32(version));
    ModelData model;
    model.clear();
    const ModelExpectation expect = populate(model, gen);

    QStringList errors;
    const QByteArray first = encode(model, c, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));

    ModelData read;
    QVERIFY(decode(read, first, c));
    // Writing the decoded model again must give the same bytes. This alone would miss a field that
    // is never written, as both records would lack it, so the values are compared as well.
    const QByteArray second = encode(read, c);
    QCOMPARE(firstDifference(second, first), -1);

    // What every layout of this board and version holds reads back as it was written.
    const int nameLength = c.isHorus() ? 15 : (c.isX9() ? 12 : 10);
    // populate() draws at most 10 characters, which fits the shortest of these lengths.
    QCOMPARE(QByteArray(read.name), QByteArray(model.name).left(nameLength));
    for (int i = 0; i < 2; i++) {
      QCOMPARE(read.timers[i].mode, model.timers[i].mode);
      QCOMPARE(read.timers[i].val, model.timers[i].val);
      if (c.formB())
        QCOMPARE(read.timers[i].minuteBeep, model.timers[i].minuteBeep);
    }
    for (int i = 0; i < expect.mixes; i++) {
      const MixData& a = model.mixLines[i];
      const MixData& b = read.mixLines[i];
      QCOMPARE(b.destCh, a.destCh);
      QCOMPARE(b.srcRaw.toValue(), a.srcRaw.toValue());
      QCOMPARE(b.weight, a.weight);
      QCOMPARE(b.swtch, a.swtch);
      QCOMPARE(b.mltpx, a.mltpx);
      QCOMPARE(b.curve, a.curve);
      // Mix names are drawn on 32-bit boards only; left(0) makes the 8-bit boards expect an empty
      // name.
      QCOMPARE(QByteArray(b.name), QByteArray(a.name).left(c.is8bit() ? 0 : 6));
    }
    for (int i = 0; i < expect.inputs; i++) {
      const ExpoData& a = model.inputLines[i];
      const ExpoData& b = read.inputLines[i];
      QCOMPARE(b.mode, a.mode);
      QCOMPARE(b.chn, a.chn);
      QCOMPARE(b.weight, a.weight);
      QCOMPARE(b.srcRaw.toValue(), a.srcRaw.toValue());
    }
    for (int i = 0; i < expect.logicalSwitches; i++) {
      const LogicalSwitchData& a = model.logicalSwitches[i];
      const LogicalSwitchData& b = read.logicalSwitches[i];
      QCOMPARE(b.func, a.func);
      QCOMPARE(b.val1, a.val1);
      QCOMPARE(b.val2, a.val2);
      QCOMPARE(b.andsw, a.andsw);
      QCOMPARE(b.delay, a.delay);
    }
    for (int i = 0; i < expect.functions; i++) {
      const CustomFunctionData& a = model.specialFunctions[i];
      const CustomFunctionData& b = read.specialFunctions[i];
      QCOMPARE(b.trigger, a.trigger);
      QCOMPARE(int(b.function), int(a.function));
      QCOMPARE(b.param, a.param);
      QCOMPARE(b.enabled, a.enabled);
    }
    for (int i = 0; i < expect.curves; i++) {
      QCOMPARE(read.curves[i].count, 5);
      for (int j = 0; j < 5; j++)
        QCOMPARE(read.curves[i].points[j].y, model.curves[i].points[j].y);
    }
    for (int i = 0; i < expect.flightModes; i++) {
      const FlightModeData& a = model.flightModes[i];
      const FlightModeData& b = read.flightModes[i];
      QCOMPARE(QByteArray(b.name), QByteArray(a.name));
      QCOMPARE(b.swtch, a.swtch);
      QCOMPARE(b.fadeIn, a.fadeIn);
      for (int t = 0; t < 4; t++) {
        QCOMPARE(b.trim[t], a.trim[t]);
        QCOMPARE(b.trimRef[t], a.trimRef[t]);
      }
    }
    for (int i = 0; i < expect.sensors; i++) {
      QCOMPARE(QByteArray(read.sensors[i].label), QByteArray(model.sensors[i].label));
      QCOMPARE(read.sensors[i].id, model.sensors[i].id);
      QCOMPARE(read.sensors[i].offset, model.sensors[i].offset);
    }
    if (expect.modules) {
      QCOMPARE(read.modules[1].channelsStart, model.modules[1].channelsStart);
      QCOMPARE(read.modules[1].channelsCount, model.modules[1].channelsCount);
      for (int j = 0; j < 32; j++)
        QCOMPARE(read.modules[1].failsafeChannels[j], model.modules[1].failsafeChannels[j]);
    }
    // Under the nineXRule, telemetry is compared only if bit 0x02 of the variant is set. Of the
    // variants 0, 0x03 and 0x08 only 0x03 has it.
    if (!c.nineXRule() || (c.variant & 0x02)) {
      QCOMPARE(read.telemetry.varioMin, model.telemetry.varioMin);
      // Telemetry screens: 2 on the 8-bit boards, 3 on the older 32-bit layouts, 4 from 217, none on Horus.
      const int screens = c.isHorus() ? 0 : (c.is8bit() ? 2 : (c.from(217) ? 4 : 3));
      const int columns = c.isX9OrHorus() ? 3 : 2;
      for (int i = 0; i < screens; i++) {
        const FrSkyScreenData& a = model.telemetry.screens[i];
        const FrSkyScreenData& b = read.telemetry.screens[i];
        // 32-bit layouts up to 216 keep just the lowest bit of the type: 1 comes back as 1, but a
        // bars screen of type 2 comes back as 0.
        const unsigned type = (c.is32bit() && c.upTo(216)) ? (a.type & 1) : a.type;
        QCOMPARE(b.type, type);
        for (int j = 0; j < 4; j++) {
          // The written type chooses what to compare, because the type read back may have lost its
          // upper bit.
          if (a.type == 1) {
            for (int k = 0; k < columns; k++)
              QCOMPARE(b.body.lines[j].sources[k].toValue(), a.body.lines[j].sources[k].toValue());
          }
          else {
            QCOMPARE(b.body.bars[j].source.toValue(), a.body.bars[j].source.toValue());
            QCOMPARE(b.body.bars[j].barMin, a.body.bars[j].barMin);
            QCOMPARE(b.body.bars[j].barMax, a.body.bars[j].barMax);
          }
        }
      }
    }
  }
}

void TestKelvraRoundTrip::settings_data()
{
  boardsAndVersions();
}

void TestKelvraRoundTrip::settings()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const LayoutContext c{board, unsigned(version), variant};
  RecordGenerator gen(c, quint32(board) * 1000 + quint32(version));

  GeneralSettings settings;
  for (int i = 0; i < 14; i++) {
    settings.calibMid[i] = gen.range(-2000, 2000);
    settings.calibSpanNeg[i] = gen.range(0, 2000);
    settings.calibSpanPos[i] = gen.range(0, 2000);
  }
  settings.vBatWarn = unsigned(gen.range(0, 255));
  settings.templateSetup = unsigned(gen.range(0, 23));
  // The volume range depends on the board: 0 to 23 on 32-bit boards and 0 to 7 on the others.
  settings.speakerVolume = gen.range(0, c.is32bit() ? 23 : 7);
  settings.stickMode = unsigned(gen.range(0, 3));
  settings.timezone = gen.range(-12, 12);
  for (int i = 0; i < 4; i++) {
    settings.trainer.calib[i] = gen.range(-500, 500);
    settings.trainer.mix[i].src = unsigned(gen.range(0, 3));
    settings.trainer.mix[i].mode = unsigned(gen.range(0, 2));
    settings.trainer.mix[i].weight = gen.range(-100, 100);
  }
  for (int i = 0; i < 4; i++)
    gen.name(settings.stickName[i], 3);
  // Older Taranis records leave input 6 out, though their checksum counts it.
  if (c.isTaranis() && c.upTo(215))
    settings.calibMid[6] = GeneralSettings().calibMid[6];
  // Older Taranis records always read their first two pots as pots with detent.
  if (c.isTaranis() && c.upTo(216)) {
    settings.potType[0] = Board::POT_CONFIG_DETENT;
    settings.potType[1] = Board::POT_CONFIG_DETENT;
  }
  // Global functions are drawn and compared only on 32-bit boards from version 217. As part of the
  // loop conditions, false ends those loops before their first pass.
  const bool functions = c.is32bit() && c.from(217);
  for (int i = 0; functions && i < 10; i++) {
    settings.globalFunctions[i].trigger = gen.swtch(0, c.from(218) ? 9 : 8);
    if (settings.globalFunctions[i].trigger.type == SW_NONE)
      settings.globalFunctions[i].trigger = RawSwitch(SW_PHYSICAL, 1);
    settings.globalFunctions[i].function = AssignFunc(gen.range(0, 15));
    settings.globalFunctions[i].param = gen.range(-100, 100);
  }

  // The codec gets a copy, so settings still holds the drawn values when they are compared below.
  GeneralSettings source = settings;
  KelvraGeneralData writer(source, board, version, variant);
  QByteArray first;
  writer.Export(first);
  QVERIFY(writer.errors().isEmpty());

  GeneralSettings read;
  KelvraGeneralData reader(read, board, version, variant);
  QCOMPARE(reader.Import(first), 0);
  GeneralSettings again = read;
  KelvraGeneralData rewriter(again, board, version, variant);
  QByteArray second;
  rewriter.Export(second);
  // Compared as hex text so that a failure prints readable bytes.
  QCOMPARE(second.toHex(), first.toHex());

  QCOMPARE(read.version, unsigned(version));
  // Fourteen inputs are drawn on each board, but only as many as the board has are compared.
  const int inputs = c.analogCount();
  for (int i = 0; i < inputs; i++) {
    if (c.isTaranis() && c.upTo(215) && i == 6)
      continue;
    QCOMPARE(read.calibMid[i], settings.calibMid[i]);
    QCOMPARE(read.calibSpanNeg[i], settings.calibSpanNeg[i]);
    QCOMPARE(read.calibSpanPos[i], settings.calibSpanPos[i]);
  }
  QCOMPARE(read.vBatWarn, settings.vBatWarn);
  QCOMPARE(read.templateSetup, settings.templateSetup);
  QCOMPARE(read.speakerVolume, settings.speakerVolume);
  QCOMPARE(read.stickMode, settings.stickMode);
  QCOMPARE(read.timezone, settings.timezone);
  for (int i = 0; i < 4; i++) {
    QCOMPARE(read.trainer.calib[i], settings.trainer.calib[i]);
    QCOMPARE(read.trainer.mix[i].weight, settings.trainer.mix[i].weight);
    QCOMPARE(read.trainer.mix[i].mode, settings.trainer.mix[i].mode);
  }
  // Stick names are drawn for each layout but compared only on these.
  if (c.isHorus() || (c.isTaranis() && c.from(217))) {
    for (int i = 0; i < 4; i++)
      QCOMPARE(QByteArray(read.stickName[i]), QByteArray(settings.stickName[i]));
  }
  for (int i = 0; functions && i < 10; i++) {
    QCOMPARE(read.globalFunctions[i].trigger, settings.globalFunctions[i].trigger);
    QCOMPARE(int(read.globalFunctions[i].function), int(settings.globalFunctions[i].function));
    QCOMPARE(read.globalFunctions[i].param, settings.globalFunctions[i].param);
  }
}

void TestKelvraRoundTrip::damagedRecords_data()
{
  boardsAndVersions();
}

// Arbitrary bytes, longer than the layout, decode without a fault (the sanitizers watch),
// and what they decode to encodes into a record of the layout's length that decodes again.
void TestKelvraRoundTrip::damagedRecords()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const LayoutContext c{board, unsigned(version), variant};
  QRandomGenerator random(quint32(board) * 977 + quint32(version));

  ModelData probe;
  KelvraModelData sizer(probe, board, version, variant);
  // size() counts bits, so it is rounded up to whole bytes: 1001 bits need 126 bytes.
  const int length = (sizer.size() + 7) / 8;
  QByteArray bytes(length + 16, '\0');
  for (char& byte : bytes)
    byte = char(random.bounded(256u));

  ModelData model;
  QVERIFY(decode(model, bytes, c));
  const QByteArray first = encode(model, c);
  QCOMPARE(first.size(), length);
  ModelData again;
  QVERIFY(decode(again, first, c));
  // Random bytes can describe odd curves, yet the point count must come back within 0 to 17.
  for (int i = 0; i < 32; i++)
    QVERIFY(again.curves[i].count >= 0 && again.curves[i].count <= 17);

  GeneralSettings settings;
  KelvraGeneralData settingsSizer(settings, board, version, variant);
  // Reuses the random model bytes, up to 3 more than the settings need. left() returns the whole
  // array when it is shorter, so the settings may also get a record that is too short, and the
  // import must still return 0.
  QByteArray settingsBytes = bytes.left((settingsSizer.size() + 7) / 8 + 3);
  GeneralSettings read;
  KelvraGeneralData reader(read, board, version, variant);
  QCOMPARE(reader.Import(settingsBytes), 0);
  GeneralSettings copy = read;
  KelvraGeneralData writer(copy, board, version, variant);
  QByteArray written;
  writer.Export(written);
  QCOMPARE(written.size(), (settingsSizer.size() + 7) / 8);
}

void TestKelvraRoundTrip::defaultRecords_data()
{
  boardsAndVersions();
}

// A freshly made model and fresh radio settings can be written at every layout
// (the empty telemetry cells of the older layouts included) and load back to the
// same bytes, apart from what a load converts on purpose.
void TestKelvraRoundTrip::defaultRecords()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const LayoutContext c{board, unsigned(version), variant};

  GeneralSettings settings;
  ModelData model;
  // Has to run before the module protocol is changed below, since the defaults could set it again.
  model.setDefaultValues(0, settings);
  // the internal module of the Horus boards is read back as XJT or off
  if (c.isHorus())
    model.modules[0].protocol = PROTO_OFF;
  QStringList errors;
  const QByteArray first = encode(model, c, &errors);
  QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
  ModelData read;
  QVERIFY(decode(read, first, c));
  // older Taranis records have no input layer: a load rebuilds one
  if (!(c.isTaranis() && c.upTo(215)))
    QCOMPARE(firstDifference(encode(read, c), first), -1);

  // older Taranis records read their first two pots as pots with detent
  if (c.isTaranis() && c.upTo(216))
    settings.potType[0] = settings.potType[1] = Board::POT_CONFIG_DETENT;
  GeneralSettings copy = settings;
  KelvraGeneralData writer(copy, board, unsigned(version), variant);
  QByteArray written;
  writer.Export(written);
  QVERIFY2(writer.errors().isEmpty(), qPrintable(writer.errors().join("; ")));
  GeneralSettings loaded;
  KelvraGeneralData reader(loaded, board, unsigned(version), variant);
  QCOMPARE(reader.Import(written), 0);
  // Writes straight from the loaded settings without a copy, because only the bytes are compared
  // after this.
  KelvraGeneralData rewriter(loaded, board, unsigned(version), variant);
  QByteArray again;
  rewriter.Export(again);
  QCOMPARE(firstDifference(again, written), -1);
}


void TestKelvraRoundTrip::functionCodes_data()
{
  boardsAndVersions();
}

// Every function the board and version can store keeps its code through a load
// and a save of its record (the same field serves special and global functions).
void TestKelvraRoundTrip::functionCodes()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const CustomFunctionsConversionTable table(board, unsigned(version));
  const bool arm = board > Board::BOARD_TYPE_TORVEK9X;
  // Makes a new field for each use, bound to the given function by reference. The temporary
  // pointer lives until the end of the statement, so the field is deleted only after its Export or
  // Import has finished.
  auto makeField = [&](CustomFunctionData& fn) -> std::unique_ptr<DataField> {
    if (arm)
      return std::unique_ptr<DataField>(new ArmCustomFunctionField(nullptr, fn, board, version, variant));
    return std::unique_ptr<DataField>(new AvrCustomFunctionField(nullptr, fn, board, version, variant));
  };

  for (int f = 0; f < FN_COUNT; f++) {
    int code = 0;
    // Functions without a code on this board and version cannot be stored and are passed over.
    if (!table.exportValue(f, code))
      continue;
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = AssignFunc(f);
    fn.enabled = 1;
    // Functions with a source parameter get the first source the board stores.
    const bool gvarSource = f >= FN_ADJUST_GV1 && f <= FN_ADJUST_GV9 && version <= 213;
    // For these functions param is a source, so it must be a value the table knows; it comes from
    // importing code 1. The flags follow function and version: FN_PLAY_VALUE uses 3 at version
    // 212, 1 at 213 and 0 from 216, while FN_VOLUME uses 1 at 212.
    if (f == FN_PLAY_VALUE || f == FN_VOLUME || gvarSource) {
      const unsigned long flags = (f == FN_PLAY_VALUE && version <= 212) ? 3 : (version < 216 ? 1 : 0);
      int source = 0;
      SourcesConversionTable::getInstance(board, unsigned(version), variant, flags)->importValue(1, source);
      fn.param = source;
    }

    QByteArray first;
    makeField(fn)->Export(first);
    CustomFunctionData read;
    QCOMPARE(makeField(read)->Import(first), 0);
    QByteArray second;
    makeField(read)->Export(second);
    QVERIFY2(second == first, qPrintable(QString("function %1: %2 then %3")
                                           .arg(f)
                                           .arg(QString(first.toHex()), QString(second.toHex()))));
    // Functions below this one only have to keep their bytes, so one that reads back as another
    // with the same code passes. From here on the function itself must return.
    if (f >= FN_SET_FAILSAFE_INT)
      QCOMPARE(int(read.function), f);
  }
}

// The external module's failsafe, range check and bind stay on the external
// module through a load and a save of a whole model and of the radio settings.
void TestKelvraRoundTrip::externalModuleFunctions()
{
  const LayoutContext c{Board::BOARD_TYPE_X9D_PLUS, 218, 0};
  // One internal function stands beside the three external ones, so mixing up the modules shows in
  // either direction.
  const AssignFunc functions[] = {FN_SET_FAILSAFE_EXT, FN_RANGE_CHECK_EXT, FN_BIND_EXT, FN_BIND_INT};
  ModelData model;
  model.clear();
  model.used = true;
  GeneralSettings settings;
  for (int i = 0; i < 4; i++) {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, i + 1);
    fn.function = functions[i];
    fn.enabled = 1;
    model.specialFunctions[i] = fn;
    settings.globalFunctions[i] = fn;
  }
  const QByteArray first = encode(model, c);
  ModelData read;
  QVERIFY(decode(read, first, c));
  QCOMPARE(firstDifference(encode(read, c), first), -1);

  KelvraGeneralData writer(settings, c.board, c.version, c.variant);
  QByteArray bytes;
  writer.Export(bytes);
  GeneralSettings loaded;
  KelvraGeneralData reader(loaded, c.board, c.version, c.variant);
  QCOMPARE(reader.Import(bytes), 0);
  for (int i = 0; i < 4; i++) {
    // Equal bytes would not reveal an external function stored as an internal one, since the
    // second write would repeat the first. The function values have to be compared too.
    QCOMPARE(int(read.specialFunctions[i].function), int(functions[i]));
    QCOMPARE(int(loaded.globalFunctions[i].function), int(functions[i]));
  }
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The members defined
// after it are declared in the class, so their position does not matter.
QTEST_GUILESS_MAIN(TestKelvraRoundTrip)
void TestKelvraRoundTrip::keptDecoders_data()
{
  boardsAndVersions();
}

// A layout kept from earlier records decodes each record into exactly what a field tree
// built for it gives, whatever it decoded before and whatever the destination held;
// a shorter record is zero-filled, a longer one cut, when padded; none is used once the
// shared tables it points into are freed.
void TestKelvraRoundTrip::keptDecoders()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const LayoutContext c{board, unsigned(version), variant};
  // As a load from the file system pads a record.
  auto keptImport = [&](ModelData& dest, QByteArray bytes, bool padded) {
    // bytes is passed by value, so padding or cutting it here leaves the stored record as it was
    // for later cases.
    KelvraModelData codec(dest, board, unsigned(version), variant);
    if (padded) {
      const int needed = (codec.size() + 7) / 8;
      if (bytes.size() < needed)
        bytes.append(needed - bytes.size(), '\0');
      else
        bytes.truncate(needed);
    }
    return codec.Import(bytes) == 0;
  };

  QVector<QByteArray> records;
  QVector<ModelData> starts(3);
  for (quint32 seed = 1; seed <= 3; seed++) {
    RecordGenerator gen(c, seed * 104729 + quint32(board) * 17 + quint32(version));
    ModelData model;
    model.clear();
    populate(model, gen);
    records << encode(model, c);
    starts[int(seed) - 1] = model;  // a destination holding another record's values
  }
  // Adds record 3, the first half of record 1, and record 4, which is record 0 followed by 40
  // extra bytes. Records 0 to 2 are complete.
  records << records[1].left(records[1].size() / 2) << records[0] + QByteArray(40, '\x5a');

  // Each record after others of the layout, into a destination holding other values.
  const struct
  {
    int record;
    bool padded;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {3, false}, {4, true}, {4, false}, {0, true}};
  // Counts the cases: 0 to 3 run before the shared tables are freed and 4 to 7 after. It also
  // picks the start model, so the eight cases use starts 0, 1, 2, 0, 1, 2, 0, 1.
  int step = 0;
  for (const auto& use : cases) {
    // The shared tables freed and built again: a kept layout pointing into them is stale.
    if (step == 4)
      KelvraEepromCleanup();
    ModelData reference = starts[step++ % 3];
    // Copied before either import, so both destinations start out equal and anything a record
    // leaves untouched matches afterwards.
    ModelData kept = reference;
    QByteArray bytes = records[use.record];
    {
      // The reference result comes from a field tree built for this one record, with the same
      // padding rule as keptImport() applied to its own copy of the bytes.
      KelvraModelFields fresh(reference, board, unsigned(version), variant);
      if (use.padded) {
        const int needed = (fresh.size() + 7) / 8;
        if (bytes.size() < needed)
          bytes.append(needed - bytes.size(), '\0');
        else
          bytes.truncate(needed);
      }
      const bool freshOk = fresh.Import(bytes) == 0;
      // Only agreement is required, not success, so a short record that is not padded may be
      // refused as long as both ways refuse it.
      QCOMPARE(keptImport(kept, records[use.record], use.padded), freshOk);
    }
    // Compares the raw memory of the whole model, so fields that no single check names are
    // covered. This needs ModelData to hold its values inline: a member pointing to storage of its
    // own would differ even with equal content.
    QVERIFY2(std::memcmp(&kept, &reference, sizeof(ModelData)) == 0,
             qPrintable(QString("record %1, padded %2").arg(use.record).arg(use.padded)));
  }
}

#include "tst_kelvraroundtrip.moc"
