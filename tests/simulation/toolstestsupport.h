#pragma once

// Shared pieces of the simulator tools' tests: an in-process simulator that records what it
// is sent and emits what a test asks, and the stand-in plug-in run in the test's thread.

#include "simulationtestsupport.h"
#include "simulatorinterface.h"

#include <QList>
#include <QPair>

// Answers the queries from tables and records frames, trainer inputs and time-outs.
class RecordingSimulator : public SimulatorInterface
{
  public:
    QList<QByteArray> frames;
    QList<QPair<unsigned, int>> trainerInputs;
    QList<int> trainerTimeouts;
    QMap<uint16_t, uint16_t> ratios;
    QMap<uint16_t, uint8_t> instances;
    QMap<int, int> capabilities;
    QList<QIODevice*> traceDevices;
    bool running = false;

    void reserved() override {}
    bool isRunning() override { return running; }
    void readRadioData(QByteArray&) override {}
    uint8_t* getLcd() override { return nullptr; }
    uint8_t getSensorInstance(uint16_t id, uint8_t defaultValue) override
    {
      return instances.value(id, defaultValue);
    }
    uint16_t getSensorRatio(uint16_t id) override { return ratios.value(id, 0); }
    int getCapability(SimulatorCapability cap) override { return capabilities.value(int(cap), 0); }

    void init() override {}
    void start(const char* = nullptr, bool = true) override
    {
      running = true;
      emit started();
    }
    void stop() override
    {
      running = false;
      emit stopped();
    }
    void setSdPath(QString = QString(), QString = QString()) override {}
    void setVolumeGain(int) override {}
    void setRadioData(QByteArray) override {}
    void setAnalogValue(uint8_t, int16_t) override {}
    void setKey(uint8_t, bool) override {}
    void setSwitch(uint8_t, int8_t) override {}
    void setTrim(unsigned int, int) override {}
    void setTrimSwitch(uint8_t, bool) override {}
    void setTrainerInput(unsigned int inputNumber, int16_t value) override
    {
      trainerInputs.append({inputNumber, value});
    }
    void setInputValue(int, uint8_t, int16_t) override {}
    void rotaryEncoderEvent(int) override {}
    void setTrainerTimeout(uint16_t ms) override { trainerTimeouts.append(ms); }
    void sendTelemetry(QByteArray data) override { frames.append(data); }
    void setLuaStateReloadPermanentScripts() override {}
    void addTracebackDevice(QIODevice* device) override { traceDevices.append(device); }
    void removeTracebackDevice(QIODevice* device) override { traceDevices.removeAll(device); }
};

// The stand-in plug-in of a firmware, living in the test's thread, with its trace captured.
struct StandinRun
{
  QString id;
  SimulatorInterface* simulator = nullptr;
  TraceBuffer trace;

  explicit StandinRun(const QString& firmwareId = "kelvra-x9d+")
  {
    useStandin(firmwareId);
    id = SimulatorLoader::findSimulatorByFirmwareName(firmwareId);
    simulator = SimulatorLoader::loadSimulator(id);
    simulator->addTracebackDevice(&trace);
  }
  ~StandinRun()
  {
    simulator->stop();
    simulator->removeTracebackDevice(&trace);
    delete simulator;
    SimulatorLoader::unloadSimulator(id);
  }
  void start()
  {
    simulator->init();
    simulator->start(nullptr, false);
  }
  QStringList lines(const QString& prefix) const
  {
    QStringList found;
    for (const QString& line : trace.lines())
      if (line.startsWith(prefix))
        found << line;
    return found;
  }
};

// Frames as the stand-in writes them: upper-case hexadecimal bytes separated by blanks.
inline QString hexBytes(const QByteArray& bytes)
{
  QStringList parts;
  for (char byte : bytes)
    parts << QStringLiteral("%1").arg(uint8_t(byte), 2, 16, QChar('0')).toUpper();
  return parts.join(' ');
}
