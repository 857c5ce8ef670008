/*
 * Describes, bit by bit, how telemetry settings, telemetry screens, Mavlink options and sensors
 * are stored in a model record, for both import and export. The FrSky part is picked from a table
 * of rows tested against board and version. The chosen row appends fields bound directly to the
 * caller's data, and nested screen fields choose their own layout from the screen type at the time
 * they run. That type therefore has to come earlier in the record than the screen bodies. Sensors
 * go through scratch members instead, packed before an export and unpacked after an import,
 * because the same bits mean different things for different sensor kinds.
 */
#include "kelvratelemetryfields.h"

#include "frskydata.h"
#include "kelvraconversiontables.h"
#include "kelvralayout.h"
#include "sensordata.h"

#include <QDebug>

namespace {

// The values 0 to 3 fit the 2-bit type fields of the newer ARM layout, which stores them without a
// conversion table.
enum ScreenLayoutType { SCREEN_NONE = 0, SCREEN_NUMBERS = 1, SCREEN_BARS = 2, SCREEN_SCRIPT = 3 };

// An ARM board from version 217: screens with full sources and a script layout.
bool newScreens(const LayoutContext& c)
{
  return c.is32bit() && c.from(217);
}

}  // namespace

// Holds no state: the functions append to the builder they are given. The order of the calls is
// the order of the bits in the record, so moving, resizing or dropping a line shifts what follows
// it and breaks existing data.
struct TelemetryLayouts
{
  using FrskyRow = LayoutRow<FrskyField>;

  // One analog channel fills whole bytes on both families: the shared fields take 46 bits, then
  // ARM adds 2 spare and 8 multiplier bits for 56 (7 bytes), while the others add a 2-bit
  // multiplier for 48 (6 bytes).
  static void channel(FrSkyChannelData& ch, LayoutBuilder& b)
  {
    const bool arm = b.ctx().is32bit();
    b.unsignedField(8, ch.ratio, "Ratio");
    b.signedField(12, ch.offset, "Offset");
    b.unsignedField(4, ch.type, "Type");
    b.unsignedField(8, ch.alarms[0].value, "Alarm value");
    b.unsignedField(8, ch.alarms[1].value, "Alarm value");
    b.unsignedField(2, ch.alarms[0].level);
    b.unsignedField(2, ch.alarms[1].level);
    b.unsignedField(1, ch.alarms[0].greater);
    b.unsignedField(1, ch.alarms[1].greater);
    if (arm) {
      b.spare(2);
      b.unsignedField(8, ch.multiplier, "Multiplier", 0, 5);
    }
    else {
      b.unsignedField(2, ch.multiplier, "Multiplier", 0, 3);
    }
  }
  static void channels(FrskyField& f, LayoutBuilder& b, int count)
  {
    for (int i = 0; i < count; i++)
      channel(f.frsky.channels[i], b);
  }
  // Append the screen types before calling this: on import a screen looks at its type to choose
  // which layout reads its bits.
  static void screens(FrskyField& f, LayoutBuilder& b, int count)
  {
    const LayoutContext& c = b.ctx();
    for (int i = 0; i < count; i++)
      b.append(new FrskyScreenField(b.owner(), f.frsky.screens[i], c.board, c.version, c.variant));
  }
  // Common end of the ARM rows. It takes 56 bits, or 80 with the stored mAh and FAS offset block
  // of 216.
  static void armTail(FrskyField& f, LayoutBuilder& b)
  {
    FrSkyData& t = f.frsky;
    if (b.ctx().from(217)) {
      // The 7-bit source and the silent flag together fill the same byte that older versions use
      // for the source code alone, so the fields after it keep their offsets.
      b.unsignedField(7, t.varioSource, "Vario Source");
      b.boolField(1, t.varioCenterSilent);
    }
    else {
      b.tableField(false, 8, t.varioSource, f.telemetryVarioSourcesConversionTable.get(), "Vario Source", QString());
    }
    b.signedField(8, t.varioCenterMax);
    b.signedField(8, t.varioCenterMin);
    b.signedField(8, t.varioMin);
    b.signedField(8, t.varioMax);
    b.boolField(1, f.rssiAlarms.disabled);
    b.spare(1);
    // Thresholds are stored as a signed distance from a default: 45 here and 42 for the critical
    // one. A low threshold of 45 is written as 0 and 50 as 5; six signed bits cover -32 to 31,
    // hence 13 to 76.
    b.shiftedField(true, 6, f.rssiAlarms.lowThreshold, -45);
    b.spare(2);
    b.shiftedField(true, 6, f.rssiAlarms.criticalThreshold, -42);
    if (b.ctx().at(216)) {
      b.boolField(1, t.mAhPersistent);
      b.unsignedField(15, t.storedMah);
      b.signedField(8, t.fasOffset);
    }
  }

  static void screenLayouts(FrskyScreenField& s, const LayoutContext& c, unsigned variant);

  static const FrskyRow frskyRows[];
};

// Row order matters, with the narrower tests first: a 32-bit board at version 217 passes the tests
// of both the second and the third row. The last row has no test and serves the boards left over.
// The Horus row stores only the common tail, without channels or screens.
const TelemetryLayouts::FrskyRow TelemetryLayouts::frskyRows[] = {
  {1, [](const LayoutContext& c) { return c.isHorus(); }, [](FrskyField& f, LayoutBuilder& b) { armTail(f, b); }},
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(217); },
   [](FrskyField& f, LayoutBuilder& b) {
     b.unsignedField(8, f.frsky.voltsSource, "Volts Source");
     b.unsignedField(8, f.frsky.altitudeSource, "Altitude Source");
     // Four 2-bit types fill one byte, placed ahead of the four screen bodies that depend on them.
     for (int i = 0; i < 4; i++)
       b.unsignedField(2, f.frsky.screens[i].type);
     screens(f, b, 4);
     armTail(f, b);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit(); },
   [](FrskyField& f, LayoutBuilder& b) {
     FrSkyData& t = f.frsky;
     const bool v216 = b.ctx().at(216);
     // Version 216 stores four channels, earlier ones two, so everything after them moves by 14
     // bytes between the two.
     channels(f, b, v216 ? 4 : 2);
     b.unsignedField(8, t.usrProto);
     if (v216) {
       // Seven bits plus one spare keep this the same single byte as in the older layout.
       b.tableField(false, 7, t.voltsSource, f.telemetryVoltsSourceConversionTable.get(), "Volts Source", QString());
       b.spare(1);
     }
     else {
       b.tableField(false, 8, t.voltsSource, f.telemetryVoltsSourceConversionTable.get(), "Volts Source", QString());
     }
     // Stored as the count less 2, so a two-blade propeller is written as 0 and a three-blade one
     // as 1.
     b.shiftedField(true, 8, t.blades, -2);
     b.tableField(false, 8, t.currentSource, f.telemetryCurrentSourceConversionTable.get(), "Current Source",
                  QString());
     // Three 1-bit types and the 5 spare bits make up one byte. A type read as 0 selects the bars
     // layout, 1 the numbers layout.
     for (int i = 0; i < 3; i++)
       b.unsignedField(1, t.screens[i].type);
     b.spare(5);
     screens(f, b, 3);
     armTail(f, b);
   }},
  {1, nullptr,
   [](FrskyField& f, LayoutBuilder& b) {
     FrSkyData& t = f.frsky;
     channels(f, b, 2);
     // Packed tightly: protocol, blades, two screen types and volts source share one byte (2 + 2 +
     // 1 + 1 + 2 bits).
     b.unsignedField(2, t.usrProto, "USR Proto");
     b.shiftedField(false, 2, t.blades, -2, 0, INT_MIN, INT_MAX, "Unsigned");
     for (int i = 0; i < 2; i++)
       b.tableField(false, 1, t.screens[i].type, f.screenTypesConversionTable.get(), "Screen Type", QString());
     b.tableField(false, 2, t.voltsSource, f.telemetryVoltsSourceConversionTable.get(), "Volts Source", QString());
     b.signedField(4, t.varioMin, "Vario Min");
     b.signedField(4, t.varioMax);
     // One byte per alarm, a 2-bit level code and a 6-bit threshold. Index 0 is the low alarm and
     // index 1 the critical one, each with its own level table and default.
     for (int i = 0; i < 2; i++) {
       b.tableField(false, 2, f.rssiAlarms.levels[i], f.rssiConversionTable[i].get(), "RSSI level", QString());
       b.shiftedField(true, 6, i == 0 ? f.rssiAlarms.lowThreshold : f.rssiAlarms.criticalThreshold,
                      i == 0 ? -45 : -42, 0, 0, 100, "RSSI value");
     }
     screens(f, b, 2);
     // The vario and current source codes are interleaved with the 5-bit centre limits so that 3 +
     // 5 + 3 + 5 bits fill two bytes.
     b.unsignedField(3, t.varioSource);
     b.signedField(5, t.varioCenterMin);
     b.tableField(false, 3, t.currentSource, f.telemetryCurrentSourceConversionTable.get(), "Current Source",
                  QString());
     b.signedField(5, t.varioCenterMax);
     if (b.ctx().from(216))
       b.signedField(8, t.fasOffset);
   }},
};

// The conversion tables are created in the initializer list because the rows hand raw pointers to
// them to the fields. This object owns the tables, so they must stay in place as long as those
// fields are used.
FrskyField::FrskyField(DataField* parent, FrSkyData& frsky, RSSIAlarmData& rssiAlarms, Board::Type board,
                       unsigned version, unsigned variant) :
  StructField(parent, "FrSky"),
  frsky(frsky),
  rssiAlarms(rssiAlarms),
  rssiConversionTable{std::make_unique<RSSIConversionTable>(0), std::make_unique<RSSIConversionTable>(1)},
  telemetryVarioSourcesConversionTable(std::make_unique<TelemetryVarioSourceConversionTable>(board, version)),
  screenTypesConversionTable(std::make_unique<ScreenTypesConversionTable>(board, version)),
  telemetryVoltsSourceConversionTable(std::make_unique<TelemetryVoltsSourceConversionTable>(board, version)),
  telemetryCurrentSourceConversionTable(std::make_unique<TelemetryCurrentSourceConversionTable>(board, version))
{
  const LayoutContext ctx{board, version, variant};
  if (ctx.is8bit()) {
    // The 8-bit screens are numbers or bars, and every other type is laid out as bars:
    // store it as bars rather than refuse a model whose screens are unset.
    int barsCode = 0;
    // Asks the table for the code it writes for bars instead of assuming one, since the table
    // depends on board and version.
    screenTypesConversionTable->exportValue(SCREEN_BARS, barsCode);
    screenTypesConversionTable->addExportConversion(SCREEN_NONE, barsCode);
    screenTypesConversionTable->addExportConversion(SCREEN_SCRIPT, barsCode);
  }
  LayoutBuilder builder(this, *this, ctx);
  builder.build(*this, TelemetryLayouts::frskyRows);
}

// Defaulted here, where the conversion table types are complete, as unique_ptr needs in order to
// delete them.
FrskyField::~FrskyField() = default;

// Fills the alternative layouts of one screen once, at construction; current() later picks among
// them. Within a given board and version the alternatives have equal length, so changing a
// screen's type does not move the data behind it. When a field changes size here, the paddings
// have to follow.
void TelemetryLayouts::screenLayouts(FrskyScreenField& s, const LayoutContext& c, unsigned variant)
{
  const bool fresh = newScreens(c);
  // Matters only for the newer screens; the older ones use 8-bit telemetry sources throughout.
  const int sourceBits = c.isTaranis() ? 16 : 8;
  FrSkyScreenData::FrSkyScreenBody& body = s.screen.body;

  // Bars set the length for the other layouts: newer Taranis screens take 4 * (16 + 16 + 16) = 192
  // bits, other newer ones 4 * (8 + 16 + 16) = 160, and older ones 4 * 24 = 96.
  LayoutBuilder bars(&s.bars, s.bars, c);
  for (int i = 0; i < 4; i++) {
    if (fresh) {
      bars.sourceField(sourceBits, body.bars[i].source, variant);
      bars.signedField(16, body.bars[i].barMin);
      bars.signedField(16, body.bars[i].barMax);
    }
    else {
      bars.telemetrySourceField(8, body.bars[i].source);
      bars.unsignedField(8, body.bars[i].barMin);
      bars.unsignedField(8, body.bars[i].barMax);
    }
  }

  LayoutBuilder numbers(&s.numbers, s.numbers, c);
  const int columns = c.isX9OrHorus() ? 3 : 2;
  for (int line = 0; line < 4; line++) {
    for (int column = 0; column < columns; column++) {
      RawSource& source = body.lines[line].sources[column];
      if (fresh)
        numbers.sourceField(sourceBits, source, variant);
      else
        numbers.telemetrySourceField(8, source);
    }
  }
  // Pads numbers up to the length of bars, so both must be filled by now. In the older layout two
  // columns take 4 * 2 * 8 = 64 bits and get 32 spare, while three columns take 96 and get none.
  numbers.spare(s.bars.size() - s.numbers.size());

  if (fresh && c.isTaranis()) {
    LayoutBuilder script(&s.script, s.script, c);
    // Eight characters take 64 bits, and the 128 spare bits bring the script layout to the 192 of
    // a Taranis screen.
    script.charField(8, body.scriptName, true, "Script name");
    script.spare(128);
  }
  if (fresh) {
    LayoutBuilder none(&s.none, s.none, c);
    // An unset screen still occupies its place; these constants equal the bars lengths and must
    // change along with them.
    none.spare(c.isTaranis() ? 192 : 160);
  }
}

FrskyScreenField::FrskyScreenField(DataField* parent, FrSkyScreenData& screen, Board::Type board,
                                   unsigned version, unsigned variant) :
  DataField(parent, "Frsky Screen"),
  screen(screen),
  board(board),
  version(version),
  none(this, "Struct"),
  bars(this, "Struct"),
  numbers(this, "Struct"),
  script(this, "Struct")
{
  TelemetryLayouts::screenLayouts(*this, LayoutContext{board, version, variant}, variant);
}

FrskyScreenField::~FrskyScreenField() = default;

// Evaluated afresh on each call, so the answer follows the screen type as it stands at that
// moment. The const_cast lets the const size() share this choice with the export and import
// methods, which need a mutable field.
StructField& FrskyScreenField::current() const
{
  const LayoutContext c{board, version, 0};
  auto* self = const_cast<FrskyScreenField*>(this);
  if (newScreens(c)) {
    switch (screen.type) {
      case SCREEN_SCRIPT:
        // Only the Taranis boards have a script layout; elsewhere the screen
        // keeps the record length with the empty layout.
        return c.isTaranis() ? self->script : self->none;
      case SCREEN_NUMBERS:
        return self->numbers;
      case SCREEN_BARS:
        return self->bars;
      // Covers SCREEN_NONE and any value outside the enum.
      default:
        return self->none;
    }
  }
  // The older layout has just two forms, so whatever is not numbers is handled as bars, including
  // 0.
  return screen.type == SCREEN_NUMBERS ? self->numbers : self->bars;
}

int FrskyScreenField::size() const
{
  return current().size();
}

void FrskyScreenField::ExportBits(BitArray& bits, int& pos)
{
  current().ExportBits(bits, pos);
}

void FrskyScreenField::ImportBits(const BitArray& bits, int& pos)
{
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("importing %1: type: %2").arg(getName()).arg(screen.type);
  current().ImportBits(bits, pos);
}

// A 32-bit record: one byte of settings (4 + 1 bits and 3 spare) followed by three reserved bytes.
MavlinkField::MavlinkField(DataField* parent, MavlinkData& mavlink, Board::Type board, unsigned version) :
  StructField(parent, "MavLink")
{
  LayoutBuilder b(this, *this, LayoutContext{board, version, 0});
  b.unsignedField(4, mavlink.rcRssiScale, "Rc_rssi_scale");
  b.unsignedField(1, mavlink.pcRssiEnabled, "Pc_rssi_en");
  b.spare(3);
  b.spare(8);
  b.spare(8);
  b.spare(8);
}

// The id, instance, subid and param fields are bound to scratch members, not to the sensor, since
// their meaning depends on the sensor type. The remaining fields are bound to the sensor directly,
// so its type is already known when afterImport() runs.
SensorField::SensorField(DataField* parent, SensorData& sensor, Board::Type board, unsigned version) :
  TransformedField(parent, internalField),
  internalField(this, "Sensor"),
  sensor(sensor),
  version(version)
{
  LayoutBuilder b(this, internalField, LayoutContext{board, version, 0});
  b.unsignedField(16, _id, "id/persistentValue");
  b.unsignedField(8, _instance, "instance/formula");
  b.zcharField(4, sensor.label);
  b.unsignedField(1, sensor.type, "type");
  b.unsignedField(5, sensor.unit, "unit");
  b.unsignedField(2, sensor.precision, "prec");
  b.boolField(1, sensor.autoOffset);
  b.boolField(1, sensor.filter);
  b.boolField(1, sensor.logs);
  b.boolField(1, sensor.persistent);
  b.boolField(1, sensor.onlyPositive);
  b.unsignedField(3, _subid, "subid");
  b.unsignedField(32, _param, "param");
}

// Fills the scratch members from the sensor. A custom sensor stores its identity with ratio and
// offset; a calculated one reuses the same bits for its persistent value, formula and source
// numbers. Any change to the packing needs its mirror in afterImport().
void SensorField::beforeExport()
{
  if (sensor.type == SensorData::SENSOR_TYPE_CUSTOM) {
    _id = sensor.id;
    _subid = sensor.subId;
    _instance = sensor.instance;
    // Ratio goes in the low half and offset in the high half: ratio 100 with offset -2 gives
    // 0xFFFE0064. Converting the offset to unsigned first keeps a negative value from being
    // shifted as a signed one.
    _param = (sensor.ratio & 0xFFFF) | ((unsigned(sensor.offset) & 0xFFFF) << 16);
    return;
  }
  _id = sensor.persistentValue;
  _subid = 0;
  _instance = sensor.formula;
  switch (sensor.formula) {
    case SensorData::SENSOR_FORMULA_CELL:
      // Source in the low byte, index in the next: source 3 with index 2 gives 515. A source above
      // 255 would spill into the index.
      _param = sensor.cellSource + 256 * sensor.cellIndex;
      break;
    case SensorData::SENSOR_FORMULA_ADD:
    case SensorData::SENSOR_FORMULA_AVERAGE:
    case SensorData::SENSOR_FORMULA_MIN:
    case SensorData::SENSOR_FORMULA_MAX:
    case SensorData::SENSOR_FORMULA_MULTIPLY:
      // Must start from zero because the loop only ORs bits in. The mask keeps a negative source
      // within its own byte: sources 1, -2, 0, 0 give 0x0000FE01.
      _param = 0;
      for (int k = 0; k < 4; k++)
        _param |= (unsigned(sensor.sources[k]) & 0xFF) << (8 * k);
      break;
    case SensorData::SENSOR_FORMULA_DIST:
      _param = sensor.gpsSource + 256 * sensor.altitudeSource;
      break;
    case SensorData::SENSOR_FORMULA_CONSUMPTION:
    case SensorData::SENSOR_FORMULA_TOTALIZE:
      _param = sensor.ampsSource;
      break;
    default:
      break;
  }
}

// Reverses beforeExport(), using the imported type and then the imported formula to decide what
// the scratch bits mean.
void SensorField::afterImport()
{
  if (sensor.type == SensorData::SENSOR_TYPE_CUSTOM) {
    sensor.id = _id;
    sensor.subId = _subid;
    sensor.instance = _instance;
    sensor.ratio = _param & 0xFFFF;
    // The 16-bit cast restores the sign, so 0xFFFE becomes -2; the ratio above is taken as
    // unsigned, 0 to 65535.
    sensor.offset = int16_t((_param >> 16) & 0xFFFF);
  }
  else {
    sensor.persistentValue = _id;
    sensor.formula = _instance;
    switch (sensor.formula) {
      case SensorData::SENSOR_FORMULA_CELL:
        sensor.cellSource = _param & 0xFF;
        sensor.cellIndex = (_param >> 8) & 0xFF;
        break;
      case SensorData::SENSOR_FORMULA_ADD:
      case SensorData::SENSOR_FORMULA_AVERAGE:
      case SensorData::SENSOR_FORMULA_MIN:
      case SensorData::SENSOR_FORMULA_MAX:
      case SensorData::SENSOR_FORMULA_MULTIPLY:
        // Each byte is sign-extended, so 0xFE comes back as source -2.
        for (int k = 0; k < 4; k++)
          sensor.sources[k] = int8_t((_param >> (8 * k)) & 0xFF);
        break;
      case SensorData::SENSOR_FORMULA_DIST:
        sensor.gpsSource = _param & 0xFF;
        sensor.altitudeSource = (_param >> 8) & 0xFF;
        break;
      case SensorData::SENSOR_FORMULA_CONSUMPTION:
      case SensorData::SENSOR_FORMULA_TOTALIZE:
        sensor.ampsSource = _param & 0xFF;
        break;
      default:
        break;
    }
  }
  // Renumbers units of data up to version 217 to make room for two codes, 16 and 21. The order of
  // the tests counts, as the second sees the result of the first: 15 stays, 16 becomes 17, 19
  // becomes 20, and 20 becomes 21 and then 22.
  if (version <= 217) {
    if (sensor.unit > 15)
      sensor.unit++;
    if (sensor.unit > 20)
      sensor.unit++;
  }
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("imported %1").arg(internalField.getName());
}
