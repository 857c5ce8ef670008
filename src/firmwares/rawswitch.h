#pragma once

#include "boards.h"

#include <QCoreApplication>
#include <QString>

class ModelData;
class GeneralSettings;
class RadioDataConversionState;

enum RawSwitchType : int {
  SW_NONE = 0,
  SW_PHYSICAL = 1,
  SW_LOGICAL = 2,
  SW_MULTIPOS = 3,
  SW_TRIM = 4,
  SW_ROTARY_ENCODER = 5,
  SW_ON = 6,
  SW_OFF = 7,
  SW_ONE = 8,
  SW_FLIGHT_MODE = 9,
  SW_TIMER_MODE = 10,
  SW_TELEMETRY = 11,
  SW_SENSOR = 12,
  SW_INVALID = 13,  // set by board conversion for a switch the target board lacks
};

// Indexes of an SW_TIMER_MODE switch.
enum TimerMode : int {
  TIMER_MODE_OFF = 0,
  TIMER_MODE_ON = 1,
  TIMER_MODE_THS = 2,
  TIMER_MODE_TH_PERCENT = 3,
  TIMER_MODE_THT = 4,
};

// A (type, index) reference to a switch. A negative index is the inverted
// switch. Integer form: type x 256 + index, negated as a whole for a
// negative index.
class RawSwitch
{
  Q_DECLARE_TR_FUNCTIONS(RawSwitch)

  public:
    RawSwitch() = default;
    explicit RawSwitch(int value);
    RawSwitch(RawSwitchType type, int index = 0) : type(type), index(index) {}

    int toValue() const;

    QString toString(Board::Type board = Board::BOARD_TYPE_UNKNOWN, const GeneralSettings * const generalSettings = nullptr,
                     const ModelData * const modelData = nullptr) const;

    bool isAvailable(const ModelData * const model = nullptr, const GeneralSettings * const generalSettings = nullptr,
                     Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;

    // Converts in place to the target board of the conversion state. A physical switch keeps
    // its name and position; one the target lacks, or can't select, becomes SW_INVALID with
    // its index kept, unlogged: the item that holds it makes itself inert and says so.
    RawSwitch convert(RadioDataConversionState & cstate);

    // The index of the physical switch position `index` (> 0) of board `from` on board `to`:
    // the switch of the same name in the same position; 0 when `to` has none.
    static int physicalIndexOn(Board::Type from, int index, Board::Type to);

    bool operator==(const RawSwitch & other) const { return type == other.type && index == other.index; }
    bool operator!=(const RawSwitch & other) const { return !(*this == other); }

    RawSwitchType type = SW_NONE;
    int index = 0;
};
