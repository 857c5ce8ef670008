/*
 * Serves a LogRecords set to Qt views as a read-only table. Record 0 supplies the column titles
 * and the records after it the rows, so row counting, cell lookup and headers depend on the same
 * shift by one.
 */
#include "logtablemodel.h"
#include "logrecords.h"

LogTableModel::LogTableModel(QObject * parent) :
  QAbstractTableModel(parent)
{
}

void LogTableModel::setRecords(const LogRecords * records)
{
  beginResetModel();
  m_records = records;
  endResetModel();
}

int LogTableModel::rowCount(const QModelIndex & parent) const
{
  if (parent.isValid() || !m_records || m_records->isEmpty())
    return 0;
  // Record 0 is the header: 5 records give 4 rows, and a lone header gives 0.
  return m_records->size() - 1;
}

int LogTableModel::columnCount(const QModelIndex & parent) const
{
  if (parent.isValid() || !m_records || m_records->isEmpty())
    return 0;
  return m_records->fieldCount();
}

QVariant LogTableModel::data(const QModelIndex & index, int role) const
{
  if (!index.isValid() || !m_records || role != Qt::DisplayRole)
    return QVariant();
  // Row 0 shows record 1, matching the minus one in rowCount().
  return m_records->field(index.row() + 1, index.column());
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_records && !m_records->isEmpty())
    return m_records->field(0, section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags LogTableModel::flags(const QModelIndex & index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
