/*
 * Declares a settings page that pairs its widgets with slots and keeps the writing of values in
 * two templates. store takes a changed value to its field, and storeNumber adds a refresh of the
 * number boxes. Most slots are named on_, then a widget's object name, then its signal, which is
 * the pattern Qt's connectSlotsByName looks for. For slots connected that way, renaming the widget
 * or the slot alone breaks the link without a compile error.
 */
#pragma once

#include "boards.h"
#include "generalpanel.h"

class Ui_GeneralSetup;

// The radio-wide settings that are not hardware, trainer or calibration.
class GeneralSetupPanel : public GeneralPanel
{
  Q_OBJECT

  public:
    GeneralSetupPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware);
    ~GeneralSetupPanel() override;

  private slots:
    // Qt passes -1 as the index when a combo box loses its current item, for instance on clear().
    void on_beeperCB_currentIndexChanged(int index);
    void on_beeperlenCB_currentIndexChanged(int index);
    void on_hapticmodeCB_currentIndexChanged(int index);
    void on_hapticLengthCB_currentIndexChanged(int index);
    void on_displayTypeCB_currentIndexChanged(int index);
    void on_splashScreenDuration_currentIndexChanged(int index);
    void on_mavbaud_CB_currentIndexChanged(int index);
    void on_stickmodeCB_currentIndexChanged(int index);
    void on_channelorderCB_currentIndexChanged(int index);
    void on_units_CB_currentIndexChanged(int index);
    void on_gpsFormatCB_currentIndexChanged(int index);
    void on_usbModeCB_currentIndexChanged(int index);
    void on_soundModeCB_currentIndexChanged(int index);
    void on_backlightswCB_currentIndexChanged(int index);
    void on_re_CB_currentIndexChanged(int index);
    void on_countrycode_CB_currentIndexChanged(int index);
    void on_voiceLang_CB_currentIndexChanged(int index);

    // Qt sends editingFinished on Return and on loss of focus, even if nothing was typed; edited()
    // tells a real change from a mere visit.
    void on_contrastSB_editingFinished();
    void on_battwarningDSB_editingFinished();
    void on_vBatMinDSB_editingFinished();
    void on_vBatMaxDSB_editingFinished();
    void on_inactimerSB_editingFinished();
    void on_speakerPitchSB_editingFinished();
    void on_volume_SB_editingFinished();
    void on_varioP0_SB_editingFinished();
    void on_varioPMax_SB_editingFinished();
    void on_varioR0_SB_editingFinished();
    void on_backlightautoSB_editingFinished();
    void on_BLBright_SB_editingFinished();
    void on_OFFBright_SB_editingFinished();
    void on_timezoneSB_editingFinished();

    void on_hapticStrength_valueChanged();
    void on_beepVolume_SL_valueChanged();
    void on_wavVolume_SL_valueChanged();
    void on_varioVolume_SL_valueChanged();
    void on_bgVolume_SL_valueChanged();
    void on_backlightColor_SL_valueChanged();
    void on_switchesDelay_valueChanged(int value);

    // The state is a Qt::CheckState number, 0 for unchecked and 2 for checked, so comparing it
    // with 1 would miss a checked box.
    void on_splashScreenChkB_stateChanged(int state);
    void on_alarmwarnChkB_stateChanged(int state);
    void on_memwarnChkB_stateChanged(int state);
    void on_rssiPowerOffWarnChkB_stateChanged(int state);
    void on_blAlarm_ChkB_stateChanged();
    void on_adjustRTC_stateChanged(int state);
    void on_faimode_CB_stateChanged(int state);

    // These two names do not fit the on_ pattern, so they need an explicit connect.
    void stickReverseEdited();
    void unlockSwitchEdited();

  private:
    void populateBacklightCB();
    void populateVoiceLangCB();
    void populateRotEncCB(int count);
    void setValues();
    void showNumbers();
    void showUnlockSwitches();
    // Stores a value that the user changed: nothing while the panel fills its widgets.
    template <typename T, typename V> void store(T & field, V value);
    // A number box's edit: stored, then every number box shows what is stored.
    template <typename T, typename V> void storeNumber(T & field, V value)
    {
      // The order matters: showNumbers has to read the field after the write, or the boxes would
      // go back to the old value.
      store(field, value);
      showNumbers();
    }
    // Whether the pilot changed the box since it showed the stored value.
    bool edited(const QWidget * box) const;

    Ui_GeneralSetup * ui;
    Board::Type board;
};
