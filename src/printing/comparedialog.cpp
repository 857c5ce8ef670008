#include "comparedialog.h"
#include "ui_comparedialog.h"

#include "appdata.h"
#include "htmlhelpers.h"
#include "multimodelprinter.h"
#include "plindrakeicon.h"
#include "printdialog.h"
#include "screenfit.h"
#include "shellprompts.h"
#include "styleeditdialog.h"
#include "treemodel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

CompareDialog::CompareDialog(QWidget* parent, Firmware* firmware) :
  QDialog(parent, Qt::Window),
  multiModelPrinter(new MultiModelPrinter(firmware)),
  ui(new Ui_CompareDialog)
{
  initPrintingResources();
  ui->setupUi(this);
  // Values, times and percentages are never broken inside themselves.
  ui->textEdit->setWordWrapMode(QTextOption::WordWrap);
  multiModelPrinter->setParent(this);
  setWindowIcon(PlindrakeIcon("compare.png"));
  setAcceptDrops(true);
  const QByteArray geometry = g.compareWinGeo();
  if (!geometry.isEmpty())
    restoreGeometry(geometry);
  // A press on a models list brings its main window to the front: a drag of models that
  // starts there brings this window back, so that it can be dropped on.
  qApp->installEventFilter(this);
}

bool CompareDialog::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::DragEnter && isVisible() && !isMinimized() && !isActiveWindow()) {
    QWidget* target = qobject_cast<QWidget*>(watched);
    const QMimeData* mimeData = static_cast<QDragEnterEvent*>(event)->mimeData();
    // Not over another compare window: that one is where the pilot drops.
    if (target && !qobject_cast<CompareDialog*>(target->window()) && mimeData &&
        mimeData->hasFormat(TreeModel::modelsMimeType())) {
      raise();
      activateWindow();
    }
  }
  return QDialog::eventFilter(watched, event);
}

CompareDialog::~CompareDialog()
{
  // The report's printers refer to the models of the list: free them first.
  multiModelPrinter->clearModels();
  delete ui;
}

QTextDocument* CompareDialog::reportDocument() const
{
  return ui->textEdit->document();
}

void CompareDialog::dragEnterEvent(QDragEnterEvent* event)
{
  dragMoveEvent(event);
}

void CompareDialog::dragMoveEvent(QDragMoveEvent* event)
{
  if (event->mimeData()->hasFormat(TreeModel::modelsMimeType()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void CompareDialog::dragLeaveEvent(QDragLeaveEvent* event)
{
  event->accept();
}

void CompareDialog::dropEvent(QDropEvent* event)
{
  if (handleMimeData(event->mimeData())) {
    event->acceptProposedAction();
    compare();
  }
  else {
    event->ignore();
  }
}

bool CompareDialog::handleMimeData(const QMimeData* mimeData)
{
  QVector<ModelData> models;
  GeneralSettings settings;
  if (!TreeModel::decodeMimeData(mimeData, &models, &settings) || models.isEmpty())
    return false;
  for (const ModelData& model : models) {
    GMData data;
    data.model = model;
    data.generalSettings = settings;
    modelsList.append(data);
  }
  return true;
}

void CompareDialog::compare()
{
  while (QLayoutItem* item = ui->layout_modelNames->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // The remove button whose click led here may still be delivering it.
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  multiModelPrinter->clearModels();
  ui->textEdit->clear();
  html.clear();

  for (int i = 0; i < modelsList.size(); i++) {
    multiModelPrinter->setModel(i, &modelsList[i].model, &modelsList[i].generalSettings);

    QWidget* cell = new QWidget(this);
    QHBoxLayout* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QToolButton* button = new QToolButton(cell);
    button->setIcon(PlindrakeIcon("clear.png"));
    button->setFixedSize(18, 18);
    button->setToolTip(tr("Click to remove this model."));
    button->setProperty("index", i);
    connect(button, &QToolButton::clicked, this, &CompareDialog::removeModelBtnClicked);
    QString name = QString::fromLatin1(modelsList[i].model.name);
    if (name.isEmpty())
      name = tr("Unnamed Model %1").arg(i + 1);
    QLabel* label = new QLabel(cell);
    label->setTextFormat(Qt::PlainText);
    label->setText(name);
    label->setStyleSheet("font-weight: bold;");
    layout->addWidget(button);
    layout->addWidget(label);
    ui->layout_modelNames->addWidget(cell);
  }
  if (modelsList.isEmpty())
    return;
  html = multiModelPrinter->print(ui->textEdit->document());
  ui->textEdit->setHtml(html);
  QTimer::singleShot(0, this, &CompareDialog::fitReportWidth);
}

void CompareDialog::fitReportWidth()
{
  if (!isVisible() || isMaximized() || isFullScreen() || !screen())
    return;
  // Values are never broken, so a report wider than its view is cut: the window widens to show
  // every column whole, as far as the screen allows.
  const int missing = qCeil(reportDocument()->size().width()) - ui->textEdit->viewport()->width();
  if (missing <= 0)
    return;
  const int decoration = frameGeometry().width() - width();
  const int widest = screen()->availableGeometry().width() - decoration;
  if (width() >= widest)
    return;
  resize(qMin(width() + missing, widest), height());
  ScreenFit::keepInside(this);
}

void CompareDialog::removeModelBtnClicked()
{
  QObject* button = sender();
  if (!button)
    return;
  const QVariant index = button->property("index");
  if (!index.isValid())
    return;
  // Rebuild after the click has been delivered: the rebuild destroys the button.
  const int value = index.toInt();
  QTimer::singleShot(0, this, [this, value]() { removeModel(value); });
}

void CompareDialog::removeModel(int index)
{
  if (index < 0 || index >= modelsList.size())
    return;
  modelsList.remove(index);
  compare();
}

void CompareDialog::on_printButton_clicked()
{
  ReportWriter::printWithDialog(ui->textEdit->document(), this, tr("Print Document"), nullptr);
}

void CompareDialog::on_printFileButton_clicked()
{
  QString fileName = ShellPrompts::getSaveFileName(this, tr("Select PDF output file"), QString(), "Pdf File(*.pdf)");
  if (fileName.isEmpty())
    return;
  if (QFileInfo(fileName).suffix().isEmpty())
    fileName += ".pdf";
  QString error;
  const bool written = ReportWriter::write(ui->textEdit->document(), fileName, ReportWriter::FORMAT_PDF,
                                           QPageLayout::Landscape, &error);
  ReportWriter::reportOutcome(this, tr("Print to file"), written, fileName, error);
}

void CompareDialog::on_styleButton_clicked()
{
  StyleEditDialog dialog(this, "modelprt.css");
  if (dialog.exec() == QDialog::Accepted)
    compare();
}

void CompareDialog::closeEvent(QCloseEvent* event)
{
  g.compareWinGeo(saveGeometry());
  event->accept();
}

void CompareDialog::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ScreenFit::keepInside(this);
  QTimer::singleShot(0, this, &CompareDialog::fitReportWidth);
}

void CompareDialog::reject()
{
  // The Close button and Escape keep the size as the frame's close button does.
  g.compareWinGeo(saveGeometry());
  QDialog::reject();
}
