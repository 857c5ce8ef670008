#pragma once

// Shared set-up of the radio settings editor tests.

#include "shell/shelltestsupport.h"

#include "generalsettings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <functional>

namespace GeneralEditTest {

// Finds a named control of a panel, failing the test when it is missing.
template <typename T>
T * control(QWidget * panel, const char * name)
{
  T * widget = panel->findChild<T *>(QString::fromLatin1(name));
  if (!widget)
    qWarning("no control %s", name);
  return widget;
}

// A finished edit of a spin box, as when the user presses Enter.
template <typename T>
void finishEdit(T * box, decltype(box->value()) value)
{
  box->setValue(value);
  emit box->editingFinished();
}

// Settings as a new document has them, with a few values that differ from the defaults.
inline GeneralSettings sampleSettings()
{
  GeneralSettings settings;
  settings.beeperMode = 1;
  settings.contrast = 20;
  settings.vBatWarn = 87;
  settings.backlightDelay = 6;
  settings.varioPitch = 10;
  settings.varioRange = 15;
  settings.stickMode = 1;
  settings.templateSetup = 5;
  settings.trainer.mix[2].mode = 1;
  settings.trainer.mix[2].weight = -50;
  for (int i = 0; i < 7; i++) {
    settings.calibMid[i] = 500 + i;
    settings.calibSpanNeg[i] = 300 - i;
    settings.calibSpanPos[i] = 310 + i;
  }
  settings.globalFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 2);
  settings.globalFunctions[0].function = FN_VOLUME;
  settings.globalFunctions[0].param = RawSource(SRC_ANALOG, 4).toValue();
  settings.globalFunctions[1].trigger = RawSwitch(SW_ON);
  settings.globalFunctions[1].function = FN_BACKLIGHT;
  return settings;
}

}  // namespace GeneralEditTest
