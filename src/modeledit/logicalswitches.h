/*
 * Declares an editing panel that keeps its widgets in parallel arrays, so that one row index
 * reaches the widgets of a whole row. Some slots and helpers take that index as an argument, while
 * the value-edit slots receive just the new value or nothing at all. A change to how rows are
 * built therefore has to keep the arrays in step.
 */
#pragma once

#include "modelpanel.h"

class LogicalSwitchData;
class QComboBox;
class QDoubleSpinBox;
class QStandardItemModel;
class RawSwitchFilterItemModel;
class TimerEdit;

// The Logical Switches tab: one row per logical switch, whose operand widgets
// follow the family of the chosen function.
class LogicalSwitchesPanel : public ModelPanel
{
  Q_OBJECT

  public:
    LogicalSwitchesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~LogicalSwitchesPanel() override;

    static const char * mimeType();

  public slots:
    void update() override;

  private slots:
    void updateLine(int index);
    bool offsetEditedAt(int index);
    void setDataModels();
    void functionChanged();
    void v1Edited(int value);
    void v2Edited(int value);
    void andEdited(int value);
    void durationEdited(double duration);
    void delayEdited(double delay);
    void offsetEdited();
    void csw_customContextMenuRequested(QPoint pos);
    void cswCopy();
    void cswCut();
    void cswPaste();
    void cswDelete();

  private:
    void updateTimerParam(QDoubleSpinBox * sb, int timer, double minimum = 0);
    void populateCSWCB(QComboBox * b);
    void populateAndSwitchCB(QComboBox * b);
    int senderRow() const;
    int valueCode(const LogicalSwitchData & lsw, double x) const;

    // Size of the widget arrays below, which makes 0 to 63 the valid row indexes; a row count
    // above 64 would run past their ends.
    enum { MAX_ROWS = 64 };

    int rowCount;
    bool delayDuration;
    // The empty braces start these arrays as null pointers, so a slot without a widget can be told
    // by a null test.
    QComboBox * csw[MAX_ROWS] = {};
    QDoubleSpinBox * cswitchValue[MAX_ROWS] = {};
    QDoubleSpinBox * cswitchOffset[MAX_ROWS] = {};
    QDoubleSpinBox * cswitchOffset2[MAX_ROWS] = {};
    TimerEdit * cswitchTOffset[MAX_ROWS] = {};
    QComboBox * cswitchAnd[MAX_ROWS] = {};
    QDoubleSpinBox * cswitchDuration[MAX_ROWS] = {};
    QDoubleSpinBox * cswitchDelay[MAX_ROWS] = {};
    QComboBox * cswitchSource1[MAX_ROWS] = {};
    QComboBox * cswitchSource2[MAX_ROWS] = {};
    RawSwitchFilterItemModel * switchModel;
    QStandardItemModel * sourceModel = nullptr;
    int contextRow = 0;
};
