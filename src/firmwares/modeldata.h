#pragma once

#include "curvedata.h"
#include "customfunctiondata.h"
#include "datacapacities.h"
#include "expodata.h"
#include "flightmodedata.h"
#include "frskydata.h"
#include "gvardata.h"
#include "limitdata.h"
#include "logicalswitchdata.h"
#include "mixdata.h"
#include "moduledata.h"
#include "scriptdata.h"
#include "sensordata.h"
#include "swashringdata.h"
#include "timerdata.h"

#include <QCoreApplication>
#include <QVector>

#include <cstdint>

class GeneralSettings;
class RadioDataConversionState;

enum TrimIncrement : int {
  TRIM_INC_EXPONENTIAL = -2,
  TRIM_INC_EXTRA_FINE,
  TRIM_INC_FINE,
  TRIM_INC_MEDIUM,
  TRIM_INC_COARSE
};

enum TrimsDisplayMode : int {
  TRIMS_DISPLAY_NEVER,
  TRIMS_DISPLAY_ON_CHANGE,
  TRIMS_DISPLAY_ALWAYS
};

enum PotsWarningMode : int {
  POTS_WARNING_OFF,
  POTS_WARNING_MANUAL,
  POTS_WARNING_AUTO
};

enum ThrottleSource : int {
  THROTTLE_SOURCE_THR
};

// Values of a model field that may name a global variable: -10000..10000 is a
// plain number, 10000 + n names global variable n (counted from 1), -10000 - n its negation.
constexpr int GVAR_CODE_BASE = 10000;

// One model memory: a fixed-capacity value record holding every model item.
class ModelData
{
    Q_DECLARE_TR_FUNCTIONS(ModelData)

  public:
    ModelData();

    void clear();
    bool isEmpty() const { return !used; }
    void setDefaultValues(unsigned int id, const GeneralSettings & settings);
    void setDefaultInputs(const GeneralSettings & settings);
    void setDefaultMixes(const GeneralSettings & settings);

    ExpoData * insertInput(const int idx);
    void removeInput(const int idx, bool clearName = true);
    // Removes mix line `idx`; the lines after it move up, the last becomes unused.
    void removeMix(int idx);
    void clearInputs();
    void clearMixes();
    QVector<const ExpoData *> expos(int input) const;
    QVector<const MixData *> mixes(int channel) const;
    bool hasExpos(uint8_t inputIdx) const;
    bool hasMixes(uint8_t output) const;
    bool isInputValid(const unsigned int idx) const;

    int getTrimValue(int phaseIdx, int trimIdx);
    void setTrimValue(int phaseIdx, int trimIdx, int value);

    bool isGVarLinked(int phaseIdx, int gvarIdx);
    int getGVarFieldValue(int phaseIdx, int gvarIdx);
    float getGVarFieldValuePrec(int phaseIdx, int gvarIdx);

    void removeGlobalVar(int & var);
    ModelData removeGlobalVars();

    int getChannelsMax(bool forceExtendedLimits = false) const;
    bool isAvailable(const RawSwitch & swtch) const;

    void convert(RadioDataConversionState & cstate);
    // How the conversion log names the model in slot `index`: by its name, else its number;
    // the origin adds the translated "Model: ".
    QString logName(int index) const;
    QString logOrigin(int index) const;
    void moveModulesToFreeSlots(RadioDataConversionState & cstate);

    bool used;
    int category;
    char name[15 + 1];
    char filename[16 + 1];
    int modelIndex;
    TimerData timers[PL_MAX_TIMERS];
    bool noGlobalFunctions;
    bool thrTrim;
    int trimInc;
    unsigned trimsDisplay;
    bool disableThrottleWarning;
    unsigned beepANACenter;
    bool extendedLimits;
    bool extendedTrims;
    bool throttleReversed;
    FlightModeData flightModes[PL_MAX_FLIGHT_MODES];
    MixData mixLines[PL_MAX_MIXERS];
    LimitData outputs[PL_MAX_CHANNELS];
    char inputNames[PL_MAX_INPUTS][4 + 1];
    ExpoData inputLines[PL_MAX_EXPOS];
    CurveData curves[PL_MAX_CURVES];
    LogicalSwitchData logicalSwitches[PL_MAX_LOGICAL_SWITCHES];
    CustomFunctionData specialFunctions[PL_MAX_SPECIAL_FUNCTIONS];
    SwashRingData swashRing;
    unsigned thrTraceSrc;
    uint64_t switchWarningStates;
    unsigned switchWarningEnable;
    unsigned potsWarningMode;
    bool potsWarningEnabled[PL_MAX_POTS_AND_SLIDERS];
    int potPosition[PL_MAX_POTS_AND_SLIDERS];
    bool displayChecklist;
    GVarData gvars[PL_MAX_GVARS];
    MavlinkData mavlink;
    unsigned telemetryProtocol;
    FrSkyData telemetry;
    RSSIAlarmData rssiAlarms;
    char bitmap[10 + 1];
    unsigned trainerMode;
    ModuleData modules[PL_MAX_MODULE_SLOTS];
    ScriptData scripts[PL_MAX_SCRIPTS];
    SensorData sensors[PL_MAX_SENSORS];
    unsigned toplcdTimer;
    char customScreenData[PL_MAX_CUSTOM_SCREENS][PL_CUSTOM_SCREEN_SIZE + 1];
    char topbarData[PL_TOPBAR_SIZE + 1];

  private:
    // Index of a global-variable reference held by a model field, -1 for a plain number.
    static int gvarIndexOf(int value);
};
