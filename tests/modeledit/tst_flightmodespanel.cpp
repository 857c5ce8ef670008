// The Flight modes tab: pages, trims and global variables per flight mode.

#include "flightmodespanel.h"
#include "modeledittestsupport.h"
#include "pilotinput.h"
#include "savedmodel.h"
#include "storedvaluemark.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

// Each test opens a document of its own, so no test depends on edits made by another. A slot
// ending in _data supplies the rows for the slot named without that ending, which Qt Test then
// runs once per row.
class TestFlightModesPanel : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void pageTitles();
    void trimEdit();
    void trimSources_data();
    void trimSources();
    void clampedTrimStaysStored();
    void globalVariableValue();
    void globalVariableLink();
    void globalVariableLimits();
    void globalVariableOutsideLimits();
    void globalVariableTypedAtLimits_data();
    void globalVariableTypedAtLimits();
    void globalVariableBoxPerFirmware_data();
    void globalVariableBoxPerFirmware();
    void clearFlightMode();
    void fadeTimes_data();
    void fadeTimes();
    void fadeTypedBetweenSteps_data();
    void fadeTypedBetweenSteps();

  private:
    // Hands the document back through child, so a test can check the stored model beside the
    // widgets that edit it.
    FlightModesPanel* openTab(const QString& firmware, MdiChild** child);
    FlightModePanel* page(FlightModesPanel* panel, int mode);
    template <class Widget>
    Widget* row(QWidget* parent, int index);

    // Filled by the tests and passed to closeDocuments after each one. QPointer turns null if a
    // document is destroyed earlier, so no entry is left dangling.
    QList<QPointer<MdiChild>> documents;
};

void TestFlightModesPanel::initTestCase()
{
  initAppTestRegistries();
}

// Qt Test calls this after each test and each data row, also when a failed QCOMPARE or QVERIFY has
// returned early from the test. Closing documents here therefore does not depend on a test
// reaching its last line.
void TestFlightModesPanel::cleanup()
{
  closeDocuments(documents);
}

FlightModesPanel* TestFlightModesPanel::openTab(const QString& firmware, MdiChild** child)
{
  MdiChild* document = makeDocument(firmware, {"ALPHA"});
  documents << document;
  *child = document;
  ModelEdit* editor = openEditor(document, 0);
  return showTab<FlightModesPanel>(editor, "Flight Modes");
}

// Makes the page current before returning it, so the test works on the page a user would have in
// front. The cast gives null if the tab holds another type of widget.
FlightModePanel* TestFlightModesPanel::page(FlightModesPanel* panel, int mode)
{
  QTabWidget* tabs = panel->findChild<QTabWidget*>("tabWidget");
  tabs->setCurrentIndex(mode);
  return qobject_cast<FlightModePanel*>(tabs->widget(mode));
}

// Finds the first widget of the given type whose "index" property equals the row number, searching
// nested children too. Several boxes can share one row number: for a global variable of mode 0 the
// value box comes before its two limit boxes, so the first match is the value.
template <class Widget>
Widget* TestFlightModesPanel::row(QWidget* parent, int index)
{
  for (Widget* widget : parent->findChildren<Widget*>()) {
    // A widget without the property yields an invalid variant, and toInt() turns that into 0.
    // Without the isValid() test such a widget would be taken for row 0.
    if (widget->property("index").isValid() && widget->property("index").toInt() == index)
      return widget;
  }
  return nullptr;
}

void TestFlightModesPanel::pageTitles()
{
  MdiChild* child;
  FlightModesPanel* panel = openTab("kelvra-x9d+", &child);
  QTabWidget* tabs = panel->findChild<QTabWidget*>("tabWidget");
  QCOMPARE(tabs->count(), 9);
  QCOMPARE(tabs->tabText(0), QString("Flight Mode 0 (default)"));
  QCOMPARE(tabs->tabText(3), QString("Flight Mode 3"));
  FlightModePanel* third = page(panel, 3);
  QLineEdit* name = third->findChild<QLineEdit*>("name");
  name->setFocus();
  QTest::keyClicks(name, "Land");
  // Typing alone neither presses Enter nor moves the focus away, so the end of the edit is
  // signalled by hand.
  emit name->editingFinished();
  QCOMPARE(tabs->tabText(3), QString("Flight Mode 3 (Land)"));
  QCOMPARE(QString(child->getRadioData().models[0].flightModes[3].name), QString("Land"));
  QVERIFY(child->isWindowModified());
}

void TestFlightModesPanel::trimEdit()
{
  MdiChild* child;
  FlightModesPanel* panel = openTab("kelvra-x9d+", &child);
  FlightModePanel* zero = page(panel, 0);
  QSpinBox* value = zero->findChild<QSpinBox*>("trim1Value");
  QSlider* slider = zero->findChild<QSlider*>("trim1Slider");
  QSignalSpy spy(panel, &FlightModesPanel::modified);
  value->setValue(40);
  // The row's label tells which stick it edits: "Rud" means trim index 0, anything else is taken
  // as index 3. The row number itself is not an index into the trim array.
  const int stick = zero->findChild<QLabel*>("trim1Label")->text() == "Rud" ? 0 : 3;
  QCOMPARE(child->getRadioData().models[0].flightModes[0].trim[stick], 40);
  QCOMPARE(slider->value(), 40);
  // The slider follows the box, yet one edit must be reported once. An echo from the slider back
  // into the model would raise the count to 2.
  QCOMPARE(spy.count(), 1);
  QVERIFY(child->isWindowModified());
}

void TestFlightModesPanel::trimSources_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("entries");
  // The number of choices depends on both the firmware and the mode: mode 0 has fewer than the
  // later modes on either firmware.
  QTest::newRow("taranis mode 0") << "kelvra-x9d+" << 0 << 2;
  QTest::newRow("taranis mode 3") << "kelvra-x9d+" << 3 << 18;
  QTest::newRow("9x mode 0") << "kelvra-9x" << 0 << 1;
  QTest::newRow("9x mode 2") << "kelvra-9x" << 2 << 5;
}

void TestFlightModesPanel::trimSources()
{
  QFETCH(QString, firmware);
  QFETCH(int, mode);
  QFETCH(int, entries);
  MdiChild* child;
  FlightModesPanel* panel = openTab(firmware, &child);
  FlightModePanel* shown = page(panel, mode);
  QComboBox* use = shown->findChild<QComboBox*>("trim1Use");
  QCOMPARE(use->count(), entries);
  if (mode == 0)
    return;
  // Use the trim of mode 1: stored as mode 0, reference 1, the row disabled.
  ModelData& model = child->getRadioData().models[0];
  const int stick = shown->findChild<QLabel*>("trim1Label")->text() == "Rud" ? 0 : 3;
  // Mode 1 is given a trim of its own, 10, before the choice is made, so that the row has a known
  // value to show when it refers to that mode.
  model.flightModes[1].trimMode[stick] = 0;
  model.flightModes[1].trimRef[stick] = 1;
  model.flightModes[1].trim[stick] = 10;
  use->setCurrentIndex(use->findText("Use Trim from Flight mode 1"));
  QCOMPARE(model.flightModes[mode].trimMode[stick], 0);
  QCOMPARE(model.flightModes[mode].trimRef[stick], 1);
  // A trim borrowed from another mode can't be edited here, but the disabled box still shows the
  // value in effect, the 10 of mode 1.
  QVERIFY(!shown->findChild<QSpinBox*>("trim1Value")->isEnabled());
  QCOMPARE(shown->findChild<QSpinBox*>("trim1Value")->value(), 10);
  // findText() returns -1 when the list has no such entry, so the offset part is checked just
  // where the firmware offers it.
  const int offset = use->findText("Use Trim from Flight mode 1 + Own Trim as an offset");
  if (offset >= 0) {
    use->setCurrentIndex(offset);
    QSpinBox* value = shown->findChild<QSpinBox*>("trim1Value");
    QVERIFY(value->isEnabled());
    value->setValue(40);
    // The box shows the sum while the model keeps the offset: 40 entered over the 10 of mode 1 is
    // stored as 30.
    QCOMPARE(model.flightModes[mode].trim[stick], 30);
  }
}

void TestFlightModesPanel::clampedTrimStaysStored()
{
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ModelData& model = document->getRadioData().models[0];
  model.extendedTrims = false;
  // 300 lies beyond the 125 that the box allows without extended trims. Opening the page must
  // limit the display without writing the limited value back, which the byte comparison below
  // would reveal.
  model.flightModes[0].trim[0] = 300;
  model.flightModes[0].trim[1] = 300;
  const QByteArray before = modelBytes(model);
  ModelEdit* editor = openEditor(document, 0);
  FlightModesPanel* panel = showTab<FlightModesPanel>(editor, "Flight Modes");
  FlightModePanel* zero = page(panel, 0);
  QCOMPARE(zero->findChild<QSpinBox*>("trim1Value")->maximum(), 125);
  QCOMPARE(modelBytes(model), before);
  QVERIFY(!document->isWindowModified());
}

void TestFlightModesPanel::globalVariableValue()
{
  MdiChild* child;
  FlightModesPanel* panel = openTab("kelvra-x9d+", &child);
  FlightModePanel* zero = page(panel, 0);
  QDoubleSpinBox* value = nullptr;
  // Value and limit boxes share the index property, so the value box is picked by its range within
  // -1024 to 1024 and its present value of 0. The first match is kept.
  for (QDoubleSpinBox* box : zero->findChild<QGroupBox*>("gvGB")->findChildren<QDoubleSpinBox*>()) {
    if (box->property("index").toInt() == 2 && box->minimum() >= -1024 && box->maximum() <= 1024 &&
        box->value() == 0 && !value)
      value = box;
  }
  QVERIFY(value);
  QSignalSpy spy(panel, &FlightModesPanel::modified);
  // Leaving the box without a change must report nothing. The single signal counted at the end
  // thus belongs to the edit to 25.
  emit value->editingFinished();
  QCOMPARE(spy.count(), 0);
  value->setValue(25);
  emit value->editingFinished();
  QCOMPARE(child->getRadioData().models[0].flightModes[0].gvars[2], 25);
  QCOMPARE(spy.count(), 1);
}

void TestFlightModesPanel::globalVariableLink()
{
  MdiChild* child;
  FlightModesPanel* panel = openTab("kelvra-x9d+", &child);
  ModelData& model = child->getRadioData().models[0];
  model.flightModes[3].gvars[0] = 77;
  FlightModePanel* second = page(panel, 2);
  QComboBox* use = row<QComboBox>(second->findChild<QGroupBox*>("gvGB"), 0);
  QVERIFY(use);
  use->setCurrentIndex(use->findText("Flight mode 3 value"));
  // Numbers above 1024 are links to other modes, not values. A mode has no link to itself, so from
  // mode 2 the numbers 1025, 1026 and 1027 stand for modes 0, 1 and 3.
  QCOMPARE(model.flightModes[2].gvars[0], 1027);
  QDoubleSpinBox* value = row<QDoubleSpinBox>(second->findChild<QGroupBox*>("gvGB"), 0);
  QVERIFY(!value->isEnabled());
  QCOMPARE(value->value(), 77.0);
  // The first entry ends the link and leaves a plain value of 0 behind; the 77 that was shown is
  // not copied over.
  use->setCurrentIndex(0);
  QCOMPARE(model.flightModes[2].gvars[0], 0);
}

void TestFlightModesPanel::globalVariableLimits()
{
  MdiChild* child;
  FlightModesPanel* panel = openTab("kelvra-x9d+", &child);
  ModelData& model = child->getRadioData().models[0];
  model.flightModes[0].gvars[1] = 5;
  model.flightModes[3].gvars[1] = 10;
  // 1025 is a link to mode 0, not a value, so a change of limits must leave it alone although it
  // is above the range.
  model.flightModes[4].gvars[1] = 1025;
  FlightModePanel* zero = page(panel, 0);
  QList<QDoubleSpinBox*> boxes;
  for (QDoubleSpinBox* box : zero->findChild<QGroupBox*>("gvGB")->findChildren<QDoubleSpinBox*>()) {
    if (box->property("index").toInt() == 1)
      boxes << box;
  }
  QCOMPARE(boxes.size(), 3);  // value, lower limit, upper limit
  QDoubleSpinBox* minimum = boxes[1];
  QDoubleSpinBox* maximum = boxes[2];
  QCOMPARE(minimum->value(), -1024.0);
  QCOMPARE(maximum->minimum(), -1024.0);
  // Raising the lower limit to 20 lifts the stored 5 and 10 to 20 in their modes, even though just
  // the page of mode 0 is open. The upper limit's box then can't go below 20 either.
  minimum->setValue(20);
  emit minimum->editingFinished();
  QCOMPARE(model.gvars[1].getMin(), 20);
  QCOMPARE(model.flightModes[0].gvars[1], 20);
  QCOMPARE(model.flightModes[3].gvars[1], 20);
  QCOMPARE(model.flightModes[4].gvars[1], 1025);
  QCOMPARE(maximum->minimum(), 20.0);
}

// A mode's value stored beyond limits narrowed later is shown as stored, marked; leaving its
// box writes nothing, an edit stores a value within the limits.
void TestFlightModesPanel::globalVariableOutsideLimits()
{
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ModelData& model = document->getRadioData().models[0];
  // The limits are stored as distances from the ends of the full range: min counts up from -1024
  // and max counts down from 1024. Here 974 gives -1024 + 974 = -50 and 1024 - 974 = 50.
  model.gvars[1].min = 1024 - 50;
  model.gvars[1].max = 1024 - 50;
  model.flightModes[0].gvars[1] = 80;
  const QByteArray before = modelBytes(model);
  ModelEdit* editor = openEditor(document, 0);
  FlightModesPanel* panel = showTab<FlightModesPanel>(editor, "Flight Modes");
  FlightModePanel* zero = page(panel, 0);
  QDoubleSpinBox* value = row<QDoubleSpinBox>(zero->findChild<QGroupBox*>("gvGB"), 1);
  QVERIFY(value);
  QCOMPARE(value->value(), 80.0);
  QVERIFY(StoredValueMark::isMarked(value));
  QSignalSpy spy(panel, &FlightModesPanel::modified);
  QVERIFY(clickAndLeave(value));
  QCOMPARE(modelBytes(model), before);
  QCOMPARE(spy.count(), 0);
  QVERIFY(!document->isWindowModified());

  // The typed 70 is still above the limit of 50, so 50 is stored and shown. The value now fits,
  // and the mark goes.
  QVERIFY(typeInto(value, "70"));
  QCOMPARE(model.flightModes[0].gvars[1], 50);
  QCOMPARE(value->value(), 50.0);
  QVERIFY(!StoredValueMark::isMarked(value));
  QCOMPARE(spy.count(), 1);
}

void TestFlightModesPanel::globalVariableTypedAtLimits_data()
{
  QTest::addColumn<int>("stored");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("expected");
  QTest::newRow("upper limit") << 0 << "0.7" << 7;
  QTest::newRow("lower limit") << 0 << "-0.7" << -7;
  QTest::newRow("within") << 0 << "0.3" << 3;
  // A stored 20 is shown as 2.0, beyond the limit of 0.7. Had loading cut the box down to 0.7,
  // typing 0.7 would be no change and 20 would stay in the model.
  QTest::newRow("marked, upper limit") << 20 << "0.7" << 7;
  QTest::newRow("marked, lower limit") << 20 << "-0.7" << -7;
}

// A value of a global variable with a decimal typed at its limits is stored as typed.
void TestFlightModesPanel::globalVariableTypedAtLimits()
{
  QFETCH(int, stored);
  QFETCH(QString, typed);
  QFETCH(int, expected);
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ModelData& model = document->getRadioData().models[0];
  // With one decimal the stored integers are tenths: 1024 - 7 in both fields gives limits of -7
  // and 7, shown as -0.7 and 0.7.
  model.gvars[1].prec = 1;
  model.gvars[1].min = 1024 - 7;
  model.gvars[1].max = 1024 - 7;
  model.flightModes[0].gvars[1] = stored;
  ModelEdit* editor = openEditor(document, 0);
  FlightModesPanel* panel = showTab<FlightModesPanel>(editor, "Flight Modes");
  QDoubleSpinBox* value = row<QDoubleSpinBox>(page(panel, 0)->findChild<QGroupBox*>("gvGB"), 1);
  QVERIFY(value);
  QCOMPARE(value->decimals(), 1);
  QVERIFY(typeInto(value, typed));
  QCOMPARE(model.flightModes[0].gvars[1], expected);
  QVERIFY(document->isWindowModified());
}

void TestFlightModesPanel::globalVariableBoxPerFirmware_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("shown");
  QTest::newRow("taranis mode 0") << "kelvra-x9d+" << 0 << true;
  QTest::newRow("taranis mode 5") << "kelvra-x9d+" << 5 << true;
  QTest::newRow("9x mode 1") << "kelvra-9x" << 1 << false;
}

void TestFlightModesPanel::globalVariableBoxPerFirmware()
{
  QFETCH(QString, firmware);
  QFETCH(int, mode);
  QFETCH(bool, shown);
  MdiChild* child;
  FlightModesPanel* panel = openTab(firmware, &child);
  // isHidden() reports the state of the group box itself, whereas isVisible() would also be false
  // while a parent is not on screen.
  QCOMPARE(!page(panel, mode)->findChild<QGroupBox*>("gvGB")->isHidden(), shown);
}

void TestFlightModesPanel::clearFlightMode()
{
  MdiChild* child;
  FlightModesPanel* panel = openTab("kelvra-x9d+", &child);
  ModelData& model = child->getRadioData().models[0];
  std::strcpy(model.flightModes[1].name, "Land");
  model.flightModes[1].gvars[0] = 9;
  // One answer is taken per prompt: the first clear is refused, the second confirmed. The list
  // holds no third answer, and takeFirst() must not be called on an empty list.
  QList<QMessageBox::StandardButton> answers{QMessageBox::No, QMessageBox::Yes};
  ShellPrompts::setMessageHandler([&answers](QWidget*, const ShellPrompts::Message&) { return answers.takeFirst(); });
  FlightModePanel* first = page(panel, 1);
  // The slot is called by its name, so renaming it breaks this test at run time and not when
  // compiling.
  QMetaObject::invokeMethod(first, "fmClear");
  QCOMPARE(QString(model.flightModes[1].name), QString("Land"));
  QMetaObject::invokeMethod(first, "fmClear");
  QCOMPARE(QString(model.flightModes[1].name), QString());
  // A cleared mode doesn't get 0 here but 1025, the link to mode 0, so it follows the default
  // mode's value.
  QCOMPARE(model.flightModes[1].gvars[0], 1025);
  QCOMPARE(panel->findChild<QTabWidget*>("tabWidget")->tabText(1), QString("Flight Mode 1"));
  answerPromptsWithDefaults();
}

void TestFlightModesPanel::fadeTimes_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<double>("seconds");
  // QFETCH needs the exact type of the column, and QCOMPARE needs both sides alike. The stored
  // fades are unsigned, hence the u suffix in the rows.
  QTest::addColumn<unsigned>("stored");
  QTest::addColumn<double>("maximum");
  // The step differs by firmware: 2.5 s in tenths is 25, while 1.5 s in halves is 3. The maximum
  // of 7.5 s on the 9x is therefore 15 steps.
  QTest::newRow("x9d+") << "kelvra-x9d+" << 2.5 << 25u << 25.0;
  QTest::newRow("9x") << "kelvra-9x" << 1.5 << 3u << 7.5;
}

void TestFlightModesPanel::fadeTimes()
{
  QFETCH(QString, firmware);
  QFETCH(double, seconds);
  QFETCH(unsigned, stored);
  QFETCH(double, maximum);
  MdiChild* child;
  FlightModesPanel* panel = openTab(firmware, &child);
  QDoubleSpinBox* fadeIn = page(panel, 1)->findChild<QDoubleSpinBox*>("fadeIn");
  QVERIFY(fadeIn->isEnabled());
  QCOMPARE(fadeIn->maximum(), maximum);
  // Finishing without an edit must not mark the document as modified; this is checked before the
  // real edit, which does mark it.
  emit fadeIn->editingFinished();
  QVERIFY(!child->isWindowModified());
  fadeIn->setValue(seconds);
  emit fadeIn->editingFinished();
  QCOMPARE(child->getRadioData().models[0].flightModes[1].fadeIn, stored);
  QVERIFY(child->isWindowModified());
}

// A fade typed between two steps of the record is taken as the nearest step: the box
// shows what the saved file holds.
void TestFlightModesPanel::fadeTypedBetweenSteps_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("shown");
  QTest::addColumn<unsigned>("stored");
  // On the 9x 2.3 s is 4.6 half-second steps, rounded to 5 and shown as 2.5, and 1.2 s is 2.4
  // steps, rounded to 2 and shown as 1.0. The X9D+ counts tenths, so 2.3 s stays exact as 23.
  QTest::newRow("9X fade in") << "kelvra-9x" << "fadeIn" << "2.3" << 2.5 << 5u;
  QTest::newRow("9X fade out") << "kelvra-9x" << "fadeOut" << "1.2" << 1.0 << 2u;
  QTest::newRow("X9D+ fade in") << "kelvra-x9d+" << "fadeIn" << "2.3" << 2.3 << 23u;
}

void TestFlightModesPanel::fadeTypedBetweenSteps()
{
  QFETCH(QString, firmware);
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(double, shown);
  QFETCH(unsigned, stored);
  MdiChild* child;
  FlightModesPanel* panel = openTab(firmware, &child);
  QDoubleSpinBox* fade = page(panel, 1)->findChild<QDoubleSpinBox*>(box);
  QVERIFY(typeInto(fade, typed));
  QCOMPARE(fade->value(), shown);
  const FlightModeData& mode = child->getRadioData().models[0].flightModes[1];
  QCOMPARE(box == "fadeIn" ? mode.fadeIn : mode.fadeOut, stored);
  ModelData saved;
  // The model is read back in the format that goes with the firmware, so the rounded step is
  // checked in the saved data as well as in memory.
  QVERIFY(savedModel(child, saved, 0, firmware == "kelvra-9x" ? "bin" : "kvr"));
  QCOMPARE(box == "fadeIn" ? saved.flightModes[1].fadeIn : saved.flightModes[1].fadeOut, stored);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestFlightModesPanel)
#include "tst_flightmodespanel.moc"
