/*
 * Describes the settings of a radio profile once, as macro lists, and generates the class from
 * them. Each list applies the macro it is given to its entries; here that yields a getter, a
 * setter and a member per setting, and profile.cpp expands the same lists to set defaults, read,
 * write and copy. A new setting therefore needs just one new list line, while a changed key leaves
 * the value saved under the old key unread. Getters return the member, setters also write to the
 * store.
 */
#pragma once

#include "plinstoreobj.h"
#include "simulatoroptions.h"

// Profile settings: type, accessor, key, default (X-macro lists, in store order).
#define PROFILE_SETUP_FIELDS(X)                                   \
  X(QString, fwName, "fwName", QString())                         \
  X(QString, fwType, "fwType", QString())                         \
  X(QString, name, "Name", QString())                             \
  X(QString, sdPath, "sdPath", QString())                         \
  X(int, volumeGain, "volumeGain", 10)                            \
  X(QString, pBackupDir, "pBackupDir", QString())                 \
  X(QString, splashFile, "SplashFileName", QString())             \
  X(bool, burnFirmware, "burnFirmware", false)                    \
  X(bool, penableBackup, "penableBackup", false)                  \
  X(bool, renameFwFiles, "rename_firmware_files", false)          \
  X(int, channelOrder, "default_channel_order", 0)                \
  X(int, defaultMode, "default_mode", 1)

// Radio settings captured from a radio's data by the radio settings editor.
#define PROFILE_CAPTURED_FIELDS(X)                                \
  X(QString, beeper, "Beeper", QString())                         \
  X(QString, countryCode, "countryCode", QString())               \
  X(QString, display, "Display", QString())                       \
  X(QString, haptic, "Haptic", QString())                         \
  X(QString, speaker, "Speaker", QString())                       \
  X(QString, stickPotCalib, "StickPotCalib", QString())           \
  X(QString, timeStamp, "TimeStamp", QString())                   \
  X(QString, trainerCalib, "TrainerCalib", QString())             \
  X(QString, controlTypes, "ControlTypes", QString())             \
  X(QString, controlNames, "ControlNames", QString())             \
  X(int, gsStickMode, "GSStickMode", 0)                           \
  X(int, ppmMultiplier, "PPM_Multiplier", 0)                      \
  X(int, vBatWarn, "vBatWarn", 0)                                 \
  X(int, vBatMin, "VbatMin", 0)                                   \
  X(int, vBatMax, "VbatMax", 0)                                   \
  X(int, txCurrentCalibration, "currentCalib", 0)                 \
  X(int, txVoltageCalibration, "VbatCalib", 0)

// The value is a class kept in a QVariant, so SimulatorOptions::registerMetaType() must have run
// before it is saved or loaded.
#define PROFILE_OPTIONS_FIELDS(X)                                 \
  X(SimulatorOptions, simulatorOptions, "simulatorOptions", SimulatorOptions())

// The order of the lists is the order in which flush() handles the keys and assignment copies
// them.
#define PROFILE_FIELDS(X)       \
  PROFILE_SETUP_FIELDS(X)       \
  PROFILE_CAPTURED_FIELDS(X)    \
  PROFILE_OPTIONS_FIELDS(X)

// One radio profile, kept in the group "Profiles", subgroup "profile%1".
class Profile : public PlinStoreObj
{
  public:
    static constexpr int count = 15;

    Profile();
    // Assignment writes each value to the target's own subgroup, so the target needs an index from
    // init(); a copy under construction would have none.
    Profile(const Profile &) = delete;
    Profile & operator=(const Profile & other);

    void init(int index);
    void flush();
    bool existsOnDisk() const;
    void remove();
    void initFwVariables();
    QString groupId() const;
    int index() const { return m_index; }

// Getter and setter share one name: name() reads the member, name(text) stores the text.
#define PROFILE_ACCESSORS(type, accessor, key, def)  \
    type accessor() const { return m_##accessor; }   \
    void accessor(const type & value);
    PROFILE_FIELDS(PROFILE_ACCESSORS)
#undef PROFILE_ACCESSORS

  private:

    // Stays -1 until init() gives the profile its number.
    int m_index = -1;
// The braces make numbers start at 0 and flags at false, not at the list's default: volumeGain is
// 0 until init() sets it to 10.
#define PROFILE_MEMBER(type, accessor, key, def) type m_##accessor {};
    PROFILE_FIELDS(PROFILE_MEMBER)
#undef PROFILE_MEMBER
};
