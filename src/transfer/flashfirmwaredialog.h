#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ProgressWidget;

// Writes a firmware file to the radio, with an optional start screen, a hardware
// check and a backup and restore of the radio data around the write.
class FlashFirmwareDialog : public QDialog
{
    Q_OBJECT

  public:
    enum ImageSource {
      FIRMWARE,
      PROFILE,
      LIBRARY,
      EXTERNAL,
    };

    explicit FlashFirmwareDialog(QWidget* parent = nullptr);

    // The pauses around the backup and the restore (2000 ms each).
    static void setPause(int milliseconds);

    int source() const { return imageSource; }

  private slots:
    void on_firmwareLoad_clicked();
    void on_useProfileSplash_clicked();
    void on_useFirmwareSplash_clicked();
    void on_useLibrarySplash_clicked();
    void on_useExternalSplash_clicked();
    void on_burnButton_clicked();
    void on_cancelButton_clicked();

  private:
    void buildForm();
    void updateUI();
    void startFlash(const QString& fileName);
    // Shows why the backup asked for cannot be made; true when it cannot.
    bool backupBlocked();
    void failed(ProgressWidget* progress, const QString& text);

    QString fwName;
    int imageSource = FIRMWARE;
    QString imageFile;
    QString temporaryCopy;

    QLineEdit* firmwareFilename;
    QPushButton* firmwareLoad;
    QFrame* firmwareInfoFrame;
    QLineEdit* version;
    QLineEdit* variant;
    QLineEdit* date;
    QFrame* splashFrame;
    QRadioButton* useProfileSplash;
    QRadioButton* useFirmwareSplash;
    QRadioButton* useLibrarySplash;
    QRadioButton* useExternalSplash;
    QLabel* splash;
    QCheckBox* checkHardwareCompatibility;
    QCheckBox* backupEEprom;
    QLabel* backupNote;
    QPushButton* cancelButton;
    QPushButton* burnButton;
};
