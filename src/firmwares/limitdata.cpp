/*
 * Resets an output channel and gives its fields as text. Limits and offset are stored in tenths:
 * min -1000 prints as "-100", offset 5 as "0.5".
 */
#include "limitdata.h"

#include "radiodata.h"

#include <cstring>

void LimitData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(LimitData));
  // Set after the memset, which would otherwise leave both limits at 0.
  min = -1000;
  max = +1000;
}

QString LimitData::minToString() const
{
  return QString::number(min / 10.0, 'g', 6);
}

QString LimitData::maxToString() const
{
  return QString::number(max / 10.0, 'g', 6);
}

QString LimitData::offsetToString() const
{
  return QString::number(offset / 10.0, 'f', 1);
}

QString LimitData::revertToString() const
{
  return revert ? tr("INV") : tr("NOR");
}

QString LimitData::nameToString(int index) const
{
  return RadioData::getFieldElementName(tr("CH"), index + 1, name);
}
