#pragma once

#include <QCoreApplication>

class Firmware;
class GVarGroup;
class ModelData;
class ModelPanel;
class QComboBox;
class QDoubleSpinBox;
class TableLayout;

// One output limit cell: a spin box with an optional global-variable choice, bound
// to a stored value in tenths of a percent (or a global-variable reference).
class LimitsGroup
{
    Q_DECLARE_TR_FUNCTIONS(LimitsGroup)

  public:
    LimitsGroup(Firmware * firmware, TableLayout * tableLayout, int row, int col, int & value, const ModelData & model,
                int min, int max, int deflt, ModelPanel * panel = nullptr);
    ~LimitsGroup();

    void setValue(int val);
    // Moves the outer bound of a lower or upper limit cell to -max or max and brings
    // a stored number beyond it back; global-variable references stay as they are.
    void updateMinMax(int max);

  private:
    void applyRange();
    bool isReference(int val) const;

    Firmware * firmware;
    QDoubleSpinBox * spinbox;
    QComboBox * gvarCombo;
    GVarGroup * gvarGroup;
    int & value;
    double displayStep;
    int minimum;
    int maximum;
    int bindingLimit;
    bool allowGVars;
};
