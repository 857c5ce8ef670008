// The main window and the model editor minimised and restored on a desktop whose window manager
// honours it (run by desktoprun.sh), then closed.

#include "shelltestsupport.h"

#include "genericpanel.h"
#include "mainwindow.h"
#include "modeledit.h"
#include "modeledit/pilotinput.h"
#include "radiodata.h"
#include "shelllaunchers.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

#include <cstring>

namespace {
  // Minimised by the window manager, then back in front: each step waits for the X server.
  bool minimiseAndRestore(QWidget* window)
  {
    window->showMinimized();
    // showMinimized() sets the widget's own state at once, so isMinimized() alone could pass
    // before the window manager has acted. The native window losing its exposure is the proof. The
    // window must have been shown before, or windowHandle() is null.
    if (!QTest::qWaitFor([window]() { return window->isMinimized() && !window->windowHandle()->isExposed(); }))
      return false;
    window->showNormal();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
  }

  // Separators become "|", so a comparison of two lists also notices a moved or doubled separator.
  // The match includes the mnemonic "&"; with no such menu the list is empty.
  QStringList fileMenuTexts(MainWindow& window)
  {
    QStringList texts;
    for (QAction* act : window.menuBar()->actions()) {
      if (act->text() == "&File") {
        for (QAction* entry : act->menu()->actions())
          texts << (entry->isSeparator() ? QString("|") : entry->text());
      }
    }
    return texts;
  }
}

// Each row starts from a fresh folder and prompt script in init(), builds its own MainWindow on
// the stack and ends in closeWindow(), which checks that no document is left over.
class TestWindowStates : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindowMinimisedWithDocument_data();
    void mainWindowMinimisedWithDocument();
    void editedEditorMinimised_data();
    void editedEditorMinimised();

  private:
    QString makeRadioFile();
    void closeWindow(MainWindow& window);

    PromptScript prompts;
    QScopedPointer<QTemporaryDir> dir;
};

void TestWindowStates::initTestCase()
{
  // A skip in initTestCase() skips the whole class, so nothing below runs on other platforms.
  if (QGuiApplication::platformName() != "xcb")
    QSKIP("needs an X display with a window manager (desktoprun.sh)");
  initAppTestRegistries();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.showSplash(false);
  installModelEditLaunchers();
}

void TestWindowStates::init()
{
  // Replacing the old QTemporaryDir deletes its folder, so no row sees a file saved by the row
  // before.
  dir.reset(new QTemporaryDir());
  prompts.clear();
  prompts.install();
  g.mdiWinGeo(QByteArray());
  g.id(0);
  useFirmware("kelvra-x9d+");
}

void TestWindowStates::cleanup()
{
  // Qt Test runs this after a failed row too, so installed prompts never outlast their row.
  prompts.uninstall();
}

// Builds the document in an MdiChild of its own, without a main window, and returns an empty
// string if saving failed; callers check for that before opening the file.
QString TestWindowStates::makeRadioFile()
{
  MdiChild child;
  child.newFile(false);
  for (int slot : {0, 1}) {
    child.newModel(slot);
    // Slot 0 becomes GLIDER and slot 1 TRAINER; the editor test later turns GLIDER into GLIDERS.
    std::strcpy(child.getRadioData().models[slot].name, slot ? "TRAINER" : "GLIDER");
  }
  const QString path = dir->filePath("two_models.kvr");
  const bool saved = child.saveFile(path);
  child.setWindowModified(false);
  return saved ? path : QString();
}

// Closed as the pilot closes it, every change discarded.
void TestWindowStates::closeWindow(MainWindow& window)
{
  for (QMdiSubWindow* win : window.documentArea()->subWindowList()) {
    if (MdiChild* child = qobject_cast<MdiChild*>(win->widget()))
      child->setWindowModified(false);
  }
  QVERIFY(window.close());
  // Objects released with deleteLater() wait for an event loop, and none is running here. Sending
  // the deferred deletes by hand lets them go before the list is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(window.documentArea()->subWindowList().isEmpty());
}

void TestWindowStates::mainWindowMinimisedWithDocument_data()
{
  QTest::addColumn<bool>("newDocument");
  QTest::newRow("opened file") << false;
  QTest::newRow("new document (Ctrl+N)") << true;
}

// Minimised twice and restored: the document stays, is the active one again and has its menu
// entries back, each once.
void TestWindowStates::mainWindowMinimisedWithDocument()
{
  QFETCH(bool, newDocument);
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(activateWindowOf(&window));
  if (newDocument) {
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  }
  else {
    const QString file = makeRadioFile();
    QVERIFY(!file.isEmpty());
    window.openFile(file);
  }
  QCOMPARE(window.documentArea()->subWindowList().size(), 1);
  MdiChild* child = window.activeMdiChild();
  QVERIFY(child);
  // Taken before the first minimise as the reference for the comparison at the end. The count
  // check below also rules out an empty list, which would make that comparison meaningless.
  const QStringList menu = fileMenuTexts(window);
  QCOMPARE(menu.count("Edit Radio Settings"), 1);

  for (int round = 0; round < 2; ++round)
    QVERIFY(minimiseAndRestore(&window));
  QCOMPARE(window.documentArea()->subWindowList().size(), 1);
  // Polls, because the document may become active again only after further events have been
  // handled.
  QTRY_COMPARE(window.activeMdiChild(), child);
  QCOMPARE(fileMenuTexts(window), menu);
  closeWindow(window);
}

void TestWindowStates::editedEditorMinimised_data()
{
  QTest::addColumn<bool>("mainWindowToo");
  QTest::newRow("editor") << false;
  QTest::newRow("editor, then the main window") << true;
}

// One letter of the name, then Tab: the document holds the change, and keeps it through a
// minimise of the editor (and of the main window) and the editor's close with Escape.
void TestWindowStates::editedEditorMinimised()
{
  QFETCH(bool, mainWindowToo);
  const QString file = makeRadioFile();
  QVERIFY(!file.isEmpty());
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.openFile(file);
  MdiChild* child = window.activeMdiChild();
  QVERIFY(child);
  QVERIFY(activateWindowOf(&window));
  QTreeView* list = child->findChild<QTreeView*>("modelsList");
  list->setFocus();
  // The checks below read models[0], so this first row has to be the one for slot 0.
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  // The QPointer turns null when the editor is deleted; the test uses that to see that the editor
  // survives the minimising and later that it has closed.
  QPointer<ModelEdit> editor = child->findChild<ModelEdit*>();
  QVERIFY(editor);
  QVERIFY(QTest::qWaitForWindowExposed(editor));

  // The Setup tab, shown first.
  QVERIFY(!editor->getPanels().isEmpty());
  QLineEdit* name = editor->getPanels().first()->findChild<QLineEdit*>("name");
  QVERIFY(name && name->isVisible());
  QVERIFY(clickInto(name));
  // The click may put the cursor anywhere in the text; End makes sure the letter is appended,
  // giving GLIDERS.
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClicks(name, "S");
  QVERIFY(leaveWithTab(name));
  QCOMPARE(QString(child->getRadioData().models[0].name), QString("GLIDERS"));
  QVERIFY(child->isWindowModified());

  for (int round = 0; round < 2; ++round)
    QVERIFY(minimiseAndRestore(editor));
  if (mainWindowToo) {
    QVERIFY(minimiseAndRestore(&window));
    QVERIFY(editor);
    QVERIFY(activateWindowOf(editor));
  }
  QVERIFY(editor->isVisible());
  // QTest delivers the key straight to the widget it is given, so it goes to the focused one, as a
  // real key press would, and to the editor itself if nothing has the focus.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor.data(), Qt::Key_Escape);
  QTRY_VERIFY(editor.isNull());
  QCOMPARE(QString(child->getRadioData().models[0].name), QString("GLIDERS"));
  QVERIFY(child->isWindowModified());
  closeWindow(window);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file rather than in a header.
QTEST_MAIN(TestWindowStates)
#include "tst_windowstates.moc"
