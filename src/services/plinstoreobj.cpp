#include "plinstoreobj.h"

int PlinStoreObj::enterGroups(QSettings & settings, const QString & group, const QString & subgroup)
{
  if (group.isEmpty())
    return 0;
  settings.beginGroup(group);
  if (subgroup.isEmpty())
    return 1;
  settings.beginGroup(subgroup);
  return 2;
}

void PlinStoreObj::leaveGroups(QSettings & settings, int depth)
{
  while (depth-- > 0)
    settings.endGroup();
}

void PlinStoreObj::clear(const QString & first, const QString & second, const QString & third)
{
  QSettings settings(organization(), application());
  if (second.isEmpty()) {
    settings.remove(first);
  }
  else if (third.isEmpty()) {
    settings.beginGroup(first);
    settings.remove(second);
    settings.endGroup();
  }
  else {
    settings.beginGroup(first);
    settings.beginGroup(second);
    settings.remove(third);
    settings.endGroup();
    settings.endGroup();
  }
}
