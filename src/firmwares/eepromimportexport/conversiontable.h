#pragma once

#include <QVector>

// Ordered two-way map between model values and image values; the first match
// wins in both directions.
class ConversionTable
{
  public:
    struct ConversionTuple
    {
      int modelValue;
      int imageValue;
    };

    ConversionTable() = default;
    virtual ~ConversionTable() = default;
    ConversionTable(const ConversionTable &) = default;
    ConversionTable(ConversionTable &&) = default;
    ConversionTable & operator=(const ConversionTable &) = default;
    ConversionTable & operator=(ConversionTable &&) = default;

    bool exportValue(int modelValue, int & imageValue) const;
    bool importValue(int imageValue, int & modelValue) const;

    const QVector<ConversionTuple> & importList() const { return importConversions; }
    const QVector<ConversionTuple> & exportList() const { return exportConversions; }

    void addConversion(int modelValue, int imageValue);
    void addImportConversion(int modelValue, int imageValue);
    void addExportConversion(int modelValue, int imageValue);

  private:
    QVector<ConversionTuple> importConversions;
    QVector<ConversionTuple> exportConversions;
};
