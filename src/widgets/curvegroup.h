#pragma once

#include <QObject>

class CurveReference;
class ModelData;
class QCheckBox;
class QComboBox;
class QSpinBox;

enum CurveGroupFlags : unsigned int {
  CURVE_GROUP_NO_DIFF = 0x01,
  CURVE_GROUP_NO_EXPO = 0x02,
  CURVE_GROUP_NO_NEGATIVE_CURVES = 0x04,
};

// Ties a curve-type list, a "GV" check box, a value list and a spin box to one CurveReference.
class CurveGroup : public QObject
{
  Q_OBJECT

  public:
    CurveGroup(QComboBox * curveTypeCB, QCheckBox * curveGVarCB, QComboBox * curveValueCB,
               QSpinBox * curveValueSB, CurveReference & curve, const ModelData & model, unsigned int flags = 0);

    void update();

  protected slots:
    void gvarCBChanged(int state);
    void typeChanged(int index);
    void valuesChanged();

  protected:
    QComboBox * typeComboBox;
    QCheckBox * gvarCheckBox;
    QComboBox * valueComboBox;
    QSpinBox * valueSpinBox;
    CurveReference * curve;
    const ModelData * model;
    unsigned int flags;
    bool lock;
    int lastType;
};
