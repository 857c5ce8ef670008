/*
 * Loads, range-checks and saves the calibration of one joystick axis. init() picks the index and
 * sets defaults, then reads the store only if an axis was saved; after that each setter stores its
 * own value. init() must come first because the index is part of each key.
 */
#include "jstickdata.h"

namespace {
  const QString group = QStringLiteral("JsCalibration");
  const char * const fields[] = {"axe", "min", "med", "max", "inv"};
}

QString JStickData::key(const char * field) const
{
  // Index 2 with "min" gives "stick2_min".
  return QStringLiteral("stick%1_%2").arg(m_index).arg(QLatin1String(field));
}

void JStickData::init(int index)
{
  m_index = index;
  m_axe = -1;
  m_min = -32767;
  m_med = 0;
  m_max = 0;
  m_inv = 0;
  if (existsOnDisk())
    flush();
}

void JStickData::flush()
{
  getset(m_axe, key("axe"), -1, group);
  getset(m_min, key("min"), -32767, group);
  getset(m_med, key("med"), 0, group);
  getset(m_max, key("max"), 0, group);
  getset(m_inv, key("inv"), 0, group);
  // Axis values of the joystick's range; the reader computes with them.
  keepWithin(m_axe, -1, 255, -1, key("axe"), group);
  keepWithin(m_min, -32768, 32767, -32767, key("min"), group);
  keepWithin(m_med, -32768, 32767, 0, key("med"), group);
  keepWithin(m_max, -32768, 32767, 0, key("max"), group);
  keepWithin(m_inv, 0, 1, 0, key("inv"), group);
}

bool JStickData::existsOnDisk() const
{
  int axe = -1;
  retrieve(axe, key("axe"), -1, group);
  // A negative axis means none is assigned, so a stored -1 counts as absent too.
  return axe >= 0;
}

void JStickData::remove()
{
  QSettings settings(organization(), application());
  settings.beginGroup(group);
  for (const char * field : fields)
    settings.remove(key(field));
  settings.endGroup();
  settings.sync();
  // With the keys gone, init() finds no saved axis and leaves the cached values at their defaults.
  init(m_index);
}

void JStickData::stick_axe(int value) { store(value, m_axe, key("axe"), group); }
void JStickData::stick_min(int value) { store(value, m_min, key("min"), group); }
void JStickData::stick_med(int value) { store(value, m_med, key("med"), group); }
void JStickData::stick_max(int value) { store(value, m_max, key("max"), group); }
void JStickData::stick_inv(int value) { store(value, m_inv, key("inv"), group); }
