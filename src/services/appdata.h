/*
 * Declares the settings object shared through the global g, most of it generated from X-macro
 * lists. Each row gives a type, an accessor name, a store key and a default, and the class expands
 * the rows several times, so one row yields a getter, a setter, an init function and an m_ member.
 * The stored-only row gets just the member and the init function, while the profile ids and
 * KelvraBranch are declared by hand beside the lists. Getters answer from the cached members, so
 * init() has to run before their answers reflect the store.
 */
#pragma once

#include "fwrevision.h"
#include "jstickdata.h"
#include "plinstoreobj.h"
#include "profile.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The numbers run from 0 without gaps because the settings object caches the choice as an unsigned
// number and KelvraBranch() casts it back: 1 becomes BRANCH_RELEASE_CANDIDATES. Reordering the
// names would give numbers already saved another meaning.
enum DownloadBranchType {
  BRANCH_RELEASES = 0,
  BRANCH_RELEASE_CANDIDATES,
  BRANCH_NIGHTLY
};

// Lets a QVariant carry the enum, as QVariant::value<DownloadBranchType>() requires.
Q_DECLARE_METATYPE(DownloadBranchType)

QString defaultAppLogsDir();

// Application settings: type, accessor, key, default (X-macro lists, in the order init() loads them).
#define APPDATA_LIST_FIELDS(X)                                          \
  X(QStringList, recentFiles, "recentFileList", QString())              \
  X(QStringList, simuDbgFilters, "simuDbgFilters", QString())

// The default is a QString although the rows are of type QByteArray, so an expansion that uses def
// must not take it to have the row's type.
#define APPDATA_BYTEARRAY_FIELDS(X)                                     \
  X(QByteArray, mainWinGeo, "mainWindowGeometry", QString())            \
  X(QByteArray, mainWinState, "mainWindowState", QString())             \
  X(QByteArray, modelEditGeo, "modelEditGeometry", QString())           \
  X(QByteArray, mdiWinGeo, "mdiWinGeo", QString())                      \
  X(QByteArray, mdiWinState, "mdiWinState", QString())                  \
  X(QByteArray, compareWinGeo, "compareWinGeo", QString())

// Accessor and key differ in several rows, for example eepromDir with "lastDir". The key is what
// finds a saved value, so an accessor can be renamed freely, but a changed key no longer finds
// what was saved under the old one.
#define APPDATA_TEXT_FIELDS(X)                                          \
  X(QString, armMcu, "arm_mcu", QStringLiteral("at91sam3s4-9x"))        \
  X(QString, avrArguments, "avr_arguments", QString())                  \
  X(QString, avrPort, "avr_port", QString())                            \
  X(QString, avrdudeLocation, "avrdudeLocation", QString())             \
  X(QString, dfuArguments, "dfu_arguments", QStringLiteral("-a 0"))     \
  X(QString, dfuLocation, "dfu_location", QString())                    \
  X(QString, locale, "locale", QString())                               \
  X(QString, mcu, "mcu", QStringLiteral("m64"))                         \
  X(QString, programmer, "programmer", QStringLiteral("usbasp"))        \
  X(QString, sambaLocation, "samba_location", QString())                \
  X(QString, sambaPort, "samba_port", QStringLiteral("\\USBserial\\COM23")) \
  X(QString, backupDir, "backupPath", QString())                        \
  X(QString, gePath, "gePath", QString())                               \
  X(QString, eepromDir, "lastDir", QString())                           \
  X(QString, flashDir, "lastFlashDir", QString())                       \
  X(QString, imagesDir, "lastImagesDir", QString())                     \
  X(QString, logDir, "lastLogDir", QString())                           \
  X(QString, libDir, "libraryPath", QString())                          \
  X(QString, snapshotDir, "snapshotpath", QString())                    \
  X(QString, updatesDir, "lastUpdatesDir", QString())                   \
  X(QString, downloadServer, "downloadServer", QString())

// The default is a function call, so it is worked out wherever an expansion evaluates def, not
// where the row is defined.
#define APPDATA_LOGS_FIELDS(X)                                          \
  X(QString, appLogsDir, "appLogsDir", defaultAppLogsDir())

#define APPDATA_FLAG_FIELDS_A(X)                                        \
  X(bool, enableBackup, "enableBackup", false)                          \
  X(bool, backupOnFlash, "backupOnFlash", true)                         \
  X(bool, outputDisplayDetails, "outputDisplayDetails", false)          \
  X(bool, checkHardwareCompatibility, "checkHardwareCompatibility", true) \
  X(bool, removeModelSlots, "removeModelSlots", true)

// Kept in the store only: cached and loaded, but without accessors.
#define APPDATA_STORED_ONLY_FIELDS(X)                                   \
  X(bool, maximized, "maximized", false)

#define APPDATA_FLAG_FIELDS_B(X)                                        \
  X(bool, simuSW, "simuSW", false)                                      \
  X(bool, tabbedMdi, "tabbedMdi", false)                                \
  X(bool, appDebugLog, "appDebugLog", false)                            \
  X(bool, fwTraceLog, "fwTraceLog", false)                              \
  X(bool, jsSupport, "js_support", false)                               \
  X(bool, showSplash, "show_splash", true)                              \
  X(bool, snapToClpbrd, "snapshot_to_clipboard", false)                 \
  X(bool, autoCheckApp, "startup_check_plindrake", true)                \
  X(bool, autoCheckFw, "startup_check_fw", true)

// The current profile "profileId" is handled apart (id()); it loads between historySize and theme.
#define APPDATA_NUMBER_FIELDS_A(X)                                      \
  X(int, newModelAction, "newModelAction", 1)                           \
  X(int, backLight, "backLight", 0)                                     \
  X(int, embedSplashes, "embedded_splashes", 0)                         \
  X(int, fwServerFails, "fwserver", 0)                                  \
  X(int, generalEditTab, "generalEditTab", 0)                           \
  X(int, iconSize, "icon_size", 2)                                      \
  X(int, jsCtrl, "js_ctrl", 0)                                          \
  X(int, historySize, "history_size", 10)

// The -1 of simuLastProfId is no valid array index, so test the value before indexing with it.
#define APPDATA_NUMBER_FIELDS_B(X)                                      \
  X(int, theme, "theme", 1)                                             \
  X(int, warningId, "warningId", 0)                                     \
  X(int, simuLastProfId, "simuLastProfId", -1)

// Leaves out APPDATA_STORED_ONLY_FIELDS because this joined list also generates the accessors. An
// expansion that must cover each cached row, like the init and member declarations below, has to
// name both lists.
#define APPDATA_FIELDS(X)        \
  APPDATA_LIST_FIELDS(X)         \
  APPDATA_BYTEARRAY_FIELDS(X)    \
  APPDATA_TEXT_FIELDS(X)         \
  APPDATA_LOGS_FIELDS(X)         \
  APPDATA_FLAG_FIELDS_A(X)       \
  APPDATA_FLAG_FIELDS_B(X)       \
  APPDATA_NUMBER_FIELDS_A(X)     \
  APPDATA_NUMBER_FIELDS_B(X)

// The process-wide settings object: cached settings, each setter writes its key at once.
class AppData : public PlinStoreObj
{
  public:
    static constexpr int joystickAxes = 8;

    // Callers index this array directly; valid indexes run from 0 to Profile::count - 1.
    Profile profile[Profile::count];
    JStickData joystick[joystickAxes];
    FwRevision fwRev;

    // Construction leaves the cached settings at their in-class zero or empty values, not at the
    // defaults in the lists: m_backupOnFlash starts as false although its row says true.
    AppData() = default;
    // A copy would cache the same keys a second time, and a setter called on one object would
    // leave the other out of date.
    AppData(const AppData &) = delete;
    AppData & operator=(const AppData &) = delete;

    void init();
    bool isFirstUse() const { return m_firstUse; }
    QString previousVersion() const { return m_previousVersion; }
    void convertSettings(QSettings & settings);
    bool hasCurrentSettings() const;
    bool findPreviousVersionSettings(QString * version) const;
    bool importSettings(const QString & version);
    QMap<int, QString> getActiveProfiles() const;

    // Current radio profile (key "profileId"); the setter also moves the session profile.
    int id() const { return m_id; }
    void id(int index);
    // Profile this process works with; never stored.
    int sessionId() const { return m_sessionId; }
    void sessionId(int index);

    DownloadBranchType KelvraBranch() const { return DownloadBranchType(m_KelvraBranch); }
    void KelvraBranch(unsigned value);
    DownloadBranchType boundedKelvraBranch() const;

// One row gives two overloads told apart by their argument: theme() reads m_theme and theme(value)
// sets it. Key and default go unused in this expansion.
#define APPDATA_ACCESSORS(type, accessor, key, def)  \
    type accessor() const { return m_##accessor; }   \
    void accessor(const type & value);
    APPDATA_FIELDS(APPDATA_ACCESSORS)
#undef APPDATA_ACCESSORS

  private:
// Pastes the accessor into the function name, so the row theme declares theme_init().
#define APPDATA_INIT_DECL(type, accessor, key, def) void accessor##_init();
    APPDATA_FIELDS(APPDATA_INIT_DECL)
    APPDATA_STORED_ONLY_FIELDS(APPDATA_INIT_DECL)
#undef APPDATA_INIT_DECL
    void id_init();
    void KelvraBranch_init();

// The empty braces value-initialise each member; without them the bool and int members would start
// indeterminate in a default-constructed local object.
#define APPDATA_MEMBER(type, accessor, key, def) type m_##accessor {};
    APPDATA_FIELDS(APPDATA_MEMBER)
    APPDATA_STORED_ONLY_FIELDS(APPDATA_MEMBER)
#undef APPDATA_MEMBER
    unsigned m_KelvraBranch = 0;
    // Both ids start at 0, the first entry of profile[]. They are separate so that this process
    // can work with another profile while the stored current one stays as it is.
    int m_id = 0;
    int m_sessionId = 0;
    bool m_firstUse = false;
    QString m_previousVersion;
};

// Code that runs during static initialisation in another source file cannot count on g being
// constructed yet.
extern AppData g;
