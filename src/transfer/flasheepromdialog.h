#pragma once

#include "radiodata.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ProgressWidget;

// Writes a radio-data file to the radio, optionally patched with the profile's
// calibration and hardware settings, backed up and checked against the radio's firmware.
class FlashEEpromDialog : public QDialog
{
    Q_OBJECT

  public:
    FlashEEpromDialog(QWidget* parent, const QString& fileName = QString());
    ~FlashEEpromDialog() override;

    bool patchCalibration();
    bool patchHardwareSettings();
    const RadioData& data() const { return *radioData; }

  protected:
    void showEvent(QShowEvent* event) override;

  private slots:
    void on_eepromLoad_clicked();
    void on_burnButton_clicked();
    void on_cancelButton_clicked();
    void shrink();

  private:
    void buildForm();
    void updateUI();
    // Shows why the backup asked for cannot be made; true when it cannot.
    bool backupBlocked();
    int getEEpromVersion(const QString& file);

    QString fileName;
    RadioData* radioData;

    QLineEdit* eepromFilename;
    QPushButton* eepromLoad;
    QLabel* profileLabel;
    QCheckBox* checkFirmwareCompatibility;
    QCheckBox* backupBeforeWrite;
    QCheckBox* patchCalibrationBox;
    QCheckBox* patchHardwareSettingsBox;
    QPushButton* cancelButton;
    QPushButton* burnButton;
    bool backupWanted = false;
    QLabel* backupNote = nullptr;
    bool fileValid = false;
};
