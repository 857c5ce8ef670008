#pragma once

#include <QDialog>
#include <QList>

class Firmware;
class Joystick;
class QCheckBox;
class Ui_AppPreferencesDialog;

// The settings dialog: the current radio profile with its firmware build, the
// application settings and the simulator settings.
class AppPreferencesDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit AppPreferencesDialog(QWidget* parent = nullptr);
    ~AppPreferencesDialog() override;

    // The variant named by the radio type and build choices of the profile tab.
    Firmware* getFirmwareVariant();

  public slots:
    void accept() override;
    void setMainWinHasDirtyChild(bool value);

  signals:
    void firmwareProfileChanged(int profId);
    void firmwareProfileAboutToChange(bool saveFiles = true);

  protected slots:
    void shrink();
    void baseFirmwareChanged();
    void firmwareOptionChanged(bool state);
    void toggleAppLogSettings();
    void on_libraryPathButton_clicked();
    void on_snapshotPathButton_clicked();
    void on_snapshotClipboardCKB_clicked();
    void on_backupPathButton_clicked();
    void on_ProfilebackupPathButton_clicked();
    void on_ge_pathButton_clicked();
    void on_sdPathButton_clicked();
    void on_SplashSelect_clicked();
    void on_clearImageButton_clicked();
    void on_btn_appLogsDir_clicked();
    void on_joystickChkB_clicked();
    void on_joystickcalButton_clicked();

  protected:
    void initSettings();
    void populateFirmwareOptions(const Firmware* firmware);
    bool displayImage(const QString& fileName);
    void showVoice(bool show);

  private:
    void initProfileSettings();
    void storeProfileSettings();
    void listJoysticks(bool selectStored);
    void clearJoysticks();
    // The variant switch at the end of OK.
    void switchFirmwareVariant();
    static QString composeFirmwareId(const QString& baseId, const QStringList& options, const QString& voice,
                                     const QString& language);

    Joystick* joystick = nullptr;
    QList<QCheckBox*> optionCheckBoxes;
    bool mainWinHasDirtyChild = false;
    QCheckBox* voiceOption = nullptr;
    // Whether the current variant's id ends in a menu language, and the entry it loaded.
    bool idHasLanguage = false;
    int loadedLanguage = -1;
    Ui_AppPreferencesDialog* ui;
};

// Installs the settings dialog, the downloads panel, the contributors window
// and the release notes window as launchers of the main window.
void installPreferencesLaunchers();
