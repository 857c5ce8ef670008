#pragma once

#include "curvereference.h"

#include <QDialog>
#include <QList>

class CurveGroup;
class Firmware;
class GeneralSettings;
class GVarGroup;
class ModelData;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class RawSource;
class RawSwitchFilterItemModel;

// What the input and mix line dialogs share. They edit a copy of one line
// and write a field only when the user changes its widget, so a line keeps
// every value that its widgets cannot show until the user picks another.
class LineDialog : public QDialog
{
    Q_OBJECT

  public:
    LineDialog(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~LineDialog() override;

    void done(int result) override;

  protected slots:
    void shrink();
    void label_phases_customContextMenuRequested(QPoint pos);
    void fmClearAll();
    void fmSetAll();
    void fmInvertAll();

  protected:
    struct GVarEditor
    {
      QCheckBox * gv = nullptr;
      QSpinBox * spin = nullptr;
      QComboBox * combo = nullptr;
      GVarGroup * group = nullptr;
      int value = 0;
    };

    QLabel * addRow(QGridLayout * grid, const char * labelName, const QString & text);
    // The flight-mode boxes of a line's mask (bit n set: inactive in mode n).
    QWidget * buildFlightModes(unsigned mask, const QString & toolTip);
    unsigned flightModeMask(unsigned stored) const;
    void setFlightModeBoxes(int how);  // 0 uncheck all, 1 check all, 2 invert
    virtual void flightModesEdited() = 0;
    // A switch list; the line's switch is current when the list offers it.
    QComboBox * buildSwitches(int current);
    // A source list of the groups, without the entry for no source.
    QComboBox * buildSources(unsigned groups, RawSource & source);
    QWidget * buildGVarEditor(GVarEditor & editor, int & field, int deflt, int min, int max);
    QWidget * buildCurveEditor(CurveReference & field, unsigned flags);
    void storeCurve();
    QLineEdit * buildNameEdit(const QString & text, int maxLength);

    ModelData & model;
    GeneralSettings & generalSettings;
    Firmware * firmware;
    bool lock;
    QList<QCheckBox *> flightModeBoxes;
    QList<QLabel *> flightModeLabels;
    QLabel * labelPhases;
    RawSwitchFilterItemModel * switchModel;
    QStandardItemModel * sourceModel;
    CurveGroup * curveGroup;
    CurveReference curveShown;
    CurveReference curveLoaded;
    CurveReference * curveField;
};
