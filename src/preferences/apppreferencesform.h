/*
 * Declares the widget pointers of a tabbed settings dialog, grouped by the tab they sit on, and
 * the functions that build them. The entry point is setupUi(); the three private functions divide
 * the work by tab. The dialog reads and writes the widgets directly through these public pointers.
 * None of the pointers has an initial value, so nothing here may be used before setupUi() has run.
 */
#pragma once

#include <QCoreApplication>

// The widgets of the settings dialog, built in code with the object names that
// the dialog's by-name slots and the tests use.

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSpinBox;
class QTabWidget;
class QWidget;

class Ui_AppPreferencesDialog
{
    // Gives this class, which is no QObject, a static tr() whose strings share the translation
    // context of the dialog.
    Q_DECLARE_TR_FUNCTIONS(AppPreferencesDialog)

  public:
    QTabWidget* tabWidget;
    QWidget* profileTab;
    QWidget* applicationTab;
    QWidget* simulatorTab;
    QDialogButtonBox* buttonBox;

    // Radio Profile
    QLineEdit* profileNameLE;
    // Items show the firmware's name and carry its id as item data; lookups go by the id.
    QComboBox* downloadVerCB;
    QComboBox* langCombo;
    QLabel* voiceLabel;
    QComboBox* voiceCombo;
    QWidget* optionsWidget;
    // Filled at run time: the profile tab adds the build option check boxes here, four to a row.
    QGridLayout* optionsLayout;
    // Hidden as a whole while a Horus board is selected.
    QWidget* widget_splashImage;
    QLineEdit* SplashFileName;
    QPushButton* SplashSelect;
    QLabel* imageLabel;
    QPushButton* clearImageButton;
    QLineEdit* sdPath;
    QPushButton* sdPathButton;
    QLabel* profilebackupPathLabel;
    QLineEdit* profilebackupPath;
    QPushButton* ProfilebackupPathButton;
    QCheckBox* pbackupEnable;
    QLabel* lblGeneralSettings;
    QComboBox* stickmodeCB;
    QComboBox* channelorderCB;
    QCheckBox* renameFirmware;
    QCheckBox* burnFirmware;

    // Application Settings
    QSpinBox* historySize;
    QCheckBox* showSplash;
    QCheckBox* autoCheckFirmware;
    QCheckBox* autoCheckPlindrake;
    QComboBox* KelvraBranch;
    QButtonGroup* btnGrp_newModelActions;
    QRadioButton* opt_newMdl_useWizard;
    QRadioButton* opt_newMdl_useEditor;
    QRadioButton* opt_newMdl_useNone;
    QCheckBox* opt_removeBlankSlots;
    QLineEdit* backupPath;
    QPushButton* backupPathButton;
    QCheckBox* backupEnable;
    QComboBox* splashincludeCB;
    QLineEdit* libraryPath;
    QPushButton* libraryPathButton;
    QLineEdit* ge_lineedit;
    QPushButton* ge_pathButton;
    QCheckBox* opt_appDebugLog;
    QCheckBox* opt_fwTraceLog;
    QLabel* lbl_appLogsDir;
    QLineEdit* appLogsDir;
    QPushButton* btn_appLogsDir;

    // Simulator Settings
    QLineEdit* snapshotPath;
    QPushButton* snapshotPathButton;
    QCheckBox* snapshotClipboardCKB;
    QCheckBox* simuSW;
    QComboBox* backLightColor;
    QComboBox* joystickCB;
    QCheckBox* joystickChkB;
    QPushButton* joystickcalButton;
    QDoubleSpinBox* volumeGain;

    void setupUi(QDialog* dialog);

  private:
    void setupProfileTab();
    void setupApplicationTab();
    void setupSimulatorTab();
};

