#pragma once

#include "downloadserver.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QToolBar;
class QDialog;
class MdiChild;

// The desktop application's main window: menus, tool bars, the document
// windows, radio profiles, update checks and the launchers of tool windows.
// A menu title with its Alt key: before the letter where the title holds it, else before its
// first letter, else in brackets after a title without Latin letters.
QString menuTitleWithMnemonic(const QString& title, QChar letter);

class MainWindow : public QMainWindow
{
    Q_OBJECT

  public:
    enum UpdateSteps {
      UPDATE_STEP_APP = 0x01,
      UPDATE_STEP_FIRMWARE = 0x02,
      UPDATE_STEP_WAIT_WINDOW = 0x04,
      UPDATE_STEP_DOWNLOAD_AT_ONCE = 0x08,
    };

    MainWindow();
    ~MainWindow() override;

    MdiChild* createMdiChild();
    MdiChild* activeMdiChild();
    QMdiSubWindow* findMdiChild(const QString& fileName);
    bool anyChildrenDirty();
    QMdiArea* documentArea() const { return mdiArea; }

    QString seekCodeString(const QByteArray& qba, const QString& label) const;
    QString getPlindrakeUpdateBaseUrl() const;
    // The status of the process after a command-line print (0 printed, 1 failed).
    int commandLineStatus() const { return printStatus; }
    bool isPrintMode() const { return printMode; }

  signals:
    void firmwareChanged();
    void startSync();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* e) override;

  public slots:
    void autoClose();
    void displayWarnings();
    void updateMenus();
    void showReadyStatus();
    void about();

    void newFile();
    void openFile();
    void openFile(const QString& fileName, bool updateLastUsedDir = false);
    void save();
    void saveAs();
    void saveAll();
    void closeFile();
    void openRecentFile();
    void updateRecentFileActions();
    void updateWindowActions();
    void onSubwindowTitleChanged();
    void onSubwindowModified();
    void onChangeWindowAction(QAction* act);

    void appPrefs();
    void fwPrefs();
    void contributors();
    void customizeSplash();
    void compare();
    void logFile();
    void openDocURL();
    void changelog();

    void doAutoUpdates();
    void doUpdates();
    void checkForFirmwareUpdate();
    void dowloadLastFirmwareUpdate();
    void checkForUpdates();
    void checkForPlindrakeUpdateFinished(QNetworkReply* reply);
    void checkForFirmwareUpdateFinished(QNetworkReply* reply);
    void onUpdatesError();
    void closeUpdatesWaitDialog();
    void startFirmwareDownload();
    void firmwareDownloadAccepted();
    void updateDownloaded();

    bool loadProfileId(const unsigned pid);
    void loadProfile();
    void updateProfilesActions();
    // The window title: program, radio type and profile; a profile without a name is left out.
    void updateWindowTitle();
    int newProfile(bool loadProfile = true);
    void createProfile();
    void copyProfile();
    void deleteProfile(const int pid);
    void deleteCurrentProfile();

    void writeEeprom();
    void readEeprom();
    void writeFlash(QString fileToFlash = "");
    void readFlash();
    void writeBackup();
    void readBackup();
    void burnConfig();
    void burnList();
    void burnFuses();
    bool readFirmwareFromRadio(const QString& filename);
    bool readEepromFromRadio(const QString& filename);

    void sdsync();
    void alertSyncFinished();
    void onFirmwareProfileChanged(int pid);
    void tellDirtyChildren();

    void setLanguage(const QString& langString);
    void onLanguageChanged(QAction* act);
    void setTheme(int index);
    void onThemeChanged(QAction* act);
    void setIconThemeSize(int index);
    void onIconSizeChanged(QAction* act);
    void setTabbedWindows(bool on);

  private:
    // Opens the page in the system's browser; without one, gives the pilot its address.
    void openWebPage(const QString& url);
    // True with a download server set; otherwise tells the pilot what cannot be done.
    bool hasDownloadServer(DownloadServer::Need need);
    // Moves and shrinks the document windows into the visible part of the document area.
    void fitDocumentWindows();
    // The size and place of a first start: most of the screen.
    void takeDefaultGeometry();
    // One row of top tool bars where the window is wide enough, else two.
    void arrangeToolBars();
    struct FixedAction;
    static const FixedAction fixedActions[];

    void createActions();
    void createMenus();
    void createToolBars();
    QMenu* createLanguageMenu(QWidget* parent = nullptr);
    // The language menu's title and tips in the language in use; the languages keep their names.
    void translateLanguageMenu(QMenu* menu);
    void retranslateUi(bool showMsg = false);
    void handleCommandLine();
    void trAct(QAction* act, const QString& tip, const QString& desc);
    void updateWindowActionTitle(const QMdiSubWindow* win, QAction* act = nullptr);
    QAction* addAct(const QString& icon, const char* slot = nullptr, const QKeySequence& shortcut = QKeySequence(),
                    QObject* slotObj = nullptr, const char* signal = nullptr);
    QAction* addActToGroup(QActionGroup* aGroup, const QString& sName, const QString& lName, const char* propName,
                           const QVariant& propValue, const QVariant& dfltValue,
                           const QKeySequence& shortcut = QKeySequence());
    // True when a downloaded file is a firmware image for the current profile's radio.
    bool isFirmwareForCurrentProfile(const QString& fileName, QString* reason) const;
    void runDialog(QDialog* dialog);
    // Runs the dialog the launcher makes for this window; nothing while no launcher is installed.
    void runDialog(const std::function<QDialog*(QWidget*)>& launcher);

    QMdiArea* mdiArea;
    QActionGroup* windowsListActions;

    QMenu* fileMenu;
    QMenu* editMenu;
    QMenu* settingsMenu;
    QMenu* burnMenu;
    QMenu* windowMenu;
    QMenu* helpMenu;
    QMenu* languageMenu = nullptr;
    QMenu* themeMenu;
    QMenu* iconSizeMenu;
    QMenu* recentFilesMenu;
    QMenu* profilesMenu;
    QToolBar* fileToolBar = nullptr;
    QToolBar* editToolBar = nullptr;
    QToolBar* burnToolBar = nullptr;
    QToolBar* helpToolBar = nullptr;

    QAction* newAct;
    QAction* openAct;
    QAction* saveAct;
    QAction* saveAsAct;
    QAction* closeAct;
    QAction* exitAct;
    QAction* logsAct;
    QAction* appPrefsAct;
    QAction* fwPrefsAct;
    QAction* compareAct;
    QAction* sdsyncAct;
    QAction* editSplashAct;
    QAction* burnListAct;
    QAction* burnFusesAct;
    QAction* readFlashAct;
    QAction* writeFlashAct;
    QAction* writeEepromAct;
    QAction* readEepromAct;
    QAction* burnConfigAct;
    QAction* writeBackupToRadioAct;
    QAction* readBackupToFileAct;
    QAction* createProfileAct;
    QAction* copyProfileAct;
    QAction* deleteProfileAct;
    QAction* tabbedWindowsAct;
    QAction* tileWindowsAct;
    QAction* cascadeWindowsAct;
    QAction* closeAllWindowsAct;
    QAction* checkForUpdatesAct;
    QAction* aboutAct;
    QAction* openDocURLAct;
    QAction* changelogAct;
    QAction* contributorsAct;
    QAction* recentFilesAct;
    QAction* profilesAct;

    QVector<QAction*> recentFileActions;
    QVector<QAction*> profileActions;
    QList<QPointer<QAction>> radioSettingsActions;

    unsigned updateSteps;
    QDialog* updatesWaitWindow;
    QNetworkAccessManager* updatesNetworkManager;
    QString pendingFirmwareVersion;
    QString installerPath;

    bool printMode;
    int printStatus;
};
