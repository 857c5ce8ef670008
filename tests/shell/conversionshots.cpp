// Shows the conversion log of an X9D+ radio opened under a 9X profile, or the save question
// of an X9D document holding forty values the X9D can't store, for a look at them
// (screenshots, in the language of the locale); not a test.
//   conversionshots log|question
//   conversionshots file PATH: writes that X9D+ radio to PATH, to be opened by the program itself.
//   conversionshots telemetry PATH: writes a 9X image made with the telemetry option to PATH.
//   conversionshots profile: the main window with an X9D+ document as wide as its tool bars
//     need, converted after a second by a profile change to the X10.
#include "shelltestsupport.h"

#include "mainwindow.h"
#include "mdichild.h"
#include "radiodata.h"
#include "translations.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

namespace {

// The radio of the conversion test: a throttle cut on SF, a volume function on S3,
// input-fed lines and values past the 9X's limits.
void fillThrottleCutRadio(RadioData& radio)
{
  radio.generalSettings.speakerVolume = 15;
  ModelData& model = radio.models[0];
  for (int i = 0; i < 4; i++) {
    ExpoData& input = model.inputLines[i];
    input.mode = 3;
    input.chn = unsigned(i);
    input.srcRaw = RawSource(SRC_ANALOG, i);
    input.weight = 100;
  }
  for (int i = 0; i < 8; i++) {
    MixData& mix = model.mixLines[i];
    mix.destCh = unsigned(i / 2 + 1);
    mix.srcRaw = RawSource(SRC_INPUT, i % 4);
    mix.weight = 100;
  }
  MixData& cut = model.mixLines[8];
  cut.destCh = 3;
  cut.srcRaw = RawSource(SRC_MAX, 0);
  cut.weight = -100;
  cut.mltpx = MLTPX_REP;
  cut.swtch = RawSwitch(SW_PHYSICAL, 18);
  cut.curve = CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10);
  CustomFunctionData& volume = model.specialFunctions[0];
  volume.trigger = RawSwitch(SW_ON);
  volume.function = FN_VOLUME;
  volume.enabled = 1;
  volume.param = RawSource(SRC_ANALOG, 6).toValue();
  LogicalSwitchData& delayed = model.logicalSwitches[0];
  delayed.func = LSW_FUNC_A_GT_X;
  delayed.val1 = RawSource(SRC_ANALOG, 2).toValue();
  delayed.val2 = 10;
  delayed.delay = 25;
  delayed.duration = 30;
  std::strcpy(model.flightModes[1].name, "Thermal");
  model.flightModes[1].swtch = RawSwitch(SW_PHYSICAL, 1);
  model.modules[0].protocol = PROTO_XJT_D16;
}

}  // namespace

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  if (argc < 2)
    return 2;
  initAppTestRegistries();
  Translations::installTranslators();
  QTemporaryDir dir;
  const QString step = argv[1];
  if (step == "file" && argc > 2) {
    useFirmware("kelvra-x9d+");
    MdiChild source;
    source.newFile(false);
    addNamedModel(&source, 0, "ALPHA");
    fillThrottleCutRadio(source.getRadioData());
    const bool saved = source.saveFile(QString::fromLocal8Bit(argv[2]));
    source.setWindowModified(false);
    return saved ? 0 : 3;
  }
  if (step == "telemetry" && argc > 2) {
    useFirmware("kelvra-9x-frsky");
    MdiChild source;
    source.newFile(false);
    addNamedModel(&source, 0, "VARIO");
    addNamedModel(&source, 1, "GLIDER");
    source.getRadioData().models[0].telemetry.varioMax = 7;
    const bool saved = source.saveFile(QString::fromLocal8Bit(argv[2]));
    source.setWindowModified(false);
    return saved ? 0 : 3;
  }
  if (step == "log") {
    useFirmware("kelvra-x9d+");
    MdiChild source;
    source.newFile(false);
    addNamedModel(&source, 0, "ALPHA");
    fillThrottleCutRadio(source.getRadioData());
    const QString path = dir.filePath("x9d.kvr");
    if (!source.saveFile(path))
      return 3;
    source.setWindowModified(false);
    useFirmware("kelvra-9x");
    MdiChild* child = new MdiChild();
    child->setAttribute(Qt::WA_DeleteOnClose);
    // The conversion question is answered; the log window opens as for a pilot.
    ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message&) { return QMessageBox::Yes; });
    child->show();
    if (!child->loadFile(path))
      return 4;
    ShellPrompts::setMessageHandler(nullptr);
    child->setWindowModified(false);
    return app.exec();
  }
  if (step == "profile") {
    g.autoCheckApp(false);
    g.autoCheckFw(false);
    g.showSplash(false);
    g.mainWinGeo(QByteArray());
    g.mdiWinGeo(QByteArray());
    g.profile[0].name("X9D+");
    useFirmware("kelvra-x9d+");
    g.profile[1].init(1);
    g.profile[1].name("X10");
    g.profile[1].fwType("kelvra-x10");
    const QString path = dir.filePath("radio.kvr");
    {
      MdiChild source;
      source.newFile(false);
      addNamedModel(&source, 0, "ALPHA");
      addNamedModel(&source, 1, "BRAVO");
      if (!source.saveFile(path))
        return 3;
      source.setWindowModified(false);
    }
    // Every question takes the conversion; notices are answered.
    ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& message) {
      return message.buttons & QMessageBox::Apply ? QMessageBox::Apply : QMessageBox::Ok;
    });
    MainWindow* window = new MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The last document window closed narrow: this one opens as wide as the X9D+ needs.
    window->openFile(path);
    if (QMdiSubWindow* sub = window->documentArea()->activeSubWindow())
      sub->resize(432, 500);
    QTimer::singleShot(300, window, [window, path]() {
      if (MdiChild* child = window->activeMdiChild()) {
        child->setWindowModified(false);
        child->closeFile(true);
      }
      QTimer::singleShot(300, window, [window, path]() {
        window->openFile(path);
        QTimer::singleShot(700, window, [window]() { window->loadProfileId(1); });
      });
    });
    return app.exec();
  }
  if (step == "question") {
    useFirmware("kelvra-x9d");
    MdiChild* child = new MdiChild();
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->newFile(false);
    for (int slot = 0; slot < 20; slot++) {
      addNamedModel(child, slot, qPrintable(QString("MODEL%1").arg(slot + 1)));
      for (int line = 0; line < 2; line++) {
        MixData& mix = child->getRadioData().models[slot].mixLines[line];
        mix.destCh = unsigned(line + 1);
        mix.srcRaw = RawSource(SRC_SWITCH, 10);
        mix.weight = 100;
      }
    }
    child->show();
    QTimer::singleShot(0, child, [child, &dir]() {
      child->saveFile(dir.filePath("radio.bin"));
      child->setWindowModified(false);
      QApplication::quit();
    });
    return app.exec();
  }
  return 2;
}
