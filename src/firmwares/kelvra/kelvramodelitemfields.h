#pragma once

#include "boards.h"
#include "datafield.h"
#include "limitvalue.h"

class LimitData;
class CurveData;
class FlightModeData;
class SwashRingData;
class CurveReference;
struct ModelItemLayouts;

// One output channel.
class LimitField : public StructField
{
  public:
    LimitField(DataField* parent, LimitData& limit, Board::Type board, unsigned version);

    template <int shift, int GV1>
    static int exportLimitValue(int value)
    {
      return ::exportLimitValue<shift, GV1>(value);
    }
    template <int shift, int GV1>
    static int importLimitValue(int value)
    {
      return ::importLimitValue<shift, GV1>(value);
    }
};

// All curves of a model: their point values share one pool.
class CurvesField : public TransformedField
{
  public:
    CurvesField(DataField* parent, CurveData* curves, Board::Type board, unsigned version);

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    friend struct ModelItemLayouts;

    // Layouts that store each curve's type and count (the others store running ends).
    bool storesTypeAndCount() const;
    static int valueCount(const CurveData& curve);
    static int flatCount(int& spare);
    // Whether `values` more after `used` still leave 2 for every curve after `slot`: the rule by which
    // the writer packs and the reader keeps curves.
    bool fitsPool(int used, int values, int slot) const;
    // Whether the curve is the flat curve of `count` points of the type that a writer leaving
    // it out writes.
    static bool isFlat(const CurveData& curve, unsigned type, int count);
    static void flatten(CurveData& curve, int count);

    StructField internalField;
    CurveData* curves;
    Board::Type board;
    unsigned version;
    int maxCurves;
    int maxPoints;
    int curveEnds[32] = {};
    int points[1088] = {};
    unsigned types[32] = {};
    int counts[32] = {};
};

// One flight mode.
class FlightModeField : public TransformedField
{
  public:
    FlightModeField(DataField* parent, FlightModeData& flightMode, int index, Board::Type board, unsigned version);

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    friend struct ModelItemLayouts;

    // Layouts with 5-bit trim mode codes.
    bool hasTrimCodes() const;
    int trimsCount() const;

    StructField internalField;
    FlightModeData& flightMode;
    int index;
    Board::Type board;
    unsigned version;
    int rotaryEncodersCount;
    int trimValues[6] = {};
    int trimLowBits[6] = {};
    int trimCodes[6] = {};
};

// Helicopter swash ring.
class HeliField : public StructField
{
  public:
    HeliField(DataField* parent, SwashRingData& heli, Board::Type board, unsigned version, unsigned variant);
};

// A 16-bit curve reference of the newer mix and input lines.
class CurveReferenceField : public TransformedField
{
  public:
    CurveReferenceField(DataField* parent, CurveReference& curve, Board::Type board, unsigned version);

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    StructField internalField;
    CurveReference& curve;
    unsigned type = 0;
    int value = 0;
};
