#include "simulatormainwindow.h"
#include "ui_simulatormainwindow.h"

#include "appdata.h"
#include "firmware.h"
#include "panelscrollarea.h"
#include "simulatoricon.h"
#include "simulatorinterface.h"
#include "simulatorloader.h"
#include "simulatoroptions.h"
#include "simulatorpanels.h"
#include "simulatorwidget.h"
#include "screenfit.h"
#include "windowplacement.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace {
  // For this long after the first show, or after a resize, the window's moves are the window manager's
  // or the screen fit's: panels they bring it onto are moved off.
  const int settleTime = 1500;
  // Set on a floating dock once it has a place: given here, or restored from the saved layout.
  const char * const placedProperty = "simulatorDockPlaced";
  // The frame a floating dock was last given by the program, or by the window manager.
  const char * const frameProperty = "simulatorDockFrame";
  // A floating dock is judged by the window manager's reports once none has come for this long.
  const int reportsSettleTime = 300;
  const char * const settledTimerName = "simulatorDockSettled";
  // How often a panel waits for this window's frame, for reportsSettleTime each time.
  const int frameWaits = 4;
  const char * const waitsProperty = "simulatorDockWaits";
  const char * const retryProperty = "simulatorDockRetry";
}

SimulatorPanels & SimulatorPanels::instance()
{
  static SimulatorPanels panels;
  return panels;
}

SimulatorMainWindow::SimulatorMainWindow(QWidget * parent, const QString & simulatorId, quint8 flags,
                                         Qt::WindowFlags wflags) :
  QMainWindow(parent, wflags),
  ui(new Ui::SimulatorMainWindow),
  m_simulatorId(simulatorId),
  m_radioProfileId(g.sessionId())
{
  if (m_simulatorId.isEmpty())
    m_simulatorId = SimulatorLoader::findSimulatorByFirmwareName(getCurrentFirmware()->getId());

  m_simulator = SimulatorLoader::loadSimulator(m_simulatorId);
  if (!m_simulator) {
    m_exitStatusMsg = tr("ERROR: Failed to create simulator interface, possibly missing or bad library.");
    m_exitStatusCode = -1;
    return;
  }
  SimulatorInterface::registerMetaTypes();

  if (g.fwTraceLog() && !g.appLogsDir().isEmpty() && QDir().mkpath(g.appLogsDir())) {
    m_firmwareTraceLog.setFileName(g.appLogsDir() + "/FirmwareDebug_" +
                                   QDateTime::currentDateTime().toString("yy-MM-dd_HH-mm-ss") + ".log");
    if (m_firmwareTraceLog.open(QIODevice::WriteOnly | QIODevice::Text))
      m_simulator->addTracebackDevice(&m_firmwareTraceLog);
  }

  m_simulator->moveToThread(&m_simuThread);
  m_simuThread.start(QThread::InheritPriority);

  ui->setupUi(this);
  setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
  setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

  m_simulatorWidget = new SimulatorWidget(this, m_simulator, flags);
  setWindowTitle(m_simulatorWidget->windowTitle());

  toggleRadioDocked(true);
  createDockWidgets();

  ui->actionReloadLua->setIcon(Simulator::SimulatorIcon("reload_script"));
  ui->actionReloadRadioData->setIcon(Simulator::SimulatorIcon("restart"));
  ui->actionJoystickSettings->setIcon(Simulator::SimulatorIcon("joystick_settings"));
  ui->actionScreenshot->setIcon(Simulator::SimulatorIcon("camera"));
  ui->actionShowKeymap->setIcon(Simulator::SimulatorIcon("info"));
  QAction * toolBarToggle = ui->toolBar->toggleViewAction();
  for (QAction * action : {ui->actionToggleMenuBar, ui->actionFixedRadioWidth, ui->actionFixedRadioHeight,
                           ui->actionDockRadio})
    action->setIcon(toolBarToggle->icon());

  toolBarToggle->setShortcut(tr("Alt+T"));
  ui->toolBar->setIconSize(Simulator::SimulatorIcon::toolbarIconSize(g.iconSize()));
  ui->toolBar->insertSeparator(ui->actionReloadLua);
  addAction(toolBarToggle);
  addAction(ui->actionToggleMenuBar);
  ui->menuView->insertSeparator(ui->actionToggleMenuBar);
  ui->menuView->insertAction(ui->actionToggleMenuBar, toolBarToggle);

  if (!m_simulator->getCapability(SIMU_CAP_LUA))
    ui->actionReloadLua->setDisabled(true);
  if (!m_simulator->getCapability(SIMU_CAP_TELEMETRY) && m_telemetryDockWidget)
    m_telemetryDockWidget->toggleViewAction()->setDisabled(true);
  if (!SimulatorPanels::instance().joystickDialog)
    ui->actionJoystickSettings->setDisabled(true);

  // The panels and a floating radio come back with the first show, when the run starts: a window
  // that never starts shows none of them.
  readUiState();
  setStyleSheet(Simulator::SimulatorStyle::styleSheet());

  connect(ui->actionShowKeymap, &QAction::triggered, this, &SimulatorMainWindow::showHelp);
  connect(ui->actionJoystickSettings, &QAction::triggered, this, &SimulatorMainWindow::openJoystickDialog);
  connect(ui->actionToggleMenuBar, &QAction::toggled, this, &SimulatorMainWindow::showMenuBar);
  connect(ui->actionFixedRadioWidth, &QAction::toggled, this, &SimulatorMainWindow::showRadioFixedWidth);
  connect(ui->actionFixedRadioHeight, &QAction::toggled, this, &SimulatorMainWindow::showRadioFixedHeight);
  connect(ui->actionDockRadio, &QAction::toggled, this, &SimulatorMainWindow::showRadioDocked);
  connect(ui->actionReloadRadioData, &QAction::triggered, this, &SimulatorMainWindow::simulatorRestart);
  connect(ui->actionReloadLua, &QAction::triggered, m_simulator, &SimulatorInterface::setLuaStateReloadPermanentScripts);
  if (m_outputsWidget) {
    connect(this, SIGNAL(simulatorStart()), m_outputsWidget, SLOT(start()));
    connect(this, SIGNAL(simulatorRestart()), m_outputsWidget, SLOT(restart()));
  }
  connect(this, &SimulatorMainWindow::simulatorStart, m_simulatorWidget, &SimulatorWidget::start);
  connect(this, &SimulatorMainWindow::simulatorRestart, m_simulatorWidget, &SimulatorWidget::restart);
  connect(ui->actionScreenshot, &QAction::triggered, m_simulatorWidget, &SimulatorWidget::captureScreenshot);
  connect(m_simulatorWidget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
}

SimulatorMainWindow::~SimulatorMainWindow()
{
  delete m_telemetryDockWidget;
  delete m_trainerDockWidget;
  delete m_outputsDockWidget;
  if (m_simulatorDockWidget)
    delete m_simulatorDockWidget;
  else
    delete m_simulatorWidget;
  delete m_consoleDockWidget;
  delete ui;

  if (m_simulator) {
    m_simuThread.quit();
    m_simuThread.wait();
    if (m_firmwareTraceLog.isOpen()) {
      m_simulator->removeTracebackDevice(&m_firmwareTraceLog);
      m_firmwareTraceLog.close();
    }
    delete m_simulator;
    SimulatorLoader::unloadSimulator(m_simulatorId);
  }
}

int SimulatorMainWindow::getExitStatus(QString * msg)
{
  if (msg)
    *msg = m_exitStatusMsg;
  return m_exitStatusCode;
}

bool SimulatorMainWindow::setRadioData(RadioData * radioData)
{
  return m_simulatorWidget && m_simulatorWidget->setRadioData(radioData);
}

bool SimulatorMainWindow::setOptions(SimulatorOptions & options, bool withSave)
{
  return m_simulatorWidget && m_simulatorWidget->setOptions(options, withSave);
}

bool SimulatorMainWindow::useTempDataPath(bool deleteOnClose)
{
  return m_simulatorWidget && m_simulatorWidget->useTempDataPath(deleteOnClose);
}

void SimulatorMainWindow::show()
{
  QMainWindow::show();
  if (m_firstShow) {
    m_firstShow = false;
    restoreUiState();
    start();
    keepInsideScreen();
    m_settling.start();
  }
}

void SimulatorMainWindow::start()
{
  emit simulatorStart();
}

void SimulatorMainWindow::changeEvent(QEvent * e)
{
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::LanguageChange && m_simulator)
    ui->retranslateUi(this);
}

QMenu * SimulatorMainWindow::createPopupMenu()
{
  QMenu * menu = QMainWindow::createPopupMenu();
  menu->clear();
  menu->addActions(ui->menuView->actions());
  return menu;
}

void SimulatorMainWindow::resizeEvent(QResizeEvent * event)
{
  QMainWindow::resizeEvent(event);
  // Controls laid out after the first show can make the window grow past the screen's edge.
  if (!m_firstShow) {
    ScreenFit::keepInsideWhenGrown(this, event);
    m_settling.start();
    keepPanelsOff();
  }
}

void SimulatorMainWindow::moveEvent(QMoveEvent * event)
{
  QMainWindow::moveEvent(event);
  // The window manager's place after the first show, or the move that takes a grown window back inside
  // the screen, can bring the window onto a panel.
  if (m_settling.isValid() && m_settling.elapsed() < settleTime)
    keepPanelsOff();
}

void SimulatorMainWindow::keepPanelsOff()
{
  if (m_keepingPanelsOff || isMaximized() || isFullScreen() || isMinimized())
    return;
  m_keepingPanelsOff = true;
  QTimer::singleShot(0, this, [this]() {
    m_keepingPanelsOff = false;
    const QRect main = frameGeometry();
    for (QDockWidget * dock : findChildren<QDockWidget *>()) {
      const QVariant kept = dock->property(frameProperty);
      const QRect frame = kept.isValid() ? kept.toRect() : dock->frameGeometry();
      if (dock->isFloating() && dock->isVisible() && frame.intersects(main))
        placeNewDock(dock);
    }
  });
}

bool SimulatorMainWindow::eventFilter(QObject * watched, QEvent * event)
{
  // A floating dock's frame is kept from the moves and resizes made here, which the window system's
  // reports of a dock just shown can lag behind. The window manager's own moves (its place for a dock
  // shown without one, a drag of the dock's title bar) come as reports: once they stop for a while the
  // dock is judged by the frame they give it.
  const bool move = event->type() == QEvent::Move, resize = event->type() == QEvent::Resize;
  QDockWidget * dock = move || resize ? qobject_cast<QDockWidget *>(watched) : nullptr;
  if (dock && dock->isFloating()) {
    if (!event->spontaneous()) {
      const QVariant kept = dock->property(frameProperty);
      QRect frame = kept.isValid() ? kept.toRect() : dock->frameGeometry();
      if (move)
        frame.moveTopLeft(dock->frameGeometry().topLeft());
      else
        frame.setSize(static_cast<QResizeEvent *>(event)->size() + dock->frameGeometry().size() - dock->size());
      dock->setProperty(frameProperty, frame);
    }
    else if (dock->isVisible()) {
      judgeAfterReports(dock);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void SimulatorMainWindow::judgeAfterReports(QDockWidget * dock)
{
  QTimer * settled = dock->findChild<QTimer *>(settledTimerName, Qt::FindDirectChildrenOnly);
  if (!settled) {
    settled = new QTimer(dock);
    settled->setObjectName(settledTimerName);
    settled->setSingleShot(true);
    settled->setInterval(reportsSettleTime);
    connect(settled, &QTimer::timeout, this, [this, dock]() {
      const QRect frame = dock->frameGeometry();
      if (!dock->isVisible() || !dock->isFloating() || frame.width() <= 1 || frame.height() <= 1)
        return;
      dock->setProperty(frameProperty, frame);
      placeNewDock(dock);
    });
  }
  settled->start();
}

void SimulatorMainWindow::closeEvent(QCloseEvent *)
{
  saveUiState();
  // The run ends here, where its stop may wait with the event loop running.
  if (m_simulatorWidget)
    m_simulatorWidget->shutdown();
}

void SimulatorMainWindow::createDockWidgets()
{
  SimulatorPanels & panels = SimulatorPanels::instance();
  struct Tool
  {
    QDockWidget *& dock;
    const char * title;
    const char * objectName;
    const char * icon;
    const char * shortcut;
    Qt::DockWidgetArea area;
    std::function<QWidget *()> make;
  };
  const Tool tools[] = {
    {m_outputsDockWidget, QT_TR_NOOP("Radio Outputs"), "OUTPUTS", "radio_outputs", QT_TR_NOOP("F2"),
     Qt::RightDockWidgetArea,
     [&]() { return panels.outputs ? panels.outputs(this, m_simulator, getCurrentFirmware()) : nullptr; }},
    {m_telemetryDockWidget, QT_TR_NOOP("Telemetry Simulator"), "TELEMETRY_SIMULATOR", "telemetry", QT_TR_NOOP("F4"),
     Qt::LeftDockWidgetArea, [&]() { return panels.telemetry ? panels.telemetry(this, m_simulator) : nullptr; }},
    {m_trainerDockWidget, QT_TR_NOOP("Trainer Simulator"), "TRAINER_SIMULATOR", "trainer", QT_TR_NOOP("F5"),
     Qt::TopDockWidgetArea, [&]() { return panels.trainer ? panels.trainer(this, m_simulator) : nullptr; }},
    {m_consoleDockWidget, QT_TR_NOOP("Debug Output"), "CONSOLE", "console", QT_TR_NOOP("F6"),
     Qt::RightDockWidgetArea, [&]() { return panels.console ? panels.console(this, m_simulator) : nullptr; }},
  };
  for (const Tool & tool : tools) {
    if (tool.dock)
      continue;
    QWidget * panel = tool.make();
    if (!panel)
      continue;
    const Simulator::SimulatorIcon icon(tool.icon);
    QDockWidget * dock = new QDockWidget(tr(tool.title), this);
    panel->setWindowIcon(icon);
    dock->setWidget(new PanelScrollArea(panel, dock));
    dock->setObjectName(tool.objectName);
    tool.dock = dock;
    if (&tool.dock == &m_outputsDockWidget)
      m_outputsWidget = panel;
    else if (&tool.dock == &m_consoleDockWidget)
      m_consoleWidget = panel;
    addTool(dock, tool.area, icon, QKeySequence(tr(tool.shortcut)));
  }
}

void SimulatorMainWindow::placeNewDock(QDockWidget * dock)
{
  // A floating panel stays where it was put or restored while it lies inside the screen, off this window
  // and clear of the other panels; otherwise, and when it was never placed, it gets a place of its own
  // beside this window. Panels are measured by their own frames: a floating panel draws its own title
  // and may have no window-manager frame at all. A panel being dragged is placed once it is dropped.
  if (!dock->isVisible() || !dock->isFloating() || QWidget::mouseGrabber() == dock)
    return;
  // This window's frame is not known yet when the window manager has just mapped it: the panel waits for
  // it a while, then goes by what is known.
  const int waits = dock->property(waitsProperty).toInt();
  if (frameGeometry().size() == size() && waits < frameWaits) {
    // One wait at a time: a placement asked for meanwhile is the one the wait makes.
    if (!dock->property(retryProperty).toBool()) {
      dock->setProperty(retryProperty, true);
      dock->setProperty(waitsProperty, waits + 1);
      QTimer::singleShot(reportsSettleTime, dock, [this, dock]() {
        dock->setProperty(retryProperty, false);
        placeNewDock(dock);
      });
    }
    return;
  }
  dock->setProperty(waitsProperty, 0);
  const auto placeOf = [](QDockWidget * panel) {
    const QVariant kept = panel->property(frameProperty);
    return kept.isValid() ? kept.toRect() : panel->frameGeometry();
  };
  const QRect area = screen()->availableGeometry();
  const QRect main = frameGeometry();
  QRect frame = placeOf(dock);
  const QSize margins = frame.size() - dock->size();
  const bool radio = dock == m_simulatorDockWidget;
  // A restored layout can make the radio smaller than its controls let the window manager show it.
  if (radio)
    frame.setSize(frame.size().expandedTo(dock->minimumSizeHint() + margins));
  QVector<QRect> taken;
  for (QDockWidget * other : findChildren<QDockWidget *>()) {
    if (other != dock && other->isFloating() && other->isVisible())
      taken << placeOf(other);
  }
  if (dock->property(placedProperty).toBool() && area.contains(frame) && !frame.intersects(main) &&
      WindowPlacement::inSight(frame, taken))
    return;
  const QSize inner = (frame.size() - margins).boundedTo(area.size() - margins);
  // The radio keeps its size: the window manager holds it to the least size its controls need.
  const QSize least = radio ? inner + margins
                                                    : dock->minimumSizeHint().expandedTo(dock->minimumSize()) + margins;
  QRect placed = WindowPlacement::placeFrame(area, inner + margins, least, main, taken);
  if (placed.isNull() && radio)
    placed = makeRoomBeside(inner + margins, least, taken);
  if (placed.isNull()) {
    // No room beside this window, not even at the panel's least size: a tool panel goes into the window.
    if (!radio)
      dockIntoWindow(dock, least - margins);
    return;
  }
  dock->setProperty(placedProperty, true);
  if (placed == frame)
    return;
  if (placed.size() - margins != dock->size())
    dock->resize(placed.size() - margins);
  dock->move(placed.topLeft());
  dock->raise();
}

QRect SimulatorMainWindow::makeRoomBeside(const QSize & frame, const QSize & least, const QVector<QRect> & taken)
{
  // The window moves to the screen's edges and corners until the frame finds room beside it; where none
  // does, it also gives up the width of its title.
  const QRect area = screen()->availableGeometry();
  const QSize margins = frameGeometry().size() - size();
  layout()->activate();
  const QSize bare = sizeHint().expandedTo(minimumSizeHint()).boundedTo(size());
  for (const QSize & inner : {size(), bare}) {
    const QRect now(frameGeometry().topLeft(), inner + margins);
    const int right = area.right() + 1 - now.width(), bottom = area.bottom() + 1 - now.height();
    const QPoint places[] = {now.topLeft(),   {area.left(), now.top()}, {right, now.top()},
                             {now.left(), area.top()}, {now.left(), bottom}, area.topLeft(),
                             {right, area.top()},      {area.left(), bottom}, {right, bottom}};
    for (const QPoint & place : places) {
      const QRect main = ScreenFit::fitted(area, QRect(place, now.size()));
      const QRect placed = WindowPlacement::placeFrame(area, frame, least, main, taken);
      if (placed.isNull())
        continue;
      if (inner != size())
        resize(inner);
      if (main.topLeft() != frameGeometry().topLeft())
        move(main.topLeft());
      return placed;
    }
  }
  return QRect();
}

void SimulatorMainWindow::dockIntoWindow(QDockWidget * dock, const QSize & least)
{
  QDockWidget * beside = nullptr;
  for (QDockWidget * other : findChildren<QDockWidget *>()) {
    if (other != dock && other != m_simulatorDockWidget && !other->isFloating() && other->isVisible()) {
      beside = other;
      break;
    }
  }
  const auto sideways = [](Qt::DockWidgetArea area) {
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
  };
  dock->setFloating(false);
  if (beside) {
    tabifyDockWidget(beside, dock);
  }
  else {
    // The first one goes to its own side of the radio, or above or beside it where only that leaves the
    // window, grown by the panel, inside the screen.
    const QSize room = screen()->availableGeometry().size() - frameGeometry().size();
    Qt::DockWidgetArea area = dockWidgetArea(dock);
    if (sideways(area) && room.width() < least.width() && room.height() >= least.height())
      area = Qt::TopDockWidgetArea;
    else if (!sideways(area) && room.height() < least.height())
      area = Qt::RightDockWidgetArea;
    addDockWidget(area, dock);
  }
  dock->show();
  dock->raise();
  // The panel's own window, which may have been the active one, is gone: the keys go to this window.
  activateWindow();
  // The window grows by the panel as far as the screen allows; the panel scrolls in what it gets.
  const bool across = sideways(dockWidgetArea(dock));
  const QSize wanted = dock->sizeHint();
  const QSize extra = beside ? (wanted - beside->size()).expandedTo(QSize(0, 0)) : wanted;
  const QSize margins = frameGeometry().size() - size();
  QSize grown = size() + (across ? QSize(extra.width(), 0) : QSize(0, extra.height()));
  grown = grown.boundedTo(screen()->availableGeometry().size() - margins);
  resize(grown);
  resizeDocks({dock}, {across ? wanted.width() : wanted.height()}, across ? Qt::Horizontal : Qt::Vertical);
  ScreenFit::keepInside(this);
}

void SimulatorMainWindow::keepInsideScreen()
{
  ScreenFit::keepInside(this);
}

void SimulatorMainWindow::addTool(QDockWidget * widget, Qt::DockWidgetArea area, QIcon icon, QKeySequence shortcut)
{
  QAction * tglAct = widget->toggleViewAction();
  tglAct->setIcon(icon);
  tglAct->setShortcut(shortcut);
  ui->menuView->insertAction(ui->actionToggleMenuBar, tglAct);
  ui->toolBar->insertAction(ui->actionReloadLua, tglAct);
  widget->setWindowIcon(icon);
  widget->widget()->setWindowIcon(icon);
  addDockWidget(area, widget);
  widget->hide();
  widget->setFloating(true);
  widget->installEventFilter(this);
  // A panel's least size holds while it floats, not while it is docked.
  connect(widget, &QDockWidget::topLevelChanged, widget->widget(), [widget]() { widget->widget()->updateGeometry(); });
  // Placed once shown: a window manager places a window it maps by its own rules, unless the window
  // asks for a place; a move made after the map request reaches it as a move of a managed window.
  connect(widget, &QDockWidget::visibilityChanged, this, [this, widget](bool visible) {
    if (visible && widget->isFloating())
      QTimer::singleShot(0, widget, [this, widget]() { placeNewDock(widget); });
  });
}

void SimulatorMainWindow::showMenuBar(bool show)
{
  if (show != m_showMenubar)
    toggleMenuBar(show);
}

void SimulatorMainWindow::toggleMenuBar(bool show)
{
  ui->menubar->setVisible(show);
  m_showMenubar = show;
  if (ui->actionToggleMenuBar->isChecked() != show)
    ui->actionToggleMenuBar->setChecked(show);
}

void SimulatorMainWindow::showRadioFixedSize(Qt::Orientation orientation, bool fixed)
{
  int fix = m_radioSizeConstraint;
  if (fixed)
    fix |= orientation;
  else
    fix &= ~orientation;
  if (fix != m_radioSizeConstraint)
    setRadioSizePolicy(fix);
}

void SimulatorMainWindow::showRadioFixedWidth(bool fixed)
{
  showRadioFixedSize(Qt::Horizontal, fixed);
}

void SimulatorMainWindow::showRadioFixedHeight(bool fixed)
{
  showRadioFixedSize(Qt::Vertical, fixed);
}

void SimulatorMainWindow::setRadioSizePolicy(int fixType)
{
  QSizePolicy policy = m_simulatorWidget->sizePolicy();
  policy.setHorizontalPolicy((fixType & Qt::Horizontal) ? QSizePolicy::Maximum : QSizePolicy::Preferred);
  policy.setVerticalPolicy((fixType & Qt::Vertical) ? QSizePolicy::Maximum : QSizePolicy::Preferred);
  m_simulatorWidget->setSizePolicy(policy);
  m_radioSizeConstraint = fixType;
  const bool width = fixType & Qt::Horizontal;
  const bool height = fixType & Qt::Vertical;
  if (ui->actionFixedRadioWidth->isChecked() != width)
    ui->actionFixedRadioWidth->setChecked(width);
  if (ui->actionFixedRadioHeight->isChecked() != height)
    ui->actionFixedRadioHeight->setChecked(height);
}

void SimulatorMainWindow::showRadioDocked(bool dock)
{
  if (dock != m_showRadioDocked)
    toggleRadioDocked(dock);
}

void SimulatorMainWindow::releaseRadio()
{
  if (m_simulatorDockWidget) {
    m_simulatorDockWidget->setWidget(nullptr);
    m_simulatorDockWidget->deleteLater();
    m_simulatorDockWidget = nullptr;
  }
  QWidget * central = takeCentralWidget();
  if (central && central != m_simulatorWidget)
    central->deleteLater();
}

void SimulatorMainWindow::toggleRadioDocked(bool dock)
{
  if (!m_simulatorWidget)
    return;

  releaseRadio();
  if (dock) {
    setCentralWidget(m_simulatorWidget);
    setRadioSizePolicy(m_radioSizeConstraint);
    ui->actionFixedRadioWidth->setEnabled(true);
    ui->actionFixedRadioHeight->setEnabled(true);
    m_simulatorWidget->show();
  }
  else {
    QLabel * placeholder = new QLabel("", this);
    placeholder->setFixedSize(0, 0);
    placeholder->setEnabled(false);
    setCentralWidget(placeholder);

    m_simulatorDockWidget = new QDockWidget(m_simulatorWidget->windowTitle(), this);
    m_simulatorDockWidget->setObjectName("RADIO_SIMULATOR");
    m_simulatorDockWidget->installEventFilter(this);
    m_simulatorDockWidget->setWidget(m_simulatorWidget);
    m_simulatorDockWidget->setFeatures(QDockWidget::DockWidgetFloatable);
    m_simulatorDockWidget->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_simulatorDockWidget);
    m_simulatorDockWidget->setFloating(true);
    m_simulatorWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->actionFixedRadioWidth->setEnabled(false);
    ui->actionFixedRadioHeight->setEnabled(false);

    // The window keeps only the room its menu, tool bar and docked panels need, and its title.
    if (isVisible()) {
      layout()->activate();
      resize(sizeHint().expandedTo(minimumSizeHint()).expandedTo(QSize(ScreenFit::titleWidth(this), 0)).boundedTo(size()));
    }
    m_simulatorDockWidget->setProperty(placedProperty, restoreDockWidget(m_simulatorDockWidget));
    if (!m_simulatorDockWidget->isVisible())
      m_simulatorDockWidget->show();
    if (isVisible())
      placeNewDock(m_simulatorDockWidget);

    connect(m_simulatorWidget, &QWidget::windowTitleChanged, m_simulatorDockWidget, &QWidget::setWindowTitle);
    connect(m_simulatorDockWidget, &QDockWidget::topLevelChanged, this,
            [this](bool topLevel) { showRadioDocked(!topLevel); });
  }

  m_showRadioDocked = dock;
  if (ui->actionDockRadio->isChecked() != dock)
    ui->actionDockRadio->setChecked(dock);
}

void SimulatorMainWindow::saveUiState()
{
  QByteArray state;
  QDataStream stream(&state, QIODevice::WriteOnly);
  stream << m_savedUiStateVersion << saveState(m_savedUiStateVersion) << m_showMenubar << m_showRadioDocked
         << qint32(m_radioSizeConstraint);
  SimulatorOptions options = g.profile[m_radioProfileId].simulatorOptions();
  options.windowState = state;
  options.windowGeometry = saveGeometry();
  g.profile[m_radioProfileId].simulatorOptions(options);
}

QByteArray SimulatorMainWindow::readUiState()
{
  const SimulatorOptions options = g.profile[m_radioProfileId].simulatorOptions();
  QByteArray windowState;
  QDataStream stream(options.windowState);
  quint16 version = 0;
  stream >> version;
  if (version > 0 && version <= m_savedUiStateVersion) {
    stream >> windowState >> m_showMenubar >> m_showRadioDocked;
    if (version >= 2) {
      qint32 constraint = m_radioSizeConstraint;
      stream >> constraint;
      m_radioSizeConstraint = constraint;
    }
  }
  setRadioSizePolicy(m_radioSizeConstraint);
  toggleMenuBar(m_showMenubar);
  restoreGeometry(options.windowGeometry);
  return windowState;
}

void SimulatorMainWindow::restoreUiState()
{
  const QByteArray windowState = readUiState();
  toggleRadioDocked(m_showRadioDocked);
  setRadioSizePolicy(m_radioSizeConstraint);
  if (restoreState(windowState, m_savedUiStateVersion)) {
    // A panel the layout shows keeps its place while that is free; one it hides, perhaps never shown
    // before, is placed anew when opened.
    for (QDockWidget * dock : findChildren<QDockWidget *>())
      dock->setProperty(placedProperty, dock->isVisible());
  }
  // The layout puts the floating radio back where it was beside a window of another size: each shown
  // floating dock is judged once the events in hand are handled.
  for (QDockWidget * dock : findChildren<QDockWidget *>()) {
    if (dock->isFloating() && dock->isVisible())
      QTimer::singleShot(0, dock, [this, dock]() {
        dock->setProperty(frameProperty, dock->frameGeometry());
        placeNewDock(dock);
      });
  }
}

void SimulatorMainWindow::addTextPictures(QWidget * widget, const QString & text)
{
  // Rich text does not read "qrc:" links by itself: the pictures they name are handed to the documents.
  static const QRegularExpression link("src='(qrc:[^']+)'");
  const QList<QTextDocument *> documents = widget->findChildren<QTextDocument *>();
  for (auto it = link.globalMatch(text); it.hasNext();) {
    const QUrl url(it.next().captured(1));
    const QImage picture(":" + url.path());
    for (QTextDocument * document : documents)
      document->addResource(QTextDocument::ImageResource, url, picture);
  }
  for (QTextDocument * document : documents)
    document->markContentsDirty(0, document->characterCount());
}

void SimulatorMainWindow::showHelp(bool show)
{
  QString helpText = "<style>  td { text-align: center; vertical-align: middle; font-size: large; padding: 0 1em; "
                     "white-space: nowrap; }  th { background-color: palette(alternate-base); }  img { "
                     "vertical-align: text-top; }</style>";
  helpText += tr("<b>Simulator Controls:</b>");
  helpText += "<table cellspacing=4 cellpadding=0>";
  helpText += tr("<tr><th>Key/Mouse</th><th>Action</th></tr>",
                 "note: must match html layout of each table row (keyTemplate).");
  const QString keyTemplate = tr("<tr><td><kbd>%1</kbd></td><td>%2</td></tr>",
                                 "note: must match html layout of help text table header.");
  if (m_simulatorWidget) {
    for (const auto & pair : m_simulatorWidget->getKeymapHelp())
      helpText += keyTemplate.arg(pair.first, pair.second);
  }
  helpText += "</table>";

  QMessageBox * msgBox = new QMessageBox(this);
  msgBox->setObjectName("SimulatorHelpText");
  msgBox->setAttribute(Qt::WA_DeleteOnClose);
  msgBox->setWindowFlags(msgBox->windowFlags() | Qt::WindowStaysOnTopHint);
  msgBox->setStandardButtons(QMessageBox::Ok);
  msgBox->setWindowTitle(tr("Simulator Help"));
  msgBox->setTextFormat(Qt::RichText);
  msgBox->setText(helpText);
  addTextPictures(msgBox, helpText);
  msgBox->setModal(false);
  msgBox->show();
}

void SimulatorMainWindow::openJoystickDialog(bool)
{
  if (!SimulatorPanels::instance().joystickDialog)
    return;
  QDialog * dialog = SimulatorPanels::instance().joystickDialog(this);
  if (dialog->exec() == QDialog::Accepted && m_simulatorWidget)
    m_simulatorWidget->setupJoysticks();
  dialog->deleteLater();
}
