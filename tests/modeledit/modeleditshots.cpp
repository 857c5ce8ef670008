// Writes a picture of every tab of the model editor for one firmware:
//   modeledit_shots FIRMWARE-ID OUTPUT-FOLDER [RADIO-FILE]
// Without a radio file the first model is a new default model.
//   modeledit_shots --write FIRMWARE-ID RADIO-FILE
// writes a radio file with two models set up as a pilot would.
//   modeledit_shots --write-stored FIRMWARE-ID RADIO-FILE
// writes a radio file whose model holds values beyond the editor's boxes, which they
// show marked.
//   modeledit_shots --screen LANGUAGE FIRMWARE-ID OUTPUT-FOLDER [RADIO-FILE]
// shows the editor as the program does (its own size and place, on a real display)
// in that language and saves the whole screen for every tab, with the window's
// place on the screen printed.

#include "expodialog.h"
#include "mixerdialog.h"
#include "modeledittestsupport.h"

#include "appdata.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

int screenShots(const QString& language, const QString& firmware, const QString& folder, const QString& radioFile)
{
  g.locale(language);
  Translations::installTranslators();
  MdiChild* child = makeDocument(firmware, {"SHOTS"});
  if (!radioFile.isEmpty() && !child->loadFile(radioFile, false))
    return 3;
  ModelEdit* editor = openEditor(child, 0);
  if (!editor)
    return 4;
  QTest::qWait(1500);
  QTabWidget* tabs = tabsOf(editor);
  const QRect screen = editor->screen()->availableGeometry();
  int outside = 0;
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QTest::qWait(700);
    const QRect frame = editor->frameGeometry();
    const bool inside = screen.contains(frame);
    outside += inside ? 0 : 1;
    std::printf("%s %s tab %d %s: window %dx%d at %d,%d on %dx%d%s\n", qPrintable(firmware), qPrintable(language), i,
                qPrintable(tabs->tabText(i)), frame.width(), frame.height(), frame.x(), frame.y(), screen.width(),
                screen.height(), inside ? "" : "  PAST THE SCREEN'S EDGE");
    const QString name = QString("%1_%2").arg(i).arg(tabs->tabText(i).replace(' ', '_').replace('/', '_'));
    editor->screen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
  }
  g.locale(QString());
  delete child;
  return outside ? 5 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  if (argc < 3)
    return 2;
  initAppTestRegistries();
  if (QString(argv[1]) == "--screen") {
    if (argc < 5)
      return 2;
    return screenShots(argv[2], argv[3], argv[4], argc > 5 ? argv[5] : QString());
  }
  if (QString(argv[1]) == "--write-stored") {
    if (argc < 4)
      return 2;
    MdiChild* child = makeDocument(argv[2], {"STORED"});
    ModelData& model = child->getRadioData().models[0];
    const bool arm = isArmBoard(getCurrentBoard());
    model.timers[0].val = arm ? 8388000 : 3725;
    if (!arm) {
      model.specialFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 1);
      model.specialFunctions[0].function = FN_PLAY_BOTH;
      model.specialFunctions[0].param = 255;
    }
    SensorData& sensor = model.sensors[0];
    sensor.type = SensorData::SENSOR_TYPE_CUSTOM;
    std::strcpy(sensor.label, "Alt");
    sensor.precision = 2;
    sensor.ratio = 65000;
    sensor.offset = -32000;
    return child->saveFile(argv[3], false) ? 0 : 3;
  }
  if (QString(argv[1]) == "--write") {
    if (argc < 4)
      return 2;
    MdiChild* child = makeDocument(argv[2], {"GLIDER", "TRAINER"});
    ModelData& model = child->getRadioData().models[0];
    model.timers[0].val = 600;
    model.timers[0].mode = RawSwitch(SW_TIMER_MODE, 2);
    model.timers[0].countdownBeep = COUNTDOWN_BEEPS;
    model.timers[0].minuteBeep = true;
    model.extendedLimits = true;
    model.beepANACenter = 0x5;
    std::strcpy(model.flightModes[0].name, "Cruise");
    std::strcpy(model.flightModes[1].name, "Launch");
    model.flightModes[1].swtch = RawSwitch(SW_PHYSICAL, 2);
    model.flightModes[1].fadeIn = 10;
    model.flightModes[0].trim[1] = 12;
    model.flightModes[0].gvars[0] = 35;
    model.mixLines[4] = model.mixLines[0];
    model.mixLines[4].destCh = 5;
    model.mixLines[4].weight = 50;
    std::strcpy(model.mixLines[4].name, "Flap");
    model.mixLines[5] = model.mixLines[4];
    model.mixLines[5].mltpx = MLTPX_REP;
    model.mixLines[5].swtch = RawSwitch(SW_PHYSICAL, 4);
    model.inputLines[0].curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30);
    // Sensors of a battery and a receiver, their rows with Ratio and Offset.
    const char* const sensors[] = {"VFAS", "RxBt", "WMWM"};
    for (int i = 0; i < 3; ++i) {
      SensorData& sensor = model.sensors[i];
      sensor.type = SensorData::SENSOR_TYPE_CUSTOM;
      std::strcpy(sensor.label, sensors[i]);
      sensor.id = unsigned(0x0210 + i);
      sensor.unit = SensorData::SENSOR_UNIT_VOLTS;
      sensor.precision = 2;
    }
    return child->saveFile(argv[3], false) ? 0 : 3;
  }
  MdiChild* child = makeDocument(argv[1], {"SHOTS"});
  if (argc > 3 && !child->loadFile(argv[3], false))
    return 3;
  ModelEdit* editor = openEditor(child, 0);
  if (!editor)
    return 4;
  editor->resize(1250, 900);
  QTabWidget* tabs = tabsOf(editor);
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QApplication::processEvents();
    const QString name = tabs->tabText(i).replace(' ', '_');
    editor->grab().save(QDir(argv[2]).filePath(QString("%1_%2.png").arg(i).arg(name)));
  }
  ModelData& model = child->getRadioData().models[0];
  MixData mix = model.mixLines[0];
  MixerDialog mixer(nullptr, model, &mix, child->getRadioData().generalSettings, getCurrentFirmware());
  mixer.show();
  QApplication::processEvents();
  mixer.grab().save(QDir(argv[2]).filePath("mix_dialog.png"));
  ExpoData expo = model.inputLines[0];
  QString name = "Rud";
  ExpoDialog input(nullptr, model, &expo, child->getRadioData().generalSettings, getCurrentFirmware(), name);
  input.show();
  QApplication::processEvents();
  input.grab().save(QDir(argv[2]).filePath("input_dialog.png"));
  mixer.close();
  input.close();
  delete child;
  return 0;
}
