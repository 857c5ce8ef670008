/*
 * Collects models from drag and drop and shows them as one HTML comparison. A drop is decoded into
 * modelsList, and compare() then rebuilds the row of names, the printer's models and the report
 * from that list. The printer is handed pointers into modelsList, so a change to the list must be
 * followed by compare().
 */
#pragma once

#include "generalsettings.h"
#include "modeldata.h"

#include <QDialog>
#include <QVector>

class Firmware;
class MultiModelPrinter;
class QMimeData;
class QTextDocument;
class Ui_CompareDialog;

// Models dropped from any document, side by side with their differences highlighted.
class CompareDialog : public QDialog
{
    Q_OBJECT

  public:
    // One dropped model with the radio settings that came with it.
    class GMData
    {
      public:
        GMData() = default;
        GMData(const GMData& other) = default;
        // Copies both members, since a named rvalue reference is an lvalue, so the source stays
        // intact.
        GMData(GMData&& other) : model(other.model), generalSettings(other.generalSettings) {}
        GMData& operator=(const GMData& other) = default;

        ModelData model;
        GeneralSettings generalSettings;
    };

    CompareDialog(QWidget* parent, Firmware* firmware);
    ~CompareDialog() override;

    // Appends to the list without refreshing the report; false means nothing was added.
    bool handleMimeData(const QMimeData* mimeData);
    void compare();
    void removeModel(int index);
    int modelCount() const { return modelsList.size(); }
    QTextDocument* reportDocument() const;
    QString reportHtml() const { return html; }

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private slots:
    void removeModelBtnClicked();
    void on_printButton_clicked();
    void on_printFileButton_clicked();
    void on_styleButton_clicked();

  private:
    void fitReportWidth();

    MultiModelPrinter* multiModelPrinter;
    QVector<GMData> modelsList;
    Ui_CompareDialog* ui;
    // Last generated report, empty while no model is listed.
    QString html;
};
