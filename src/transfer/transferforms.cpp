/*
 * Builds file dialog filters, backup paths and rows of widgets for windows that write files to a
 * radio. backupFolder() is the root of the backup part: backupFileName() puts its path there and
 * backupProblem() tests it, so both speak of the same folder. The widget helpers fill a layout
 * supplied by the caller and hand the widgets back without connecting signals, so behaviour stays
 * with the caller.
 */
#include "transferforms.h"

#include "appdata.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>

namespace TransferForms {

// Double semicolons separate the choices in a Qt file dialog; the first one, covering all three
// suffixes, is preselected by default.
QString firmwareFileFilter()
{
  const QString files = QCoreApplication::translate("Plindrake", "files");
  return "FLASH " + files + " (*.bin *.hex *.dfu);;" + "BIN " + files + " (*.bin);;" + "HEX " + files +
         " (*.hex);;" + "DFU " + files + " (*.dfu)";
}

QString eepromFileFilter()
{
  const QString files = QCoreApplication::translate("Plindrake", "files");
  return "EEPROM " + files + " (*.bin *.hex);;" + "BIN " + files + " (*.bin);;" + "HEX " + files + " (*.hex)";
}

QString imageFormats()
{
  QString formats;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    formats += " *." + QString::fromLatin1(format);
  return formats;
}

// The result is still empty when neither folder is set, a case backupProblem() reports before
// anything else.
QString backupFolder()
{
  const QString folder = g.profile[g.id()].pBackupDir();
  return folder.isEmpty() ? g.backupDir() : folder;
}

// The time runs from year down to second, so names sort by age. The folder is not checked here;
// that is the job of backupProblem().
QString backupFileName()
{
  return backupFolder() + "/backup-" + QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss") + ".bin";
}

// The order of the tests matters: QDir takes an empty path as the current directory, which exists,
// so an unset folder has to be caught first.
QString backupProblem()
{
  const QString folder = backupFolder();
  if (folder.isEmpty()) {
    return QCoreApplication::translate("TransferForms",
                                       "No backup can be made: no backup folder is set in the settings. Untick the "
                                       "box to write without a backup.");
  }
  if (!QDir(folder).exists()) {
    return QCoreApplication::translate("TransferForms",
                                       "No backup can be made: the backup folder %1 does not exist. Untick the box to "
                                       "write without a backup.")
      .arg(QDir::toNativeSeparators(folder));
  }
  // Tried, not judged from the permissions: a read-only card or mount refuses even root.
  QTemporaryFile probe(folder + "/.backup-XXXXXX");
  // Opening replaces the X's with a unique name, so no existing file is touched, and the probe is
  // deleted when it goes out of scope.
  if (!probe.open()) {
    return QCoreApplication::translate("TransferForms",
                                       "No backup can be made: the backup folder %1 cannot be written to. Untick the "
                                       "box to write without a backup.")
      .arg(QDir::toNativeSeparators(folder));
  }
  return QString();
}

// The caller sets the text, for instance from backupProblem(), and shows the label when there is
// something to say.
QLabel* addBackupNote(QWidget* parent, QBoxLayout* layout)
{
  QLabel* note = new QLabel(parent);
  note->setObjectName("backupNote");
  note->setWordWrap(true);
  note->setStyleSheet("color: red;");
  note->hide();
  layout->addWidget(note);
  return note;
}

// The button pointer is written unconditionally, so it must not be null. The parent owns both
// widgets, and the name line takes the row's spare width.
QLineEdit* addFileRow(QWidget* parent, QBoxLayout* layout, const char* editName, const char* buttonName,
                      QPushButton** button)
{
  QHBoxLayout* row = new QHBoxLayout();
  QLineEdit* edit = new QLineEdit(parent);
  edit->setObjectName(editName);
  edit->setReadOnly(true);
  edit->setMinimumWidth(360);
  *button = new QPushButton(QCoreApplication::translate("TransferForms", "Load..."), parent);
  (*button)->setObjectName(buttonName);
  row->addWidget(edit, 1);
  row->addWidget(*button);
  layout->addLayout(row);
  return edit;
}

// Both out pointers must be valid. The write button stays disabled until the caller has something
// to write and enables it.
void addWriteButtons(QWidget* parent, QBoxLayout* layout, QPushButton** cancel, QPushButton** burn)
{
  QHBoxLayout* row = new QHBoxLayout();
  *cancel = new QPushButton(QCoreApplication::translate("TransferForms", "Cancel"), parent);
  (*cancel)->setObjectName("cancelButton");
  *burn = new QPushButton(QCoreApplication::translate("TransferForms", "Write to TX"), parent);
  (*burn)->setObjectName("burnButton");
  (*burn)->setEnabled(false);
  row->addStretch(1);
  row->addWidget(*cancel);
  row->addWidget(*burn);
  layout->addLayout(row);
}

}  // namespace TransferForms
