#pragma once

#include "rawswitch.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class ModelData;
class RadioDataConversionState;

enum AssignFunc : int {
  FN_OVERRIDE_CH1,
  FN_OVERRIDE_CH32 = FN_OVERRIDE_CH1 + 31,
  FN_TRAINER,
  FN_TRAINER_RUD,
  FN_TRAINER_ELE,
  FN_TRAINER_THR,
  FN_TRAINER_AIL,
  FN_INSTANT_TRIM,
  FN_PLAY_SOUND,
  FN_HAPTIC,
  FN_RESET,
  FN_SET_TIMER1,
  FN_SET_TIMER2,
  FN_SET_TIMER3,
  FN_VARIO,
  FN_PLAY_TRACK,
  FN_PLAY_BOTH,
  FN_PLAY_VALUE,
  FN_PLAY_SCRIPT,
  FN_SD_LOGS,
  FN_VOLUME,
  FN_BACKLIGHT,
  FN_SCREENSHOT,
  FN_BACKGROUND_MUSIC,
  FN_BACKGROUND_MUSIC_PAUSE,
  FN_ADJUST_GV1,
  FN_ADJUST_GV9 = FN_ADJUST_GV1 + 8,
  FN_SET_FAILSAFE_INT,
  FN_SET_FAILSAFE_EXT,
  FN_RANGE_CHECK_INT,
  FN_RANGE_CHECK_EXT,
  FN_BIND_INT,
  FN_BIND_EXT,
  FN_COUNT
};

enum GVarAdjustModes : int {
  ADJUST_MODE_VALUE,
  ADJUST_MODE_SOURCE,
  ADJUST_MODE_GVAR,
  ADJUST_MODE_INCREMENT,
  // The same values under their other names.
  GVAR_ADJUST_VALUE = ADJUST_MODE_VALUE,
  GVAR_ADJUST_SOURCE = ADJUST_MODE_SOURCE,
  GVAR_ADJUST_GVAR = ADJUST_MODE_GVAR,
  GVAR_ADJUST_INCREMENT = ADJUST_MODE_INCREMENT
};

// One special function of a model or one global function of the radio.
class CustomFunctionData
{
    Q_DECLARE_TR_FUNCTIONS(CustomFunctionData)

  public:
    explicit CustomFunctionData(AssignFunc func = FN_OVERRIDE_CH1)
    {
      clear();
      function = func;
    }
    void clear();
    bool isEmpty() const;
    // Whether `param` holds a source (its integer form).
    bool hasSourceParam() const;
    QString nameToString(int index, bool globalContext = false) const;
    QString funcToString(const ModelData * model = nullptr) const;
    QString paramToString(const ModelData * model) const;
    QString repeatToString() const;
    QString enabledToString() const;
    void convert(RadioDataConversionState & cstate);

    struct ResetParam {
      QString name;
      int number;
      bool sensor;
    };
    // The reset targets of the current firmware variant, in list order: the fixed
    // targets numbered from 0, then the model's defined sensors.
    static QVector<ResetParam> resetParams(const ModelData * model);

    // Appends the reset targets to a combo box (name, number as item data) and selects
    // `value`. A template, so that this library needs no widgets: ComboBox is QComboBox.
    template <class ComboBox>
    static void populateResetParams(const ModelData * model, ComboBox * b, unsigned int value)
    {
      bool fixedDone = false;
      for (const ResetParam & target : resetParams(model)) {
        if (target.sensor && !fixedDone) {
          fixedDone = true;
          if ((int)value < b->count())
            b->setCurrentIndex((int)value);
        }
        b->addItem(target.name, target.number);
        if (target.sensor && target.number == (int)value)
          b->setCurrentIndex(b->count() - 1);
      }
      if (!fixedDone && (int)value < b->count())
        b->setCurrentIndex((int)value);
    }
    static void populatePlaySoundParams(QStringList & qs);
    static void populateHapticParams(QStringList & qs);

    RawSwitch trigger;
    AssignFunc function;
    int param;
    char fileName[10];
    unsigned enabled;
    unsigned adjustMode;
    int repeat;
};
