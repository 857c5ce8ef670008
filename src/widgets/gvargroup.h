#pragma once

#include <QObject>

class ModelData;
class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// Ties a "GV" check box, a number editor and a global-variable list to one value
// that is either a number in [mini, maxi] or a global-variable code.
class GVarGroup : public QObject
{
  Q_OBJECT

  public:
    GVarGroup(QCheckBox * weightGV, QAbstractSpinBox * weightSB, QComboBox * weightCB, int & weight,
              const ModelData & model, const int deflt, const int mini, const int maxi, const double step = 1.0,
              bool allowGVars = true);

    void setWeight(int value);
    // The range a number may take in the editor, narrower than [mini, maxi] where the
    // value may be a number the editor cannot reach; [mini, maxi] unless set.
    void setNumberRange(int minimum, int maximum);
    // Takes what the number editor shows now as loaded: leaving it unchanged writes nothing.
    void markLoaded();

  signals:
    void valueChanged();

  protected slots:
    void gvarCBChanged(int state);
    void valuesChanged();

  protected:
    double shownNumber() const;
    void applyNumberRange();

    QCheckBox * gvarCheckBox;
    QAbstractSpinBox * valueSpinBox;
    QSpinBox * intSpinBox;
    QDoubleSpinBox * doubleSpinBox;
    QComboBox * gvarComboBox;
    int * weight;
    int deflt;
    int mini;
    int maxi;
    int numberMin;
    int numberMax;
    double step;
    double loadedNumber;
    bool gvars;
    bool lock;
};
