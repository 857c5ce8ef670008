#pragma once

// A run controller on a stand-in simulator instance in a worker thread, as the window builds it.

#include "simulationtestsupport.h"
#include "simulatorinterface.h"
#include "simulatorwidget.h"

#include <QThread>
#include <QtTest>

struct SimulatorRig
{
  QString id;
  SimulatorInterface * simulator = nullptr;
  QThread thread;
  TraceBuffer trace;
  SimulatorWidget * widget = nullptr;

  SimulatorRig(const QString & firmwareId, quint8 flags = 0)
  {
    useStandin(firmwareId);
    id = SimulatorLoader::findSimulatorByFirmwareName(firmwareId);
    simulator = SimulatorLoader::loadSimulator(id);
    simulator->addTracebackDevice(&trace);
    simulator->moveToThread(&thread);
    thread.start();
    widget = new SimulatorWidget(nullptr, simulator, flags);
  }

  ~SimulatorRig()
  {
    // The widget goes first because it uses the simulator, then the thread is stopped so that
    // nothing runs in the simulator while it is deleted. The plug-in is unloaded last, as it holds
    // the simulator's code.
    closeWidget();
    thread.quit();
    thread.wait();
    simulator->removeTracebackDevice(&trace);
    delete simulator;
    SimulatorLoader::unloadSimulator(id);
  }

  void closeWidget()
  {
    delete widget;
    widget = nullptr;
  }

  // Waits until the stand-in has written a line starting with `prefix`.
  bool waitFor(const QString & prefix, int timeout = 3000)
  {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < timeout) {
      if (indexOf(prefix) >= 0)
        return true;
      // Runs the event loop between looks, so the widget keeps working during the wait.
      QTest::qWait(10);
    }
    return false;
  }

  int indexOf(const QString & prefix) const
  {
    const QStringList lines = trace.lines();
    for (int i = 0; i < lines.size(); ++i)
      if (lines.at(i).startsWith(prefix))
        return i;
    return -1;
  }

  int lastIndexOf(const QString & prefix) const
  {
    const QStringList lines = trace.lines();
    for (int i = lines.size() - 1; i >= 0; --i)
      if (lines.at(i).startsWith(prefix))
        return i;
    return -1;
  }
};

struct FaultGuard
{
  explicit FaultGuard(const char * faults) { qputenv("PLINDRAKE_STANDIN_FAULTS", faults); }
  ~FaultGuard() { qunsetenv("PLINDRAKE_STANDIN_FAULTS"); }
};
