/*
 * Passes board, version and variant to the codec, then stamps the last two into the settings.
 */
#include "kelvrageneraldata.h"

KelvraGeneralData::KelvraGeneralData(GeneralSettings& generalData, Board::Type board, unsigned version,
                                     unsigned variant) :
  KelvraRecordCodec(generalData, board, version, variant, "General Settings")
{
  generalData.version = version;
  generalData.variant = variant;
}
