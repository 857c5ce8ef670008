/*
 * Edits the model's swash settings with widgets built in code. Data flows one way in update(),
 * from the model into the widgets, and back in edited(), the one slot shared by all of them. The
 * lock flag keeps the first from setting off the second. Depending on the firmware's inputs
 * capability, the panel offers either sources and weights for both cyclics and the collective, or
 * just the collective source with three invert boxes. Both forms work on the same weight fields.
 */
#include "heli.h"

#include "firmware.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "modeldata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

  // Returns the widget it was given with its own type, so that creating, naming and assigning fit
  // in one expression.
  template <class W>
  W * named(W * widget, const char * name)
  {
    widget->setObjectName(QLatin1String(name));
    return widget;
  }

  // A source missing from the list makes findData() return -1, which leaves the combo without a
  // choice. Because edited() ignores an index below zero, the stored source survives.
  void selectSource(QComboBox * combo, QStandardItemModel * sources, const RawSource & source)
  {
    combo->setModel(sources);
    combo->setCurrentIndex(combo->findData(source.toValue()));
  }

  // An inverted weight is stored negative.
  int invertedWeight(const QCheckBox * box)
  {
    // The box carries only the sign, so a toggle writes full weight: a stored -60 shows as ticked,
    // and clearing the tick stores 100.
    return box->isChecked() ? -100 : 100;
  }

}  // namespace

// The form must exist before the signals are connected, since the connections need the widgets.
// The model's values are not shown here but in update().
HeliPanel::HeliPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  ui(new HeliForm()),
  inputs(firmware->getCapability(CAP_INPUTS))
{
  setObjectName("Heli");
  buildForm();
  setDataModels();

  // Combo boxes also emit this signal when code changes their index, which is why update() has to
  // hold the lock. The spin boxes use editingFinished, so a value is taken when the entry is
  // complete and not at each keystroke.
  connect(ui->swashType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HeliPanel::edited);
  connect(ui->swashRingVal, &QSpinBox::editingFinished, this, &HeliPanel::edited);
  connect(ui->swashCollectiveSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HeliPanel::edited);
  // With inputs the sign is part of the weight, so the invert boxes would be a second editor for
  // the same field. Just one of the two sets is connected and visible.
  if (inputs) {
    connect(ui->swashAileronSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HeliPanel::edited);
    connect(ui->swashElevatorSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HeliPanel::edited);
    connect(ui->swashAileronWeight, &QSpinBox::editingFinished, this, &HeliPanel::edited);
    connect(ui->swashElevatorWeight, &QSpinBox::editingFinished, this, &HeliPanel::edited);
    connect(ui->swashCollectiveWeight, &QSpinBox::editingFinished, this, &HeliPanel::edited);
    ui->invertLabel->hide();
    ui->swashElevatorInvert->hide();
    ui->swashAileronInvert->hide();
    ui->swashCollectiveInvert->hide();
  }
  else {
    connect(ui->swashElevatorInvert, &QCheckBox::stateChanged, this, &HeliPanel::edited);
    connect(ui->swashAileronInvert, &QCheckBox::stateChanged, this, &HeliPanel::edited);
    connect(ui->swashCollectiveInvert, &QCheckBox::stateChanged, this, &HeliPanel::edited);
    for (QWidget * widget : std::initializer_list<QWidget *>{ui->elevatorLabel, ui->aileronLabel, ui->swashElevatorSource,
                                                             ui->swashAileronSource, ui->swashElevatorWeight,
                                                             ui->swashAileronWeight, ui->swashCollectiveWeight})
      widget->hide();
  }
  disableMouseScrolling();
}

HeliPanel::~HeliPanel()
{
  // Frees only the struct of pointers. The widgets it points to are children of the panel and are
  // destroyed with it.
  delete ui;
}

void HeliPanel::buildForm()
{
  QGridLayout * grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  grid->setColumnMinimumWidth(0, 100);
  grid->setColumnStretch(1, 1);
  int row = 1;
  // Adds one labelled row holding either a layout or a single widget; the caller passes null for
  // the other. The row counter is captured by reference, so rows follow the order of the calls.
  // The label is returned so that it can be hidden along with its fields.
  auto addRow = [this, grid, &row](const QString & text, QLayout * fields, QWidget * field) {
    QLabel * label = new QLabel(text, this);
    grid->addWidget(label, row, 0);
    if (fields)
      grid->addLayout(fields, row, 1);
    else
      grid->addWidget(field, row, 1);
    row++;
    return label;
  };
  auto weightBox = [this](const char * name) {
    QSpinBox * box = named(new QSpinBox(this), name);
    box->setRange(-100, 100);
    box->setValue(100);
    return box;
  };

  ui->swashType = named(new QComboBox(this), "swashType");
  // The order of the entries is the stored format: update() uses the stored type as an index and
  // edited() stores the index. Choosing the third entry stores 2, so inserting or moving an entry
  // would change the meaning of existing models.
  ui->swashType->addItems({tr("Off"), tr("120"), tr("120X"), tr("140"), tr("90")});
  addRow(tr("Swash Type"), nullptr, ui->swashType);
  ui->swashRingVal = named(new QSpinBox(this), "swashRingVal");
  ui->swashRingVal->setRange(0, 100);
  addRow(tr("Swash Ring"), nullptr, ui->swashRingVal);

  QHBoxLayout * elevatorLayout = new QHBoxLayout();
  ui->swashElevatorSource = named(new QComboBox(this), "swashElevatorSource");
  ui->swashElevatorWeight = weightBox("swashElevatorWeight");
  elevatorLayout->addWidget(ui->swashElevatorSource);
  elevatorLayout->addWidget(ui->swashElevatorWeight);
  ui->elevatorLabel = addRow(tr("Long. cyc"), elevatorLayout, nullptr);

  QHBoxLayout * aileronLayout = new QHBoxLayout();
  ui->swashAileronSource = named(new QComboBox(this), "swashAileronSource");
  ui->swashAileronWeight = weightBox("swashAileronWeight");
  aileronLayout->addWidget(ui->swashAileronSource);
  aileronLayout->addWidget(ui->swashAileronWeight);
  ui->aileronLabel = addRow(tr("Lateral cyc"), aileronLayout, nullptr);

  QHBoxLayout * collectiveLayout = new QHBoxLayout();
  ui->swashCollectiveSource = named(new QComboBox(this), "swashCollectiveSource");
  ui->swashCollectiveWeight = weightBox("swashCollectiveWeight");
  collectiveLayout->addWidget(ui->swashCollectiveSource);
  collectiveLayout->addWidget(ui->swashCollectiveWeight);
  ui->collectiveLabel = addRow(tr("Collective"), collectiveLayout, nullptr);

  QHBoxLayout * invertLayout = new QHBoxLayout();
  ui->swashElevatorInvert = named(new QCheckBox(tr("Invert Elevator"), this), "swashElevatorInvert");
  ui->swashAileronInvert = named(new QCheckBox(tr("Invert Aileron"), this), "swashAileronInvert");
  ui->swashCollectiveInvert = named(new QCheckBox(tr("Invert Collective"), this), "swashCollectiveInvert");
  invertLayout->addWidget(ui->swashElevatorInvert);
  invertLayout->addWidget(ui->swashAileronInvert);
  invertLayout->addWidget(ui->swashCollectiveInvert);
  ui->invertLabel = addRow(tr("Invert"), invertLayout, nullptr);

  // The stretching spacer in the row after the last one takes the spare height, which keeps the
  // rows together at the top.
  grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

void HeliPanel::setDataModels()
{
  // The combo boxes may still be showing the old list at this point. Deferred deletion keeps it
  // alive until the event loop runs again, by which time update() has given them the new one.
  if (sourcesModel)
    sourcesModel->deleteLater();
  sourcesModel = Helpers::getRawSourceItemModel(&generalSettings, model,
                                                SOURCE_GROUP_NONE | SOURCE_GROUP_CONTROLS | SOURCE_GROUP_TRIMS |
                                                  SOURCE_GROUP_SWITCHES | SOURCE_GROUP_INPUTS);
  sourcesModel->setParent(this);
}

void HeliPanel::update()
{
  // Setting models, indexes and check marks emits the signals that lead to edited(). Without the
  // lock, loading would write half-loaded widget states back into the model.
  lock = true;
  // The list is rebuilt on each update, so it follows changes made to the model elsewhere. This
  // must come before selectSource(), which searches it.
  setDataModels();
  const SwashRingData & swash = model->swashRing;
  ui->swashType->setCurrentIndex(int(swash.type));
  selectSource(ui->swashCollectiveSource, sourcesModel, swash.collectiveSource);
  ui->swashRingVal->setValue(int(swash.value));
  if (inputs) {
    selectSource(ui->swashElevatorSource, sourcesModel, swash.elevatorSource);
    selectSource(ui->swashAileronSource, sourcesModel, swash.aileronSource);
    ui->swashElevatorWeight->setValue(swash.elevatorWeight);
    ui->swashAileronWeight->setValue(swash.aileronWeight);
    ui->swashCollectiveWeight->setValue(swash.collectiveWeight);
  }
  else {
    // The invert boxes show only the sign of the weight; zero counts as not inverted.
    ui->swashElevatorInvert->setChecked(swash.elevatorWeight < 0);
    ui->swashAileronInvert->setChecked(swash.aileronWeight < 0);
    ui->swashCollectiveInvert->setChecked(swash.collectiveWeight < 0);
  }
  // Marking must follow the setValue() calls, so that what the box shows now is the state later
  // edits are compared with.
  for (QSpinBox * box : {ui->swashRingVal, ui->swashElevatorWeight, ui->swashAileronWeight, ui->swashCollectiveWeight})
    LoadedValue::mark(box);
  lock = false;
}

// Writes the field of the widget that changed; the others keep what is stored, also
// a source the list does not offer or a value beyond a box's range. Leaving a box
// or picking what is stored writes nothing.
void HeliPanel::edited()
{
  if (lock)
    return;
  SwashRingData & swash = model->swashRing;
  // The sender tells which field to write. If the slot is called directly there is no sender, no
  // branch matches and nothing is written.
  QObject * s = sender();
  if (const QComboBox * combo = qobject_cast<QComboBox *>(s)) {
    if (combo->currentIndex() < 0)
      return;  // no entry chosen: the stored value stays
  }
  auto source = [](const QComboBox * combo) { return RawSource(combo->currentData().toInt()); };
  // A stored weight of 120 shows as 100 because of the box's range. Leaving the box untouched is
  // not an edit, so 120 stays; after a real edit the box is marked again, so that leaving it a
  // second time writes nothing.
  auto weight = [](QSpinBox * box, int & field) {
    if (!LoadedValue::edited(box))
      return false;
    LoadedValue::mark(box);
    return LoadedValue::store(field, box->value());
  };
  bool changed = false;
  if (s == ui->swashType)
    changed = LoadedValue::store(swash.type, unsigned(ui->swashType->currentIndex()));
  else if (s == ui->swashRingVal && LoadedValue::edited(ui->swashRingVal)) {
    LoadedValue::mark(ui->swashRingVal);
    changed = LoadedValue::store(swash.value, unsigned(ui->swashRingVal->value()));
  }
  else if (s == ui->swashCollectiveSource)
    changed = LoadedValue::store(swash.collectiveSource, source(ui->swashCollectiveSource));
  else if (s == ui->swashElevatorSource)
    changed = LoadedValue::store(swash.elevatorSource, source(ui->swashElevatorSource));
  else if (s == ui->swashAileronSource)
    changed = LoadedValue::store(swash.aileronSource, source(ui->swashAileronSource));
  else if (s == ui->swashElevatorWeight)
    changed = weight(ui->swashElevatorWeight, swash.elevatorWeight);
  else if (s == ui->swashAileronWeight)
    changed = weight(ui->swashAileronWeight, swash.aileronWeight);
  else if (s == ui->swashCollectiveWeight)
    changed = weight(ui->swashCollectiveWeight, swash.collectiveWeight);
  else if (s == ui->swashElevatorInvert)
    changed = LoadedValue::store(swash.elevatorWeight, invertedWeight(ui->swashElevatorInvert));
  else if (s == ui->swashAileronInvert)
    changed = LoadedValue::store(swash.aileronWeight, invertedWeight(ui->swashAileronInvert));
  else if (s == ui->swashCollectiveInvert)
    changed = LoadedValue::store(swash.collectiveWeight, invertedWeight(ui->swashCollectiveInvert));
  if (changed)
    emit modified();
}
