#pragma once

#include "boards.h"
#include "datafield.h"

#include <memory>

class LogicalSwitchData;
class ModelData;
class ConversionTable;
class LogicalSwitchesFunctionsTable;
struct LogicalSwitchLayout;

// One logical switch: the operands travel as up to three signed working values
// whose meaning depends on the function family.
class LogicalSwitchField : public TransformedField
{
  public:
    LogicalSwitchField(DataField* parent, LogicalSwitchData& csw, Board::Type board, unsigned version,
                       unsigned variant, ModelData* model = nullptr);
    ~LogicalSwitchField() override;

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    friend struct LogicalSwitchLayout;

    StructField internalField;
    LogicalSwitchData& csw;
    Board::Type board;
    unsigned version;
    unsigned variant;
    std::unique_ptr<LogicalSwitchesFunctionsTable> functionsConversionTable;
    const ConversionTable* sourcesConversionTable;
    const ConversionTable* switchesConversionTable;
    std::unique_ptr<ConversionTable> andswitchesConversionTable;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int andSwitch = 0;  // the AND switch as written and read
    bool hasAndSwitch = false;  // the layout has an AND switch
    int value1Bits = 8;
    int value2Bits = 16;

    void checkOperand(int value, int bits, bool unsignedByte);
    int exportSource(int value);
    int exportSwitch(int value);
};
