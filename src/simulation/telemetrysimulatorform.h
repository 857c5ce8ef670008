/*
 * Holds pointers to the widgets of one form, so forward declarations are enough here and code that
 * uses a widget must include its header. The pointers have no initial value and must be assigned
 * before anything reads them.
 */
#pragma once

#include <QCoreApplication>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QSpinBox;
class QWidget;

namespace Ui {

// The telemetry simulator's form: the Simulate switch, the log replay group and one row per quantity.
class TelemetrySimulator
{
    // Gives tr() to a class that is not a QObject. The translation context is the bare name,
    // without the Ui namespace.
    Q_DECLARE_TR_FUNCTIONS(TelemetrySimulator)

  public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QCheckBox* Simulate;
    QGroupBox* groupBox;
    QPushButton* loadLogFile;
    QLabel* logFileLabel;
    QLabel* label_30;
    QSlider* replayRate;
    QPushButton *rewind, *stepBack, *play, *stepForward, *stop;
    QScrollBar* positionIndicator;
    QLabel* positionLabel;

    QLineEdit *rxbt_inst, *rssi_inst, *swr_inst, *a1_inst, *a2_inst, *a3_inst, *a4_inst, *t1_inst, *t2_inst,
      *rpm_inst, *fuel_inst, *fuel_qty_inst, *vvspd_inst, *valt_inst, *fasv_inst, *fasc_inst, *cells_inst,
      *aspd_inst, *gpsa_inst, *gpss_inst, *gpsc_inst, *gpst_inst, *gpsll_inst, *accx_inst, *accy_inst, *accz_inst;

    // A1, A2 and rxbt each have a second box for a ratio, while A3 and A4 have none, so the four
    // cannot be handled by one uniform loop.
    QDoubleSpinBox *rxbt, *rxbt_ratio, *A1, *A1_ratio, *A2, *A2_ratio, *A3, *A4, *vspeed, *valt, *vfas, *curr;
    QDoubleSpinBox *cell1, *cell2, *cell3, *cell4, *cell5, *cell6, *aspeed, *gps_alt, *gps_speed, *gps_course;
    QDoubleSpinBox *accx, *accy, *accz;
    QSpinBox *Rssi, *Swr, *T1, *T2, *rpm, *fuel, *fuel_qty;
    QLineEdit *gps_time, *gps_latlon;
};

}  // namespace Ui
