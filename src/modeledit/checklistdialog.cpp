/*
 * Edits a model's checklist as plain text. The constructor derives the file path from the radio
 * profile's SD-card folder and the model name, loads the file if it exists, and then starts
 * listening for edits. Import replaces the text in the editor without touching the checklist file.
 * OK writes the file if textEdited is set and closes the dialog once the write succeeds; Cancel
 * closes it without writing.
 */
#include "checklistdialog.h"
#include "appdata.h"
#include "plindrakeicon.h"
#include "regularfile.h"
#include "shellprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

ChecklistDialog::ChecklistDialog(QWidget * parent, QString modelName) :
  QDialog(parent),
  textEdited(false)
{
  setObjectName("ChecklistDialog");
  setWindowTitle(tr("Edit Checklist"));
  setWindowIcon(PlindrakeIcon("edit.png"));
  QVBoxLayout * layout = new QVBoxLayout(this);
  file = new QLabel(tr("File: unknown"), this);
  file->setObjectName("file");
  file->setWordWrap(true);
  pteCheck = new QPlainTextEdit(this);
  pteCheck->setObjectName("pteCheck");
  QFont monospace("Monospace");
  monospace.setStyleHint(QFont::TypeWriter);
  pteCheck->setFont(monospace);
  pteCheck->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves on to the buttons instead of typing a tab character into the checklist.
  pteCheck->setTabChangesFocus(true);
  QLabel * note = new QLabel(tr("Please note, the maximum width displayable is radio model limited. Also, renaming "
                                "the model will break the link to this checklist file."),
                             this);
  note->setObjectName("label");
  note->setWordWrap(true);
  QHBoxLayout * buttons = new QHBoxLayout();
  pbImport = new QPushButton(tr("&Import..."), this);
  pbImport->setObjectName("pbImport");
  pbCancel = new QPushButton(tr("&Cancel"), this);
  pbCancel->setObjectName("pbCancel");
  pbOK = new QPushButton(tr("&OK"), this);
  pbOK->setObjectName("pbOK");
  // Keeps OK from becoming the button that Enter presses while the focus is elsewhere.
  pbOK->setAutoDefault(false);
  pbOK->setDefault(false);
  buttons->addStretch();
  buttons->addWidget(pbImport);
  buttons->addWidget(pbCancel);
  buttons->addWidget(pbOK);
  layout->addWidget(file);
  layout->addWidget(pteCheck, 1);
  layout->addWidget(note);
  layout->addLayout(buttons);
  setTabOrder(pteCheck, pbOK);
  setTabOrder(pbOK, pbCancel);
  setTabOrder(pbCancel, pbImport);

  const QString sdPath = g.profile[g.id()].sdPath();
  modelsFolder = sdPath + "/MODELS/";
  // checklistFile stays empty in this case, and writeFile() refuses to save on that sign.
  if (sdPath.isEmpty()) {
    // Without an SD-card folder there is no place for the file.
    file->setText(tr("File: none, no SD card folder is set in the radio profile."));
  }
  else {
    checklistFile = QDir::toNativeSeparators(modelsFolder + checklistFileName(modelName));
    file->setText(tr("File: ") + checklistFile);
    // A model without a checklist yet is normal, so a missing file opens as empty text with no
    // message; an existing one that cannot be read is reported.
    pteCheck->setPlainText(readFile(checklistFile, QFile::exists(checklistFile)));
  }

  // Connected after the text is loaded, so that loading does not set textEdited.
  connect(pteCheck, &QPlainTextEdit::textChanged, this, &ChecklistDialog::changed);
  connect(pbImport, &QPushButton::clicked, this, &ChecklistDialog::import);
  connect(pbCancel, &QPushButton::clicked, this, &ChecklistDialog::reject);
  connect(pbOK, &QPushButton::clicked, this, &ChecklistDialog::update);
}

ChecklistDialog::~ChecklistDialog()
{
}

QString ChecklistDialog::checklistFileName(const QString & modelName)
{
  // With the separators and ".." replaced, the result is a single file name: "My Plane/.." becomes
  // "My_Plane___.txt". Different model names can share a file, as "A B" and "A_B" do.
  QString name = modelName;
  name.replace(' ', '_');
  name.replace('/', '_');
  name.replace('\\', '_');
  name.replace("..", "__");
  return name + ".txt";
}

void ChecklistDialog::showError(const QString & text)
{
  ShellPrompts::critical(this, tr("Model Checklist"), text);
}

void ChecklistDialog::changed()
{
  textEdited = true;
}

QString ChecklistDialog::readFile(const QString & path, bool showErrors)
{
  if (path.isNull())
    return QString();
  // Only a regular file is opened: a named pipe would block, a device may act.
  if (QFileInfo::exists(path) && !RegularFile::isRegular(path)) {
    if (showErrors)
      showError(tr("Cannot open file %1:\n%2.").arg(QDir::toNativeSeparators(path), RegularFile::tr("Not a regular file")));
    return QString();
  }
  QFile source(path);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    if (showErrors)
      showError(tr("Cannot open file %1:\n%2.").arg(QDir::toNativeSeparators(path), source.errorString()));
    return QString();
  }
  QTextStream stream(&source);
  const QString text = stream.readAll();
  if (stream.status() != QTextStream::Ok) {
    // A read that fails midway is reported whatever showErrors says, and the part already read is
    // dropped.
    showError(tr("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path), source.errorString()));
    return QString();
  }
  // A null text means failure to the caller, so an empty file must return an empty text that is
  // not null.
  return text.isNull() ? QString("") : text;
}

void ChecklistDialog::import()
{
  const QString chosen = ShellPrompts::getOpenFileName(this, tr("Open Checklist"), modelsFolder,
                                                       tr("Checklist Files (*.txt)"));
  if (!chosen.isEmpty()) {
    // A failed read leaves the editor as it was, while an empty file clears it.
    const QString text = readFile(chosen, true);
    if (!text.isNull())
      pteCheck->setPlainText(text);
  }
  textEdited = true;
}

bool ChecklistDialog::writeFile()
{
  if (checklistFile.isEmpty()) {
    showError(tr("No SD card folder is set in the radio profile: the checklist cannot be saved."));
    return false;
  }
  QFile target(checklistFile);
  // A path that does not exist yet passes this test, and open() creates the file. The folder must
  // already be there, since QFile does not create folders.
  if (QFileInfo::exists(checklistFile) && !RegularFile::isRegular(checklistFile)) {
    showError(tr("Cannot open file for writing %1:\n%2.").arg(checklistFile, RegularFile::tr("Not a regular file")));
    return false;
  }
  if (!target.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
    showError(tr("Cannot open file for writing %1:\n%2.").arg(checklistFile, target.errorString()));
    return false;
  }
  QTextStream stream(&target);
  stream << pteCheck->toPlainText();
  // Pushes the stream's buffered text to the file, so that the status below covers the whole text.
  stream.flush();
  if (stream.status() != QTextStream::Ok) {
    showError(tr("Cannot write to file %1:\n%2.").arg(checklistFile, target.errorString()));
    if (!target.flush())
      showError(tr("Cannot write file %1:\n%2.").arg(checklistFile, target.errorString()));
    return false;
  }
  // Closing writes what the file object still buffers, so a full disk may show up just here; the
  // error is therefore read afterwards.
  target.close();
  if (target.error() != QFileDevice::NoError) {
    showError(tr("Cannot write file %1:\n%2.").arg(checklistFile, target.errorString()));
    return false;
  }
  return true;
}

// Text that was not edited is not written, so opening and confirming an absent checklist creates
// no file.
void ChecklistDialog::update()
{
  // A failed write keeps the dialog open with its text.
  if (textEdited && !writeFile())
    return;
  accept();
}
