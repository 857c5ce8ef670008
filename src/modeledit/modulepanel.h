/*
 * Declares the editor that the setup tab creates for each module slot and for the trainer port.
 * The slots take the user's edits, the private helpers work out channel counts, frame lengths and
 * failsafe values, and update() is called by the setup tab when it reloads its own fields. Slots
 * spelled on_object_signal follow the pattern that QMetaObject::connectSlotsByName matches against
 * object names, so renaming a slot or its widget breaks the link while the code still compiles.
 */
#pragma once

#include "modelpanel.h"

#include <QMap>

class ModuleData;
class QAbstractSpinBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;

// One RF module (index 0 or 1) or the trainer port (index -1) of a model:
// the settings its protocol uses and, for modules that have them, the failsafe
// position of every channel it sends.
class ModulePanel : public ModelPanel
{
    Q_OBJECT

  public:
    // The index does not always subscript the model's module array: the setup tab passes -1
    // together with modules[2] for the trainer port.
    ModulePanel(QWidget * parent, ModelData & model, ModuleData & module, GeneralSettings & generalSettings,
                Firmware * firmware, int moduleIdx);
    ~ModulePanel() override;

    // How failsafe values are shown, shared by every module panel: 1 percent, 2 microseconds.
    static quint8 failsafesValueDisplayType;

  signals:
    void channelsRangeChanged();

  public slots:
    void update() override;
    // The setup tab connects its extendedLimitsToggled signal here for the RF modules only; the
    // trainer port's panel does not get it.
    void onExtendedLimitsToggled();

  private slots:
    // The slots without the on_ prefix are not found by name and need an explicit connect.
    void onProtocolChanged(int index);
    void onMultiProtocolChanged(int index);
    void onSubTypeChanged();
    void on_trainerMode_currentIndexChanged(int index);
    void on_failsafeMode_currentIndexChanged(int index);
    void on_channelsStart_editingFinished();
    void on_channelsCount_editingFinished();
    void on_ppmDelay_editingFinished();
    void on_rxNumber_editingFinished();
    void on_optionValue_editingFinished();
    void on_ppmFrameLength_editingFinished();
    void on_ppmPolarity_currentIndexChanged(int index);
    void on_ppmOutputType_currentIndexChanged(int index);
    void on_antennaMode_currentIndexChanged(int index);
    void on_r9mPower_currentIndexChanged(int index);
    void on_autoBind_stateChanged(int state);
    void on_lowPower_stateChanged(int state);
    void setupFailsafes();
    void updateFailsafe(int channel);
    void setChannelFailsafeValue(int channel, int value, uchar updtSb = 0);
    void onFailsafeComboIndexChanged(int index);
    void onFailsafeUsecChanged(int value);
    void onFailsafePercentChanged(double value);
    void onFailsafesDisplayValueTypeChanged(int type);

  private:
    // The editors of one failsafe row. Both spin boxes stand for the same position in different
    // units, so a change through one has to reach the other. The pointers start null, so a group
    // made for a missing map key is recognisable.
    struct ChannelFailsafeWidgetsGroup
    {
      QLabel * label = nullptr;
      QComboBox * combo = nullptr;
      QSpinBox * sbUsec = nullptr;
      QDoubleSpinBox * sbPercent = nullptr;
    };

    void buildForm();
    bool moduleHasFailsafes() const;
    // The channel count that the protocol fixes, -1 when the user chooses it.
    int forcedChannelsCount() const;
    int radioChannels() const;
    void applyForcedChannelsCount();
    double shortestFrame() const;
    double longestFrame() const;
    int shortestFrameSteps() const;
    int longestFrameSteps() const;
    bool fitFrameToChannels();
    void failsafeRanges(double * percent, int * usec) const;
    static int percentToValue(double percent);
    static double valueToPercent(int value);

    // A reference into the model, not a copy: the model has to outlive the panel.
    ModuleData & module;
    int moduleIdx;
    QMap<int, ChannelFailsafeWidgetsGroup> failsafeGroupsMap;

    QLabel * labelModule;
    QComboBox * protocol;
    QComboBox * multiProtocol;
    QComboBox * multiSubType;
    QLabel * warningR9mFlex;
    QComboBox * failsafeMode;
    QComboBox * trainerMode;
    QSpinBox * channelsStart;
    QLabel * warningChannels;
    QSpinBox * rxNumber;
    QComboBox * ppmPolarity;
    QComboBox * r9mPower;
    QLabel * warningR9mPower;
    QCheckBox * autoBind;
    QCheckBox * lowPower;
    QSpinBox * channelsCount;
    QSpinBox * ppmDelay;
    QDoubleSpinBox * ppmFrameLength;
    QComboBox * antennaMode;
    QLabel * labelOption;
    QSpinBox * optionValue;
    QComboBox * ppmOutputType;
    QGroupBox * failsafesGroupBox;
    QButtonGroup * btnGrpValueType;
    QGridLayout * failsafesLayout;
    QMap<QWidget *, QLabel *> labels;  // each editor's label
};
