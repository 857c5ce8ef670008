/*
 * Resets a telemetry sensor slot, settles the unit of one kind of calculated sensor and turns unit
 * and name into display text. The unit texts sit in a table indexed by the unit enum of the class,
 * so the table and the enum must keep the same order. The table holds the untranslated texts, and
 * unitString() translates one on each call.
 */
#include "sensordata.h"

#include "radiodata.h"

#include <cstring>

namespace {

struct UnitText {
  const char * text;
  bool utf8;
};

// Indexed by unit; a null text is shown empty.
const UnitText unitTexts[SensorData::SENSOR_UNIT_LAST + 1] = {
  {nullptr, false},
  {QT_TRANSLATE_NOOP("SensorData", "V"), false},
  {QT_TRANSLATE_NOOP("SensorData", "A"), false},
  {QT_TRANSLATE_NOOP("SensorData", "mA"), false},
  {QT_TRANSLATE_NOOP("SensorData", "kts"), false},
  {QT_TRANSLATE_NOOP("SensorData", "m/s"), false},
  {nullptr, false},
  {QT_TRANSLATE_NOOP("SensorData", "km/h"), false},
  {QT_TRANSLATE_NOOP("SensorData", "mph"), false},
  {QT_TRANSLATE_NOOP("SensorData", "m"), false},
  {QT_TRANSLATE_NOOP("SensorData", "f"), false},
  {QT_TRANSLATE_NOOP("SensorData", "\u00b0C"), true},
  {QT_TRANSLATE_NOOP("SensorData", "\u00b0F"), true},
  {QT_TRANSLATE_NOOP("SensorData", "%"), false},
  {QT_TRANSLATE_NOOP("SensorData", "mAh"), false},
  {QT_TRANSLATE_NOOP("SensorData", "W"), false},
  {QT_TRANSLATE_NOOP("SensorData", "mW"), false},
  {QT_TRANSLATE_NOOP("SensorData", "dB"), false},
  {QT_TRANSLATE_NOOP("SensorData", "rpms"), false},
  {QT_TRANSLATE_NOOP("SensorData", "g"), false},
  {QT_TRANSLATE_NOOP("SensorData", "\u00b0"), true},
  {QT_TRANSLATE_NOOP("SensorData", "Rad"), true},
  {nullptr, false},
  {nullptr, false},
  {QT_TRANSLATE_NOOP("SensorData", "hours"), false},
  {QT_TRANSLATE_NOOP("SensorData", "minutes"), false},
  {QT_TRANSLATE_NOOP("SensorData", "seconds"), false},
  {QT_TRANSLATE_NOOP("SensorData", "V"), false},
};

}  // namespace

void SensorData::clear()
{
  // Zero bytes give a custom sensor with the raw unit and an empty label, which is the undefined
  // slot.
  memset(static_cast<void *>(this), 0, sizeof(SensorData));
}

void SensorData::updateUnit()
{
  // A consumption formula always yields mAh; other sensors keep the unit they hold.
  if (type == SENSOR_TYPE_CALCULATED && formula == SENSOR_FORMULA_CONSUMPTION)
    unit = SENSOR_UNIT_MAH;
}

QString SensorData::unitString() const
{
  // The unit is unsigned, so one upper check covers the bounds of the table: 28 or more gives an
  // empty string.
  if (unit > SENSOR_UNIT_LAST || !unitTexts[unit].text)
    return QString();
  return QCoreApplication::translate("SensorData", unitTexts[unit].text);
}

QString SensorData::nameToString(int index) const
{
  // The index counts from 0 and the name from 1, so sensor 0 gets number 1.
  return RadioData::getFieldElementName(tr("TELE"), index + 1, label);
}
