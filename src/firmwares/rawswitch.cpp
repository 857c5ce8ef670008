/*
 * Handles a reference to a switch, held as a type and an index whose sign means inversion: packing
 * into an integer, display text, availability, and conversion between boards. Most types count
 * from 1, so lookups subtract 1 before reading a table or model array. Physical switches are
 * matched across boards by switch name and position rather than by index, because the numbering
 * differs by board family. The conversion remaps a physical index first and then applies the
 * availability check with the target board and settings.
 */
#include "rawswitch.h"
#include "firmware.h"
#include "fixedfieldtext.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "radiodataconversionstate.h"

#include <climits>

namespace {

  // Translated entry of a name table, "???" outside it.
  template <int N>
  QString tableName(const char * const (&table)[N], int index)
  {
    if (index < 0 || index >= N)
      return QStringLiteral("???");
    return RawSwitch::tr(table[index]);
  }

  const char * const positionMarks[] = {
    QT_TRANSLATE_NOOP("RawSwitch", "↑"),
    QT_TRANSLATE_NOOP("RawSwitch", "-"),
    QT_TRANSLATE_NOOP("RawSwitch", "↓"),
  };

  // Physical switches of the 8-bit and Sky9x-family boards, not translated.
  const char * const switches9X[] = {"THR", "RUD", "ELE", "ID0", "ID1", "ID2", "AIL", "GEA", "TRN"};

  // Two entries per trim, one for each direction. Switch index 5 reads entry 4, "ThrTrim Down".
  const char * const trimsSwitches[] = {
    QT_TRANSLATE_NOOP("RawSwitch", "RudTrim Left"), QT_TRANSLATE_NOOP("RawSwitch", "RudTrim Right"),
    QT_TRANSLATE_NOOP("RawSwitch", "EleTrim Down"), QT_TRANSLATE_NOOP("RawSwitch", "EleTrim Up"),
    QT_TRANSLATE_NOOP("RawSwitch", "ThrTrim Down"), QT_TRANSLATE_NOOP("RawSwitch", "ThrTrim Up"),
    QT_TRANSLATE_NOOP("RawSwitch", "AilTrim Left"), QT_TRANSLATE_NOOP("RawSwitch", "AilTrim Right"),
    QT_TRANSLATE_NOOP("RawSwitch", "Trim 5 Down"),  QT_TRANSLATE_NOOP("RawSwitch", "Trim 5 Up"),
    QT_TRANSLATE_NOOP("RawSwitch", "Trim 6 Down"),  QT_TRANSLATE_NOOP("RawSwitch", "Trim 6 Up"),
  };

  const char * const trimsSwitches2[] = {
    QT_TRANSLATE_NOOP("RawSwitch", "TrmH Left"), QT_TRANSLATE_NOOP("RawSwitch", "TrmH Right"),
    QT_TRANSLATE_NOOP("RawSwitch", "TrmV Down"), QT_TRANSLATE_NOOP("RawSwitch", "TrmV Up"),
  };

  const char * const rotaryEncoders[] = {
    QT_TRANSLATE_NOOP("RawSwitch", "REa"),
    QT_TRANSLATE_NOOP("RawSwitch", "REb"),
  };

  // Read with the index itself, unlike the other tables here, so index 0 is "OFF".
  const char * const timerModes[] = {
    QT_TRANSLATE_NOOP("RawSwitch", "OFF"), QT_TRANSLATE_NOOP("RawSwitch", "ON"),
    QT_TRANSLATE_NOOP("RawSwitch", "THs"), QT_TRANSLATE_NOOP("RawSwitch", "TH%"),
    QT_TRANSLATE_NOOP("RawSwitch", "THt"),
  };

  Board::Type resolvedBoard(Board::Type board)
  {
    return board == Board::BOARD_TYPE_UNKNOWN ? getCurrentBoard() : board;
  }

  int absIndex(int index)
  {
    return index < 0 ? (index == INT_MIN ? INT_MAX : -index) : index;
  }

  // A physical switch position as the hardware names it: the switch's name and the
  // position (0 up, 1 middle, 2 down); the 9X names each position on its own.
  struct PhysicalPosition {
    QString name;
    int position = -1;
    bool operator==(const PhysicalPosition & other) const
    {
      // An empty name marks an index that names no position. It equals nothing, not even another
      // empty one, so two invalid positions never match.
      return !name.isEmpty() && name == other.name && position == other.position;
    }
  };

  PhysicalPosition physicalPosition(Board::Type board, int index)
  {
    if (isTaranisOrHorusBoard(board)) {
      // Three consecutive indexes belong to each switch. Index 5 gives (5 - 1) / 3 = 1 and (5 - 1)
      // % 3 = 1, the middle position of the second switch.
      const int switchIndex = (index - 1) / 3;
      if (index < 1 || switchIndex >= Boards::getCapability(board, Board::BCAP_SWITCHES))
        return {};
      return {Boards::getSwitchInfo(board, unsigned(switchIndex)).name, (index - 1) % 3};
    }
    if (index < 1 || index > int(sizeof(switches9X) / sizeof(switches9X[0])))
      return {};
    // Each entry here is a whole position under its own name, so the position is fixed at 0. A
    // middle or down position from the other family can therefore never match one.
    return {QString::fromLatin1(switches9X[index - 1]), 0};
  }

}  // namespace

RawSwitch::RawSwitch(int value)
{
  // 64 bits let the lowest int be negated without overflow. A value of -517 splits into 517 / 256
  // = 2 and remainder 5, giving type value 2 with index -5.
  const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
  type = RawSwitchType(int(magnitude / 256));
  index = int(magnitude % 256);
  if (value < 0)
    index = -index;
}

int RawSwitch::toValue() const
{
  // The index magnitude must stay below 256, or it would run into the type and decode as a
  // different switch.
  const qint64 magnitude = qint64(type) * 256 + (index < 0 ? -qint64(index) : qint64(index));
  return int(index < 0 ? -magnitude : magnitude);
}

QString RawSwitch::toString(Board::Type board, const GeneralSettings * const generalSettings,
                            const ModelData * const modelData) const
{
  board = resolvedBoard(board);

  if (index < 0) {
    // The lowest int cannot be negated, so it must be caught before the recursion below, which
    // prints the plain switch after a "!".
    if (index == INT_MIN)
      return QStringLiteral("???");
    return tr("!") + RawSwitch(type, -index).toString(board, generalSettings, modelData);
  }

  switch (type) {
    case SW_NONE:
      return tr("----");

    case SW_PHYSICAL:
      if (isTaranisOrHorusBoard(board)) {
        const int switchIndex = (index - 1) / 3;
        const int position = (index - 1) % 3;
        QString name;
        if (generalSettings && switchIndex < PL_MAX_SWITCHES)
          name = fixedFieldText(generalSettings->switchName[switchIndex]);
        if (name.isEmpty())
          name = Boards::getSwitchInfo(board, unsigned(switchIndex)).name;
        // An index of 0 gives position -1, as the remainder keeps the sign. The fallback to the
        // middle mark keeps the table read in range.
        return name + tr(positionMarks[(position >= 0 && position <= 2) ? position : 1]);
      }
      if (index < 1 || index > int(sizeof(switches9X) / sizeof(switches9X[0])))
        return QStringLiteral("???");
      return QString::fromLatin1(switches9X[index - 1]);

    case SW_LOGICAL:
      // Index 1 is the first logical switch, stored at 0. Without a model, a default object builds
      // the name from the number.
      if (modelData && index >= 1 && index <= PL_MAX_LOGICAL_SWITCHES)
        return modelData->logicalSwitches[index - 1].nameToString(index - 1);
      return LogicalSwitchData().nameToString(index - 1);

    case SW_MULTIPOS: {
      const int positions = Boards::getCapability(board, Board::BCAP_MULTIPOS_POSITIONS);
      // Must come before the division, which would fail for a board without such positions.
      if (positions <= 0)
        return QStringLiteral("???");
      // All positions of one pot are consecutive. With 6 positions per pot, index 8 is pot 1 and
      // position 1, shown with the suffix "_2".
      const int pot = (index - 1) / positions;
      const int position = (index - 1) % positions;
      QString name;
      if (generalSettings && pot < PL_MAX_POTS)
        name = fixedFieldText(generalSettings->potName[pot]);
      if (name.isEmpty())
        name = Boards::getAnalogInputName(board, unsigned(Boards::getCapability(board, Board::BCAP_STICKS) + pot));
      return name + "_" + QString::number(position + 1);
    }

    case SW_TRIM:
      if (Boards::getCapability(board, Board::BCAP_TRIMS) == 2)
        return tableName(trimsSwitches2, index - 1);
      return tableName(trimsSwitches, index - 1);

    case SW_ROTARY_ENCODER:
      return tableName(rotaryEncoders, index - 1);

    case SW_ON:
      return tr("ON");

    case SW_OFF:
      return tr("OFF");

    case SW_ONE:
      return tr("One");

    case SW_TELEMETRY:
      return tr("Telemetry");

    case SW_FLIGHT_MODE:
      // Flight modes count from 1 here; index 0 names none (and would be mode -1).
      if (index == 0)
        return QStringLiteral("???");
      if (modelData && index >= 1 && index <= PL_MAX_FLIGHT_MODES)
        return modelData->flightModes[index - 1].nameToString(index - 1);
      return FlightModeData().nameToString(index - 1);

    case SW_TIMER_MODE:
      return tableName(timerModes, index);

    case SW_SENSOR:
      if (modelData && index >= 1 && index <= PL_MAX_SENSORS)
        return modelData->sensors[index - 1].nameToString(index - 1);
      return SensorData().nameToString(index - 1);

    default:
      return QStringLiteral("???");
  }
}

bool RawSwitch::isAvailable(const ModelData * const model, const GeneralSettings * const generalSettings,
                            Board::Type board) const
{
  board = resolvedBoard(board);
  // An inverted switch is available exactly when the plain one is, so every check uses the
  // magnitude.
  const int item = absIndex(index);

  if (type == SW_PHYSICAL && item > Boards::getCapability(board, Board::BCAP_SWITCH_POSITIONS))
    return false;

  if (type == SW_TRIM && item > Boards::getCapability(board, Board::BCAP_TRIM_SWITCHES))
    return false;

  if (generalSettings) {
    if (type == SW_PHYSICAL && isTaranisOrHorusBoard(board) && !generalSettings->switchPositionAllowedTaranis(item))
      return false;

    if (type == SW_MULTIPOS) {
      const int positions = Boards::getCapability(board, Board::BCAP_MULTIPOS_POSITIONS);
      if (positions <= 0)
        return false;
      const int pot = (item - 1) / positions;
      // The pot must be within the array, available, and configured as a multi-position one; the
      // bounds come first as they protect the read of potType.
      if (pot < 0 || pot >= PL_MAX_POTS || !generalSettings->isPotAvailable(pot) ||
          generalSettings->potType[pot] != Board::POT_CONFIG_MULTIPOS)
        return false;
    }
  }

  // The model is asked about the plain switch, built from the magnitude; without a model this
  // check is skipped.
  if (model && !model->isAvailable(RawSwitch(type, item)))
    return false;

  return true;
}

int RawSwitch::physicalIndexOn(Board::Type from, int index, Board::Type to)
{
  const PhysicalPosition wanted = physicalPosition(from, index);
  const int positions = Boards::getCapability(to, Board::BCAP_SWITCH_POSITIONS);
  // Position indexes start at 1, which leaves 0 free to report that the target has no such
  // position.
  for (int i = 1; i <= positions; i++) {
    if (physicalPosition(to, i) == wanted)
      return i;
  }
  return 0;
}

RawSwitch RawSwitch::convert(RadioDataConversionState & cstate)
{
  // Index 0 names no position to map, so it leaves before the conversion state is touched.
  if (index == 0)
    return *this;

  cstate.setItemType(tr("SW"), 2);
  const Board::Type to = cstate.toType;
  const int oldIndex = index;
  // Taken before the index changes, so a logged move shows the old name next to the new one.
  const RadioDataConversionState::LogField oldData(index, toString(cstate.fromType, cstate.fromGS(), cstate.fromModel()));

  if (type == SW_PHYSICAL) {
    // The lookup knows only positive indexes, so the sign is removed here and put back on the
    // result to keep the inversion. If -4 maps to position 7, the new index is -7.
    const int target = physicalIndexOn(cstate.fromType, absIndex(index), to);
    if (target == 0) {
      type = SW_INVALID;
      return *this;
    }
    index = index < 0 ? -target : target;
  }

  // Also run for types that were not remapped, since the target may have fewer trims or
  // differently configured pots. The index is kept when the type becomes invalid.
  if (!isAvailable(nullptr, cstate.toGS(), to))
    type = SW_INVALID;
  else if (index != oldIndex)
    cstate.setMoved(oldData, RadioDataConversionState::LogField(index, toString(to, cstate.toGS(), cstate.toModel())));

  return *this;
}
