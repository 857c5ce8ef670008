// The settings dialog run by the real main window over open documents: the
// switch of the firmware variant and its question about unsaved changes.
#include "shelltestsupport.h"

#include "apppreferencesdialog.h"
#include "mainwindow.h"
#include "mdichild.h"
#include "shelllaunchers.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

// Drives the main window's modal settings dialog from a timer and checks what a change of radio
// type, build options or profile does to the open documents, the stored profile and the window
// title. `runSettings()` stores an edit and calls `appPrefs()`, which blocks; meanwhile the timer
// calls `answerDialogs()`, which applies the edit to the dialog that the wrapped launcher recorded
// and presses OK. Message boxes are answered from the `prompts` script, so answers must be queued
// before the dialog runs. The settings object `g` is shared by all tests, and `init()` puts back
// only the profile number, firmware and firmware file name.
class TestProfileSwitch : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void switchWithUnsavedDocument_data();
    void switchWithUnsavedDocument();
    void saveThatFails();
    void compatibleBoardAsksNothing();
    void cancelThenOkAsksAgain();
    void launchersOpenTheWindows();
    void titleDuringProfileSwitch();
    void titleAfterRenameOrCancel_data();
    void titleAfterRenameOrCancel();

  private:
    QString makeRadioFile(const QString& path, const char* modelName);
    // Runs the dialog as the main window does; `edit` changes it, then OK is pressed.
    // Returns whether the dialog stayed open after OK (it is then cancelled).
    bool runSettings(MainWindow& window, const std::function<void(AppPreferencesDialog&)>& edit);
    MdiChild* document(MainWindow& window, const QString& path);
    void closeAll(MainWindow& window);

    void answerDialogs();

    PromptScript prompts;
    QScopedPointer<QTemporaryDir> dir;
    QTimer poller;
    std::function<void(AppPreferencesDialog&)> pending;
    // Set by the launcher wrapper and compared by address only; null until a dialog is recorded
    // for the current run.
    AppPreferencesDialog* expected = nullptr;
    bool handled = false;
    bool stayedOpen = false;
    // How often `answerDialogs()` may press OK; 0 means the dialog is cancelled. `init()` does not
    // reset it, so a test that changes it must put 1 back.
    int okPresses = 1;
};

void TestProfileSwitch::initTestCase()
{
  initAppTestRegistries();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.showSplash(false);
  g.newModelAction(0);
  installPreferencesLaunchers();
  // A copy of the launcher is taken before the replacement, because the wrapper calls it; going
  // through the instance again would make the wrapper call itself without end.
  const auto launcher = ShellLaunchers::instance().appPreferences;
  ShellLaunchers::instance().appPreferences = [this, launcher](QWidget* parent) -> QDialog* {
    QDialog* dialog = launcher(parent);
    // The first dialog of a run is kept; one created later, or after the run was handled, does not
    // take its place.
    if (!expected && !handled)
      expected = qobject_cast<AppPreferencesDialog*>(dialog);
    return dialog;
  };
  connect(&poller, &QTimer::timeout, this, &TestProfileSwitch::answerDialogs);
  // Timer events are also delivered inside the dialog's own event loop, which is how a slot of
  // this object can act while `appPrefs()` has not returned.
  poller.start(5);
}

void TestProfileSwitch::init()
{
  dir.reset(new QTemporaryDir());
  prompts.clear();
  prompts.install();
  g.id(0);
  useFirmware("kelvra-x9d-en");
  // This name serves as a marker: a switch of the variant empties it, so a test that still finds
  // it knows that no switch took place.
  g.profile[0].fwName("kept.bin");
}

void TestProfileSwitch::cleanup()
{
  prompts.uninstall();
}

// Builds the file through a document that belongs to no window. Returns the path, or an empty
// string when the save failed, so callers can check the result before opening it.
QString TestProfileSwitch::makeRadioFile(const QString& path, const char* modelName)
{
  MdiChild child;
  child.newFile(false);
  child.newModel(0);
  std::strcpy(child.getRadioData().models[0].name, modelName);
  const bool saved = child.saveFile(path);
  child.setWindowModified(false);
  return saved ? path : QString();
}

// Gives null when no sub window shows the path. Tests look a document up again after a settings
// run instead of relying on an earlier plain pointer.
MdiChild* TestProfileSwitch::document(MainWindow& window, const QString& path)
{
  QMdiSubWindow* sub = window.findMdiChild(path);
  return sub ? qobject_cast<MdiChild*>(sub->widget()) : nullptr;
}

void TestProfileSwitch::closeAll(MainWindow& window)
{
  // The modified flags are cleared first; a document still marked as changed could ask about
  // saving and hold up the close.
  for (QMdiSubWindow* sub : window.documentArea()->subWindowList()) {
    if (MdiChild* child = qobject_cast<MdiChild*>(sub->widget()))
      child->setWindowModified(false);
  }
  window.documentArea()->closeAllSubWindows();
  // Objects released with `deleteLater()` are destroyed here, since no event loop runs between the
  // steps of a test that would do it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestProfileSwitch::runSettings(MainWindow& window, const std::function<void(AppPreferencesDialog&)>& edit)
{
  // All four fields must be set before `appPrefs()`: the wrapper records a dialog only while
  // `expected` is null and `handled` is false.
  pending = edit;
  expected = nullptr;
  handled = false;
  stayedOpen = false;
  window.appPrefs();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A run without a dialog would return false, the same as a dialog closed by OK, so it aborts
  // instead. `QVERIFY` does not fit here, as it returns without a value.
  if (!handled)
    qFatal("the settings dialog did not run");
  return stayedOpen;
}

void TestProfileSwitch::answerDialogs()
{
  // The main window also opens the dialog by itself on the first use of the settings
  // store: every dialog but the one under test is cancelled.
  AppPreferencesDialog* dialog = qobject_cast<AppPreferencesDialog*>(QApplication::activeModalWidget());
  if (!dialog)
    return;
  if (dialog != expected || handled) {
    dialog->reject();
    return;
  }
  // Set before the edit, so the dialog is edited once; a later tick that still finds it active
  // cancels it.
  handled = true;
  pending(*dialog);
  // A further press happens only if the one before left the dialog open. With `okPresses` 2 and
  // the answers Cancel then Reset, the first press is stopped and the second closes it.
  for (int press = 0; press < okPresses && dialog->isVisible(); ++press)
    dialog->accept();
  stayedOpen = dialog->isVisible();
  if (stayedOpen)
    dialog->reject();
}

static void chooseRadioType(AppPreferencesDialog& dialog, const QString& baseId)
{
  QComboBox* combo = dialog.findChild<QComboBox*>("downloadVerCB");
  // An id that is not in the list gives index -1, which clears the selection. The id is the base
  // one: "kelvra-9x" ends up as the variant "kelvra-9x-en".
  combo->setCurrentIndex(combo->findData(baseId));
}

void TestProfileSwitch::switchWithUnsavedDocument_data()
{
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("stayedOpen");
  QTest::addColumn<bool>("switched");
  QTest::addColumn<bool>("saved");
  // The three answers differ in what they let through: Save All writes the files and switches,
  // Reset closes the dialog but keeps the old variant, Cancel keeps the dialog open as well.
  QTest::newRow("Save All") << int(QMessageBox::SaveAll) << false << true << true;
  QTest::newRow("Reset") << int(QMessageBox::Reset) << false << false << false;
  QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true << false << false;
}

void TestProfileSwitch::switchWithUnsavedDocument()
{
  QFETCH(int, answer);
  QFETCH(bool, stayedOpen);
  QFETCH(bool, switched);
  QFETCH(bool, saved);
  const QString clean = makeRadioFile(dir->filePath("clean.bin"), "CLEAN");
  const QString dirty = makeRadioFile(dir->filePath("dirty.bin"), "DIRTY");
  QVERIFY(!clean.isEmpty() && !dirty.isEmpty());
  // The bytes on disk are kept to tell later whether the document was really written; the changed
  // model name makes a saved file differ from them.
  QFile before(dirty);
  QVERIFY(before.open(QIODevice::ReadOnly));
  const QByteArray original = before.readAll();
  before.close();

  MainWindow window;
  window.openFile(clean);
  window.openFile(dirty);
  MdiChild* child = document(window, dirty);
  QVERIFY(child);
  std::strcpy(child->getRadioData().models[0].name, "EDITED");
  child->setWindowModified(true);
  // Starts at a value other than the 3 chosen in the dialog, so the comparison after the run
  // proves that the setting was written, even where the answer was Cancel.
  g.profile[0].defaultMode(1);

  prompts.answers << QMessageBox::StandardButton(answer);
  const bool open = runSettings(window, [](AppPreferencesDialog& dialog) {
    chooseRadioType(dialog, "kelvra-9x");
    dialog.findChild<QComboBox*>("stickmodeCB")->setCurrentIndex(3);
  });
  QCOMPARE(open, stayedOpen);
  QVERIFY(!prompts.messages.isEmpty());
  const ShellPrompts::Message question = prompts.messages.first();
  QCOMPARE(question.title, QString("Edit Settings"));
  QVERIFY(question.text.startsWith("<p><b>You cannot switch Radio Type or change Build Options while there are "
                                   "unsaved file changes."));
  QCOMPARE(question.buttons, QMessageBox::SaveAll | QMessageBox::Reset | QMessageBox::Cancel);
  QCOMPARE(question.defaultButton, QMessageBox::Cancel);

  // Every other setting is written in each case.
  QCOMPARE(g.profile[0].defaultMode(), 3);
  QCOMPARE(Firmware::getCurrentVariant()->getId(), switched ? QString("kelvra-9x-en") : QString("kelvra-x9d-en"));
  QCOMPARE(g.profile[0].fwType(), switched ? QString("kelvra-9x-en") : QString("kelvra-x9d-en"));
  QCOMPARE(g.profile[0].fwName(), switched ? QString() : QString("kept.bin"));
  QFile after(dirty);
  QVERIFY(after.open(QIODevice::ReadOnly));
  QCOMPARE(after.readAll() != original, saved);
  if (!switched) {
    QVERIFY(document(window, dirty));
    QVERIFY(document(window, dirty)->isWindowModified());
  }
  closeAll(window);
}

void TestProfileSwitch::saveThatFails()
{
  QDir(dir->path()).mkdir("gone");
  const QString dirty = makeRadioFile(dir->filePath("gone/dirty.bin"), "DIRTY");
  QVERIFY(!dirty.isEmpty());
  MainWindow window;
  window.openFile(dirty);
  // A `QPointer` turns null when its object is destroyed, so the check after the run shows that
  // this very document survived the failed save.
  QPointer<MdiChild> child = document(window, dirty);
  QVERIFY(child);
  child->setWindowModified(true);
  // The folder goes away after the file was opened, so Save All has nowhere to write and the
  // document must stay modified.
  QVERIFY(QDir(dir->filePath("gone")).removeRecursively());

  prompts.answers << QMessageBox::SaveAll;
  const bool open = runSettings(window, [](AppPreferencesDialog& dialog) { chooseRadioType(dialog, "kelvra-9x"); });
  QVERIFY(open);
  QVERIFY(prompts.saw("still have unsaved changes"));
  QCOMPARE(Firmware::getCurrentVariant()->getId(), QString("kelvra-x9d-en"));
  QCOMPARE(g.profile[0].fwType(), QString("kelvra-x9d-en"));
  QCOMPARE(g.profile[0].fwName(), QString("kept.bin"));
  QVERIFY(child);
  QVERIFY(child->isWindowModified());
  closeAll(window);
}

void TestProfileSwitch::compatibleBoardAsksNothing()
{
  const QString dirty = makeRadioFile(dir->filePath("dirty.bin"), "DIRTY");
  MainWindow window;
  window.openFile(dirty);
  MdiChild* child = document(window, dirty);
  QVERIFY(child);
  child->setWindowModified(true);

  // Only build options: same board, no question, the switch happens and the document stays unsaved.
  const bool open = runSettings(window, [](AppPreferencesDialog& dialog) {
    // If no box has this text the edit does nothing, and the comparison of the variant id below
    // fails.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      if (box->text() == "lua")
        box->setChecked(true);
    }
  });
  QVERIFY(!open);
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(Firmware::getCurrentVariant()->getId(), QString("kelvra-x9d-lua-en"));
  QCOMPARE(g.profile[0].fwType(), QString("kelvra-x9d-lua-en"));
  QVERIFY(document(window, dirty)->isWindowModified());
  closeAll(window);
}

void TestProfileSwitch::cancelThenOkAsksAgain()
{
  const QString dirty = makeRadioFile(dir->filePath("dirty.bin"), "DIRTY");
  MainWindow window;
  window.openFile(dirty);
  document(window, dirty)->setWindowModified(true);
  g.profile[0].defaultMode(1);
  // One answer for each press of OK: Cancel leaves the dialog open, Reset then closes it without
  // switching. The equal texts below show that the question is asked afresh, not remembered.
  prompts.answers << QMessageBox::Cancel << QMessageBox::Reset;
  okPresses = 2;
  const bool open = runSettings(window, [](AppPreferencesDialog& dialog) {
    chooseRadioType(dialog, "kelvra-9x");
    dialog.findChild<QComboBox*>("stickmodeCB")->setCurrentIndex(2);
  });
  okPresses = 1;
  QVERIFY(!open);
  QCOMPARE(prompts.messages.size(), 2);
  QCOMPARE(prompts.messages[1].text, prompts.messages[0].text);
  QCOMPARE(g.profile[0].defaultMode(), 2);
  QCOMPARE(Firmware::getCurrentVariant()->getId(), QString("kelvra-x9d-en"));
  closeAll(window);
}

void TestProfileSwitch::launchersOpenTheWindows()
{
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  MainWindow window;
  // The scoped pointers are declared after the window and so are destroyed before it. The other
  // way round, the window would delete its child dialogs first and they would be deleted twice.
  QScopedPointer<QDialog> settings(launchers.appPreferences(&window));
  QVERIFY(qobject_cast<AppPreferencesDialog*>(settings.data()));
  QScopedPointer<QDialog> downloads(launchers.firmwarePreferences(&window));
  QCOMPARE(downloads->windowTitle(), QString("Downloads"));
  QCOMPARE(downloads->parentWidget(), &window);
  QScopedPointer<QDialog> credits(launchers.credits(&window));
  QCOMPARE(credits->windowTitle(), QString("Kelvra Contributors"));
  QScopedPointer<QDialog> notes(launchers.releaseNotes(&window, "http://127.0.0.1:9/notes.html"));
  QCOMPARE(notes->windowTitle(), QString("Kelvra Release Notes"));
  // The wrapper has recorded the settings dialog, which is about to be deleted. Clearing the
  // pointer and marking the run as handled keeps it from being matched before `runSettings()`
  // starts a new run.
  expected = nullptr;
  handled = true;
}

// While the documents follow another profile's radio type, their questions stand under the
// new profile's title.
void TestProfileSwitch::titleDuringProfileSwitch()
{
  g.profile[0].name("Glider");
  g.profile[1].init(1);
  g.profile[1].name("Heli");
  g.profile[1].fwType("kelvra-x12s");
  const QString file = makeRadioFile(dir->filePath("glider.bin"), "GLIDER");
  MainWindow window;
  window.show();
  window.openFile(file);
  QVERIFY(window.windowTitle().endsWith("Radio: FrSky Taranis X9D - Profile: Glider"));
  window.updateMenus();
  QAction* heli = nullptr;
  // `findChildren()` also returns hidden actions, so visibility is checked besides the text.
  for (QAction* act : window.findChildren<QAction*>()) {
    if (act->text() == "Heli" && act->isVisible())
      heli = act;
  }
  QVERIFY(heli);
  QStringList titles;
  // Replaces the scripted answers for this one step, to note the title at the moment each question
  // appears. The handler refers to local variables, so `prompts.install()` must follow directly
  // after the trigger.
  ShellPrompts::setMessageHandler([&](QWidget*, const ShellPrompts::Message& message) {
    titles << window.windowTitle();
    return message.defaultButton;
  });
  heli->trigger();
  prompts.install();
  QCOMPARE(g.id(), 1);
  // Without this check the loop below would pass when no question was asked at all.
  QVERIFY(!titles.isEmpty());
  for (const QString& title : qAsConst(titles))
    QVERIFY2(title.endsWith("Radio: FrSky Horus X12S - Profile: Heli"), qPrintable(title));
  QVERIFY(window.windowTitle().endsWith("Radio: FrSky Horus X12S - Profile: Heli"));
  closeAll(window);
  g.id(0);
  g.profile[1].remove();
}

// OK that only renames the profile shows the new name; a profile still without a name (the
// first start's dialog cancelled) leaves the profile out of the title.
void TestProfileSwitch::titleAfterRenameOrCancel_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("title");
  const QString radio = QString("Kelvra Plindrake %1 - Radio: FrSky Taranis X9D").arg(PLINDRAKE_VERSION);
  QTest::newRow("renamed") << "Glider" << "Sailplane" << true << radio + " - Profile: Sailplane";
  QTest::newRow("rename cancelled") << "Glider" << "Sailplane" << false << radio + " - Profile: Glider";
  QTest::newRow("no name, cancelled") << "" << "" << false << radio;
  // Nothing is typed here, so the field keeps what the dialog put there, and OK gives the profile
  // the name "My Radio".
  QTest::newRow("no name, OK") << "" << "" << true << radio + " - Profile: My Radio";
}

void TestProfileSwitch::titleAfterRenameOrCancel()
{
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(bool, ok);
  QFETCH(QString, title);
  g.profile[0].name(name);
  MainWindow window;
  window.show();
  QCOMPARE(window.windowTitle().contains("Profile"), !name.isEmpty());
  okPresses = ok ? 1 : 0;
  runSettings(window, [typed](AppPreferencesDialog& dialog) {
    QLineEdit* field = dialog.findChild<QLineEdit*>("profileNameLE");
    // The selection makes the typed text replace the old name; otherwise "Sailplane" would be
    // added to "Glider".
    field->selectAll();
    QTest::keyClicks(field, typed);
  });
  okPresses = 1;
  QCOMPARE(window.windowTitle(), title);
  QCOMPARE(Firmware::getCurrentVariant()->getId(), QString("kelvra-x9d-en"));
  QCOMPARE(g.profile[0].fwName(), QString("kept.bin"));
  // The name lives in the shared settings and `init()` does not clear it, so it is emptied for the
  // tests that follow.
  g.profile[0].name("");
}

// The moc output is included below because a class with `Q_OBJECT` that is defined in a source
// file needs it in the same translation unit.
QTEST_MAIN(TestProfileSwitch)
#include "tst_profileswitch.moc"
