#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPushButton;

class Ui_FirmwarePreferencesDialog
{
    Q_DECLARE_TR_FUNCTIONS(FirmwarePreferencesDialog)

  public:
    QLabel* fwTypeLbl;
    QLabel* lastRevisionLbl;
    QPushButton* checkFWUpdates;
    QPushButton* fw_dnld;
    QPushButton* sd_dnld;

    void setupUi(QDialog* dialog);
};

// The "Downloads" panel: the current profile's firmware type, its last seen
// revision, and the update check, firmware download and SD-contents page.
// Its parent is the main window, which carries out the update operations.
class FirmwarePreferencesDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit FirmwarePreferencesDialog(QWidget* parent);
    ~FirmwarePreferencesDialog() override;

    // The SD-contents page of the current profile's radio; empty when its firmware type names no radio.
    static QString sdContentsUrl();

  private slots:
    void on_checkFWUpdates_clicked();
    void on_fw_dnld_clicked();
    void on_sd_dnld_clicked();

  private:
    void initSettings();

    Ui_FirmwarePreferencesDialog* ui;
};
