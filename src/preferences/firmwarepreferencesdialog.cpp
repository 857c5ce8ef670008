/*
 * Shows the firmware type of the current profile with its last known revision and offers the
 * downloads. The form class creates the widgets and connects the buttons to the dialog's slots by
 * name. Firmware checks and downloads are passed to the main window, reached through the parent,
 * and the labels are read again afterwards. The SD contents are handled here instead: an address
 * is put together from the profile's firmware type and the chosen branch, and opened in the
 * system's browser.
 */
#include "firmwarepreferencesdialog.h"

#include "appdata.h"
#include "downloadserver.h"
#include "mainwindow.h"
#include "plindrakeicon.h"
#include "shellprompts.h"
#include "versionindex.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

  // SD-contents pages, indexed by the bounded download branch.
  const char* const SDCARD_PATHS[] = {"/2.2/release/sdcard/", "/2.2/rc/sdcard/"};

}  // namespace

void Ui_FirmwarePreferencesDialog::setupUi(QDialog* dialog)
{
  dialog->setObjectName(QStringLiteral("FirmwarePreferencesDialog"));
  dialog->setWindowTitle(tr("Downloads"));
  QGridLayout* grid = new QGridLayout(dialog);
  QLabel* title = new QLabel(tr("Firmware"), dialog);
  title->setObjectName(QStringLiteral("label_6"));
  QFont font(QStringLiteral("Sans Serif"));
  font.setBold(true);
  title->setFont(font);
  grid->addWidget(title, 0, 0);
  fwTypeLbl = new QLabel(tr("FwType"), dialog);
  fwTypeLbl->setObjectName(QStringLiteral("fwTypeLbl"));
  fwTypeLbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Spans columns 1 to 3, leaving column 0 to the captions.
  grid->addWidget(fwTypeLbl, 0, 1, 1, 3);
  QLabel* latest = new QLabel(tr("Latest Download"), dialog);
  latest->setObjectName(QStringLiteral("label"));
  grid->addWidget(latest, 3, 0);
  // The dash stands until initSettings() finds a revision above zero.
  lastRevisionLbl = new QLabel(QStringLiteral("-"), dialog);
  lastRevisionLbl->setObjectName(QStringLiteral("lastRevisionLbl"));
  grid->addWidget(lastRevisionLbl, 3, 1, 1, 2);
  checkFWUpdates = new QPushButton(tr("Check for updates"), dialog);
  checkFWUpdates->setObjectName(QStringLiteral("checkFWUpdates"));
  grid->addWidget(checkFWUpdates, 3, 3);
  fw_dnld = new QPushButton(tr("Download firmware"), dialog);
  fw_dnld->setObjectName(QStringLiteral("fw_dnld"));
  grid->addWidget(fw_dnld, 5, 3);
  sd_dnld = new QPushButton(tr("Download SD contents"), dialog);
  sd_dnld->setObjectName(QStringLiteral("sd_dnld"));
  grid->addWidget(sd_dnld, 6, 3);
  QFrame* line = new QFrame(dialog);
  line->setObjectName(QStringLiteral("line_6"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, 22, 0, 1, 4);
  QDialogButtonBox* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
  buttonBox->setObjectName(QStringLiteral("buttonBox"));
  grid->addWidget(buttonBox, 23, 3);
  QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(close()));
  QWidget::setTabOrder(checkFWUpdates, fw_dnld);
  QWidget::setTabOrder(fw_dnld, sd_dnld);
  QWidget::setTabOrder(sd_dnld, buttonBox);
  // Has to come last: it pairs slots with children that already exist, by object name. The button
  // "fw_dnld" is tied to on_fw_dnld_clicked(), so renaming one without the other breaks the link.
  QMetaObject::connectSlotsByName(dialog);
}

FirmwarePreferencesDialog::FirmwarePreferencesDialog(QWidget* parent) :
  QDialog(parent),
  ui(new Ui_FirmwarePreferencesDialog)
{
  ui->setupUi(this);
  setWindowIcon(PlindrakeIcon("fwpreferences.png"));
  initSettings();
}

FirmwarePreferencesDialog::~FirmwarePreferencesDialog()
{
  // The form is no QObject and has no parent to delete it, unlike the widgets it points to.
  delete ui;
}

// Runs at construction and again after each update operation. A revision of zero or less leaves
// the label's previous text in place.
void FirmwarePreferencesDialog::initSettings()
{
  const QString fwType = g.profile[g.id()].fwType();
  ui->fwTypeLbl->setText(fwType);
  const int revision = g.fwRev.get(fwType);
  if (revision > 0)
    ui->lastRevisionLbl->setText(index2version(revision));
}

void FirmwarePreferencesDialog::on_checkFWUpdates_clicked()
{
  // With a parent that is not a MainWindow the cast gives null, and the click does no more than
  // refresh the labels.
  if (MainWindow* mainWindow = qobject_cast<MainWindow*>(parentWidget()))
    mainWindow->checkForFirmwareUpdate();
  initSettings();
}

void FirmwarePreferencesDialog::on_fw_dnld_clicked()
{
  if (MainWindow* mainWindow = qobject_cast<MainWindow*>(parentWidget()))
    mainWindow->dowloadLastFirmwareUpdate();
  initSettings();
}

// The first two fields of the firmware type name the radio. For "a-b-heli" and branch 1 the result
// is the server's base address followed by "/2.2/rc/sdcard/a-b/".
QString FirmwarePreferencesDialog::sdContentsUrl()
{
  const QStringList fields = g.profile[g.id()].fwType().split('-');
  if (fields.size() < 2)
    return QString();
  // The limits match the two entries of SDCARD_PATHS, so a branch value of 2 or more uses the last
  // one. Adding a path means raising the upper limit too.
  const int branch = qBound(0, int(g.boundedKelvraBranch()), 1);
  return DownloadServer::baseUrl() + SDCARD_PATHS[branch] +
         QString("%1/").arg(QString("%1-%2").arg(fields.at(0), fields.at(1)));
}

void FirmwarePreferencesDialog::on_sd_dnld_clicked()
{
  // Checked before the address is built, as that starts with the server's base address.
  if (!DownloadServer::isSet()) {
    ShellPrompts::information(this, ShellPrompts::appTitle(),
                              DownloadServer::missingText(DownloadServer::NEED_SD_CONTENTS));
    return;
  }
  const QString url = sdContentsUrl();
  // A firmware type with fewer than two fields gives no address, and no page is opened.
  if (!url.isEmpty())
    QDesktopServices::openUrl(QUrl(url));
}
