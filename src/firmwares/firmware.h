#pragma once

#include "boards.h"
#include "moduledata.h"  // PulsesProtocol

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTime>
#include <QVector>

class EEPROMInterface;

// The questions Firmware::getCapability() answers. The reserved values keep
// their place in the numbering and are answered with 0.
enum Capability : int {
  CAP_MODELS = 0,
  CAP_MODEL_NAME_LENGTH = 1,
  CAP_FLIGHT_MODES = 2,
  CAP_FLIGHT_MODE_NAME_LENGTH = 3,
  CAP_FLIGHT_MODE_FADES = 4,
  CAP_IMPERIAL_UNITS = 5,
  CAP_MIXES = 6,
  CAP_TIMERS = 7,
  CAP_TIMER_NAME_LENGTH = 8,
  CAP_NUMBERED_VOICE_TRACKS = 9,
  CAP_VOICE_FILE_NAME_LENGTH = 10,
  CAP_VOICE_LANGUAGE = 11,
  CAP_MODEL_IMAGE = 12,
  CAP_CUSTOM_FUNCTIONS = 13,
  CAP_OVERRIDE_CHANNEL_FUNCTIONS = 14,
  CAP_LOGICAL_SWITCHES = 15,
  CAP_RESERVED_16 = 16,
  CAP_RESERVED_17 = 17,
  CAP_LOGICAL_SWITCH_DELAY_DURATION = 18,
  CAP_ROTARY_ENCODERS = 19,
  CAP_OUTPUTS = 20,
  CAP_CHANNEL_NAME_LENGTH = 21,
  CAP_RESERVED_22 = 22,
  CAP_TRIMS_RANGE = 23,
  CAP_EXTENDED_TRIMS_RANGE = 24,
  CAP_CURVES = 25,
  CAP_CURVE_POINTS = 26,
  CAP_MIX_WEIGHT_OFFSET_MAX = 27,
  CAP_RESERVED_28 = 28,
  CAP_SOUND_MODE = 29,
  CAP_SOUND_PITCH = 30,
  CAP_MAX_VOLUME = 31,
  CAP_CONTRAST_MAX = 32,
  CAP_CONTRAST_MIN = 33,
  CAP_HAPTIC = 34,
  CAP_PLAY_BOTH = 35,
  CAP_MODEL_TRAINER_PORT = 36,
  CAP_INPUT_LINE_NAME_LENGTH = 37,
  CAP_MIX_NO_DR_EXPO = 38,
  CAP_MIX_NAME_LENGTH = 39,
  CAP_CURVE_NAMES = 40,
  CAP_COUNTRY_CODE = 41,
  CAP_PPM_CHANNELS_STEP_ONE = 42,
  CAP_UNITS_CHOICE = 43,
  CAP_FAI_MODE = 44,
  CAP_DISPLAY_TYPE = 45,
  CAP_RESERVED_46 = 46,
  CAP_PPM_FRAME_LENGTH_MAX = 47,
  CAP_TELEMETRY = 48,
  CAP_RESERVED_49 = 49,
  CAP_RESERVED_50 = 50,
  CAP_HELI = 51,
  CAP_GVARS = 52,
  CAP_GVAR_SOURCES = 53,
  CAP_RESERVED_54 = 54,
  CAP_GVARS_PER_FLIGHT_MODE = 55,
  CAP_GVAR_NAME_LENGTH = 56,
  CAP_TELEMETRY_PROTOCOL_FIXED = 57,
  CAP_TELEMETRY_SCREENS = 58,
  CAP_TELEMETRY_COLUMNS = 59,
  CAP_TELEMETRY_RATIO_SCALE = 60,
  CAP_VARIO_LIMITS = 61,
  CAP_VARIO_CENTER_LIMITS = 62,
  CAP_FAILSAFE_CHANNELS = 63,
  CAP_AUDIO_VOLUMES = 64,
  CAP_NUM_MODULES = 65,
  CAP_R9M_FLEX = 66,
  CAP_R9M_LITE = 67,
  CAP_PPM_CENTER_RANGE = 68,
  CAP_PPM_UNIT_MICROSECONDS = 69,
  CAP_LINEAR_SUBTRIM = 70,
  CAP_RESERVED_71 = 71,
  CAP_VOLUME_CONTROL = 72,
  CAP_BACKLIGHT_BRIGHTNESS = 73,
  CAP_RESERVED_74 = 74,
  CAP_SLOW_SCALE = 75,
  CAP_SLOW_RANGE = 76,
  CAP_PERSISTENT_TIMERS = 77,
  CAP_SD_LOGS = 78,
  CAP_RESERVED_79 = 79,
  CAP_LCD_WIDTH = 80,
  CAP_LCD_HEIGHT = 81,
  CAP_LCD_DEPTH = 82,
  CAP_RESERVED_83 = 83,
  CAP_CHECKLIST = 84,
  CAP_TOP_LCD = 85,
  CAP_GLOBAL_FUNCTIONS = 86,
  CAP_INPUTS = 87,
  CAP_INPUT_NAME_LENGTH = 88,
  CAP_TRAINER_CHANNELS = 89,
  CAP_INPUT_SOURCES = 90,
  CAP_TRIM_SOURCES = 91,
  CAP_LUA_SCRIPTS = 92,
  CAP_RESERVED_93 = 93,
  CAP_LUA_OUTPUTS = 94,
  CAP_RESERVED_95 = 95,
  CAP_ENHANCED_CURVES = 96,
  CAP_FAS_OFFSET = 97,
  CAP_MAH_COUNT = 98,
  CAP_SIMULATOR_VARIANT = 99,
  CAP_MAVLINK = 100,
  CAP_INPUT_CURVE_OPTIONS = 101,
  CAP_MIX_EXPO_CURVE = 102,
  CAP_BATTERY_METER_RANGE = 103,
  CAP_DANGEROUS_FUNCTIONS = 104,
  CAP_MODEL_CATEGORIES = 105,
  CAP_COUNT = 106,
};

// One build option. A null name ends an option array.
class Option
{
  public:
    const char * name = nullptr;  // token in firmware ids, static text
    QString tooltip;               // translated description
    uint32_t variant = 0;          // bits added to the variant number
};

// Description of one firmware build: a base firmware (one per supported radio)
// or a variant of it, named by an id made of the base id and option names.
class Firmware
{
  Q_DECLARE_TR_FUNCTIONS(Firmware)

  public:
    Firmware(const QString & id, const QString & name, Board::Type board);
    Firmware(Firmware * base, const QString & id, const QString & name, Board::Type board);
    virtual ~Firmware();

    Firmware(const Firmware &) = delete;
    Firmware & operator=(const Firmware &) = delete;

    QString getId() const { return id; }
    QString getName() const { return name; }
    Board::Type getBoard() const { return board; }
    Firmware * getFirmwareBase() const { return base ? base : const_cast<Firmware *>(this); }

    EEPROMInterface * getEEpromInterface() { return eepromInterface; }
    void setEEpromInterface(EEPROMInterface * eeprom) { eepromInterface = eeprom; }

    // Sum of the variant bits of the options named in the id after the base id.
    unsigned int getVariantNumber();

    virtual Firmware * getFirmwareVariant(const QString & id) { return nullptr; }

    virtual void addLanguage(const char * lang);
    virtual void addTTSLanguage(const char * lang);
    virtual void addOption(const char * option, QString tooltip = QString(), uint32_t variant = 0);
    virtual void addOptions(Option options[]);

    virtual QString getStampUrl() = 0;
    virtual QString getReleaseNotesUrl() = 0;
    virtual QString getFirmwareUrl() = 0;
    virtual int getCapability(Capability capability) = 0;
    virtual QString getAnalogInputName(unsigned int index) = 0;
    virtual QTime getMaxTimerStart() = 0;
    virtual bool isAvailable(PulsesProtocol proto, int port = 0) = 0;

    const QList<const char *> & languageList() const { return m_languageList; }
    const QList<const char *> & ttsLanguageList() const { return m_ttsLanguageList; }
    const QList<QList<Option>> & optionGroups() const { return m_optionGroups; }

    // Registry of the base firmwares, in registration order; it owns them.
    static QVector<Firmware *> getRegisteredFirmwares() { return registeredFirmwares; }
    static void addRegisteredFirmware(Firmware * firmware) { registeredFirmwares.append(firmware); }
    static Firmware * getDefaultVariant() { return defaultVariant; }
    static void setDefaultVariant(Firmware * value) { defaultVariant = value; }
    static Firmware * getCurrentVariant() { return currentVariant; }
    static void setCurrentVariant(Firmware * value) { currentVariant = value; }
    // The variant for an id: the first registered firmware that recognises it,
    // else the default firmware.
    static Firmware * getFirmwareForId(const QString & id);

  protected:
    QList<const char *> m_languageList;
    QList<const char *> m_ttsLanguageList;
    QList<QList<Option>> m_optionGroups;
    QString id;
    QString name;
    Board::Type board;
    Firmware * base;
    EEPROMInterface * eepromInterface;

  private:
    friend void unregisterFirmwareRegistry();
    static QVector<Firmware *> registeredFirmwares;
    static Firmware * defaultVariant;
    static Firmware * currentVariant;
};

// Deletes the registered firmwares and empties the registry (current and
// default firmware become null).
void unregisterFirmwareRegistry();

inline Firmware * getCurrentFirmware()
{
  return Firmware::getCurrentVariant();
}

// Capability of the current firmware; 0 while none is registered.
inline int currentFirmwareCapability(Capability capability)
{
  Firmware * firmware = getCurrentFirmware();
  return firmware ? firmware->getCapability(capability) : 0;
}

// Board of the current firmware; the unknown board while none is registered.
Board::Type getCurrentBoard();
