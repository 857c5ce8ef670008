#pragma once

#include "hexeepromformat.h"

// Image file of the older desktop program: a header line, then Intel HEX. Read only:
// writing goes through the HEX writer.
class GormFormat : public HexEepromFormat
{
    Q_DECLARE_TR_FUNCTIONS(GormFormat)

  public:
    explicit GormFormat(const QString& filename) : HexEepromFormat(filename) {}

    bool load(RadioData& radioData) override;
    QString name() override { return "gorm"; }
};
