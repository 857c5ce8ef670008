#pragma once

#include "kelvramodelfields.h"
#include "kelvrarecordcodec.h"
#include "modeldata.h"

// Codec of one model record for a board, data version and variant word.
// Export runs the layout's beforeExport hooks, which write derived values (packed
// module settings, Horus switch warnings) into the bound model: callers that must
// keep their model unchanged encode a copy.
class KelvraModelData : public KelvraRecordCodec<ModelData, KelvraModelFields>
{
  public:
    KelvraModelData(ModelData& modelData, Board::Type board, unsigned version, unsigned variant = 0);
};
