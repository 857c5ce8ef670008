/*
 * Builds the widgets of the telemetry panel from two tables of rows. makeArea turns a table into a
 * scrolling grid and gives each input the object name from its row; setupUi then looks the inputs
 * up by those names and stores them in the form's members. The tables, the lookups and the members
 * therefore have to agree on name and widget type. Visible texts are set last by retranslateUi,
 * which can run again because the row labels carry their untranslated source.
 */
#include "telemetrysimulatorform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace {

// Selects the widget class in makeField: spin box, double spin box or line edit.
enum FieldKind { FIELD_INT, FIELD_DOUBLE, FIELD_TEXT };

// Describes one input. A text field ignores all the numbers, and an integer field uses the range
// and value cut to int but neither decimals nor step.
struct FieldSpec
{
  // Becomes the object name, which is the key that bind searches for.
  const char* name;
  FieldKind kind;
  double min, max;
  int decimals;
  double step;
  double value;
};

// Describes one grid row: label, instance box, one or more value fields, unit. Label and unit hold
// untranslated text, so the tables do not depend on the current language.
struct RowSpec
{
  const char* label;
  const char* instance;
  // More than two fields switches makeArea to a three-column block.
  QList<FieldSpec> fields;
  const char* unit;
};

// Chosen so that scaled values fit a signed 32-bit word: 21474800 in hundredths is 2147480000,
// just below 2147483647. CURRENT_MAX does the same for a current sent in tenths.
const double BIG = 21474800;
const double CURRENT_MAX = 214748000;

const QList<RowSpec>& leftRows()
{
  // Built on the first call and kept for the life of the process. RxBt, RSSI and RAS are the only
  // rows in either table with a non-zero starting value, so a fresh panel already has something to
  // send for them.
  static const QList<RowSpec> rows = {
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "RxBt"), "rxbt_inst",
     {{"rxbt", FIELD_DOUBLE, 0, 99, 2, 0.1, 5.2}, {"rxbt_ratio", FIELD_DOUBLE, 0, 99, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "V / ratio")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "RSSI"), "rssi_inst", {{"Rssi", FIELD_INT, 0, 99, 0, 1, 75}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "Db")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "RAS"), "swr_inst", {{"Swr", FIELD_INT, 0, 99, 0, 1, 30}}, ""},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "A1"), "a1_inst",
     {{"A1", FIELD_DOUBLE, 0, 999, 2, 0.1, 0}, {"A1_ratio", FIELD_DOUBLE, 0, 999, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "V / ratio")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "A2"), "a2_inst",
     {{"A2", FIELD_DOUBLE, 0, 999, 2, 0.1, 0}, {"A2_ratio", FIELD_DOUBLE, 0, 999, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "V / ratio")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "A3"), "a3_inst", {{"A3", FIELD_DOUBLE, -BIG, BIG, 2, 1, 0}}, ""},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "A4"), "a4_inst", {{"A4", FIELD_DOUBLE, -BIG, BIG, 2, 1, 0}}, ""},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Tmp1"), "t1_inst", {{"T1", FIELD_INT, -16777215, 16777215, 0, 1, 0}},
     "\u00b0C"},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Tmp2"), "t2_inst", {{"T2", FIELD_INT, -16777215, 16777215, 0, 1, 0}},
     "\u00b0C"},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "RPM"), "rpm_inst", {{"rpm", FIELD_INT, 0, INT_MAX, 0, 1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "RPM")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Fuel"), "fuel_inst", {{"fuel", FIELD_INT, 0, 65535, 0, 1, 0}}, "%"},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Fuel Qty"), "fuel_qty_inst",
     {{"fuel_qty", FIELD_INT, 0, 100000, 0, 1, 0}}, QT_TRANSLATE_NOOP("TelemetrySimulator", "ml")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "VSpd"), "vvspd_inst",
     {{"vspeed", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}}, QT_TRANSLATE_NOOP("TelemetrySimulator", "m/s")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Alt"), "valt_inst", {{"valt", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "Meters")},
  };
  return rows;
}

const QList<RowSpec>& rightRows()
{
  // The first cell box reaches 99.99 because a value above 4.2 there is read as the voltage of the
  // whole battery. The others stop at 8.19, the most that a 12-bit field in steps of 2 mV can
  // carry.
  static const QList<RowSpec> rows = {
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "VFAS"), "fasv_inst", {{"vfas", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "Volts")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Curr"), "fasc_inst",
     {{"curr", FIELD_DOUBLE, -CURRENT_MAX, CURRENT_MAX, 1, 0.1, 0}}, QT_TRANSLATE_NOOP("TelemetrySimulator", "Amps")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Cels"), "cells_inst",
     {{"cell1", FIELD_DOUBLE, 0, 99.99, 2, 0.1, 0},
      {"cell2", FIELD_DOUBLE, 0, 8.19, 2, 0.1, 0},
      {"cell3", FIELD_DOUBLE, 0, 8.19, 2, 0.1, 0},
      {"cell4", FIELD_DOUBLE, 0, 8.19, 2, 0.1, 0},
      {"cell5", FIELD_DOUBLE, 0, 8.19, 2, 0.1, 0},
      {"cell6", FIELD_DOUBLE, 0, 8.19, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "Volts")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "ASpd"), "aspd_inst", {{"aspeed", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "km/h")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "GAlt"), "gpsa_inst", {{"gps_alt", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "Meters")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "GSpd"), "gpss_inst",
     {{"gps_speed", FIELD_DOUBLE, -CURRENT_MAX, CURRENT_MAX, 1, 0.1, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "km/h")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Hdg"), "gpsc_inst",
     {{"gps_course", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}}, QT_TRANSLATE_NOOP("TelemetrySimulator", "Degrees")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "Date"), "gpst_inst", {{"gps_time", FIELD_TEXT, 0, 0, 0, 0, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "dd-MM-yyyy\nhh:mm:ss")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "GPS"), "gpsll_inst", {{"gps_latlon", FIELD_TEXT, 0, 0, 0, 0, 0}},
     QT_TRANSLATE_NOOP("TelemetrySimulator", "Lat,Lon\n(dec.deg.)")},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "AccX"), "accx_inst", {{"accx", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     "G"},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "AccY"), "accy_inst", {{"accy", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     "G"},
    {QT_TRANSLATE_NOOP("TelemetrySimulator", "AccZ"), "accz_inst", {{"accz", FIELD_DOUBLE, -BIG, BIG, 2, 0.1, 0}},
     "G"},
  };
  return rows;
}

QWidget* makeField(const FieldSpec& spec, QWidget* parent)
{
  QWidget* widget;
  if (spec.kind == FIELD_TEXT) {
    widget = new QLineEdit(parent);
  }
  else if (spec.kind == FIELD_INT) {
    auto* box = new QSpinBox(parent);
    // The range goes in before the value, because setValue clamps to the range in force; with the
    // default maximum of 99 a larger starting value would be cut.
    box->setRange(int(spec.min), int(spec.max));
    box->setValue(int(spec.value));
    widget = box;
  }
  else {
    auto* box = new QDoubleSpinBox(parent);
    // Decimals come first, since Qt rounds both the range and the value to the number of decimals
    // set at the time.
    box->setDecimals(spec.decimals);
    box->setRange(spec.min, spec.max);
    box->setSingleStep(spec.step);
    box->setValue(spec.value);
    widget = box;
  }
  widget->setObjectName(spec.name);
  // The wide ranges would make the boxes wider than the area; the values never need that room.
  if (spec.kind != FIELD_TEXT)
    widget->setMaximumWidth(QString(spec.name).startsWith("cell") ? 60 : 90);
  return widget;
}

// One scroll area with a four-column grid: name, instance, value fields, unit.
QScrollArea* makeArea(const QList<RowSpec>& rows, QWidget* parent, QWidget* form, QWidget** lastFocus)
{
  // Rows become children of contents, which the scroll area takes over below. Fields are found
  // later by searching down from the form, so the parent chain up to it must stay unbroken.
  auto* scroll = new QScrollArea(parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lets the contents follow the width of the area, so the stretch column set below can absorb the
  // spare room.
  scroll->setWidgetResizable(true);
  auto* contents = new QWidget(scroll);
  auto* grid = new QGridLayout(contents);
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;
  for (const RowSpec& spec : rows) {
    auto* label = new QLabel(QCoreApplication::translate("TelemetrySimulator", spec.label), contents);
    // Keeps the untranslated text with the label, so that retranslateUi can translate it again
    // after a language change.
    label->setProperty("sourceText", spec.label);
    grid->addWidget(label, row, 0);
    auto* instance = new QLineEdit(contents);
    instance->setObjectName(spec.instance);
    instance->setFixedWidth(45);
    grid->addWidget(instance, row, 1);
    // Chains each input after the previous one. lastFocus is both read and updated, so the chain
    // carries on from one area into the next.
    QWidget::setTabOrder(*lastFocus, instance);
    *lastFocus = instance;
    if (spec.fields.size() > 2) {
      auto* cells = new QWidget(contents);
      auto* cellsGrid = new QGridLayout(cells);
      cellsGrid->setContentsMargins(0, 0, 0, 0);
      for (int i = 0; i < spec.fields.size(); ++i) {
        QWidget* field = makeField(spec.fields[i], cells);
        cellsGrid->addWidget(field, i / 3, i % 3);
        QWidget::setTabOrder(*lastFocus, field);
        *lastFocus = field;
      }
      grid->addWidget(cells, row, 2);
    }
    else {
      auto* fields = new QWidget(contents);
      auto* box = new QHBoxLayout(fields);
      box->setContentsMargins(0, 0, 0, 0);
      for (const FieldSpec& fieldSpec : spec.fields) {
        QWidget* field = makeField(fieldSpec, fields);
        box->addWidget(field);
        QWidget::setTabOrder(*lastFocus, field);
        *lastFocus = field;
      }
      // Takes up the spare width, so one or two boxes stay at the left of their column.
      box->addStretch(1);
      grid->addWidget(fields, row, 2);
    }
    auto* unit = new QLabel(QCoreApplication::translate("TelemetrySimulator", spec.unit), contents);
    unit->setProperty("sourceText", spec.unit);
    grid->addWidget(unit, row, 3);
    ++row;
  }
  // The empty row after the last one absorbs spare height, which keeps the rows packed at the top;
  // column 4 does the same for spare width.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(4, 1);
  // Done once the layout is in place, as QScrollArea requires, and after the rows exist, so that
  // the size hint read next covers them.
  scroll->setWidget(contents);
  // Wide enough for the rows: there is no horizontal scroll bar to reach a clipped unit.
  scroll->setMinimumWidth(contents->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
  Q_UNUSED(form);
  return scroll;
}

// Finds a descendant by name and stores it in the member. The widget type is deduced from the
// member, so a name that exists with a different class is not found either. The result is then
// null, which Q_ASSERT catches only in builds that have assertions enabled.
template <typename T> void bind(QWidget* form, T*& member, const char* name)
{
  member = form->findChild<T*>(QString::fromLatin1(name));
  Q_ASSERT(member);
}

// Makes one replay button. All five share a parent, which is what groups them for auto-exclusion.
QPushButton* transportButton(const char* name, QWidget* parent, bool checkable)
{
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setMaximumWidth(30);
  // Starts disabled, and click() on a disabled button does nothing, so hiding the panel in this
  // state does not trigger onStop.
  button->setEnabled(false);
  button->setCheckable(checkable);
  // Matters for the two checkable buttons, play and stop: pressing one releases the other, so the
  // pressed one shows the replay state.
  button->setAutoExclusive(true);
  // Keeps Enter from pressing a replay button when the panel sits inside a dialog.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

namespace Ui {

// Creates the controls and the two areas, then binds the members and sets the texts. The order
// matters: bind needs the widgets made by makeArea, and retranslateUi needs the members filled in
// here.
void TelemetrySimulator::setupUi(QWidget* form)
{
  // Respects a name that the caller has already given to the form.
  if (form->objectName().isEmpty())
    form->setObjectName("TelemetrySimulator");
  form->resize(715, 538);
  QFont font = form->font();
  font.setPointSize(8);
  form->setFont(font);

  auto* top = new QGridLayout(form);
  Simulate = new QCheckBox(form);
  Simulate->setObjectName("Simulate");
  // Starts from the checkbox's current font, so only the size differs from the rest of the form.
  QFont big = Simulate->font();
  big.setPointSize(12);
  Simulate->setFont(big);
  top->addWidget(Simulate, 0, 0);

  groupBox = new QGroupBox(form);
  groupBox->setObjectName("groupBox");
  auto* groupLayout = new QGridLayout(groupBox);
  loadLogFile = new QPushButton(groupBox);
  loadLogFile->setObjectName("loadLogFile");
  groupLayout->addWidget(loadLogFile, 0, 0);
  logFileLabel = new QLabel(groupBox);
  logFileLabel->setObjectName("logFileLabel");
  // Spans the four columns used by the rate controls in the row below, which leaves room for a
  // long file name.
  groupLayout->addWidget(logFileLabel, 0, 1, 1, 4);
  label_30 = new QLabel(groupBox);
  label_30->setObjectName("label_30");
  groupLayout->addWidget(label_30, 1, 0);
  groupLayout->addWidget(new QLabel("1/5x", groupBox), 1, 1);
  replayRate = new QSlider(Qt::Horizontal, groupBox);
  replayRate->setObjectName("replayRate");
  // Nine positions, one per entry of the speed table in telemetrysimulator.cpp; the starting value
  // 4 selects a speed of 1.0. Changing the range without the table would index past its end.
  replayRate->setRange(0, 8);
  replayRate->setPageStep(1);
  replayRate->setValue(4);
  replayRate->setEnabled(false);
  groupLayout->addWidget(replayRate, 1, 2, 1, 2);
  groupLayout->addWidget(new QLabel("5x", groupBox), 1, 4);

  auto* transport = new QWidget(groupBox);
  auto* transportColumn = new QVBoxLayout(transport);
  transportColumn->setContentsMargins(0, 0, 0, 0);
  // Created without a parent; addLayout below hands it to the column. The buttons already belong
  // to transport, so the layout only positions them.
  auto* buttons = new QHBoxLayout();
  rewind = transportButton("rewind", transport, false);
  stepBack = transportButton("stepBack", transport, false);
  play = transportButton("play", transport, true);
  stepForward = transportButton("stepForward", transport, false);
  stop = transportButton("stop", transport, true);
  for (QPushButton* button : {rewind, stepBack, play, stepForward, stop})
    buttons->addWidget(button);
  transportColumn->addLayout(buttons);
  positionIndicator = new QScrollBar(Qt::Horizontal, transport);
  positionIndicator->setObjectName("positionIndicator");
  positionIndicator->setEnabled(false);
  transportColumn->addWidget(positionIndicator);
  positionLabel = new QLabel(transport);
  positionLabel->setObjectName("positionLabel");
  transportColumn->addWidget(positionLabel);
  // Sits to the right of the file and rate rows and spans both of them.
  groupLayout->addWidget(transport, 0, 5, 2, 1);
  top->addWidget(groupBox, 0, 1);

  auto* areas = new QWidget(form);
  auto* areasLayout = new QHBoxLayout(areas);
  areasLayout->setContentsMargins(0, 0, 0, 0);
  // The tab order of the first area continues from the stop button, the last one in the chain set
  // up below.
  QWidget* lastFocus = stop;
  QWidget::setTabOrder(Simulate, loadLogFile);
  QWidget::setTabOrder(loadLogFile, replayRate);
  QWidget::setTabOrder(replayRate, rewind);
  QWidget::setTabOrder(rewind, stepBack);
  QWidget::setTabOrder(stepBack, play);
  QWidget::setTabOrder(play, stepForward);
  QWidget::setTabOrder(stepForward, stop);
  // The left area has to be built first: makeArea moves lastFocus on to its last field, and the
  // right area continues from there.
  areasLayout->addWidget(makeArea(leftRows(), areas, form, &lastFocus), 1);
  areasLayout->addWidget(makeArea(rightRows(), areas, form, &lastFocus), 1);
  top->addWidget(areas, 1, 0, 1, 2);

  // From here on the names must match the tables letter for letter, including case. A new row
  // needs its entry there, a member in the form and a line here; without the line the member is
  // never set.
  bind(form, rxbt_inst, "rxbt_inst");
  bind(form, rssi_inst, "rssi_inst");
  bind(form, swr_inst, "swr_inst");
  bind(form, a1_inst, "a1_inst");
  bind(form, a2_inst, "a2_inst");
  bind(form, a3_inst, "a3_inst");
  bind(form, a4_inst, "a4_inst");
  bind(form, t1_inst, "t1_inst");
  bind(form, t2_inst, "t2_inst");
  bind(form, rpm_inst, "rpm_inst");
  bind(form, fuel_inst, "fuel_inst");
  bind(form, fuel_qty_inst, "fuel_qty_inst");
  bind(form, vvspd_inst, "vvspd_inst");
  bind(form, valt_inst, "valt_inst");
  bind(form, fasv_inst, "fasv_inst");
  bind(form, fasc_inst, "fasc_inst");
  bind(form, cells_inst, "cells_inst");
  bind(form, aspd_inst, "aspd_inst");
  bind(form, gpsa_inst, "gpsa_inst");
  bind(form, gpss_inst, "gpss_inst");
  bind(form, gpsc_inst, "gpsc_inst");
  bind(form, gpst_inst, "gpst_inst");
  bind(form, gpsll_inst, "gpsll_inst");
  bind(form, accx_inst, "accx_inst");
  bind(form, accy_inst, "accy_inst");
  bind(form, accz_inst, "accz_inst");
  // Value fields follow the instance boxes. The member's type has to fit the kind given in the
  // table: a double spin box for FIELD_DOUBLE, a spin box for FIELD_INT and a line edit for
  // FIELD_TEXT.
  bind(form, rxbt, "rxbt");
  bind(form, rxbt_ratio, "rxbt_ratio");
  bind(form, A1, "A1");
  bind(form, A1_ratio, "A1_ratio");
  bind(form, A2, "A2");
  bind(form, A2_ratio, "A2_ratio");
  bind(form, A3, "A3");
  bind(form, A4, "A4");
  bind(form, vspeed, "vspeed");
  bind(form, valt, "valt");
  bind(form, vfas, "vfas");
  bind(form, curr, "curr");
  bind(form, cell1, "cell1");
  bind(form, cell2, "cell2");
  bind(form, cell3, "cell3");
  bind(form, cell4, "cell4");
  bind(form, cell5, "cell5");
  bind(form, cell6, "cell6");
  bind(form, aspeed, "aspeed");
  bind(form, gps_alt, "gps_alt");
  bind(form, gps_speed, "gps_speed");
  bind(form, gps_course, "gps_course");
  bind(form, accx, "accx");
  bind(form, accy, "accy");
  bind(form, accz, "accz");
  bind(form, Rssi, "Rssi");
  bind(form, Swr, "Swr");
  bind(form, T1, "T1");
  bind(form, T2, "T2");
  bind(form, rpm, "rpm");
  bind(form, fuel, "fuel");
  bind(form, fuel_qty, "fuel_qty");
  bind(form, gps_time, "gps_time");
  bind(form, gps_latlon, "gps_latlon");

  retranslateUi(form);
}

// Sets the visible texts and changes no input values. It needs the members created by setupUi, so
// it cannot run before that.
void TelemetrySimulator::retranslateUi(QWidget* form)
{
  form->setWindowTitle(tr("Telemetry Simulator"));
  Simulate->setText(tr("Simulate"));
  Simulate->setToolTip(tr("When enabled, sends any non-blank values as simulated telemetry data."));
  groupBox->setTitle(tr("Replay SD Log File"));
  loadLogFile->setText(tr("Load"));
  // A repeated call puts this label and positionLabel back to their initial texts, even when a log
  // is loaded.
  logFileLabel->setText(tr("No Log File Currently Loaded"));
  label_30->setText(tr("Replay rate"));
  rewind->setText(tr("<-"));
  stepBack->setText(tr("<|"));
  play->setText(tr(">"));
  stepForward->setText(tr("|>"));
  stop->setText(tr("X"));
  positionLabel->setText(tr("Row # \nTimestamp"));
  // Covers the labels made by makeArea, which have no member of their own. Labels without a stored
  // source, such as the 1/5x and 5x marks, and rows with an empty unit are left alone.
  for (QLabel* label : form->findChildren<QLabel*>()) {
    const QByteArray source = label->property("sourceText").toByteArray();
    if (!source.isEmpty())
      label->setText(tr(source.constData()));
  }
}

}  // namespace Ui
