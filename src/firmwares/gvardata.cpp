/*
 * Stores the limits as distances from the ends of the range -1024 to 1024, in steps of the
 * precision, so that an all-zero object means the full range.
 */
#include "gvardata.h"

#include "radiodata.h"

#include <cstring>

void GVarData::clear()
{
  // Zeroing the bytes works only while the fields are plain numbers and arrays; a QString member
  // would be corrupted.
  memset(static_cast<void *>(this), 0, sizeof(GVarData));
}

QString GVarData::unitToString() const
{
  switch (unit) {
    case GVAR_UNIT_NUMBER:
      return QString();
    case GVAR_UNIT_PERCENT:
      return tr("%");
    default:
      return tr("?");
  }
}

QString GVarData::precToString() const
{
  switch (prec) {
    case 0:
      return tr("0._");
    case 1:
      return tr("0.0");
    default:
      return tr("?.?");
  }
}

QString GVarData::nameToString(int index) const
{
  return RadioData::getFieldElementName(tr("GV"), index + 1, name);
}

int GVarData::multiplierSet() const
{
  return prec ? 10 : 1;
}

float GVarData::multiplierGet() const
{
  return prec ? 0.1f : 1.0f;
}

void GVarData::setMin(float val)
{
  // With prec 1, -50.0 is stored as -500 + 1024 = 524. Set prec first, since it picks the
  // multiplier.
  min = (int)(val * multiplierSet() + 1024.0f);
}

void GVarData::setMax(float val)
{
  max = (int)(1024.0f - val * multiplierSet());
}

int GVarData::getMin() const
{
  return min - 1024;
}

int GVarData::getMax() const
{
  return 1024 - max;
}

float GVarData::getMinPrec() const
{
  return getMin() * multiplierGet();
}

float GVarData::getMaxPrec() const
{
  return getMax() * multiplierGet();
}
