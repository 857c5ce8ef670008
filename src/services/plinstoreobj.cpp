/*
 * Reads, writes and removes single keys of a QSettings store, using either one store shared by a
 * batch or one opened for the operation. openBatch points to the shared store: the outermost
 * PlinStoreBatch sets it, nested batches find it set and stay empty, and a StoreHandle borrows it
 * or opens its own. The templates in the header enter the key's groups, ask holds() whether a
 * write would change anything, and leave the groups again.
 */
#include "plinstoreobj.h"

#include <QDataStream>

namespace {
  QSettings * openBatch = nullptr;

  // A value's bytes as the store keeps values of types it has no text form for.
  QByteArray streamed(const QVariant & value)
  {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << value;
    return bytes;
  }

  bool isTextual(int type)
  {
    switch (type) {
      case QMetaType::QString:
      case QMetaType::Bool:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Double:
        return true;
      default:
        return false;
    }
  }
}

PlinStoreBatch::PlinStoreBatch()
{
  if (!openBatch) {
    m_settings.emplace(PlinStoreObj::organization(), PlinStoreObj::application());
    openBatch = &*m_settings;
  }
}

PlinStoreBatch::~PlinStoreBatch()
{
  // Only the outermost batch has a store, so a nested one ending leaves the pointer alone. The
  // pointer is reset before the member is destroyed, which saves the pending writes.
  if (m_settings)
    openBatch = nullptr;
}

QSettings * PlinStoreBatch::current()
{
  return openBatch;
}

PlinStoreObj::StoreHandle::StoreHandle() : m_settings(PlinStoreBatch::current())
{
  if (!m_settings) {
    m_own.emplace(organization(), application());
    m_settings = &*m_own;
  }
}

// A file store reads every number and truth value back as the text it wrote, lists of
// one text as that text and an empty list as no value; a native store keeps the type.
bool PlinStoreObj::holds(const QSettings & settings, const QString & key, const QVariant & wanted)
{
  // Without this test a missing key would read as an invalid value, match an empty list below and
  // never be written.
  if (!settings.contains(key))
    return false;
  const QVariant stored = settings.value(key);
  const int type = wanted.userType();
  if (type == QMetaType::QStringList) {
    const int storedType = stored.userType();
    return (storedType == QMetaType::QStringList || storedType == QMetaType::QString || !stored.isValid()) &&
           stored.toStringList() == wanted.toStringList();
  }
  // A stored "10" equals a wanted int 10, because both give the text "10".
  if (isTextual(type) && stored.userType() == QMetaType::QString)
    return stored.toString() == wanted.toString();
  if (stored.userType() != type)
    return false;
  if (type == QMetaType::QByteArray)
    return stored.toByteArray() == wanted.toByteArray();
  return streamed(stored) == streamed(wanted);
}

// Returns how many groups were opened, for leaveGroups() to close. In a batch the store is shared,
// so a group left open would prefix the keys of later operations. A subgroup without a group is
// ignored.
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

// The first empty argument after first ends the path: clear("Profiles", "profile3") removes that
// whole subgroup. first must not be empty, since QSettings::remove() with an empty key deletes
// everything in the current group.
void PlinStoreObj::clear(const QString & first, const QString & second, const QString & third)
{
  StoreHandle settings;
  if (second.isEmpty()) {
    settings->remove(first);
  }
  else if (third.isEmpty()) {
    settings->beginGroup(first);
    settings->remove(second);
    settings->endGroup();
  }
  else {
    settings->beginGroup(first);
    settings->beginGroup(second);
    settings->remove(third);
    settings->endGroup();
    settings->endGroup();
  }
}
