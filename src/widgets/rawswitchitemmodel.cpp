/*
 * Builds the list of switches offered for selection and filters it for one editing context. The
 * source model creates its rows once, in the constructor, and stores each switch as an integer
 * beside its text. Both update() and the filter rebuild the switch from that integer, so the
 * integer, not the text, identifies a row. Settings and model are kept as plain pointers and must
 * outlive both models.
 */
#include "rawswitchitemmodel.h"

#include "boards.h"
#include "datacapacities.h"
#include "firmware.h"

#include <QList>

namespace {

int boardCapability(Board::Capability capability)
{
  return Boards::getCapability(getCurrentBoard(), capability);
}

}  // namespace

RawSwitchItemModel::RawSwitchItemModel(const GeneralSettings * const generalSettings,
                                       const ModelData * const modelData) :
  QStandardItemModel(),
  settings(generalSettings),
  model(modelData)
{
  const bool arm = isArmBoard(getCurrentBoard());
  const int flightModes = currentFirmwareCapability(CAP_FLIGHT_MODES);
  const int logicalSwitches = currentFirmwareCapability(CAP_LOGICAL_SWITCHES);
  const int encoders = currentFirmwareCapability(CAP_ROTARY_ENCODERS);
  const int trimSwitches = boardCapability(Board::BCAP_TRIM_SWITCHES);
  // The positions of all multi-position pots share one index range: 2 pots with 6 positions each
  // give indexes 1 to 12.
  const int multiposPositions =
    boardCapability(Board::BCAP_MULTIPOS_POTS) * boardCapability(Board::BCAP_MULTIPOS_POSITIONS);
  const int switchPositions = boardCapability(Board::BCAP_SWITCH_POSITIONS);

  // Inverted switches first, from the farthest group inwards.
  if (arm) {
    add(SW_SENSOR, -PL_MAX_SENSORS);
    add(SW_TELEMETRY, -1);
    add(SW_FLIGHT_MODE, -flightModes);
  }
  add(SW_LOGICAL, -logicalSwitches);
  add(SW_ROTARY_ENCODER, -encoders);
  add(SW_TRIM, -trimSwitches);
  add(SW_MULTIPOS, -multiposPositions);
  add(SW_PHYSICAL, -switchPositions);

  // Counted from zero, so these are indexes 0 to 4.
  add(SW_TIMER_MODE, 5);
  add(SW_NONE, 1);

  add(SW_PHYSICAL, switchPositions);
  add(SW_MULTIPOS, multiposPositions);
  add(SW_TRIM, trimSwitches);
  add(SW_ROTARY_ENCODER, encoders);
  add(SW_LOGICAL, logicalSwitches);
  if (arm) {
    add(SW_FLIGHT_MODE, flightModes);
    add(SW_TELEMETRY, 1);
    add(SW_SENSOR, PL_MAX_SENSORS);
  }
  add(SW_ON, 1);
  // SW_ONE is not among the zero-based types in add(), so its index is 1 while that of SW_ON is 0.
  add(SW_ONE, 1);
}

// A negative count adds the inverted switches in ascending order, so -3 gives indexes -3, -2, -1,
// and 3 gives 1, 2, 3. A count of 0, for something the board lacks, adds no row.
void RawSwitchItemModel::add(const RawSwitchType & type, int count)
{
  static const QList<RawSwitchType> rawSwitchIndexBaseZeroTypes = {SW_NONE, SW_ON, SW_OFF, SW_TIMER_MODE};
  const int offset = rawSwitchIndexBaseZeroTypes.contains(type) ? 1 : 0;
  const Board::Type board = getCurrentBoard();

  const int first = count < 0 ? count : 1;
  const int last = count < 0 ? -1 : count;
  for (int i = first; i <= last && count != 0; ++i) {
    const RawSwitch swtch(type, i - offset);
    QStandardItem * item = new QStandardItem(swtch.toString(board, settings, model));
    item->setData(swtch.toValue(), Qt::UserRole);
    appendRow(item);
  }
}

void RawSwitchItemModel::update()
{
  const Board::Type board = getCurrentBoard();
  for (int row = 0; row < rowCount(); ++row) {
    QStandardItem * entry = item(row);
    // Only the text is renewed; rows and stored integers stay, so a selected row keeps its
    // meaning.
    const RawSwitch swtch(entry->data(Qt::UserRole).toInt());
    entry->setText(swtch.toString(board, settings, model));
  }
}

RawSwitchFilterItemModel::RawSwitchFilterItemModel(const GeneralSettings * const generalSettings,
                                                   const ModelData * const modelData, SwitchContext context) :
  QSortFilterProxyModel(),
  settings(generalSettings),
  model(modelData),
  context(context),
  itemModel(new RawSwitchItemModel(generalSettings, modelData))
{
  // setSourceModel() does not take ownership, so the parent is what deletes the source model.
  itemModel->setParent(this);
  // Without this, each text changed by update() could make the proxy filter again; invalidate()
  // does it once for all rows.
  setDynamicSortFilter(false);
  setSourceModel(itemModel);
}

void RawSwitchFilterItemModel::update()
{
  // Texts come first, then the filter runs again, because a change in the model can also alter
  // which switches are available.
  itemModel->update();
  invalidate();
}

bool RawSwitchFilterItemModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const
{
  const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
  const RawSwitch swtch(sourceModel()->data(index, Qt::UserRole).toInt());

  // The context rules out whole types here; what passes must still be available on the current
  // board with these settings and this model.
  switch (swtch.type) {
    case SW_FLIGHT_MODE:
      if (context == SWITCH_CONTEXT_MIXES || context == SWITCH_CONTEXT_GLOBAL_FUNCTIONS)
        return false;
      break;
    case SW_LOGICAL:
    case SW_SENSOR:
      if (context == SWITCH_CONTEXT_GLOBAL_FUNCTIONS)
        return false;
      break;
    case SW_TIMER_MODE:
      if (context != SWITCH_CONTEXT_TIMERS)
        return false;
      break;
    case SW_NONE:
      if (context == SWITCH_CONTEXT_TIMERS)
        return false;
      break;
    case SW_ON:
    case SW_ONE:
      if (context != SWITCH_CONTEXT_SPECIAL_FUNCTIONS && context != SWITCH_CONTEXT_GLOBAL_FUNCTIONS)
        return false;
      break;
    default:
      break;
  }
  return swtch.isAvailable(model, settings, getCurrentBoard());
}
