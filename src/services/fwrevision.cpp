/*
 * Keeps firmware revisions as text in the store and reads them back as numbers.
 */
#include "fwrevision.h"

namespace {
  const QString group = QStringLiteral("FwRevisions");
}

int FwRevision::get(const QString & firmwareId) const
{
  QString text;
  retrieve(text, firmwareId, QString(), group);
  // Text that is no number, the empty default included, gives 0.
  return text.toInt();
}

void FwRevision::set(const QString & firmwareId, int revision)
{
  QString text;
  store(QStringLiteral("%1").arg(revision), text, firmwareId, group);
}

void FwRevision::remove(const QString & firmwareId)
{
  clear(group, firmwareId, QString());
}
