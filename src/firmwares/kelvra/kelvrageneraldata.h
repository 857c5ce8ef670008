#pragma once

#include "generalsettings.h"
#include "kelvrageneralfields.h"
#include "kelvrarecordcodec.h"

// Codec of the radio-settings record of one board and data version.
// The constructor stamps the target version and variant into the bound settings.
class KelvraGeneralData : public KelvraRecordCodec<GeneralSettings, KelvraGeneralFields>
{
  public:
    KelvraGeneralData(GeneralSettings& generalData, Board::Type board, unsigned version, unsigned variant = 0);
};
