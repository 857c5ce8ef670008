/*
 * Loads, saves, copies and deletes one radio profile by expanding the field lists of profile.h, so
 * these steps cover the same settings. init() picks the subgroup through m_index, sets the
 * defaults and, for a profile that is kept, calls flush(), which reads each key over its default
 * and writes it back. init() has to come before a setter, because the group name is built from
 * m_index.
 */
#include "profile.h"

namespace {
  const QString group = QStringLiteral("Profiles");

  // The numbers of a profile that index or scale something, with the values they may take.
  const PlinStoreObj::NumberRange numberRanges[] = {
    {"volumeGain", 5, 30},
    {"default_channel_order", 0, 23},
    {"default_mode", 0, 3},
    {"GSStickMode", 0, 3},
  };
}

Profile::Profile() = default;

QString Profile::groupId() const
{
  return QStringLiteral("profile%1").arg(m_index);
}

#define PROFILE_SETTER(type, accessor, key, def)                              \
  void Profile::accessor(const type & value)                                  \
  {                                                                           \
    store(value, m_##accessor, QStringLiteral(key), group, groupId());        \
  }
PROFILE_FIELDS(PROFILE_SETTER)
#undef PROFILE_SETTER

#define PROFILE_SET_DEFAULT(type, accessor, key, def) m_##accessor = def;

void Profile::init(int index)
{
  m_index = index;
  PROFILE_SETUP_FIELDS(PROFILE_SET_DEFAULT)
  PROFILE_OPTIONS_FIELDS(PROFILE_SET_DEFAULT)
  initFwVariables();
  // Flushing writes every key, so an unused profile other than 0 is skipped; otherwise
  // existsOnDisk() would be true for it from then on.
  if (index == 0 || existsOnDisk())
    flush();
}

void Profile::initFwVariables()
{
  // Resets the members only. The store keeps its values, and a later flush() reads them back.
  PROFILE_CAPTURED_FIELDS(PROFILE_SET_DEFAULT)
}

#undef PROFILE_SET_DEFAULT

void Profile::flush()
{
// A stored volumeGain of 50 lies outside 5 to 30, so member and store both become 10. Keys without
// an entry in numberRanges keep what was read.
#define PROFILE_GETSET(type, accessor, key, def)                  \
  getset(m_##accessor, QStringLiteral(key), def, group, groupId()); \
  keepWithin(numberRanges, m_##accessor, def, QStringLiteral(key), group, groupId());
  PROFILE_FIELDS(PROFILE_GETSET)
#undef PROFILE_GETSET
}

bool Profile::existsOnDisk() const
{
  StoreHandle settings;
  settings->beginGroup(group);
  settings->beginGroup(groupId());
  const bool exists = !settings->allKeys().isEmpty();
  settings->endGroup();
  settings->endGroup();
  return exists;
}

void Profile::remove()
{
  {
    QSettings settings(organization(), application());
    settings.beginGroup(group);
    settings.remove(groupId());
    settings.endGroup();
  }
  // With its keys gone, profile 0 is written again with defaults, while another profile stays
  // absent from the store and has defaults in memory only.
  init(m_index);
}

// Copies through the setters into this profile's own subgroup: the name first, then every
// other setting in store order. The index and the capture time stamp stay this profile's.
Profile & Profile::operator=(const Profile & other)
{
  if (this == &other)
    return *this;
  name(other.name());
#define PROFILE_COPY(type, accessor, key, def)                                            \
  if (QLatin1String(key) != QLatin1String("Name") && QLatin1String(key) != QLatin1String("TimeStamp")) \
    accessor(other.accessor());
  PROFILE_FIELDS(PROFILE_COPY)
#undef PROFILE_COPY
  return *this;
}
