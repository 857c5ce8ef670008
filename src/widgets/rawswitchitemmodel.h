#pragma once

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "rawswitch.h"

class GeneralSettings;
class ModelData;

// The editing contexts of a switch list; each hides the switches it cannot use.
enum SwitchContext {
  SWITCH_CONTEXT_LOGICAL_SWITCHES = 0,
  SWITCH_CONTEXT_SPECIAL_FUNCTIONS = 1,
  SWITCH_CONTEXT_GLOBAL_FUNCTIONS = 2,
  SWITCH_CONTEXT_TIMERS = 3,
  SWITCH_CONTEXT_MIXES = 4,
};

// Every switch reference the current board and firmware can express, inverted and plain,
// in a fixed order. Item text: the display name; Qt::UserRole: the integer form.
class RawSwitchItemModel : public QStandardItemModel
{
  Q_OBJECT

  public:
    RawSwitchItemModel(const GeneralSettings * const generalSettings, const ModelData * const modelData);

    // Re-texts every item, e.g. after a logical switch, flight mode or sensor was renamed.
    void update();

  protected:
    void add(const RawSwitchType & type, int count);

    const GeneralSettings * settings;
    const ModelData * model;
};

// The part of the full switch list that suits one context and is available
// with the given radio settings and model.
class RawSwitchFilterItemModel : public QSortFilterProxyModel
{
  Q_OBJECT

  public:
    RawSwitchFilterItemModel(const GeneralSettings * const generalSettings, const ModelData * const modelData,
                             SwitchContext context);

    void update();

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;

    const GeneralSettings * settings;
    const ModelData * model;
    SwitchContext context;
    RawSwitchItemModel * itemModel;  // owned through the Qt parent
};
