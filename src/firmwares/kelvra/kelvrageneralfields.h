#pragma once

#include "boards.h"
#include "datafield.h"

#include <QStringList>

class GeneralSettings;
class LayoutBuilder;
struct KelvraGeneralLayout;

// Field tree of the radio-settings record of one board and data version: the
// layout that KelvraGeneralData compiles and runs. The constructor stamps the
// target version and variant into the bound settings.
class KelvraGeneralFields : public TransformedField
{
  public:
    KelvraGeneralFields(GeneralSettings& generalData, Board::Type board, unsigned version, unsigned variant = 0);
    ~KelvraGeneralFields() override;

    QString getName() const override;
    void setError(const QString& message) override;
    void beforeExport() override;
    void afterImport() override;

    QStringList errors() const { return errorList; }
    void clearErrors() { errorList.clear(); }

  private:
    friend struct KelvraGeneralLayout;

    StructField internalField;
    GeneralSettings& generalData;
    Board::Type board;
    unsigned version;
    unsigned variant;
    int inputsCount;
    unsigned chkSum = 0;
    QStringList errorList;
};
