// Spin boxes that hold whole steps only: typed values, stepping at the bounds, locales.

#include "stepspinbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

  // Types the text into the box (replacing what it shows) and leaves it as a pilot
  // would: Return or the focus moving on.
  void typeAndLeave(QAbstractSpinBox * box, const QString & text, bool withReturn)
  {
    QLineEdit * edit = box->findChild<QLineEdit *>();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    if (withReturn)
      QTest::keyClick(edit, Qt::Key_Return);
    else
      box->clearFocus();
  }

}  // namespace

class TestStepSpinBox : public QObject
{
    Q_OBJECT

  private slots:
    void typedValues_data();
    void typedValues();
    void stepsStopAtWholeSteps();
    void germanDecimalComma();
};

void TestStepSpinBox::typedValues_data()
{
  QTest::addColumn<double>("step");
  QTest::addColumn<double>("minimum");
  QTest::addColumn<double>("maximum");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("withReturn");
  QTest::addColumn<double>("value");
  QTest::newRow("between, up") << 0.5 << 0.0 << 7.5 << "2.3" << false << 2.5;
  QTest::newRow("between, down") << 0.5 << 0.0 << 7.5 << "2.2" << true << 2.0;
  QTest::newRow("on a step") << 0.5 << 0.0 << 7.5 << "3.5" << false << 3.5;
  QTest::newRow("tenths") << 0.1 << 0.0 << 25.0 << "2.3" << false << 2.3;
  QTest::newRow("half away from zero") << 50.0 << 100.0 << 800.0 << "375" << true << 400.0;
  QTest::newRow("off-step bounds") << 0.5 << 19.25 << 40.0 << "19.3" << false << 19.5;
  QTest::newRow("above the range") << 0.5 << 0.0 << 7.5 << "9" << false << 1.0;
}

void TestStepSpinBox::typedValues()
{
  QFETCH(double, step);
  QFETCH(double, minimum);
  QFETCH(double, maximum);
  QFETCH(QString, typed);
  QFETCH(bool, withReturn);
  QFETCH(double, value);
  QWidget window;
  StepDoubleSpinBox * box = new StepDoubleSpinBox(&window);
  box->setDecimals(step < 1 ? (step < 0.5 ? 2 : 1) : 0);
  box->setRange(minimum, maximum);
  box->setSingleStep(step);
  box->setValue(step < 1 ? 1.0 : minimum);
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  QSignalSpy finished(box, &QAbstractSpinBox::editingFinished);
  typeAndLeave(box, typed, withReturn);
  QVERIFY(finished.count() >= 1);
  QCOMPARE(box->value(), value);
  QCOMPARE(box->text(), box->textFromValue(value));
}

// Stepping never lands between two steps, also where a bound lies between them; a
// whole-number box with step 2 never shows an odd count.
void TestStepSpinBox::stepsStopAtWholeSteps()
{
  QWidget window;
  StepDoubleSpinBox * frame = new StepDoubleSpinBox(&window);
  frame->setDecimals(1);
  frame->setRange(19.25, 40.0);
  frame->setSingleStep(0.5);
  frame->setValue(20.0);
  StepSpinBox * count = new StepSpinBox(&window);
  count->setRange(4, 16);
  count->setSingleStep(2);
  count->setValue(8);
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  frame->setFocus();
  QTest::keyClick(frame, Qt::Key_Down);
  QTest::keyClick(frame, Qt::Key_Down);
  QCOMPARE(frame->value(), 19.5);
  QTest::keyClick(frame, Qt::Key_PageUp);
  QCOMPARE(frame->value(), 24.5);

  count->setFocus();
  typeAndLeave(count, "11", true);
  QCOMPARE(count->value(), 12);
  QTest::keyClick(count, Qt::Key_Up);
  QCOMPARE(count->value(), 14);
  typeAndLeave(count, "5", false);
  QCOMPARE(count->value(), 6);
}

// In German a decimal comma is typed; the box takes it as it shows it.
void TestStepSpinBox::germanDecimalComma()
{
  QWidget window;
  StepDoubleSpinBox * box = new StepDoubleSpinBox(&window);
  box->setLocale(QLocale(QLocale::German, QLocale::Germany));
  box->setDecimals(1);
  box->setRange(12.5, 40.0);
  box->setSingleStep(0.5);
  box->setSuffix(" ms");
  box->setValue(22.5);
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  typeAndLeave(box, "24,3", false);
  QCOMPARE(box->value(), 24.5);
  QCOMPARE(box->text(), QString("24,5 ms"));
}

QTEST_MAIN(TestStepSpinBox)
#include "tst_stepspinbox.moc"
