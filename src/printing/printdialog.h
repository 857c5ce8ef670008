#pragma once

#include "multimodelprinter.h"

#include <QDialog>
#include <QPageLayout>
#include <QString>

class Firmware;
class GeneralSettings;
class ModelData;
class QTextDocument;
class Ui_PrintDialog;

// Writes a report document to a file. Every failure (a folder that cannot be
// written, a full disk) comes back as false with a text for the user.
class ReportWriter
{
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)

  public:
    enum Format {
      FORMAT_PDF,
      FORMAT_ODT,
      FORMAT_HTML,
    };

    // The format of a file name by its suffix; a name without one of ".odt", ".pdf",
    // ".htm" or ".html" (any case) gets ".pdf" appended.
    static Format formatForFile(QString& fileName);
    static bool write(QTextDocument* document, const QString& fileName, Format format,
                      QPageLayout::Orientation orientation, QString* error);
    // Prints to a printer; false with a reason when the printer reports an error.
    static bool print(QTextDocument* document, class QPrinter* printer, QString* error);
    // Asks for a printer under title (10 mm margins) and prints there; a printer error is kept in
    // error and shown under the same title.
    static void printWithDialog(QTextDocument* document, QWidget* parent, const QString& title, QString* error);
    // Tells under `title` where a report the user asked for was written, or why it was not.
    static void reportOutcome(QWidget* parent, const QString& title, bool written, const QString& fileName,
                              const QString& error);

  private:
    static void printPaged(QTextDocument* document, class QPagedPaintDevice* device);
};

// Shows the report of one model; prints and exports it. With a file name it
// writes the file at once and closes itself.
class PrintDialog : public QDialog
{
    Q_OBJECT

  public:
    PrintDialog(QWidget* parent, Firmware* firmware, GeneralSettings& generalSettings, ModelData& model,
                const QString& filename = QString());
    ~PrintDialog() override;

    // The report of one model written straight to a file, without a window (the
    // command-line print). The format follows the suffix; false with a reason.
    static bool printModelToFile(Firmware* firmware, const GeneralSettings& generalSettings, const ModelData& model,
                                 const QString& fileName, QString* error);

    // Shows the model from this record from now on (the document moved it): the report and
    // the title are built again from it.
    void setModel(const ModelData& model);

    QString reportHtml() const { return html; }
    QTextDocument* reportDocument() const;
    QString lastError() const { return error; }

  public slots:
    bool printToFile();

  private slots:
    void on_printButton_clicked();
    void on_printFileButton_clicked();
    void on_styleButton_clicked();
    void autoClose();

  private:
    void render();
    bool writeReport(QString& fileName);

    QString filename;
    const GeneralSettings& generalSettings;
    const ModelData* model;
    Ui_PrintDialog* ui;
    MultiModelPrinter multiModelPrinter;
    QString html;
    QString error;
};

// Installs the print window, print-to-file and compare window launchers of the shell.
void installPrintingLaunchers();
