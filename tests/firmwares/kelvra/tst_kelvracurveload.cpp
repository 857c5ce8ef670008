// A model record holding a curve of fewer than 2 points: only that curve is mended, the others
// load as stored, and the load says which model and curve it mended.

#include "../recordfixture.h"

#include "eeprominterface.h"
#include "kelvrainterface.h"
#include "modeldata.h"
#include "radiodata.h"

#include <QtTest>

#include <cstring>

namespace {

CurveData customCurve(int count, int seed, const char * name)
{
  CurveData curve;
  curve.clear(count);
  curve.type = CurveData::CURVE_TYPE_CUSTOM;
  for (int j = 0; j < count; j++)
    curve.points[j] = {int8_t(-100 + j * 200 / (count - 1)), int8_t(seed + j * 7)};
  curve.points[count - 1].x = 100;
  strncpy(curve.name, name, sizeof(curve.name) - 1);
  return curve;
}

CurveData standardCurve(int count, int seed)
{
  CurveData curve;
  curve.clear(count);
  for (int j = 0; j < count; j++)
    curve.points[j] = {int8_t(j * 200 / (count - 1) - 100), int8_t(seed - j * 9)};
  return curve;
}

bool sameCurve(const CurveData & a, const CurveData & b)
{
  if (a.type != b.type || a.count != b.count || a.smooth != b.smooth || strcmp(a.name, b.name))
    return false;
  // A standard curve's x values are spread evenly, whatever the record held before.
  for (int j = 0; j < a.count; j++) {
    if ((a.type == CurveData::CURVE_TYPE_CUSTOM && a.points[j].x != b.points[j].x) || a.points[j].y != b.points[j].y)
      return false;
  }
  return true;
}

// The warnings a load shows, one a line.
struct Warnings {
  QStringList lines;
  EepromMessageHook previous;
  Warnings()
  {
    previous = setEepromMessageHook([this](const EepromMessage & message) {
      if (message.icon == EepromMessage::Warning)
        lines << message.text.split('\n');
    });
  }
  ~Warnings() { setEepromMessageHook(previous); }
};

}  // namespace

class TestKelvraCurveLoad : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    void cleanupTestCase() { unregisterKelvraFirmwares(); }

    void curveWithoutPointsAlone_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("count");
      QTest::addColumn<QString>("modelName");
      QTest::newRow("x9d+ 0 points") << "kelvra-x9d+" << 0 << "RICH1";
      QTest::newRow("x9d+ 1 point") << "kelvra-x9d+" << 1 << "RICH1";
      QTest::newRow("x9d+ unnamed") << "kelvra-x9d+" << 0 << "";
      QTest::newRow("9x 0 points") << "kelvra-9x" << 0 << "GLIDER";
      QTest::newRow("9x 1 point") << "kelvra-9x" << 1 << "GLIDER";
    }

    void curveWithoutPointsAlone()
    {
      QFETCH(QString, firmware);
      QFETCH(int, count);
      QFETCH(QString, modelName);
      useFirmware(firmware);

      ModelData model;
      model.clear();
      model.used = true;
      strncpy(model.name, modelName.toLatin1().constData(), sizeof(model.name) - 1);
      model.curves[0].clear(count);
      strncpy(model.curves[0].name, "BAD", sizeof(model.curves[0].name) - 1);
      model.curves[1] = customCurve(7, 3, "KEP");
      model.curves[2] = standardCurve(9, 40);
      // A mix runs through the kept curve.
      MixData & mix = model.mixLines[0];
      mix.destCh = 1;
      mix.srcRaw = RawSource(SRC_ANALOG, 1);
      mix.weight = 100;
      mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 2);
      const bool typed = isArmBoard(getCurrentBoard());
      if (!typed) {
        // The older layout keeps no curve names.
        memset(model.curves[0].name, 0, sizeof(model.curves[0].name));
        memset(model.curves[1].name, 0, sizeof(model.curves[1].name));
      }

      QByteArray file;
      QVERIFY(writeModelToByteArray(model, file));

      ModelData loaded;
      Warnings warnings;
      QVERIFY(loadModelFromByteArray(loaded, file));
      QVERIFY2(sameCurve(loaded.curves[1], model.curves[1]), "curve 2 changed");
      QVERIFY2(sameCurve(loaded.curves[2], model.curves[2]), "curve 3 changed");
      for (int i = 3; i < 8; i++)
        QVERIFY(sameCurve(loaded.curves[i], model.curves[i]));
      // Only the bad curve is mended: a flat 5-point curve.
      QCOMPARE(loaded.curves[0].count, 5);
      QCOMPARE(int(loaded.curves[0].type), int(CurveData::CURVE_TYPE_STANDARD));
      for (int j = 0; j < 5; j++)
        QCOMPARE(int(loaded.curves[0].points[j].y), 0);
      QCOMPARE(loaded.mixLines[0].curve, mix.curve);

      QCOMPARE(warnings.lines.size(), 1);
      const QString warning = warnings.lines.first();
      QVERIFY2(warning.contains(modelName.isEmpty() ? QString("A model without a name") : "\"" + modelName + "\""),
               qPrintable(warning));
      QVERIFY2(warning.contains(typed ? "CV1:BAD" : "CV1 "), qPrintable(warning));
      QVERIFY2(warning.contains("fewer than 2 points"), qPrintable(warning));
      if (typed)
        QVERIFY2(warning.contains(QString("(%1)").arg(count)), qPrintable(warning));

      // The next save writes the mended model; it loads back as saved, without a word.
      QByteArray saved;
      QVERIFY(writeModelToByteArray(loaded, saved));
      ModelData reloaded;
      QVERIFY(loadModelFromByteArray(reloaded, saved));
      QCOMPARE(warnings.lines.size(), 1);
      for (int i = 0; i < 8; i++)
        QVERIFY(sameCurve(reloaded.curves[i], loaded.curves[i]));
      QByteArray again;
      QVERIFY(writeModelToByteArray(reloaded, again));
      QCOMPARE(again, saved);
    }

    // A radio image names the model by its slot when it has no name.
    void imageNamesSlot()
    {
      useFirmware("kelvra-9x");
      RadioData radio;
      radio.models.resize(3);
      ModelData & model = radio.models[2];
      model.clear();
      model.used = true;
      model.curves[0].clear(0);
      model.curves[1] = standardCurve(7, 10);
      EEPROMInterface * image = getCurrentEEpromInterface();
      QVERIFY(image);
      QByteArray bytes(Boards::getEEpromSize(Board::BOARD_TYPE_9X), '\0');
      QVERIFY(image->save(reinterpret_cast<uint8_t *>(bytes.data()), radio) > 0);

      RadioData loaded;
      Warnings warnings;
      const unsigned long status =
        image->load(loaded, reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size());
      QVERIFY(status & (1UL << EEPROM_LOAD_OK));
      QVERIFY(sameCurve(loaded.models[2].curves[1], model.curves[1]));
      QCOMPARE(warnings.lines.size(), 1);
      QVERIFY2(warnings.lines.first().contains("Model 3:"), qPrintable(warnings.lines.first()));
    }
};

QTEST_GUILESS_MAIN(TestKelvraCurveLoad)
#include "tst_kelvracurveload.moc"
