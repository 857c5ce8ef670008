// The model editor window: its tabs, its place in the document, one editor per model.

#include "modeledittestsupport.h"

#include "mixerslistwidget.h"
#include "pilotinput.h"
#include "translations.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMdiArea>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>

class TestModelEdit : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void tabOrder_data();
    void tabOrder();
    void openingLeavesDocumentUnmodified_data();
    void openingLeavesDocumentUnmodified();
    void openingEmitsNothing();
    void boxLeftUntouchedChangesNothing_data();
    void boxLeftUntouchedChangesNothing();
    void walkingTabsChangesNothing_data();
    void walkingTabsChangesNothing();
    void oneEditorPerModel();
    void closedEditorIsFreed();
    void documentGoesWithAPendingEdit();
    void documentChangesCloseStaleEditors_data();
    void documentChangesCloseStaleEditors();
    void saveKeepsOtherEditorsOpen();
    void saveThenEscapeLeavesDocumentClean();
    void titleFollowsNameAndFile();
    void deleteAboveKeepsEditorOnItsModel();
    void conversionTakesTheEditorsFirst();
    void simulateNeedsSimulator();
    void geometryKeptAcrossWindows();
    void cancelledAddKeepsEditorOpen();
    void unreportedChangeIsAnnounced();
    void keysOfATabbedDialog_data();
    void keysOfATabbedDialog();
    void everyTabFitsTheScreen_data();
    void everyTabFitsTheScreen();

  private:
    QList<QPointer<MdiChild>> documents;
    MdiChild* document(const QString& firmware, const QStringList& names)
    {
      MdiChild* child = makeDocument(firmware, names);
      documents << child;
      return child;
    }
};

void TestModelEdit::initTestCase()
{
  initAppTestRegistries();
}

void TestModelEdit::cleanup()
{
  closeDocuments(documents);
}

void TestModelEdit::tabOrder_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("x9d+") << "kelvra-x9d+";
  QTest::newRow("x9d+ without heli") << "kelvra-x9d+-noheli";
  QTest::newRow("9x") << "kelvra-9x";
  QTest::newRow("x12s") << "kelvra-x12s";
}

void TestModelEdit::tabOrder()
{
  QFETCH(QString, firmware);
  MdiChild* child = document(firmware, {"ALPHA"});
  Firmware* current = getCurrentFirmware();
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(editor);
  QVERIFY(editor->windowTitle().startsWith("Editing model 1: ALPHA   ("));

  // Every tab in the window's order; capabilities leave out Heli and Telemetry.
  QStringList order{"Setup", "Heli", "Flight Modes", "Inputs", "Mixes", "Outputs", "Curves", "Logical Switches",
                    "Special Functions", "Telemetry"};
  if (!current->getCapability(CAP_HELI))
    order.removeAll("Heli");
  if (!(current->getCapability(CAP_TELEMETRY) & 1))
    order.removeAll("Telemetry");
  const QStringList titles = tabTitles(editor);
  QCOMPARE(titles, order);
  QCOMPARE(titles.size(), editor->getPanels().size());

  // Tab index and panel index stay aligned: a switch re-reads that tab's panel.
  const int flightModes = titles.indexOf("Flight Modes");
  std::strcpy(child->getRadioData().models[0].flightModes[0].name, "Cruise");
  tabsOf(editor)->setCurrentIndex(flightModes);
  QTabWidget* pages = editor->getPanels()[flightModes]->findChild<QTabWidget*>("tabWidget");
  QCOMPARE(pages->widget(0)->findChild<QLineEdit*>("name")->text(), QString("Cruise"));
}

void TestModelEdit::openingLeavesDocumentUnmodified_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("x9d+") << "kelvra-x9d+";
  QTest::newRow("9x") << "kelvra-9x";
}

// A model from a file whose values the widgets cannot all show: opening every
// tab, page and line dialog and closing them untouched changes nothing.
void TestModelEdit::openingLeavesDocumentUnmodified()
{
  QFETCH(QString, firmware);
  MdiChild* source = document(firmware, {"ALPHA", "BRAVO"});
  ModelData& odd = source->getRadioData().models[0];
  odd.modules[0].protocol = PROTO_DSM2;
  odd.modules[0].channelsCount = 8;
  odd.modules[0].ppmFrameLength = 40;
  odd.thrTraceSrc = 60;
  odd.flightModes[0].trim[0] = 400;
  odd.flightModes[1].trimRef[1] = 7;
  odd.timers[0].countdownBeep = COUNTDOWN_HAPTIC;
  odd.mixLines[0].srcRaw = RawSource(SRC_TELEMETRY, 2);
  odd.mixLines[0].speedUp = 900;
  odd.inputLines[0].weight = -300;
  std::strcpy(odd.name, "LONGERNAMEXYZ");
  QTemporaryDir dir;
  const QString path = dir.filePath("radio.kvr");
  QVERIFY(!savedBytes(source, path).isEmpty());

  // The file as this radio stores it: loading and saving it gives its bytes.
  MdiChild* child = document(firmware, {});
  QVERIFY(child->loadFile(path, false));
  child->setWindowModified(false);
  const QByteArray saved = savedBytes(child, dir.filePath("first.kvr"));
  QVERIFY(!saved.isEmpty());
  const QByteArray before = modelBytes(child->getRadioData().models[0]);
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(editor);
  QSignalSpy spy(editor, &ModelEdit::modified);
  for (int i = 0; i < tabsOf(editor)->count(); ++i) {
    tabsOf(editor)->setCurrentIndex(i);
    GenericPanel* panel = editor->getPanels()[i];
    if (QTabWidget* pages = panel->findChild<QTabWidget*>("tabWidget")) {
      for (int page = 0; page < pages->count(); ++page)
        pages->setCurrentIndex(page);
    }
    // Leaving every field untouched writes nothing either.
    for (QLineEdit* edit : panel->findChildren<QLineEdit*>())
      emit edit->editingFinished();
    for (QAbstractSpinBox* box : panel->findChildren<QAbstractSpinBox*>())
      emit box->editingFinished();
    if (MixersListWidget* list = panel->findChild<MixersListWidget*>()) {
      for (int row = 0; row < list->count(); ++row) {
        if (!(list->item(row)->data(Qt::UserRole + 2).toInt() & ROW_FLAG_LINE))
          continue;
        list->setCurrentRow(row);
        onNextModal([](QDialog* dialog) { dialog->accept(); });
        QMetaObject::invokeMethod(panel, "lineOpen", Q_ARG(QListWidgetItem*, list->item(row)));
      }
    }
  }
  tabsOf(editor)->setCurrentIndex(0);
  // Dialogs accepted untouched still tell the document (their line was "edited"),
  // but the model holds the same bytes.
  QCOMPARE(modelBytes(child->getRadioData().models[0]), before);
  editor->close();
  child->setWindowModified(false);
  QCOMPARE(savedBytes(child, dir.filePath("again.kvr")), saved);
  Q_UNUSED(spy);
}

void TestModelEdit::openingEmitsNothing()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  ModelEdit* editor = openEditor(child, 0);
  QSignalSpy spy(editor, &ModelEdit::modified);
  for (int i = 0; i < tabsOf(editor)->count(); ++i)
    tabsOf(editor)->setCurrentIndex(i);
  tabsOf(editor)->setCurrentIndex(0);
  QCOMPARE(spy.count(), 0);
  QVERIFY(!child->isWindowModified());
}

// Values the boxes show clamped, so that a write of what they show would change the file.
static void storeOddValues(ModelData& model)
{
  model.outputs[0].min = -1200;
  model.outputs[0].offset = -30;
  model.outputs[0].ppmCenter = 700;
  model.rssiAlarms.lowThreshold = 10;
  model.telemetry.varioCenterMax = 40;
  model.swashRing.type = SWASH_TYPE_120;
  model.swashRing.value = 120;
  model.swashRing.collectiveWeight = -60;
  model.telemetry.channels[0].ratio = 132;
  model.telemetry.channels[0].offset = -20;
  model.telemetry.channels[0].alarms[0].value = 200;
}

static QTabBar* tabBarOf(QTabWidget* tabs)
{
  return tabs->findChild<QTabBar*>();
}

// Picks a tab by a click on its title.
static bool clickTab(QTabWidget* tabs, const QString& title)
{
  QTabBar* bar = tabBarOf(tabs);
  for (int i = 0; i < bar->count(); ++i) {
    if (bar->tabText(i) == title) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
      return tabs->currentIndex() == i;
    }
  }
  return false;
}

void TestModelEdit::boxLeftUntouchedChangesNothing_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QString>("tab");
  QTest::addColumn<QString>("box");
  QTest::newRow("outputs min") << "kelvra-x9d+" << "Outputs" << "minSB";
  QTest::newRow("outputs subtrim") << "kelvra-x9d+" << "Outputs" << "offsetSB";
  QTest::newRow("outputs 9X max") << "kelvra-9x" << "Outputs" << "maxSB";
  QTest::newRow("ppm centre") << "kelvra-9x-ppmca" << "Outputs" << "centerSB";
  QTest::newRow("telemetry rssi") << "kelvra-x9d+" << "Telemetry" << "rssiAlarmWarningSB";
  QTest::newRow("telemetry vario") << "kelvra-x9d+" << "Telemetry" << "varioLimitCenterMax_DSB";
  QTest::newRow("9X analog ratio") << "kelvra-9x-frsky" << "Telemetry" << "RatioSB";
  QTest::newRow("9X analog offset") << "kelvra-9x-frsky" << "Telemetry" << "CalibSB";
  QTest::newRow("9X analog alarm") << "kelvra-9x-frsky" << "Telemetry" << "alarm1ValueSB";
  QTest::newRow("heli ring") << "kelvra-x9d+" << "Heli" << "swashRingVal";
  QTest::newRow("heli weight") << "kelvra-x9d+" << "Heli" << "swashCollectiveWeight";
}

// Clicking into a box and leaving it with Tab neither marks the document modified
// nor changes the saved file.
void TestModelEdit::boxLeftUntouchedChangesNothing()
{
  QFETCH(QString, firmware);
  QFETCH(QString, tab);
  QFETCH(QString, box);
  MdiChild* child = document(firmware, {"ALPHA"});
  storeOddValues(child->getRadioData().models[0]);
  QTemporaryDir dir;
  const QByteArray saved = savedBytes(child, dir.filePath("before.kvr"));
  QVERIFY(!saved.isEmpty());
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(editor);
  QVERIFY(activateWindowOf(editor));
  QVERIFY(clickTab(tabsOf(editor), tab));
  QAbstractSpinBox* spin = nullptr;
  for (QAbstractSpinBox* candidate : editor->findChildren<QAbstractSpinBox*>(box)) {
    if (candidate->isVisible()) {
      spin = candidate;
      break;
    }
  }
  QVERIFY(spin);
  QSignalSpy spy(editor, &ModelEdit::modified);
  QVERIFY(clickAndLeave(spin));
  QCOMPARE(spy.count(), 0);
  QVERIFY(!child->isWindowModified());
  QCOMPARE(savedBytes(child, dir.filePath("after.kvr")), saved);
}

void TestModelEdit::walkingTabsChangesNothing_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("x9d+") << "kelvra-x9d+";
  QTest::newRow("9x") << "kelvra-9x-frsky";
}

// Flight Modes, one of its pages, then Telemetry and back: the focus lands on boxes
// and leaves them again, which changes nothing.
void TestModelEdit::walkingTabsChangesNothing()
{
  QFETCH(QString, firmware);
  MdiChild* child = document(firmware, {"ALPHA"});
  storeOddValues(child->getRadioData().models[0]);
  QTemporaryDir dir;
  const QByteArray saved = savedBytes(child, dir.filePath("before.kvr"));
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(activateWindowOf(editor));
  QSignalSpy spy(editor, &ModelEdit::modified);
  QTabWidget* tabs = tabsOf(editor);
  QVERIFY(clickTab(tabs, "Flight Modes"));
  QTabWidget* pages = editor->getPanels()[tabs->currentIndex()]->findChild<QTabWidget*>("tabWidget");
  QVERIFY(pages && pages->count() > 1);
  QVERIFY(clickTab(pages, pages->tabText(1)));
  for (const QString& title : {"Telemetry", "Outputs", "Heli", "Telemetry", "Setup"}) {
    if (tabTitles(editor).contains(title))
      QVERIFY2(clickTab(tabs, title), qPrintable(title));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Tab);
  }
  QCOMPARE(spy.count(), 0);
  QVERIFY(!child->isWindowModified());
  QCOMPARE(savedBytes(child, dir.filePath("after.kvr")), saved);
}

void TestModelEdit::oneEditorPerModel()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  ModelEdit* first = openEditor(child, 0);
  QVERIFY(first);
  child->openModelEditWindow(0);
  QCOMPARE(child->findChildren<ModelEdit*>().size(), 1);
  QCOMPARE(editorOf(child, 0), first);
  ModelEdit* second = openEditor(child, 1);
  QVERIFY(second && second != first);
  QCOMPARE(child->findChildren<ModelEdit*>().size(), 2);

  // The document listens once: one edit marks it modified once.
  QSignalSpy documentSpy(child, &MdiChild::modified);
  emit first->getPanels().first()->modified();
  QCOMPARE(documentSpy.count(), 1);
  QVERIFY(child->isWindowModified());
}

void TestModelEdit::closedEditorIsFreed()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  QPointer<ModelEdit> editor = openEditor(child, 0);
  QVERIFY(editor);
  editor->close();
  QTRY_VERIFY(editor.isNull());
  QVERIFY(openEditor(child, 0));
}

// A document deleted while a box of its editor holds an unfinished edit: the edit finishes
// while the document's radio data is still there.
void TestModelEdit::documentGoesWithAPendingEdit()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  QPointer<ModelEdit> editor = openEditor(child, 0);
  QVERIFY(editor);
  QApplication::setActiveWindow(editor);
  QVERIFY(QTest::qWaitForWindowActive(editor));
  QLineEdit* name = editor->findChild<QLineEdit*>("name");
  QVERIFY(name);
  name->setFocus();
  QTRY_VERIFY(name->hasFocus());
  QTest::keyClicks(name, "XY");
  delete child;
  QVERIFY(editor.isNull());
}

void TestModelEdit::documentChangesCloseStaleEditors_data()
{
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("staysOpen");
  QTest::addColumn<int>("row");
  QTest::newRow("other model deleted") << "deleteOther" << true << 1;
  QTest::newRow("other model edited in its editor") << "editOther" << true << 1;
  QTest::newRow("own model deleted") << "deleteOwn" << false << -1;
  QTest::newRow("rows inserted before") << "insertBefore" << true << 2;
  QTest::newRow("other model moved before") << "moveOtherBefore" << true << 2;
  QTest::newRow("own model moved") << "moveOwn" << true << 0;
  QTest::newRow("file reloaded") << "reload" << false << -1;
  QTest::newRow("other file loaded") << "loadOther" << false << -1;
}

void TestModelEdit::documentChangesCloseStaleEditors()
{
  QFETCH(QString, change);
  QFETCH(bool, staysOpen);
  QFETCH(int, row);
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO", "CHARLIE"});
  QPointer<ModelEdit> editor = openEditor(child, 1);
  QVERIFY(editor);
  // Showing its tabs writes nothing, so a refresh of the document keeps it open.
  for (int i = 0; i < tabsOf(editor)->count(); ++i)
    tabsOf(editor)->setCurrentIndex(i);
  // What the document does to the model is never taken for an edit of this window.
  QSignalSpy spy(editor.data(), &ModelEdit::modified);
  if (change == "deleteOther") {
    child->deleteModels({2});
  } else if (change == "editOther") {
    // Every tab of the other editor is shown and edited; the document refreshes after each edit.
    ModelEdit* other = openEditor(child, 0);
    for (int i = 0; i < tabsOf(other)->count(); ++i) {
      tabsOf(other)->setCurrentIndex(i);
      emit other->getPanels()[i]->modified();
    }
    QVERIFY(child->isWindowModified());
  }
  else if (change == "deleteOwn")
    child->deleteModels({1});
  else if (change == "insertBefore") {
    child->insertModelRows(0, 1);
    child->refresh();
  }
  else if (change.startsWith("move")) {
    // Cut and Insert at the first row: the model is placed there and leaves its old slot.
    QVERIFY(child->setSelectedModel(change == "moveOwn" ? 1 : 2));
    child->cut();
    QVERIFY(child->setSelectedModel(0));
    child->insert();
    QCOMPARE(QByteArray(child->getRadioData().models[0].name), QByteArray(change == "moveOwn" ? "BRAVO" : "CHARLIE"));
  } else {
    QTemporaryDir dir;
    const QString path = dir.filePath("radio.kvr");
    MdiChild* source = change == "reload" ? child : document("kelvra-x9d+", {"ALPHA", "ZULU", "CHARLIE"});
    QVERIFY(source->saveFile(path, false));
    QVERIFY(child->loadFile(path, false));
  }
  QCOMPARE(editor && editor->isVisible(), staysOpen);
  QCOMPARE(spy.count(), 0);
  if (!staysOpen)
    QTRY_VERIFY(editor.isNull());
  else {
    // It edits its own model, wherever the rows have moved it.
    QCOMPARE(editor->getModelId(), row);
    QCOMPARE(showTab<GenericPanel>(editor, "Setup")->findChild<QLineEdit*>("name")->text(), QString("BRAVO"));
  }
}

namespace {

// The name box of the editor's Setup tab.
QLineEdit* nameBoxOf(ModelEdit* editor)
{
  GenericPanel* setup = showTab<GenericPanel>(editor, "Setup");
  return setup ? setup->findChild<QLineEdit*>("name") : nullptr;
}

// Escape in the editor, sent to its focused box as a key press would be.
void pressEscape(ModelEdit* editor)
{
  QVERIFY(activateWindowOf(editor));
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == editor ? focus : static_cast<QWidget*>(editor), Qt::Key_Escape);
}

}  // namespace

// Inside the document area, as the program runs it: a save renames the models' files,
// which leaves every open editor open; an edit in one of them after the save closes
// none of the others.
void TestModelEdit::saveKeepsOtherEditorsOpen()
{
  QMdiArea area;
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO", "CHARLIE", "DELTA"});
  area.addSubWindow(child);
  area.show();
  QPointer<ModelEdit> third = openEditor(child, 2);
  QPointer<ModelEdit> fourth = openEditor(child, 3);
  QVERIFY(third && fourth);
  QTemporaryDir dir;
  QVERIFY(child->saveFile(dir.filePath("radio.kvr"), true));
  QVERIFY(!child->isWindowModified());
  QVERIFY(typeInto(nameBoxOf(fourth), "DELTAX"));
  QCOMPARE(QByteArray(child->getRadioData().models[3].name), QByteArray("DELTAX"));
  QVERIFY(child->isWindowModified());
  QVERIFY(third && third->isVisible());
  QVERIFY(fourth && fourth->isVisible());
  QCOMPARE(third->getModelId(), 2);
  QCOMPARE(nameBoxOf(third)->text(), QString("CHARLIE"));
}

// Edit, save, Escape: the save's new file names are no edit of the editor, so the
// document stays as the save left it.
void TestModelEdit::saveThenEscapeLeavesDocumentClean()
{
  QMdiArea area;
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  area.addSubWindow(child);
  area.show();
  QPointer<ModelEdit> editor = openEditor(child, 1);
  QVERIFY(typeInto(nameBoxOf(editor), "BRAVOX"));
  QVERIFY(child->isWindowModified());
  QTemporaryDir dir;
  const QString path = dir.filePath("radio.kvr");
  QVERIFY(child->saveFile(path, true));
  QVERIFY(!child->isWindowModified());
  pressEscape(editor);
  QTRY_VERIFY(editor.isNull());
  QVERIFY(!child->isWindowModified());
}

// The title names the model and its file: a name typed into the name box shows there once the
// box is left, and a Save As shows the new file.
void TestModelEdit::titleFollowsNameAndFile()
{
  QMdiArea area;
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  area.addSubWindow(child);
  area.show();
  QTemporaryDir dir;
  const QString path = dir.filePath("renamed.kvr");
  const QString folder = g.eepromDir();
  ShellPrompts::setFileHandler([&path](QWidget*, const ShellPrompts::FileRequest&) { return path; });
  const auto restore = qScopeGuard([&folder]() {
    ShellPrompts::setFileHandler(nullptr);
    g.eepromDir(folder);
  });
  QPointer<ModelEdit> first = openEditor(child, 0);
  QPointer<ModelEdit> editor = openEditor(child, 1);
  QVERIFY(first && editor);
  const QString untitled = child->userFriendlyCurrentFile();
  QCOMPARE(editor->windowTitle(), QString("Editing model 2: BRAVO   (%1)").arg(untitled));

  QLineEdit* name = nameBoxOf(editor);
  QVERIFY(clickInto(name));
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClicks(name, "X");
  QVERIFY(leaveWithTab(name));
  QCOMPARE(QByteArray(child->getRadioData().models[1].name), QByteArray("BRAVOX"));
  QCOMPARE(editor->windowTitle(), QString("Editing model 2: BRAVOX   (%1)").arg(untitled));
  QCOMPARE(first->windowTitle(), QString("Editing model 1: ALPHA   (%1)").arg(untitled));

  QVERIFY(child->saveAs(false));
  QCOMPARE(child->userFriendlyCurrentFile(), QString("renamed.kvr"));
  QCOMPARE(editor->windowTitle(), QString("Editing model 2: BRAVOX   (renamed.kvr)"));
  QCOMPARE(first->windowTitle(), QString("Editing model 1: ALPHA   (renamed.kvr)"));
}

// Deleting a model above an open editor's model (its slots move up): the editor stays,
// on its model in its new row, and its next edit goes to that model.
void TestModelEdit::deleteAboveKeepsEditorOnItsModel()
{
  const bool removeSlots = g.removeModelSlots();
  g.removeModelSlots(true);
  QMdiArea area;
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO", "CHARLIE", "DELTA"});
  area.addSubWindow(child);
  area.show();
  int simulated = -1;
  ShellLaunchers& launchers = ShellLaunchers::instance();
  const auto savedSimulate = launchers.simulate;
  launchers.simulate = [&simulated](QWidget*, RadioData&, int modelIndex) { simulated = modelIndex; };
  const auto restore = qScopeGuard([&]() {
    launchers.simulate = savedSimulate;
    g.removeModelSlots(removeSlots);
    answerPromptsWithDefaults();
  });
  QPointer<ModelEdit> first = openEditor(child, 0);
  QPointer<ModelEdit> fourth = openEditor(child, 3);
  QVERIFY(first && fourth);
  ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& message) {
    return message.buttons & QMessageBox::Yes ? QMessageBox::Yes : message.defaultButton;
  });
  QTreeView* list = child->findChild<QTreeView*>("modelsList");
  QVERIFY(activateWindowOf(child));
  const QModelIndex bravo = child->getModelsListModel()->getIndexForModel(1);
  list->scrollTo(bravo);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(bravo).center());
  QCOMPARE(child->getCurrentModel(), 1);
  QTest::keyClick(list, Qt::Key_Delete);
  QCOMPARE(QByteArray(child->getRadioData().models[1].name), QByteArray("CHARLIE"));

  QVERIFY(fourth && fourth->isVisible());
  QCOMPARE(fourth->getModelId(), 2);
  QVERIFY2(fourth->windowTitle().startsWith("Editing model 3: DELTA"), qPrintable(fourth->windowTitle()));
  QCOMPARE(nameBoxOf(fourth)->text(), QString("DELTA"));
  QVERIFY(first && first->isVisible());
  QCOMPARE(first->getModelId(), 0);
  QVERIFY(typeInto(nameBoxOf(fourth), "DELTAX"));
  QCOMPARE(QByteArray(child->getRadioData().models[2].name), QByteArray("DELTAX"));
  QCOMPARE(QByteArray(child->getRadioData().models[1].name), QByteArray("CHARLIE"));
  // The simulator runs the model the editor shows.
  QTest::mouseClick(fourth->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
  QCOMPARE(simulated, 2);
}

// A profile change converts the document: its editors, bound to the models the conversion
// replaces, go first, with an edit still in a box.
void TestModelEdit::conversionTakesTheEditorsFirst()
{
  QMdiArea area;
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  area.addSubWindow(child);
  area.show();
  const auto restore = qScopeGuard([]() { answerPromptsWithDefaults(); });
  QPointer<ModelEdit> editor = openEditor(child, 1);
  QVERIFY(editor);
  QVERIFY(clickInto(nameBoxOf(editor)));
  QTest::keyClicks(QApplication::focusWidget(), "X");
  ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& message) {
    return message.buttons & QMessageBox::Apply ? QMessageBox::Apply : message.defaultButton;
  });
  useFirmware("kelvra-9x");
  child->onFirmwareChanged();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!editor);
  QCOMPARE(QByteArray(child->getRadioData().models[1].name).left(5), QByteArray("BRAVO"));
  QVERIFY(child->isUntitledDocument());
}

void TestModelEdit::simulateNeedsSimulator()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  ShellLaunchers& launchers = ShellLaunchers::instance();
  const auto saved = launchers.simulate;
  launchers.simulate = nullptr;
  ModelEdit* editor = openEditor(child, 0);
  QPushButton* button = editor->findChild<QPushButton*>("pushButton");
  QCOMPARE(button->text(), QString("Simulate"));
  QVERIFY(!button->isEnabled());
  editor->close();

  int simulated = -1;
  launchers.simulate = [&simulated](QWidget*, RadioData&, int modelIndex) { simulated = modelIndex; };
  child->openModelEditWindow(0);
  QTRY_VERIFY(child->findChildren<ModelEdit*>().size() == 1);
  editor = editorOf(child, 0);
  button = editor->findChild<QPushButton*>("pushButton");
  QVERIFY(button->isEnabled());
  button->click();
  QCOMPARE(simulated, 0);
  launchers.simulate = saved;
}

void TestModelEdit::geometryKeptAcrossWindows()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  ModelEdit* editor = openEditor(child, 0);
  editor->resize(1600, 950);
  editor->close();
  ModelEdit* next = openEditor(child, 1);
  QCOMPARE(next->size(), QSize(1600, 950));
}

namespace {

// Clicks the row of the list and makes it the only selected one.
void clickRow(QListWidget* list, int row)
{
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

int rowOfKey(QListWidget* list, int key)
{
  for (int row = 0; row < list->count(); ++row) {
    if (qint8(list->item(row)->data(Qt::UserRole).toByteArray().at(0)) == key)
      return row;
  }
  return -1;
}

}  // namespace

// Add on a named input without lines, cancelled: the name that no line uses any
// more goes, the document hears of it, and an edit in another model's editor
// leaves this editor open.
void TestModelEdit::cancelledAddKeepsEditorOpen()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  ModelData& model = child->getRadioData().models[0];
  std::strcpy(model.inputNames[6], "FLP");
  QPointer<ModelEdit> editor = openEditor(child, 0);
  QSignalSpy spy(editor.data(), &ModelEdit::modified);
  GenericPanel* inputs = showTab<GenericPanel>(editor, "Inputs");
  QListWidget* list = inputs->findChild<MixersListWidget*>();
  clickRow(list, rowOfKey(list, -7));
  onNextModal([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(QByteArray(model.inputNames[6]), QByteArray());
  QVERIFY(spy.count() > 0);
  QVERIFY(child->isWindowModified());

  ModelEdit* other = openEditor(child, 1);
  QLineEdit* name = showTab<GenericPanel>(other, "Setup")->findChild<QLineEdit*>("name");
  name->setFocus();
  QTest::keyClicks(name, "X");
  QTest::keyClick(name, Qt::Key_Return);
  QCOMPARE(QByteArray(child->getRadioData().models[1].name), QByteArray("BRAVOX"));
  QVERIFY(editor && editor->isVisible());

  // The file saved holds what the editor shows.
  QTemporaryDir dir;
  const QString path = dir.filePath("radio.kvr");
  QVERIFY(!savedBytes(child, path).isEmpty());
  MdiChild* reloaded = document("kelvra-x9d+", {});
  QVERIFY(reloaded->loadFile(path, false));
  QCOMPARE(QByteArray(reloaded->getRadioData().models[0].inputNames[6]), QByteArray());
  QCOMPARE(QByteArray(reloaded->getRadioData().models[1].name), QByteArray("BRAVOX"));
}

// A change of this editor's model that no tab reported (as a tab with a fault
// would leave it) is announced when the window stops being the active one: the
// document knows it, and the next refresh of the document keeps the editor open.
void TestModelEdit::unreportedChangeIsAnnounced()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  QPointer<ModelEdit> editor = openEditor(child, 0);
  ModelEdit* other = openEditor(child, 1);
  QApplication::setActiveWindow(editor);
  QVERIFY(editor->isActiveWindow());
  QSignalSpy spy(editor.data(), &ModelEdit::modified);
  std::strcpy(child->getRadioData().models[0].inputNames[3], "AIL");
  QApplication::setActiveWindow(other);
  QCOMPARE(spy.count(), 1);
  QVERIFY(child->isWindowModified());
  QLineEdit* name = showTab<GenericPanel>(other, "Setup")->findChild<QLineEdit*>("name");
  name->setFocus();
  QTest::keyClicks(name, "X");
  QTest::keyClick(name, Qt::Key_Return);
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(spy.count(), 1);
}

void TestModelEdit::keysOfATabbedDialog_data()
{
  QTest::addColumn<QString>("tab");
  QTest::newRow("Mixes list") << "Mixes";
  QTest::newRow("Inputs list") << "Inputs";
  QTest::newRow("Setup name") << "Setup";
}

// Inside the document area of the main window, as the program runs it.
void TestModelEdit::keysOfATabbedDialog()
{
  QFETCH(QString, tab);
  QMdiArea area;
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  area.addSubWindow(child);
  MdiChild* second = document("kelvra-x9d+", {"BRAVO"});
  area.addSubWindow(second);
  area.show();
  area.setActiveSubWindow(area.subWindowList().first());
  QPointer<ModelEdit> editor = openEditor(child, 0);
  QVERIFY(editor);
  QTabWidget* tabs = tabsOf(editor);
  GenericPanel* panel = showTab<GenericPanel>(editor, tab);
  QWidget* focus = tab == "Setup" ? static_cast<QWidget*>(panel->findChild<QLineEdit*>("name"))
                                  : static_cast<QWidget*>(panel->findChild<MixersListWidget*>());
  QApplication::setActiveWindow(editor);
  focus->setFocus();
  const int index = tabs->currentIndex();
  QMdiSubWindow* active = area.activeSubWindow();

  QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), index + 1);
  QCOMPARE(area.activeSubWindow(), active);
  QTest::keyClick(tabs->currentWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(tabs->currentIndex(), index);
  QCOMPARE(area.activeSubWindow(), active);
  QTest::keyClick(tabs->currentWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), index + 1);
  QTest::keyClick(tabs->currentWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(tabs->currentIndex(), index);
  QCOMPARE(area.activeSubWindow(), active);

  focus->setFocus();
  QTest::keyClick(focus, Qt::Key_Escape);
  QVERIFY(!editor || !editor->isVisible());
  QTRY_VERIFY(editor.isNull());
}

void TestModelEdit::everyTabFitsTheScreen_data()
{
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("firmware");
  for (const char* language : {"en", "cs", "de", "es", "fi", "fr", "it", "pl", "sv", "zh_CN"})
    QTest::newRow(qPrintable(QString("x9d+ %1").arg(language))) << language << "kelvra-x9d+";
  QTest::newRow("9x de") << "de" << "kelvra-9x";
  QTest::newRow("x12s de") << "de" << "kelvra-x12s";
}

// Every tab, clicked, leaves the whole window inside the screen; a panel wider
// than what is left scrolls sideways.
void TestModelEdit::everyTabFitsTheScreen()
{
  QFETCH(QString, language);
  QFETCH(QString, firmware);
  g.locale(language);
  Translations::installTranslators();
  if (language == "de")
    QVERIFY(QCoreApplication::translate("ModelEdit", "Flight Modes") != "Flight Modes");
  MdiChild* child = document(firmware, {"ALPHA"});
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(QTest::qWaitForWindowExposed(editor));
  const QRect screen = editor->screen()->availableGeometry();
  QTabWidget* tabs = tabsOf(editor);
  for (int i = 0; i < tabs->count(); ++i) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
    QCOMPARE(tabs->currentIndex(), i);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY2(screen.contains(editor->frameGeometry()),
             qPrintable(QString("%1: %2 x %3 at %4, %5").arg(tabs->tabText(i)).arg(editor->frameGeometry().width())
                          .arg(editor->frameGeometry().height()).arg(editor->x()).arg(editor->y())));
    QScrollArea* area = tabs->currentWidget()->findChild<QScrollArea*>();
    QWidget* panel = area->widget();
    QVERIFY(panel->width() <= area->viewport()->width() || area->horizontalScrollBar()->isVisible());
  }
  editor->close();
  g.locale(QString());
  Translations::installTranslators();
}

QTEST_MAIN(TestModelEdit)
#include "tst_modeledit.moc"
