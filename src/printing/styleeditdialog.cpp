/*
 * Lets the user edit a report style sheet as plain text and stores the result through Stylesheet.
 * Opening loads the effective sheet; typing and the default button only set the flags dataChanged
 * and resetPending. Files change only in update(), when OK is pressed, so cancelling leaves the
 * custom copy alone. Acceptance is what tells PrintDialog to build its report again.
 */
#include "styleeditdialog.h"
#include "ui_styleeditdialog.h"

#include "plindrakeicon.h"
#include "shellprompts.h"

#include <QFont>

StyleEditDialog::StyleEditDialog(QWidget* parent, const QString& name) :
  QDialog(parent),
  ui(new Ui_StyleEditDialog),
  stylesheet(name),
  dataChanged(false),
  resetPending(false)
{
  ui->setupUi(this);
  ui->pbOK->setShortcut(QKeySequence());
  setWindowIcon(PlindrakeIcon("edit.png"));

  // A failed load is reported but the dialog still opens, with an empty editor, since Stylesheet
  // clears its text before reading.
  if (!stylesheet.load(Stylesheet::STYLE_TYPE_EFFECTIVE)) {
    ShellPrompts::critical(this, tr("Style Sheet Editor"),
                           tr("Cannot retrieve style %1\nError: %2").arg(stylesheet.name(), stylesheet.errormsg()));
  }
  ui->pteStyle->setFont(QFont("monospace", 10));
  // Filled before textChanged is connected; otherwise the initial text would count as an edit.
  ui->pteStyle->setPlainText(stylesheet.text());

  connect(ui->pteStyle, &QPlainTextEdit::textChanged, this, &StyleEditDialog::changed);
  connect(ui->pbDefault, &QPushButton::clicked, this, &StyleEditDialog::resetToDefault);
  connect(ui->pbCancel, &QPushButton::clicked, this, &StyleEditDialog::reject);
  connect(ui->pbOK, &QPushButton::clicked, this, &StyleEditDialog::update);
}

StyleEditDialog::~StyleEditDialog()
{
  delete ui;
}

QString StyleEditDialog::styleText() const
{
  return ui->pteStyle->toPlainText();
}

void StyleEditDialog::changed()
{
  dataChanged = true;
}

void StyleEditDialog::resetToDefault()
{
  if (!stylesheet.load(Stylesheet::STYLE_TYPE_DEFAULT)) {
    ShellPrompts::critical(this, tr("Style Sheet Editor"),
                           tr("Cannot retrieve default style %1\nError: %2")
                             .arg(stylesheet.name(), stylesheet.errormsg()));
  }
  ui->pteStyle->setPlainText(stylesheet.text());
  // setPlainText() has just fired textChanged and so set this flag through changed(). Clearing it
  // must come after, or OK would save the default text as a custom copy.
  dataChanged = false;
  resetPending = true;
}

void StyleEditDialog::update()
{
  // Edits win over a pending reset: reset followed by typing saves the edited default as the
  // custom copy. With neither flag set, the dialog is accepted without touching a file.
  if (dataChanged) {
    stylesheet.setText(ui->pteStyle->toPlainText());
    if (!stylesheet.update()) {
      // Keep the dialog and the text, so nothing typed is lost.
      ShellPrompts::critical(this, tr("Style Sheet Editor"),
                             tr("Cannot update custom style %1\nError: %2")
                               .arg(stylesheet.name(), stylesheet.errormsg()));
      return;
    }
  }
  else if (resetPending) {
    // A missing custom copy is no error here.
    stylesheet.deleteCustom();
  }
  accept();
}
