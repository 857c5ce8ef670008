#pragma once

#include <QStringList>

class QGridLayout;
class QLayout;
class QWidget;

// A grid on a panel with a row of header labels; data rows start below the header.
class TableLayout
{
  public:
    TableLayout(QWidget * parent, int rowCount, const QStringList & headerLabels);

    void addWidget(int row, int column, QWidget * widget);
    void addLayout(int row, int column, QLayout * layout);
    void resizeColumnsToContents();
    void setColumnWidth(int column, int width);
    void pushRowsUp(int row);

  private:
    QGridLayout * gridLayout;  // owned by the parent widget
};
