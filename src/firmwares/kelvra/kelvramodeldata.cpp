/*
 * Forwards its arguments to the shared codec, naming the record ModelData.
 */
#include "kelvramodeldata.h"

KelvraModelData::KelvraModelData(ModelData& modelData, Board::Type board, unsigned version, unsigned variant) :
  KelvraRecordCodec(modelData, board, version, variant, "ModelData")
{
}
