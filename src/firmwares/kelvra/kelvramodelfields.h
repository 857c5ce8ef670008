#pragma once

#include "boards.h"
#include "datafield.h"

#include <QStringList>

#include <memory>

class ModelData;
class ProtocolsConversionTable;
class ChannelsConversionTable;
struct KelvraModelLayout;

// Field tree of one model record for a board, data version and variant word:
// the layout that KelvraModelData compiles and runs. Export runs beforeExport(),
// which writes derived values (packed module settings, Horus switch warnings)
// into the bound model.
class KelvraModelFields : public TransformedField
{
  public:
    KelvraModelFields(ModelData& modelData, Board::Type board, unsigned version, unsigned variant = 0);
    ~KelvraModelFields() override;

    QString getName() const override;
    void setError(const QString& error) override;
    void beforeExport() override;
    void afterImport() override;

    QStringList errors() const { return errorList; }
    void clearErrors() { errorList.clear(); }

    // Input lines (expo lines on an 8-bit board) a record of the layout holds.
    static int inputLineCount(Board::Type board, unsigned version);

  private:
    friend struct KelvraModelLayout;

    StructField internalField;
    ModelData& modelData;
    Board::Type board;
    unsigned version;
    unsigned variant;
    QString name;
    int subprotocols[3] = {0, 0, 0};
    // One-bit countdown of the timer form that stores only "beeps on or off".
    bool countdownFlags[3] = {false, false, false};
    bool countdownIsFlag = false;
    std::unique_ptr<ProtocolsConversionTable> protocolsConversionTable;
    std::unique_ptr<ChannelsConversionTable> channelsConversionTable;
    QStringList errorList;
};
