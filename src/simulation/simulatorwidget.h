#pragma once

#include "boards.h"
#include "generalsettings.h"
#include "radiowidget.h"

#include <QElapsedTimer>
#include <QPair>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <memory>

class Firmware;
class Joystick;
class RadioData;
class SimulatedUIWidget;
class SimulatorInterface;
class SimulatorOptions;
class VirtualJoystickWidget;

namespace Ui {
  class SimulatorWidget;
}

// The run controller of one simulator window: the radio face, the sticks and controls,
// the start-up data, and the runs of one simulator instance.
class SimulatorWidget : public QWidget
{
    Q_OBJECT

  public:
    SimulatorWidget(QWidget * parent, SimulatorInterface * simulator, quint8 flags = 0);
    ~SimulatorWidget() override;

    bool setRadioData(RadioData * radioData);
    bool setOptions(SimulatorOptions & options, bool withSave = true);
    bool setStartupData(const QByteArray & dataSource = QByteArray(), bool fromFile = false);
    void setSdPath(const QString & sdPath);
    void setDataPath(const QString & dataPath);
    void setPaths(const QString & sdPath, const QString & dataPath);
    bool saveRadioData(RadioData * radioData, const QString & path = QString(), QString * error = nullptr);
    bool useTempDataPath(bool deleteOnClose = true);
    bool saveTempData();
    void deleteTempData();
    void saveState();
    void setUiAreaStyle(const QString & style);
    void captureScreenshot(bool);
    void setupJoysticks();
    QVector<QPair<QString, QString>> getKeymapHelp() const;
    void saveRadioWidgetsState(QList<QByteArray> & state);

    // For the tests: the parts this controller built and the watchdog interval.
    SimulatedUIWidget * radioFace() const { return m_radioUiWidget; }
    VirtualJoystickWidget * leftStick() const { return m_vJoyLeft; }
    VirtualJoystickWidget * rightStick() const { return m_vJoyRight; }
    const QVector<RadioWidget *> & radioWidgets() const { return m_radioWidgets; }
    Joystick * joystick() const { return m_joystick; }
    QString dataPath() const { return m_radioDataPath; }
    QByteArray startupData() const { return m_startupData; }
    void setWatchdogInterval(int ms) { m_timer.setInterval(ms); }

  public slots:
    void start();
    void stop();
    void restart();
    void shutdown();

  signals:
    void simulatorInit();
    void simulatorSetData(QByteArray data);
    void simulatorStart(const char * filename, bool tests);
    void simulatorStop();
    void simulatorSdPathChange(QString sdPath, QString dataPath);
    void simulatorVolumeGainChange(int gain);
    void inputValueChange(int type, uchar index, short value);

    void stickValueChange(int axis, int value);
    void stickModeChange(uint mode);
    void widgetValueChange(RadioWidget::RadioWidgetType type, int index, int value);
    void widgetStateChange(RadioWidget::RadioWidgetState state);

  private slots:
    void mousePressEvent(QMouseEvent * event) override;
    void mouseReleaseEvent(QMouseEvent * event) override;
    void wheelEvent(QWheelEvent * event) override;

    void onTimerEvent();
    void onSimulatorStarted();
    void onSimulatorStopped();
    void onSimulatorHeartbeat(int loops, qlonglong timestamp);
    void onPhaseChanged(int phase, const QString & name);
    void onSimulatorError(const QString & error);
    void setRadioProfileId(int value);

    void setupRadioWidgets();
    void restoreRadioWidgetsState();
    void onRadioWidgetValueChange(RadioWidget::RadioWidgetType type, int index, int value);
    void onjoystickAxisValueChanged(int axis, int value);

  private:
    void removeRadioWidgets();
    QByteArray radioDataDigest() const;
    void keepStartupNames(RadioData & radioData) const;

    Ui::SimulatorWidget * ui;
    SimulatorInterface * m_simulator;
    Firmware * m_firmware;
    GeneralSettings m_radioSettings;
    QTimer m_timer;
    QElapsedTimer m_heartbeat;
    QString m_windowTitle;
    QVector<QPair<QString, QString>> m_keymapHelp;
    SimulatedUIWidget * m_radioUiWidget = nullptr;
    VirtualJoystickWidget * m_vJoyLeft = nullptr;
    VirtualJoystickWidget * m_vJoyRight = nullptr;
    QVector<RadioWidget *> m_radioWidgets;
    QString m_sdCardPath;
    QString m_radioDataPath;
    // The temporary folder this controller made; the only one it ever deletes.
    QString m_tempDataPath;
    QByteArray m_startupData;
    // The radio data handed over for a run whose data are saved: their model file names and
    // categories, which an image cannot hold, and a digest of what the simulator received.
    std::unique_ptr<RadioData> m_handedRadioData;
    QByteArray m_handedDigest;
    Board::Type m_board;
    quint8 m_flags;
    int m_radioProfileId = 0;
    bool m_startupFromFile = false;
    bool m_deleteTempRadioData = false;
    bool m_saveTempRadioData = false;
    // Set by shutdown() until the next start(), so that the destructor does not end the run twice.
    bool m_shutDown = false;
    // While the controller is destroyed the stop waits without running the event loop.
    bool m_destroying = false;
    Joystick * m_joystick = nullptr;
};
