#pragma once

#include <QAbstractTableModel>

class LogRecords;

// The records table: one row for each data record, one column for each header field.
// Cells are read from the log on demand, so the table costs nothing per cell.
class LogTableModel : public QAbstractTableModel
{
  Q_OBJECT

  public:
    explicit LogTableModel(QObject * parent = nullptr);

    // Shows these records (or none); they must outlive the model or the next call.
    void setRecords(const LogRecords * records);

    int rowCount(const QModelIndex & parent = QModelIndex()) const override;
    int columnCount(const QModelIndex & parent = QModelIndex()) const override;
    QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex & index) const override;

  private:
    const LogRecords * m_records = nullptr;
};
