// The windows bound to a model of a document (its editor on each tab and the simulator started
// there, its print window, Compare Models) while the document moves, replaces or reallocates
// its models.

#include "shelltestsupport.h"

#include "../modeledit/modeledittestsupport.h"
#include "../modeledit/pilotinput.h"
#include "listedmodel.h"
#include "printdialog.h"
#include "wizarddialog.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

#include <cstring>

namespace {

// Each entry becomes one data row of editorOnEachTabFollowsItsModel. clickTab compares it with the
// tab text exactly, so a retitled tab has to be retitled here too or its row fails.
const QStringList editorTabs{"Setup", "Heli", "Flight Modes", "Inputs", "Mixes", "Outputs", "Curves",
                             "Logical Switches", "Special Functions", "Telemetry"};

// Finds the row by name because steps move the models around. The first match wins: after a
// duplicate BRAVO is in rows 1 and 3, and the answer is 1. Empty slots are passed over, and -1
// tells the tests that a model is gone.
int rowOf(MdiChild* child, const QString& name)
{
  const RadioData& radio = child->getRadioData();
  for (int row = 0; row < radio.models.size(); ++row) {
    if (!radio.models[row].isEmpty() && QString(radio.models[row].name) == name)
      return row;
  }
  return -1;
}

QTreeView* listOf(MdiChild* child)
{
  return child->findChild<QTreeView*>("modelsList");
}

// Clicks the row of that slot in the models list (with Ctrl: adds it to the selection).
void clickSlot(MdiChild* child, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  QTreeView* list = listOf(child);
  const QModelIndex index = child->getModelsListModel()->getIndexForModel(row);
  // The row has to be in view before its rectangle is taken. visualRect answers in viewport
  // coordinates, which is why the click goes to the viewport and not to the tree view itself.
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
}

// The row is looked up at the moment of the click, so this still hits the right model after an
// earlier step has shifted it. The name has to be present, as a -1 would go straight on to
// clickSlot.
void clickModel(MdiChild* child, const QString& name)
{
  clickSlot(child, rowOf(child, name));
}

// A key typed into the models list, the focused box of the active document window.
void keyOnList(MdiChild* child, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  // Qt matches shortcuts by the focused widget and the active window, so the focus comes first.
  // Callers activate the document window themselves when another one may be in front.
  listOf(child)->setFocus();
  QTest::keyClick(listOf(child), key, modifiers);
}

// Builds the data for a drop or a paste without going through the clipboard. The caller owns the
// result: the drop tests keep it in a scoped pointer, and the paste step hands it to the
// clipboard.
QMimeData* modelsMimeData(MdiChild* child, const QString& name)
{
  TreeModel* models = child->getModelsListModel();
  QMimeData* data = models->getModelsMimeData({models->getIndexForModel(rowOf(child, name))});
  models->getHeaderMimeData(data);
  return data;
}

// A drag entering `target`, moved to `at` and dropped there, as the toolkit delivers it.
bool dropOn(QWidget* target, const QPoint& at, const QMimeData* data, Qt::KeyboardModifiers modifiers)
{
  // Both actions are offered, so the modifiers can settle which one it becomes. The enter event
  // has to be sent first, because Qt picks the receiving widget from it and delivers the move and
  // the drop there. Only the acceptance of the drop is reported.
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, offered, data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, offered, data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, offered, data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

// Goes to the box through the Setup panel, so a test may ask for it after walking through other
// tabs. Null when that panel is not found.
QLineEdit* nameBoxOf(ModelEdit* editor)
{
  GenericPanel* setup = showTab<GenericPanel>(editor, "Setup");
  return setup ? setup->findChild<QLineEdit*>("name") : nullptr;
}

// Clicks the editor's tab of that title; false when it has none.
bool clickTab(ModelEdit* editor, const QString& title)
{
  QTabBar* bar = tabsOf(editor)->tabBar();
  for (int i = 0; i < bar->count(); ++i) {
    if (bar->tabText(i) == title) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
      // Reading the index back makes a click that did not switch the tab count as a failure, not
      // just a missing title.
      return tabsOf(editor)->currentIndex() == i;
    }
  }
  return false;
}

// The modal wizard of a test: it runs its own event loop as the real one does and
// finishes with a model of that name.
bool finishingWizard(QWidget* parent, const GeneralSettings&, unsigned, const ModelData& model, ModelData* result)
{
  QDialog dialog(parent);
  // Queued before exec because exec blocks. The timer fires once the dialog's own loop runs, and
  // accepts it there.
  QTimer::singleShot(0, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  *result = model;
  // Only the name differs from the model handed in, so runStep can find the finished model by it.
  std::strcpy(result->name, "WIZARD");
  return true;
}

}  // namespace

// Each data row runs between init and cleanup with an area and documents of its own. The settings
// g and the launchers outlive a row, so whatever a test changes in them has to be put back, even
// when a check fails halfway.
class TestBoundWindows : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      installModelEditLaunchers();
      installModelWizardLauncher();
      installPrintingLaunchers();
      // Read after the launchers are installed. Taken any earlier, cleanup would put back whatever
      // stood there before the real wizard.
      realWizard = ShellLaunchers::instance().modelWizard;
    }

    void init()
    {
      area.reset(new QMdiArea());
      area->resize(1000, 700);
    }

    void cleanup()
    {
      // The documents sit in the area as sub-windows, so they are closed before it is destroyed.
      // The prompts are uninstalled later still, so a question asked on closing would meet the
      // test's handler and not wait for a user.
      closeDocuments(documents);
      area.reset();
      ShellLaunchers::instance().modelWizard = realWizard;
      prompts.uninstall();
      prompts.clear();
    }

    // Alt+A on the models list with a model's editor open, and Escape on the wizard: the
    // document is as it was and the editor stays on its model, every tab of it usable.
    void cancelledWizardKeepsEditorOnItsModel()
    {
      const int action = g.newModelAction();
      // QVERIFY and QCOMPARE return from the function on failure, so a plain reset at the end
      // could be skipped. The guard runs on each way out.
      const auto restore = qScopeGuard([&]() { g.newModelAction(action); });
      g.newModelAction(0);
      MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
      // With 0 the document was filled without a dialog; with 1 Alt+A opens the wizard.
      g.newModelAction(1);
      QTreeView* list = listOf(child);
      list->setFocus();
      QVERIFY(child->setSelectedModel(0));
      // Down and then Up ends on row 0 again, so Return opens the editor of ALPHA.
      QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Up);
      QTest::keyClick(list, Qt::Key_Return);
      QPointer<ModelEdit> editor = editorOf(child, 0);
      QVERIFY(editor);
      const QByteArray before = modelBytes(child->getRadioData().models[0]);
      // The editor has just been opened and may be the active window, while Alt+A is meant for the
      // list of the document.
      QVERIFY(activateWindowOf(child));
      bool cancelled = false;
      // Registered before the key is sent, since the key does not return until the modal dialog
      // has closed. The flag stays false when no dialog appears or when it is not the wizard.
      onNextModal([&cancelled](QDialog* dialog) {
        cancelled = qobject_cast<WizardDialog*>(dialog) != nullptr;
        QTest::keyClick(dialog, Qt::Key_Escape);
      });
      QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
      QVERIFY(cancelled);
      // No slot with the default name may be left behind, and the bytes of ALPHA must not have
      // changed.
      QCOMPARE(rowOf(child, "New model"), -1);
      QCOMPARE(modelBytes(child->getRadioData().models[0]), before);
      QVERIFY(editor && editor->isVisible());
      QCOMPARE(editor->getModelId(), 0);
      for (const QString& title : tabTitles(editor))
        QVERIFY2(clickTab(editor, title), qPrintable(title));
      // Typing shows that the editor still writes into the record the document holds now, and not
      // into one that was replaced while the wizard was open.
      QVERIFY(typeInto(nameBoxOf(editor), "ALPHAX"));
      QCOMPARE(QByteArray(child->getRadioData().models[0].name), QByteArray("ALPHAX"));
    }

    void stepsKeepBoundWindowsOnTheirModel_data();
    void stepsKeepBoundWindowsOnTheirModel();
    void editorOnEachTabFollowsItsModel_data();
    void editorOnEachTabFollowsItsModel();

  private:
    // The document joins the list before anything else can fail, so cleanup closes it in any case.
    // Showing the area and activating its window are needed for keys and clicks to arrive.
    MdiChild* document(const QString& firmware, const QStringList& names)
    {
      MdiChild* child = makeDocument(firmware, names);
      documents << child;
      area->addSubWindow(child);
      area->show();
      activateWindowOf(area.data());
      return child;
    }

    void runStep(MdiChild* child, const QString& step);
    // `tab` is the one the editor is left on while the step runs. With staysOpen false the run
    // ends once the editor and print window are gone; everyTab walks through all tabs afterwards.
    void runWithBoundWindows(const QString& firmware, const QString& step, const QString& tab, bool staysOpen,
                             bool everyTab);

    QScopedPointer<QMdiArea> area;
    QList<QPointer<MdiChild>> documents;
    PromptScript prompts;
    decltype(ShellLaunchers::modelWizard) realWizard;
};

void TestBoundWindows::stepsKeepBoundWindowsOnTheirModel_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QString>("step");
  QTest::addColumn<bool>("staysOpen");
  struct Step
  {
    const char* firmware;
    const char* step;
    bool staysOpen;  // the editor and the print window; Compare Models always stays
  };
  // Three steps expect the editor and print window to close: BRAVO is overwritten, BRAVO is
  // deleted, or the document changes to another radio. In the others BRAVO lives on, perhaps in
  // another row.
  const Step steps[] = {
    {"kelvra-x9d+", "wizard finished", true},
    {"kelvra-x12s", "wizard finished", true},
    {"kelvra-x9d+", "wizard cancelled", true},
    {"kelvra-x12s", "wizard cancelled", true},
    {"kelvra-x9d+", "add", true},
    {"kelvra-x12s", "add", true},
    {"kelvra-x9d+", "paste on another", true},
    {"kelvra-x9d+", "paste on own", false},
    {"kelvra-x9d+", "insert above", true},
    {"kelvra-x12s", "insert above", true},
    {"kelvra-x9d+", "duplicate", true},
    {"kelvra-x12s", "duplicate", true},
    {"kelvra-x9d+", "cut and insert another above", true},
    {"kelvra-x9d+", "delete above, slots removed", true},
    {"kelvra-x12s", "delete above", true},
    {"kelvra-x9d+", "delete own", false},
    {"kelvra-x9d+", "move up", true},
    {"kelvra-x9d+", "move down", true},
    {"kelvra-x12s", "move up", true},
    {"kelvra-x9d+", "drag above", true},
    {"kelvra-x9d+", "drag own to the top", true},
    {"kelvra-x12s", "category move", true},
    {"kelvra-x9d+", "paste converted from another radio", true},
    {"kelvra-x9d+", "save as", true},
    {"kelvra-x9d+", "profile of another radio", false},
  };
  // The step text is the row's label and also what runStep compares, so the two must be changed
  // together. The firmware in the label keeps repeated steps apart, as in "kelvra-x9d+, add".
  for (const Step& step : steps)
    QTest::addRow("%s, %s", step.firmware, step.step) << QString(step.firmware) << QString(step.step) << step.staysOpen;
}

// Starts from ALPHA, BRAVO and CHARLIE in rows 0 to 2. Each step works through the list as a user
// would where it can, and most check their own effect, so that the windows cannot pass merely
// because nothing happened. A failed check returns from here only; the caller has to ask whether
// the test failed.
void TestBoundWindows::runStep(MdiChild* child, const QString& step)
{
  ShellLaunchers& launchers = ShellLaunchers::instance();
  const int capacity = getCurrentFirmware()->getCapability(CAP_MODELS);
  if (step.startsWith("wizard")) {
    g.newModelAction(1);
    if (step == "wizard finished")
      launchers.modelWizard = finishingWizard;
    else
      onNextModal([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    clickModel(child, "CHARLIE");
    keyOnList(child, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(rowOf(child, "WIZARD") >= 0, step == "wizard finished");
  }
  else if (step == "add") {
    clickModel(child, "CHARLIE");
    keyOnList(child, Qt::Key_A, Qt::AltModifier);
    // The new model is recognised by its default name or by slot 3 being in use, the first one
    // after the three models.
    QVERIFY(rowOf(child, "New model") >= 0 || child->getRadioData().models[3].used);
  }
  else if (step.startsWith("paste on")) {
    clickModel(child, "ALPHA");
    keyOnList(child, Qt::Key_C, Qt::ControlModifier);
    clickModel(child, step == "paste on own" ? "BRAVO" : "CHARLIE");
    keyOnList(child, Qt::Key_V, Qt::ControlModifier);
    // Both targets hold a model, so the replacement question must have come up; the handler
    // answers it with Yes.
    QVERIFY(prompts.saw("You are replacing an existing model"));
  }
  else if (step == "insert above") {
    clickModel(child, "CHARLIE");
    keyOnList(child, Qt::Key_C, Qt::ControlModifier);
    clickModel(child, "ALPHA");
    keyOnList(child, Qt::Key_I, Qt::ControlModifier);
    // The copy of CHARLIE takes row 0 and pushes ALPHA to 1 and BRAVO from 1 to 2.
    QCOMPARE(rowOf(child, "BRAVO"), 2);
  }
  else if (step == "duplicate") {
    clickModel(child, "BRAVO");
    keyOnList(child, Qt::Key_U, Qt::ControlModifier);
    // The copy lands in row 3, behind CHARLIE. The original keeps row 1, which is the one the
    // caller's lookup by name returns.
    QCOMPARE(child->getRadioData().models[3].name, "BRAVO");
  }
  else if (step == "cut and insert another above") {
    clickModel(child, "CHARLIE");
    keyOnList(child, Qt::Key_X, Qt::ControlModifier);
    clickModel(child, "ALPHA");
    keyOnList(child, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(rowOf(child, "CHARLIE"), 0);
  }
  else if (step.startsWith("delete")) {
    // When the radio's capability is 0, slot removal is switched on for every delete step;
    // otherwise only for the step that names it. BRAVO's row after a delete above depends on this,
    // so the caller looks it up again.
    g.removeModelSlots(step.contains("slots removed") || !capacity);
    clickModel(child, step == "delete own" ? "BRAVO" : "ALPHA");
    keyOnList(child, Qt::Key_Delete);
    QCOMPARE(rowOf(child, step == "delete own" ? "BRAVO" : "ALPHA"), -1);
  }
  else if (step == "move up") {
    clickModel(child, "BRAVO");
    keyOnList(child, Qt::Key_X, Qt::ControlModifier);
    clickModel(child, "ALPHA");
    keyOnList(child, Qt::Key_I, Qt::ControlModifier);
    // BRAVO is cut before it is inserted at row 0, and its windows are expected to last through
    // both halves.
    QCOMPARE(rowOf(child, "BRAVO"), 0);
  }
  else if (step == "move down") {
    clickModel(child, "BRAVO");
    keyOnList(child, Qt::Key_X, Qt::ControlModifier);
    // Row 4 holds no model that could be found by name, so it is clicked by number. Pasting there
    // moves BRAVO from 1 to 4.
    clickSlot(child, 4);
    keyOnList(child, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rowOf(child, "BRAVO"), 4);
  }
  else if (step.startsWith("drag")) {
    QTreeView* list = listOf(child);
    const bool own = step.contains("own");
    // A drop event does not take over its data, so the scoped pointer frees it after the drop.
    QScopedPointer<QMimeData> data(modelsMimeData(child, own ? "BRAVO" : "CHARLIE"));
    const QRect top = list->visualRect(child->getModelsListModel()->getIndexForModel(0));
    // Shift proposes the move; the top edge of the first row places the models before it.
    QVERIFY(dropOn(list->viewport(), QPoint(top.center().x(), top.top() + 1), data.data(), Qt::ShiftModifier));
    QCOMPARE(rowOf(child, own ? "BRAVO" : "CHARLIE"), 0);
  }
  else if (step == "category move") {
    QMenu* menu = child->getAction(MdiChild::ACT_MDL_MOVE)->menu();
    clickModel(child, "BRAVO");
    QVERIFY(menu);
    QList<QAction*> entries = menu->actions();
    // The two entries correspond to the two categories the caller set up. The second one takes
    // BRAVO from category 0 to 1.
    QCOMPARE(entries.size(), 2);
    entries[1]->trigger();
    QCOMPARE(child->getRadioData().models[rowOf(child, "BRAVO")].category, 1);
  }
  else if (step == "paste converted from another radio") {
    MdiChild* other = makeDocument("kelvra-x12s", {"ZULU"});
    documents << other;
    QScopedPointer<QMimeData> data(modelsMimeData(other, "ZULU"));
    // The other document was made for the X12S. Going back to the X9D+ before the paste makes the
    // data foreign to the target, so that it has to be converted.
    useFirmware("kelvra-x9d+");
    // The clipboard takes ownership, so the scoped pointer must let go of the data or it would be
    // deleted twice.
    QApplication::clipboard()->setMimeData(data.take());
    clickSlot(child, 3);
    keyOnList(child, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rowOf(child, "ZULU"), 3);
  }
  else if (step == "save as") {
    QTemporaryDir dir;
    // The answer to the file dialog is queued before saveAs asks for it. The folder lasts until
    // the end of this branch, after the save.
    prompts.files << dir.filePath("saved.kvr");
    QVERIFY(child->saveAs());
  }
  else if (step == "profile of another radio") {
    useFirmware("kelvra-9x");
    child->onFirmwareChanged();
  }
  else {
    // Catches a step in the data table that has no branch here, which would otherwise pass as a
    // step without effect.
    QFAIL(qPrintable("no such step: " + step));
  }
}

void TestBoundWindows::stepsKeepBoundWindowsOnTheirModel()
{
  QFETCH(QString, firmware);
  QFETCH(QString, step);
  QFETCH(bool, staysOpen);
  runWithBoundWindows(firmware, step, "Setup", staysOpen, false);
}

void TestBoundWindows::editorOnEachTabFollowsItsModel_data()
{
  QTest::addColumn<QString>("tab");
  for (const QString& tab : editorTabs)
    QTest::newRow(qPrintable(tab)) << tab;
}

// Every model in a new record (a cancelled wizard) with the editor on each tab in turn.
void TestBoundWindows::editorOnEachTabFollowsItsModel()
{
  QFETCH(QString, tab);
  runWithBoundWindows("kelvra-x9d+", "wizard cancelled", tab, true, true);
}

// The model BRAVO in row 2 of ALPHA, BRAVO and CHARLIE has its editor open on `tab`, its
// print window and a Compare Models window it was dropped on, then the step runs in the
// models list.
void TestBoundWindows::runWithBoundWindows(const QString& firmware, const QString& step, const QString& tab,
                                           bool staysOpen, bool everyTab)
{
  ShellLaunchers& launchers = ShellLaunchers::instance();
  const int action = g.newModelAction();
  const bool removeSlots = g.removeModelSlots();
  const auto savedSimulate = launchers.simulate;
  QString simulated;
  // Stands in for the simulator and notes the name in the row it was given, or an empty one for a
  // row out of range. The final check then compares a model and not just a row number.
  launchers.simulate = [&simulated](QWidget*, RadioData& radioData, int row) {
    simulated = row >= 0 && row < radioData.models.size() ? QString(radioData.models[row].name) : QString();
  };
  // Declared after `simulated`, so it is destroyed first and the launcher never outlives the
  // string it refers to.
  const auto restore = qScopeGuard([&]() {
    g.newModelAction(action);
    g.removeModelSlots(removeSlots);
    launchers.simulate = savedSimulate;
  });
  g.newModelAction(0);
  g.removeModelSlots(false);
  MdiChild* child = document(firmware, {"ALPHA", "BRAVO", "CHARLIE"});
  // The category step needs two categories to move between. The data is edited directly, so the
  // list has to be refreshed before its rows are clicked.
  if (step == "category move") {
    RadioData& radio = child->getRadioData();
    radio.categories.clear();
    radio.categories << CategoryData("One") << CategoryData("Two");
    for (ModelData& model : radio.models)
      model.category = 0;
    child->refresh();
  }
  prompts.install();
  // Every question is answered Yes (a replacement), every conversion Apply.
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    // Replaces the message answers of the script just installed, while its queue of file names
    // still serves the "save as" step. Keeping the messages lets runStep ask what was seen.
    prompts.messages.append(message);
    if (message.buttons & QMessageBox::Yes)
      return QMessageBox::Yes;
    if (message.buttons & QMessageBox::Apply)
      return QMessageBox::Apply;
    return QMessageBox::Ok;
  });

  QVERIFY(activateWindowOf(child));
  clickModel(child, "BRAVO");
  keyOnList(child, Qt::Key_P, Qt::ControlModifier);
  QPointer<PrintDialog> print = child->findChild<PrintDialog*>();
  QVERIFY(print);
  // Its parent is the area and not the document, unlike the print window, which is found among the
  // document's children.
  QPointer<QWidget> compare = launchers.compare(area.data(), getCurrentFirmware());
  compare->show();
  QScopedPointer<QMimeData> dropped(modelsMimeData(child, "BRAVO"));
  QVERIFY(dropOn(compare, compare->rect().center(), dropped.data(), Qt::NoModifier));
  QVERIFY(activateWindowOf(child));
  keyOnList(child, Qt::Key_Return);
  QPointer<ModelEdit> editor = editorOf(child, 1);
  QVERIFY(editor);
  QVERIFY(activateWindowOf(editor));
  QVERIFY2(clickTab(editor, tab), qPrintable(tab));
  // Taken after all windows are open, so the comparison below covers the step alone.
  const QByteArray bound = ListedModel::recordBytes(child->getRadioData().models[1]);

  QVERIFY(activateWindowOf(child));
  runStep(child, step);
  if (QTest::currentTestFailed())
    return;
  // Windows closed with deleteLater are destroyed now, since control has not returned to the main
  // loop. The QPointers below then tell a closed window from one still alive.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Compare Models holds what was dropped on it, whatever the document does.
  QVERIFY(compare && compare->isVisible());
  QVERIFY(compare->findChild<QTextEdit*>()->toPlainText().contains("BRAVO"));
  if (!staysOpen) {
    // Retries for a while, as closing may need further turns of the event loop.
    QTRY_VERIFY(editor.isNull() && print.isNull());
    return;
  }
  // The row is found anew, for example 2 after "insert above", and the record there must match the
  // one from before the step byte for byte.
  const int row = rowOf(child, "BRAVO");
  QVERIFY(row >= 0);
  QCOMPARE(ListedModel::recordBytes(child->getRadioData().models[row]), bound);

  // The print window builds its report again from the model (Style, then OK).
  QVERIFY(print && print->isVisible());
  onNextModal([](QDialog* dialog) { dialog->findChild<QPushButton*>("pbOK")->click(); });
  QTest::mouseClick(print->findChild<QPushButton*>("styleButton"), Qt::LeftButton);
  QCOMPARE(print->windowTitle(), QString("BRAVO"));
  const QString report = print->reportDocument()->toPlainText();
  // A print window that had kept its row number would be caught here: after "insert above" row 1
  // holds ALPHA.
  QVERIFY2(report.contains("BRAVO") && !report.contains("ALPHA") && !report.contains("CHARLIE"), qPrintable(report));

  // The editor shows the model in its row now (each tab, when asked); an edit goes there, and
  // so does the simulator started from it.
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->getModelId(), row);
  QVERIFY(activateWindowOf(editor));
  if (everyTab) {
    for (const QString& title : tabTitles(editor))
      QVERIFY2(clickTab(editor, title), qPrintable(title));
  }
  // The edit must reach the row found above; nothing has moved since, so the number still holds.
  QVERIFY(typeInto(nameBoxOf(editor), "BRAVOX"));
  QCOMPARE(QByteArray(child->getRadioData().models[row].name), QByteArray("BRAVOX"));
  QTest::mouseClick(editor->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
  QCOMPARE(simulated, QString("BRAVOX"));
}

// Runs with a QApplication, which widgets, clicks and the clipboard need.
QTEST_MAIN(TestBoundWindows)
#include "tst_boundwindows.moc"
