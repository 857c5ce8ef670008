/*
 * Builds the form shared by the contributors and release notes windows.
 */
#include "htmldialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QTextBrowser>

void Ui_HtmlDialog::setupUi(QDialog* dialog)
{
  dialog->setObjectName(QStringLiteral("HtmlDialog"));
  dialog->resize(700, 500);
  gridLayout = new QGridLayout(dialog);
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  textEditor = new QTextBrowser(dialog);
  textEditor->setObjectName(QStringLiteral("textEditor"));
  textEditor->setReadOnly(true);
  textEditor->setOpenExternalLinks(true);
  gridLayout->addWidget(textEditor, 0, 0);
  // Left empty here; the dialogs that use the form set their own title after setupUi().
  dialog->setWindowTitle(QString());
}
