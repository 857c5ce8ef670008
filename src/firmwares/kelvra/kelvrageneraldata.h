#pragma once

#include "boards.h"
#include "datafield.h"

#include <QStringList>

class GeneralSettings;
class LayoutBuilder;
struct KelvraGeneralLayout;

// Codec of the radio-settings record of one board and data version.
// The constructor stamps the target version and variant into the bound settings.
class KelvraGeneralData : public TransformedField
{
  public:
    KelvraGeneralData(GeneralSettings& generalData, Board::Type board, unsigned version, unsigned variant = 0);
    ~KelvraGeneralData() override;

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
