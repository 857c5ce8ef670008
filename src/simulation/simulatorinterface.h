#pragma once

// The contract between the host programs and a firmware simulator plug-in.
// This class's meta-object lives in one shared library that the programs and the
// plug-ins link, so that signal connections across the library boundary match.

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

class QIODevice;

enum SimulatorFlags : quint8 {
  SIMU_FLAG_NONE = 0,
  SIMU_FLAG_SKIP_TESTS = 0x01,
  SIMU_FLAG_SAVE_RADIO_DATA = 0x02,
};

enum SimulatorInputType {
  SIMU_INPUT_NONE = 0,
  SIMU_INPUT_RESERVED = 1,
  SIMU_INPUT_STICK = 2,
  SIMU_INPUT_KNOB = 3,
  SIMU_INPUT_SLIDER = 4,
  SIMU_INPUT_TX_VOLTAGE = 5,
  SIMU_INPUT_SWITCH = 6,
  SIMU_INPUT_TRIM_SWITCH = 7,
  SIMU_INPUT_TRIM = 8,
  SIMU_INPUT_KEY = 9,
};

enum SimulatorCapability {
  SIMU_CAP_LUA = 0,
  SIMU_CAP_TELEMETRY = 3,
};

class SimulatorInterface : public QObject
{
    Q_OBJECT

  public:
    // Packed global-variable value of gVarValueChange().
    struct gVarMode_t
    {
      int16_t value : 16;
      uint8_t mode : 8;
      uint8_t precision : 2;
      uint8_t unit : 2;

      explicit gVarMode_t(int i = 0) { set(i); }
      void set(int i);
    };

    // Registers the argument types that travel through queued connections.
    static void registerMetaTypes();

    virtual void reserved() = 0;
    virtual bool isRunning() = 0;
    virtual void readRadioData(QByteArray & data) = 0;
    virtual uint8_t * getLcd() = 0;
    virtual uint8_t getSensorInstance(uint16_t id, uint8_t defaultValue = 0) = 0;
    virtual uint16_t getSensorRatio(uint16_t id) = 0;
    virtual int getCapability(SimulatorCapability cap) = 0;

  public slots:
    virtual void init() = 0;
    virtual void start(const char * filename = nullptr, bool tests = true) = 0;
    virtual void stop() = 0;
    virtual void setSdPath(QString sdPath = QString(), QString settingsPath = QString()) = 0;
    virtual void setVolumeGain(int value) = 0;
    virtual void setRadioData(QByteArray data) = 0;
    virtual void setAnalogValue(uint8_t index, int16_t value) = 0;
    virtual void setKey(uint8_t key, bool state) = 0;
    virtual void setSwitch(uint8_t swtch, int8_t state) = 0;
    virtual void setTrim(unsigned int idx, int value) = 0;
    virtual void setTrimSwitch(uint8_t trim, bool state) = 0;
    virtual void setTrainerInput(unsigned int inputNumber, int16_t value) = 0;
    virtual void setInputValue(int type, uint8_t index, int16_t value) = 0;
    virtual void rotaryEncoderEvent(int steps) = 0;
    virtual void setTrainerTimeout(uint16_t ms) = 0;
    virtual void sendTelemetry(QByteArray data) = 0;
    virtual void setLuaStateReloadPermanentScripts() = 0;
    virtual void addTracebackDevice(QIODevice * device) = 0;
    virtual void removeTracebackDevice(QIODevice * device) = 0;

  signals:
    void started();
    void stopped();
    void heartbeat(int loops, qlonglong timestamp);
    void runtimeError(QString error);
    void lcdChange(bool backlightEnable);
    void phaseChanged(signed char phase, QString name);
    void channelOutValueChange(uchar index, int value, int limit);
    void channelMixValueChange(uchar index, int value, int limit);
    void virtualSwValueChange(uchar index, int value);
    void trimValueChange(uchar index, int value);
    void trimRangeChange(uchar index, int min, short max);
    void gVarValueChange(uchar index, int value);
    void outputValueChange(int type, uchar index, int value);
};

// What a plug-in's entry point "registerSimu" returns; the caller deletes it.
class SimulatorPluginFactory
{
  public:
    virtual ~SimulatorPluginFactory() {}
    virtual QString name() = 0;
    virtual void reserved() = 0;
    virtual SimulatorInterface * create() = 0;
};

typedef SimulatorPluginFactory * (*RegisterSimulatorFunction)();

// The file name handed to start() travels through a queued connection as a pointer.
Q_DECLARE_METATYPE(const char *)
