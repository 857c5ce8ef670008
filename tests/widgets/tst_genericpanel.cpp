/*
 * Exercises a settings panel base class and the input widgets that edit a variable in place.
 * setField() binds a widget to a variable and shows its value without writing; a later change in
 * the widget writes the variable and makes the panel emit modified(), which the tests count with a
 * QSignalSpy. Other tests cover the layout helpers, the scroll area and the guard that keeps the
 * mouse wheel from changing unfocused controls. Settings and firmwares live for the whole run,
 * while init() and cleanup() give each test or data row a fresh panel.
 */
#include "autocheckbox.h"
#include "autocombobox.h"
#include "autodoublespinbox.h"
#include "autohexspinbox.h"
#include "autolineedit.h"
#include "genericpanel.h"
#include "hexspinbox.h"
#include "tablelayout.h"
#include "timeredit.h"
#include "verticalscrollarea.h"

#include "appdata.h"
#include "generalsettings.h"
#include "kelvrafirmware.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A panel that exposes the helpers derived panels use.
class TestPanel : public GenericPanel
{
  public:
    // The current firmware is looked up during construction, so the firmwares have to be
    // registered before a panel is made.
    explicit TestPanel(GeneralSettings & settings) : GenericPanel(nullptr, nullptr, settings, getCurrentFirmware()) {}
    using GenericPanel::addDoubleSpring;
    using GenericPanel::addEmptyLabel;
    using GenericPanel::addHSpring;
    using GenericPanel::addLabel;
    using GenericPanel::addVSpring;
    using GenericPanel::disableMouseScrolling;
    using GenericPanel::eventFilter;
    using GenericPanel::lock;
};

// Sends a wheel event to the centre of the widget. Delivery is synchronous and passes through
// event filters, so the result can be checked on return. A delta of 120 is one notch away from the
// user, which raises a spin box by one step.
void sendWheel(QWidget * widget, int delta)
{
  const QPoint pos(widget->width() / 2, widget->height() / 2);
  QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

// Delivers the focus event directly, so the test doesn't depend on the window system activating a
// window. The application's real focus widget stays as it was.
void sendFocus(QWidget * widget, QEvent::Type type)
{
  QFocusEvent event(type, Qt::MouseFocusReason);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestGenericPanel : public QObject
{
  Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void panelBase();
    void checkBox();
    void comboBoxValues();
    void comboBoxBinding();
    void comboBoxUnsignedField();
    void doubleSpinBox_data();
    void doubleSpinBox();
    void hexSpinBox_data();
    void hexSpinBox();
    void hexSpinBoxValidator_data();
    void hexSpinBoxValidator();
    void autoHexSpinBox();
    void lineEditStaysInsideArray();
    void lineEditValidator();
    void lineEditReadsUnterminatedArray();
    void wheelGuard();
    void wheelGuardPassesEventOn();
    void scrollAreaWidth_data();
    void scrollAreaWidth();
    void tableLayout();
    void springs_data();
    void springs();
    void emptyLabel();
    void wheelGuardReachesEveryKind();

  private:
    // Shared by all tests and passed to each panel by reference, so it must outlive them.
    GeneralSettings * settings = nullptr;
    TestPanel * panel = nullptr;
};

void TestGenericPanel::initTestCase()
{
  g.init();
  registerKelvraFirmwares();
  settings = new GeneralSettings();
}

void TestGenericPanel::cleanupTestCase()
{
  // Taken down in the reverse order of initTestCase().
  delete settings;
  unregisterKelvraFirmwares();
}

void TestGenericPanel::init()
{
  panel = new TestPanel(*settings);
}

void TestGenericPanel::cleanup()
{
  // Takes the child widgets and layouts created with new along with it. Widgets a test keeps on
  // the stack are already destroyed by now and have detached themselves from the panel.
  delete panel;
  panel = nullptr;
}

void TestGenericPanel::panelBase()
{
  QVERIFY(!panel->lock);
  // Created before the call under test, since a spy records just the signals emitted after its
  // construction.
  QSignalSpy spy(panel, &GenericPanel::modified);
  panel->update();  // the base re-reads nothing and reports nothing
  QCOMPARE(spy.count(), 0);

  QGridLayout * grid = new QGridLayout(panel);
  panel->addLabel(grid, "Name", 2);
  // The last argument asks for a small label: it keeps a minimum width of 0, where the label
  // before it gets 100.
  panel->addLabel(grid, "Small", 3, true);
  QLabel * label = qobject_cast<QLabel *>(grid->itemAtPosition(0, 2)->widget());
  QVERIFY(label);
  QCOMPARE(label->text(), QString("Name"));
  QCOMPARE(label->frameShape(), QFrame::Panel);
  QCOMPARE(label->frameShadow(), QFrame::Raised);
  QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
  QCOMPARE(label->margin(), 5);
  QCOMPARE(label->minimumWidth(), 100);
  QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(0, 3)->widget())->minimumWidth(), 0);
}

void TestGenericPanel::checkBox()
{
  bool field = true;
  AutoCheckBox * box = new AutoCheckBox(panel);
  QSignalSpy spy(panel, &GenericPanel::modified);

  // Binding shows the value but is not an edit, so neither the field nor the signal count may
  // change.
  box->setField(field, panel);
  QVERIFY(box->isChecked());
  QVERIFY(field);
  QCOMPARE(spy.count(), 0);

  // A click is a user change: it writes the field and is reported once.
  box->click();
  QVERIFY(!field);
  QCOMPARE(spy.count(), 1);
  box->click();
  QVERIFY(field);
  QCOMPARE(spy.count(), 2);

  field = false;  // showing a changed field never writes back
  box->updateValue();
  QVERIFY(!box->isChecked());
  QVERIFY(!field);
  QCOMPARE(spy.count(), 2);

  // An unbound box and a box without panel write nothing / report nothing.
  AutoCheckBox unbound(panel);
  unbound.click();
  bool other = false;
  AutoCheckBox noPanel(panel);
  // Without a panel the field is still written, there is just nobody to tell. The spy's count
  // stays at 2.
  noPanel.setField(other);
  noPanel.click();
  QVERIFY(other);
  QCOMPARE(spy.count(), 2);
}

void TestGenericPanel::comboBoxValues()
{
  AutoComboBox combo(panel);
  combo.addItem("a");
  combo.addItem("b");
  // Position 5 lies past the end, so the item is appended as the third. Items added without a
  // value carry their index, here 2.
  combo.insertItems(5, {"c"});
  QCOMPARE(combo.count(), 3);
  for (int i = 0; i < 3; ++i)
    QCOMPARE(combo.itemData(i).toInt(), i);

  // Matches none of the values 0 to 2, so a write caused by clearing or filling the list would be
  // noticed.
  int field = 7;
  combo.setField(field, panel);
  QSignalSpy spy(panel, &GenericPanel::modified);
  combo.clear();
  QCOMPARE(combo.count(), 0);
  QCOMPARE(field, 7);
  QCOMPARE(spy.count(), 0);
  combo.addItem("again");
  // Numbering starts again at 0 once the list has been cleared.
  QCOMPARE(combo.itemData(0).toInt(), 0);
  QCOMPARE(field, 7);  // filling never writes
  QCOMPARE(spy.count(), 0);
}

void TestGenericPanel::comboBoxBinding()
{
  AutoComboBox combo(panel);
  combo.addItem("ten", 10);
  combo.addItem("twenty", 20);
  combo.addItem("thirty", 30);
  combo.setCurrentIndex(1);

  QSignalSpy spy(panel, &GenericPanel::modified);
  int field = 99;
  combo.setField(field, panel);  // no item carries 99
  // With no matching item the earlier choice stays and the field keeps its unknown value instead
  // of being overwritten with 20.
  QCOMPARE(combo.currentIndex(), 1);
  QCOMPARE(field, 99);
  QCOMPARE(spy.count(), 0);

  field = 30;
  combo.setField(field, panel);
  QCOMPARE(combo.currentIndex(), 2);
  QCOMPARE(field, 30);

  spy.clear();
  // A call from outside counts as a user change, unlike the index changes made while binding or
  // filling.
  combo.setCurrentIndex(0);  // a user change
  QCOMPARE(field, 10);
  QCOMPARE(spy.count(), 1);

  // An item added with the field's value becomes current without a write.
  spy.clear();
  field = 40;
  combo.addItem("forty", 40);
  // The field was set to 40 behind the widget's back. Adding an item compares its value with the
  // field, so the new fourth item is selected.
  QCOMPARE(combo.currentIndex(), 3);
  QCOMPARE(field, 40);
  QCOMPARE(spy.count(), 0);
}

void TestGenericPanel::comboBoxUnsignedField()
{
  AutoComboBox combo(panel);
  combo.addItem("zero", 0);
  combo.addItem("big", 1000);
  unsigned int field = 1000;
  combo.setField(field, panel);
  QCOMPARE(combo.currentIndex(), 1);
  combo.setCurrentIndex(0);
  // The suffix makes both sides unsigned, as QCOMPARE requires equal types.
  QCOMPARE(field, 0u);
}

void TestGenericPanel::doubleSpinBox_data()
{
  QTest::addColumn<int>("decimals");
  QTest::addColumn<int>("field");
  QTest::addColumn<double>("shown");
  QTest::addColumn<double>("entered");
  QTest::addColumn<int>("written");

  // The field holds an integer scaled by the number of decimals: with one decimal 125 is shown as
  // 12.5, and entering 3.3 writes 33.
  QTest::newRow("one decimal") << 1 << 125 << 12.5 << 3.3 << 33;
  QTest::newRow("two decimals") << 2 << 125 << 1.25 << 3.14 << 314;
  QTest::newRow("no decimals") << 0 << 125 << 125.0 << 7.0 << 7;
  // Scaling covers one and two decimals. With three the field is shown as it stands, and 1.5 is
  // rounded to 2 when written.
  QTest::newRow("three decimals") << 3 << 125 << 125.0 << 1.5 << 2;
  QTest::newRow("negative half") << 1 << -40 << -4.0 << -2.5 << -25;
}

void TestGenericPanel::doubleSpinBox()
{
  QFETCH(int, decimals);
  QFETCH(int, field);
  QFETCH(double, entered);

  AutoDoubleSpinBox spin(panel);
  // Needed before binding: the default range of 0 to 99.99 would clip 125 and the negative values.
  spin.setRange(-1000, 1000);
  // Has to come before setField(), because the shown value depends on the number of decimals.
  spin.setDecimals(decimals);
  spin.setField(field, panel);
  // QTEST compares with the data column of that name, which is why "shown" and "written" are not
  // fetched above.
  QTEST(spin.value(), "shown");

  QSignalSpy spy(panel, &GenericPanel::modified);
  spin.setValue(entered);
  QTEST(field, "written");
  QCOMPARE(spy.count(), 1);
}

void TestGenericPanel::hexSpinBox_data()
{
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("text");

  // Values are shown in upper case and padded with zeros to four digits. Longer ones are not cut,
  // as the last row shows.
  QTest::newRow("10") << 10 << "000A";
  QTest::newRow("65535") << 65535 << "FFFF";
  QTest::newRow("0") << 0 << "0000";
  QTest::newRow("five digits") << 0x12345 << "12345";
}

void TestGenericPanel::hexSpinBox()
{
  QFETCH(int, value);
  HexSpinBox spin;
  // The default maximum of 99 would clip most of the values.
  spin.setRange(0, 0x7FFFFFFF);
  spin.setValue(value);
  QTEST(spin.text(), "text");

  // Puts text into the inner editor as if typed. interpretText() then parses it at once instead of
  // waiting for Return or a loss of focus.
  spin.findChild<QLineEdit *>()->setText("ff");
  spin.interpretText();
  QCOMPARE(spin.value(), 255);
}

void TestGenericPanel::hexSpinBoxValidator_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("acceptable");

  QTest::newRow("lower case") << "ff" << true;
  // Eight digits are the limit. This number exceeds a signed 32-bit int, so the validator goes by
  // the form of the text and not by its value.
  QTest::newRow("eight digits") << "DEADBEEF" << true;
  QTest::newRow("nine digits") << "123456789" << false;
  QTest::newRow("not hex") << "12G" << false;
  QTest::newRow("sign") << "-1" << false;
}

void TestGenericPanel::hexSpinBoxValidator()
{
  QFETCH(QString, text);
  QFETCH(bool, acceptable);
  HexSpinBox spin;
  // validate() is protected in QSpinBox but public in QAbstractSpinBox, so it is called through
  // the base.
  QAbstractSpinBox & base = spin;
  int pos = 0;
  // Intermediate and Invalid both count as not acceptable here.
  QCOMPARE(base.validate(text, pos) == QValidator::Acceptable, acceptable);
}

void TestGenericPanel::autoHexSpinBox()
{
  unsigned int field = 0x1F;
  AutoHexSpinBox spin(panel);
  spin.setRange(0, 0xFFFF);
  spin.setField(field, panel);
  QCOMPARE(spin.text(), QString("001F"));

  QSignalSpy spy(panel, &GenericPanel::modified);
  spin.setValue(0xABC);
  QCOMPARE(field, 0xABCu);
  QCOMPARE(spy.count(), 1);
}

void TestGenericPanel::lineEditStaysInsideArray()
{
  // Two char arrays lie next to each other without padding, so a write past the end of name would
  // change canary.
  struct {
    char name[4];
    char canary[4];
  } record;
  // The literal is exactly four bytes: A, B, the written zero and the implicit one.
  memcpy(record.name, "AB\0", 4);
  memcpy(record.canary, "XYZ", 4);

  AutoLineEdit edit(panel);
  QSignalSpy spy(panel, &GenericPanel::modified);
  // The length counts characters without the terminating zero, so a limit of 3 needs an array of
  // 4.
  edit.setField(record.name, 3, panel);
  QCOMPARE(edit.text(), QString("AB"));
  QCOMPARE(edit.maxLength(), 3);
  QCOMPARE(spy.count(), 0);

  edit.clear();
  QTest::keyClicks(&edit, "ABCDEFG");
  QCOMPARE(edit.text(), QString("ABC"));
  // Stands for pressing Return or leaving the field. The seven keystrokes are reported as one
  // change.
  emit edit.editingFinished();
  QCOMPARE(QByteArray(record.name, 4), QByteArray("ABC\0", 4));
  QCOMPARE(QByteArray(record.canary), QByteArray("XYZ"));
  QCOMPARE(spy.count(), 1);

  edit.setText("Q");
  emit edit.editingFinished();
  // A shorter text must clear the rest of the array, so nothing of "ABC" remains behind the Q.
  QCOMPARE(QByteArray(record.name, 4), QByteArray("Q\0\0\0", 4));
  QCOMPARE(QByteArray(record.canary), QByteArray("XYZ"));
}

void TestGenericPanel::lineEditValidator()
{
  char name[11] = {};
  AutoLineEdit edit(panel);
  edit.setField(name, 10, panel);
  // The exclamation mark is refused by the validator. The tenth accepted character is the f, so
  // the blank and the g are dropped by the length limit, not for what they are.
  QTest::keyClicks(&edit, "a!b_c,d-e.f g");
  QCOMPARE(edit.text(), QString("ab_c,d-e.f"));
  int pos = 0;
  QString text = "Thr-1.5 _,";
  QCOMPARE(edit.validator()->validate(text, pos), QValidator::Acceptable);
  text = "a/b";
  // Invalid rather than Intermediate, which is what makes a line edit refuse the keystroke.
  QCOMPARE(edit.validator()->validate(text, pos), QValidator::Invalid);
}

void TestGenericPanel::lineEditReadsUnterminatedArray()
{
  char name[4] = {'W', 'X', 'Y', 'Z'};  // no terminating zero at all
  AutoLineEdit edit(panel);
  edit.setField(name, 3, panel);
  // Reading stops after 3 characters, so the Z is neither shown nor used in a search for an end.
  QCOMPARE(edit.text(), QString("WXY"));
}

void TestGenericPanel::wheelGuard()
{
  QVBoxLayout * layout = new QVBoxLayout(panel);
  QSpinBox * spin = new QSpinBox(panel);
  spin->setRange(0, 100);
  spin->setValue(50);
  QComboBox * combo = new QComboBox(panel);
  QSlider * slider = new QSlider(panel);
  TimerEdit * timer = new TimerEdit(panel);
  QLineEdit * line = new QLineEdit(panel);
  for (QWidget * w : QList<QWidget *>{spin, combo, slider, timer, line}) {
    // Starts from a policy the guard doesn't use, so a StrongFocus found later must come from
    // disableMouseScrolling().
    w->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(w);
  }
  panel->disableMouseScrolling();
  for (QWidget * w : QList<QWidget *>{spin, combo, slider, timer})
    QCOMPARE(w->focusPolicy(), Qt::StrongFocus);
  // A line edit has no value the wheel could change, so the guard leaves it alone.
  QCOMPARE(line->focusPolicy(), Qt::NoFocus);

  sendWheel(spin, 120);
  QCOMPARE(spin->value(), 50);

  sendFocus(spin, QEvent::FocusIn);
  // Gaining focus switches the policy to WheelFocus, and losing it switches back to StrongFocus.
  // The policy thereby doubles as the mark that the wheel may act on this control.
  QCOMPARE(spin->focusPolicy(), Qt::WheelFocus);
  sendWheel(spin, 120);
  QCOMPARE(spin->value(), 51);

  sendFocus(spin, QEvent::FocusOut);
  QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
  sendWheel(spin, 120);
  QCOMPARE(spin->value(), 51);
}

void TestGenericPanel::wheelGuardPassesEventOn()
{
  // The guard is called directly here, to check both its return value and the accepted flag, which
  // sendWheel() doesn't show.
  QSpinBox * spin = new QSpinBox(panel);
  panel->disableMouseScrolling();
  QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);

  // Unfocused: kept from the control and left unaccepted, so Qt offers it to the enclosing widgets.
  QVERIFY(panel->eventFilter(spin, &wheel));
  QVERIFY(!wheel.isAccepted());

  // Set by hand without a focus event, which shows that the filter decides by the policy alone.
  spin->setFocusPolicy(Qt::WheelFocus);
  // Clears the flag first, so an accepted event afterwards is the filter's doing.
  wheel.ignore();
  QVERIFY(!panel->eventFilter(spin, &wheel));
  QVERIFY(wheel.isAccepted());

  QObject plain;  // not a widget: left to the base filter
  QVERIFY(!panel->eventFilter(&plain, &wheel));
}

void TestGenericPanel::scrollAreaWidth_data()
{
  QTest::addColumn<int>("contentWidth");
  QTest::newRow("fits the screen") << 300;
  QTest::newRow("wider than the screen") << 3000;
}

// The area keeps itself wide enough for its panel as long as its window fits the
// screen; a wider panel scrolls sideways inside a window that still fits.
void TestGenericPanel::scrollAreaWidth()
{
  QFETCH(int, contentWidth);
  QWidget window;
  QVBoxLayout * windowLayout = new QVBoxLayout(&window);
  // A panel of its own, since the scroll area takes ownership of it and deletes it. The member
  // panel would then be deleted twice.
  TestPanel * wide = new TestPanel(*settings);
  QVBoxLayout * layout = new QVBoxLayout(wide);
  QWidget * content = new QWidget(wide);
  content->setMinimumSize(contentWidth, 50);
  layout->addWidget(content);

  VerticalScrollArea * area = new VerticalScrollArea(&window, wide);
  windowLayout->addWidget(area);
  QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QVERIFY(area->widgetResizable());
  QCOMPARE(area->widget(), wide);

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Resizes the panel and lets pending events run, so the area can adapt its minimum width before
  // it is measured.
  wide->resize(500, 300);
  QCoreApplication::processEvents();
  // The panel's own minimum plus the vertical scroll bar and the frame on both sides, so the bar
  // never covers part of the panel.
  const int wanted = wide->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth();
  const QRect screen = window.screen()->availableGeometry();
  // Chooses the expectation by the real screen: 300 fits on one wider than 600, while 3000 would
  // count as fitting beyond 6000.
  if (contentWidth < screen.width() / 2) {
    QCOMPARE(area->minimumWidth(), wanted);
    return;
  }
  QVERIFY(area->minimumWidth() < wanted);
  // At its smallest the window must still fit the screen, which forces the panel to scroll
  // sideways.
  window.resize(window.minimumSizeHint());
  QCoreApplication::processEvents();
  QVERIFY(window.frameGeometry().width() <= screen.width());
  QVERIFY(area->horizontalScrollBar()->isVisible());
}

void TestGenericPanel::tableLayout()
{
  QWidget parent;
  // Declared after its parent and so destroyed before it. The constructor gives the parent a grid
  // layout with the titles in row 0.
  TableLayout table(&parent, 5, {"First", "Second"});
  QGridLayout * grid = qobject_cast<QGridLayout *>(parent.layout());
  QVERIFY(grid);
  QLabel * header = qobject_cast<QLabel *>(grid->itemAtPosition(0, 1)->widget());
  QVERIFY(header);
  QCOMPARE(header->text(), QString("Second"));
  QCOMPARE(header->frameShape(), QFrame::Panel);
  QCOMPARE(header->margin(), 5);

  QWidget * widget = new QWidget(&parent);
  // Rows are counted below the header: table row 0 is grid row 1, and in the next step table row 2
  // is grid row 3.
  table.addWidget(0, 1, widget);
  QCOMPARE(grid->itemAtPosition(1, 1)->widget(), widget);

  QHBoxLayout * inner = new QHBoxLayout();
  table.addLayout(2, 0, inner);
  QCOMPARE(grid->itemAtPosition(3, 0)->layout(), inner);

  // This row is used without the header offset, so the spacer lands in grid row 4. It expands
  // vertically and takes up the spare height below the rows.
  table.pushRowsUp(4);
  QSpacerItem * spacer = grid->itemAtPosition(4, 0)->spacerItem();
  QVERIFY(spacer);
  QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestGenericPanel::springs_data()
{
  // Selects the helper under test: 0 for addHSpring, 1 for addVSpring and 2 for addDoubleSpring.
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("horizontal");
  QTest::addColumn<int>("vertical");
  QTest::newRow("horizontal") << 0 << int(QSizePolicy::Expanding) << int(QSizePolicy::Minimum);
  QTest::newRow("vertical") << 1 << int(QSizePolicy::Minimum) << int(QSizePolicy::Expanding);
  QTest::newRow("double") << 2 << int(QSizePolicy::Expanding) << int(QSizePolicy::Expanding);
}

void TestGenericPanel::springs()
{
  QFETCH(int, kind);
  QFETCH(int, horizontal);
  QFETCH(int, vertical);

  QGridLayout * grid = new QGridLayout(panel);
  // Column first, then row: the spring lands at (row 3, column 1).
  if (kind == 0)
    panel->addHSpring(grid, 1, 3);
  else if (kind == 1)
    panel->addVSpring(grid, 1, 3);
  else
    panel->addDoubleSpring(grid, 1, 3);
  QLayoutItem * item = grid->itemAtPosition(3, 1);
  QVERIFY(item);
  QSpacerItem * spacer = item->spacerItem();
  QVERIFY(spacer);
  QCOMPARE(int(spacer->sizePolicy().horizontalPolicy()), horizontal);
  QCOMPARE(int(spacer->sizePolicy().verticalPolicy()), vertical);
  // A spring asks for no space of its own and just grows into what is left over.
  QCOMPARE(spacer->sizeHint(), QSize(0, 0));
}

void TestGenericPanel::emptyLabel()
{
  QGridLayout * grid = new QGridLayout(panel);
  panel->addEmptyLabel(grid, 2);
  QLabel * label = qobject_cast<QLabel *>(grid->itemAtPosition(0, 2)->widget());
  QVERIFY(label);
  QVERIFY(label->text().isEmpty());
  // The label belongs to the panel and is deleted with it. The cast gives both sides the same type
  // for QCOMPARE.
  QCOMPARE(label->parent(), static_cast<QObject *>(panel));
}

void TestGenericPanel::wheelGuardReachesEveryKind()
{
  // Spin boxes of every kind, time editors and widgets nested below other children.
  QWidget * box = new QWidget(panel);
  // The controls sit two levels below the panel, so a search among direct children would miss
  // them.
  QWidget * inner = new QWidget(box);
  QDoubleSpinBox * doubleSpin = new QDoubleSpinBox(inner);
  QTimeEdit * time = new QTimeEdit(inner);
  QComboBox * combo = new QComboBox(inner);
  for (QWidget * w : QList<QWidget *>{doubleSpin, time, combo})
    w->setFocusPolicy(Qt::NoFocus);
  panel->disableMouseScrolling();
  for (QWidget * w : QList<QWidget *>{doubleSpin, time, combo})
    QCOMPARE(w->focusPolicy(), Qt::StrongFocus);

  const double before = doubleSpin->value();
  // Turned upwards on purpose: the box starts at its minimum of 0, where a downward notch would
  // change nothing even without the guard.
  sendWheel(doubleSpin, 120);
  QCOMPARE(doubleSpin->value(), before);
}

QTEST_MAIN(TestGenericPanel)
#include "tst_genericpanel.moc"
