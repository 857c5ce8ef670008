// The special and global functions table: what each function shows, what an edit
// writes, the row clipboard and the sound preview.

#include "customfunctions.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "modeledittestsupport.h"
#include "paneltestsupport.h"
#include "pilotinput.h"
#include "savedmodel.h"
#include "storedvaluemark.h"
#include "timeredit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMediaPlayer>
#include <QMimeData>
#include <QSlider>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

  // The order here fixes the order of names in the expected strings below: a row with both is
  // written "valueSpin enableCheck". The switch, function and label widgets are left out and
  // checked on their own.
  const char * const ROW_WIDGETS[] = {"valueSpin", "gvarCheck", "timeEdit", "paramCombo", "fileCombo",
                                      "brightnessSlider", "playButton", "repeatCombo", "enableCheck", "gvarModeCombo"};

  // The parameter widgets a row shows, as a space-separated list in a fixed order.
  QString shownWidgets(QObject * panel, int row)
  {
    return shownRowWidgets(panel, row, ROW_WIDGETS);
  }

  // A little WAV file: a header and a few samples of silence.
  void writeWav(const QString & path)
  {
    // Sixty-four zero bytes are 32 samples of 16 bits, or 4 ms at 8000 Hz.
    QByteArray data(64, '\0');
    QByteArray wav("RIFF");
    // WAV numbers are stored with the lowest byte first; shifting byte by byte gives that order on
    // any machine.
    auto le32 = [&wav](quint32 v) { for (int i = 0; i < 4; i++) wav.append(char((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&wav](quint16 v) { wav.append(char(v & 0xFF)); wav.append(char(v >> 8)); };
    // The RIFF size counts what follows this field: 36 bytes of headers and the 64 of data,
    // together 100.
    le32(36 + data.size());
    wav.append("WAVEfmt ");
    // The format chunk of 16 bytes: PCM, one channel, 8000 samples a second, 16000 bytes a second,
    // 2 bytes for each sample, 16 bits.
    le32(16); le16(1); le16(1); le32(8000); le32(16000); le16(2); le16(16);
    wav.append("data");
    le32(data.size());
    wav.append(data);
    QFile file(path);
    // A failed QVERIFY marks the test as failed but returns from this helper only; the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
  }

  // Gives the row a switch as well as a function. Without a switch the row counts as empty and its
  // parameter widgets stay hidden.
  void setRow(CustomFunctionData & cfn, AssignFunc function, int param = 0)
  {
    cfn.clear();
    cfn.trigger = RawSwitch(SW_PHYSICAL, 1);
    cfn.function = function;
    cfn.param = param;
  }

}  // namespace

// Tests take one of two routes: a panel built directly on the fixture's model or settings, or a
// whole document with its editor when saving and the modified flag matter.
class TestCustomFunctions : public QObject, public PanelFixture
{
  Q_OBJECT

  QList<QPointer<MdiChild>> documents;

  // The document is noted before the editor is opened, so cleanup() closes it even if opening
  // fails. A null result means no editor, which callers check with QVERIFY.
  CustomFunctionsPanel * openSpecialFunctions(MdiChild * document)
  {
    documents << document;
    ModelEdit * editor = openEditor(document, 0);
    return editor ? showTab<CustomFunctionsPanel>(editor, "Special Functions") : nullptr;
  }

  private slots:
    // Closes the documents a test opened. The list holds QPointers, which turn null by themselves
    // when a document has already been destroyed.
    void cleanup()
    {
      closeDocuments(documents);
    }

    // A Play Script name takes 8 characters; a Horus record keeps 6 of a function's
    // file name, and the box keeps no more than the file holds.
    void scriptNameKeepsEightCharacters_data()
    {
      // Nine characters are typed in each row. The stored text shows how many the board keeps:
      // eight, or six on the X12S.
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<QString>("stored");
      QTest::newRow("X9D+") << "kelvra-x9d+" << "longname";
      QTest::newRow("X7") << "kelvra-x7" << "longname";
      QTest::newRow("X-Lite") << "kelvra-xlite" << "longname";
      QTest::newRow("X12S") << "kelvra-x12s" << "longna";
    }

    void scriptNameKeepsEightCharacters()
    {
      QFETCH(QString, firmwareId);
      QFETCH(QString, stored);
      MdiChild * document = makeDocument(firmwareId, {"ALPHA"});
      setRow(document->getRadioData().models[0].specialFunctions[0], FN_PLAY_SCRIPT);
      CustomFunctionsPanel * panel = openSpecialFunctions(document);
      QVERIFY(panel);
      QComboBox * file = rowWidget<QComboBox>(panel, "fileCombo", 0);
      QVERIFY(file && !file->isHidden());
      QVERIFY(clickInto(file));
      // Selecting everything first makes the typed text replace the old content rather than add to
      // it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), "longname9");
      // The box has to cut the name while it is typed, so the pilot does not see characters that
      // would be lost on saving.
      QCOMPARE(file->currentText(), stored);
      QCOMPARE(QString(document->getRadioData().models[0].specialFunctions[0].fileName), stored);
      // Reads the model back from its saved form, which shows that the name survives the file
      // format and not just the edit in memory.
      ModelData saved;
      QVERIFY(savedModel(document, saved));
      QCOMPARE(QString(saved.specialFunctions[0].fileName), stored);
    }

    // The SD Logs period shows no unit, whatever the row showed before.
    void sdLogsPeriodHasNoUnit()
    {
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      ModelData & record = document->getRadioData().models[0];
      // The unit gives the row a suffix at first. Without it the later check for an empty suffix
      // would prove nothing.
      record.gvars[0].unit = 1;  // %
      setRow(record.specialFunctions[0], FN_ADJUST_GV1, 30);
      CustomFunctionsPanel * panel = openSpecialFunctions(document);
      QVERIFY(panel);
      QDoubleSpinBox * value = rowWidget<QDoubleSpinBox>(panel, "valueSpin", 0);
      QCOMPARE(value->suffix(), QString("%"));
      QComboBox * functions = rowWidget<QComboBox>(panel, "functionCombo", 0);
      functions->setCurrentIndex(functions->findData(int(FN_SD_LOGS)));
      QCOMPARE(record.specialFunctions[0].function, FN_SD_LOGS);
      QCOMPARE(value->suffix(), QString());
      // The same spin box is reused for the new function. Its old value of 30 is cleared, and one
      // decimal appears because the period is kept in tenths.
      QCOMPARE(value->text(), QString("0.0"));
    }

    // Runs before each test row. The SD folder and the clipboard outlive a single test, so a
    // folder or a copied row from the previous one would change lists and menus.
    void init()
    {
      g.profile[g.id()].sdPath(QString());
      QApplication::clipboard()->clear();
    }

    // In the editor of a document: clicking into each value and leaving it with Tab is no
    // edit (the document stays unmodified, the file the same); typing a new value is one.
    void valuesLeftWithTabChangeNothing()
    {
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      ModelData & record = document->getRadioData().models[0];
      // The four rows cover different forms of the value: a plain negative number, a global
      // variable's value, tenths (10 shows as 1.0) and a time in seconds.
      setRow(record.specialFunctions[0], FN_OVERRIDE_CH1, -100);
      setRow(record.specialFunctions[1], FN_ADJUST_GV1, 20);
      record.specialFunctions[1].adjustMode = GVAR_ADJUST_VALUE;
      setRow(record.specialFunctions[2], FN_SD_LOGS, 10);
      setRow(record.specialFunctions[3], FN_SET_TIMER1, 90);
      QTemporaryDir dir;
      // Saved before the editor opens, so the comparison at the end also covers what opening the
      // tab might do.
      const QByteArray saved = savedBytes(document, dir.filePath("before.kvr"));
      QVERIFY(!saved.isEmpty());
      CustomFunctionsPanel * panel = openSpecialFunctions(document);
      QVERIFY(panel);
      ModelEdit * editor = editorOf(document, 0);
      QSignalSpy spy(editor, &ModelEdit::modified);
      QStringList left;
      for (int row = 0; row < 4; row++) {
        for (const char * name : {"valueSpin", "timeEdit"}) {
          QWidget * box = rowWidget<QWidget>(panel, name, row);
          // A row keeps all of its widgets and hides those its function does not use; only the
          // ones showing can be clicked.
          if (!box || box->isHidden())
            continue;
          QVERIFY2(clickAndLeave(box), name);
          left << QString("%1 %2").arg(name).arg(row);
        }
      }
      // Proves that a box was visited in every row. If all of them were hidden, the checks below
      // would pass without testing anything.
      QCOMPARE(left, QStringList({"valueSpin 0", "valueSpin 1", "valueSpin 2", "timeEdit 3"}));
      QCOMPARE(spy.count(), 0);
      QVERIFY(!document->isWindowModified());
      QCOMPARE(savedBytes(document, dir.filePath("after.kvr")), saved);

      // The counterpart to the untouched boxes: a real edit must reach the record, be signalled
      // once and mark the document as modified.
      QVERIFY(typeInto(rowWidget<QWidget>(panel, "valueSpin", 0), "-50"));
      QCOMPARE(record.specialFunctions[0].param, -50);
      QCOMPARE(spy.count(), 1);
      QVERIFY(document->isWindowModified());
    }

    // A 9X track number beyond the box's range (255 for Play Both) shows as stored, marked,
    // and stays when the box is left untouched; a typed number is stored.
    void trackNumberLeftWithTabStays()
    {
      MdiChild * document = makeDocument("kelvra-9x", {"ALPHA"});
      ModelData & record = document->getRadioData().models[0];
      // 255 lies beyond what the box normally accepts. Clamping it for display would also change
      // the stored track once the box is left.
      setRow(record.specialFunctions[0], FN_PLAY_BOTH, 255);
      CustomFunctionsPanel * panel = openSpecialFunctions(document);
      QVERIFY(panel);
      QDoubleSpinBox * box = rowWidget<QDoubleSpinBox>(panel, "valueSpin", 0);
      QVERIFY(box && !box->isHidden());
      QCOMPARE(box->text(), QString("255"));
      QVERIFY(StoredValueMark::isMarked(box));
      QVERIFY(clickAndLeave(box));
      QCOMPARE(record.specialFunctions[0].param, 255);
      QVERIFY(!document->isWindowModified());
      QVERIFY(typeInto(box, "12"));
      // An in-range number replaces the old one, and the mark goes because the box no longer shows
      // a value outside its range.
      QCOMPARE(record.specialFunctions[0].param, 12);
      QVERIFY(!StoredValueMark::isMarked(box));
      QVERIFY(document->isWindowModified());
    }

    // A function that shows no enable box keeps the row's stored "enabled" bit, whether its
    // boxes are left untouched or edited.
    void hiddenEnableBitIsKept_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<int>("function");
      QTest::addColumn<int>("param");
      QTest::addColumn<QString>("box");
      QTest::addColumn<int>("edited");  // the parameter after Down in the box; -1: left with Tab
      QTest::newRow("X9D+ SD logs") << "kelvra-x9d+" << int(FN_SD_LOGS) << 10 << "valueSpin" << -1;
      QTest::newRow("9X play both") << "kelvra-9x" << int(FN_PLAY_BOTH) << 12 << "valueSpin" << -1;
      QTest::newRow("9X play track") << "kelvra-9x" << int(FN_PLAY_TRACK) << 12 << "valueSpin" << -1;
      // Down in a spin box lowers the number, so 12 becomes 11. In the list of the next row it
      // moves to the following entry, so 2 becomes 3.
      QTest::newRow("9X play track, edited") << "kelvra-9x" << int(FN_PLAY_TRACK) << 12 << "valueSpin" << 11;
      QTest::newRow("9X play sound, picked") << "kelvra-9x" << int(FN_PLAY_SOUND) << 2 << "paramCombo" << 3;
    }

    void hiddenEnableBitIsKept()
    {
      QFETCH(QString, firmwareId);
      QFETCH(int, function);
      QFETCH(int, param);
      QFETCH(QString, box);
      QFETCH(int, edited);
      MdiChild * document = makeDocument(firmwareId, {"ALPHA"});
      CustomFunctionData & cfn = document->getRadioData().models[0].specialFunctions[0];
      setRow(cfn, AssignFunc(function), param);
      // The bit is set directly in the record, since these functions offer no box for it.
      cfn.enabled = 1;
      QTemporaryDir dir;
      const QByteArray before = savedBytes(document, dir.filePath("before.kvr"));
      ModelData saved;
      QVERIFY(savedModel(document, saved));
      // Checks first that the file carries the bit for this function at all. Otherwise a loss at
      // the end could not be blamed on the panel.
      QCOMPARE(int(saved.specialFunctions[0].enabled), 1);
      CustomFunctionsPanel * panel = openSpecialFunctions(document);
      QVERIFY(panel);
      QWidget * widget = rowWidget<QWidget>(panel, box.toLatin1(), 0);
      QVERIFY(widget && !widget->isHidden());
      // The box must be hidden for the case to count: a hidden check box may not write its own
      // state over the stored bit.
      QVERIFY(rowWidget<QWidget>(panel, "enableCheck", 0)->isHidden());
      if (edited < 0) {
        QVERIFY(clickAndLeave(widget));
        QVERIFY(!document->isWindowModified());
        QCOMPARE(savedBytes(document, dir.filePath("after.kvr")), before);
      }
      else {
        // Keyboard focus needs an active window, so the window is activated before the focus is
        // set.
        QVERIFY(activateWindowOf(widget));
        widget->setFocus(Qt::TabFocusReason);  // reached with Tab, as a keyboard pilot does
        QVERIFY(widget->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Leaving the box ends the edit, so the value is checked after this step.
        QVERIFY(leaveWithTab(widget));
        QCOMPARE(cfn.param, edited);
        QVERIFY(document->isWindowModified());
      }
      QCOMPARE(int(cfn.enabled), 1);
      // The record is saved once more, as the bit and the parameter must be right in the file as
      // well as in memory.
      QVERIFY(savedModel(document, saved));
      QCOMPARE(int(saved.specialFunctions[0].enabled), 1);
      QCOMPARE(saved.specialFunctions[0].param, edited < 0 ? param : edited);
    }

    void openingChangesNothing_data()
    {
      QTest::addColumn<QString>("firmwareId");
      // False opens the panel without a model, and it then works on the radio's global functions
      // instead of the model's special functions.
      QTest::addColumn<bool>("withModel");
      QTest::newRow("X9D+ special") << "kelvra-x9d+" << true;
      QTest::newRow("X9D+ global") << "kelvra-x9d+" << false;
      QTest::newRow("9X special") << "kelvra-9x" << true;
    }

    void openingChangesNothing()
    {
      QFETCH(QString, firmwareId);
      QFETCH(bool, withModel);
      useBoard(firmwareId);
      CustomFunctionData * rows = withModel ? model->specialFunctions : settings->globalFunctions;
      // Values a tab would clamp or force if it wrote what it shows.
      setRow(rows[0], FN_OVERRIDE_CH1, 900);
      setRow(rows[1], FN_PLAY_SOUND, 40);
      // The repeat value is set apart from the parameter, because it has a list of its own that
      // could write back a different entry.
      rows[1].repeat = 7;
      setRow(rows[2], FN_SD_LOGS, 300);
      setRow(rows[3], FN_ADJUST_GV1, 5000);
      rows[3].adjustMode = GVAR_ADJUST_SOURCE;
      setRow(rows[4], FN_PLAY_TRACK, 260);
      qstrcpy(rows[4].fileName, "tune");
      setRow(rows[5], FN_VARIO, 99);
      rows[5].enabled = 1;
      setRow(rows[6], FN_BACKLIGHT, 150);
      rows[7].clear();
      // This row has no switch and so counts as empty, but its function and parameter must stay in
      // the record all the same.
      rows[7].function = FN_PLAY_VALUE;
      rows[7].param = 12345;
      // The snapshot covers 64 rows as raw bytes, so a write to an unused field or to a
      // neighbouring row is noticed too.
      const QByteArray before = QByteArray(reinterpret_cast<const char *>(rows), 64 * sizeof(CustomFunctionData));

      CustomFunctionsPanel panel(nullptr, withModel ? model.get() : nullptr, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      panel.update();
      QCoreApplication::processEvents();
      // Pending deleteLater() calls are carried out as well, so that the second update() runs on a
      // panel with no work left over.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      panel.update();
      QCOMPARE(QByteArray(reinterpret_cast<const char *>(rows), 64 * sizeof(CustomFunctionData)), before);
      QCOMPARE(spy.count(), 0);
    }

    void widgetsPerFunction_data()
    {
      // The expected text lists the visible parameter widgets in the order of ROW_WIDGETS; an
      // empty text means that the function shows none.
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<int>("function");
      QTest::addColumn<int>("param");
      QTest::addColumn<QString>("widgets");
      const QString x9 = "kelvra-x9d+", x9d = "kelvra-x9d", stock = "kelvra-9x";
      QTest::newRow("override") << x9 << int(FN_OVERRIDE_CH1 + 3) << 0 << "valueSpin enableCheck";
      QTest::newRow("trainer") << x9 << int(FN_TRAINER_ELE) << 0 << "enableCheck";
      QTest::newRow("play sound") << x9 << int(FN_PLAY_SOUND) << 2 << "paramCombo repeatCombo";
      QTest::newRow("reset") << x9 << int(FN_RESET) << 1 << "paramCombo enableCheck";
      QTest::newRow("set timer") << x9 << int(FN_SET_TIMER2) << 30 << "timeEdit enableCheck";
      QTest::newRow("vario") << x9 << int(FN_VARIO) << 0 << "";
      QTest::newRow("play track, file") << x9 << int(FN_PLAY_TRACK) << 0 << "fileCombo repeatCombo";
      QTest::newRow("play value") << x9 << int(FN_PLAY_VALUE) << 0 << "paramCombo repeatCombo";
      QTest::newRow("play script") << x9 << int(FN_PLAY_SCRIPT) << 0 << "fileCombo";
      QTest::newRow("sd logs") << x9 << int(FN_SD_LOGS) << 10 << "valueSpin";
      QTest::newRow("volume") << x9 << int(FN_VOLUME) << 0 << "paramCombo enableCheck";
      // Backlight depends on the board: the X9D+ shows a brightness slider, the X9D nothing for
      // the same function.
      QTest::newRow("backlight X9D+") << x9 << int(FN_BACKLIGHT) << 50 << "brightnessSlider";
      QTest::newRow("backlight X9D") << x9d << int(FN_BACKLIGHT) << 50 << "";
      QTest::newRow("background music") << x9 << int(FN_BACKGROUND_MUSIC) << 0 << "fileCombo";
      // The plus binds tighter than the stream operator, so the column receives the second adjust
      // function.
      QTest::newRow("adjust value") << x9 << int(FN_ADJUST_GV1) + 1 << 0 << "valueSpin enableCheck gvarModeCombo";
      QTest::newRow("bind") << x9 << int(FN_SET_FAILSAFE_EXT) << 0 << "enableCheck";
      QTest::newRow("9X track") << stock << int(FN_PLAY_TRACK) << 12 << "valueSpin gvarCheck playButton repeatCombo";
      // On the 9X a track number above 250 names a global variable. There is no single file to
      // play then, so the play button goes; Play Both loses it as well but has no check box for
      // the variable.
      QTest::newRow("9X track by gvar") << stock << int(FN_PLAY_TRACK) << 253 << "valueSpin gvarCheck repeatCombo";
      QTest::newRow("9X both") << stock << int(FN_PLAY_BOTH) << 100 << "valueSpin playButton repeatCombo";
      QTest::newRow("9X both above 250") << stock << int(FN_PLAY_BOTH) << 252 << "valueSpin repeatCombo";
    }

    void widgetsPerFunction()
    {
      QFETCH(QString, firmwareId);
      QFETCH(int, function);
      QFETCH(int, param);
      QFETCH(QString, widgets);
      useBoard(firmwareId);
      setRow(model->specialFunctions[2], AssignFunc(function), param);
      // Row 3 gets the same function without a switch, which shows that the switch decides whether
      // any parameters appear.
      model->specialFunctions[3].clear();
      model->specialFunctions[3].function = AssignFunc(function);
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      // The constructor alone must fill the rows; no update() is called before the check.
      QCOMPARE(shownWidgets(&panel, 2), widgets);
      QVERIFY(!rowWidget<QComboBox>(&panel, "functionCombo", 2)->isHidden());
      // An empty row shows its label and switch only.
      QCOMPARE(shownWidgets(&panel, 3), QString());
      QVERIFY(rowWidget<QComboBox>(&panel, "functionCombo", 3)->isHidden());
    }

    void numberedTrackByGlobalVariable()
    {
      useBoard("kelvra-9x");
      setRow(model->specialFunctions[0], FN_PLAY_TRACK, 253);
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QVERIFY(rowWidget<QCheckBox>(&panel, "gvarCheck", 0)->isChecked());
      QDoubleSpinBox * spin = rowWidget<QDoubleSpinBox>(&panel, "valueSpin", 0);
      // The box shows the variable's number, 253 - 250 = 3, not the stored parameter.
      QCOMPARE(spin->value(), 3.0);
      spin->setValue(5);
      // setValue() does not emit editingFinished, so the signal is sent by hand; the row then
      // stores 250 + 5 = 255.
      emit spin->editingFinished();
      QCOMPARE(model->specialFunctions[0].param, 255);
      rowWidget<QCheckBox>(&panel, "gvarCheck", 0)->setChecked(false);
      // Taking the check away keeps the number shown and drops the 250, so variable 5 becomes
      // track 5.
      QCOMPARE(model->specialFunctions[0].param, 5);
      // With a plain track number there is a file to preview again, so the button must return.
      QVERIFY(!rowWidget<QToolButton>(&panel, "playButton", 0)->isHidden());
    }

    void emptyRowTakesSwitchAndShownFunction()
    {
      useBoard("kelvra-x9d+");
      model->specialFunctions[0].clear();
      // An empty row can still hold a function. The pilot sees it once a switch is chosen, and it
      // must be this one, not the first of the list.
      model->specialFunctions[0].function = FN_HAPTIC;
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QComboBox * switches = rowWidget<QComboBox>(&panel, "switchCombo", 0);
      const RawSwitch sa(SW_PHYSICAL, 2);
      // The switch is found by its packed value, since that is the data stored with each entry.
      switches->setCurrentIndex(switches->findData(sa.toValue()));
      QCOMPARE(model->specialFunctions[0].trigger, sa);
      QCOMPARE(int(model->specialFunctions[0].function), int(FN_HAPTIC));
      QCOMPARE(shownWidgets(&panel, 0), QString("paramCombo repeatCombo"));
      // Choosing the switch also makes the function and its widgets appear, but it must count as
      // one edit.
      QCOMPARE(spy.count(), 1);
    }

    // A function that the row's list does not offer is never replaced by another one.
    void unofferedFunctionIsKept()
    {
      useBoard("kelvra-x9d+");
      CustomFunctionData & gf = settings->globalFunctions[0];
      gf.clear();
      gf.function = AssignFunc(FN_ADJUST_GV1 + 2);  // offered in models only
      gf.param = 17;
      gf.enabled = 1;
      CustomFunctionsPanel panel(nullptr, nullptr, *settings, firmware);
      QComboBox * functions = rowWidget<QComboBox>(&panel, "functionCombo", 0);
      QComboBox * switches = rowWidget<QComboBox>(&panel, "switchCombo", 0);
      // Choosing a switch is what wakes an empty row. It may write the trigger, but nothing from
      // the function list, which has no matching entry.
      switches->setCurrentIndex(switches->findData(RawSwitch(SW_PHYSICAL, 1).toValue()));
      QCOMPARE(gf.trigger, RawSwitch(SW_PHYSICAL, 1));
      // No entry is selected, so the list does not claim a function that the row does not have.
      QCOMPARE(functions->currentIndex(), -1);
      QCOMPARE(int(gf.function), int(AssignFunc(FN_ADJUST_GV1 + 2)));
      QCOMPARE(gf.param, 17);
      QCOMPARE(gf.enabled, 1u);
      // Without a listed function there are no parameter widgets either, and so nothing that could
      // overwrite the 17.
      QCOMPARE(shownWidgets(&panel, 0), QString());
      // Global functions offer neither overrides nor adjustments.
      QCOMPARE(functions->findData(int(FN_OVERRIDE_CH1)), -1);
      QCOMPARE(functions->findData(int(FN_BIND_INT)), -1);
      QVERIFY(functions->findData(int(FN_PLAY_SCRIPT)) >= 0);
    }

    void functionChangeClearsParameters()
    {
      useBoard("kelvra-x9d+");
      CustomFunctionData & sf = model->specialFunctions[0];
      // Each parameter field is filled with something other than its empty value, so that a field
      // left uncleared is noticed.
      setRow(sf, FN_RESET, 2);
      sf.enabled = 1;
      sf.repeat = 15;
      qstrcpy(sf.fileName, "abc");
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QVERIFY(rowWidget<QCheckBox>(&panel, "enableCheck", 0)->isChecked());
      QComboBox * functions = rowWidget<QComboBox>(&panel, "functionCombo", 0);
      functions->setCurrentIndex(functions->findData(int(FN_PLAY_SOUND)));
      QCOMPARE(int(sf.function), int(FN_PLAY_SOUND));
      // The switch belongs to the row, not to the function, and has to survive the change.
      QCOMPARE(sf.trigger, RawSwitch(SW_PHYSICAL, 1));
      QCOMPARE(sf.param, 0);
      QCOMPARE(sf.enabled, 0u);
      QCOMPARE(sf.repeat, 0);
      QCOMPARE(sf.fileName[0], '\0');
      // The widgets must be refilled from the cleared record: repeat 0 reads "No repeat" and
      // parameter 0 the first sound.
      QCOMPARE(rowWidget<QComboBox>(&panel, "repeatCombo", 0)->currentText(), QString("No repeat"));
      QCOMPARE(rowWidget<QComboBox>(&panel, "paramCombo", 0)->currentText(), QString("Beep 1"));
    }

    void edits_data()
    {
      QTest::addColumn<int>("function");
      QTest::addColumn<QString>("widget");
      QTest::addColumn<double>("value");
      QTest::addColumn<int>("stored");
      QTest::newRow("sd logs largest") << int(FN_SD_LOGS) << "valueSpin" << 25.5 << 255;
      // The box shows tenths and the record holds them as a whole number. 2.3 has no exact binary
      // form, so this row checks that it arrives as 23 and not 22.
      QTest::newRow("sd logs tenths") << int(FN_SD_LOGS) << "valueSpin" << 2.3 << 23;
      QTest::newRow("override") << int(FN_OVERRIDE_CH1) << "valueSpin" << -150.0 << -150;
      QTest::newRow("sound index") << int(FN_PLAY_SOUND) << "paramCombo" << 5.0 << 5;
      QTest::newRow("brightness") << int(FN_BACKLIGHT) << "brightnessSlider" << 42.0 << 42;
      // The time is stored in seconds: 754 is 12 minutes 34.
      QTest::newRow("timer") << int(FN_SET_TIMER1) << "timeEdit" << 754.0 << 754;
      QTest::newRow("gvar value") << int(FN_ADJUST_GV1) << "valueSpin" << -37.0 << -37;
    }

    void edits()
    {
      QFETCH(int, function);
      QFETCH(QString, widget);
      QFETCH(double, value);
      QFETCH(int, stored);
      useBoard("kelvra-x9d+");
      setRow(model->specialFunctions[4], AssignFunc(function));
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      const QByteArray name = widget.toLatin1();
      // The lookup fails if the widget is of another type, so the first match in this chain
      // decides how the edit is carried out.
      if (auto spin = rowWidget<QDoubleSpinBox>(&panel, name, 4)) {
        spin->setValue(value);
        // Spin box, slider and time box are followed by the signal that ends an edit, as setting
        // their value in code does not send it. The list needs just its index change.
        emit spin->editingFinished();
      }
      else if (auto combo = rowWidget<QComboBox>(&panel, name, 4)) {
        combo->setCurrentIndex(int(value));
      }
      else if (auto slider = rowWidget<QSlider>(&panel, name, 4)) {
        slider->setValue(int(value));
        emit slider->sliderReleased();
      }
      else if (auto time = rowWidget<TimerEdit>(&panel, name, 4)) {
        time->setTime(int(value));
        emit time->editingFinished();
      }
      QCOMPARE(model->specialFunctions[4].param, stored);
      // One edit must be reported once, even though both the value change and the end of editing
      // can reach the panel.
      QCOMPARE(spy.count(), 1);
    }

    void gvarAdjustModes()
    {
      useBoard("kelvra-x9d+");
      setRow(model->specialFunctions[0], FN_ADJUST_GV1, 30);
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QComboBox * modes = rowWidget<QComboBox>(&panel, "gvarModeCombo", 0);
      // The mode serves directly as the list index, so the entries must stay in the order of the
      // enumeration.
      modes->setCurrentIndex(GVAR_ADJUST_GVAR);
      QCOMPARE(model->specialFunctions[0].adjustMode, unsigned(GVAR_ADJUST_GVAR));
      // The same parameter now names a variable, so a list takes the place of the number box.
      QCOMPARE(shownWidgets(&panel, 0), QString("paramCombo enableCheck gvarModeCombo"));
      QComboBox * params = rowWidget<QComboBox>(&panel, "paramCombo", 0);
      QVERIFY(params->count() > 0);
      // The last entry is picked so that the choice differs from the first one, which the list may
      // already show.
      params->setCurrentIndex(params->count() - 1);
      QCOMPARE(model->specialFunctions[0].param, params->itemData(params->count() - 1).toInt());
      // In this mode the parameter is a packed source. Unpacking it must give a global variable
      // and not a bare number.
      QCOMPARE(RawSource(model->specialFunctions[0].param).type, SRC_GVAR);
    }

    void repeatCombo()
    {
      useBoard("kelvra-x9d+");
      setRow(model->specialFunctions[0], FN_PLAY_VALUE);
      // -1 is a special value beside the intervals: play once, but not at startup.
      model->specialFunctions[0].repeat = -1;
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QComboBox * repeat = rowWidget<QComboBox>(&panel, "repeatCombo", 0);
      // Beside "No repeat" and the startup entry, 60 entries remain for the intervals.
      QCOMPARE(repeat->count(), 62);
      QCOMPARE(repeat->currentText(), QString("Played once, not during startup"));
      QSignalSpy spy(&panel, &GenericPanel::modified);
      repeat->setCurrentIndex(repeat->findText("25s"));
      // An interval is stored in seconds, not as its place in the list.
      QCOMPARE(model->specialFunctions[0].repeat, 25);
      QCOMPARE(spy.count(), 1);
    }

    void clipboard()
    {
      useBoard("kelvra-x9d+");
      setRow(model->specialFunctions[1], FN_PLAY_TRACK);
      qstrcpy(model->specialFunctions[1].fileName, "hello");
      model->specialFunctions[1].repeat = 30;
      const QByteArray copied = recordBytes(model->specialFunctions[1]);
      CustomFunctionsPanel special(nullptr, model.get(), *settings, firmware);
      QSignalSpy specialSpy(&special, &GenericPanel::modified);

      QMap<QString, bool> enabled = chooseFromRowMenu(rowWidget<QWidget>(&special, "rowLabel", 1), "&Copy");
      // The default of true makes a missing Paste entry fail the test instead of passing as
      // disabled.
      QCOMPARE(enabled.value("&Paste", true), false);
      QVERIFY(enabled.value("&Copy") && enabled.value("&Cut") && enabled.value("&Delete"));
      // Copying must leave the document unmodified.
      QCOMPARE(specialSpy.count(), 0);
      QCOMPARE(QApplication::clipboard()->mimeData()->data(CustomFunctionsPanel::mimeType()), copied);

      // Into the radio's global functions and shown there.
      CustomFunctionsPanel global(nullptr, nullptr, *settings, firmware);
      QSignalSpy globalSpy(&global, &GenericPanel::modified);
      enabled = chooseFromRowMenu(rowWidget<QWidget>(&global, "rowLabel", 5), "&Paste");
      QVERIFY(enabled.value("&Paste"));
      QCOMPARE(recordBytes(settings->globalFunctions[5]), copied);
      QCOMPARE(globalSpy.count(), 1);
      // The target's widgets must be refilled after the paste, without an update() from the test.
      QCOMPARE(rowWidget<QComboBox>(&global, "fileCombo", 5)->currentText(), QString("hello"));
      QCOMPARE(rowWidget<QComboBox>(&global, "repeatCombo", 5)->currentText(), QString("30s"));

      // Cut empties the row.
      chooseFromRowMenu(rowWidget<QWidget>(&special, "rowLabel", 1), "&Cut");
      QVERIFY(model->specialFunctions[1].isEmpty());
      // The count is 1 for copy and cut together, so this one comes from the cut.
      QCOMPARE(specialSpy.count(), 1);
      QCOMPARE(QApplication::clipboard()->mimeData()->data(CustomFunctionsPanel::mimeType()), copied);
    }

    void clipboardRefusesOtherSizes_data()
    {
      QTest::addColumn<int>("size");
      // The sizes lie one byte to each side of the 40-byte record, so the check has to be for
      // equality and not just for a minimum.
      QTest::newRow("short") << 39;
      QTest::newRow("long") << 41;
      QTest::newRow("empty") << 0;
    }

    void clipboardRefusesOtherSizes()
    {
      QFETCH(int, size);
      useBoard("kelvra-x9d+");
      QMimeData * mime = new QMimeData;
      // The bytes are not zero, so a partial paste would be seen in the record.
      mime->setData(CustomFunctionsPanel::mimeType(), QByteArray(size, '\x01'));
      QApplication::clipboard()->setMimeData(mime);
      setRow(model->specialFunctions[0], FN_HAPTIC, 2);
      const QByteArray before = recordBytes(model->specialFunctions[0]);
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      const QMap<QString, bool> enabled = chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 0), "&Paste");
      QCOMPARE(enabled.value("&Paste", true), false);
      QCOMPARE(recordBytes(model->specialFunctions[0]), before);
      QCOMPARE(spy.count(), 0);
    }

    void pastedFileNameStaysInItsField()
    {
      useBoard("kelvra-x9d+");
      CustomFunctionData record;
      setRow(record, FN_PLAY_TRACK);
      // Fills the whole field without a closing zero, which the right record size alone does not
      // rule out.
      memset(record.fileName, 'A', sizeof(record.fileName));
      QMimeData * mime = new QMimeData;
      mime->setData(CustomFunctionsPanel::mimeType(), recordBytes(record));
      QApplication::clipboard()->setMimeData(mime);
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 0), "&Paste");
      // The pasted name must end inside its field: the last byte becomes the terminator and one
      // character is lost. Without it, reading the name would run into the fields behind.
      QCOMPARE(qstrnlen(model->specialFunctions[0].fileName, sizeof(record.fileName)), sizeof(record.fileName) - 1);
    }

    void soundPreview_data()
    {
      QTest::addColumn<QString>("fileName");
      QTest::addColumn<QString>("onDisk");
      QTest::addColumn<bool>("playing");
      QTest::newRow("lower case") << "hello" << "hello.wav" << true;
      // The name is given without its ending, while the file's ending is in upper case. The
      // preview must use the file as it is on disk, since Linux tells the two spellings apart.
      QTest::newRow("upper case, as listed") << "HI" << "HI.WAV" << true;
      QTest::newRow("missing") << "gone" << "" << false;
    }

    void soundPreview()
    {
      QFETCH(QString, fileName);
      QFETCH(QString, onDisk);
      QFETCH(bool, playing);
      useBoard("kelvra-x9d+");
      QTemporaryDir sd;
      QVERIFY(QDir(sd.path()).mkpath("SOUNDS/en"));
      if (!onDisk.isEmpty())
        writeWav(sd.path() + "/SOUNDS/en/" + onDisk);
      writeWav(sd.path() + "/SOUNDS/en/other.wav");
      // The folder must be set before the panel is built, as the file lists are expected to be
      // filled right after construction.
      g.profile[g.id()].sdPath(sd.path());
      setRow(model->specialFunctions[0], FN_PLAY_TRACK);
      qstrcpy(model->specialFunctions[0].fileName, fileName.toLatin1().constData());
      setRow(model->specialFunctions[1], FN_PLAY_TRACK);
      qstrcpy(model->specialFunctions[1].fileName, "other");

      MessageCatcher catcher;
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QComboBox * files = rowWidget<QComboBox>(&panel, "fileCombo", 0);
      QVERIFY(files->findText("other") >= 0);
      QCOMPARE(files->currentText(), fileName);
      QToolButton * other = rowWidget<QToolButton>(&panel, "playButton", 1);
      // A second preview is started first, so that the test can see whether the next one stops it.
      other->click();
      QVERIFY(other->isChecked());

      QToolButton * play = rowWidget<QToolButton>(&panel, "playButton", 0);
      play->click();
      // The button's checked state stands for playing; when the file is missing it must spring
      // back.
      QCOMPARE(play->isChecked(), playing);
      // Starting a preview stops the one that ran.
      QVERIFY(!other->isChecked());
      QMediaPlayer * player = nullptr;
      for (QMediaPlayer * p : panel.findChildren<QMediaPlayer *>()) {
        // The player of the stopped preview may still be among the children, so players without
        // media and the one for other.wav are passed over.
        if (!p->media().isNull() && p->media().request().url().fileName() != "other.wav")
          player = p;
      }
      if (playing) {
        QVERIFY(player);
        // The address must carry the spelling found on disk, including HI.WAV in capitals.
        QCOMPARE(player->media().request().url(), QUrl::fromLocalFile(sd.path() + "/SOUNDS/en/" + onDisk));
        // A second click on the same button stops the preview.
        play->click();
        QVERIFY(!play->isChecked());
      }
      else {
        QVERIFY(!player);
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.messages[0].kind, ShellPrompts::KIND_CRITICAL);
        QCOMPARE(catcher.messages[0].title, QString("Error"));
        QVERIFY(catcher.messages[0].text.startsWith("Unable to find or open sound file:\n"));
      }
    }

    // A file that is there but is no sound: the player stops, then tells its error.
    void soundThatCannotPlayTells()
    {
      useBoard("kelvra-x9d+");
      QTemporaryDir sd;
      QVERIFY(QDir(sd.path()).mkpath("SOUNDS/en"));
      QFile notSound(sd.path() + "/SOUNDS/en/hello.wav");
      QVERIFY(notSound.open(QIODevice::WriteOnly));
      // The file exists, so the search succeeds and the failure comes later, from the player
      // itself.
      notSound.write("This is a text file, not a sound.\n");
      notSound.close();
      g.profile[g.id()].sdPath(sd.path());
      setRow(model->specialFunctions[0], FN_PLAY_TRACK);
      qstrcpy(model->specialFunctions[0].fileName, "hello");

      MessageCatcher catcher;
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QToolButton * play = rowWidget<QToolButton>(&panel, "playButton", 0);
      QTest::mouseClick(play, Qt::LeftButton);
      // The player reports its error asynchronously, so the test waits for the message, for 10
      // seconds at most.
      QTRY_VERIFY_WITH_TIMEOUT(!catcher.messages.isEmpty(), 10000);
      // Exactly one message is expected, although the player both stops and reports an error.
      QCOMPARE(catcher.messages.size(), 1);
      QCOMPARE(catcher.messages[0].kind, ShellPrompts::KIND_CRITICAL);
      QCOMPARE(catcher.messages[0].title, QString("Error"));
      QVERIFY2(catcher.messages[0].text.startsWith("Error occurred while trying to play sound"),
               qPrintable(catcher.messages[0].text));
      QVERIFY(!play->isChecked());
    }

    void soundPreviewNeedsSdFolder()
    {
      useBoard("kelvra-9x");
      // A missing SD folder is handled apart from a missing file: the click does nothing, with no
      // message and no player.
      g.profile[g.id()].sdPath("/nonexistent/sd");
      setRow(model->specialFunctions[0], FN_PLAY_TRACK, 7);
      MessageCatcher catcher;
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QToolButton * play = rowWidget<QToolButton>(&panel, "playButton", 0);
      play->click();
      QVERIFY(!play->isChecked());
      QVERIFY(catcher.messages.isEmpty());
      QVERIFY(panel.findChildren<QMediaPlayer *>().isEmpty());
    }

    void numberedTrackPreviewPath()
    {
      useBoard("kelvra-9x");
      QTemporaryDir sd;
      // A numbered track lies at the top of the SD folder under four digits, so track 7 is
      // 0007.wav. Named sounds are looked up in SOUNDS/en instead.
      writeWav(sd.path() + "/0007.wav");
      g.profile[g.id()].sdPath(sd.path());
      setRow(model->specialFunctions[0], FN_PLAY_TRACK, 7);
      CustomFunctionsPanel panel(nullptr, model.get(), *settings, firmware);
      QToolButton * play = rowWidget<QToolButton>(&panel, "playButton", 0);
      play->click();
      QVERIFY(play->isChecked());
      QMediaPlayer * player = panel.findChild<QMediaPlayer *>();
      // Checked before use, because findChild() gives null if the click did not create a player.
      QVERIFY(player);
      QCOMPARE(player->media().request().url(), QUrl::fromLocalFile(sd.path() + "/0007.wav"));
    }
};

QTEST_MAIN(TestCustomFunctions)
#include "tst_customfunctions.moc"
