/*
 * Holds the radio-wide settings as public fields that other code can read and write directly, next
 * to a few lookups between default sticks and channels. The per-control arrays are sized by fixed
 * PL_MAX_ constants and not by the board, so one object type serves every board. convert() is not
 * const and returns nothing, so a board conversion works on the object itself.
 */
#pragma once

#include "boards.h"
#include "customfunctiondata.h"
#include "datacapacities.h"
#include "rawsource.h"
#include "trainerdata.h"

#include <QCoreApplication>
#include <QStringList>

// A forward declaration is enough here, because convert() only takes the state by reference.
class RadioDataConversionState;

// The values count up from 0 without gaps, so SERIAL_PORT_DEBUG is 4. Inserting a mode in the
// middle would renumber the ones after it.
enum SerialPortMode : int {
  SERIAL_PORT_OFF,
  SERIAL_PORT_SPORT_MIRROR,
  SERIAL_PORT_TELEMETRY,
  SERIAL_PORT_SBUS_TRAINER,
  SERIAL_PORT_DEBUG
};

// The radio's own settings: everything that is not part of a model.
class GeneralSettings
{
    Q_DECLARE_TR_FUNCTIONS(GeneralSettings)

  public:
    GeneralSettings();

    void setDefaultControlTypes(Board::Type board);
    int getDefaultStick(unsigned int channel) const;
    RawSource getDefaultSource(unsigned int channel) const;
    int getDefaultChannel(unsigned int stick) const;
    bool switchPositionAllowedTaranis(int index) const;
    bool switchSourceAllowedTaranis(int index) const;
    bool isPotAvailable(int index) const;
    bool isSliderAvailable(int index) const;
    void convert(RadioDataConversionState & cstate);

    // The fields have no initialisers here, so a number or array added below starts undefined
    // unless the constructor sets it.
    unsigned version;
    unsigned variant;
    int calibMid[PL_MAX_ANALOGS];
    int calibSpanNeg[PL_MAX_ANALOGS];
    int calibSpanPos[PL_MAX_ANALOGS];
    unsigned currentModelIndex;
    // Sixteen characters and the terminating zero; the other text fields below spell their size as
    // length + 1 in the same way.
    char currentModelFilename[16 + 1];
    unsigned contrast;
    unsigned vBatWarn;
    int txVoltageCalibration;
    int txCurrentCalibration;
    int vBatMin;
    int vBatMax;
    int backlightMode;
    TrainerData trainer;
    unsigned radioOnly1;
    bool fai;
    bool disableMemoryWarning;
    int beeperMode;
    bool disableAlarmWarning;
    bool disableRssiPoweroffAlarm;
    unsigned usbMode;
    int hapticMode;
    unsigned stickMode;
    int timezone;
    bool adjustRTC;
    bool optrexDisplay;
    unsigned inactivityTimer;
    bool radioOnly2;
    bool radioOnly3;
    bool flashBeep;
    unsigned splashMode;
    int splashDuration;
    unsigned backlightDelay;
    unsigned templateSetup;
    int ppmMultiplier;
    int hapticLength;
    unsigned reNavigation;
    unsigned stickReverse;
    unsigned speakerPitch;
    int hapticStrength;
    unsigned speakerMode;
    int beeperLength;
    unsigned gpsFormat;
    int speakerVolume;
    unsigned backlightBright;
    unsigned backlightOffBright;
    int switchesDelay;
    int radioOnly4;
    int radioOnly5;
    unsigned radioOnly6;
    unsigned radioOnly7;
    unsigned radioOnly8;
    char bluetoothName[10 + 1];
    unsigned radioOnly9;
    unsigned bluetoothMode;
    unsigned radioOnly10;
    unsigned radioOnly11;
    unsigned countryCode;
    bool jitterFilter;
    unsigned imperial;
    char ttsLanguage[2 + 1];
    int beepVolume;
    int wavVolume;
    int varioVolume;
    int varioPitch;
    int varioRange;
    int varioRepeat;
    int backgroundVolume;
    unsigned mavbaud;
    unsigned switchUnlockStates;
    unsigned auxSerialMode;
    unsigned backlightColor;
    CustomFunctionData globalFunctions[PL_MAX_SPECIAL_FUNCTIONS];
    // switchName and switchType share one index, as do the name and type arrays of the pots and of
    // the sliders.
    char switchName[PL_MAX_SWITCHES][3 + 1];
    Board::SwitchType switchType[PL_MAX_SWITCHES];
    char stickName[PL_MAX_STICKS][3 + 1];
    char potName[PL_MAX_POTS][3 + 1];
    Board::PotType potType[PL_MAX_POTS];
    char sliderName[PL_MAX_SLIDERS][3 + 1];
    unsigned sliderType[PL_MAX_SLIDERS];
    char themeName[8 + 1];
    char themeOptionValue[PL_THEME_OPTIONS][PL_THEME_OPTION_SIZE + 1];
};

// The 24 default channel orders ("R E T A", "R E A T", ...), in the order of their index
// `GeneralSettings::templateSetup`: lexicographic in the letter sequence R, E, T, A.
QStringList channelOrderTexts();
