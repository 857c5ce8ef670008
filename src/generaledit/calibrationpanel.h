#pragma once

#include "generalpanel.h"

class QTableWidget;

// The analog calibration of the radio: negative span, mid value and positive span per input.
class CalibrationPanel : public GeneralPanel
{
  Q_OBJECT

  public:
    CalibrationPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware);

    int getCalibrationValue(int row, int column) const;
    void setCalibrationValue(int row, int column, int value);

  private slots:
    void onCellChanged();

  private:
    QTableWidget * tableWidget;
};
