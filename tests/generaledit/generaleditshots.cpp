// Opens the radio settings window of a new radio, or the joystick dialog, for a screenshot:
//   generaledit_shots radio FIRMWARE-ID TAB [LOCALE] [outside]
//   ("outside": a few values stored outside their boxes' ranges, shown marked)
//   generaledit_shots joystick [LOCALE]
// Run it with a settings folder of its own (XDG_CONFIG_HOME).

#include "apptestsupport.h"
#include "fakesdl.h"
#include "generaledit.h"
#include "joystickdialog.h"
#include "radiodata.h"
#include "translations.h"

#include <QApplication>
#include <QTabWidget>

int main(int argc, char ** argv)
{
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2)
    return 1;
  initAppTestRegistries();
  const bool radio = args[1] == "radio";
  g.locale(args.value(radio ? 4 : 2));
  Translations::installTranslators();
  QScopedPointer<QDialog> dialog;
  RadioData radioData;
  if (radio) {
    useFirmware(args.value(2, "kelvra-x9d+"));
    g.profile[g.id()].name("Glider Radio");
    radioData.generalSettings = GeneralSettings();
    if (args.value(5) == "outside") {
      GeneralSettings & settings = radioData.generalSettings;
      settings.vBatWarn = 238;
      settings.inactivityTimer = 250;
      settings.backlightDelay = 150;
      settings.ppmMultiplier = 60;
      settings.trainer.calib[0] = 12000;
      settings.trainer.mix[0].weight = 127;
      settings.calibMid[0] = -12000;
    }
    g.generalEditTab(args.value(3, "0").toInt());
    dialog.reset(new GeneralEdit(nullptr, radioData, getCurrentFirmware()));
  }
  else if (args[1] == "joystick") {
    FakeSdl::reset(true);
    dialog.reset(new joystickDialog(nullptr, -1));
  }
  else {
    return 1;
  }
  dialog->move(20, 20);
  dialog->show();
  return app.exec();
}
