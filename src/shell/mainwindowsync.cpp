// SD-card synchronisation launcher: options dialog, then one job in a thread.
#include "mainwindow.h"

#include "appdata.h"
#include "foldernesting.h"
#include "jobthread.h"
#include "plindrakeicon.h"
#include "shelllaunchers.h"
#include "shellprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// Both folder selectors share one model, made on first use. The application owns it, so it
// outlives the options dialog and is ready for the next one.
QFileSystemModel* folderModel()
{
  static QFileSystemModel* model = nullptr;
  if (!model) {
    model = new QFileSystemModel(qApp);
    // Only folders are offered as completions.
    model->setFilter(QDir::Dirs);
    // QFileSystemModel loads nothing until it has a root path.
    model->setRootPath("/");
  }
  return model;
}

}  // namespace

// An edit line with a browse button, tied to the caller's string. Each change of the text is
// written straight through path, so the string must live as long as the widget; sdsync passes
// static variables.
QWidget* folderSelectorWidget(QString* path, const QString& caption, QWidget* parent)
{
  QWidget* fsw = new QWidget(parent);
  QLineEdit* le = new QLineEdit(fsw);
  QCompleter* fsc = new QCompleter(fsw);
  QToolButton* btn = new QToolButton(fsw);
  QHBoxLayout* layout = new QHBoxLayout(fsw);

  fsc->setModel(folderModel());
  le->setCompleter(fsc);
  // The text is set before the connection below is made, so filling the line neither rewrites
  // *path nor colours it.
  le->setText(QDir::toNativeSeparators(*path));
  btn->setIcon(PlindrakeIcon("open.png"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  layout->addWidget(le);
  layout->addWidget(btn);

  QObject::connect(le, &QLineEdit::textChanged, fsw, [path, le](const QString& text) {
    *path = text;
    // A folder that does not exist is marked red but still stored. Rejecting it is left to the
    // check that sdsync makes after OK.
    le->setStyleSheet(QFileInfo::exists(text) ? QString() : QString("QLineEdit {color: red;}"));
  });
  QObject::connect(btn, &QToolButton::clicked, fsw, [parent, le, caption]() {
    const QString dir = ShellPrompts::getExistingDirectory(parent, caption, le->text());
    // An empty result means that no folder was chosen, and the old text stays. Otherwise setText
    // fires textChanged, which stores the new path.
    if (!dir.isEmpty()) {
      le->setText(QDir::toNativeSeparators(dir));
      le->setFocus();
    }
  });
  return fsw;
}

void MainWindow::sdsync()
{
  // The choices are static so that they come back at the next call while the program runs. The
  // widgets write to them as the user edits, so changes survive a Cancel too.
  static QString sourcePath;
  static QString destPath;
  static int syncDirection = 0;
  static int compareType = 0;
  static int maxFileSize = 2 * 1024 * 1024;
  static bool dryRun = false;

  const ShellLaunchers& launchers = ShellLaunchers::instance();
  const QString title = tr("Synchronize SD");
  const QIcon icon = PlindrakeIcon("sdsync.png");
  const QString upArrow = QCoreApplication::translate("RawSwitch", "↑") + " ";
  const QString downArrow = QCoreApplication::translate("RawSwitch", "↓") + " ";
  QStringList errorMsgs;

  if (sourcePath.isEmpty())
    sourcePath = g.profile[g.id()].sdPath();
  // The search goes by the SOUNDS folder, but the sync needs its parent. The expression drops the
  // name with the separator before it: "/media/radio/SOUNDS" becomes "/media/radio".
  if (destPath.isEmpty() && launchers.findMassstoragePath)
    destPath = launchers.findMassstoragePath("SOUNDS", false).remove(QRegularExpression("[/\\\\]?SOUNDS"));
  // These messages are only notes at the top of the dialog. The user can still enter the missing
  // folder by hand.
  if (sourcePath.isEmpty())
    errorMsgs << tr("No local SD structure path configured!");
  if (destPath.isEmpty())
    errorMsgs << tr("No Radio or SD card detected!");

  QDialog dlg(this);
  dlg.setWindowTitle(title + tr(" :: Options"));
  dlg.setWindowIcon(icon);
  dlg.setSizeGripEnabled(true);
  dlg.setWindowFlags(dlg.windowFlags() & ~Qt::WindowContextHelpButtonHint);

  QLabel* lblSrc = new QLabel(tr("Local Folder:"), &dlg);
  QWidget* fswSrc = folderSelectorWidget(&sourcePath, lblSrc->text(), &dlg);
  QLabel* lblDst = new QLabel(tr("Radio Folder:"), &dlg);
  QWidget* fswDst = folderSelectorWidget(&destPath, lblDst->text(), &dlg);

  QComboBox* syncDir = new QComboBox(&dlg);
  syncDir->addItem(tr("%1%2 Both directions, to radio folder first").arg(downArrow, upArrow), 0);
  syncDir->addItem(tr("%1%2 Both directions, to local folder first").arg(upArrow, downArrow), 1);
  syncDir->addItem(tr(" %1  Only from local folder to radio folder").arg(downArrow), 2);
  syncDir->addItem(tr(" %1  Only from radio folder to local folder").arg(upArrow), 3);
  // Adding the first item selected it. With no selection, the setCurrentIndex call further down is
  // a real change even for direction 0, so the direction handler runs once before the dialog
  // opens.
  syncDir->setCurrentIndex(-1);

  QComboBox* copyMode = new QComboBox(&dlg);
  copyMode->setToolTip(tr("How to handle overwriting files which already exist in the destination folder."));
  copyMode->addItem(tr("Copy only if newer and different (compare contents)"), 0);
  copyMode->addItem(tr("Copy only if newer (do not compare contents)"), 1);
  copyMode->addItem(tr("Copy only if different (ignore file time stamps)"), 2);
  copyMode->addItem(tr("Always copy (force overwite existing files)"), 3);

  QSpinBox* maxSize = new QSpinBox(&dlg);
  // The box starts out counting in KB, up to 102400 KB or 100 MB. Its valueChanged handler
  // switches between KB and MB.
  maxSize->setRange(0, 100 * 1024);
  maxSize->setAccelerated(true);
  maxSize->setSpecialValueText(tr("Any size"));
  maxSize->setToolTip(tr("Skip files larger than this size. Enter zero for unlimited."));
  maxSize->setGroupSeparatorShown(true);
  // Numbers as the program's language writes them.
  if (!g.locale().isEmpty())
    maxSize->setLocale(QLocale(g.locale()));

  QCheckBox* testRun = new QCheckBox(tr("Test-run only"), &dlg);
  testRun->setToolTip(tr("Run as normal but do not actually copy anything. Useful for verifying results before real "
                         "sync."));

  QHBoxLayout* szLayout = new QHBoxLayout();
  szLayout->addWidget(maxSize, 1);
  szLayout->addWidget(testRun, 0);

  QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);

  QGridLayout* layout = new QGridLayout(&dlg);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  int row = 0;
  if (!errorMsgs.isEmpty()) {
    QLabel* notes = new QLabel(errorMsgs.join("\n"), &dlg);
    notes->setStyleSheet("QLabel { color: red; }");
    layout->addWidget(notes, row++, 0, 1, 2);
  }
  layout->addWidget(lblSrc, row, 0);
  layout->addWidget(fswSrc, row++, 1);
  layout->addWidget(lblDst, row, 0);
  layout->addWidget(fswDst, row++, 1);
  layout->addWidget(new QLabel(tr("Sync. Direction:"), &dlg), row, 0);
  layout->addWidget(syncDir, row++, 1);
  layout->addWidget(new QLabel(tr("Existing Files:"), &dlg), row, 0);
  layout->addWidget(copyMode, row++, 1);
  layout->addWidget(new QLabel(tr("Max. File Size:"), &dlg), row, 0);
  layout->addLayout(szLayout, row++, 1);
  layout->addWidget(buttons, row++, 0, 1, 2);
  layout->setRowStretch(row, 1);

  connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // The static variables need no capture, so these handlers hold only the widgets they read.
  connect(testRun, &QCheckBox::toggled, &dlg, [](bool on) { dryRun = on; });
  connect(copyMode, QOverload<int>::of(&QComboBox::currentIndexChanged), &dlg,
          [copyMode](int) { compareType = copyMode->currentData().toInt(); });
  connect(syncDir, QOverload<int>::of(&QComboBox::currentIndexChanged), &dlg, [syncDir, copyMode](int) {
    const int dir = syncDir->currentData().toInt();
    const int alwaysIdx = copyMode->findData(3);
    const bool oneWay = (dir == 2 || dir == 3);
    // The combo box's standard item model keeps an item's flags under this role. 33 is selectable
    // (1) plus enabled (32), and 0 greys the entry out, so "Always copy" can be picked only for a
    // one-way sync.
    copyMode->setItemData(alwaysIdx, oneWay ? 33 : 0, Qt::UserRole - 1);
    // Greying out an entry does not deselect it, so a two-way sync moves the choice back to mode
    // 0. That change runs the handler above, which updates compareType.
    if (!oneWay && copyMode->currentIndex() == alwaysIdx)
      copyMode->setCurrentIndex(copyMode->findData(0));
    syncDirection = dir;
  });
  // Keeps the box in KB below 10 MB and in MB from there on. The "multi" property holds the bytes
  // per unit now shown, or 0 before the first run. The initial 2048 becomes "2048 KB" and 2048 *
  // 1024 = 2097152 bytes; reaching 10240 KB turns into 10 MB.
  connect(maxSize, QOverload<int>::of(&QSpinBox::valueChanged), &dlg, [maxSize](int value) {
    // Without the blocker, setMaximum and setValue would call this handler again before "multi"
    // holds the new unit.
    const QSignalBlocker blocker(maxSize);
    const int multi = maxSize->property("multi").toInt();
    int unit = multi;
    if (value >= 10 * 1024 && multi != 1024 * 1024) {
      unit = 1024 * 1024;
      value /= 1024;
      maxSize->setMaximum(100);
      maxSize->setValue(value);
      maxSize->setSingleStep(1);
      maxSize->setSuffix(tr(" MB"));
    }
    else if ((value >= 10 && !multi) || (value < 10 && multi != 1024)) {
      if (multi == 1024 * 1024)
        value *= 1024;
      // One step down from 10 MB arrives as 9, or 9216 KB. It is replaced by 10208 KB, one 32 KB
      // step below 10 MB, so that stepping runs evenly across the change of unit.
      if (value == 9 * 1024)
        value = 10 * 1024 - 32;
      unit = 1024;
      // The maximum must rise before the value is set, or a value such as 10208 would be cut to
      // the 100 allowed in MB.
      maxSize->setMaximum(100 * 1024);
      maxSize->setValue(value);
      maxSize->setSingleStep(32);
      maxSize->setSuffix(tr(" KB"));
    }
    maxSize->setProperty("multi", unit);
    // The largest value, 100 MB, is 104857600 bytes and fits an int. Zero stays zero and stands
    // for no limit.
    maxFileSize = value * unit;
  });

  // The stored choices go in after the connections, so the handlers set the unit, the suffix and
  // the state of "Always copy". A stored value equal to the widget's present one fires no signal,
  // and its variable is already right.
  copyMode->setCurrentIndex(copyMode->findData(compareType, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
  syncDir->setCurrentIndex(syncDir->findData(syncDirection, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
  maxSize->setValue(maxFileSize / 1024);
  testRun->setChecked(dryRun);

  // The same dialog opens again with its entries kept until the folders pass the checks or the
  // user cancels.
  while (true) {
    if (dlg.exec() != QDialog::Accepted)
      return;
    errorMsgs.clear();
    // Equal paths get their own message, and the nesting test is made only for two different,
    // non-empty paths.
    if (sourcePath == destPath)
      errorMsgs << tr("Source and destination folders are the same!");
    else if (!sourcePath.isEmpty() && !destPath.isEmpty() && foldersNested(sourcePath, destPath))
      errorMsgs << tr("One of the source and destination folders lies inside the other!");
    if (sourcePath.isEmpty() || !QFileInfo::exists(sourcePath))
      errorMsgs << tr("Source folder not found: %1").arg(sourcePath);
    if (destPath.isEmpty() || !QFileInfo::exists(destPath))
      errorMsgs << tr("Destination folder not found: %1").arg(destPath);
    if (errorMsgs.isEmpty())
      break;
    ShellPrompts::warning(this, title + tr(" :: Error"), errorMsgs.join("\n"));
  }

  if (!launchers.progressDialog || !launchers.syncProcess)
    return;
  QObject* progress = nullptr;
  QDialog* progressDlg = launchers.progressDialog(this, title + tr(" :: Progress"), icon, &progress);
  QObject* syncProcess = launchers.syncProcess(sourcePath, destPath, syncDirection, compareType,
                                               qint64(maxFileSize), dryRun);
  // Deleting a null pointer does nothing, so this releases whichever of the two was made.
  if (!progressDlg || !progress || !syncProcess) {
    delete syncProcess;
    delete progressDlg;
    return;
  }
  // The method returns while the job is still running, so the progress window has to delete
  // itself.
  progressDlg->setAttribute(Qt::WA_DeleteOnClose);
  // The window's close stops the job and waits for it (closeEvent).
  JobThread* syncThread = new JobThread(syncProcess, this);
  // The job and the progress objects are known here only as QObject and QDialog, so signals and
  // slots are matched by name at run time. Renaming one of them still compiles, but the connection
  // then fails with just a warning.
  connect(this, SIGNAL(startSync()), syncProcess, SLOT(run()));
  connect(syncThread, &QThread::finished, syncThread, &QObject::deleteLater);
  connect(syncProcess, SIGNAL(fileCountChanged(int)), progress, SLOT(setMaximum(int)));
  connect(syncProcess, SIGNAL(progressStep(int)), progress, SLOT(setValue(int)));
  connect(syncProcess, SIGNAL(progressMessage(QString, int)), progress, SLOT(addMessage(QString, int)));
  connect(syncProcess, SIGNAL(statusMessage(QString)), progress, SLOT(setInfo(QString)));
  connect(syncProcess, SIGNAL(started()), progressDlg, SLOT(setProcessStarted()));
  connect(syncProcess, SIGNAL(finished()), progressDlg, SLOT(setProcessStopped()));
  connect(syncProcess, SIGNAL(finished()), this, SLOT(alertSyncFinished()));
  // Rejecting the window only stops the job; the thread's end deletes it.
  connect(progressDlg, SIGNAL(rejected()), syncProcess, SLOT(stop()));

  syncThread->start(QThread::InheritPriority);
  // A new connection carries this run's start only.
  emit startSync();
  // startSync belongs to the window and serves each run, so a job left connected would be started
  // again by the next sync.
  disconnect(this, SIGNAL(startSync()), syncProcess, SLOT(run()));
}

void MainWindow::alertSyncFinished()
{
  // With a duration of 0 the alert lasts until the window becomes active. It shows nothing if the
  // user is already in it.
  QApplication::alert(this, 0);
}
