/*
 * Declares the editor for flight modes as two kinds of panel. The outer one keeps a tab widget and
 * a list of pages, and each page edits one FlightModeData, which it holds by reference. A page has
 * a private slot for each kind of edit and a public update() for showing the model again. It
 * announces a new name through nameModified(), so that whoever shows the page can refresh its
 * title.
 */
#pragma once

#include "modelpanel.h"

#include <QList>

class FlightModeData;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTabWidget;
class RawSwitchFilterItemModel;

// One page of the "Flight Modes" tab: name, switch, fades, trims, rotary
// encoders and global variables of one flight mode.
class FlightModePanel : public ModelPanel
{
    Q_OBJECT

  public:
    FlightModePanel(QWidget * parent, ModelData & model, int mode, GeneralSettings & generalSettings,
                    Firmware * firmware);
    ~FlightModePanel() override;

    void trimUpdate(unsigned int row);

  signals:
    void nameModified();

  public slots:
    void update() override;

  private slots:
    void phaseName_editingFinished();
    void phaseSwitch_currentIndexChanged(int index);
    void phaseFadeIn_editingFinished();
    void phaseFadeOut_editingFinished();
    void phaseTrimUse_currentIndexChanged(int index);
    void phaseTrim_valueChanged();
    void phaseTrimSlider_valueChanged();
    void phaseREValue_editingFinished();
    void phaseREUse_currentIndexChanged(int index);
    void name_customContextMenuRequested(QPoint pos);
    void fmClear();
    void GVName_editingFinished();
    void phaseGVUse_currentIndexChanged(int index);
    void phaseGVValue_editingFinished();
    void phaseGVUnit_currentIndexChanged(int index);
    void phaseGVPrec_currentIndexChanged(int index);
    void phaseGVMin_editingFinished();
    void phaseGVMax_editingFinished();
    void phaseGVPopupToggled(bool checked);
    void gvLabel_customContextMenuRequested(QPoint pos);
    void gvClear();

  private:
    // The build steps for trims, rotary encoders and global variables are separate from
    // buildForm(), each with its own group of widget members below.
    void buildForm();
    void buildTrims();
    void buildRotaryEncoders();
    void buildGlobalVars();
    void updateGVar(int index);
    void gvarLimitEdited(bool lower);
    void setGVSB(QDoubleSpinBox * box, int min, int max, int value);
    void populateGvarUnitCB(QComboBox * combo);
    void populateGvarPrecCB(QComboBox * combo);
    int trimStick(int row) const;
    bool taranisOrHorus() const;
    void fadeEdited(QDoubleSpinBox * box, unsigned & field);
    void reselectGVarSources();
    void setTrimWidgets(int row, int value);

    int phaseIdx;
    // Bound once in the constructor and never rebound, so the flight mode data must outlive the
    // page.
    FlightModeData & phase;
    int reCount;
    int gvCount;
    int gvIdx;
    // Room for nine global variables. The entries start out null, so a row that was not built can
    // be told from one that was, and code that walks a whole array must allow for null.
    QLineEdit * gvNames[9] = {};
    QDoubleSpinBox * gvValues[9] = {};
    QCheckBox * gvPopups[9] = {};
    QComboBox * gvUse[9] = {};
    QComboBox * gvUnit[9] = {};
    QComboBox * gvPrec[9] = {};
    QDoubleSpinBox * gvMin[9] = {};
    QDoubleSpinBox * gvMax[9] = {};
    // Two rotary encoders at most, with null entries as for the global variables.
    QSpinBox * reValues[2] = {};
    QComboBox * reUse[2] = {};
    QList<QLabel *> trimsLabel;
    QList<QComboBox *> trimsUse;
    QList<QSpinBox *> trimsValue;
    QList<QSlider *> trimsSlider;
    RawSwitchFilterItemModel * rawSwitchItemModel = nullptr;

    // The pointers from here on have no initial value, so they must be set before anything reads
    // them.
    QLabel * labelName;
    QLineEdit * name;
    QComboBox * swtch;
    QDoubleSpinBox * fadeIn;
    QDoubleSpinBox * fadeOut;
    QGroupBox * gvGB;
    QGroupBox * reGB;
};

// The "Flight Modes" tab: one page per flight mode of the firmware.
class FlightModesPanel : public ModelPanel
{
    Q_OBJECT

  public:
    FlightModesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~FlightModesPanel() override;

    QString getTabName(int mode);

  public slots:
    void update() override;

  private slots:
    void onPhaseModified();
    void onPhaseNameChanged();
    void on_tabWidget_currentChanged(int index);

  private:
    int modesCount;
    QTabWidget * tabWidget;
    // The pages as their own type, so that page methods can be called without casting the tab
    // widget's pages.
    QList<FlightModePanel *> panels;
};
