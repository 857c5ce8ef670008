#include "modeledit.h"
#include "appdata.h"
#include "firmware.h"
#include "genericpanel.h"
#include "listedmodel.h"
#include "mdichild.h"
#include "modeledittabs.h"
#include "plindrakeicon.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "stopwatch.h"
#include "treemodel.h"
#include "ui_modeledit.h"
#include "screenfit.h"
#include "tabpagekeys.h"
#include "verticalscrollarea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool always(Firmware *)
{
  return true;
}

bool hasHeli(Firmware * firmware)
{
  return firmware->getCapability(CAP_HELI) != 0;
}

bool hasTelemetry(Firmware * firmware)
{
  return (firmware->getCapability(CAP_TELEMETRY) & 1) != 0;
}

enum TabRole {
  TAB_OTHER,
  TAB_SETUP,
  TAB_OUTPUTS
};

struct ModelEditTab
{
  const char * title;
  bool (*present)(Firmware *);
  ModelTabFactory create;
  const char * stopwatchLabel;  // reported once the tab is built, when set
  TabRole role;
};

// The tabs in their order; a factory that gives no panel leaves its tab out.
const ModelEditTab modelEditTabs[] = {
  {QT_TRANSLATE_NOOP("ModelEdit", "Setup"), always, ModelEditTabs::createSetup, nullptr, TAB_SETUP},
  {QT_TRANSLATE_NOOP("ModelEdit", "Heli"), hasHeli, ModelEditTabs::createHeli, nullptr, TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Flight Modes"), always, ModelEditTabs::createFlightModes, nullptr, TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Inputs"), always, ModelEditTabs::createInputs, "inputs", TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Mixes"), always, ModelEditTabs::createMixes, "Mixes", TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Outputs"), always, ModelEditTabs::createOutputs, "Outputs", TAB_OUTPUTS},
  {QT_TRANSLATE_NOOP("ModelEdit", "Curves"), always, ModelEditTabs::createCurves, nullptr, TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Logical Switches"), always, ModelEditTabs::createLogicalSwitches, "LS",
   TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Special Functions"), always, ModelEditTabs::createSpecialFunctions, "CF",
   TAB_OTHER},
  {QT_TRANSLATE_NOOP("ModelEdit", "Telemetry"), hasTelemetry, ModelEditTabs::createTelemetry, nullptr, TAB_OTHER},
};

}  // namespace

ModelEdit::ModelEdit(QWidget * parent, RadioData & radioData, int modelId, Firmware * firmware,
                     QAbstractItemModel * list) :
  QDialog(parent),
  ui(new Ui_ModelEdit),
  modelId(modelId),
  radioData(radioData),
  firmware(firmware),
  listed(new ListedModel(list, radioData, modelId, this))
{
  gStopwatch.report("ModelEdit start constructor");
  Stopwatch stopwatch("ModelEdit");

  ui->setupUi(this);
  setWindowIcon(PlindrakeIcon("edit.png"));
  restoreGeometry(g.modelEditGeo());
  ui->pushButton->setIcon(PlindrakeIcon("simulate.png"));
  // Simulation needs the simulator; without it the button stays disabled.
  ui->pushButton->setEnabled(bool(ShellLaunchers::instance().simulate));

  buildTabs(stopwatch);
  connect(ui->tabWidget, &QTabWidget::currentChanged, this, &ModelEdit::onTabIndexChanged);
  connect(ui->pushButton, &QPushButton::clicked, this, &ModelEdit::launchSimulation);

  takeSnapshot();
  // A record that differs from what the window last saw is another model: nothing of it is
  // this window's change.
  listed->setRecordTest([this](const ModelData & model) { return ListedModel::recordBytes(model) == snapshot; });
  connect(listed, &ListedModel::moved, this, &ModelEdit::followModel);
  connect(listed, &ListedModel::lost, this, [this]() {
    modelReplaced = true;
    dropPages();
    close();
  });
  // Ctrl+Tab is the tab widgets' key here, not the document windows' behind the editor.
  new TabPageKeys(this);
  stopwatch.report("end");
  gStopwatch.report("ModelEdit end constructor");
}

ModelEdit::~ModelEdit()
{
  // The document may already have released the model: nothing here reads it. The panels are
  // destroyed after this object, and a focused field then still finishes its edit.
  for (GenericPanel * panel : panels)
    disconnect(panel, nullptr, this, nullptr);
  delete ui;
}

void ModelEdit::buildTabs(Stopwatch & stopwatch)
{
  building = true;
  ModelData & model = radioData.models[modelId];
  GeneralSettings & generalSettings = radioData.generalSettings;
  GenericPanel * setupPanel = nullptr;
  GenericPanel * outputsPanel = nullptr;
  for (const ModelEditTab & tab : modelEditTabs) {
    if (!tab.present(firmware))
      continue;
    GenericPanel * panel = tab.create(this, model, generalSettings, firmware);
    if (panel) {
      addTab(panel, tr(tab.title));
      if (tab.role == TAB_SETUP)
        setupPanel = panel;
      else if (tab.role == TAB_OUTPUTS)
        outputsPanel = panel;
    }
    if (tab.stopwatchLabel)
      stopwatch.report(tab.stopwatchLabel);
  }

  onTabIndexChanged(ui->tabWidget->currentIndex());

  if (setupPanel && outputsPanel)
    connect(setupPanel, SIGNAL(extendedLimitsToggled()), outputsPanel, SLOT(refreshExtendedLimits()));
  building = false;
}

void ModelEdit::rebuildTabs()
{
  const int current = ui->tabWidget->currentIndex();
  const QSignalBlocker tabsBlocker(ui->tabWidget);
  dropPages();
  Stopwatch stopwatch("ModelEdit rebuild");
  buildTabs(stopwatch);
  if (current >= 0 && current < ui->tabWidget->count()) {
    ui->tabWidget->setCurrentIndex(current);
    onTabIndexChanged(current);
  }
}

void ModelEdit::dropPages()
{
  // The pages point at the model's old place: nothing of them may show, lay out or reach it
  // again, not even a focused box finishing its edit as it goes. A removed page shows the
  // next one, so every page is emptied before the first one is removed.
  const QSignalBlocker tabsBlocker(ui->tabWidget);
  for (GenericPanel * panel : panels)
    disconnect(panel, nullptr, this, nullptr);
  panels.clear();
  QList<QWidget *> pages;
  for (int i = 0; i < ui->tabWidget->count(); ++i)
    pages << ui->tabWidget->widget(i);
  for (QWidget * page : pages) {
    for (QWidget * widget : page->findChildren<QWidget *>())
      widget->blockSignals(true);
  }
  if (ui->tabWidget->isAncestorOf(QApplication::focusWidget()))
    ui->tabWidget->setFocus();
  for (QWidget * page : pages)
    qDeleteAll(page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
  while (ui->tabWidget->count() > 0) {
    QWidget * page = ui->tabWidget->widget(0);
    ui->tabWidget->removeTab(0);
    delete page;
  }
}

void ModelEdit::addTab(GenericPanel * panel, QString title)
{
  panels << panel;
  QWidget * page = new QWidget(ui->tabWidget);
  QVBoxLayout * layout = new QVBoxLayout(page);
  layout->addWidget(new VerticalScrollArea(page, panel));
  ui->tabWidget->addTab(page, title);
  connect(panel, &GenericPanel::modified, this, &ModelEdit::onPanelModified);
}

void ModelEdit::onTabIndexChanged(int index)
{
  if (index >= 0 && index < panels.size())
    panels[index]->update();
  // A wider tab may have widened the window: once laid out, it goes back inside the screen.
  QTimer::singleShot(0, this, &ModelEdit::keepOnScreen);
}

void ModelEdit::keepOnScreen()
{
  QScreen * screen = this->screen();
  if (!screen || !isVisible())
    return;
  // The frame is known now: the shown tab takes its width again, then the window its final size.
  if (QWidget * page = ui->tabWidget->currentWidget()) {
    if (VerticalScrollArea * area = page->findChild<VerticalScrollArea *>())
      area->fitWidth();
  }
  if (layout())
    layout()->activate();
  ScreenFit::keepInside(this);
}

void ModelEdit::showEvent(QShowEvent * event)
{
  QDialog::showEvent(event);
  QTimer::singleShot(0, this, &ModelEdit::keepOnScreen);
}

void ModelEdit::reject()
{
  // Escape closes the window as its close button does (the geometry is kept).
  close();
}

void ModelEdit::onPanelModified()
{
  // Tabs that fill their boxes while they are built change nothing of the model.
  if (building)
    return;
  takeSnapshot();
  emit modified();
}

void ModelEdit::takeSnapshot()
{
  if (const ModelData * model = listed->model())
    snapshot = ListedModel::recordBytes(*model);
}

bool ModelEdit::modelInPlace() const
{
  return listed->model() != nullptr;
}

void ModelEdit::announceUnreportedChange()
{
  // Only this window edits its model while it is the active one: whatever differs
  // now is its own change, also one that a tab failed to report.
  if (!modelInPlace() || ListedModel::recordBytes(*listed->model()) == snapshot)
    return;
  takeSnapshot();
  emit modified();
}

void ModelEdit::changeEvent(QEvent * event)
{
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !modelReplaced)
    announceUnreportedChange();
}

void ModelEdit::followModel(int row)
{
  const bool moved = row != modelId;
  modelId = row;
  rebuildTabs();
  if (moved)
    emit modelIdChanged(row);
}

void ModelEdit::launchSimulation()
{
  const ShellLaunchers & launchers = ShellLaunchers::instance();
  if (launchers.simulate)
    launchers.simulate(this, radioData, modelId);
}

void ModelEdit::closeEvent(QCloseEvent * event)
{
  if (!modelReplaced)
    announceUnreportedChange();
  g.modelEditGeo(saveGeometry());
  event->accept();
}

// ---------------------------------------------------------------- launcher

void installModelEditLaunchers()
{
  ShellLaunchers::instance().modelEdit = [](QWidget * parent, RadioData & radioData, int modelIndex,
                                            Firmware * firmware) -> QWidget * {
    if (modelIndex < 0 || modelIndex >= radioData.models.size())
      return nullptr;
    for (ModelEdit * open : parent->findChildren<ModelEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
      if (&open->getRadioData() == &radioData && open->getModelId() == modelIndex && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return open;
      }
    }
    MdiChild * document = qobject_cast<MdiChild *>(parent);
    ModelEdit * editor =
      new ModelEdit(parent, radioData, modelIndex, firmware, document ? document->getModelsListModel() : nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (document) {
      // The title names the model and the file: it follows a move, a name typed here and a
      // save under another name.
      const auto retitle = [document, editor]() {
        editor->setWindowTitle(document->modelEditTitle(editor->getModelId()));
      };
      QObject::connect(editor, &ModelEdit::modelIdChanged, editor, retitle);
      QObject::connect(editor, &ModelEdit::modified, editor, retitle);
      QObject::connect(document, &QWidget::windowTitleChanged, editor, retitle);
    }
    return editor;
  };
}
