#pragma once

#include <QCoreApplication>
#include <QString>

class ModelData;

// Reference of a line or an output to a curve, a differential, an expo or a function.
class CurveReference
{
    Q_DECLARE_TR_FUNCTIONS(CurveReference)

  public:
    enum CurveRefType : int {
      CURVE_REFTYPE_DIFF,
      CURVE_REFTYPE_EXPO,
      CURVE_REFTYPE_FUNCTION,
      CURVE_REFTYPE_CURVE
    };

    CurveReference() { clear(); }
    CurveReference(CurveRefType type, int value) : type(type), value(value) {}

    void clear() { type = CURVE_REFTYPE_DIFF; value = 0; }

    QString toString(const ModelData * model = nullptr, bool verbose = true) const;

    bool operator==(const CurveReference & other) const { return type == other.type && value == other.value; }
    bool operator!=(const CurveReference & other) const { return !(*this == other); }

    CurveRefType type;
    int value;
};
