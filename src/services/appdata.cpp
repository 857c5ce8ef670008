/*
 * Keeps the application's settings in memory and in step with the persistent store. Macros
 * generate the setters and the _init methods from field lists, and init() calls those methods once
 * the store has been converted to current keys. Afterwards it repairs profile indexes, since they
 * are used to index an array. The remaining methods look for stores of earlier versions by
 * application name and copy one into the current store. That copy changes only the store, so the
 * fields see it when init() next runs.
 */
#include "appdata.h"

#include <QStandardPaths>

AppData g;

namespace {
  const QString settingsVersionKey = QStringLiteral("settings_version");
  const QString settingsVersionDefault = QStringLiteral("220");

  // Pairs the application name a store is opened under with the version text that
  // findPreviousVersionSettings() reports and importSettings() accepts.
  struct PreviousStore
  {
    const char * application;
    const char * version;
  };

  // Earlier stores, newest first.
  const PreviousStore previousStores[] = {
    {"Plindrake 2.1", "2.1"},
    {"Plindrake 2.0", "2.0"},
    {"Kelvra Plindrake", "1.x"},
  };

  // The numbers of the store that count, index or choose something, with the values they may take.
  const PlinStoreObj::NumberRange numberRanges[] = {
    {"newModelAction", 0, 2},
    {"backLight", 0, 4},
    {"generalEditTab", 0, 255},
    {"icon_size", 0, 3},
    {"js_ctrl", 0, 255},
    {"history_size", 0, 50},
    {"theme", 0, 4},
  };

  bool isProfileIndex(int index)
  {
    return index >= 0 && index < Profile::count;
  }
}

QString defaultAppLogsDir()
{
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Kelvra/DebugLogs");
}

// Token pasting ties the names together: a field called accessor gets a setter accessor(value) and
// a loader accessor_init(), both working on m_accessor and the same key. The loader also passes
// the value through keepWithin() with the numberRanges table, so a new bounded number needs a row
// there under its key.
#define APPDATA_SETTER(type, accessor, key, def)                   \
  void AppData::accessor(const type & value)                       \
  {                                                                \
    store(value, m_##accessor, QStringLiteral(key));               \
  }                                                                \
  void AppData::accessor##_init()                                  \
  {                                                                \
    getset(m_##accessor, QStringLiteral(key), def);                \
    keepWithin(numberRanges, m_##accessor, def, QStringLiteral(key)); \
  }
APPDATA_FIELDS(APPDATA_SETTER)
#undef APPDATA_SETTER

#define APPDATA_STORED_ONLY_INIT(type, accessor, key, def) \
  void AppData::accessor##_init()                          \
  {                                                        \
    getset(m_##accessor, QStringLiteral(key), def);        \
  }
APPDATA_STORED_ONLY_FIELDS(APPDATA_STORED_ONLY_INIT)
#undef APPDATA_STORED_ONLY_INIT

void AppData::KelvraBranch(unsigned value)
{
  store(value, m_KelvraBranch, QStringLiteral("KelvraBranch"));
}

void AppData::KelvraBranch_init()
{
  getset(m_KelvraBranch, QStringLiteral("KelvraBranch"), unsigned(BRANCH_RELEASES));
}

DownloadBranchType AppData::boundedKelvraBranch() const
{
  // The stored number may be anything, so it is clamped before the cast to the enum. The member
  // itself keeps the raw value.
  return DownloadBranchType(qBound(unsigned(BRANCH_RELEASES), m_KelvraBranch, unsigned(BRANCH_RELEASE_CANDIDATES)));
}

void AppData::id_init()
{
  getset(m_id, QStringLiteral("profileId"), 0);
}

// Stores the profile and makes it the one for this session as well. An index out of range changes
// neither.
void AppData::id(int index)
{
  if (!isProfileIndex(index))
    return;
  store(index, m_id, QStringLiteral("profileId"));
  sessionId(index);
}

// Switches the profile for the running session only; the stored profileId stays, so the next
// init() starts from that again.
void AppData::sessionId(int index)
{
  if (isProfileIndex(index))
    m_sessionId = index;
}

void AppData::init()
{
  // The types must be registered before stored values that hold them are read.
  SimulatorOptions::registerMetaType();
  qRegisterMetaType<DownloadBranchType>("DownloadBranchType");

  // One store for the whole start: it is saved once at the end, and only when a key changed.
  PlinStoreBatch batch;
  StoreHandle settings;
  // Asked before the conversion and the loaders below work on the store, so it reflects the state
  // found at start.
  m_firstUse = !settings->contains(settingsVersionKey);
  // Must precede the field loaders, so that they find values under the current keys.
  convertSettings(*settings);

  for (int i = 0; i < Profile::count; i++)
    profile[i].init(i);
  for (int i = 0; i < joystickAxes; i++)
    joystick[i].init(i);

  QString settingsVersion;
  getset(settingsVersion, settingsVersionKey, settingsVersionDefault);

// Turns each list entry into a call of its _init method; the type, key and default are already
// built into that method.
#define APPDATA_INIT_CALL(type, accessor, key, def) accessor##_init();
  APPDATA_LIST_FIELDS(APPDATA_INIT_CALL)
  APPDATA_BYTEARRAY_FIELDS(APPDATA_INIT_CALL)
  APPDATA_TEXT_FIELDS(APPDATA_INIT_CALL)
  KelvraBranch_init();
  APPDATA_LOGS_FIELDS(APPDATA_INIT_CALL)
  APPDATA_FLAG_FIELDS_A(APPDATA_INIT_CALL)
  APPDATA_STORED_ONLY_FIELDS(APPDATA_INIT_CALL)
  APPDATA_FLAG_FIELDS_B(APPDATA_INIT_CALL)
  APPDATA_NUMBER_FIELDS_A(APPDATA_INIT_CALL)
  id_init();
  APPDATA_NUMBER_FIELDS_B(APPDATA_INIT_CALL)
#undef APPDATA_INIT_CALL

  // A hand-edited store may name a profile that does not exist; callers index the
  // profile array with these values.
  if (!isProfileIndex(m_id))
    store(0, m_id, QStringLiteral("profileId"));
  // -1 is a valid value here as well as the fallback, so it is let through before the index check.
  if (m_simuLastProfId != -1 && !isProfileIndex(m_simuLastProfId))
    simuLastProfId(-1);

  // Comes after the repair above. A stored profileId of -3, for example, is first replaced by 0,
  // and the session then starts with 0.
  m_sessionId = m_id;
}

// Moves outdated keys to their present form. useWizard becomes newModelAction, true giving 1 and
// false giving 2, unless newModelAction already exists, in which case that choice stands. The old
// key is removed either way, so the step does not repeat.
void AppData::convertSettings(QSettings & settings)
{
  const QString useWizard = QStringLiteral("useWizard");
  if (settings.contains(useWizard)) {
    if (!settings.contains(QStringLiteral("newModelAction")))
      newModelAction(settings.value(useWizard).toBool() ? 1 : 2);
    settings.remove(useWizard);
  }
  const QString warning = QStringLiteral("warningId");
  // Only the value 7 is dropped; another stored number stays.
  if (settings.contains(warning) && settings.value(warning).toInt() == 7)
    settings.remove(warning);
}

// Tests the same key that init() uses to recognise a first start.
bool AppData::hasCurrentSettings() const
{
  QSettings settings(organization(), application());
  return settings.contains(settingsVersionKey);
}

bool AppData::findPreviousVersionSettings(QString * version) const
{
  if (version)
    version->clear();
  // The table order decides: with stores of both 2.1 and 2.0 present, "2.1" is reported. A store
  // counts only if it holds the version key. version may be null, and it is left empty when
  // nothing is found.
  for (const PreviousStore & previous : previousStores) {
    QSettings settings(organization(), QString::fromLatin1(previous.application));
    if (settings.contains(settingsVersionKey)) {
      if (version)
        *version = QString::fromLatin1(previous.version);
      return true;
    }
  }
  return false;
}

// Takes a version text exactly as the table spells it. For an unknown one it returns false, copies
// nothing and leaves the remembered previous version empty.
bool AppData::importSettings(const QString & version)
{
  m_previousVersion.clear();
  const PreviousStore * found = nullptr;
  for (const PreviousStore & previous : previousStores) {
    if (version == QLatin1String(previous.version))
      found = &previous;
  }
  if (!found)
    return false;
  m_previousVersion = version;

  // Profiles of the earlier store hold simulator options of this type.
  SimulatorOptions::registerMetaType();
  QSettings source(organization(), QString::fromLatin1(found->application));
  QSettings target(organization(), application());
  const QStringList keys = source.allKeys();
  for (const QString & key : keys) {
    const QVariant value = source.value(key);
    // Keys already in the current store are overwritten, and those the earlier store lacks stay.
    // Outdated keys are copied too; convertSettings() deals with them on the next init().
    if (value.isValid() && key != QLatin1String("compilation-server"))
      target.setValue(key, value);
  }
  return true;
}

// The map key is the profile index, so gaps are possible: with only profiles 0 and 3 on disk, the
// keys are 0 and 3.
QMap<int, QString> AppData::getActiveProfiles() const
{
  QMap<int, QString> active;
  for (int i = 0; i < Profile::count; i++) {
    if (profile[i].existsOnDisk())
      active.insert(i, profile[i].name());
  }
  return active;
}
