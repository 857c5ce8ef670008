/*
 * Pairs the mode switch of a timer with its plain settings; construction runs clear(), so a new
 * timer is off and its other fields are zero.
 */
#pragma once

#include "rawswitch.h"

#include <QCoreApplication>

class RadioDataConversionState;

enum CountdownBeep : int {
  COUNTDOWN_SILENT,
  COUNTDOWN_BEEPS,
  COUNTDOWN_VOICE,
  COUNTDOWN_HAPTIC
};

enum TimerPersistence : int {
  TIMER_NOT_PERSISTENT,
  TIMER_PERSISTENT_FLIGHT,
  TIMER_PERSISTENT_MANUAL_RESET
};

class TimerData
{
    Q_DECLARE_TR_FUNCTIONS(TimerData)

  public:
    TimerData() { clear(); }
    void clear();
    void convert(RadioDataConversionState & cstate);

    RawSwitch mode;
    /* Eight characters and the terminating zero. */
    char name[8 + 1];
    bool minuteBeep;
    unsigned countdownBeep;
    unsigned val;
    unsigned persistent;
    int pvalue;
};
