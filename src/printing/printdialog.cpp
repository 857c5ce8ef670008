/*
 * Renders the report of one model as HTML, shows it in a window, and sends it to a printer or to a
 * PDF, ODT or HTML file. PrintDialog fills its text edit through render(), and the export and
 * print slots hand that edit's document to the static ReportWriter helpers. printModelToFile()
 * takes the same route with a document of its own and no window. Failures travel back as false
 * plus a text, which the interactive paths show in a message box. installPrintingLaunchers() must
 * run before the shell can open any of this through ShellLaunchers.
 */
#include "printdialog.h"
#include "ui_printdialog.h"

#include "comparedialog.h"
#include "htmlhelpers.h"
#include "listedmodel.h"
#include "mdichild.h"
#include "modeldata.h"
#include "plindrakeicon.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "styleeditdialog.h"
#include "treemodel.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTimer>

#include <memory>

// ---------------------------------------------------------------- ReportWriter

ReportWriter::Format ReportWriter::formatForFile(QString& fileName)
{
  // Only the comparison uses the lower-case copy; the caller's name keeps its case. "Report.ODT"
  // stays as it is, while "report.txt" becomes "report.txt.pdf".
  const QString lower = fileName.toLower();
  if (lower.endsWith(".odt"))
    return FORMAT_ODT;
  if (lower.endsWith(".htm") || lower.endsWith(".html"))
    return FORMAT_HTML;
  if (!lower.endsWith(".pdf"))
    fileName += ".pdf";
  return FORMAT_PDF;
}

void ReportWriter::reportOutcome(QWidget* parent, const QString& title, bool written, const QString& fileName,
                                 const QString& error)
{
  if (written)
    ShellPrompts::information(parent, title, tr("The report was written to %1.").arg(QDir::toNativeSeparators(fileName)));
  else
    ShellPrompts::critical(parent, title, error);
}

// The resolution a printer in screen-resolution mode would use.
static int screenResolution()
{
  // Without a primary screen, or with a reported dpi that rounds to 0, the result is 96, so
  // callers can divide by it or scale with it.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 0;
  return dpi > 0 ? dpi : 96;
}

// Works on a clone because margin and page size are changed for the device; the document on
// display keeps its own layout. It returns nothing, so callers have to detect failure themselves:
// write() looks for an empty buffer, print() asks for the printer state.
void ReportWriter::printPaged(QTextDocument* document, QPagedPaintDevice* device)
{
  // Laid out on the device's page as it is, inside the page margins: Qt adds a
  // document margin of 2 cm of its own to a document without a page size.
  std::unique_ptr<QTextDocument> copy(document->clone());
  // Carries over the wrap mode the dialog set on its text edit, so values stay unbroken on paper
  // too.
  copy->setDefaultTextOption(document->defaultTextOption());
  copy->setDocumentMargin(0);
  // Converts device pixels to screen pixels, the unit the document is laid out in. At 96 dpi on
  // screen and 1200 dpi on the device the factor is 0.08, so a printable width of 9000 becomes
  // 720. qMax keeps a device that reports 0 dpi from causing a division by zero.
  const qreal toScreen = qreal(screenResolution()) / qMax(1, device->logicalDpiX());
  copy->setPageSize(QSizeF(device->width(), device->height()) * toScreen);
  copy->print(device);
}

// Renders into memory first and opens the target only afterwards, so a failed rendering never
// touches an existing file. The orientation matters for PDF only; the ODT and HTML branch does not
// use it. error may be null and is set only on failure.
bool ReportWriter::write(QTextDocument* document, const QString& fileName, Format format,
                         QPageLayout::Orientation orientation, QString* error)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool rendered = true;
  if (format == FORMAT_PDF) {
    // The writer lives in this block so that it is finished with the buffer before the buffer is
    // closed and read.
    QPdfWriter pdf(&buffer);
    pdf.setResolution(screenResolution());
    pdf.setPageOrientation(orientation);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setCreator(QGuiApplication::applicationName());
    printPaged(document, &pdf);
  }
  else {
    QTextDocumentWriter writer(&buffer, format == FORMAT_ODT ? "odf" : "html");
    rendered = writer.write(document);
  }
  buffer.close();
  // rendered stays true on the PDF path, so there an empty buffer is the only sign of failure.
  if (!rendered || buffer.data().isEmpty()) {
    if (error)
      *error = tr("Cannot write the report to %1: the document could not be rendered.")
                 .arg(QDir::toNativeSeparators(fileName));
    return false;
  }

  // The file is replaced only when every byte reached the disk.
  QSaveFile file(fileName);
  // The steps run in order and stop at the first failure. write() returns -1 on error, which
  // differs from the size just as a short count does.
  if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
    if (error)
      *error = tr("Cannot write the report to %1:\n%2").arg(QDir::toNativeSeparators(fileName), file.errorString());
    // Drops the temporary file, leaving any earlier report under this name as it was. The error
    // text is taken before this call.
    file.cancelWriting();
    return false;
  }
  return true;
}

bool ReportWriter::print(QTextDocument* document, QPrinter* printer, QString* error)
{
  printPaged(document, printer);
  if (printer->printerState() == QPrinter::Error) {
    if (error)
      *error = tr("The printer reported an error; the report may not have been printed.");
    return false;
  }
  return true;
}

// Cancelling the printer choice is no failure: nothing is shown and error stays as it was. The
// printer lives on the stack, so printing has to finish before this returns.
void ReportWriter::printWithDialog(QTextDocument* document, QWidget* parent, const QString& title, QString* error)
{
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted)
    return;
  QString reason;
  if (!print(document, &printer, &reason)) {
    if (error)
      *error = reason;
    ShellPrompts::critical(parent, title, reason);
  }
}

// ---------------------------------------------------------------- PrintDialog

PrintDialog::PrintDialog(QWidget* parent, Firmware* firmware, GeneralSettings& generalSettings, ModelData& model,
                         const QString& filename) :
  QDialog(parent),
  filename(filename),
  generalSettings(generalSettings),
  model(&model),
  ui(new Ui_PrintDialog),
  multiModelPrinter(firmware)
{
  initPrintingResources();
  ui->setupUi(this);
  // Values, times and percentages are never broken inside themselves.
  ui->textEdit->setWordWrapMode(QTextOption::WordWrap);
  setWindowIcon(PlindrakeIcon("print.png"));
  multiModelPrinter.setModel(0, &model, &generalSettings);
  render();

  if (!filename.isEmpty()) {
    if (!printToFile())
      ShellPrompts::critical(this, tr("Print to file"), error);
    // The close waits for the event loop, because the caller can show the dialog only after this
    // constructor has returned.
    QTimer::singleShot(0, this, &PrintDialog::autoClose);
  }
}

PrintDialog::~PrintDialog()
{
  delete ui;
}

QTextDocument* PrintDialog::reportDocument() const
{
  return ui->textEdit->document();
}

void PrintDialog::setModel(const ModelData& model)
{
  // The parameter hides the member, hence this->. The pointer supplies the title and slot 0 of the
  // printer supplies the report, so both have to change together before render().
  this->model = &model;
  multiModelPrinter.setModel(0, &model, &generalSettings);
  render();
}

void PrintDialog::render()
{
  // The title names the model the report shows.
  setWindowTitle(QString::fromLatin1(model->name));
  // The printer gets the same document that setHtml() then fills, and the HTML is kept for
  // reportHtml().
  html = multiModelPrinter.print(ui->textEdit->document());
  ui->textEdit->setHtml(html);
}

void PrintDialog::autoClose()
{
  close();
}

// May append ".pdf" to the caller's name, so afterwards fileName is the file really written. error
// is cleared first because write() sets it only on failure; after a success lastError() is empty.
bool PrintDialog::writeReport(QString& fileName)
{
  const ReportWriter::Format format = ReportWriter::formatForFile(fileName);
  error.clear();
  return ReportWriter::write(ui->textEdit->document(), fileName, format, QPageLayout::Portrait, &error);
}

bool PrintDialog::printToFile()
{
  // Guards against an empty name, which formatForFile() would turn into ".pdf". Calling this again
  // is harmless to the name, since a suffix added the first time is then recognised.
  if (filename.isEmpty())
    return false;
  return writeReport(filename);
}

void PrintDialog::on_printButton_clicked()
{
  ReportWriter::printWithDialog(ui->textEdit->document(), this, tr("Print Document"), &error);
}

void PrintDialog::on_printFileButton_clicked()
{
  const QString fileName = ShellPrompts::getSaveFileName(
    this, tr("Select PDF output file"), QString(),
    tr("PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)"));
  if (fileName.isEmpty())
    return;
  // writeReport() needs a name it can change; the message then shows "x.pdf" when the user typed
  // just "x".
  QString written = fileName;
  const bool ok = writeReport(written);
  ReportWriter::reportOutcome(this, tr("Print to file"), ok, written, error);
}

void PrintDialog::on_styleButton_clicked()
{
  // The report is built again only after the editor was accepted; cancelling leaves the shown text
  // alone.
  StyleEditDialog dialog(this, "modelprt.css");
  if (dialog.exec() == QDialog::Accepted)
    render();
}

bool PrintDialog::printModelToFile(Firmware* firmware, const GeneralSettings& generalSettings, const ModelData& model,
                                   const QString& fileName, QString* error)
{
  initPrintingResources();
  // Checked before the suffix is added, since an empty name would otherwise become ".pdf" and pass
  // as a real one.
  if (fileName.isEmpty()) {
    if (error)
      *error = tr("No file name to print to.");
    return false;
  }
  MultiModelPrinter printer(firmware);
  printer.setModel(0, &model, &generalSettings);
  QTextDocument document;
  document.setHtml(printer.print(&document));
  QString name = fileName;
  const ReportWriter::Format format = ReportWriter::formatForFile(name);
  return ReportWriter::write(&document, name, format, QPageLayout::Portrait, error);
}

// ---------------------------------------------------------------- launchers

void installPrintingLaunchers()
{
  ShellLaunchers& launchers = ShellLaunchers::instance();
  launchers.printPreview = [](QWidget* parent, Firmware* firmware, RadioData& radioData, int modelIndex) {
    // An index outside the list opens nothing, and the caller is not told. The check must come
    // before models[modelIndex] is bound to the dialog by reference.
    if (modelIndex < 0 || modelIndex >= radioData.models.size())
      return;
    PrintDialog* dialog = new PrintDialog(parent, firmware, radioData.generalSettings, radioData.models[modelIndex]);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only a parent that is an MdiChild gives the dialog a list to follow; with another parent it
    // keeps the model it was opened with.
    if (MdiChild* document = qobject_cast<MdiChild*>(parent)) {
      // The window shows its model wherever the document moves it, and closes when it leaves.
      ListedModel* listed = new ListedModel(document->getModelsListModel(), radioData, modelIndex, dialog);
      // dialog is the context object of the connection, so Qt drops the lambda, and the pointers
      // it captured, when the dialog is destroyed.
      QObject::connect(listed, &ListedModel::moved, dialog, [dialog, listed]() { dialog->setModel(*listed->model()); });
      QObject::connect(listed, &ListedModel::lost, dialog, &QWidget::close);
    }
    dialog->show();
  };
  launchers.printToFile = [](QWidget*, Firmware* firmware, GeneralSettings& settings, ModelData& model,
                             const QString& fileName, QString* error) {
    return PrintDialog::printModelToFile(firmware, settings, model, fileName, error);
  };
  // The window is returned without being shown here, and it deletes itself once closed.
  launchers.compare = [](QWidget* parent, Firmware* firmware) -> QWidget* {
    CompareDialog* dialog = new CompareDialog(parent, firmware);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
  };
}
