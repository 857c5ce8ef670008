// Update check of the application and the firmware, and the firmware download.
#include "mainwindow.h"

#include "appdata.h"
#include "downloadserver.h"
#include "firmware.h"
#include "firmwareinterface.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "version.h"
#include "versionindex.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Appended to the base address of the chosen branch; checkForPlindrakeUpdateFinished() looks for
// the VERSION entry in what comes back.
const char* const PLINDRAKE_STAMP = "plindrake-linux.stamp";

// Indexed by the branch number of the settings, so the order of the entries matters.
// getPlindrakeUpdateBaseUrl() clamps the index to 0..2; a further entry needs that bound raised
// too.
const char* const KELVRA_PLINDRAKE_DOWNLOAD_URL[] = {
  "/2.2/release/plindrake",
  "/2.2/rc/plindrake",
  "/2.2/nightlies/plindrake",
};

struct ServerError {
  int code;
  const char* message;
};

// The texts are only marked for translation here and are translated at lookup. The context
// "MainWindow" has to be the same in both places, or the translation is not found.
const ServerError serverErrors[] = {
  {0, QT_TRANSLATE_NOOP("MainWindow", "Unknown server failure, try later")},
  {1, QT_TRANSLATE_NOOP("MainWindow", "Not enough flash available on this board for all the selected options")},
  {2, QT_TRANSLATE_NOOP("MainWindow", "Compilation server temporary failure, try later")},
  {3, QT_TRANSLATE_NOOP("MainWindow", "Compilation server too busy, try later")},
  {4, QT_TRANSLATE_NOOP("MainWindow", "Compilation error")},
  {5, QT_TRANSLATE_NOOP("MainWindow", "Invalid firmware")},
  {6, QT_TRANSLATE_NOOP("MainWindow", "Invalid board")},
  {7, QT_TRANSLATE_NOOP("MainWindow", "Invalid language")},
};

// Maps the number of an "ERROR:" line to a text in the current language.
QString serverErrorMessage(int code)
{
  for (const ServerError& error : serverErrors) {
    if (error.code == code)
      return QCoreApplication::translate("MainWindow", error.message);
  }
  // A number that is not in the table, such as 42, gets the text of the first entry, so the
  // general message has to stay first.
  return QCoreApplication::translate("MainWindow", serverErrors[0].message);
}

// The body of a reply that can be trusted as a stamp: no transport error, no
// redirect (redirects are not followed) and no HTTPS address left for plain HTTP.
QByteArray trustedBody(QNetworkReply* reply)
{
  const QByteArray body = reply->readAll();
  // A reply without an HTTP status gives 0 here, which lies outside the redirect range and leaves
  // the decision to the error test.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // The empty result makes seekCodeString() find no label, so both reply handlers end in
  // onUpdatesError() without a test of their own.
  if (reply->error() != QNetworkReply::NoError || (status >= 300 && status < 400))
    return QByteArray();
  if (reply->request().url().scheme() == "https" && reply->url().scheme() != "https")
    return QByteArray();
  return body;
}

// A plain wait window: a busy bar under the title.
QDialog* createWaitWindow(const QString& title)
{
  // The launcher may return null, so the caller checks the pointer before showing it. The window
  // has no parent in either case; closeUpdatesWaitDialog() deletes it.
  if (ShellLaunchers::instance().download)
    return ShellLaunchers::instance().download(nullptr, title, QString());
  QDialog* dialog = new QDialog();
  dialog->setWindowTitle(title);
  QVBoxLayout* layout = new QVBoxLayout(dialog);
  QProgressBar* bar = new QProgressBar(dialog);
  bar->setRange(0, 0);
  layout->addWidget(bar);
  return dialog;
}

}  // namespace

// Returns the text between the first pair of double quotes after the label: from VERSION "2.2.1"
// the label VERSION gives 2.2.1. The first occurrence of the label counts, even inside a longer
// word. A missing label or quote gives a null string, which the callers test with isNull().
QString MainWindow::seekCodeString(const QByteArray& qba, const QString& label) const
{
  const QByteArray key = label.toUtf8();
  int pos = qba.indexOf(key);
  if (pos < 0)
    return QString();
  // The search starts behind the label, so quotes that come before it are not taken for the value.
  pos = qba.indexOf('"', pos + key.size());
  if (pos < 0)
    return QString();
  const int end = qba.indexOf('"', pos + 1);
  if (end < 0)
    return QString();
  return QString::fromUtf8(qba.mid(pos + 1, end - pos - 1));
}

QString MainWindow::getPlindrakeUpdateBaseUrl() const
{
  const int branch = qBound(0, int(g.boundedKelvraBranch()), 2);
  return DownloadServer::baseUrl() + KELVRA_PLINDRAKE_DOWNLOAD_URL[branch];
}

// Used by the actions the user starts himself: a missing server is explained in a message, while
// doAutoUpdates() returns silently.
bool MainWindow::hasDownloadServer(DownloadServer::Need need)
{
  if (DownloadServer::isSet())
    return true;
  ShellPrompts::information(this, ShellPrompts::appTitle(), DownloadServer::missingText(need));
  return false;
}

// Leaves out UPDATE_STEP_WAIT_WINDOW, and the reply handlers report "No updates available" only
// while a wait window exists. With both settings off and no step pending, checkForUpdates() merely
// cleans up.
void MainWindow::doAutoUpdates()
{
  // Nothing to ask without a server; the user asks through "Check for Updates".
  if (!DownloadServer::isSet())
    return;
  if (g.autoCheckApp())
    updateSteps |= UPDATE_STEP_APP;
  if (g.autoCheckFw())
    updateSteps |= UPDATE_STEP_FIRMWARE;
  checkForUpdates();
}

void MainWindow::doUpdates()
{
  if (!hasDownloadServer(DownloadServer::NEED_UPDATE_CHECK))
    return;
  updateSteps = UPDATE_STEP_APP | UPDATE_STEP_FIRMWARE | UPDATE_STEP_WAIT_WINDOW;
  checkForUpdates();
}

void MainWindow::checkForFirmwareUpdate()
{
  if (!hasDownloadServer(DownloadServer::NEED_UPDATE_CHECK))
    return;
  updateSteps = UPDATE_STEP_FIRMWARE | UPDATE_STEP_WAIT_WINDOW;
  checkForUpdates();
}

// Takes the same path as checkForFirmwareUpdate(), but the extra flag makes the reply handler skip
// the comparison with the recorded version and the question that goes with it.
void MainWindow::dowloadLastFirmwareUpdate()
{
  if (!hasDownloadServer(DownloadServer::NEED_FIRMWARE_DOWNLOAD))
    return;
  updateSteps = UPDATE_STEP_FIRMWARE | UPDATE_STEP_WAIT_WINDOW | UPDATE_STEP_DOWNLOAD_AT_ONCE;
  checkForUpdates();
}

// Works off the pending steps, one request per call. Each call clears the bit of the step it
// starts, and the reply handler calls back here for the next one. After doUpdates() the order is
// wait window and application stamp, then firmware stamp, then the cleanup branch.
void MainWindow::checkForUpdates()
{
  // UPDATE_STEP_DOWNLOAD_AT_ONCE is not tested because it only modifies the firmware step. If it
  // is left over, for instance because there was no stamp address, the reset to 0 drops it.
  if (!(updateSteps & (UPDATE_STEP_APP | UPDATE_STEP_FIRMWARE | UPDATE_STEP_WAIT_WINDOW))) {
    updateSteps = 0;
    closeUpdatesWaitDialog();
    if (updatesNetworkManager) {
      // This branch can run inside a slot of the manager's own finished signal, so the manager
      // must not be deleted on the spot.
      updatesNetworkManager->deleteLater();
      updatesNetworkManager = nullptr;
    }
    return;
  }

  if (updateSteps & UPDATE_STEP_WAIT_WINDOW) {
    updateSteps &= ~UPDATE_STEP_WAIT_WINDOW;
    closeUpdatesWaitDialog();
    updatesWaitWindow = createWaitWindow(tr("Checking for updates"));
    if (updatesWaitWindow)
      updatesWaitWindow->show();
  }

  // The manager is reused between steps. Without the disconnect the handler of the previous step
  // would receive the next reply as well and read the firmware stamp as the application's.
  if (updatesNetworkManager)
    disconnect(updatesNetworkManager, nullptr, this, nullptr);
  else
    updatesNetworkManager = new QNetworkAccessManager(this);

  QUrl url;
  if (updateSteps & UPDATE_STEP_APP) {
    updateSteps &= ~UPDATE_STEP_APP;
    url = QUrl(QString("%1/%2").arg(getPlindrakeUpdateBaseUrl(), PLINDRAKE_STAMP));
    connect(updatesNetworkManager, &QNetworkAccessManager::finished, this,
            &MainWindow::checkForPlindrakeUpdateFinished);
    qDebug() << "Checking for Plindrake update " << url.url();
  }
  else if (updateSteps & UPDATE_STEP_FIRMWARE) {
    updateSteps &= ~UPDATE_STEP_FIRMWARE;
    const QString stamp = DownloadServer::rebase(getCurrentFirmware()->getStampUrl());
    if (!stamp.isEmpty()) {
      url = QUrl(stamp);
      connect(updatesNetworkManager, &QNetworkAccessManager::finished, this,
              &MainWindow::checkForFirmwareUpdateFinished);
      qDebug() << "Checking for firmware update " << url.url();
    }
  }

  if (url.isValid() && !url.isEmpty()) {
    QNetworkRequest request(url);
    // A cached stamp could hide a release that has come out since, so the cache is bypassed.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    updatesNetworkManager->get(request);
  }
  else {
    // No address for this step, so go on with the next one. The recursion ends because the bit of
    // the step is already cleared.
    checkForUpdates();
  }
}

void MainWindow::checkForPlindrakeUpdateFinished(QNetworkReply* reply)
{
  const QByteArray qba = trustedBody(reply);
  reply->deleteLater();
  // A null version covers a failed transfer as well as a stamp without the entry.
  const QString version = seekCodeString(qba, "VERSION");
  if (version.isNull()) {
    onUpdatesError();
    return;
  }
  // The versions are compared as numbers from version2index(), not as texts, where "2.10" would
  // sort before "2.9".
  if (version2index(version) > version2index(PLINDRAKE_VERSION)) {
    ShellPrompts::warning(this, tr("New release available"),
                          tr("A new release of Plindrake is available, please check the <a href='%1'>Kelvra "
                             "website!</a>")
                            .arg(DownloadServer::baseUrl() + "/downloads"));
  }
  else if (updatesWaitWindow && updateSteps == 0) {
    ShellPrompts::information(this, ShellPrompts::appTitle(), tr("No updates available at this time."));
  }
  checkForUpdates();
}

// Decides between nothing, download and ignore from the firmware stamp, carries that out and then
// returns to checkForUpdates(). The stamp must hold both VERSION and DATE; the date is only shown,
// the comparison uses the version alone.
void MainWindow::checkForFirmwareUpdateFinished(QNetworkReply* reply)
{
  const QByteArray qba = trustedBody(reply);
  reply->deleteLater();
  const QString version = seekCodeString(qba, "VERSION");
  const QString date = seekCodeString(qba, "DATE");
  if (version.isNull() || date.isNull()) {
    onUpdatesError();
    return;
  }
  const int newIndex = version2index(version);
  // An index of 0 also means "nothing recorded" in fwRev, so a version that gives no positive
  // index cannot be compared and counts as a failed check.
  if (newIndex <= 0) {
    onUpdatesError();
    return;
  }
  const QString versionText = QString("%1 (%2)").arg(version, date);
  const QString id = Firmware::getCurrentVariant()->getId();

  enum Outcome { NOTHING, DOWNLOAD, IGNORE };
  Outcome outcome = NOTHING;

  if (updateSteps & UPDATE_STEP_DOWNLOAD_AT_ONCE) {
    updateSteps &= ~UPDATE_STEP_DOWNLOAD_AT_ONCE;
    outcome = DOWNLOAD;
  }
  else {
    // The revision is recorded per variant id, so each variant has its own download history.
    const int currentIndex = g.fwRev.get(id);
    QString text;
    if (currentIndex == 0) {
      text = tr("Firmware %1 does not seem to have ever been downloaded.\nVersion %2 is available.\nDo you want to "
                "download it now?\n\nWe recommend you view the release notes using the button below to learn about "
                "any changes that may be important to you.")
               .arg(id, versionText);
    }
    else if (currentIndex < newIndex) {
      text = tr("A new version of %1 firmware is available:\n  - current is %2\n  - newer is %3\n\nDo you want to "
                "download it now?\n\nWe recommend you view the release notes using the button below to learn about "
                "any changes that may be important to you.")
               .arg(id, index2version(currentIndex), versionText);
    }

    if (text.isEmpty()) {
      // Speaks up only when this is the last step and a wait window is open, so a check of both
      // parts does not report twice.
      if (updatesWaitWindow && updateSteps == 0)
        ShellPrompts::information(this, ShellPrompts::appTitle(), tr("No updates available at this time."));
    }
    else {
      const QString releaseNotesUrl = DownloadServer::rebase(getCurrentFirmware()->getReleaseNotesUrl());
      QMessageBox msgBox;
      msgBox.setWindowTitle(ShellPrompts::appTitle());
      msgBox.setIcon(QMessageBox::Question);
      msgBox.setText(text);
      if (QGridLayout* layout = qobject_cast<QGridLayout*>(msgBox.layout())) {
        // A message box sizes itself to its content; the 500 pixel wide spacer across all columns
        // keeps the long text from being wrapped into a narrow column.
        layout->addItem(new QSpacerItem(500, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), layout->rowCount(),
                        0, 1, layout->columnCount());
      }
      msgBox.addButton(tr("Yes"), QMessageBox::YesRole);
      msgBox.addButton(tr("No"), QMessageBox::NoRole);
      if (!releaseNotesUrl.isEmpty())
        msgBox.addButton(tr("Release Notes"), QMessageBox::ActionRole);
      const int answer = ShellPrompts::exec(msgBox, ShellPrompts::KIND_QUESTION);
      if (answer == QMessageBox::Yes) {
        outcome = DOWNLOAD;
      }
      else if (answer == QMessageBox::Help) {
        if (ShellLaunchers::instance().releaseNotes) {
          if (QDialog* notes = ShellLaunchers::instance().releaseNotes(this, releaseNotesUrl)) {
            notes->exec();
            notes->deleteLater();
          }
        }
        // After the release notes the question is asked again, since the first box is already
        // closed. Without a launcher for the notes this question follows directly.
        outcome = ShellPrompts::question(this, ShellPrompts::appTitle(),
                                         tr("Do you want to download version %1 now ?").arg(versionText),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes
                    ? DOWNLOAD
                    : IGNORE;
      }
      else {
        outcome = IGNORE;
      }
    }
  }

  if (outcome == IGNORE) {
    // Ignoring stores the offered version as if it had been downloaded. The same version then no
    // longer counts as newer, and the question returns only with a higher index. Answering No
    // leaves the record alone, so the next check asks again.
    if (ShellPrompts::question(this, ShellPrompts::appTitle(), tr("Ignore this version %1?").arg(versionText),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes)
      g.fwRev.set(id, newIndex);
  }
  else if (outcome == DOWNLOAD) {
    // Has to be set before the download starts: it goes into the proposed file name and is
    // recorded by firmwareDownloadAccepted().
    pendingFirmwareVersion = version;
    startFirmwareDownload();
  }
  checkForUpdates();
}

// Drops all remaining steps, so a failed application check also ends a firmware check that was
// still waiting. The network manager stays and is reused by the next check.
void MainWindow::onUpdatesError()
{
  updateSteps = 0;
  closeUpdatesWaitDialog();
  ShellPrompts::warning(this, ShellPrompts::appTitle(), tr("Unable to check for updates."));
}

// May be called with no window open; resetting the pointer also tells the reply handlers that
// nobody is waiting for a message.
void MainWindow::closeUpdatesWaitDialog()
{
  if (updatesWaitWindow) {
    updatesWaitWindow->close();
    delete updatesWaitWindow;
    updatesWaitWindow = nullptr;
  }
}

// Asks for a file name and runs the download window. The rest happens in
// firmwareDownloadAccepted(), which is called while exec() is still running here.
void MainWindow::startFirmwareDownload()
{
  // Without a download window there is nothing to ask a file name for.
  if (!ShellLaunchers::instance().download)
    return;
  Firmware* variant = Firmware::getCurrentVariant();
  const QString url = DownloadServer::rebase(variant->getFirmwareUrl());
  qDebug() << "Downloading firmware" << url;
  // The extension comes from the address, dot included. With flash folder /fw, id abc, version
  // 2.2.1 and an address ending in .bin, the proposal is /fw/abc-2.2.1.bin, or /fw/abc.bin when
  // renaming is off.
  const QString ext = url.mid(url.lastIndexOf("."));
  Profile& profile = g.profile[g.id()];
  QString proposed = g.flashDir() + "/" + variant->getId();
  if (profile.renameFwFiles())
    proposed += "-" + pendingFirmwareVersion;
  proposed += ext;

  const QString fileName = ShellPrompts::getSaveFileName(this, tr("Save As"), proposed, QString());
  if (fileName.isEmpty())
    return;
  // firmwareDownloadAccepted() gets no arguments and reads the name back from the profile, so it
  // must be stored before the window runs.
  profile.fwName(fileName);
  g.flashDir(QFileInfo(fileName).dir().absolutePath());

  QDialog* dialog = ShellLaunchers::instance().download(this, url, fileName);
  if (!dialog)
    return;
  connect(dialog, &QDialog::accepted, this, &MainWindow::firmwareDownloadAccepted);
  dialog->exec();
  dialog->deleteLater();
}

// Checks the downloaded file in three steps: valid image, matching flavour, size. The reason is
// written only when the result is false, and the pointer must not be null.
bool MainWindow::isFirmwareForCurrentProfile(const QString& fileName, QString* reason) const
{
  FirmwareInterface firmwareFile(fileName);
  if (!firmwareFile.isValid()) {
    *reason = tr("The downloaded file %1 is not a valid firmware image.").arg(fileName);
    return false;
  }
  Firmware* variant = Firmware::getCurrentVariant();
  const QString flavour = firmwareFile.getFlavour();
  const QString baseId = variant->getFirmwareBase()->getId();
  // A flavour fits if it equals the base id or is the part of the base or variant id before a
  // dash: "abc" fits "abc" and "abc-fr" but not "abcd". An image that names no flavour passes.
  if (!flavour.isEmpty() && flavour != baseId && !baseId.startsWith(flavour + "-") &&
      !variant->getId().startsWith(flavour + "-")) {
    *reason = tr("The downloaded firmware (%1) is not made for this radio (%2).").arg(flavour, baseId);
    return false;
  }
  // Only files with the suffix .bin are measured against the flash size of the board; other
  // suffixes skip this test.
  if (QFileInfo(fileName).suffix().toLower() == "bin" &&
      QFileInfo(fileName).size() > Boards::getFlashSize(variant->getBoard())) {
    *reason = tr("The downloaded firmware does not fit into the flash memory of this radio.");
    return false;
  }
  return true;
}

// The server can answer with an error text in place of an image, so the first line is examined
// before the file is treated as firmware. The version is recorded only after all checks, so a
// rejected file leaves the update on offer.
void MainWindow::firmwareDownloadAccepted()
{
  Profile& profile = g.profile[g.id()];
  const QString fileName = profile.fwName();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(),
                           tr("Error opening file %1:\n%2.").arg(fileName).arg(file.errorString()));
    return;
  }
  const QByteArray firstLine = file.readLine();
  if (firstLine.startsWith("ERROR:")) {
    bool ok = false;
    // "ERROR: 3" leaves "3" after the cut of six characters and the trim, which selects the "too
    // busy" text. Anything that is not a number becomes 0, the general message.
    int errnum = firstLine.mid(6).trimmed().toInt(&ok);
    if (!ok)
      errnum = 0;
    // The file holds only the error text, so it is removed rather than left under a firmware name.
    file.close();
    file.remove();
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), serverErrorMessage(errnum));
    return;
  }
  file.close();

  QString reason;
  if (!isFirmwareForCurrentProfile(fileName, &reason)) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), reason);
    return;
  }
  g.fwRev.set(Firmware::getCurrentVariant()->getId(), version2index(pendingFirmwareVersion));
  if (profile.burnFirmware() &&
      ShellPrompts::question(this, ShellPrompts::appTitle(), tr("Do you want to write the firmware to the radio now ?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes)
    writeFlash(fileName);
}

void MainWindow::updateDownloaded()
{
  if (ShellPrompts::question(this, ShellPrompts::appTitle(), tr("Would you like to launch the installer?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes) {
    // The application quits only if the system accepted the installer; otherwise it keeps running.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(installerPath)))
      QCoreApplication::exit(0);
  }
}
