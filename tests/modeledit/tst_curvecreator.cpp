// The curve creator's formulas, to the exact values the radio computes.

#include "curvecreatortemplates.h"

#include <QTest>

using CurveFunction = float (*)(float, float, float, float, float);
// Qt Test keeps each data cell in a QVariant, so the function pointer type must be registered
// before it can be a column and be read back with QFETCH.
Q_DECLARE_METATYPE(CurveFunction)

class TestCurveCreator : public QObject
{
  Q_OBJECT

  private slots:
    void expoKernel_data()
    {
      // The expected numbers are a blend of line and cube plus 50/1024 = 0.048828125. For x 50 and
      // k 50, half of 50 plus half of 12.5 is 31.25, which gives 31.298828125.
      QTest::addColumn<float>("x");
      QTest::addColumn<float>("k");
      QTest::addColumn<double>("expected");
      QTest::newRow("x 0") << 0.0f << 37.0f << 0.048828125;
      QTest::newRow("x 100") << 100.0f << 80.0f << 100.048828125;
      QTest::newRow("x 50, k 50") << 50.0f << 50.0f << 31.298828125;
      QTest::newRow("x 50, k 100") << 50.0f << 100.0f << 12.548828125;
    }

    void expoKernel()
    {
      QFETCH(float, x);
      QFETCH(float, k);
      QFETCH(double, expected);
      // The float is widened before the comparison, since QCOMPARE on two floats has a far wider
      // tolerance and would let a small drift in the kernel pass.
      QCOMPARE(double(p9xexpou(x, k)), expected);
    }

    // Fixed-x points of a curve of n points, y truncated as the apply step stores them.
    void templates_data()
    {
      QTest::addColumn<CurveFunction>("function");
      QTest::addColumn<float>("coeff");
      QTest::addColumn<float>("yMin");
      QTest::addColumn<float>("yMid");
      QTest::addColumn<float>("yMax");
      QTest::addColumn<QList<int>>("expected");
      // The typed constants give operator<< the column's exact type. A bare function name would be
      // deduced as a function, not as a pointer.
      const CurveFunction linear = curveLinear, expo = curveExpo, odd = curveSymmetricalY, even = curveSymmetricalX;
      QTest::newRow("linear 5") << linear << 0.f << -100.f << 0.f << 100.f << QList<int>{-100, -50, 0, 50, 100};
      QTest::newRow("linear 4") << linear << 0.f << -100.f << 0.f << 100.f << QList<int>{-100, -33, 33, 100};
      QTest::newRow("expo 0") << expo << 0.f << -100.f << 0.f << 100.f << QList<int>{-100, -50, 0, 50, 100};
      QTest::newRow("expo 50") << expo << 50.f << -100.f << 0.f << 100.f << QList<int>{-100, -73, -37, 17, 100};
      QTest::newRow("expo -50") << expo << -50.f << -100.f << 0.f << 100.f << QList<int>{-100, -17, 37, 73, 100};
      QTest::newRow("expo 100, 9 points") << expo << 100.f << -100.f << 0.f << 100.f
                                          << QList<int>{-100, -100, -97, -89, -75, -51, -16, 34, 100};
      QTest::newRow("odd 50") << odd << 50.f << 0.f << 0.f << 100.f << QList<int>{-100, -31, 0, 31, 100};
      QTest::newRow("odd -50") << odd << -50.f << 0.f << 0.f << 100.f << QList<int>{-100, -69, 0, 69, 100};
      QTest::newRow("even 50") << even << 50.f << 0.f << -100.f << 100.f << QList<int>{100, -37, -100, -37, 100};
      QTest::newRow("even 0") << even << 0.f << 0.f << 0.f << 100.f << QList<int>{100, 50, 0, 50, 100};
    }

    void templates()
    {
      QFETCH(CurveFunction, function);
      QFETCH(float, coeff);
      QFETCH(float, yMin);
      QFETCH(float, yMid);
      QFETCH(float, yMax);
      QFETCH(QList<int>, expected);
      const int n = expected.size();
      QList<int> values;
      for (int i = 0; i < n; i++) {
        // The step is computed in double, so 4 points give x = -100, -33.3, 33.3 and 100.
        const float x = float(i * (200.0 / (n - 1)) - 100);
        // int() cuts towards zero, which is why "linear 4" expects -33 and 33.
        values << int(function(x, coeff, yMin, yMid, yMax));
      }
      QCOMPARE(values, expected);
    }

    // Within -100..100 for every input, every result is.
    void resultsStayInRange()
    {
      const CurveFunction functions[] = {curveLinear, curveExpo, curveSymmetricalY, curveSymmetricalX};
      for (CurveFunction function : functions) {
        for (int x = -100; x <= 100; x += 25) {
          for (int c = -100; c <= 100; c += 50) {
            for (int y = -100; y <= 100; y += 100) {
              // The limits run both ways: y = -100 gives minimum -100, middle 100, maximum 100,
              // and y = 100 gives 100, -100, -100. For y = 0 the maximum becomes 100, so that the
              // three limits are not all zero.
              const int value = int(function(float(x), float(c), float(y), float(-y), float(y == 0 ? 100 : -y)));
              QVERIFY2(value >= -100 && value <= 100, qPrintable(QString("%1 %2 %3").arg(x).arg(c).arg(y)));
            }
          }
        }
      }
    }
};

QTEST_GUILESS_MAIN(TestCurveCreator)
#include "tst_curvecreator.moc"
