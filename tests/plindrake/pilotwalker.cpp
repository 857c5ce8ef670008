/*
 * Plays random input into the program's windows, one timer event per step. A step arms its
 * successor first, then acts on what is on top: an active popup, else a modal dialog, else one of
 * the plain windows. The draws share one generator, so a seed fixes the numbers drawn, though not
 * the windows and widgets they meet. When time is up or fail() is called, the same timer chain
 * turns to winding down, which leaves popups and modal dialogs until finished() is emitted. The
 * failure text stays for the caller to read afterwards.
 */
#include "pilotwalker.h"

#include "walklog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {
  struct Key
  {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char * name;
  };

  // One entry is drawn with equal odds for a key step. Adding or moving an entry changes what a
  // given seed plays. No function key may be listed here, since keyStep() tells a swapped-in F key
  // by its differing from the entry's code.
  const Key keys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Return"},     {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},           {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},     {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},     {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},     {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"}, {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},           {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},         {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},       {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
    {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"}, {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
  };

  // Whole strings typed at the focus, among them a negative number, a decimal, a blank and a lone
  // minus sign, so that fields meet half-finished and unfitting input as well.
  const char * const texts[] = {"a", "7", "-5", "XY", "0.5", "150", " ", "Z9", "-"};

  bool isModalDialog(QWidget * window)
  {
    return window && window->isModal();
  }
}

// The callback is only stored here. The test's callback refers to the walker itself, so it must
// not be called before construction is over; step() is where it runs.
PilotWalker::PilotWalker(unsigned seed, const QDir & scratch, int seconds, std::function<void()> ensureMainWindow) :
  random(seed),
  scratch(scratch),
  seconds(seconds),
  ensureMainWindow(std::move(ensureMainWindow))
{
}

// The clock has to run before the first step, which compares it with the time limit. Call this
// once: a second call would add a second chain of timers beside the first.
void PilotWalker::start()
{
  clock.start();
  next();
}

QStringList PilotWalker::windowKinds() const
{
  // A set has no fixed order, so the names are sorted to make reports of two walks comparable.
  QStringList list = kinds.values();
  list.sort();
  return list;
}

// With 8 in 100 odds the delay is 300 to 999 ms, otherwise 15 to 74 ms, which averages about 93
// ms, or some ten steps a second when the steps themselves take no time.
void PilotWalker::next()
{
  // Mostly quick steps, now and then a pause for timers, threads and the window manager.
  const int delay = chance(8) ? 300 + pick(700) : 15 + pick(60);
  QTimer::singleShot(delay, this, &PilotWalker::step);
}

// Called before the action it describes, so that a step that crashes or hangs is the last one
// logged, and because the action may delete the widget that describe() reads.
void PilotWalker::log(const QString & what, QWidget * on)
{
  const QString where = on ? QString(" -> %1").arg(describe(on)) : QString();
  // Both texts go into one arg() call, which fills their places in a single pass. Chained calls
  // would take a percent sign with a digit in a menu text or title for another place to fill.
  WalkLog::step(QString("t=%1s %2%3").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(what, where));
}

void PilotWalker::fail(const QString & why)
{
  // The first failure is kept and printed; later ones are often its consequences. Every call still
  // ends the walk, because the next step sees windingDown and goes to windDown().
  if (failure.isEmpty()) {
    failure = why;
    WalkLog::print(qPrintable(why));
  }
  windingDown = true;
}

QString PilotWalker::describe(QWidget * widget) const
{
  QString text = widget->metaObject()->className();
  // Names beginning with "qt_" are those Qt gives its own inner widgets, so they would add nothing
  // to the log.
  if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
    text += QString(" '%1'").arg(widget->objectName());
  if (QAbstractButton * button = qobject_cast<QAbstractButton *>(widget)) {
    if (!button->text().isEmpty())
      text += QString(" \"%1\"").arg(button->text());
  }
  QWidget * window = widget->window();
  if (window != widget)
    text += QString(" in %1 \"%2\"").arg(window->metaObject()->className(), window->windowTitle());
  else if (!window->windowTitle().isEmpty())
    text += QString(" \"%1\"").arg(window->windowTitle());
  return text.left(180);
}

QList<QWidget *> PilotWalker::topWindows() const
{
  QList<QWidget *> list;
  for (QWidget * top : QApplication::topLevelWidgets()) {
    // A minimised window still counts as visible in Qt, so it stays in the list and
    // windowStateStep() can find and restore it. The windowHandle() test keeps out widgets without
    // a native window, which checkPending() would otherwise dereference as null.
    if (top->isVisible() && top->isWindow() && !top->isHidden() && top->windowType() != Qt::Popup &&
        top->windowType() != Qt::ToolTip && top->windowType() != Qt::SplashScreen &&
        top->windowType() != Qt::Desktop && top->windowHandle())
      list << top;
  }
  return list;
}

void PilotWalker::checkPending()
{
  const qint64 now = clock.elapsed();
  // Counted from the end, so that removing an entry does not shift those still to be looked at.
  for (int i = pending.size() - 1; i >= 0; i--) {
    Pending & check = pending[i];
    QWidget * window = check.window;
    // The check is dropped once it is met or no longer applies: the window was deleted (the
    // QPointer is null), hidden, or minimised again by a later step. Only a window that should be
    // showing but is not exposed goes on to the deadline.
    if (!window || !window->isVisible() || window->isMinimized() || window->windowHandle()->isExposed()) {
      pending.removeAt(i);
      continue;
    }
    if (now > check.due) {
      fail(QString("window left unusable: %1 is not on the screen after %2").arg(describe(window), check.what));
      pending.removeAt(i);
    }
  }
}

void PilotWalker::step()
{
  WalkLog::beat();
  // The long long factor makes the product 64 bits wide; 40 seconds give 40000 ms.
  if (!windingDown && clock.elapsed() > seconds * 1000LL)
    windingDown = true;
  if (windingDown) {
    windDown();
    return;
  }
  // Armed before any input is sent, since a click may open a dialog whose own event loop returns
  // only when it closes. The timer then fires inside that loop, and the next step walks the
  // dialog.
  next();
  taken++;
  checkPending();

  // A popup takes the input even above a modal dialog, so it is asked for first. Returning here
  // leaves lastModal alone, so a combo box list opened in a dialog does not restart that dialog's
  // counts.
  if (QWidget * popup = QApplication::activePopupWidget()) {
    popupStep(popup);
    return;
  }
  if (QWidget * modal = QApplication::activeModalWidget()) {
    kinds << modal->metaObject()->className();
    // The counts belong to one dialog at a time. Coming back from an inner dialog to the outer one
    // starts them afresh. lastModal turns null when its dialog is deleted, so a new dialog at the
    // same address is not mistaken for it.
    if (modal != lastModal) {
      lastModal = modal;
      stepsInModal = 0;
      escapesInModal = 0;
    }
    stepsInModal++;
    if (qobject_cast<QFileDialog *>(modal))
      fileDialogStep(modal);
    else
      modalStep(modal);
    return;
  }
  lastModal = nullptr;

  QList<QWidget *> windows = topWindows();
  bool mainShown = false;
  for (QWidget * window : windows) {
    kinds << window->metaObject()->className();
    mainShown = mainShown || window->inherits("MainWindow");
  }
  // Also true at the very first step, which is how the program gets started. Past this point the
  // list holds at least the main window, so picking from it cannot fail.
  if (!mainShown) {
    log("the main window is closed: the program is started again");
    ensureMainWindow();
    return;
  }
  QWidget * window = QApplication::activeWindow();
  // The walk mostly stays in the active window. One time in four, or when the active window is not
  // in the list, it draws from all of them, which may give the same window again.
  if (!window || !windows.contains(window) || chance(25))
    window = windows.at(pick(windows.size()));
  windowStep(window);
}

void PilotWalker::windDown()
{
  windDownSteps++;
  // At 60 ms or more a step, 400 steps allow at least 24 seconds. No new timer is armed on this
  // path, so the chain ends here.
  if (windDownSteps > 400) {
    fail("the walk cannot close its dialogs and come back to the main loop");
    emit finished();
    return;
  }
  // Armed before the keys below for the same reason as in step(): closing a dialog may open a
  // question with its own event loop, which needs further steps to be answered.
  QTimer::singleShot(60, this, &PilotWalker::step);
  if (QWidget * popup = QApplication::activePopupWidget()) {
    log("wind down: Escape", popup);
    QTest::keyClick(popup, Qt::Key_Escape);
    return;
  }
  if (QWidget * modal = QApplication::activeModalWidget()) {
    if (modal != lastModal) {
      lastModal = modal;
      escapesInModal = 0;
    }
    escapesInModal++;
    // After 60 attempts the dialog is reported, but the steps go on until it closes or the limit
    // of 400 is reached. Repeated reports keep the first text.
    if (escapesInModal > 60) {
      fail(QString("window left unusable: %1 does not close").arg(describe(modal)));
      return;
    }
    // Attempts 10, 20 and so on up to 60 use close() in place of Escape, for a dialog whose
    // focused widget swallows the key.
    if (escapesInModal % 10 == 0) {
      log("wind down: close", modal);
      modal->close();
    }
    else {
      log("wind down: Escape", modal);
      QTest::keyClick(keyTarget(modal), Qt::Key_Escape);
    }
    return;
  }
  emit finished();
}

void PilotWalker::popupStep(QWidget * popup)
{
  if (QMenu * menu = qobject_cast<QMenu *>(popup)) {
    QList<QAction *> entries;
    for (QAction * action : menu->actions()) {
      if (action->isVisible() && action->isEnabled() && !action->isSeparator())
        entries << action;
    }
    // For a menu with usable entries the odds are 70% an entry, 12% Escape, 9% another key and 9%
    // a click: the 30% left over is split 40 to 60, and the 60 in half.
    if (!entries.isEmpty() && chance(70)) {
      QAction * action = entries.at(pick(entries.size()));
      log(QString("click the menu entry \"%1\"").arg(action->text()), menu);
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
      return;
    }
  }
  if (chance(40)) {
    log("Escape", popup);
    QTest::keyClick(popup, Qt::Key_Escape);
  }
  else if (chance(50)) {
    const Key & key = keys[pick(sizeof keys / sizeof keys[0])];
    log(QString("key %1").arg(key.name), popup);
    QTest::keyClick(popup, key.key, key.modifiers);
  }
  else {
    mouseStep(popup, 0);
  }
}

void PilotWalker::modalStep(QWidget * dialog)
{
  // The longer a dialog stays, the likelier the pilot leaves it.
  const int leave = qMin(60, 3 + stepsInModal * 2);
  if (chance(leave)) {
    escapesInModal++;
    // A dialog that has withstood eight Escapes is closed directly about half the time.
    if (escapesInModal > 8 && chance(50)) {
      log("close the dialog", dialog);
      dialog->close();
    }
    else {
      log("Escape", keyTarget(dialog));
      QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    }
    return;
  }
  const int kind = pick(100);
  if (kind < 30)
    keyStep(dialog, true);
  else if (kind < 38)
    typeStep(dialog);
  else if (kind < 88)
    mouseStep(dialog, pick(10) < 7 ? 0 : pick(4) + 1);
  else if (kind < 94 && !shortcutStep(dialog))
    keyStep(dialog, true);
  else
    windowStateStep(dialog);
}

void PilotWalker::windowStep(QWidget * window)
{
  // The shares are 22% keys, 5% typing, 10% shortcuts, 15% menu entries, 41% mouse and 7% window
  // state. A window without shortcuts or menus gets a key or a click instead, so the step is not
  // wasted.
  const int kind = pick(100);
  if (kind < 22)
    keyStep(window, false);
  else if (kind < 27)
    typeStep(window);
  else if (kind < 37) {
    if (!shortcutStep(window))
      keyStep(window, false);
  }
  else if (kind < 52) {
    if (!menuStep(window))
      mouseStep(window, 0);
  }
  else if (kind < 93)
    mouseStep(window, pick(10) < 6 ? 0 : pick(4) + 1);
  else
    windowStateStep(window);
}

// A file dialog of Qt's own: answered inside the scratch folder, or cancelled.
void PilotWalker::fileDialogStep(QWidget * dialog)
{
  QFileDialog * files = qobject_cast<QFileDialog *>(dialog);
  // Together with the 15% of empty answers from answerFile(), about 40% of these dialogs end
  // cancelled: 30 + 70 * 0.15 = 40.5.
  if (chance(30)) {
    log("cancel the file dialog", dialog);
    files->reject();
    return;
  }
  ShellPrompts::FileRequest request;
  request.type = files->fileMode() == QFileDialog::Directory ?
                   ShellPrompts::DIALOG_EXISTING_FOLDER :
                   files->acceptMode() == QFileDialog::AcceptSave ? ShellPrompts::DIALOG_SAVE_FILE :
                                                                     ShellPrompts::DIALOG_OPEN_FILE;
  request.filter = files->nameFilters().join(";;");
  const QString answer = answerFile(request);
  if (answer.isEmpty()) {
    files->reject();
    return;
  }
  log(QString("answer the file dialog: %1").arg(scratch.relativeFilePath(answer)), dialog);
  files->setDirectory(QFileInfo(answer).absolutePath());
  files->selectFile(answer);
  // accept() is protected in QFileDialog, so it is called by name through the meta object.
  QMetaObject::invokeMethod(files, "accept");
}

// Serves both the program's file requests, through the handler the test installs, and
// fileDialogStep(). An empty result means cancel.
QString PilotWalker::answerFile(const ShellPrompts::FileRequest & request)
{
  QString answer;
  const int kind = pick(100);
  if (kind < 15) {
    answer = QString();
  }
  else if (request.type == ShellPrompts::DIALOG_EXISTING_FOLDER) {
    const QStringList folders = {"sd", "sd/card", "backup", "", "firmware"};
    const QString folder = folders.at(pick(folders.size()));
    // The folder is made first, so the answer names one that exists.
    scratch.mkpath(folder.isEmpty() ? "." : folder);
    answer = scratch.absoluteFilePath(folder);
  }
  else {
    QStringList suffixes;
    // A filter such as "Images (*.png *.jpg)" yields png and jpg. One like "*.*" yields none, and
    // then any file found is accepted and new names end in txt.
    QRegularExpressionMatchIterator it = QRegularExpression("\\*\\.([A-Za-z0-9]+)").globalMatch(request.filter);
    while (it.hasNext())
      suffixes << it.next().captured(1);
    if (request.type == ShellPrompts::DIALOG_OPEN_FILE && kind < 85) {
      QStringList found;
      QDirIterator files(scratch.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
      while (files.hasNext()) {
        const QString path = files.next();
        if (suffixes.isEmpty() || suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
          found << path;
      }
      // Directory order depends on the file system; sorting lets the same draw over the same files
      // give the same path.
      found.sort();
      if (!found.isEmpty())
        answer = found.at(pick(found.size()));
    }
    // Reached for saving, for opening with a draw of 85 or more, and when no file matched. An open
    // request can thus be answered with a file that does not exist.
    if (answer.isEmpty()) {
      const QStringList names = {"walk", "copy", "models", "backup/saved", "new file"};
      const QString suffix = suffixes.isEmpty() ? QString("txt") : suffixes.at(pick(suffixes.size()));
      const QString name = names.at(pick(names.size()));
      scratch.mkpath(QFileInfo(scratch.absoluteFilePath(name)).path());
      answer = scratch.absoluteFilePath(name + "." + suffix.toLower());
    }
  }
  log(QString("file request \"%1\" answered: %2")
        .arg(request.caption, answer.isEmpty() ? QString("cancel") : scratch.relativeFilePath(answer)));
  return answer;
}

void PilotWalker::openUrl(const QUrl & url)
{
  log(QString("the program opens %1").arg(url.toString()));
}

QWidget * PilotWalker::keyTarget(QWidget * window) const
{
  // The focus may lie in another window than the one being walked, since windows are also drawn at
  // random; the keys then go to the window itself.
  QWidget * focus = QApplication::focusWidget();
  if (focus && focus->window() == window && focus->isVisible())
    return focus;
  return window;
}

void PilotWalker::keyStep(QWidget * window, bool modal)
{
  const Key & key = keys[pick(sizeof keys / sizeof keys[0])];
  // Counted here too, so that random Escapes bring modalStep() nearer to using close().
  if (key.key == Qt::Key_Escape && modal)
    escapesInModal++;
  Qt::Key code = key.key;
  if (chance(12) && !modal)
    code = Qt::Key(Qt::Key_F1 + pick(12));
  QWidget * target = keyTarget(window);
  log(QString("key %1").arg(code == key.key ? QString(key.name) : QString("F%1").arg(code - Qt::Key_F1 + 1)), target);
  QTest::keyClick(target, code, code == key.key ? key.modifiers : Qt::KeyboardModifiers());
}

void PilotWalker::typeStep(QWidget * window)
{
  QWidget * target = keyTarget(window);
  const char * text = texts[pick(sizeof texts / sizeof texts[0])];
  log(QString("type \"%1\"").arg(text), target);
  QTest::keyClicks(target, text);
}

bool PilotWalker::shortcutStep(QWidget * window)
{
  QList<QAction *> actions;
  for (QAction * action : window->findChildren<QAction *>()) {
    if (action->isEnabled() && !action->shortcut().isEmpty())
      actions << action;
  }
  if (actions.isEmpty())
    return false;
  QAction * action = actions.at(pick(actions.size()));
  QWidget * target = keyTarget(window);
  log(QString("shortcut %1 (%2)").arg(action->shortcut().toString(), action->text()), target);
  // Sent as key presses, so the shortcut passes through the focused widget and Qt's shortcut
  // handling, unlike trigger() in menuStep().
  QTest::keySequence(target, action->shortcut());
  return true;
}

bool PilotWalker::menuStep(QWidget * window)
{
  QList<QAction *> actions;
  // A std::function, because the lambda calls itself for submenus. Submenus are descended into and
  // only their end entries collected.
  std::function<void(QMenu *)> gather = [&](QMenu * menu) {
    for (QAction * action : menu->actions()) {
      if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
        continue;
      if (action->menu())
        gather(action->menu());
      else
        actions << action;
    }
  };
  for (QMenuBar * bar : window->findChildren<QMenuBar *>()) {
    for (QAction * top : bar->actions()) {
      if (top->menu() && top->isVisible() && top->isEnabled())
        gather(top->menu());
    }
  }
  if (actions.isEmpty())
    return false;
  QAction * action = actions.at(pick(actions.size()));
  log(QString("menu entry \"%1\"").arg(action->text()), window);
  // Triggered without opening the menu. If the entry runs a dialog, this call returns only after
  // that dialog has closed.
  action->trigger();
  return true;
}

QWidget * PilotWalker::pickWidget(QWidget * window)
{
  QList<QWidget *> widgets;
  if (window->isVisible())
    widgets << window;
  for (QWidget * widget : window->findChildren<QWidget *>()) {
    // Child dialogs are found by findChildren() too, so window() keeps the pick within this
    // window. An empty visible region rules out widgets scrolled away or wholly covered.
    if (widget->window() == window && widget->isVisible() && widget->isEnabled() && !widget->rect().isEmpty() &&
        !widget->visibleRegion().isEmpty())
      widgets << widget;
  }
  return widgets.isEmpty() ? nullptr : widgets.at(pick(widgets.size()));
}

// kind 0 click, 1 double click, 2 right click, 3 drag, 4 wheel.
bool PilotWalker::mouseStep(QWidget * window, int kind)
{
  // Held in a QPointer because the events of a drag may delete the widget halfway; the loop and
  // the release test it again.
  QPointer<QWidget> widget = pickWidget(window);
  if (!widget)
    return false;
  QRect area = widget->visibleRegion().boundingRect();
  if (area.isEmpty())
    area = widget->rect();
  const QPoint at(area.left() + pick(area.width()), area.top() + pick(area.height()));
  switch (kind) {
    case 0:
      log(QString("click at %1,%2").arg(at.x()).arg(at.y()), widget);
      QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
      break;
    case 1:
      log(QString("double click at %1,%2").arg(at.x()).arg(at.y()), widget);
      QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
      break;
    case 2:
      log(QString("right click at %1,%2").arg(at.x()).arg(at.y()), widget);
      QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at);
      break;
    case 3: {
      const QPoint to(area.left() + pick(area.width()), area.top() + pick(area.height()));
      log(QString("drag from %1,%2 to %3,%4").arg(at.x()).arg(at.y()).arg(to.x()).arg(to.y()), widget);
      QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
      // Four even moves: from 10,10 to 50,30 they pass 20,15, then 30,20, then 40,25, and end at
      // 50,30.
      for (int i = 1; i <= 4 && widget; i++)
        QTest::mouseMove(widget, at + (to - at) * i / 4);
      if (widget)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
      break;
    }
    default: {
      // Qt counts 120 for one notch of a common wheel, so this turns one to three notches either
      // way.
      const int turn = (chance(50) ? 120 : -120) * (1 + pick(3));
      log(QString("wheel %1 at %2,%3").arg(turn).arg(at.x()).arg(at.y()), widget);
      QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(widget, &wheel);
      break;
    }
  }
  return true;
}

void PilotWalker::windowStateStep(QWidget * window)
{
  // A modal dialog gets a draw from one value, so it can only be closed. Other windows are closed
  // on 0 and 5, two times in six.
  const int kind = pick(isModalDialog(window) ? 1 : 6);
  switch (kind) {
    case 0:
      log("close the window", window);
      window->close();
      break;
    case 1:
      log("minimise", window);
      window->showMinimized();
      break;
    case 2:
    case 3: {
      // Every minimised window, back.
      for (QWidget * top : topWindows()) {
        if (top->isMinimized()) {
          log("restore", top);
          top->showNormal();
          // checkPending() gives the window manager 8 seconds from here to put the window on the
          // screen.
          pending << Pending{top, clock.elapsed() + 8000, "a restore"};
        }
      }
      log("raise and activate", window);
      window->showNormal();
      window->raise();
      window->activateWindow();
      pending << Pending{window, clock.elapsed() + 8000, "a raise"};
      break;
    }
    case 4:
      log(window->isMaximized() ? "back to normal size" : "maximise", window);
      if (window->isMaximized())
        window->showNormal();
      else
        window->showMaximized();
      pending << Pending{window, clock.elapsed() + 8000, "a size change"};
      break;
    default:
      log("close the window", window);
      window->close();
      break;
  }
}
