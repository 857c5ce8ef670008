#pragma once

#include "boards.h"
#include "datafield.h"

class MixData;
class ExpoData;
class RawSource;
class ModelData;
struct MixLayouts;

// One mix line.
class MixField : public TransformedField
{
  public:
    MixField(DataField* parent, MixData& mix, Board::Type board, unsigned version, ModelData* model = nullptr);

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    friend struct MixLayouts;

    StructField internalField;
    MixData& mix;
    Board::Type board;
    unsigned version;
    ModelData* model;
    unsigned destCh = 0;
    bool curveMode = false;
    int curveParam = 0;
    int weight = 0;
    int sOffset = 0;
    unsigned weightMode = 0;
    unsigned offsetMode = 0;
    // The layout stores a curve mode and parameter rather than a curve reference.
    bool hasCurveParam = false;
    // Width of the layout's source field; 0 where the layout stores none.
    int sourceBits = 0;
};

// One input (expo) line.
class InputField : public TransformedField
{
  public:
    InputField(DataField* parent, ExpoData& expo, Board::Type board, unsigned version, ModelData* model = nullptr);

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    friend struct MixLayouts;

    StructField internalField;
    ExpoData& expo;
    Board::Type board;
    unsigned version;
    ModelData* model;
    bool curveMode = false;
    int weight = 0;
    int offset = 0;
    int curveParam = 0;
    // Width of the layout's source field; 0 where the line's source is its stick.
    int sourceBits = 0;
    bool hasOffset = false;
    bool hasCurveParam = false;
};
