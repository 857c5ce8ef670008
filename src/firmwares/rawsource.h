#pragma once

#include "boards.h"

#include <QCoreApplication>
#include <QString>

class ModelData;
class GeneralSettings;
class RadioDataConversionState;

enum RawSourceType : int {
  SRC_NONE = 0,
  SRC_INPUT = 1,
  SRC_LUA_OUTPUT = 2,
  SRC_ANALOG = 3,
  SRC_ROTARY_ENCODER = 4,
  SRC_TRIM = 5,
  SRC_MAX = 6,
  SRC_SWITCH = 7,
  SRC_LOGICAL_SWITCH = 8,
  SRC_CYCLIC = 9,
  SRC_TRAINER = 10,
  SRC_CHANNEL = 11,
  SRC_GVAR = 12,
  SRC_SPECIAL = 13,
  SRC_TELEMETRY = 14,
  SRC_INVALID = 15,  // set by board conversion for a source the target board lacks
};

// Numeric range of a source in display units: display = offset + stored x step.
class RawSourceRange
{
  public:
    float getValue(int value) const;

    int decimals = 0;
    double min = 0.0;
    double max = 0.0;
    double step = 1.0;
    double offset = 0.0;
    QString unit;
};

// A (type, index) reference to an input source. A negative index is the
// negated source of the same kind. Integer form: type x 65536 + index,
// negated as a whole for a negative index.
class RawSource
{
  Q_DECLARE_TR_FUNCTIONS(RawSource)

  public:
    RawSource() = default;
    explicit RawSource(int value);
    RawSource(RawSourceType type, int index = 0) : type(type), index(index) {}

    int toValue() const;

    QString toString(const ModelData * model = nullptr, const GeneralSettings * const generalSettings = nullptr,
                     Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;

    RawSourceRange getRange(const ModelData * model, const GeneralSettings & generalSettings, unsigned int flags = 0) const;

    bool isStick(int * stickIndex = nullptr, Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;
    bool isPot(int * potsIndex = nullptr, Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;
    bool isSlider(int * sliderIndex = nullptr, Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;
    bool isTimeBased(Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;

    bool isAvailable(const ModelData * const model = nullptr, const GeneralSettings * const generalSettings = nullptr,
                     Board::Type board = Board::BOARD_TYPE_UNKNOWN) const;

    // Converts in place to the target board of the conversion state and logs the change.
    RawSource convert(RadioDataConversionState & cstate);

    bool operator==(const RawSource & other) const { return type == other.type && index == other.index; }
    bool operator!=(const RawSource & other) const { return !(*this == other); }

    RawSourceType type = SRC_NONE;
    int index = 0;
};
