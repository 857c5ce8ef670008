#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QThread>
#include <QVector>

class QDockWidget;
class RadioData;
class SimulatorInterface;
class SimulatorOptions;
class SimulatorWidget;

namespace Ui {
  class SimulatorMainWindow;
}

// The top-level window of one simulation: the plug-in instance in its worker thread,
// the radio, the tool panels, menus, tool bar and the layout kept per radio profile.
class SimulatorMainWindow : public QMainWindow
{
    Q_OBJECT

  public:
    SimulatorMainWindow(QWidget * parent, const QString & simulatorId = QString(), quint8 flags = 0,
                        Qt::WindowFlags wflags = Qt::WindowFlags());
    ~SimulatorMainWindow() override;

    int getExitStatus(QString * msg = nullptr);
    bool setRadioData(RadioData * radioData);
    bool setOptions(SimulatorOptions & options, bool withSave);
    bool useTempDataPath(bool deleteOnClose);
    QMenu * createPopupMenu() override;

    // For the tests and the simulator tools.
    SimulatorWidget * simulatorWidget() const { return m_simulatorWidget; }
    SimulatorInterface * simulator() const { return m_simulator; }
    QDockWidget * radioDock() const { return m_simulatorDockWidget; }
    QString traceLogName() const { return m_firmwareTraceLog.fileName(); }

    static const quint16 m_savedUiStateVersion = 2;

  signals:
    void simulatorStart();
    void simulatorRestart();

  public slots:
    virtual void show();
    void start();
    void showMenuBar(bool show);
    void showRadioFixedSize(Qt::Orientation orientation, bool fixed);
    void showRadioFixedWidth(bool fixed);
    void showRadioFixedHeight(bool fixed);
    void showRadioDocked(bool dock);

  protected slots:
    void closeEvent(QCloseEvent *) override;
    void changeEvent(QEvent * e) override;
    void restoreUiState();
    void saveUiState();
    void toggleMenuBar(bool show);
    void setRadioSizePolicy(int fixType);
    void toggleRadioDocked(bool dock);
    void openJoystickDialog(bool);
    void showHelp(bool show);

  protected:
    void createDockWidgets();
    void addTool(QDockWidget * widget, Qt::DockWidgetArea area, QIcon icon, QKeySequence shortcut);
    void resizeEvent(QResizeEvent * event) override;
    void moveEvent(QMoveEvent * event) override;
    bool eventFilter(QObject * watched, QEvent * event) override;
    void placeNewDock(QDockWidget * dock);
    // Soon after the window manager's last report of a move or resize of `dock`, the dock is placed anew
    // where that frame lies on this window, past the screen's edge or out of sight of another panel.
    void judgeAfterReports(QDockWidget * dock);
    // Where no room is left beside this window for a floating radio of `frame` (down to `least`): the
    // window is moved, and made smaller, until there is, and the radio's frame there is returned; null
    // where no place of the window gives room.
    QRect makeRoomBeside(const QSize & frame, const QSize & least, const QVector<QRect> & taken);
    // Docks a tool panel of `least` size into the window, as a tab beside a panel docked there already.
    void dockIntoWindow(QDockWidget * dock, const QSize & least);
    // Soon, once: every floating panel that lies on the window is placed anew.
    void keepPanelsOff();
    // Reads the saved layout's settings into the window, all but its panels and the radio's dock; returns
    // the panels' layout.
    QByteArray readUiState();
    void keepInsideScreen();
    // Takes the radio out of its dock or the central area; the dock and any placeholder go.
    void releaseRadio();
    static void addTextPictures(QWidget * widget, const QString & text);

    SimulatorInterface * m_simulator = nullptr;
    Ui::SimulatorMainWindow * ui;
    SimulatorWidget * m_simulatorWidget = nullptr;
    QWidget * m_consoleWidget = nullptr;
    QWidget * m_outputsWidget = nullptr;
    QDockWidget * m_simulatorDockWidget = nullptr;
    QDockWidget * m_consoleDockWidget = nullptr;
    QDockWidget * m_telemetryDockWidget = nullptr;
    QDockWidget * m_trainerDockWidget = nullptr;
    QDockWidget * m_outputsDockWidget = nullptr;
    QThread m_simuThread;
    QFile m_firmwareTraceLog;
    QString m_simulatorId;
    QString m_exitStatusMsg;
    int m_exitStatusCode = 0;
    int m_radioProfileId;
    int m_radioSizeConstraint = Qt::Horizontal | Qt::Vertical;
    // Since the first show, or since the window was last resized.
    QElapsedTimer m_settling;
    bool m_keepingPanelsOff = false;
    bool m_firstShow = true;
    bool m_showRadioDocked = true;
    bool m_showMenubar = true;
};
