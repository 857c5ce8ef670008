#include "variantlayout.h"

#include "kelvrainterface.h"
#include "kelvramodeldata.h"
#include "fixedfieldtext.h"
#include "modeldata.h"
#include "radiodata.h"
#include "radiodataconversionstate.h"

namespace {

struct Part {
  uint32_t bit;
  const char* name;
};

// Variant word bits that the model layouts read.
const Part parts[] = {
  { 0x01, QT_TRANSLATE_NOOP("VariantLayout", "global variables of the flight modes") },
  { 0x02, QT_TRANSLATE_NOOP("VariantLayout", "telemetry (screens, bars, vario, alarms)") },
  { 0x08, QT_TRANSLATE_NOOP("VariantLayout", "MAVLink settings") },
};

int modelBits(Board::Type board, uint32_t variant)
{
  ModelData model;
  KelvraModelData codec(model, board, KelvraEepromInterface::getLastDataVersion(board), variant);
  return codec.size();
}

}  // namespace

// A part is in the layout when its bit is set and adds to the record (another part may
// take its place), or when the bit changes nothing on the board: the part is then
// always there.
bool VariantLayout::holds(Board::Type board, uint32_t variant, uint32_t bit)
{
  if (modelBits(board, bit) == modelBits(board, 0))
    return true;
  return (variant & bit) && modelBits(board, variant) != modelBits(board, variant & ~bit);
}

VariantLayout::Change VariantLayout::change(Board::Type fromBoard, uint32_t fromVariant, Board::Type toBoard,
                                            uint32_t toVariant)
{
  Change result;
  for (const Part& part : parts) {
    const bool before = holds(fromBoard, fromVariant, part.bit);
    const bool after = holds(toBoard, toVariant, part.bit);
    if (before && !after)
      result.lost << tr(part.name);
    else if (!before && after && fromBoard == toBoard)
      result.added << tr(part.name);
  }
  return result;
}

void VariantLayout::log(RadioDataConversionState& cstate, const Change& change)
{
  if (!cstate.toRD || change.isEmpty())
    return;
  for (int i = 0; i < cstate.toRD->models.size(); i++) {
    const ModelData& model = cstate.toRD->models[i];
    if (model.isEmpty())
      continue;
    cstate.withModelIndex(i);
    cstate.setOrigin(model.logOrigin(i));
    cstate.setComponent("SET", 0);
    for (const QString& part : change.lost) {
      cstate.withComponentField(part);
      cstate.addLogEntry(RadioDataConversionState::EVT_WRN,
                         tr("cannot be kept by this firmware's options and is left out"));
    }
    for (const QString& part : change.added) {
      cstate.withComponentField(part);
      cstate.addLogEntry(RadioDataConversionState::EVT_NFO, tr("is added with its default values"));
    }
  }
}
