/*
 * Describes one input source of a radio model as a type and an index, and names it, checks it,
 * gives its numeric range and moves it to another board. Text and range lookups branch on the
 * type; the telemetry type further splits by board family, with ARM boards reading the model's
 * sensors and 8-bit boards using the fixed tables below. Methods taking a board treat the unknown
 * board as the current one. The conversion changes the object in place: it remaps the index, tests
 * the result with the availability check against the target settings, then logs the outcome in the
 * conversion state.
 */
#include "rawsource.h"
#include "firmware.h"
#include "fixedfieldtext.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "radiodata.h"
#include "radiodataconversionstate.h"
#include "rawswitch.h"

#include <cfloat>
#include <cstdlib>

namespace {

  // Binds only to real arrays, so passing a pointer fails to compile instead of giving a wrong
  // count.
  template <class T, int N>
  constexpr int countOf(const T (&)[N])
  {
    return N;
  }

  // Translated entry of a name table, "???" outside it.
  template <int N>
  QString tableName(const char * const (&table)[N], int index)
  {
    if (index < 0 || index >= N)
      return QStringLiteral("???");
    // The tables hold untranslated source strings, merely marked for extraction, so translation
    // happens at each lookup and follows the translators installed at that moment.
    return RawSource::tr(table[index]);
  }

  const char * const rotaryNames[] = {
    QT_TRANSLATE_NOOP("RawSource", "REa"),
    QT_TRANSLATE_NOOP("RawSource", "REb"),
  };

  const char * const trimNames[] = {
    QT_TRANSLATE_NOOP("RawSource", "TrmR"), QT_TRANSLATE_NOOP("RawSource", "TrmE"),
    QT_TRANSLATE_NOOP("RawSource", "TrmT"), QT_TRANSLATE_NOOP("RawSource", "TrmA"),
    QT_TRANSLATE_NOOP("RawSource", "Trm5"), QT_TRANSLATE_NOOP("RawSource", "Trm6"),
  };

  // Used in place of the six-entry table when the board reports exactly two trims.
  const char * const trimNames2[] = {
    QT_TRANSLATE_NOOP("RawSource", "TrmH"),
    QT_TRANSLATE_NOOP("RawSource", "TrmV"),
  };

  const char * const specialNames[] = {
    QT_TRANSLATE_NOOP("RawSource", "Batt"),   QT_TRANSLATE_NOOP("RawSource", "Time"),
    QT_TRANSLATE_NOOP("RawSource", "Timer1"), QT_TRANSLATE_NOOP("RawSource", "Timer2"),
    QT_TRANSLATE_NOOP("RawSource", "Timer3"),
  };

  // Telemetry sources of the 8-bit boards.
  const char * const avrTelemetryNames[] = {
    QT_TRANSLATE_NOOP("RawSource", "Batt"),     QT_TRANSLATE_NOOP("RawSource", "Time"),
    QT_TRANSLATE_NOOP("RawSource", "Timer1"),   QT_TRANSLATE_NOOP("RawSource", "Timer2"),
    QT_TRANSLATE_NOOP("RawSource", "Timer3"),   QT_TRANSLATE_NOOP("RawSource", "RAS"),
    QT_TRANSLATE_NOOP("RawSource", "RSSI Tx"),  QT_TRANSLATE_NOOP("RawSource", "RSSI Rx"),
    QT_TRANSLATE_NOOP("RawSource", "A1"),       QT_TRANSLATE_NOOP("RawSource", "A2"),
    QT_TRANSLATE_NOOP("RawSource", "A3"),       QT_TRANSLATE_NOOP("RawSource", "A4"),
    QT_TRANSLATE_NOOP("RawSource", "Alt"),      QT_TRANSLATE_NOOP("RawSource", "Rpm"),
    QT_TRANSLATE_NOOP("RawSource", "Fuel"),     QT_TRANSLATE_NOOP("RawSource", "T1"),
    QT_TRANSLATE_NOOP("RawSource", "T2"),       QT_TRANSLATE_NOOP("RawSource", "Speed"),
    QT_TRANSLATE_NOOP("RawSource", "Dist"),     QT_TRANSLATE_NOOP("RawSource", "GPS Alt"),
    QT_TRANSLATE_NOOP("RawSource", "Cell"),     QT_TRANSLATE_NOOP("RawSource", "Cells"),
    QT_TRANSLATE_NOOP("RawSource", "Vfas"),     QT_TRANSLATE_NOOP("RawSource", "Curr"),
    QT_TRANSLATE_NOOP("RawSource", "Cnsp"),     QT_TRANSLATE_NOOP("RawSource", "Powr"),
    QT_TRANSLATE_NOOP("RawSource", "AccX"),     QT_TRANSLATE_NOOP("RawSource", "AccY"),
    QT_TRANSLATE_NOOP("RawSource", "AccZ"),     QT_TRANSLATE_NOOP("RawSource", "Hdg "),
    QT_TRANSLATE_NOOP("RawSource", "VSpd"),     QT_TRANSLATE_NOOP("RawSource", "AirSpeed"),
    QT_TRANSLATE_NOOP("RawSource", "dTE"),      QT_TRANSLATE_NOOP("RawSource", "A1-"),
    QT_TRANSLATE_NOOP("RawSource", "A2-"),      QT_TRANSLATE_NOOP("RawSource", "A3-"),
    QT_TRANSLATE_NOOP("RawSource", "A4-"),      QT_TRANSLATE_NOOP("RawSource", "Alt-"),
    QT_TRANSLATE_NOOP("RawSource", "Alt+"),     QT_TRANSLATE_NOOP("RawSource", "Rpm+"),
    QT_TRANSLATE_NOOP("RawSource", "T1+"),      QT_TRANSLATE_NOOP("RawSource", "T2+"),
    QT_TRANSLATE_NOOP("RawSource", "Speed+"),   QT_TRANSLATE_NOOP("RawSource", "Dist+"),
    QT_TRANSLATE_NOOP("RawSource", "AirSpeed+"), QT_TRANSLATE_NOOP("RawSource", "Cell-"),
    QT_TRANSLATE_NOOP("RawSource", "Cells-"),   QT_TRANSLATE_NOOP("RawSource", "Vfas-"),
    QT_TRANSLATE_NOOP("RawSource", "Curr+"),    QT_TRANSLATE_NOOP("RawSource", "Powr+"),
    QT_TRANSLATE_NOOP("RawSource", "ACC"),      QT_TRANSLATE_NOOP("RawSource", "GPS Time"),
  };
  // The names are found by position, and the range rows below refer to the same indexes 0 to 51,
  // so an entry inserted or removed here would shift both the names and the ranges.
  static_assert(countOf(avrTelemetryNames) == 52, "one name per 8-bit telemetry source");

  // Ranges of the 8-bit telemetry sources.
  enum AvrRangeKind {
    // The row's numbers and unit are used unchanged.
    AVR_RANGE_PLAIN,
    AVR_RANGE_ANALOG,     // the model's analog channel, index - first
    AVR_RANGE_ALTITUDE,   // feet in imperial units
    AVR_RANGE_SPEED,      // knots scaled to km/h, or mph in imperial units
  };

  // One row of limits shared by up to four telemetry indexes, such as a value and its minimum and
  // maximum variants. Numbers are in metric units where the kind has an imperial form.
  struct AvrTelemetryRange {
    int indexes[4];  // -1 fills unused places
    AvrRangeKind kind;
    double step;
    double min;
    double max;
    int decimals;
    // Null leaves the unit empty, unless the kind supplies one: the speed rows have null here
    // because getRange picks km/h or mph.
    const char * unit;
    double offset;  // -DBL_MAX: derived from max afterwards
  };

  // In the analog rows the first index is also the base for the channel number, so the order of
  // the indexes matters there. For instance, index 34 in the row starting at 33 means channel 1.
  const AvrTelemetryRange avrTelemetryRanges[] = {
    {{0, -1, -1, -1}, AVR_RANGE_PLAIN, 0.1, 0, 25.5, 1, QT_TRANSLATE_NOOP("RawSource", "V"), -DBL_MAX},
    {{1, -1, -1, -1}, AVR_RANGE_PLAIN, 60, 0, 86340, 0, QT_TRANSLATE_NOOP("RawSource", "s"), -DBL_MAX},
    {{2, 3, 4, -1}, AVR_RANGE_PLAIN, 5, 0, 1275, 0, QT_TRANSLATE_NOOP("RawSource", "s"), -DBL_MAX},
    {{6, 7, -1, -1}, AVR_RANGE_PLAIN, 1, 0, 100, 0, nullptr, 128},
    {{8, 9, 10, 11}, AVR_RANGE_ANALOG, 1, 0, 0, 0, nullptr, -DBL_MAX},
    {{33, 34, 35, 36}, AVR_RANGE_ANALOG, 1, 0, 0, 0, nullptr, -DBL_MAX},
    {{12, 19, 37, 38}, AVR_RANGE_ALTITUDE, 8, -500, 1540, 0, QT_TRANSLATE_NOOP("RawSource", "m"), -DBL_MAX},
    {{13, 39, -1, -1}, AVR_RANGE_PLAIN, 50, 0, 12750, 0, nullptr, -DBL_MAX},
    {{14, -1, -1, -1}, AVR_RANGE_PLAIN, 1, 0, 100, 0, QT_TRANSLATE_NOOP("RawSource", "%"), -DBL_MAX},
    {{15, 16, 40, 41}, AVR_RANGE_PLAIN, 1, -30, 225, 0, QT_TRANSLATE_NOOP("RawSource", "°C"), -DBL_MAX},
    {{17, 42, -1, -1}, AVR_RANGE_SPEED, 2, 0, 510, 0, nullptr, -DBL_MAX},
    {{18, 43, -1, -1}, AVR_RANGE_PLAIN, 8, 0, 2040, 0, QT_TRANSLATE_NOOP("RawSource", "m"), -DBL_MAX},
    {{20, 45, -1, -1}, AVR_RANGE_PLAIN, 0.02, 0, 5.1, 2, QT_TRANSLATE_NOOP("RawSource", "V"), -DBL_MAX},
    {{21, 22, 46, 47}, AVR_RANGE_PLAIN, 0.1, 0, 25.5, 1, QT_TRANSLATE_NOOP("RawSource", "V"), -DBL_MAX},
    {{23, 48, -1, -1}, AVR_RANGE_PLAIN, 0.5, 0, 127.5, 1, QT_TRANSLATE_NOOP("RawSource", "A"), -DBL_MAX},
    {{24, -1, -1, -1}, AVR_RANGE_PLAIN, 100, 0, 25500, 0, QT_TRANSLATE_NOOP("RawSource", "mAh"), -DBL_MAX},
    {{25, 49, -1, -1}, AVR_RANGE_PLAIN, 5, 0, 1275, 0, QT_TRANSLATE_NOOP("RawSource", "W"), -DBL_MAX},
    {{26, 27, 28, -1}, AVR_RANGE_PLAIN, 0.01, 0, 2.55, 2, QT_TRANSLATE_NOOP("RawSource", "g"), -DBL_MAX},
    {{29, -1, -1, -1}, AVR_RANGE_PLAIN, 2, 0, 360, 0, QT_TRANSLATE_NOOP("RawSource", "°"), 256},
    {{30, -1, -1, -1}, AVR_RANGE_PLAIN, 0.1, -12.5, 13, 1, QT_TRANSLATE_NOOP("RawSource", "m/s"), -DBL_MAX},
    {{31, 44, -1, -1}, AVR_RANGE_SPEED, 2, 0, 510, 1, nullptr, -DBL_MAX},
    {{32, -1, -1, -1}, AVR_RANGE_PLAIN, 1, 0, 30000, 0, nullptr, -DBL_MAX},
  };

  // Every other 8-bit telemetry source (RAS, ACC, GPS Time and unknown ones).
  const AvrTelemetryRange avrTelemetryDefaultRange =
    {{-1, -1, -1, -1}, AVR_RANGE_PLAIN, 1, 0, 125, 0, nullptr, -DBL_MAX};

  // Linear search that returns the first row listing the index. The reference points to constant
  // static data, so it stays valid after the call.
  const AvrTelemetryRange & avrTelemetryRange(int index)
  {
    for (const AvrTelemetryRange & row : avrTelemetryRanges) {
      for (int rowIndex : row.indexes) {
        // The test for a non-negative entry keeps the -1 fillers from matching an index of -1,
        // which must get the default row.
        if (rowIndex >= 0 && rowIndex == index)
          return row;
      }
    }
    return avrTelemetryDefaultRange;
  }

  Board::Type resolvedBoard(Board::Type board)
  {
    return board == Board::BOARD_TYPE_UNKNOWN ? getCurrentBoard() : board;
  }

  int absIndex(int index)
  {
    // The lowest int has no positive counterpart, so it becomes the highest int, which the array
    // bound checks of the callers then reject.
    return index < 0 ? (index == INT_MIN ? INT_MAX : -index) : index;
  }

  // Whether a switch, as the settings configure it, gives three values as a source.
  bool isThreePositionSource(Board::Type board, const GeneralSettings * settings, int index)
  {
    // On these boards the user can configure the switch type, so the settings win over the board's
    // own description. Callers pass an index that is already known not to be negative.
    if (settings && isTaranisOrHorusBoard(board) && index < PL_MAX_SWITCHES)
      return settings->switchType[index] == Board::SWITCH_CONFIG_3POS;
    return Boards::getSwitchInfo(board, unsigned(index)).config == Board::SWITCH_CONFIG_3POS;
  }

  // The switch of the same name on the target giving the same values; -1 when it has none.
  int switchSourceOn(const RadioDataConversionState & cstate, int index)
  {
    if (index < 0 || index >= Boards::getCapability(cstate.fromType, Board::BCAP_SWITCHES))
      return -1;
    const QString name = Boards::getSwitchInfo(cstate.fromType, unsigned(index)).name;
    const bool threePositions = isThreePositionSource(cstate.fromType, cstate.fromGS(), index);
    for (int i = 0; i < Boards::getCapability(cstate.toType, Board::BCAP_SWITCHES); i++) {
      // The first switch of that name decides: when one side has three positions and the other has
      // not, the search ends with -1 rather than trying further switches.
      if (Boards::getSwitchInfo(cstate.toType, unsigned(i)).name == name)
        return isThreePositionSource(cstate.toType, cstate.toGS(), i) == threePositions ? i : -1;
    }
    return -1;
  }

}  // namespace

float RawSourceRange::getValue(int value) const
{
  // The count is rounded to float before scaling, and the product is computed in double.
  const double raw = double(float(value));
  // ARM values are scaled from zero, while 8-bit values count up from the minimum. With min -500
  // and step 8, a stored 10 gives -420 on an 8-bit board and 80 on an ARM board.
  if (isArmBoard(getCurrentBoard()))
    return float(raw * step);
  return float(min + raw * step);
}

RawSource::RawSource(int value)
{
  // Widened to 64 bits because negating the lowest int would overflow. Splitting the magnitude and
  // restoring the sign afterwards keeps the type positive: -196610 gives 196610 / 65536 = 3 and
  // remainder 2, hence type 3 with index -2.
  const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
  type = RawSourceType(int(magnitude / 65536));
  index = int(magnitude % 65536);
  if (value < 0)
    index = -index;
}

int RawSource::toValue() const
{
  // The inverse of the constructor. It round-trips only while the index magnitude stays below
  // 65536, since a larger one would spill into the type; index 0 carries no sign, so it has no
  // negated form.
  const qint64 magnitude = qint64(type) * 65536 + (index < 0 ? -qint64(index) : qint64(index));
  return int(index < 0 ? -magnitude : magnitude);
}

QString RawSource::toString(const ModelData * model, const GeneralSettings * const generalSettings,
                            Board::Type board) const
{
  board = resolvedBoard(board);

  // The cases below check only the upper bound before reading arrays, so negative indexes must
  // leave here.
  if (index < 0)
    return QStringLiteral("???");

  switch (type) {
    case SRC_NONE:
      return tr("----");

    case SRC_INPUT: {
      // The name field may be full, without its terminator.
      QByteArray name;
      if (model && index < PL_MAX_INPUTS) {
        const auto & field = model->inputNames[index];
        // Copying exactly the used length into a QByteArray adds the terminator that constData()
        // needs when the field is full.
        name = QByteArray(field, fixedFieldLength(field));
      }
      // Numbering shown to the user starts at 1, and an empty name is passed as null.
      return RadioData::getElementName(tr("I", "as in Input"), unsigned(index) + 1,
                                       name.isEmpty() ? nullptr : name.constData());
    }

    case SRC_LUA_OUTPUT:
      // Sixteen outputs belong to each script, lettered from a: index 18 gives script 2 and letter
      // c, so "LUA2c".
      return tr("LUA%1%2").arg(index / 16 + 1).arg(QChar('a' + index % 16));

    case SRC_ANALOG: {
      QString result;
      if (generalSettings) {
        // Receives the position within the group that matched, not the analog index, because the
        // three name arrays each start at 0. Each position is checked against its array size
        // before use.
        int controlIndex = 0;
        if (isPot(&controlIndex) && controlIndex < PL_MAX_POTS)
          result = fixedFieldText(generalSettings->potName[controlIndex]);
        else if (isSlider(&controlIndex) && controlIndex < PL_MAX_SLIDERS)
          result = fixedFieldText(generalSettings->sliderName[controlIndex]);
        else if (isStick(&controlIndex) && controlIndex < PL_MAX_STICKS)
          result = fixedFieldText(generalSettings->stickName[controlIndex]);
      }
      // Without settings, or with a blank custom name, the board's own name is shown.
      if (result.isEmpty())
        result = Boards::getAnalogInputName(board, unsigned(index));
      return result;
    }

    case SRC_ROTARY_ENCODER:
      return tableName(rotaryNames, index);

    case SRC_TRIM:
      if (Boards::getCapability(board, Board::BCAP_TRIMS) == 2)
        return tableName(trimNames2, index);
      return tableName(trimNames, index);

    case SRC_MAX:
      return tr("MAX");

    case SRC_SWITCH: {
      QString result;
      // Custom name first, then the board's name, as for analogs.
      if (generalSettings && index < PL_MAX_SWITCHES)
        result = fixedFieldText(generalSettings->switchName[index]);
      if (result.isEmpty())
        result = Boards::getSwitchInfo(board, unsigned(index)).name;
      return result;
    }

    case SRC_LOGICAL_SWITCH:
      // Logical switches count from 0 as sources but from 1 as switches, hence the added 1. No
      // model is passed on, so a default-constructed logical switch supplies the name.
      return RawSwitch(SW_LOGICAL, index + 1).toString();

    case SRC_CYCLIC:
      return tr("CYC%1").arg(index + 1);

    case SRC_TRAINER:
      return tr("TR", "as in Trainer") + QString::number(index + 1);

    case SRC_CHANNEL:
      if (model && index < PL_MAX_CHANNELS)
        return model->outputs[index].nameToString(index);
      // A default object still names the channel by its number when there is no model or the index
      // is past the array.
      return LimitData().nameToString(index);

    case SRC_GVAR:
      if (model && index < PL_MAX_GVARS)
        return model->gvars[index].nameToString(index);
      return GVarData().nameToString(index);

    case SRC_SPECIAL:
      return tableName(specialNames, index);

    case SRC_TELEMETRY: {
      if (!isArmBoard(board))
        return tableName(avrTelemetryNames, index);
      // On ARM boards each sensor takes three consecutive indexes: the value, then the "-" and "+"
      // variants. Index 7 is sensor 2 (counted from 0) with remainder 1, so its name gets a "-".
      const int sensor = index / 3;
      QString result = (model && sensor < PL_MAX_SENSORS) ? model->sensors[sensor].nameToString(sensor)
                                                          : SensorData().nameToString(sensor);
      switch (index % 3) {
        case 1:
          result.append('-');
          break;
        case 2:
          result.append('+');
          break;
      }
      return result;
    }

    default:
      return QStringLiteral("???");
  }
}

bool RawSource::isStick(int * stickIndex, Board::Type board) const
{
  board = resolvedBoard(board);
  const int sticks = Boards::getCapability(board, Board::BCAP_STICKS);
  // Analog indexes run sticks first, then pots, then sliders, and the three tests split that one
  // range by the board's counts. The output is written only on success and may be null.
  if (type == SRC_ANALOG && index >= 0 && index < sticks) {
    if (stickIndex)
      *stickIndex = index;
    return true;
  }
  return false;
}

bool RawSource::isPot(int * potsIndex, Board::Type board) const
{
  board = resolvedBoard(board);
  const int sticks = Boards::getCapability(board, Board::BCAP_STICKS);
  const int pots = Boards::getCapability(board, Board::BCAP_POTS);
  // With 4 sticks and 3 pots, indexes 4 to 6 are pots, and index 5 reports pot 1.
  if (type == SRC_ANALOG && index >= sticks && index < sticks + pots) {
    if (potsIndex)
      *potsIndex = index - sticks;
    return true;
  }
  return false;
}

bool RawSource::isSlider(int * sliderIndex, Board::Type board) const
{
  board = resolvedBoard(board);
  // Sliders start after both other groups, so a change in a board's pot count moves every slider
  // index.
  const int first = Boards::getCapability(board, Board::BCAP_STICKS) + Boards::getCapability(board, Board::BCAP_POTS);
  const int sliders = Boards::getCapability(board, Board::BCAP_SLIDERS);
  if (type == SRC_ANALOG && index >= first && index < first + sliders) {
    if (sliderIndex)
      *sliderIndex = index - first;
    return true;
  }
  return false;
}

bool RawSource::isTimeBased(Board::Type board) const
{
  board = resolvedBoard(board);
  // On ARM boards special source 0 is the battery and the ones after it are clock and timers. The
  // 8-bit boards keep the clock and three timers at telemetry indexes 1 to 4.
  if (isArmBoard(board))
    return type == SRC_SPECIAL && index > 0;
  return type == SRC_TELEMETRY && index >= 1 && index <= 4;
}

RawSourceRange RawSource::getRange(const ModelData * model, const GeneralSettings & generalSettings,
                                   unsigned int flags) const
{
  RawSourceRange result;
  const Board::Type board = getCurrentBoard();
  // Kept for the adjustment after the switch, which applies to 8-bit telemetry alone.
  const bool avrTelemetry = type == SRC_TELEMETRY && !isArmBoard(board);

  switch (type) {
    case SRC_LUA_OUTPUT:
      result.max = 30000;
      result.min = -result.max;
      break;

    case SRC_TRIM:
      result.max = (model && model->extendedTrims) ? currentFirmwareCapability(CAP_EXTENDED_TRIMS_RANGE)
                                                   : currentFirmwareCapability(CAP_TRIMS_RANGE);
      result.min = -result.max;
      break;

    case SRC_CHANNEL:
      result.max = model ? model->getChannelsMax() : 100;
      result.min = -result.max;
      break;

    case SRC_GVAR: {
      // A default variable stands in when there is no model or the index is out of range, so the
      // limits below always come from a valid object.
      const GVarData gvar = (model && index >= 0 && index < PL_MAX_GVARS) ? model->gvars[index] : GVarData();
      result.step = gvar.multiplierGet();
      result.decimals = int(gvar.prec);
      result.max = gvar.getMaxPrec();
      result.min = gvar.getMinPrec();
      result.unit = gvar.unitToString();
      break;
    }

    case SRC_SPECIAL:
      if (index == 0) {
        result.step = 0.1;
        result.decimals = 1;
        result.max = 25.5;
        result.unit = tr("V");
      }
      else if (index == 1) {
        result.step = 60;
        // The clock moves in whole minutes, so the last value is 86340 s, which is 23:59.
        result.max = 24 * 60 * 60 - 60;
        result.unit = tr("s");
      }
      else {
        // Timers may run negative, so the range is symmetric: 32399 s is one second short of nine
        // hours.
        result.max = 32399;
        result.min = -result.max;
        result.unit = tr("s");
      }
      break;

    case SRC_TELEMETRY:
      if (avrTelemetry) {
        const AvrTelemetryRange & row = avrTelemetryRange(index);
        // Either the firmware or the user's settings can ask for imperial units.
        const bool imperial = currentFirmwareCapability(CAP_IMPERIAL_UNITS) || generalSettings.imperial;
        result.offset = row.offset;
        result.step = row.step;
        result.min = row.min;
        result.max = row.max;
        result.decimals = row.decimals;
        // The row holds the untranslated text, and tr() must not be given null.
        if (row.unit)
          result.unit = tr(row.unit);
        switch (row.kind) {
          case AVR_RANGE_PLAIN:
            break;
          case AVR_RANGE_ANALOG: {
            // Both analog rows map to the same channels: index 10 is 10 - 8 = 2, and index 35 is
            // 35 - 33 = 2. The channel's own range replaces everything taken from the row.
            const int channel = index - row.indexes[0];
            if (model && channel >= 0 && channel < PL_MAX_FRSKY_CHANNELS)
              result = model->telemetry.channels[channel].getRange();
            break;
          }
          case AVR_RANGE_ALTITUDE:
            if (imperial) {
              // 105 / 32 is 3.28125 feet per metre, so step 8 becomes 26.25 and the limits -500
              // and 1540 become -1640.625 and 5053.125. The values are doubles, so nothing is
              // truncated.
              result.step = result.step * 105 / 32;
              result.min = result.min * 105 / 32;
              result.max = result.max * 105 / 32;
              result.unit = tr("ft");
            }
            break;
          case AVR_RANGE_SPEED: {
            // The factors turn knots into mph or km/h. The minimum needs no scaling because both
            // speed rows start at 0.
            const double factor = imperial ? 1.150779 : 1.852;
            result.step *= factor;
            result.max *= factor;
            result.unit = imperial ? tr("mph") : tr("km/h");
            break;
          }
        }
      }
      else {
        const int sensorIndex = index / 3;
        const SensorData sensor =
          (model && index >= 0 && sensorIndex < PL_MAX_SENSORS) ? model->sensors[sensorIndex] : SensorData();
        // Precision is the number of decimals. The limit of 30000 steps shrinks with it: 1 decimal
        // gives plus or minus 3000, and 2 decimals plus or minus 300.
        result.step = sensor.precision == 2 ? 0.01 : (sensor.precision == 1 ? 0.1 : 1.0);
        result.decimals = int(sensor.precision);
        result.max = 30000 * result.step;
        result.min = -result.max;
        result.unit = sensor.unitString();
      }
      break;

    default:
      result.max = 100;
      result.min = -result.max;
      break;
  }

  if (avrTelemetry) {
    // Derived only now so that it uses the converted step and maximum. For the battery row it is
    // 25.5 - 127 * 0.1 = 12.8, which places a stored 127 exactly at the maximum.
    if (result.offset == -DBL_MAX)
      result.offset = result.max - (127 * result.step);
    // Differences are centred on zero, so the source's own limits give way to 127 steps either
    // way; a step of 8 gives -1016 to 1016.
    if (flags & (LSW_RANGE_DELTA | LSW_RANGE_ABSOLUTE)) {
      result.offset = 0;
      result.min = -127 * result.step;
      result.max = 127 * result.step;
    }
  }

  // Applies to every source type and must come after the block above, which would otherwise set
  // the minimum back to a negative value.
  if (flags & LSW_RANGE_ABSOLUTE)
    result.min = 0;

  return result;
}

bool RawSource::isAvailable(const ModelData * const model, const GeneralSettings * const generalSettings,
                            Board::Type board) const
{
  board = resolvedBoard(board);

  if (type == SRC_ANALOG && index >= Boards::getCapability(board, Board::BCAP_ANALOGS))
    return false;

  if (type == SRC_SWITCH && index >= Boards::getCapability(board, Board::BCAP_SWITCHES))
    return false;

  // Passing null for the model or the settings skips the checks that need them; convert() relies
  // on this for the model.
  if (model) {
    // A negated source depends on the same item as the plain one, so the model is asked about the
    // magnitude.
    const int item = absIndex(index);
    if (type == SRC_INPUT && !model->isInputValid(unsigned(item)))
      return false;
    if (type == SRC_LOGICAL_SWITCH && (item >= PL_MAX_LOGICAL_SWITCHES || model->logicalSwitches[item].isEmpty()))
      return false;
    // Three indexes share one sensor, hence the division. The bound test must stay first because
    // it guards the array read after it.
    if (type == SRC_TELEMETRY && isArmBoard(board) &&
        (item / 3 >= PL_MAX_SENSORS || !model->sensors[item / 3].isAvailable()))
      return false;
  }

  if (generalSettings) {
    int controlIndex = 0;
    if (isPot(&controlIndex) && !generalSettings->isPotAvailable(controlIndex))
      return false;
    if (isSlider(&controlIndex) && !generalSettings->isSliderAvailable(controlIndex))
      return false;
    // Besides existing on the board, a switch on these boards must be accepted by the settings as
    // a source.
    if (type == SRC_SWITCH && isTaranisOrHorusBoard(board) && !generalSettings->switchSourceAllowedTaranis(index))
      return false;
  }

  if (type == SRC_TRIM && index >= Boards::getCapability(board, Board::BCAP_TRIMS))
    return false;

  return true;
}

RawSource RawSource::convert(RadioDataConversionState & cstate)
{
  cstate.setItemType(tr("SRC"), 1);
  // Captured before the index changes, so the log shows the old name in terms of the source model,
  // settings and board.
  const RadioDataConversionState::LogField oldData(index, toString(cstate.fromModel(), cstate.fromGS(), cstate.fromType));
  const Board::Type from = cstate.fromType;
  const Board::Type to = cstate.toType;
  const Boards & fromBoard = cstate.fromBoard;
  const Boards & toBoard = cstate.toBoard;
  const int oldIndex = index;
  bool converted = false;
  bool invalid = false;

  if (type == SRC_ANALOG) {
    if (toBoard.getCapability(Board::BCAP_SLIDERS) > 0) {
      // Sliders follow the pots, so they shift by the difference in pot count. From 4 sticks and 2
      // pots to 4 sticks and 3 pots, the first slider goes from 6 to 7.
      if (index >= fromBoard.getCapability(Board::BCAP_STICKS) + fromBoard.getCapability(Board::BCAP_POTS))
        index += toBoard.getCapability(Board::BCAP_POTS) - fromBoard.getCapability(Board::BCAP_POTS);
      if (isSlider(nullptr, from)) {
        const bool toWide = to == Board::BOARD_TYPE_X12S || to == Board::BOARD_TYPE_X9E;
        const bool fromWide = from == Board::BOARD_TYPE_X12S || from == Board::BOARD_TYPE_X9E;
        if (toWide && !fromWide) {
          if (index > 6)
            index += 2;
        }
        else if (!toWide && fromWide) {
          if (index == 7 || index == 8) {
            // The pairs 7, 8 and 9, 10 trade places here. This direction is flagged so that it is
            // logged as a conversion instead of a plain move.
            index += 2;
            converted = true;
          }
          else if (index == 9 || index == 10) {
            index -= 2;
          }
        }
      }
    }

    if (isHorusBoard(from) && isTaranisBoard(to)) {
      // The two tests must stay one chain: as separate tests, a 6 that has just become 5 would be
      // rejected by the second. Index 5 itself has no counterpart in this direction.
      if (index == 6)
        index = 5;
      else if (index == 5)
        invalid = true;
    }
    else if (isTaranisBoard(from) && isHorusBoard(to)) {
      if (index == 5)
        index = 6;
    }
  }
  else if (type == SRC_SWITCH) {
    // A switch keeps its meaning only as the switch of the same name.
    index = switchSourceOn(cstate, index);
    invalid = index < 0;
  }

  // The new index is tested against the target board and settings only, without a model. The
  // invalid flag is tested first, as a rejected analog may still hold an index that exists on the
  // target.
  if (invalid || !isAvailable(nullptr, cstate.toGS(), to)) {
    cstate.setInvalid(oldData);
    type = SRC_INVALID;
    index = -1;
  }
  else if (converted) {
    // Tested before the plain move because a converted source has a changed index too and would
    // otherwise be logged as moved. An unchanged index logs nothing.
    cstate.setConverted(oldData, RadioDataConversionState::LogField(index, toString(cstate.toModel(), cstate.toGS(), to)));
  }
  else if (index != oldIndex) {
    cstate.setMoved(oldData, RadioDataConversionState::LogField(index, toString(cstate.toModel(), cstate.toGS(), to)));
  }

  return *this;
}
