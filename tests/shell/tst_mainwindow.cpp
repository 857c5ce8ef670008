#include "shelltestsupport.h"
#include "services/settingsfile.h"

#include "mainwindow.h"
#include "mdichild.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "translations.h"
#include "treemodel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <cstring>

// Stand-ins of the synchronisation job and its progress window, recording what reaches them.
class FakeSyncJob : public QObject
{
    Q_OBJECT

  public:
    // Static, so that the count can still be read after the job has been deleted, and atomic
    // because run() raises it in the worker thread while the test reads it in its own.
    static QAtomicInt runs;
    QThread* ranIn = nullptr;

  public slots:
    // Emits each signal once with fixed values, which sdSyncRunsOneJobInAThread() finds again in
    // FakeProgress: a maximum of 3, a value of 2, the message "1:copied" and the info "done".
    // finished() has to stay last, because the test takes the stop as the sign that everything
    // before it has arrived.
    void run()
    {
      ranIn = QThread::currentThread();
      ++runs;
      emit started();
      emit fileCountChanged(3);
      emit progressStep(2);
      emit progressMessage("copied", 1);
      emit statusMessage("done");
      emit finished();
    }
    // Nothing to interrupt: run() returns by itself.
    void stop() {}

  signals:
    void started();
    void finished();
    void fileCountChanged(int);
    void progressStep(int);
    // The references may point at temporaries, since a queued connection copies its arguments
    // before it carries them to another thread.
    void progressMessage(const QString&, const int&);
    void statusMessage(const QString&);
};
QAtomicInt FakeSyncJob::runs;

// A synchronisation job that works until it is told to stop, as one over a large card would.
class EndlessSyncJob : public FakeSyncJob
{
    Q_OBJECT

  public:
    // The number of jobs now inside run(). This and the next counter are static and shared by the
    // jobs, so the test can follow two at once and still read the totals after they are gone; the
    // stop flag below belongs to one job.
    static QAtomicInt working;
    static QAtomicInt ended;
    QAtomicInt stopAsked;

  public slots:
    // Not virtual: it hides the base's run(). Looked up by name through the meta-object, the most
    // derived slot is found first, which needs the Q_OBJECT of this class; a call through a
    // FakeSyncJob pointer would run the base version instead.
    void run()
    {
      working.ref();
      emit started();
      // The loop keeps the thread from returning to its event loop, so a stop() queued to this
      // thread would not be delivered until the loop had ended. The request has to come as a
      // direct call from another thread, which is why the flag is atomic.
      while (!stopAsked.loadAcquire())
        QThread::msleep(5);
      // Both counters are settled before finished() goes out, so whoever reacts to that signal
      // sees this job as ended.
      working.deref();
      ended.ref();
      emit finished();
    }
    void stop() { stopAsked.storeRelease(1); }
};
QAtomicInt EndlessSyncJob::working;
QAtomicInt EndlessSyncJob::ended;

// A progress window that keeps what it is told instead of drawing it. The fields are plain,
// without locks, and are meant to be written in the thread of the widget; an automatic connection
// from the worker queues the calls to that thread.
class FakeProgress : public QDialog
{
    Q_OBJECT

  public:
    using QDialog::QDialog;
    int maximum = 0;
    int value = 0;
    QStringList messages;
    QString info;
    bool startedSeen = false;
    bool stoppedSeen = false;

  public slots:
    void setMaximum(int v) { maximum = v; }
    void setValue(int v) { value = v; }
    // Type first, then text, so the message "copied" of type 1 is kept as "1:copied". The text is
    // filled in last, so a percent sign inside it is not taken for a placeholder.
    void addMessage(const QString& text, const int& type) { messages << QString("%1:%2").arg(type).arg(text); }
    void setInfo(const QString& text) { info = text; }
    void setProcessStarted() { startedSeen = true; }
    void setProcessStopped() { stoppedSeen = true; }
};

// Takes the pages a browser would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

  public:
    QList<QUrl> urls;

  public slots:
    // QDesktopServices calls this by its name, given as the string "open", so it must remain an
    // invokable slot that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots in the order of their declaration, apart from initTestCase(),
// init() and cleanup(), which it calls at their fixed moments, and the slots ending in _data,
// which supply rows to the test of the same name. Moving a declaration therefore changes the run:
// startupNotices() counts on an earlier test having used up the welcome notice. menuMnemonics()
// may stand before that test because it creates no window.
class TestMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    void menuMnemonics_data();
    void menuMnemonics();
    void initTestCase();
    void init();
    void cleanup();
    // First: the welcome notice shows once per run.
    void firstStartOpensSettingsThenWelcome();
    void menusWithoutDocument();
    void openKvrAndBinShowAndSave();
    void sameFileTwoSpellings();
    void recentFilesAndTheirLimit();
    void storedHistorySizeAtOpen_data();
    void storedHistorySizeAtOpen();
    void borrowedRadioActions();
    void windowList();
    void newDocumentInsideArea();
    void profileSwitchingWithDocuments();
    void realFileNamedLikeAConversion();
    void profileSlots();
    void closeRefusedKeepsApplication();
    void startupNotices();
    void droppedFiles();
    void iconSizeThemeAndLanguage();
    void liveLanguageChange();
    void toolBarsShowEveryCommand_data();
    void toolBarsShowEveryCommand();
    void documentToolBarsFitTheLanguage();
    void documentToolBarsFitAConversion();
    void fileFiltersEndWithAnEntry();
    void helpPagesWithoutBrowser();
    void eightBitRadioMenus();
    void readModelsFromRadio();
    void sdSyncOptionsValidation();
    void sdSyncSizeInTheLanguagesNumbers();
    void sdSyncRunsOneJobInAThread();
    void sdSyncRefusesNestedFolders_data();
    void sdSyncRefusesNestedFolders();
    void closeDuringSyncStopsTheJobs();

  private:
    QString makeRadioFile(const QString& name, const char* firmware, const char* modelName);
    static QAction* actionNamed(QMenu* menu, const QString& text);
    static QMenu* subMenu(QMenu* menu, const QString& text);
    QAction* fileMenuAction(MainWindow& window, const QString& text);
    int documentCount(MainWindow& window) { return window.documentArea()->subWindowList().size(); }
    void closeAll(MainWindow& window);

    // Holds both sides of the scripted dialogs: the answers, ticks and file names waiting to be
    // used, and the messages and file requests that were made. init() empties it, and tests clear
    // it again before a step whose prompts they want to count from zero.
    PromptScript prompts;
    // A new folder for each test; resetting the pointer deletes the previous one with its files,
    // so paths are not to be kept from one test to the next.
    QScopedPointer<QTemporaryDir> dir;
};

// Set once for the whole run and not repeated by init(), so a test that changes one of these has
// to restore it.
void TestMainWindow::initTestCase()
{
  initAppTestRegistries();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.newModelAction(0);
  g.showSplash(false);
}

// Brings back only the recent files, the document window geometry, profile 0 as the current one
// and its X9D firmware. The locale, icon size, theme, history size, main window geometry, other
// profiles and launcher slots stay as the last test left them.
void TestMainWindow::init()
{
  dir.reset(new QTemporaryDir());
  prompts.clear();
  // Installed before the test body, since a message box or file dialog opened without the script
  // would wait for a person.
  prompts.install();
  g.recentFiles(QStringList());
  g.mdiWinGeo(QByteArray());
  g.id(0);
  g.profile[0].fwType("kelvra-x9d");
  useFirmware("kelvra-x9d");
}

// Called after a failed check as well, so every install() of init() has its counterpart.
void TestMainWindow::cleanup()
{
  prompts.uninstall();
}

// Closes the documents without a question: a modified one would ask whether to save, so the flag
// is cleared first and the changes are dropped. Pointers to the documents and their sub-windows
// must not be used after this call.
void TestMainWindow::closeAll(MainWindow& window)
{
  for (QMdiSubWindow* win : window.documentArea()->subWindowList()) {
    if (MdiChild* child = qobject_cast<MdiChild*>(win->widget()))
      child->setWindowModified(false);
  }
  window.documentArea()->closeAllSubWindows();
  // Closed sub-windows are deleted later, when an event loop turns. Between two statements of a
  // test none does, so the pending deletions are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes a radio file with one named model in slot 0 by way of a real document, and returns its
// path in the test's folder, or an empty string when saving failed. The extension of the name is
// passed on as it is, so callers get a .kvr or a .bin. The model name must fit the name field
// together with its terminating zero.
QString TestMainWindow::makeRadioFile(const QString& name, const char* firmware, const char* modelName)
{
  Firmware* previous = getCurrentFirmware();
  // Selected before the document is constructed, so that the new radio data is made for this
  // firmware.
  useFirmware(firmware);
  MdiChild child;
  child.newFile(false);
  child.newModel(0);
  std::strcpy(child.getRadioData().models[0].name, modelName);
  const QString path = dir->filePath(name);
  const bool saved = child.saveFile(path);
  child.setWindowModified(false);
  // The current firmware and the type stored in the current profile go back together; if they
  // differed, a window created afterwards would start from two different radios.
  Firmware::setCurrentVariant(previous);
  g.profile[g.id()].fwType(previous->getId());
  return saved ? path : QString();
}

// Compares the whole text, including any ampersand and trailing dots, and takes the first match.
// The text is the one on display, so English names find nothing while another language is active.
// Null when there is no match.
QAction* TestMainWindow::actionNamed(QMenu* menu, const QString& text)
{
  for (QAction* act : menu->actions()) {
    if (act->text() == text)
      return act;
  }
  return nullptr;
}

// Null both when no entry has this text and when the entry opens no submenu.
QMenu* TestMainWindow::subMenu(QMenu* menu, const QString& text)
{
  QAction* act = actionNamed(menu, text);
  return act ? act->menu() : nullptr;
}

// Finds the menu by its title with the mnemonic, "&File", so it depends on English being active
// and on F being the marked letter.
QAction* TestMainWindow::fileMenuAction(MainWindow& window, const QString& text)
{
  for (QAction* act : window.menuBar()->actions()) {
    if (act->text() == "&File") {
      if (QAction* entry = actionNamed(act->menu(), text))
        return entry;
    }
  }
  return nullptr;
}

void TestMainWindow::newDocumentInsideArea()
{
  g.mdiWinGeo(QByteArray());
  MainWindow window;
  window.resize(900, 600);
  // One opened before the main window shows (a file named on the command line), then the menu's.
  window.newFile();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Two more after the one opened before the window was shown, three in all. The events are
  // processed after each, so that a placement put off to the event loop is done before the next
  // document looks for its place.
  for (int i = 0; i < 2; i++) {
    window.newFile();
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  // Sub-windows are children of the viewport, so their geometry is in its coordinates and can be
  // compared with its rectangle without mapping.
  const QRect visible = window.documentArea()->viewport()->rect();
  for (QMdiSubWindow* sub : window.documentArea()->subWindowList())
    QVERIFY2(visible.contains(sub->geometry()), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                             .arg(sub->x()).arg(sub->y())
                                                             .arg(sub->width()).arg(sub->height())
                                                             .arg(visible.width()).arg(visible.height())));
  closeAll(window);
}

void TestMainWindow::menusWithoutDocument()
{
  MainWindow window;
  QVERIFY(window.windowTitle().startsWith("Kelvra Plindrake 2.2.4 - Radio: "));
  QCOMPARE(fileMenuAction(window, "Save")->isEnabled(), false);
  QCOMPARE(fileMenuAction(window, "Save As...")->isEnabled(), false);
  QCOMPARE(fileMenuAction(window, "Close")->isEnabled(), false);
  QCOMPARE(fileMenuAction(window, "New")->isEnabled(), true);
  QCOMPARE(fileMenuAction(window, "Open...")->isEnabled(), true);
  QCOMPARE(fileMenuAction(window, "Save As...")->shortcut(), QKeySequence("Ctrl+Shift+S"));
  QCOMPARE(fileMenuAction(window, "Save As...")->statusTip(), QString("Save Models and Settings file"));
  QCOMPARE(fileMenuAction(window, "Exit")->menuRole(), QAction::QuitRole);
  // The order matters beyond this test, since others reach the menus by position: 0 is File, 1
  // Edit, 2 Settings, 3 Read/Write and 4 Window. Positions still hold after the titles have been
  // translated.
  QStringList menus;
  for (QAction* act : window.menuBar()->actions())
    menus << act->text();
  // Every title has its Alt key: Alt+F for File and so on.
  // Alt+S, Alt+R and Alt+W belong to the document windows' model commands.
  QCOMPARE(menus, QStringList({"&File", "&Edit", "Se&ttings", "Rea&d/Write", "W&indow", "&Help"}));
  QVERIFY(!window.menuBar()->actions().at(1)->menu()->isEnabled());
  // An ARM radio at start: no fuses entries.
  QStringList burn;
  for (QAction* act : window.menuBar()->actions().at(3)->menu()->actions())
    burn << act->text();
  QVERIFY(!burn.contains("Fuses..."));
  QVERIFY(burn.contains("Read Models and Settings From Radio"));
}

void TestMainWindow::openKvrAndBinShowAndSave()
{
  const QString kvr = makeRadioFile("radio.kvr", "kelvra-x9d", "KVRMODEL");
  const QString bin = makeRadioFile("radio.bin", "kelvra-x9d", "BINMODEL");
  QVERIFY(!kvr.isEmpty() && !bin.isEmpty());

  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // The first document stays open while the second file is loaded, so the active document has to
  // change with each round and two are open at the end.
  for (const QString& file : {kvr, bin}) {
    window.openFile(file);
    QCOMPARE(window.statusBar()->currentMessage(), QString("File loaded"));
    MdiChild* child = window.activeMdiChild();
    QVERIFY(child);
    // The document keeps the resolved path, which can differ from the one passed in when the
    // temporary folder itself lies behind a link.
    QCOMPARE(child->currentFile(), QFileInfo(file).canonicalFilePath());
    QTreeView* list = child->findChild<QTreeView*>("modelsList");
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 60);
    QCOMPARE(list->model()->index(0, 1).data().toString(),
             QFileInfo(file).suffix() == "kvr" ? QString("KVRMODEL") : QString("BINMODEL"));
    QVERIFY(fileMenuAction(window, "Save")->isEnabled());

    // Writing into the radio data goes past the document, which notices nothing; setModified()
    // tells it, so that the cleared flag after save() proves something.
    std::strcpy(child->getRadioData().models[0].name, "SAVED");
    child->setModified();
    window.save();
    QCOMPARE(window.statusBar()->currentMessage(), QString("File saved"));
    QVERIFY(!child->isWindowModified());
  }
  QCOMPARE(documentCount(window), 2);
  closeAll(window);

  // Read back into fresh documents outside the window, so the name can only come from the disk.
  for (const QString& file : {kvr, bin}) {
    MdiChild check;
    QVERIFY(check.loadFile(file));
    QCOMPARE(QString(check.getRadioData().models[0].name), QString("SAVED"));
  }
}

void TestMainWindow::sameFileTwoSpellings()
{
  const QString bin = makeRadioFile("radio.bin", "kelvra-x9d", "ONE");
  // The folder has to exist, as the spelling "sub/../radio.bin" is resolved by walking through it.
  QVERIFY(QDir(dir->path()).mkdir("sub"));
  const QString other = dir->path() + "/sub/../radio.bin";
  QVERIFY(QFile::link(bin, dir->filePath("link.bin")));

  MainWindow window;
  window.openFile(bin);
  QCOMPARE(documentCount(window), 1);
  QMdiSubWindow* first = window.findMdiChild(bin);
  QVERIFY(first);
  QCOMPARE(window.findMdiChild(other), first);
  QCOMPARE(window.findMdiChild(dir->filePath("link.bin")), first);
  // A missing file has no canonical path: Qt returns an empty string for it. That empty result
  // must not be taken as equal to some document.
  QVERIFY(!window.findMdiChild(dir->filePath("missing.bin")));
  window.openFile(other);
  window.openFile(dir->filePath("link.bin"));
  QCOMPARE(documentCount(window), 1);
  // Opening the file under its other names led back to the same sub-window instead of making a
  // second copy whose save could overwrite the first.
  QCOMPARE(window.documentArea()->activeSubWindow(), first);
  closeAll(window);
}

void TestMainWindow::recentFilesAndTheirLimit()
{
  // Set before the window is built, because the menu gets one entry for each place in the history
  // at construction: 3 entries here, although no file has been opened yet.
  g.historySize(3);
  QStringList files;
  for (int i = 0; i < 5; ++i)
    files << makeRadioFile(QString("r%1.bin").arg(i), "kelvra-x9d", "M");
  MainWindow window;
  QMenu* recent = subMenu(window.menuBar()->actions().at(0)->menu(), "Recent Files");
  QVERIFY(recent);
  QCOMPARE(recent->actions().size(), 3);

  for (const QString& file : files)
    window.openFile(file);
  window.openFile(files[2]);  // already open: only activated
  // The newest comes first and three are kept. Opening r0 to r4 in turn leaves r4, r3, r2, and
  // asking for r2 again does not move it to the front, because it was already open.
  QStringList expected;
  for (int i = 4; i >= 2; --i)
    expected << QFileInfo(files[i]).canonicalFilePath();
  QCOMPARE(g.recentFiles(), expected);

  // Saving an open file under its name moves it to the front, once.
  QMdiSubWindow* win = window.findMdiChild(files[3]);
  window.documentArea()->setActiveSubWindow(win);
  QVERIFY(qobject_cast<MdiChild*>(win->widget())->save());
  // The list was r4, r3, r2; saving r3 makes it r3, r4, r2. The size stays 3 and
  // removeDuplicates(), which returns the number of entries it took out, finds none.
  QCOMPARE(g.recentFiles().first(), QFileInfo(files[3]).canonicalFilePath());
  QCOMPARE(g.recentFiles().size(), 3);
  QCOMPARE(g.recentFiles().removeDuplicates(), 0);

  window.updateMenus();
  // The entry shows the bare file name and carries the full path as its data, so two files of the
  // same name in different folders can still be told apart.
  QCOMPARE(recent->actions().at(0)->text(), QString("r3.bin"));
  QCOMPARE(recent->actions().at(0)->data().toString(), QFileInfo(files[3]).canonicalFilePath());
  QVERIFY(recent->actions().at(2)->isVisible());
  closeAll(window);

  // A shorter list hides the surplus entries.
  g.recentFiles(QStringList{expected.first()});
  window.updateMenus();
  QVERIFY(recent->actions().at(0)->isVisible());
  QVERIFY(!recent->actions().at(1)->isVisible());
  g.historySize(10);
}

// A hand-edited store's number of recent files, read at the start, then a file opened from the menu.
void TestMainWindow::storedHistorySizeAtOpen_data()
{
  // Numbers out of range, below or above, fall back to 10. A text that is no number ends as 0, and
  // 0 is accepted as a list that keeps nothing, so that row expects no entries instead of the
  // default.
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<int>("kept");
  QTest::newRow("negative") << QVariant(-1) << 10;
  QTest::newRow("huge") << QVariant(100000) << 10;
  QTest::newRow("not a number") << QVariant("many") << 0;
  QTest::newRow("two") << QVariant(2) << 2;
}

void TestMainWindow::storedHistorySizeAtOpen()
{
  QFETCH(QVariant, stored);
  QFETCH(int, kept);
  const QString file = makeRadioFile("history.bin", "kelvra-x9d", "M");
  QVERIFY(!file.isEmpty());
  g.recentFiles(QStringList{"/gone/a.bin", "/gone/b.bin", "/gone/c.bin"});
  // Written straight to the store, not through g, so that the odd value gets there unchanged.
  // g.init() then reads it the way a program start does, and the window has to be created after
  // that.
  SettingsFile::write("history_size", stored);
  g.init();
  useFirmware("kelvra-x9d");
  {
    MainWindow window;
    QMenu* fileMenu = window.menuBar()->actions().at(0)->menu();
    QMenu* recent = subMenu(fileMenu, "Recent Files");
    QVERIFY(recent);
    QCOMPARE(recent->actions().size(), kept);
    // Queued before the trigger, since the file dialog asks for it while trigger() is still
    // running.
    prompts.files << file;
    actionNamed(fileMenu, "Open...")->trigger();
    QCOMPARE(window.documentArea()->subWindowList().size(), 1);
    QStringList expected{QFileInfo(file).canonicalFilePath(), "/gone/a.bin", "/gone/b.bin", "/gone/c.bin"};
    // The opened file goes in front of the three older paths and the result is cut to the limit:
    // with 2 the new file and a.bin remain, with 10 all four, with 0 none, although the file
    // itself still opens.
    QCOMPARE(g.recentFiles(), expected.mid(0, kept));
    closeAll(window);
  }
  g.historySize(10);
}

// The File menu carries four actions that belong to the active document. With two documents open,
// each activation has to swap the whole group for the other document's own.
void TestMainWindow::borrowedRadioActions()
{
  MainWindow window;
  window.newFile();
  window.newFile();
  QList<QMdiSubWindow*> wins = window.documentArea()->subWindowList();
  QCOMPARE(wins.size(), 2);
  for (QMdiSubWindow* win : wins) {
    window.documentArea()->setActiveSubWindow(win);
    window.updateMenus();
    QMenu* fileMenu = window.menuBar()->actions().at(0)->menu();
    QList<QAction*> actions = fileMenu->actions();
    // The log entry is the fixed point to count back from: one place before it is a separator, two
    // to five places before it the borrowed actions, six another separator and seven the recent
    // files.
    const int logs = actions.indexOf(fileMenuAction(window, "View Log File..."));
    MdiChild* child = qobject_cast<MdiChild*>(win->widget());
    QCOMPARE(actions.mid(logs - 5, 4), child->getGeneralActions());
    QVERIFY(actions.at(logs - 1)->isSeparator());
    QVERIFY(actions.at(logs - 6)->isSeparator());
    QCOMPARE(actions.at(logs - 7), fileMenuAction(window, "Recent Files"));
    // The total is the same for both documents, so the previous document's actions were taken out
    // and did not pile up.
    QCOMPARE(actions.size(), 18);
    QVERIFY(window.menuBar()->actions().at(1)->menu()->isEnabled());
  }
  closeAll(window);
}

void TestMainWindow::windowList()
{
  MainWindow window;
  window.show();
  window.newFile();
  MdiChild* child = window.activeMdiChild();
  QVERIFY(child);
  QMenu* windowMenu = window.menuBar()->actions().at(4)->menu();
  // Document entries are appended behind the fixed ones, so with a single document the last action
  // is its entry.
  QAction* entry = windowMenu->actions().last();
  QCOMPARE(entry->text(), child->userFriendlyCurrentFile());
  QCOMPARE(entry->shortcut(), QKeySequence("Alt+1"));
  child->newModel(0);
  // The star appears without a call to updateMenus(): the change of the document reaches the menu
  // by itself.
  QCOMPARE(entry->text(), "* " + child->userFriendlyCurrentFile());

  // Ten documents: the tenth entry has no shortcut; the list follows creation order.
  for (int i = 0; i < 9; ++i)
    window.newFile();
  // Skips the five fixed entries. Counting from zero, index 8 is the ninth document with Alt+9,
  // and index 9 is the tenth, for which no digit is left; it is checked because the newest
  // document is the active one.
  QList<QAction*> entries = windowMenu->actions().mid(5);
  QCOMPARE(entries.size(), 10);
  QCOMPARE(entries.at(8)->shortcut(), QKeySequence("Alt+9"));
  QVERIFY(entries.at(9)->shortcut().isEmpty());
  QVERIFY(entries.at(9)->isChecked());
  entries.at(0)->trigger();
  QCOMPARE(window.activeMdiChild(), child);
  closeAll(window);
  // After the last document has gone, no checkable document entry may remain at the end, or the
  // menu must be back to its five fixed entries.
  QVERIFY(!windowMenu->actions().last()->isCheckable() || windowMenu->actions().size() == 5);
}

// Walks one document through the outcomes of a profile change. Profile 0 is an X9D, 1 an X7 and 2
// an X9D+; each step starts from the profile and document the step before left, so the steps can't
// be reordered.
void TestMainWindow::profileSwitchingWithDocuments()
{
  g.profile[1].init(1);
  g.profile[1].name("Seven");
  g.profile[1].fwType("kelvra-x7");
  g.profile[2].init(2);
  g.profile[2].name("Plus");
  g.profile[2].fwType("kelvra-x9d+");

  const QString bin = makeRadioFile("x9d.bin", "kelvra-x9d", "MINE");
  MainWindow window;
  window.show();
  window.openFile(bin);
  MdiChild* child = window.activeMdiChild();
  QVERIFY(child);
  // Makes the document dirty, which is what brings up the question about unsaved changes when the
  // radio type differs.
  child->newModel(3);
  QVERIFY(window.anyChildrenDirty());

  // Same board signature: no question, the document stays as it is.
  prompts.clear();
  QVERIFY(window.loadProfileId(2));
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(g.id(), 2);
  QCOMPARE(getCurrentFirmware()->getId(), QString("kelvra-x9d+"));
  QCOMPARE(window.activeMdiChild(), child);
  QVERIFY(window.windowTitle().endsWith("Profile: Plus"));

  // Another radio type with unsaved changes: declined.
  prompts.answers << QMessageBox::No;
  QVERIFY(!window.loadProfileId(1));
  QCOMPARE(g.id(), 2);
  QVERIFY(prompts.texts().first().startsWith("There are unsaved file changes"));

  // Accepted: the document converts itself.
  prompts.clear();
  // Two questions come in this order: whether to go on despite the unsaved changes, then what to
  // do with the document. Apply converts it.
  prompts.answers << QMessageBox::Yes << QMessageBox::Apply;
  QVERIFY(window.loadProfileId(1));
  QCOMPARE(getCurrentFirmware()->getBoard(), Board::BOARD_TYPE_X7);
  QCOMPARE(prompts.messages.size(), 2);
  QCOMPARE(window.activeMdiChild(), child);
  // Built from the base name of the old file: x9d.bin becomes x9d_converted.kvr. The document is
  // untitled, so this is only a proposal and the original file is left alone.
  QCOMPARE(child->userFriendlyCurrentFile(), QString("x9d_converted.kvr"));
  QVERIFY(child->isUntitledDocument());
  QCOMPARE(QString(child->getRadioData().models[0].name), QString("MINE"));

  // Back to the X9D, closing instead of converting: an unmodified document closes.
  child->setWindowModified(false);
  prompts.clear();
  // One answer is enough this time: the cleared flag removes the question about unsaved changes
  // and leaves the one about the document.
  prompts.answers << QMessageBox::Close;
  QVERIFY(window.loadProfileId(0));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(documentCount(window), 0);
  // No profile has been set up under 15, so the change is refused.
  QVERIFY(!window.loadProfileId(15));
  g.profile[1].remove();
  g.profile[2].remove();
}

// A conversion is an untitled document that only carries the name it would be saved under;
// opening the real file of that name opens the file, and opening it again comes back to it.
void TestMainWindow::realFileNamedLikeAConversion()
{
  g.profile[1].init(1);
  g.profile[1].name("Seven");
  g.profile[1].fwType("kelvra-x7");
  const QString bin = makeRadioFile("radio.bin", "kelvra-x9d", "MINE");
  const QString real = makeRadioFile("radio_converted.kvr", "kelvra-x7", "REAL");
  QVERIFY(!bin.isEmpty() && !real.isEmpty());
  MainWindow window;
  window.show();
  window.openFile(bin);
  MdiChild* converted = window.activeMdiChild();
  QVERIFY(converted);
  prompts.clear();
  prompts.answers << QMessageBox::Apply;
  QVERIFY(window.loadProfileId(1));
  QVERIFY(converted->isUntitledDocument());
  // The conversion already carries the path of a file that exists on disk, so comparing paths
  // alone would match the two; the next check shows that an untitled document does not count as
  // that file being open.
  QCOMPARE(QFileInfo(converted->currentFile()).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
  QVERIFY(!window.findMdiChild(real));

  window.openFile(real);
  QCOMPARE(documentCount(window), 2);
  MdiChild* opened = window.activeMdiChild();
  QVERIFY(opened && opened != converted);
  QVERIFY(!opened->isUntitledDocument());
  QCOMPARE(QByteArray(opened->getRadioData().models[0].name), QByteArray("REAL"));
  QCOMPARE(QByteArray(converted->getRadioData().models[0].name), QByteArray("MINE"));
  QCOMPARE(window.findMdiChild(real), window.documentArea()->activeSubWindow());

  // The list comes in creation order by default, so the first sub-window is the conversion and not
  // the file opened after it.
  window.documentArea()->setActiveSubWindow(window.documentArea()->subWindowList().first());
  QCOMPARE(window.activeMdiChild(), converted);
  window.openFile(real);
  QCOMPARE(documentCount(window), 2);
  QCOMPARE(window.activeMdiChild(), opened);
  closeAll(window);
  // Set back directly, without loadProfileId(), so no document is asked about; it comes before the
  // removal so that the profile removed is no longer the current one.
  g.id(0);
  g.profile[1].remove();
}

void TestMainWindow::profileSlots()
{
  MainWindow window;
  g.profile[1].init(1);
  g.profile[1].name("One");
  g.profile[3].init(3);
  g.profile[3].name("Three");
  // With 1 and 3 taken, the new profile fills the gap at 2 and does not go behind the last one.
  QCOMPARE(window.newProfile(false), 2);
  QCOMPARE(g.profile[2].name(), QString("New Radio"));

  window.updateMenus();
  QMenu* profiles = subMenu(window.menuBar()->actions().at(2)->menu(), "Radio Profiles");
  QVERIFY(profiles);
  // An entry's position in this menu equals the number of its profile. Unused numbers keep their
  // entry but hide it, as the one at 4 shows.
  QVERIFY(profiles->actions().at(3)->isVisible());
  QCOMPARE(profiles->actions().at(3)->text(), QString("Three"));
  QVERIFY(!profiles->actions().at(4)->isVisible());

  // A profile without a name goes by its radio, as the window title does when it is current.
  g.profile[1].name("");
  g.profile[1].fwType("kelvra-x7");
  window.updateMenus();
  const QString radio = Firmware::getFirmwareForId("kelvra-x7")->getName();
  QVERIFY(!radio.isEmpty());
  QVERIFY(profiles->actions().at(1)->isVisible());
  QCOMPARE(profiles->actions().at(1)->text(), radio);
  profiles->actions().at(1)->trigger();
  QCOMPARE(g.id(), 1);
  QVERIFY2(window.windowTitle().endsWith("Radio: " + radio), qPrintable(window.windowTitle()));
  QVERIFY(window.loadProfileId(0));

  // Deleting the current profile 3 returns to profile 0.
  QVERIFY(window.loadProfileId(3));
  prompts.clear();
  prompts.answers << QMessageBox::Yes;
  window.deleteCurrentProfile();
  QCOMPARE(g.id(), 0);
  QVERIFY(!g.profile[3].existsOnDisk());
  QVERIFY(!profiles->actions().at(3)->isVisible());
  // Number 3 is free again after the deletion while 0, 1 and 2 are in use, so it is the lowest one
  // to hand out.
  QCOMPARE(window.newProfile(false), 3);

  prompts.clear();
  window.deleteProfile(0);
  QCOMPARE(prompts.texts(), QStringList{"The default profile can not be removed."});
  for (int i = 1; i < 4; ++i)
    g.profile[i].remove();
}

void TestMainWindow::closeRefusedKeepsApplication()
{
  MainWindow window;
  window.show();
  window.newFile();
  MdiChild* child = window.activeMdiChild();
  QVERIFY(child);
  child->newModel(0);
  prompts.clear();
  prompts.answers << QMessageBox::Cancel;
  // close() returns false when the window refuses its close event, which is how the Cancel in the
  // document's question reaches the application.
  QVERIFY(!window.close());
  QCOMPARE(documentCount(window), 1);
  QCOMPARE(prompts.messages.first().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  QCOMPARE(prompts.messages.first().defaultButton, QMessageBox::Cancel);
  // Added to the same script: the first answer has been used up, so the next question takes this
  // one.
  prompts.answers << QMessageBox::Discard;
  QVERIFY(window.close());
}

void TestMainWindow::startupNotices()
{
  // The welcome notice was shown by the first test of this run; only the upgrade notice is left.
  MainWindow window;
  // Both notices are asked for: bit 1 stands for the welcome, bit 2 for the upgrade.
  g.warningId(3);
  prompts.clear();
  prompts.ticks << true;
  window.displayWarnings();
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages[0].text.contains("Thank you for upgrading to Kelvra v2.2.4."));
  QCOMPARE(prompts.messages[0].checkBoxText, QString("Show this message again at next startup?"));
  // Ticked: the bit stays for the next start; neither notice shows twice in one run.
  QCOMPARE(g.warningId(), 3);
  prompts.clear();
  window.displayWarnings();
  QVERIFY(prompts.messages.isEmpty());
  g.warningId(0);
}

void TestMainWindow::firstStartOpensSettingsThenWelcome()
{
  QVERIFY(g.isFirstUse());  // the test's store was empty
  qint64 settingsAt = -1;
  QElapsedTimer clock;
  // Stands in for the settings dialog: notes when it was asked for, then hands back a dialog that
  // rejects itself as soon as its event loop turns. The lambda refers to local variables, so the
  // slot has to be emptied before the test returns.
  ShellLaunchers::instance().appPreferences = [&](QWidget* parent) -> QDialog* {
    settingsAt = clock.elapsed();
    QDialog* dialog = new QDialog(parent);
    QTimer::singleShot(0, dialog, &QDialog::reject);
    return dialog;
  };
  prompts.clear();
  g.warningId(0);
  // Started before the window is constructed, so a delay measured here can only be longer than the
  // window's own timer, never shorter.
  clock.start();
  MainWindow window;
  QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages.isEmpty(), 5000);
  const qint64 welcomeAt = clock.elapsed();
  // The settings dialog 500 ms after construction, the welcome notice at 1000 ms.
  QVERIFY2(settingsAt >= 500 && settingsAt < welcomeAt, qPrintable(QString::number(settingsAt)));
  QVERIFY2(welcomeAt >= 1000, qPrintable(QString::number(welcomeAt)));
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.contains("Welcome to Kelvra v2.2.4."));
  // Without a download server the notice does not send the pilot to File > Download for firmware.
  QVERIFY(!prompts.messages.first().text.contains("we recommend you download the latest firmware"));
  QVERIFY(prompts.messages.first().text.contains("This build of Plindrake has no download server, so it cannot "
                                                 "download firmware"));
  // Left unticked: the welcome bit is cleared in the store.
  QCOMPARE(g.warningId() & 1, 0);
  ShellLaunchers::instance().appPreferences = nullptr;
  g.warningId(0);
}

// Events are sent to the window directly, without a real drag. Of the two dropped files only the
// first is opened.
void TestMainWindow::droppedFiles()
{
  const QString first = makeRadioFile("drop1.bin", "kelvra-x9d", "D1");
  const QString second = makeRadioFile("drop2.bin", "kelvra-x9d", "D2");
  MainWindow window;
  window.show();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  QCOMPARE(documentCount(window), 1);
  QVERIFY(window.findMdiChild(first));

  QMimeData text;
  text.setText("radio.bin");
  QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  // Put to refused beforehand, so that the check below shows an acceptance only if the window
  // itself gave one.
  refused.setAccepted(false);
  QApplication::sendEvent(&window, &refused);
  QVERIFY(!refused.isAccepted());
  QMimeData empty;
  empty.setUrls({});
  QDropEvent nothing(QPointF(5, 5), Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
  // A drop with an empty address list must pass without touching a first element that is not
  // there; the document count stays at 1.
  QApplication::sendEvent(&window, &nothing);
  QCOMPARE(documentCount(window), 1);
  closeAll(window);
}

void TestMainWindow::iconSizeThemeAndLanguage()
{
  // Values outside the known choices, as a damaged store might hold. The window must still come
  // up: icons at 24 x 24, the system language checked and no theme checked.
  g.iconSize(7);
  g.theme(9);
  g.locale("xx");
  {
    MainWindow window;
    QCOMPARE(window.iconSize(), QSize(24, 24));
    QMenu* settings = window.menuBar()->actions().at(2)->menu();
    QMenu* language = settings->actions().at(0)->menu();
    QMenu* theme = settings->actions().at(1)->menu();
    QCOMPARE(language->title(), QString("Set Menu Language"));
    QCOMPARE(language->actions().first()->text(), QString("System language"));
    QVERIFY(language->actions().first()->isChecked());
    for (QAction* act : theme->actions())
      QVERIFY(!act->isChecked());
    QStringList themes;
    for (QAction* act : theme->actions())
      themes << act->property("themeId").toString();
    // The menu order differs from the stored numbers, so an entry is known by its themeId and not
    // by its position: the third entry stores theme 3, as the trigger further down confirms.
    QCOMPARE(themes, QStringList({"0", "1", "3", "4", "2"}));

    QMenu* sizes = settings->actions().at(2)->menu();
    sizes->actions().at(3)->trigger();
    QCOMPARE(window.iconSize(), QSize(48, 48));
    QCOMPARE(g.iconSize(), 3);
    prompts.clear();
    theme->actions().at(2)->trigger();
    QCOMPARE(g.theme(), 3);
    QCOMPARE(prompts.texts(), QStringList{"The new theme will be loaded the next time you start Plindrake."});

    // Choosing the system language stores the empty locale.
    prompts.clear();
    language->actions().first()->trigger();
    QCOMPARE(g.locale(), QString(""));
  }
  // Done after the block has destroyed the window. init() does not reset these three, so the
  // following tests rely on it.
  g.iconSize(2);
  g.theme(1);
  g.locale("");
}

// Choosing German in the running window: its title and every entry of the Settings menu
// read German at once, and English again after a switch back.
void TestMainWindow::liveLanguageChange()
{
  // Kept for the last line of the test: the title should end in a known name, and init() does not
  // restore names.
  const QString profileName = g.profile[0].name();
  g.profile[0].name("Mine");
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QMenu* settings = window.menuBar()->actions().at(2)->menu();
  // Takes the title of each submenu and, as "text | status tip", each visible entry. Called
  // before, during and after the change, it gives lists that can be compared as wholes.
  auto menuTexts = [settings]() {
    QStringList texts;
    for (QAction* entry : settings->actions()) {
      if (!entry->menu())
        continue;
      texts << entry->menu()->title();
      for (QAction* act : entry->menu()->actions()) {
        if (act->isVisible() && !act->isSeparator())
          texts << act->text() + " | " + act->statusTip();
      }
    }
    return texts;
  };
  const QString englishTitle = window.windowTitle();
  QVERIFY2(englishTitle.contains("- Radio: ") && englishTitle.endsWith("- Profile: Mine"), qPrintable(englishTitle));
  const QStringList english = menuTexts();
  QVERIFY(english.contains("Set Menu Language"));
  QVERIFY(english.contains("Classical | The classic plindrake9x icon theme"));
  QVERIFY(english.contains("Small | Use small toolbar icons"));

  QMenu* language = settings->actions().at(0)->menu();
  QAction* german = nullptr;
  // Fetched while the text is still known; its label is translated with the rest, so a search by
  // the English name would fail later.
  QAction* system = language->actions().first();
  for (QAction* act : language->actions()) {
    if (act->text() == "Deutsch")
      german = act;
  }
  QVERIFY(german);
  prompts.clear();
  german->trigger();
  QVERIFY(g.locale().startsWith("de"));
  // Waits, because widgets learn of a new language through events and need the event loop to turn
  // before their texts change.
  QTRY_VERIFY2(window.windowTitle().contains("- Sender: "), qPrintable(window.windowTitle()));
  QVERIFY2(window.windowTitle().endsWith("- Profil: Mine"), qPrintable(window.windowTitle()));
  const QStringList deutsch = menuTexts();
  QVERIFY2(deutsch.contains("Menüsprache festlegen"), qPrintable(deutsch.join("\n")));
  // The tip is looked up through the translator now in use. When it has no entry, translate()
  // returns the English source, so this accepts either, as long as the menu shows the same text.
  QVERIFY2(deutsch.contains("Systemsprache | " + QCoreApplication::translate("MainWindow", "Use default system language.")),
           qPrintable(deutsch.join("\n")));
  QVERIFY2(deutsch.contains("Klassisch | " + QCoreApplication::translate("MainWindow", "The classic plindrake9x icon theme")),
           qPrintable(deutsch.join("\n")));
  QVERIFY2(deutsch.contains("Klein | Kleine Symbole in der Werkzeugleiste"), qPrintable(deutsch.join("\n")));
  // The languages keep their own names.
  QCOMPARE(german->text(), QString("Deutsch"));
  // Equal length means that retranslating replaced the entries without adding or losing one.
  QCOMPARE(deutsch.size(), english.size());

  system->trigger();
  QCOMPARE(g.locale(), QString(""));
  // The empty locale follows the system, so this comparison expects a run whose system language
  // gives English texts.
  QTRY_COMPARE(window.windowTitle(), englishTitle);
  QCOMPARE(menuTexts(), english);
  g.profile[0].name(profileName);
}

// At the size a first start gives the window, and on a laptop screen, no tool bar of the main
// window or of a document window hides a command behind its overflow button.
void TestMainWindow::toolBarsShowEveryCommand_data()
{
  // Three languages with two radios make six rows, named like "de, kelvra-x12s".
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("firmware");
  for (const char* language : {"en", "de", "zh_CN"}) {
    for (const char* firmware : {"kelvra-x9d+", "kelvra-x12s"})
      QTest::addRow("%s, %s", language, firmware) << language << firmware;
  }
}

void TestMainWindow::toolBarsShowEveryCommand()
{
  QFETCH(QString, language);
  QFETCH(QString, firmware);
  useFirmware(firmware);
  const QString file = dir->filePath("toolbars.kvr");
  {
    MdiChild child;
    child.newFile(true);
    const int slot = child.newModel();
    QVERIFY(slot >= 0);
    std::strcpy(child.getRadioData().models[slot].name, "ONE");
    QVERIFY(child.saveFile(file));
    child.setWindowModified(false);
  }
  // Empty geometry and state make the window choose its size and tool bar layout as on a first
  // start; leftovers of an earlier test would decide them otherwise.
  g.mainWinGeo(QByteArray());
  g.mainWinState(QByteArray());
  g.mdiWinGeo(QByteArray());
  g.mdiWinState(QByteArray());
  g.locale(language);
  // Brings the stored locale into effect before the window exists, so its texts and button widths
  // are in that language from the beginning.
  Translations::installTranslators();

  // Reports overflow in two ways: by the visible overflow button, which Qt names
  // qt_toolbar_ext_button, and by each visible action whose button is not on show. Hidden tool
  // bars are skipped, and an empty list means that every command can be seen. The names in the
  // list end up in the failure message.
  auto hidden = [](QWidget* window) {
    QStringList found;
    for (QToolBar* toolBar : window->findChildren<QToolBar*>()) {
      if (!toolBar->isVisible())
        continue;
      for (QToolButton* extension : toolBar->findChildren<QToolButton*>("qt_toolbar_ext_button")) {
        if (extension->isVisible())
          found << toolBar->objectName();
      }
      for (QAction* act : toolBar->actions()) {
        QWidget* button = toolBar->widgetForAction(act);
        if (act->isVisible() && !act->isSeparator() && button && !button->isVisible())
          found << toolBar->objectName() + ": " + act->text();
      }
    }
    return found;
  };
  {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(file);
    QVERIFY(window.activeMdiChild());
    // Gives the tool bars time to be laid out; the visibility of their buttons is decided only
    // then.
    QTest::qWait(50);
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    QCOMPARE(hidden(&window), QStringList());
    // What a first start gives on a 1366 x 768 screen.
    window.resize(1350, 720);
    QTest::qWait(50);
    QCOMPARE(hidden(&window), QStringList());
    closeAll(window);
  }
  g.locale("");
  Translations::installTranslators();
  g.mainWinGeo(QByteArray());
  g.mainWinState(QByteArray());
}

// A document window stored narrower than its tool bars, or one whose labels grow with a
// language change, widens until every command shows, as far as the area allows.
void TestMainWindow::documentToolBarsFitTheLanguage()
{
  const QString file = makeRadioFile("narrow.kvr", "kelvra-x9d+", "ONE");
  // Made by hand for the X12S and not with makeRadioFile(), whose document comes from
  // newFile(false) and always uses slot 0.
  const QString categories = dir->filePath("categories.kvr");
  useFirmware("kelvra-x12s");
  {
    MdiChild child;
    child.newFile(true);
    QVERIFY(child.newModel() >= 0);
    QVERIFY(child.saveFile(categories));
    child.setWindowModified(false);
  }
  g.profile[0].fwType("kelvra-x9d+");
  useFirmware("kelvra-x9d+");
  g.mdiWinGeo(QByteArray());
  g.mdiWinState(QByteArray());
  // Returns the object names of the tool bars that show their overflow button, joined into one
  // string, so an empty string means a full fit and a failure names the culprits.
  auto overflowing = [](QWidget* window) {
    QStringList names;
    for (QToolBar* toolBar : window->findChildren<QToolBar*>()) {
      QToolButton* extension = toolBar->findChild<QToolButton*>("qt_toolbar_ext_button");
      if (toolBar->isVisible() && extension && extension->isVisible())
        names << toolBar->objectName();
    }
    return names.join(", ");
  };
  MainWindow window;
  window.resize(1350, 720);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto openDocument = [&](const QString& name) -> QMdiSubWindow* {
    window.openFile(name);
    QMdiSubWindow* sub = window.documentArea()->activeSubWindow();
    if (sub)
      QTest::qWait(100);  // placed, fitted and laid out
    return sub;
  };
  // The last window closed 432 pixels wide.
  QMdiSubWindow* sub = openDocument(file);
  QVERIFY(sub);
  sub->resize(432, 500);
  // Confirms that the width was really taken. If a minimum size had stopped it, the stored
  // geometry would not be narrow and the rest of the test would prove nothing.
  QCOMPARE(sub->width(), 432);
  closeAll(window);
  // Closing the document stored its geometry; a copy is kept here because each later close
  // overwrites the setting.
  const QByteArray narrow = g.mdiWinGeo();
  QVERIFY(!narrow.isEmpty());

  QMenu* settings = window.menuBar()->actions().at(2)->menu();
  QAction* german = nullptr;
  for (QAction* act : settings->actions().at(0)->menu()->actions()) {
    if (act->text() == "Deutsch")
      german = act;
  }
  QVERIFY(german);
  german->trigger();
  QVERIFY(g.locale().startsWith("de"));
  sub = openDocument(file);
  QVERIFY(sub);
  QCOMPARE(overflowing(sub), QString());
  QVERIFY(window.documentArea()->viewport()->rect().contains(sub->geometry()));
  closeAll(window);

  // An X12S document (its categories share the first row) in English at the stored narrow
  // size, then German while the window is open.
  g.locale("");
  Translations::installTranslators();
  // The German window has stored its own wider size in the meantime, so the narrow one is put back
  // for the second case.
  g.mdiWinGeo(narrow);
  g.profile[0].fwType("kelvra-x12s");
  useFirmware("kelvra-x12s");
  sub = openDocument(categories);
  QVERIFY(sub);
  QCOMPARE(overflowing(sub), QString());
  QVERIFY(sub);
  german->trigger();
  MdiChild* child = qobject_cast<MdiChild*>(sub->widget());
  // The new label is the sign that the document has been retranslated. The wait after it leaves
  // time for the tool bars to grow and the window to follow.
  QTRY_COMPARE(child->getAction(MdiChild::ACT_GEN_EDIT)->text(), QString("Sendereinstellungen bearbeiten"));
  QTest::qWait(100);
  QCOMPARE(overflowing(sub), QString());
  QVERIFY(window.documentArea()->viewport()->rect().contains(sub->geometry()));
  closeAll(window);
  g.locale("");
  Translations::installTranslators();
  g.mdiWinGeo(QByteArray());
  g.profile[0].fwType("kelvra-x9d");
  useFirmware("kelvra-x9d");
}

// A document window as wide as an X9D+'s tool bars need, converted by a profile change to the
// X10, whose categories tool bar joins the first row: the window widens until every command shows.
void TestMainWindow::documentToolBarsFitAConversion()
{
  const QString file = makeRadioFile("narrow.kvr", "kelvra-x9d+", "ONE");
  g.profile[0].fwType("kelvra-x9d+");
  useFirmware("kelvra-x9d+");
  g.profile[1].init(1);
  g.profile[1].name("Ten");
  g.profile[1].fwType("kelvra-x10");
  g.mdiWinGeo(QByteArray());
  g.mdiWinState(QByteArray());
  // Lists the texts of visible actions whose buttons have been pushed out of their tool bar.
  auto hiddenCommands = [](QWidget* window) {
    QStringList names;
    for (QToolBar* toolBar : window->findChildren<QToolBar*>()) {
      if (!toolBar->isVisible())
        continue;
      for (QAction* act : toolBar->actions()) {
        QWidget* button = toolBar->widgetForAction(act);
        if (act->isVisible() && !act->isSeparator() && button && !button->isVisible())
          names << act->text();
      }
    }
    return names;
  };
  MainWindow window;
  window.resize(1350, 720);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The last window closed 432 pixels wide: this one opens as wide as the X9D+ needs.
  window.openFile(file);
  QMdiSubWindow* sub = window.documentArea()->activeSubWindow();
  QVERIFY(sub);
  sub->resize(432, 500);
  closeAll(window);
  window.openFile(file);
  sub = window.documentArea()->activeSubWindow();
  QVERIFY(sub);
  QTest::qWait(100);
  QCOMPARE(hiddenCommands(sub), QStringList());
  // The width that just suffices for the X9D+; measured after the wait, so that the widening at
  // opening is not counted as part of the conversion.
  const int before = sub->width();

  prompts.clear();
  prompts.answers << QMessageBox::Apply;
  QVERIFY(window.loadProfileId(1));
  MdiChild* child = qobject_cast<MdiChild*>(sub->widget());
  QVERIFY(child && child->isUntitledDocument());
  QVERIFY(child->getAction(MdiChild::ACT_CAT_ADD)->isVisible());
  QTest::qWait(100);
  QCOMPARE(hiddenCommands(sub), QStringList());
  // Shows that the window really grew. Without this, the empty list above could also come from a
  // window that had been wide enough all along.
  QVERIFY(sub->width() > before);
  QVERIFY(window.documentArea()->viewport()->rect().contains(sub->geometry()));
  closeAll(window);
  g.id(0);
  g.profile[1].remove();
  g.mdiWinGeo(QByteArray());
  g.profile[0].fwType("kelvra-x9d");
  useFirmware("kelvra-x9d");
}

// No file dialog of the main window lists an empty entry after its last filter.
void TestMainWindow::fileFiltersEndWithAnEntry()
{
  ShellLaunchers& launchers = ShellLaunchers::instance();
  // The present functions are kept and put back at the end, so the test leaves the slots as it
  // found them.
  auto progressDialog = launchers.progressDialog;
  auto readFirmware = launchers.readFirmware;
  // The dialog is handed out twice, as the return value for the window and through the last
  // parameter as the object that takes the progress.
  launchers.progressDialog = [](QWidget* parent, const QString&, const QIcon&, QObject** widget) {
    QDialog* dialog = new QDialog(parent);
    *widget = dialog;
    return dialog;
  };
  launchers.readFirmware = [](const QString&, QObject*) { return false; };
  {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.newFile();
    QTRY_VERIFY(window.activeMdiChild());
    prompts.clear();
    // Called by name through the meta-object, which reaches slots whatever their access. With no
    // argument given, the openFile that takes none is chosen over the one with a path.
    for (const char* command : {"openFile", "saveAs", "readFlash", "readBackup"})
      QVERIFY2(QMetaObject::invokeMethod(&window, command), command);
    QCOMPARE(prompts.fileRequests.size(), 4);
    for (const ShellPrompts::FileRequest& request : qAsConst(prompts.fileRequests)) {
      // split() keeps empty parts, so a filter ending in ";;" yields an empty last entry: "A
      // (*.a);;" becomes "A (*.a)" and "".
      const QStringList entries = request.filter.split(";;");
      QVERIFY2(!entries.contains(QString()), qPrintable(request.caption + ": " + request.filter));
    }
    // Requests are kept in the order of the calls above, so index 1 belongs to saveAs.
    QCOMPARE(prompts.fileRequests.at(1).filter, QString("Kelvra files (*.kvr)"));
    closeAll(window);
  }
  launchers.progressDialog = progressDialog;
  launchers.readFirmware = readFirmware;
}

// Help pages that no browser opens leave the pilot their address.
void TestMainWindow::helpPagesWithoutBrowser()
{
  MainWindow window;
  QMenu* help = window.menuBar()->actions().last()->menu();
  QAction* documents = actionNamed(help, "Manuals and other Documents");
  QAction* notes = actionNamed(help, "Release notes...");
  QVERIFY(documents && notes);
  // The offscreen platform starts no browser.
  prompts.clear();
  documents->trigger();
  notes->trigger();
  QCOMPARE(prompts.messages.size(), 2);
  for (const ShellPrompts::Message& message : qAsConst(prompts.messages)) {
    QCOMPARE(message.kind, ShellPrompts::KIND_WARNING);
    QVERIFY2(message.text.startsWith("No web browser could be started. Open this address in your browser:\nhttps://"),
             qPrintable(message.text));
  }
  QVERIFY(prompts.messages.at(0).text.endsWith("/docs"));

  // A browser that opens the page: nothing more to say.
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("https", &catcher, "open");
  prompts.clear();
  documents->trigger();
  notes->trigger();
  // Taken away before the catcher leaves its scope, since the registration is global and would go
  // on naming a destroyed object.
  QDesktopServices::unsetUrlHandler("https");
  QCOMPARE(prompts.messages.size(), 0);
  QCOMPARE(catcher.urls.size(), 2);
}

void TestMainWindow::eightBitRadioMenus()
{
  // Chosen before the window is built; its Read/Write menu then ends with the two entries for such
  // radios, while menusWithoutDocument() checks that an ARM radio has no fuses entry.
  useFirmware("kelvra-9x");
  MainWindow window;
  QStringList burn;
  for (QAction* act : window.menuBar()->actions().at(3)->menu()->actions())
    burn << act->text();
  QCOMPARE(burn.mid(burn.size() - 2), QStringList({"Fuses...", "List programmers..."}));
  useFirmware("kelvra-x9d");
}

void TestMainWindow::readModelsFromRadio()
{
  const QString image = makeRadioFile("radio-image.bin", "kelvra-x9d", "FROMRADIO");
  QString readInto;
  bool succeed = true;
  bool logSomething = false;
  int progressWindows = 0;
  int keptOpen = 0;
  // Turns null when the dialog is deleted, so testing it tells a window that has gone from one
  // that is merely hidden.
  QPointer<QDialog> lastProgress;
  ShellLaunchers& launchers = ShellLaunchers::instance();
  launchers.progressDialog = [&](QWidget* parent, const QString& title, const QIcon&, QObject** widget) {
    ++progressWindows;
    QDialog* dialog = new QDialog(parent);
    dialog->setWindowTitle(title);
    *widget = dialog;
    lastProgress = dialog;
    return dialog;
  };
  // Decides whether a progress window is worth keeping. When it reports some output, the window is
  // left open and would wait for the pilot, so a timer rejects it.
  launchers.progressIsEmpty = [&](QDialog* dialog) {
    if (!logSomething)
      return true;
    ++keptOpen;
    QTimer::singleShot(0, dialog, &QDialog::reject);
    return false;
  };
  // Plays the radio by copying the prepared image to the requested place. QFile::copy() does not
  // overwrite, so it also fails if a temporary file is already lying there.
  launchers.readEeprom = [&](const QString& file, QObject* progress) {
    readInto = file;
    return progress && succeed && QFile::copy(image, file);
  };
  {
    MainWindow window;
    window.show();
    window.readEeprom();
    QVERIFY(readInto.endsWith("-temp.bin"));
    QVERIFY(!QFile::exists(readInto));
    QCOMPARE(progressWindows, 1);
    QVERIFY(!lastProgress);  // closed after a successful read
    QCOMPARE(window.statusBar()->currentMessage(), QString("Models and Settings read"));
    MdiChild* child = window.activeMdiChild();
    QVERIFY(child);
    QVERIFY(child->isUntitledDocument());
    QVERIFY(!child->isWindowModified());
    QVERIFY(child->currentFile().startsWith("document"));
    QCOMPARE(QString(child->getRadioData().models[0].name), QString("FROMRADIO"));

    // A failed read opens no document; its window stays open only when it logged something.
    succeed = false;
    window.readEeprom();
    QCOMPARE(keptOpen, 0);
    logSomething = true;
    window.readEeprom();
    QCOMPARE(keptOpen, 1);
    // The count is still that of the first, successful read.
    QCOMPARE(documentCount(window), 1);
    closeAll(window);
  }
  // The functions hold references to local variables of this test, so they are removed before it
  // returns, and only after the block above has destroyed the window that could call them.
  launchers.progressDialog = nullptr;
  launchers.progressIsEmpty = nullptr;
  launchers.readEeprom = nullptr;
}

void TestMainWindow::sdSyncOptionsValidation()
{
  MainWindow window;
  g.profile[0].sdPath("");
  int runs = 0;
  QStringList notes;
  // sdsync() does not return while its options dialog is open, so the answers come from timers.
  // This looks every 10 ms until a modal dialog is there, accepts the first one and rejects the
  // second, which appears because the empty folders were refused. It schedules itself through a
  // reference, so it must outlive its pending timers.
  std::function<void()> answer = [&]() {
    QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      QTimer::singleShot(10, answer);
      return;
    }
    ++runs;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      // The red labels are the notes about missing folders. They are gathered over both dialogs,
      // so the first one belongs to the first showing.
      if (label->styleSheet().contains("red"))
        notes << label->text();
    }
    if (runs == 1) {
      dialog->accept();
      QTimer::singleShot(10, answer);
    }
    else {
      dialog->reject();
    }
  };
  QTimer::singleShot(10, answer);
  prompts.clear();
  window.sdsync();
  QCOMPARE(runs, 2);
  QCOMPARE(notes.first(), QString("No local SD structure path configured!\nNo Radio or SD card detected!"));
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(prompts.messages.first().title, QString("Synchronize SD :: Error"));
  // With both fields empty the two folders are equal and neither exists, so all three complaints
  // come together in a single message.
  QCOMPARE(prompts.messages.first().text, QString("Source and destination folders are the same!\n"
                                                  "Source folder not found: \nDestination folder not found: "));
}

void TestMainWindow::sdSyncSizeInTheLanguagesNumbers()
{
  MainWindow window;
  g.locale("de_DE");
  QString shown;
  QTimer::singleShot(10, [&]() {
    if (QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (QSpinBox* size = dialog->findChild<QSpinBox*>())
        shown = size->text();
      dialog->reject();
    }
  });
  window.sdsync();
  g.locale("");
  // German groups thousands with a point, so 2048 reads "2.048". The text stays empty if no dialog
  // was open when the timer fired, and the comparison then fails.
  QCOMPARE(shown, QString("2.048 KB"));
}

void TestMainWindow::sdSyncRunsOneJobInAThread()
{
  QTemporaryDir local, radio;
  g.profile[0].sdPath(local.path());
  // Both are guarded pointers, because the objects are created inside the launcher functions and
  // may be deleted elsewhere while the test still looks at them.
  QPointer<FakeProgress> progress;
  QPointer<FakeSyncJob> job;
  QStringList options;
  ShellLaunchers& launchers = ShellLaunchers::instance();
  launchers.findMassstoragePath = [&radio](const QString& name, bool) { return radio.path() + "/" + name; };
  launchers.progressDialog = [&progress](QWidget* parent, const QString& title, const QIcon&, QObject** widget) {
    progress = new FakeProgress(parent);
    progress->setWindowTitle(title);
    *widget = progress;
    return progress.data();
  };
  launchers.syncProcess = [&job, &options](const QString& a, const QString& b, int dir, int cmp, qint64 size, bool dry) {
    options << a << b << QString::number(dir) << QString::number(cmp) << QString::number(size) << QString::number(dry);
    job = new FakeSyncJob();
    return job.data();
  };
  MainWindow window;
  window.updateMenus();
  QTimer::singleShot(10, [&]() {
    if (QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      dialog->accept();
  });
  // The counter is static, so it starts from zero only if it is set here.
  FakeSyncJob::runs = 0;
  window.sdsync();
  QVERIFY(progress);
  QCOMPARE(progress->windowTitle(), QString("Synchronize SD :: Progress"));
  // The arguments in the order the job gets them: the two folders, direction, comparison, size
  // limit in bytes and dry run. The default of 2048 KB arrives as 2048 x 1024 = 2097152.
  QCOMPARE(options, QStringList({local.path(), radio.path(), "0", "0", "2097152", "0"}));
  // Needs the event loop, since the signals come from another thread. Calls queued to one receiver
  // arrive in the order they were sent and finished() was the last, so the values checked below
  // are in place by then.
  QTRY_VERIFY(progress->stoppedSeen);
  QVERIFY(progress->startedSeen);
  QCOMPARE(progress->maximum, 3);
  QCOMPARE(progress->value, 2);
  QCOMPARE(progress->messages, QStringList{"1:copied"});
  QCOMPARE(progress->info, QString("done"));
  QTRY_VERIFY(!job);  // the thread's end deletes the job
  QCOMPARE(int(FakeSyncJob::runs), 1);
  QVERIFY(prompts.messages.isEmpty());
  // The progress window outlives the job, so the test removes it. Should it already have gone, the
  // guarded pointer is null and the delete does nothing.
  delete progress.data();
  launchers.findMassstoragePath = nullptr;
  launchers.progressDialog = nullptr;
  launchers.syncProcess = nullptr;
  g.profile[0].sdPath("");
}

void TestMainWindow::sdSyncRefusesNestedFolders_data()
{
  QTest::addColumn<QString>("local");  // relative to a temporary folder
  QTest::addColumn<QString>("radio");
  QTest::addColumn<bool>("refused");
  QTest::newRow("radio inside local") << "L" << "L/R" << true;
  QTest::newRow("local inside radio") << "R/L" << "R" << true;
  // The link points to L, so link/R is really L/R; only a comparison of resolved paths notices it.
  QTest::newRow("inside through a link") << "L" << "link/R" << true;
  QTest::newRow("side by side") << "L" << "R" << false;
  // L2 begins with the same characters as L without lying inside it, so a plain comparison of the
  // beginnings would refuse it by mistake.
  QTest::newRow("a name that starts alike") << "L" << "L2" << false;
}

void TestMainWindow::sdSyncRefusesNestedFolders()
{
  QFETCH(QString, local);
  QFETCH(QString, radio);
  QFETCH(bool, refused);
  QTemporaryDir base;
  for (const char* folder : {"L/R", "R/L", "L2"})
    QVERIFY(QDir().mkpath(base.path() + "/" + folder));
  QVERIFY(QFile::link(base.path() + "/L", base.path() + "/link"));
  int shown = 0;
  // Pending answers die with the test: a chain still waiting for a dialog must not outlive it.
  QObject context;
  std::function<void()> answer = [&]() {
    QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Waits for the options dialog in particular, so that another modal window is not filled in by
    // accident.
    if (!dialog || !dialog->windowTitle().endsWith(":: Options")) {
      QTimer::singleShot(10, &context, answer);
      return;
    }
    const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    // value() gives null for a missing position, so a dialog without the two fields is rejected
    // and not left open for ever. The first field is the local folder, the second the radio's.
    QLineEdit* localEdit = edits.value(0);
    QLineEdit* radioEdit = edits.value(1);
    if (!localEdit || !radioEdit) {
      dialog->reject();
      return;
    }
    ++shown;
    // The fields may still hold the folders of an earlier run. They are emptied and filled by key
    // presses, so the dialog gets the same signals as from a pilot who types.
    for (QLineEdit* edit : {localEdit, radioEdit}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
    }
    if (shown == 1) {
      QTest::keyClicks(localEdit, base.path() + "/" + local);
      QTest::keyClicks(radioEdit, base.path() + "/" + radio);
      dialog->accept();
      // Looks for a second showing. After a refusal the options come back and are rejected, which
      // makes shown 2; after an acceptance none comes, and the timer still pending ends with the
      // context object.
      QTimer::singleShot(10, &context, answer);
    }
    else {
      dialog->reject();
    }
  };
  ShellLaunchers& launchers = ShellLaunchers::instance();
  int jobs = 0;
  // Neither a progress window nor a job is supplied, so an accepted pair of folders is only
  // counted and nothing is copied.
  launchers.progressDialog = [](QWidget*, const QString&, const QIcon&, QObject**) { return nullptr; };
  launchers.syncProcess = [&jobs](const QString&, const QString&, int, int, qint64, bool) {
    ++jobs;
    return nullptr;
  };
  MainWindow window;
  prompts.clear();
  QTimer::singleShot(10, &context, answer);
  window.sdsync();
  launchers.progressDialog = nullptr;
  launchers.syncProcess = nullptr;
  QStringList texts;
  for (const auto& message : prompts.messages)
    texts << message.text;
  QCOMPARE(texts, refused ? QStringList{"One of the source and destination folders lies inside the other!"}
                          : QStringList());
  QCOMPARE(shown, refused ? 2 : 1);
  QCOMPARE(jobs, refused ? 0 : 1);
}

// The title-bar close while synchronisations run: the jobs are stopped and have ended when the
// window has closed, so that nothing of them outlives it.
void TestMainWindow::closeDuringSyncStopsTheJobs()
{
  QTemporaryDir local, radio;
  g.profile[0].sdPath(local.path());
  ShellLaunchers& launchers = ShellLaunchers::instance();
  launchers.findMassstoragePath = [&radio](const QString& name, bool) { return radio.path() + "/" + name; };
  launchers.progressDialog = [](QWidget* parent, const QString&, const QIcon&, QObject** widget) {
    FakeProgress* progress = new FakeProgress(parent);
    *widget = progress;
    return progress;
  };
  launchers.syncProcess = [](const QString&, const QString&, int, int, qint64, bool) -> QObject* {
    return new EndlessSyncJob();
  };
  // Static counters carry over from earlier use, and the test compares their exact values.
  EndlessSyncJob::working = 0;
  EndlessSyncJob::ended = 0;
  {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* sync = nullptr;
    for (QAction* act : window.findChildren<QAction*>()) {
      if (act->text() == "Synchronize SD")
        sync = act;
    }
    QVERIFY(sync && sync->isEnabled());
    // Two runs at the same time.
    // The options window keeps the folders of an earlier run: the pilot types them in.
    QTimer answer;
    // A repeating timer, because each of the two runs opens its own options dialog and blocks
    // until it is accepted. Ticks without a modal dialog do nothing.
    connect(&answer, &QTimer::timeout, [&]() {
      QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      const QList<QLineEdit*> folders = dialog->findChildren<QLineEdit*>();
      for (int i = 0; i < 2 && i < folders.size(); ++i) {
        folders[i]->selectAll();
        QTest::keyClicks(folders[i], i == 0 ? local.path() : radio.path());
      }
      dialog->accept();
    });
    answer.start(10);
    // The second run can start while the first job is still at work, since the job has its own
    // thread and trigger() returns once it is under way.
    for (int run = 0; run < 2; ++run)
      sync->trigger();
    answer.stop();
    // Both jobs must be inside their loops before the window closes; otherwise the close might
    // meet a job that has not begun and prove nothing about stopping.
    QTRY_COMPARE(int(EndlessSyncJob::working), 2);
    QVERIFY(window.close());
    // Compared at once and without waiting: close() itself has to return only after both jobs have
    // left run().
    QCOMPARE(int(EndlessSyncJob::working), 0);
    QCOMPARE(int(EndlessSyncJob::ended), 2);
    // Threads already deleted do not appear in this list; those that do must have ended, as
    // destroying a running QThread aborts the program.
    for (QThread* thread : window.findChildren<QThread*>())
      QVERIFY(thread->isFinished());
  }
  launchers.findMassstoragePath = nullptr;
  launchers.progressDialog = nullptr;
  launchers.syncProcess = nullptr;
  g.profile[0].sdPath("");
}

void TestMainWindow::menuMnemonics_data()
{
  // The columns are the title as translated, the preferred letter and the expected title with its
  // mnemonic marked.
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("letter");
  QTest::addColumn<QString>("result");
  QTest::newRow("first letter") << "File" << "f" << "&File";
  // The first place where the letter occurs is marked, whatever its case: "Settings" with t gives
  // "Se&ttings", and "File" with f gives "&File".
  QTest::newRow("preferred letter") << "Settings" << "t" << "Se&ttings";
  QTest::newRow("translated without it") << "Hilfe" << "h" << "&Hilfe";
  QTest::newRow("translated, other letter") << "Paramètres" << "t" << "Paramè&tres";
  // A mark set by the translator wins over the preferred letter, even where that letter does not
  // occur in the title.
  QTest::newRow("own mnemonic kept") << "&Datei" << "f" << "&Datei";
  // Without a Latin letter to mark, the preferred one is appended in brackets as a capital, so the
  // menu still has its Alt key.
  QTest::newRow("no Latin letters") << QString::fromUtf8("\xE6\x96\x87\xE4\xBB\xB6") << "f"
                                    << QString::fromUtf8("\xE6\x96\x87\xE4\xBB\xB6(&F)");
}

void TestMainWindow::menuMnemonics()
{
  QFETCH(QString, title);
  QFETCH(QString, letter);
  QFETCH(QString, result);
  QCOMPARE(menuTitleWithMnemonic(title, letter.at(0)), result);
}

// Creates the application object, which widgets need, and runs the test class. The generated file
// included after it holds the meta-object code of the Q_OBJECT classes defined in this source, so
// it must come after their definitions.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
