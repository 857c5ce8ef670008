/*
 * Runs the main window: it builds the actions, menus and tool bars, holds the documents as
 * sub-windows of an MDI area and passes commands to the active one. The constructor creates the
 * actions first, since menus and tool bars only place them, then sets the texts, restores the
 * saved layout and handles the command line last. updateMenus() brings the shared actions in line
 * with the active document whenever the area activates a sub-window. Dialogs of other subsystems
 * come from ShellLaunchers, as functions that may be unset, and settings go through the global g.
 */
#include "mainwindow.h"

#include "appdata.h"
#include "clearmenulater.h"
#include "commandlinerequest.h"
#include "firmware.h"
#include "jobthread.h"
#include "lazyiconengine.h"
#include "mdichild.h"
#include "plindrakeicon.h"
#include "shellaction.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "translations.h"
#include "version.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QNetworkProxyFactory>
#include <QScreen>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

const char* const HOME_PAGE_URL = "https://plindrake.invalid";
const char* const DOCS_URL = "https://plindrake.invalid/docs";
const char* const GORM_URL = "https://gorm.invalid";
const char* const DONATE_URL = "https://plindrake.invalid/donate";

// Bits of g.warningId(): several notices can be due at once, 0x03 meaning both, so a further one
// needs a bit of its own.
enum StartupWarnings {
  WARNING_ID_WELCOME = 0x01,
  WARNING_ID_UPGRADE = 0x02,
};

QString siteLink()
{
  return QString("<a href='%1'>%1</a>").arg(HOME_PAGE_URL);
}

// One entry of the icon theme and icon size menus: its texts and the stored value it picks.
struct MenuChoice {
  // The source text, only marked for translation here; it has to go through MainWindow::tr()
  // wherever it is shown.
  const char* text;
  const char* tip;
  int id;
};

// The ids are what the settings store, and they do not follow the order of display: MonoWhite
// stands fifth with id 2. Rows may be moved, because the menu and translateChoices() both follow
// this order, but a theme has to keep its id. onThemeChanged() accepts 0 to 4, so a sixth theme
// needs a wider check there.
const MenuChoice themeChoices[] = {
  {QT_TRANSLATE_NOOP("MainWindow", "Classical"), QT_TRANSLATE_NOOP("MainWindow", "The classic plindrake9x icon theme"), 0},
  {QT_TRANSLATE_NOOP("MainWindow", "Sorvelt"), QT_TRANSLATE_NOOP("MainWindow", "Yellow round honey sweet icon theme"), 1},
  {QT_TRANSLATE_NOOP("MainWindow", "Monochrome"), QT_TRANSLATE_NOOP("MainWindow", "A monochrome black icon theme"), 3},
  {QT_TRANSLATE_NOOP("MainWindow", "MonoBlue"), QT_TRANSLATE_NOOP("MainWindow", "A monochrome blue icon theme"), 4},
  {QT_TRANSLATE_NOOP("MainWindow", "MonoWhite"), QT_TRANSLATE_NOOP("MainWindow", "A monochrome white icon theme"), 2},
};

// setIconThemeSize() uses the id as an index into its table of pixel sizes, so a row added here
// needs an entry there and a wider range check in onIconSizeChanged().
const MenuChoice iconSizeChoices[] = {
  {QT_TRANSLATE_NOOP("MainWindow", "Small"), QT_TRANSLATE_NOOP("MainWindow", "Use small toolbar icons"), 0},
  {QT_TRANSLATE_NOOP("MainWindow", "Normal"), QT_TRANSLATE_NOOP("MainWindow", "Use normal size toolbar icons"), 1},
  {QT_TRANSLATE_NOOP("MainWindow", "Big"), QT_TRANSLATE_NOOP("MainWindow", "Use big toolbar icons"), 2},
  {QT_TRANSLATE_NOOP("MainWindow", "Huge"), QT_TRANSLATE_NOOP("MainWindow", "Use huge toolbar icons"), 3},
};

// The menu's entries, made from the choices in their order, take the texts of the language.
template <size_t N>
void translateChoices(QMenu* menu, const MenuChoice (&choices)[N])
{
  const QList<QAction*> actions = menu->actions();
  // N is deduced from the table. The loop ends at the shorter of the two, so a menu with fewer
  // entries than choices is not read past its end.
  for (int i = 0; i < int(N) && i < actions.size(); ++i) {
    actions[i]->setText(MainWindow::tr(choices[i].text));
    actions[i]->setStatusTip(MainWindow::tr(choices[i].tip));
  }
}

}  // namespace

// Gives a menu title its Alt key in whatever language it is. A title that already carries a
// mnemonic is kept; otherwise the first occurrence of the letter, in either case, is marked, so
// "Settings" with 't' becomes "Se&ttings".
QString menuTitleWithMnemonic(const QString& title, QChar letter)
{
  if (title.contains('&'))
    return title;
  const int at = title.indexOf(letter, 0, Qt::CaseInsensitive);
  if (at >= 0)
    return QString(title).insert(at, '&');
  // A title in Latin letters that lacks the wanted one takes its first character as the key:
  // "Datei" with 'f' becomes "&Datei".
  for (const QChar c : title) {
    if (c.isLetter() && c.unicode() < 0x80)
      return '&' + title;
  }
  // A title in a script without Latin letters takes the key in brackets, as "文件(&F)".
  return title + QStringLiteral("(&%1)").arg(letter.toUpper());
}

MainWindow::MainWindow() :
  QMainWindow(),
  updateSteps(0),
  updatesWaitWindow(nullptr),
  updatesNetworkManager(nullptr),
  printMode(false),
  printStatus(0)
{
  // updateMenus() walks this group and each new document refills it, so it has to exist before
  // either happens.
  windowsListActions = new QActionGroup(this);

  setWindowIcon(LazyIconEngine::icon(":/icon.png"));
  // A print run shows nothing of the window: no status bar, notice, question or update check.
  printMode = CommandLineRequest::parse(QCoreApplication::arguments()).printMode;
  // Counts for the whole application, not just for what this window downloads.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  setAcceptDrops(true);

  mdiArea = new QMdiArea(this);
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setTabsClosable(true);
  mdiArea->setTabsMovable(true);
  mdiArea->setDocumentMode(true);
  // updateMenus() needs actions that do not exist yet. No sub-window exists either, so the signal
  // cannot come before the constructor has made them.
  connect(mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenus);
  setCentralWidget(mdiArea);

  createActions();
  createMenus();
  createToolBars();
  // False holds back the notice about partly translated texts, which belongs to a change of
  // language and not to a start.
  retranslateUi(false);
  updateMenus();

  setIconThemeSize(g.iconSize());
  // restoreGeometry() returns false for an empty or unusable value, as when nothing has been saved
  // yet.
  if (!restoreGeometry(g.mainWinGeo()))
    takeDefaultGeometry();
  // Qt finds the tool bars by their object names, so they have to exist by now. The version 0 must
  // match the one closeEvent() gives to saveState(), or the saved state is refused.
  restoreState(g.mainWinState(), 0);
  setTabbedWindows(g.tabbedMdi());

  connect(windowsListActions, &QActionGroup::triggered, this, &MainWindow::onChangeWindowAction);

  // The notices of a print run stay due for the next start with a window.
  const int delay = g.showSplash() ? 6000 : 1000;
  // With the splash on, the settings dialog opens after 5500 ms and the notices follow at 6000 ms;
  // without it the times are 500 and 1000 ms. The half second puts the welcome over the settings
  // dialog that its text speaks of. The bits are added to those already stored, so a notice still
  // due from an earlier start is not lost.
  if (g.isFirstUse()) {
    g.warningId(g.warningId() | WARNING_ID_WELCOME);
    if (!printMode)
      QTimer::singleShot(delay - 500, this, SLOT(appPrefs()));
  }
  else {
    if (!g.previousVersion().isEmpty())
      g.warningId(g.warningId() | WARNING_ID_UPGRADE);
    if (!printMode)
      QTimer::singleShot(delay, this, SLOT(doAutoUpdates()));
  }
  if (!printMode)
    QTimer::singleShot(delay, this, SLOT(displayWarnings()));

  // Comes last because it may create, load and print a document, for which the area, the menus and
  // the tool bars have to be complete.
  handleCommandLine();
}

MainWindow::~MainWindow()
{
  // Sub-windows destroyed with the window must not rebuild its menus.
  disconnect(mdiArea, nullptr, this, nullptr);
  // The sub-windows are destroyed later, with the base class. Deleting the group drops the
  // connections that have it as their context, and the null makes updateWindowActions() return at
  // once should it still be called.
  delete windowsListActions;
  windowsListActions = nullptr;
}

// Opens the file named on the command line and, in a print run, prints one of its models and
// schedules the end of the program. printStatus becomes 0 only when printModelToFile() reports
// success; any other outcome of a print run writes a reason to standard error and leaves 1 for
// autoClose() to return.
void MainWindow::handleCommandLine()
{
  const CommandLineRequest request = CommandLineRequest::parse(QCoreApplication::arguments());
  printMode = request.printMode;
  if (printMode) {
    // A print run has nobody to answer: messages go to standard error and
    // every question takes its default answer.
    ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& message) {
      QTextStream(stderr) << message.title << ": " << message.text << "\n";
      // A message that names no default button counts as answered with OK.
      return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
    });
    // An empty name is what a cancelled file choice looks like to openFile().
    ShellPrompts::setFileHandler([](QWidget*, const ShellPrompts::FileRequest&) { return QString(); });
  }
  QString printError;
  bool printed = false;

  if (request.opensRadioFile()) {
    MdiChild* child = createMdiChild();
    child->setPrintOnly(request.printMode);
    if (!child->loadFile(request.radioFile, true)) {
      child->closeFile(true);
      printError = tr("Cannot load file %1.").arg(request.radioFile);
    }
    else if (request.printsModel(child->getRadioData().models.size())) {
      child->show();
      printed = child->printModelToFile(request.modelIndex, request.printFile, &printError);
      child->closeFile(true);
    }
    else {
      // An ordinary open gets here, and so does a print run for which printsModel() said no. Model
      // indexes start at 0 and the message counts from 1: index 4 is reported as model 5.
      if (request.printMode)
        printError = tr("No model %1 to print.").arg(request.modelIndex + 1);
      statusBar()->showMessage(tr("File loaded"), 2000);
      child->show();
    }
  }
  else if (request.printMode) {
    printError = tr("No radio file to print from.");
  }

  if (request.printMode) {
    printStatus = printed ? 0 : 1;
    if (!printed) {
      if (printError.isEmpty())
        printError = tr("Nothing was printed.");
      QTextStream(stderr) << printError << "\n";
    }
    // This runs inside the constructor, and QCoreApplication::exit() has no effect until the event
    // loop runs, so the end of the program is queued.
    QTimer::singleShot(0, this, SLOT(autoClose()));
  }
}

void MainWindow::autoClose()
{
  // Closing alone would lose the result of a print run; exit() hands printStatus to the event loop
  // as its return code.
  close();
  if (printMode)
    QCoreApplication::exit(printStatus);
}

// Shows the notices that are due, one per call, and calls itself until none is left. With both
// bits set the welcome comes first and the upgrade notice after it.
void MainWindow::displayWarnings()
{
  // Remembers what this run has shown. A notice that the user keeps for the next start leaves its
  // bit in the settings, and without this mask the call at the end would show it again without
  // end.
  static int shownMsgs = 0;
  const int warnId = g.warningId();
  int msgId;
  QString infoMsg;
  if ((warnId & WARNING_ID_WELCOME) && !(shownMsgs & WARNING_ID_WELCOME)) {
    msgId = WARNING_ID_WELCOME;
    if (DownloadServer::isSet()) {
      infoMsg = QCoreApplication::translate(
                  "Plindrake",
                  "<p><b>Welcome to Kelvra v%1.</b></p><p>As the first step, please configure the initial Radio "
                  "Profile by selecting your Radio Type, Menu Language, and Build Options.</p><p>You may also want "
                  "to take this time to review the other available options in the displayed Settings dialog.</p><p>"
                  "After saving your settings, we recommend you download the latest firmware for your radio by using "
                  "the <i>File -&gt; Download</i> menu option.</p><p>Please visit %2 for latest news, updates and "
                  "documentation. Thank you for choosing Kelvra!</p>- The Kelvra Team.")
                  .arg(PLINDRAKE_VERSION, siteLink());
    }
    else {
      // Without a server File > Download cannot fetch firmware: the notice does not send the pilot there.
      infoMsg = QCoreApplication::translate(
                  "Plindrake",
                  "<p><b>Welcome to Kelvra v%1.</b></p><p>As the first step, please configure the initial Radio "
                  "Profile by selecting your Radio Type, Menu Language, and Build Options.</p><p>You may also want "
                  "to take this time to review the other available options in the displayed Settings dialog.</p><p>"
                  "This build of Plindrake has no download server, so it cannot download firmware: the <i>File -&gt; "
                  "Download</i> menu option works only once a download server is set.</p><p>Please visit %2 for "
                  "latest news, updates and documentation. Thank you for choosing Kelvra!</p>- The Kelvra Team.")
                  .arg(PLINDRAKE_VERSION, siteLink());
    }
  }
  else if ((warnId & WARNING_ID_UPGRADE) && !(shownMsgs & WARNING_ID_UPGRADE)) {
    msgId = WARNING_ID_UPGRADE;
    infoMsg = QCoreApplication::translate(
                "Plindrake",
                "<p><b>Thank you for upgrading to Kelvra v%1.</b></p><p>This is a major upgrade that adds and "
                "modifies a lot of things, so please make sure that you read release notes carefully  to learn about "
                "the changes, and thoroughly check each of your models for proper function.</p><p>Please visit %2 for "
                "release notes and other documentation.</p>- The Kelvra Team.")
                .arg(PLINDRAKE_VERSION, siteLink());
  }
  else {
    return;
  }

  QMessageBox msgBox(this);
  msgBox.setWindowTitle(ShellPrompts::appTitle());
  msgBox.setIcon(QMessageBox::Information);
  msgBox.setStandardButtons(QMessageBox::Ok);
  msgBox.setInformativeText(infoMsg);
  QCheckBox* cb = new QCheckBox(tr("Show this message again at next startup?"), &msgBox);
  msgBox.setCheckBox(cb);
  ShellPrompts::exec(msgBox, ShellPrompts::KIND_INFORMATION);

  shownMsgs |= msgId;
  // The check box starts empty, so a plain OK retires the notice: 0x03 becomes 0x02 after the
  // welcome. Only a tick leaves the bit for the next start.
  if (!cb->isChecked())
    g.warningId(warnId & ~msgId);
  displayWarnings();
}

// Installed by createMdiChild() on the sub-windows that are not opened maximized. The zero timer
// lets the show finish first, because the area places the window during it and the fit has to
// start from that place.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::Show && qobject_cast<QMdiSubWindow*>(watched))
    QTimer::singleShot(0, this, &MainWindow::fitDocumentWindows);
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event)
{
  QMainWindow::showEvent(event);
  // Documents opened before the window was shown were placed in an area of another size.
  QTimer::singleShot(0, this, &MainWindow::fitDocumentWindows);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  // The new width may decide differently whether the top tool bars fit in one row.
  arrangeToolBars();
}

void MainWindow::takeDefaultGeometry()
{
  // Most of the screen, so that the tool bars and a document window fit side by side; the
  // frame the window manager adds is not known before the window is shown.
  const QRect available = screen()->availableGeometry();
  // An area of 1920 by 1040 leaves 1904 by 992 after the margins, which the upper limit cuts to
  // 1600 by 992. A smaller screen of 1366 by 728 gives 1350 by 680.
  const QSize size = (available.size() - QSize(16, 48)).boundedTo(QSize(1600, 1000));
  resize(size);
  // move() places the outer frame while resize() sets the inside, so the window is lifted 16
  // pixels above the centre to leave room for the title bar. With the area of 1920 by 1040
  // starting at 0, 0 the window goes to 159, 7.
  move(available.center() - QPoint(size.width() / 2, size.height() / 2 + 16));
}

void MainWindow::arrangeToolBars()
{
  // The Edit and Help tool bars go below the File tool bar while the window is too narrow
  // for one row, so that none of them hides commands behind its overflow button.
  if (!fileToolBar || !editToolBar || !helpToolBar)
    return;
  // Adds up the preferred widths with 8 pixels to spare for each bar. Hints of 500, 300 and 80
  // need 904 pixels: a window 904 wide keeps one row and one of 900 gets two.
  int needed = 0;
  for (QToolBar* toolBar : {fileToolBar, editToolBar, helpToolBar}) {
    // Once one of the three is docked at another edge the user has made a layout of their own, and
    // it is left as it is.
    if (toolBarArea(toolBar) != Qt::TopToolBarArea)
      return;
    // isHidden() and not isVisible(): before the window is shown none of its bars is visible, yet
    // they have to be counted.
    if (!toolBar->isHidden())
      needed += toolBar->sizeHint().width() + 8;
  }
  const bool twoRows = needed > width();
  // Nothing to do when the break before the Edit bar is already as needed. This runs at each
  // resize, and changing the break would lay out the bars again each time.
  if (twoRows == toolBarBreak(editToolBar))
    return;
  if (twoRows)
    insertToolBarBreak(editToolBar);
  else
    removeToolBarBreak(editToolBar);
}

// Shrinks each normal document window to the area if it is larger and then moves it inside.
// Geometry is set only when it differs, so windows that already fit are not touched.
void MainWindow::fitDocumentWindows()
{
  // A hidden window has not given the area its real size yet; showEvent() starts another fit once
  // it is shown.
  if (!isVisible())
    return;
  const QSize area = mdiArea->viewport()->size();
  for (QMdiSubWindow* win : mdiArea->subWindowList()) {
    // The area itself sizes a maximized window and places a minimized one. A window not yet shown
    // has no place to correct.
    if (win->isMaximized() || win->isMinimized() || !win->isVisible())
      continue;
    QRect frame = win->geometry();
    frame.setSize(frame.size().boundedTo(area));
    // Needs the bounded size from the line above: area minus frame is then not negative and the
    // limits of qBound() stay in order. In an area 1000 wide, a frame 600 wide at x 500 moves to
    // 400.
    frame.moveTo(qBound(0, frame.x(), area.width() - frame.width()), qBound(0, frame.y(), area.height() - frame.height()));
    if (frame != win->geometry())
      win->setGeometry(frame);
  }
}

// Saves the layout, asks the other windows and the documents to close, and accepts only when no
// document is left. The jobs are stopped after that decision, so a close that a document refuses
// leaves them running.
void MainWindow::closeEvent(QCloseEvent* event)
{
  {
    PlinStoreBatch batch;
    g.mainWinGeo(saveGeometry());
    g.mainWinState(saveState(0));
    g.tabbedMdi(tabbedWindowsAct->isChecked());
  }
  QApplication::closeAllWindows();
  mdiArea->closeAllSubWindows();
  // A sub-window that is still current has refused to close. activeSubWindow() would not do for
  // this test, since it can be null while the application is not the active one.
  if (mdiArea->currentSubWindow()) {
    event->ignore();
    return;
  }
  // The jobs in their threads end before the window: a stopped job leaves no file half-copied.
  for (JobThread* job : findChildren<JobThread*>(QString(), Qt::FindDirectChildrenOnly))
    job->stopAndWait();
  event->accept();
}

void MainWindow::changeEvent(QEvent* e)
{
  QMainWindow::changeEvent(e);
  // setLanguage() changes no text of this window itself: installing a translator makes Qt send
  // this event, and the texts are renewed here, with the notice.
  if (e->type() == QEvent::LanguageChange)
    retranslateUi(true);
  else if (e->type() == QEvent::WindowStateChange && !isMinimized() &&
           (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized)) {
    // A minimise deactivates the document window and the area does not give it back on the restore.
    QTimer::singleShot(0, this, [this]() {
      // In the order of activation the last window is the one used most recently. The test for an
      // active window leaves alone a document that was activated before the timer fired.
      const QList<QMdiSubWindow*> windows = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
      if (!mdiArea->activeSubWindow() && !windows.isEmpty())
        mdiArea->setActiveSubWindow(windows.last());
    });
  }
}

// ---------------------------------------------------------------------------
// Actions, menus and tool bars

QAction* MainWindow::addAct(const QString& icon, const char* slot, const QKeySequence& shortcut, QObject* slotObj,
                            const char* signal)
{
  // Without a receiver of its own the action calls a slot of this window.
  return newShellAction(this, icon, shortcut, slotObj ? slotObj : this, slot, signal);
}

// Makes a checkable action that keeps the value it stands for in a dynamic property, from which
// the handler of the group's signal reads it back. The action whose value equals dfltValue starts
// checked: with a stored theme of 3 that is Monochrome. Callers without a value to compare pass an
// invalid QVariant and set the tick themselves.
QAction* MainWindow::addActToGroup(QActionGroup* aGroup, const QString& sName, const QString& lName,
                                   const char* propName, const QVariant& propValue, const QVariant& dfltValue,
                                   const QKeySequence& shortcut)
{
  QAction* act = aGroup->addAction(sName);
  // Without this Qt guesses a role from the text on macOS and may move an entry to the application
  // menu.
  act->setMenuRole(QAction::NoRole);
  act->setStatusTip(lName);
  act->setCheckable(true);
  if (!shortcut.isEmpty())
    act->setShortcut(shortcut);
  if (propName) {
    act->setProperty(propName, propValue);
    if (propValue == dfltValue)
      act->setChecked(true);
  }
  return act;
}

// An empty text leaves what the action already shows, so one of the two can be renewed alone.
void MainWindow::trAct(QAction* act, const QString& tip, const QString& desc)
{
  if (!tip.isEmpty())
    act->setText(tip);
  if (!desc.isEmpty())
    act->setStatusTip(desc);
}

// The fixed actions in the order they are created: member, icon, receiver and
// slot (with the signal when it is not triggered()), shortcut, text, status tip.
struct MainWindow::FixedAction {
  enum Receiver { WINDOW, APPLICATION, DOCUMENT_AREA };
  // The field that createActions() fills and retranslateUi() reads, so that one row serves both.
  QAction* MainWindow::*member;
  const char* icon;
  Receiver receiver;
  // Null for Recent Files and Radio Profiles, which only open a menu. The slots are looked up by
  // name at run time, so the compiler does not notice a renamed one.
  const char* slot;
  const char* signal;
  // Goes before shortcut when both could apply; UnknownKey says that the row uses no standard key
  // of the platform.
  QKeySequence::StandardKey standardKey;
  // Translated once, in createActions(). retranslateUi() renews texts and tips only, so a change
  // of language leaves the keys as they were.
  const char* shortcut;
  const char* text;
  const char* tip;
};

// A row creates and translates its action but shows it nowhere: a new one also needs its field in
// the class and a place in createMenus() or createToolBars(). The texts have to be marked for the
// MainWindow context, where tr() looks them up.
const MainWindow::FixedAction MainWindow::fixedActions[] = {
  {&MainWindow::newAct, "new.png", FixedAction::WINDOW, SLOT(newFile()), nullptr, QKeySequence::New, nullptr,
   QT_TRANSLATE_NOOP("MainWindow", "New"), QT_TRANSLATE_NOOP("MainWindow", "Create a new Models and Settings file")},
  {&MainWindow::openAct, "open.png", FixedAction::WINDOW, SLOT(openFile()), nullptr, QKeySequence::Open, nullptr,
   QT_TRANSLATE_NOOP("MainWindow", "Open..."), QT_TRANSLATE_NOOP("MainWindow", "Open Models and Settings file")},
  {&MainWindow::saveAct, "save.png", FixedAction::WINDOW, SLOT(save()), nullptr, QKeySequence::Save, nullptr,
   QT_TRANSLATE_NOOP("MainWindow", "Save"), QT_TRANSLATE_NOOP("MainWindow", "Save Models and Settings file")},
  {&MainWindow::saveAsAct, "saveas.png", FixedAction::WINDOW, SLOT(saveAs()), nullptr, QKeySequence::UnknownKey,
   QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Shift+S"), QT_TRANSLATE_NOOP("MainWindow", "Save As..."), QT_TRANSLATE_NOOP("MainWindow", "Save Models and Settings file")},
  {&MainWindow::closeAct, "clear.png", FixedAction::WINDOW, SLOT(closeFile()), nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "Close"), QT_TRANSLATE_NOOP("MainWindow", "Close Models and Settings file")},
  {&MainWindow::exitAct, "exit.png", FixedAction::APPLICATION, SLOT(closeAllWindows()), nullptr, QKeySequence::Quit,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "Exit"), QT_TRANSLATE_NOOP("MainWindow", "Exit the application")},
  {&MainWindow::logsAct, "logs.png", FixedAction::WINDOW, SLOT(logFile()), nullptr, QKeySequence::UnknownKey,
   QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Alt+L"), QT_TRANSLATE_NOOP("MainWindow", "View Log File..."), QT_TRANSLATE_NOOP("MainWindow", "Open and view log file")},
  {&MainWindow::appPrefsAct, "apppreferences.png", FixedAction::WINDOW, SLOT(appPrefs()), nullptr,
   QKeySequence::Preferences, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Settings..."), QT_TRANSLATE_NOOP("MainWindow", "Edit Settings")},
  {&MainWindow::fwPrefsAct, "fwpreferences.png", FixedAction::WINDOW, SLOT(fwPrefs()), nullptr,
   QKeySequence::UnknownKey, QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Alt+D"), QT_TRANSLATE_NOOP("MainWindow", "Download..."), QT_TRANSLATE_NOOP("MainWindow", "Download firmware and voice files")},
  {&MainWindow::compareAct, "compare.png", FixedAction::WINDOW, SLOT(compare()), nullptr, QKeySequence::UnknownKey,
   QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Alt+R"), QT_TRANSLATE_NOOP("MainWindow", "Compare Models..."), QT_TRANSLATE_NOOP("MainWindow", "Compare models")},
  {&MainWindow::sdsyncAct, "sdsync.png", FixedAction::WINDOW, SLOT(sdsync()), nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "Synchronize SD"), QT_TRANSLATE_NOOP("MainWindow", "SD card synchronization")},
  {&MainWindow::editSplashAct, "paintbrush.png", FixedAction::WINDOW, SLOT(customizeSplash()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Edit Radio Splash Image..."), QT_TRANSLATE_NOOP("MainWindow", "Edit the splash image of your Radio")},
  {&MainWindow::burnListAct, "list.png", FixedAction::WINDOW, SLOT(burnList()), nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "List programmers..."), QT_TRANSLATE_NOOP("MainWindow", "List available programmers")},
  {&MainWindow::burnFusesAct, "fuses.png", FixedAction::WINDOW, SLOT(burnFuses()), nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "Fuses..."), QT_TRANSLATE_NOOP("MainWindow", "Show fuses dialog")},
  {&MainWindow::readFlashAct, "read_flash.png", FixedAction::WINDOW, SLOT(readFlash()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Read Firmware from Radio"), QT_TRANSLATE_NOOP("MainWindow", "Read firmware from Radio")},
  {&MainWindow::writeFlashAct, "write_flash.png", FixedAction::WINDOW, SLOT(writeFlash()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Write Firmware to Radio"), QT_TRANSLATE_NOOP("MainWindow", "Write firmware to Radio")},
  {&MainWindow::writeEepromAct, "write_eeprom.png", FixedAction::WINDOW, SLOT(writeEeprom()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Write Models and Settings To Radio"),
   QT_TRANSLATE_NOOP("MainWindow", "Write Models and Settings to Radio")},
  {&MainWindow::readEepromAct, "read_eeprom.png", FixedAction::WINDOW, SLOT(readEeprom()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Read Models and Settings From Radio"),
   QT_TRANSLATE_NOOP("MainWindow", "Read Models and Settings from Radio")},
  {&MainWindow::burnConfigAct, "configure.png", FixedAction::WINDOW, SLOT(burnConfig()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Configure Communications..."),
   QT_TRANSLATE_NOOP("MainWindow", "Configure software for communicating with the Radio")},
  {&MainWindow::writeBackupToRadioAct, "write_eeprom_file.png", FixedAction::WINDOW, SLOT(writeBackup()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Write Backup to Radio"), QT_TRANSLATE_NOOP("MainWindow", "Write Backup from file to Radio")},
  {&MainWindow::readBackupToFileAct, "read_eeprom_file.png", FixedAction::WINDOW, SLOT(readBackup()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Backup Radio to File"),
   QT_TRANSLATE_NOOP("MainWindow", "Save a complete backup file of all settings and model data in the Radio")},
  {&MainWindow::createProfileAct, "new.png", FixedAction::WINDOW, SLOT(createProfile()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Add Radio Profile"), QT_TRANSLATE_NOOP("MainWindow", "Create a new Radio Settings Profile")},
  {&MainWindow::copyProfileAct, "copy.png", FixedAction::WINDOW, SLOT(copyProfile()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Copy Current Radio Profile"),
   QT_TRANSLATE_NOOP("MainWindow", "Duplicate current Radio Settings Profile")},
  {&MainWindow::deleteProfileAct, "clear.png", FixedAction::WINDOW, SLOT(deleteCurrentProfile()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Delete Current Radio Profile..."),
   QT_TRANSLATE_NOOP("MainWindow", "Delete the current Radio Settings Profile")},
  {&MainWindow::tabbedWindowsAct, "", FixedAction::WINDOW, SLOT(setTabbedWindows(bool)), SIGNAL(triggered(bool)),
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Tabbed Windows"), QT_TRANSLATE_NOOP("MainWindow", "Use tabs to arrange open windows.")},
  {&MainWindow::tileWindowsAct, "", FixedAction::DOCUMENT_AREA, SLOT(tileSubWindows()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Tile Windows"), QT_TRANSLATE_NOOP("MainWindow", "Arrange open windows across all the available space.")},
  {&MainWindow::cascadeWindowsAct, "", FixedAction::DOCUMENT_AREA, SLOT(cascadeSubWindows()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Cascade Windows"), QT_TRANSLATE_NOOP("MainWindow", "Arrange all open windows in a stack.")},
  {&MainWindow::closeAllWindowsAct, "", FixedAction::DOCUMENT_AREA, SLOT(closeAllSubWindows()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Close All Windows"),
   QT_TRANSLATE_NOOP("MainWindow", "Closes all open files (prompts to save if necessary.")},
  {&MainWindow::checkForUpdatesAct, "update.png", FixedAction::WINDOW, SLOT(doUpdates()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Check for Updates..."), QT_TRANSLATE_NOOP("MainWindow", "Check Kelvra and Plindrake updates")},
  {&MainWindow::aboutAct, "information.png", FixedAction::WINDOW, SLOT(about()), nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "About..."), QT_TRANSLATE_NOOP("MainWindow", "Show the application's About box")},
  {&MainWindow::openDocURLAct, "changelog.png", FixedAction::WINDOW, SLOT(openDocURL()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Manuals and other Documents"),
   QT_TRANSLATE_NOOP("MainWindow", "Open the Kelvra document page in a web browser")},
  {&MainWindow::changelogAct, "changelog.png", FixedAction::WINDOW, SLOT(changelog()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Release notes..."), QT_TRANSLATE_NOOP("MainWindow", "Show release notes")},
  {&MainWindow::contributorsAct, "contributors.png", FixedAction::WINDOW, SLOT(contributors()), nullptr,
   QKeySequence::UnknownKey, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Contributors..."),
   QT_TRANSLATE_NOOP("MainWindow", "A tribute to those who have contributed to Kelvra and Plindrake")},
  {&MainWindow::recentFilesAct, "recentdocument.png", FixedAction::WINDOW, nullptr, nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "Recent Files"), QT_TRANSLATE_NOOP("MainWindow", "List of recently used files")},
  {&MainWindow::profilesAct, "profiles.png", FixedAction::WINDOW, nullptr, nullptr, QKeySequence::UnknownKey,
   nullptr, QT_TRANSLATE_NOOP("MainWindow", "Radio Profiles"), QT_TRANSLATE_NOOP("MainWindow", "Create or Select Radio Profiles")},
};
#undef MW_TR

void MainWindow::createActions()
{
  for (const FixedAction& row : fixedActions) {
    // The static table cannot name the application object or this window's area, so the row's
    // receiver is turned into an object here. For the area this needs mdiArea to have been created
    // before.
    QObject* receiver = this;
    if (row.receiver == FixedAction::APPLICATION)
      receiver = qApp;
    else if (row.receiver == FixedAction::DOCUMENT_AREA)
      receiver = mdiArea;
    QKeySequence shortcut;
    if (row.standardKey != QKeySequence::UnknownKey)
      shortcut = QKeySequence(row.standardKey);
    else if (row.shortcut)
      shortcut = QKeySequence(tr(row.shortcut));
    this->*row.member = addAct(row.icon, row.slot, shortcut, receiver, row.signal);
  }

  // The roles tell macOS which entries belong in its application menu; on other platforms the
  // entries stay where createMenus() puts them.
  exitAct->setMenuRole(QAction::QuitRole);
  aboutAct->setMenuRole(QAction::AboutRole);
  appPrefsAct->setMenuRole(QAction::PreferencesRole);
  for (QAction* act : {contributorsAct, openDocURLAct, checkForUpdatesAct, changelogAct})
    act->setMenuRole(QAction::ApplicationSpecificRole);

  tabbedWindowsAct->setCheckable(true);
  compareAct->setEnabled(false);
}

void MainWindow::createMenus()
{
  // The titles stay empty until retranslateUi() sets them, which also serves a later change of
  // language.
  fileMenu = menuBar()->addMenu("");
  fileMenu->addAction(newAct);
  fileMenu->addAction(openAct);
  fileMenu->addAction(saveAct);
  fileMenu->addAction(saveAsAct);
  fileMenu->addAction(closeAct);
  fileMenu->addAction(recentFilesAct);
  fileMenu->addSeparator();
  fileMenu->addAction(logsAct);
  fileMenu->addAction(fwPrefsAct);
  fileMenu->addAction(compareAct);
  fileMenu->addAction(sdsyncAct);
  fileMenu->addSeparator();
  fileMenu->addAction(exitAct);

  // Left empty: updateMenus() fills it with the actions of the active document.
  editMenu = menuBar()->addMenu("");

  settingsMenu = menuBar()->addMenu("");
  languageMenu = createLanguageMenu(settingsMenu);
  settingsMenu->addMenu(languageMenu);

  themeMenu = settingsMenu->addMenu("");
  QActionGroup* themeGroup = new QActionGroup(themeMenu);
  for (const MenuChoice& choice : themeChoices)
    addActToGroup(themeGroup, tr(choice.text), tr(choice.tip), "themeId", choice.id, g.theme());
  // The group sends triggered() for a choice by the user and not when an action is ticked from
  // code, so marking the stored theme does not reach onThemeChanged().
  connect(themeGroup, &QActionGroup::triggered, this, &MainWindow::onThemeChanged);
  themeMenu->addActions(themeGroup->actions());

  iconSizeMenu = settingsMenu->addMenu("");
  QActionGroup* szGroup = new QActionGroup(iconSizeMenu);
  for (const MenuChoice& choice : iconSizeChoices)
    addActToGroup(szGroup, tr(choice.text), tr(choice.tip), "sizeId", choice.id, g.iconSize());
  connect(szGroup, &QActionGroup::triggered, this, &MainWindow::onIconSizeChanged);
  iconSizeMenu->addActions(szGroup->actions());

  settingsMenu->addSeparator();
  settingsMenu->addAction(appPrefsAct);
  settingsMenu->addAction(profilesAct);
  settingsMenu->addAction(editSplashAct);
  settingsMenu->addAction(burnConfigAct);

  burnMenu = menuBar()->addMenu("");
  burnMenu->addAction(writeEepromAct);
  burnMenu->addAction(readEepromAct);
  burnMenu->addSeparator();
  burnMenu->addAction(writeBackupToRadioAct);
  burnMenu->addAction(readBackupToFileAct);
  burnMenu->addSeparator();
  burnMenu->addAction(writeFlashAct);
  burnMenu->addAction(readFlashAct);
  burnMenu->addSeparator();
  // Both actions exist for ARM boards too, so that updateMenus() and retranslateUi() can use them
  // without asking for the board; they are only kept out of the menu.
  if (!isArmBoard(getCurrentBoard())) {
    burnMenu->addAction(burnFusesAct);
    burnMenu->addAction(burnListAct);
  }

  windowMenu = menuBar()->addMenu("");
  windowMenu->addAction(tabbedWindowsAct);
  windowMenu->addAction(tileWindowsAct);
  windowMenu->addAction(cascadeWindowsAct);
  windowMenu->addAction(closeAllWindowsAct);
  windowMenu->addSeparator();

  helpMenu = menuBar()->addMenu("");
  helpMenu->addAction(checkForUpdatesAct);
  helpMenu->addSeparator();
  helpMenu->addAction(aboutAct);
  helpMenu->addAction(openDocURLAct);
  helpMenu->addSeparator();
  helpMenu->addAction(changelogAct);
  helpMenu->addSeparator();
  helpMenu->addAction(contributorsAct);

  recentFilesMenu = new QMenu(this);
  recentFilesMenu->setToolTipsVisible(true);
  // A fixed set of hidden entries, one for each place in the history. updateRecentFileActions()
  // gives them files and shows as many as it needs, so no entry is created or deleted as the
  // history changes.
  for (int i = 0; i < g.historySize(); ++i) {
    QAction* act = recentFilesMenu->addAction("");
    act->setVisible(false);
    connect(act, &QAction::triggered, this, &MainWindow::openRecentFile);
    recentFileActions.append(act);
  }
  recentFilesAct->setMenu(recentFilesMenu);

  profilesMenu = new QMenu(this);
  QActionGroup* profilesGroup = new QActionGroup(this);
  // Hidden entries, one for each possible profile. The group is exclusive, which keeps at most one
  // of them ticked.
  for (int i = 0; i < Profile::count; ++i) {
    QAction* act = profilesMenu->addAction("");
    act->setVisible(false);
    act->setCheckable(true);
    connect(act, &QAction::triggered, this, &MainWindow::loadProfile);
    profileActions.append(act);
    profilesGroup->addAction(act);
  }
  profilesMenu->addSeparator();
  profilesMenu->addAction(createProfileAct);
  profilesMenu->addAction(copyProfileAct);
  profilesMenu->addAction(deleteProfileAct);
  profilesAct->setMenu(profilesMenu);
}

QMenu* MainWindow::createLanguageMenu(QWidget* parent)
{
  QMenu* menu = new QMenu(parent);
  QActionGroup* actGroup = new QActionGroup(menu);
  // An empty but not null locale: a null one would read as "no value" and the
  // choice would be ignored.
  QAction* systemLanguage = addActToGroup(actGroup, QString(), QString(), "locale", QString(""), g.locale());
  for (const QString& code : Translations::getAvailableTranslations()) {
    QString langName = QLocale(code).nativeLanguageName();
    // A code that QLocale cannot name gives an empty string, which has no first character to
    // raise. Many languages write their own name in lower case.
    if (!langName.isEmpty())
      langName[0] = langName.at(0).toUpper();
    addActToGroup(actGroup, langName, QString(), "locale", code, g.locale());
  }
  // No entry matches when the stored locale has no translation among those available; the menu
  // then marks the system language.
  if (!actGroup->checkedAction())
    systemLanguage->setChecked(true);
  connect(actGroup, &QActionGroup::triggered, this, &MainWindow::onLanguageChanged);
  menu->addActions(actGroup->actions());
  // Has to follow addActions(), because it reaches the entries through the menu.
  translateLanguageMenu(menu);
  return menu;
}

void MainWindow::translateLanguageMenu(QMenu* menu)
{
  // The languages keep their own names; the rest follows the language in use.
  menu->setTitle(tr("Set Menu Language"));
  const QList<QAction*> actions = menu->actions();
  if (actions.isEmpty())
    return;
  // The system language is the first entry because createLanguageMenu() adds it before the others.
  // This function knows it only by that place, so the order has to be kept.
  actions.first()->setText(tr("System language"));
  actions.first()->setStatusTip(tr("Use default system language."));
  for (QAction* act : actions.mid(1))
    act->setStatusTip(tr("Use %1 language (some translations may not be complete).").arg(act->text()));
}

void MainWindow::createToolBars()
{
  fileToolBar = addToolBar("");
  // Qt saves and restores the place of a tool bar under this name. It is therefore not translated,
  // and changing it would lose the position the user gave the bar.
  fileToolBar->setObjectName("File");
  fileToolBar->addAction(newAct);
  fileToolBar->addAction(openAct);
  fileToolBar->addAction(recentFilesAct);
  fileToolBar->addAction(saveAct);
  fileToolBar->addAction(closeAct);
  fileToolBar->addSeparator();
  fileToolBar->addAction(logsAct);
  fileToolBar->addAction(fwPrefsAct);
  fileToolBar->addSeparator();
  fileToolBar->addAction(appPrefsAct);
  fileToolBar->addAction(profilesAct);
  fileToolBar->addAction(editSplashAct);
  fileToolBar->addSeparator();
  fileToolBar->addAction(compareAct);
  fileToolBar->addAction(sdsyncAct);
  // These two actions have no slot, so a click anywhere on the button has to open the menu.
  for (QAction* act : {recentFilesAct, profilesAct}) {
    if (QToolButton* button = qobject_cast<QToolButton*>(fileToolBar->widgetForAction(act)))
      button->setPopupMode(QToolButton::InstantPopup);
  }

  editToolBar = addToolBar("");
  editToolBar->setObjectName("Edit");

  // Sits at the left edge, so arrangeToolBars() leaves it out of its sum.
  burnToolBar = new QToolBar(this);
  addToolBar(Qt::LeftToolBarArea, burnToolBar);
  burnToolBar->setObjectName("Write");
  burnToolBar->addAction(writeEepromAct);
  burnToolBar->addAction(readEepromAct);
  burnToolBar->addSeparator();
  burnToolBar->addAction(writeBackupToRadioAct);
  burnToolBar->addAction(readBackupToFileAct);
  burnToolBar->addSeparator();
  burnToolBar->addAction(writeFlashAct);
  burnToolBar->addAction(readFlashAct);
  burnToolBar->addSeparator();
  burnToolBar->addAction(burnConfigAct);

  helpToolBar = addToolBar("");
  helpToolBar->setObjectName("Help");
  helpToolBar->addAction(checkForUpdatesAct);
  helpToolBar->addAction(aboutAct);
}

// Sets the texts of the actions, menus and tool bars in place, so it can run only after all three
// have been created. The window keeps its actions and ticks through a change of language.
void MainWindow::retranslateUi(bool showMsg)
{
  for (const FixedAction& row : fixedActions)
    trAct(this->*row.member, tr(row.text), tr(row.tip));

  // Alt+S, Alt+R and Alt+W stay the model commands of the document windows.
  fileMenu->setTitle(menuTitleWithMnemonic(tr("File"), 'f'));
  editMenu->setTitle(menuTitleWithMnemonic(tr("Edit"), 'e'));
  settingsMenu->setTitle(menuTitleWithMnemonic(tr("Settings"), 't'));
  translateLanguageMenu(languageMenu);
  themeMenu->setTitle(tr("Set Icon Theme"));
  translateChoices(themeMenu, themeChoices);
  iconSizeMenu->setTitle(tr("Set Icon Size"));
  translateChoices(iconSizeMenu, iconSizeChoices);
  // In English the titles become "Rea&d/Write" here and "W&indow" in the next line.
  burnMenu->setTitle(menuTitleWithMnemonic(tr("Read/Write"), 'd'));
  windowMenu->setTitle(menuTitleWithMnemonic(tr("Window"), 'i'));
  helpMenu->setTitle(menuTitleWithMnemonic(tr("Help"), 'h'));

  fileToolBar->setWindowTitle(tr("File"));
  editToolBar->setWindowTitle(tr("Edit"));
  burnToolBar->setWindowTitle(tr("Write"));
  helpToolBar->setWindowTitle(tr("Help"));

  updateWindowTitle();
  showReadyStatus();

  if (showMsg)
    ShellPrompts::information(this, ShellPrompts::appTitle(),
                              QCoreApplication::translate("Plindrake",
                                                          "Some text will not be translated until the next time you "
                                                          "start Plindrake. Please note that some translations may not "
                                                          "be complete."));
}

void MainWindow::showReadyStatus()
{
  // statusBar() creates the bar when it is first called, so a print run must not ask for it here.
  if (!printMode)
    statusBar()->showMessage(tr("Ready"));
}

void MainWindow::setLanguage(const QString& langString)
{
  // installTranslators() is given no language, so the choice has to be in the settings before it
  // runs.
  g.locale(langString);
  Translations::installTranslators();
}

void MainWindow::onLanguageChanged(QAction* act)
{
  const QVariant value = act->property("locale");
  if (!value.isNull())
    setLanguage(value.toString());
}

void MainWindow::setTheme(int index)
{
  g.theme(index);
  ShellPrompts::information(this, ShellPrompts::appTitle(),
                            QCoreApplication::translate("Plindrake",
                                                        "The new theme will be loaded the next time you start "
                                                        "Plindrake."));
}

void MainWindow::onThemeChanged(QAction* act)
{
  // A missing property also converts to 0, which is a valid theme; ok tells the two apart. The
  // upper limit follows the ids 0 to 4 of themeChoices.
  bool ok = false;
  const int id = act->property("themeId").toInt(&ok);
  if (ok && id >= 0 && id < 5)
    setTheme(id);
}

void MainWindow::setIconThemeSize(int index)
{
  // The constructor passes the stored value itself, and then nothing is written.
  if (index != g.iconSize())
    g.iconSize(index);
  static const int sizes[] = {16, 24, 32, 48};
  const int stored = g.iconSize();
  // A stored 3 gives 48 pixels; a value outside the table, such as 7, falls back to the normal 24.
  const int size = (stored >= 0 && stored < 4) ? sizes[stored] : 24;
  setIconSize(QSize(size, size));
  // Other icons change the width of the tool bars, which may now need a second row or no longer
  // need one.
  arrangeToolBars();
}

void MainWindow::onIconSizeChanged(QAction* act)
{
  bool ok = false;
  const int id = act->property("sizeId").toInt(&ok);
  if (ok && id >= 0 && id < 4)
    setIconThemeSize(id);
}

void MainWindow::setTabbedWindows(bool on)
{
  mdiArea->setViewMode(on ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
  // Tiling and cascading arrange free windows, of which there are none in the tabbed view.
  tileWindowsAct->setDisabled(on);
  cascadeWindowsAct->setDisabled(on);
  // At start the tick has to follow the stored setting; when the action itself called, it is
  // already right. setChecked() does not send triggered(), so this does not call the function
  // again.
  if (tabbedWindowsAct->isChecked() != on)
    tabbedWindowsAct->setChecked(on);
}

// Matches actions, menus and tool bars to three things: the active document, the launchers that
// are installed and the current board. The area also sends its signal with no window when none is
// active any more, so the pointer can be null and the actions that need a document are then
// disabled.
void MainWindow::updateMenus()
{
  QMdiSubWindow* activeChild = mdiArea->activeSubWindow();
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  const Board::Type board = getCurrentBoard();

  newAct->setEnabled(true);
  openAct->setEnabled(true);
  saveAct->setEnabled(activeChild != nullptr);
  saveAsAct->setEnabled(activeChild != nullptr);
  closeAct->setEnabled(activeChild != nullptr);
  // A launcher that is not installed is an empty function, which converts to false and keeps its
  // action disabled. The same test serves the actions below.
  compareAct->setEnabled(activeChild != nullptr && launchers.compare);
  // Which launcher has to be there depends on the board: findMassstoragePath for a Horus board,
  // flashEeprom for the others.
  writeEepromAct->setEnabled(activeChild != nullptr &&
                             (isHorusBoard(board) ? bool(launchers.findMassstoragePath) : bool(launchers.flashEeprom)));
  const bool canRead = launchers.progressDialog && launchers.readEeprom;
  readEepromAct->setEnabled(canRead);
  writeBackupToRadioAct->setEnabled(bool(launchers.flashEeprom) || isHorusBoard(board));
  readBackupToFileAct->setEnabled(canRead || isHorusBoard(board));
  editSplashAct->setDisabled(isHorusBoard(board) || !launchers.customizeSplash);

  // Windows of other subsystems: their actions work once they are installed.
  logsAct->setEnabled(bool(launchers.logs));
  fwPrefsAct->setEnabled(bool(launchers.firmwarePreferences));
  appPrefsAct->setEnabled(bool(launchers.appPreferences));
  contributorsAct->setEnabled(bool(launchers.credits));
  burnConfigAct->setEnabled(bool(launchers.burnConfig));
  burnListAct->setEnabled(bool(launchers.listProgrammers));
  burnFusesAct->setEnabled(bool(launchers.fuses));
  writeFlashAct->setEnabled(bool(launchers.flashFirmware));
  readFlashAct->setEnabled(launchers.progressDialog && launchers.readFirmware);
  sdsyncAct->setEnabled(launchers.syncProcess && launchers.progressDialog);

  // Actions of a closed document are already gone (null here).
  for (const QPointer<QAction>& act : radioSettingsActions) {
    if (!act)
      continue;
    fileMenu->removeAction(act);
    fileToolBar->removeAction(act);
    // Not at once: a minimise runs this while Qt walks the window's children.
    if (act->isSeparator() && act->parent() == this)
      act->deleteLater();
  }
  // From here on the list holds only what this pass borrows, so that the next pass takes out
  // exactly that.
  radioSettingsActions.clear();

  if (MdiChild* child = activeMdiChild()) {
    clearMenuLater(editMenu);
    editMenu->addActions(child->getEditActions(true));
    editMenu->addSeparator();
    editMenu->addActions(child->getModelActions());
    editMenu->setEnabled(true);

    // Takes the former document's actions off the bar without deleting them.
    editToolBar->clear();
    editToolBar->addActions(child->getEditActions(true));
    editToolBar->setEnabled(true);
    if (QAction* moveAct = child->getAction(MdiChild::ACT_MDL_MOVE)) {
      if (QToolButton* button = qobject_cast<QToolButton*>(editToolBar->widgetForAction(moveAct)))
        button->setPopupMode(QToolButton::InstantPopup);
    }

    // The document's general actions are lent to the File menu and tool bar, in front of the log
    // action, and noted for removal at the next pass. The separator is made here with this window
    // as its parent; by that the loop above knows it from separators of the document and deletes
    // only this one.
    QList<QAction*> borrowed = child->getGeneralActions();
    QAction* sep = new QAction(this);
    sep->setSeparator(true);
    borrowed.append(sep);
    fileMenu->insertActions(logsAct, borrowed);
    fileToolBar->insertActions(logsAct, borrowed);
    for (QAction* act : borrowed)
      radioSettingsActions.append(act);
  }
  else {
    // Disabled but not emptied: the next active document replaces the entries.
    editMenu->setEnabled(false);
    editToolBar->setEnabled(false);
  }

  // Ticks the active window's entry in the Window menu; the exclusive group unticks the former
  // one. This sends no triggered(), so onChangeWindowAction() is not started from here.
  for (QAction* act : windowsListActions->actions()) {
    if (act->property("window_ptr").canConvert<QMdiSubWindow*>() &&
        act->property("window_ptr").value<QMdiSubWindow*>() == activeChild) {
      act->setChecked(true);
      break;
    }
  }

  updateRecentFileActions();
  updateProfilesActions();
  updateWindowTitle();
  // Comes after the borrowed actions are in place, since they change the width of the bars.
  arrangeToolBars();
}

void MainWindow::updateWindowTitle()
{
  const QString profileName = g.profile[g.id()].name();
  // arg() with several strings replaces the places in one pass, so a profile name that contains
  // "%1" is shown as it is and not filled in.
  if (profileName.isEmpty())
    setWindowTitle(tr("Kelvra Plindrake %1 - Radio: %2").arg(PLINDRAKE_VERSION, getCurrentFirmware()->getName()));
  else
    setWindowTitle(tr("Kelvra Plindrake %1 - Radio: %2 - Profile: %3")
                     .arg(PLINDRAKE_VERSION, getCurrentFirmware()->getName(), profileName));
}

void MainWindow::about()
{
  QString aboutStr = "<center><img src=\":/images/plindrake-title.png\"></center><br/>";
  aboutStr.append(tr("Kelvra Home Page: <a href='%1'>%1</a>").arg(HOME_PAGE_URL));
  aboutStr.append("<br/><br/>");
  aboutStr.append(tr("The Kelvra Plindrake project was originally forked from <a href='%1'>Gorm</a>").arg(GORM_URL));
  aboutStr.append("<br/><br/>");
  aboutStr.append(tr("If you've found this program useful, please support by <a href='%1'>donating</a>").arg(DONATE_URL));
  aboutStr.append("<br/><br/>");
  // __DATE__ pads a day of one digit with a second space, which simplified() reduces to one.
  aboutStr.append(QString("Version %1, %2").arg(PLINDRAKE_VERSION).arg(__DATE__).simplified());
  aboutStr.append("<br/><br/>");
  aboutStr.append(tr("Copyright The Plindrake developers"));

  QMessageBox msgBox(this);
  msgBox.setWindowIcon(PlindrakeIcon("information.png"));
  msgBox.setWindowTitle(tr("About Plindrake"));
  msgBox.setText(aboutStr);
  msgBox.setStandardButtons(QMessageBox::Ok);
  ShellPrompts::exec(msgBox, ShellPrompts::KIND_INFORMATION);
}

// ---------------------------------------------------------------------------
// Document windows

MdiChild* MainWindow::createMdiChild()
{
  // Builds a sub-window around a new document widget and connects the two to this window. Callers
  // then load or create the content and show the document, or close it when the load fails.
  QMdiSubWindow* win = new QMdiSubWindow();
  MdiChild* child = new MdiChild(this, win);
  // Closing the sub-window deletes it with its document, and its destroyed() signal then brings
  // the Window menu up to date.
  win->setAttribute(Qt::WA_DeleteOnClose);
  win->setWidget(child);
  mdiArea->addSubWindow(win);
  if (g.mdiWinGeo() == "maximized") {
    win->showMaximized();
  }
  else {
    // Placed by the area when shown, then kept inside its visible part.
    win->installEventFilter(this);
  }

  connect(this, &MainWindow::firmwareChanged, child, &MdiChild::onFirmwareChanged);
  connect(child, &MdiChild::windowTitleChanged, this, &MainWindow::onSubwindowTitleChanged);
  connect(child, &MdiChild::modified, this, &MainWindow::onSubwindowModified);
  connect(child, &MdiChild::newStatusMessage, this,
          [this](const QString& message, int duration) { statusBar()->showMessage(message, duration); });
  // A document deleted by itself takes its frame along, so that no empty sub-window stays in the
  // area.
  connect(child, &QObject::destroyed, win, &QMdiSubWindow::close);
  // Tied to the window list, which goes first when the main window is destroyed.
  connect(win, &QObject::destroyed, windowsListActions, [this]() { updateWindowActions(); });

  updateWindowActions();
  return child;
}

// Returns null while no sub-window is active, which is also the case when none is open, so callers
// have to check.
MdiChild* MainWindow::activeMdiChild()
{
  if (QMdiSubWindow* activeSubWindow = mdiArea->activeSubWindow())
    return qobject_cast<MdiChild*>(activeSubWindow->widget());
  return nullptr;
}

QMdiSubWindow* MainWindow::findMdiChild(const QString& fileName)
{
  // The canonical path resolves links and relative parts, so two spellings of one file find the
  // same document. It is empty for a file that does not exist, and then no document can match.
  const QString canonicalFilePath = QFileInfo(fileName).canonicalFilePath();
  if (canonicalFilePath.isEmpty())
    return nullptr;
  for (QMdiSubWindow* window : mdiArea->subWindowList()) {
    MdiChild* mdiChild = qobject_cast<MdiChild*>(window->widget());
    // An untitled document (a new one, a conversion) only carries a name to save under:
    // it never stands for the file of that name.
    if (mdiChild && !mdiChild->isUntitledDocument() && mdiChild->currentFile() == canonicalFilePath)
      return window;
  }
  return nullptr;
}

// appPrefs() passes the answer to the settings dialog before it opens, and tellDirtyChildren()
// passes it again after the documents have been saved.
bool MainWindow::anyChildrenDirty()
{
  for (QMdiSubWindow* window : mdiArea->subWindowList()) {
    MdiChild* child = qobject_cast<MdiChild*>(window->widget());
    if (child && child->isWindowModified())
      return true;
  }
  return false;
}

void MainWindow::newFile()
{
  MdiChild* child = createMdiChild();
  child->newFile(true);
  child->show();
}

void MainWindow::openFile()
{
  const QString fileName = ShellPrompts::getOpenFileName(this, tr("Open Models and Settings file"), g.eepromDir(),
                                                         MdiChild::radioFilesFilter());
  // A cancelled choice gives an empty name, which the other openFile() drops. False leaves the
  // stored directory alone.
  openFile(fileName, false);
}

// The common way in for the file dialog, the recent files and dropped files. A file that is
// already open is brought to the front and not loaded again, since two documents over one file
// could overwrite each other's changes.
void MainWindow::openFile(const QString& fileName, bool updateLastUsedDir)
{
  if (fileName.isEmpty())
    return;
  if (updateLastUsedDir)
    g.eepromDir(QFileInfo(fileName).dir().absolutePath());
  if (QMdiSubWindow* existing = findMdiChild(fileName)) {
    mdiArea->setActiveSubWindow(existing);
    return;
  }
  // The document has to exist before it can load, so a failed load has to take it away again.
  MdiChild* child = createMdiChild();
  if (child->loadFile(fileName, true)) {
    statusBar()->showMessage(tr("File loaded"), 2000);
    child->show();
  }
  else {
    child->closeFile(true);
  }
}

void MainWindow::save()
{
  if (activeMdiChild() && activeMdiChild()->save())
    statusBar()->showMessage(tr("File saved"), 2000);
}

void MainWindow::saveAs()
{
  if (activeMdiChild() && activeMdiChild()->saveAs(false))
    statusBar()->showMessage(tr("File saved"), 2000);
}

void MainWindow::saveAll()
{
  // A document whose save fails or is cancelled does not stop the loop, and the result is not
  // reported from here; tellDirtyChildren() looks afterwards at what is still modified.
  for (QMdiSubWindow* window : mdiArea->subWindowList()) {
    MdiChild* child = qobject_cast<MdiChild*>(window->widget());
    if (child && child->isWindowModified())
      child->save();
  }
}

void MainWindow::closeFile()
{
  if (mdiArea->activeSubWindow())
    mdiArea->activeSubWindow()->close();
}

void MainWindow::openRecentFile()
{
  // One slot serves all the recent entries. The path comes from the data of the action that was
  // triggered, because its text shows the file name alone.
  if (QAction* act = qobject_cast<QAction*>(sender()))
    openFile(act->data().toString(), false);
}

void MainWindow::updateRecentFileActions()
{
  const QStringList files = g.recentFiles();
  // Spreads the history over the fixed entries: with 3 files and 10 entries the first three are
  // filled and shown and the other seven hidden. A file beyond the last entry is not listed.
  for (int i = 0; i < recentFileActions.size(); ++i) {
    QAction* act = recentFileActions.at(i);
    if (i < files.size() && !files.at(i).isEmpty()) {
      act->setText(QFileInfo(files.at(i)).fileName());
      act->setData(files.at(i));
      act->setStatusTip(QDir::toNativeSeparators(files.at(i)));
      act->setToolTip(QDir::toNativeSeparators(files.at(i)));
      act->setVisible(true);
    }
    else {
      act->setVisible(false);
    }
  }
}

// Rebuilds the list of windows in the Window menu from scratch whenever a sub-window is created or
// destroyed. Doing so also keeps the window pointers held by the entries from outliving their
// windows.
void MainWindow::updateWindowActions()
{
  if (!windowsListActions)
    return;
  // actions() returns a list of its own, so the group can lose its members during the loop.
  for (QAction* act : windowsListActions->actions()) {
    windowsListActions->removeAction(act);
    windowMenu->removeAction(act);
    delete act;
  }
  int count = 0;
  for (QMdiSubWindow* win : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
    ++count;
    QKeySequence shortcut;
    // The first nine windows in the order of creation get Alt+1 to Alt+9; from the tenth on there
    // is no key. Closing a window moves the later ones up, keys included.
    if (count < 10)
      shortcut = QKeySequence(tr("Alt+%1").arg(count));
    QAction* act = addActToGroup(windowsListActions, "", "", "window_ptr", QVariant::fromValue(win), QVariant(),
                                 shortcut);
    act->setChecked(win == mdiArea->activeSubWindow());
    updateWindowActionTitle(win, act);
  }
  windowMenu->addActions(windowsListActions->actions());
}

void MainWindow::updateWindowActionTitle(const QMdiSubWindow* win, QAction* act)
{
  MdiChild* child = qobject_cast<MdiChild*>(win->widget());
  if (!child)
    return;
  // A caller that holds only the window lets the entry be found by its stored pointer.
  // updateWindowActions() passes the action it has just made and saves the search.
  if (!act) {
    for (QAction* a : windowsListActions->actions()) {
      if (a->property("window_ptr").canConvert<QMdiSubWindow*>() &&
          a->property("window_ptr").value<QMdiSubWindow*>() == win) {
        act = a;
        break;
      }
    }
  }
  if (!act)
    return;
  QString title = child->userFriendlyCurrentFile();
  if (child->isWindowModified())
    title.prepend("* ");
  act->setText(title);
}

void MainWindow::onSubwindowTitleChanged()
{
  // Works only as a slot: sender() is the document that sent the signal, and its parent is the
  // sub-window that holds it.
  if (QMdiSubWindow* win = qobject_cast<QMdiSubWindow*>(sender()->parent()))
    updateWindowActionTitle(win);
}

void MainWindow::onSubwindowModified()
{
  // A plain call inside the slot, so sender() still names the document. The title is renewed
  // because it carries the "* " of a modified document.
  onSubwindowTitleChanged();
}

void MainWindow::onChangeWindowAction(QAction* act)
{
  if (!act->isChecked())
    return;
  // The pointer is current because the list is rebuilt when a sub-window is destroyed.
  QMdiSubWindow* win = act->property("window_ptr").value<QMdiSubWindow*>();
  if (win)
    mdiArea->setActiveSubWindow(win);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
  // Files dragged from a file manager come as this type. A drag that is not accepted here does not
  // lead to a dropEvent().
  if (event->mimeData()->hasFormat("text/uri-list"))
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty())
    return;
  // Of several dropped files only the first is opened. An address that is not a local file gives
  // an empty path, which openFile() ignores.
  openFile(urls.first().toLocalFile(), false);
}

// ---------------------------------------------------------------------------
// Tool windows and web pages

void MainWindow::runDialog(QDialog* dialog)
{
  if (!dialog)
    return;
  dialog->exec();
  // Deleted when control is back in the event loop, so a launcher has to return a new dialog each
  // time and a caller must not keep the pointer.
  dialog->deleteLater();
}

void MainWindow::runDialog(const std::function<QDialog*(QWidget*)>& launcher)
{
  // Does nothing when the launcher is unset; the other runDialog() covers one that returns null.
  if (launcher)
    runDialog(launcher(this));
}

void MainWindow::appPrefs()
{
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  if (!launchers.appPreferences)
    return;
  QDialog* dialog = launchers.appPreferences(this);
  if (!dialog)
    return;
  // The dialog is known here only as a QDialog, so its method and signals are reached by name. If
  // a name or signature does not match, the program still compiles and Qt merely logs a warning at
  // run time.
  QMetaObject::invokeMethod(dialog, "setMainWinHasDirtyChild", Q_ARG(bool, anyChildrenDirty()));
  // Slots of one signal run in the order they were connected, so this connection has to stay
  // before the next one for the dialog to hear the state after the save.
  connect(dialog, SIGNAL(firmwareProfileAboutToChange(bool)), this, SLOT(saveAll()));
  // After saving, the dialog learns whether documents are still unsaved.
  connect(dialog, SIGNAL(firmwareProfileAboutToChange(bool)), this, SLOT(tellDirtyChildren()));
  connect(dialog, SIGNAL(firmwareProfileChanged(int)), this, SLOT(onFirmwareProfileChanged(int)));
  runDialog(dialog);
  // OK may have renamed the profile without switching its build.
  updateProfilesActions();
  updateWindowTitle();
}

void MainWindow::tellDirtyChildren()
{
  // sender() is the settings dialog while its signal is being handled; in a direct call it is null
  // and nothing happens.
  if (QObject* dialog = sender())
    QMetaObject::invokeMethod(dialog, "setMainWinHasDirtyChild", Q_ARG(bool, anyChildrenDirty()));
}

void MainWindow::onFirmwareProfileChanged(int pid)
{
  // Without the test a negative id would become a very large unsigned one.
  if (pid >= 0)
    loadProfileId(unsigned(pid));
}

void MainWindow::fwPrefs()
{
  runDialog(ShellLaunchers::instance().firmwarePreferences);
}

void MainWindow::contributors()
{
  runDialog(ShellLaunchers::instance().credits);
}

void MainWindow::customizeSplash()
{
  runDialog(ShellLaunchers::instance().customizeSplash);
}

void MainWindow::compare()
{
  if (!ShellLaunchers::instance().compare)
    return;
  if (QWidget* window = ShellLaunchers::instance().compare(this, getCurrentFirmware())) {
    // This window stays open beside the main one and is not run by runDialog(), so it has to
    // delete itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->show();
  }
}

void MainWindow::logFile()
{
  if (!ShellLaunchers::instance().logs)
    return;
  if (QWidget* window = ShellLaunchers::instance().logs(this)) {
    // Turns a widget that has this window as its parent into a window of its own. It has to come
    // before show(), because changing the flags hides the widget.
    window->setWindowFlags(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
  }
}

void MainWindow::openDocURL()
{
  openWebPage(DOCS_URL);
}

void MainWindow::changelog()
{
  openWebPage(HOME_PAGE_URL);
}

void MainWindow::openWebPage(const QString& url)
{
  // A false return means that the system could not open the address. The box then shows it as text
  // that can be selected with mouse or keyboard and copied into a browser.
  if (QDesktopServices::openUrl(QUrl(url)))
    return;
  QMessageBox box(this);
  box.setWindowTitle(ShellPrompts::appTitle());
  box.setIcon(QMessageBox::Warning);
  box.setText(tr("No web browser could be started. Open this address in your browser:"));
  box.setInformativeText(url);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.setStandardButtons(QMessageBox::Ok);
  ShellPrompts::exec(box, ShellPrompts::KIND_WARNING);
}
