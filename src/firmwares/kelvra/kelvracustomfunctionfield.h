/*
 * Converts one special function record between memory and the layout of a board. The base keeps
 * the function by reference, the values that pick a layout (board, version, variant) and the
 * conversion tables, while the two derived classes add the working values that suit 32-bit and
 * 8-bit boards. Both override beforeExport and afterImport, the hooks around a transfer, and open
 * their private values to CustomFunctionLayouts.
 */
#pragma once

#include "boards.h"
#include "datafield.h"

#include <memory>

class CustomFunctionData;
class ConversionTable;
class CustomFunctionsConversionTable;
struct CustomFunctionLayouts;

// What the special function records of all boards hold: the record, the function and its tables.
class CustomFunctionFieldBase : public TransformedField
{
  public:
    // Defined out of line because CustomFunctionsConversionTable is just forward-declared here,
    // and unique_ptr needs the complete type to delete it.
    ~CustomFunctionFieldBase() override;

    QString getName() const override { return internalField.getName(); }

  protected:
    CustomFunctionFieldBase(DataField* parent, CustomFunctionData& fn, Board::Type board, unsigned version,
                            unsigned variant);

    friend struct CustomFunctionLayouts;

    StructField internalField;
    // Held by reference, so the function must outlive this field.
    CustomFunctionData& fn;
    Board::Type board;
    unsigned version;
    unsigned variant;
    std::unique_ptr<CustomFunctionsConversionTable> functionsConversionTable;
    const ConversionTable* sourcesConversionTable;
};

// Special or global function of the 32-bit boards.
class ArmCustomFunctionField : public CustomFunctionFieldBase
{
  public:
    ArmCustomFunctionField(DataField* parent, CustomFunctionData& fn, Board::Type board, unsigned version,
                           unsigned variant);
    ~ArmCustomFunctionField() override;

    void beforeExport() override;
    void afterImport() override;

    static bool hasRepeatParam(const CustomFunctionData& fn);

  private:
    friend struct CustomFunctionLayouts;

    unsigned _func = 0;
    char _param[10] = {};
    int _active = 0;
    unsigned _mode = 0;
};

// Special function of the 8-bit boards.
class AvrCustomFunctionField : public CustomFunctionFieldBase
{
  public:
    AvrCustomFunctionField(DataField* parent, CustomFunctionData& fn, Board::Type board, unsigned version,
                           unsigned variant);
    ~AvrCustomFunctionField() override;

    void beforeExport() override;
    void afterImport() override;

  private:
    friend struct CustomFunctionLayouts;

    unsigned _func = 0;
    unsigned _param = 0;
    unsigned _union = 0;
    unsigned _active = 0;
};
