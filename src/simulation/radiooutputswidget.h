/*
 * Declares the panel that shows a running simulator's switches, variables and channels as labels
 * and sliders. Its value slots mirror the argument lists of the SimulatorInterface value signals,
 * and the hashes keep the widgets by number so that an update can find the one to change.
 */
#pragma once

#include <QHash>
#include <QPair>
#include <QWidget>

class Firmware;
class QLabel;
class QSlider;
class SimulatorInterface;
class Ui_RadioOutputsWidget;

// Output units of the firmware (1024 is 100 %) in whole percent.
int calcRESXto100(int x);

// The simulator window's outputs monitor: logical switches, global variables per flight mode,
// channel outputs and mix outputs.
class RadioOutputsWidget : public QWidget
{
    Q_OBJECT

  public:
    RadioOutputsWidget(SimulatorInterface* simulator, Firmware* firmware, QWidget* parent = nullptr);
    virtual ~RadioOutputsWidget();

  public slots:
    // The main window connects to start() and restart() through SIGNAL/SLOT strings: renaming
    // either one still compiles, but the connection then fails at run time.
    void start();
    void restart();

  protected slots:
    void saveState();
    void restoreState();
    void onChannelOutValueChange(uchar index, int value, int limit);
    void onChannelMixValueChange(uchar index, int value, int limit);
    void onVirtSwValueChange(uchar index, int value);
    void onGVarValueChange(uchar index, int value);
    void onPhaseChanged(int phase, const QString&);

  protected:
    void changeEvent(QEvent* e) override;
    void setupChannelsDisplay(bool mixes);
    void setupGVarsDisplay();
    void setupLsDisplay();
    QLabel* createLogicalSwitch(QWidget* parent, int index);

  private:
    // The map is a parameter because m_channelsMap and m_mixesMap have the same type, so one
    // routine can serve both.
    void showChannelValue(QHash<int, QPair<QLabel*, QSlider*>>& map, uchar index, int value, int limit);

    SimulatorInterface* m_simulator;
    Firmware* m_firmware;
    QHash<int, QPair<QLabel*, QSlider*>> m_channelsMap;
    QHash<int, QPair<QLabel*, QSlider*>> m_mixesMap;
    QHash<int, QLabel*> m_logicalSwitchesMap;
    QHash<int, QHash<int, QLabel*>> m_globalVarsMap;
    int m_radioProfileId;
    Ui_RadioOutputsWidget* ui;

    static const quint16 m_savedViewStateVersion;
};
