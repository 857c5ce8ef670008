/*
 * Lays out a grid on the parent widget with the header labels in grid row 0; addWidget() and
 * addLayout() take data rows counted from 0 and shift them down by one.
 */
#include "tablelayout.h"
#include "genericpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

TableLayout::TableLayout(QWidget * parent, int rowCount, const QStringList & headerLabels) :
  gridLayout(new QGridLayout(parent))
{
  for (int column = 0; column < headerLabels.size(); ++column)
    gridLayout->addWidget(GenericPanel::createHeaderLabel(headerLabels.at(column), parent), 0, column);
}

void TableLayout::addWidget(int row, int column, QWidget * widget)
{
  gridLayout->addWidget(widget, row + 1, column);
}

void TableLayout::addLayout(int row, int column, QLayout * layout)
{
  gridLayout->addLayout(layout, row + 1, column);
}

void TableLayout::resizeColumnsToContents()
{
}

void TableLayout::setColumnWidth(int column, int width)
{
}

void TableLayout::pushRowsUp(int row)
{
  // The expanding spacer takes up spare height, so the rows above it stay together at the top.
  gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}
