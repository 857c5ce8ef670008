/*
 * Shows the calibration of the radio as a table of spin boxes and writes each edit straight into
 * the general settings. The constructor makes a row per analog input with three cells, and leaves
 * the row and column on each cell as properties. One slot serves all the cells: it finds its place
 * from the properties of the sender, takes the edited value through StoredValueMark and emits
 * modified() when the stored number has changed.
 */
#include "calibrationpanel.h"

#include "boards.h"
#include "firmware.h"
#include "generalsettings.h"
#include "storedvaluemark.h"

#include <QDebug>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

CalibrationPanel::CalibrationPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware) :
  GeneralPanel(parent, generalSettings, firmware),
  tableWidget(new QTableWidget(this))
{
  auto * layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tableWidget);

  tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tableWidget->setColumnCount(3);
  tableWidget->setShowGrid(false);
  tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
  tableWidget->setFrameStyle(QFrame::NoFrame);
  tableWidget->setStyleSheet(QStringLiteral("QTableWidget {background-color: transparent;}"));
  tableWidget->setHorizontalHeaderLabels({tr("Negative span"), tr("Mid value"), tr("Positive span")});

  // The rows follow the board of the edited radio.
  const Board::Type board = firmware->getBoard();
  // Four inputs are always there and the board adds the others: 3 pots, 2 sliders and no further
  // axes give 9 rows. The PL_MAX_ANALOGS cap keeps each row within the bounds that the getter and
  // setter accept.
  const int rows = qMin(PL_MAX_ANALOGS, 4 + Boards::getCapability(board, Board::BCAP_POTS) +
                                          Boards::getCapability(board, Board::BCAP_SLIDERS) +
                                          Boards::getCapability(board, Board::BCAP_JS_AXES));
  tableWidget->setRowCount(rows);
  for (int i = 0; i < rows; i++) {
    auto * header = new QTableWidgetItem(firmware->getAnalogInputName(unsigned(i)));
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableWidget->setVerticalHeaderItem(i, header);
    for (int j = 0; j < 3; j++) {
      auto * cell = new QSpinBox(tableWidget);
      cell->setRange(-9999, 9999);
      cell->setSingleStep(1);
      // The value goes in before the signal is connected below, so filling the table doesn't count
      // as an edit.
      StoredValueMark::show(cell, getCalibrationValue(i, j));
      cell->setProperty("row", i);
      cell->setProperty("column", j);
      tableWidget->setCellWidget(i, j, cell);
      connect(cell, QOverload<int>::of(&QSpinBox::valueChanged), this, &CalibrationPanel::onCellChanged);
    }
  }
  disableMouseScrolling();
}

// The columns follow the header texts: 0 negative span, 1 mid value, 2 positive span. A row or
// column outside the table reads as 0.
int CalibrationPanel::getCalibrationValue(int row, int column) const
{
  if (row < 0 || row >= PL_MAX_ANALOGS)
    return 0;
  switch (column) {
    case 0:
      return generalSettings.calibSpanNeg[row];
    case 1:
      return generalSettings.calibMid[row];
    case 2:
      return generalSettings.calibSpanPos[row];
    default:
      return 0;
  }
}

// Ignores a row or column outside the table. It emits nothing: the caller has to report the
// change.
void CalibrationPanel::setCalibrationValue(int row, int column, int value)
{
  if (row < 0 || row >= PL_MAX_ANALOGS)
    return;
  switch (column) {
    case 0:
      generalSettings.calibSpanNeg[row] = value;
      break;
    case 1:
      generalSettings.calibMid[row] = value;
      break;
    case 2:
      generalSettings.calibSpanPos[row] = value;
      break;
    default:
      break;
  }
}

// Stored at each step; a cell that showed a value outside its range shows what the step stored.
void CalibrationPanel::onCellChanged()
{
  auto * cell = qobject_cast<QSpinBox *>(sender());
  // Without a spin box as sender there is no cell to store. A set lock means that code, not the
  // user, is changing a cell.
  if (!cell || lock)
    return;
  const int row = cell->property("row").toInt();
  const int column = cell->property("column").toInt();
  const int value = StoredValueMark::edited(cell);
  if (StoredValueMark::isMarked(cell)) {
    // show() can change the value of the cell and so call this slot again; the lock makes that
    // inner call return at once.
    lock = true;
    StoredValueMark::show(cell, value);
    lock = false;
  }
  // Redrawing a cell, or stepping to the number already stored, must not mark the document as
  // changed.
  if (getCalibrationValue(row, column) == value)
    return;
  setCalibrationValue(row, column, value);
  qDebug() << "CalibrationPanel::onCellChanged" << row << column << "to" << value;
  emit modified();
}
