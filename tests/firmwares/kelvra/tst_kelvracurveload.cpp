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

// A curve that takes `values` pool values: a standard curve for an odd number, else a custom one.
CurveData curveOfValues(int values, int seed)
{
  return values % 2 ? standardCurve(values, seed) : customCurve(values / 2 + 1, seed, "");
}

bool sameCurves(const ModelData & a, const ModelData & b, int from, int to)
{
  for (int i = from; i < to; i++) {
    if (!sameCurve(a.curves[i], b.curves[i]))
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

// The mended model saves without an error and loads back as saved, without a further warning.
void savesAndLoadsBack(const ModelData & loaded, const Warnings & warnings, int curvesCount)
{
  const int shown = warnings.lines.size();
  QByteArray saved;
  QStringList errors;
  QVERIFY2(writeModelToByteArray(loaded, saved, &errors), qPrintable(errors.join("; ")));
  ModelData reloaded;
  QVERIFY(loadModelFromByteArray(reloaded, saved));
  QCOMPARE(warnings.lines.size(), shown);
  QVERIFY(sameCurves(reloaded, loaded, 0, curvesCount));
}

// The bit of a model record where the layout keeps curve `slot`'s count (layouts with type and
// count) or end (the others), least significant bit first: the lowest bit that changes when
// the curve gains a point.
int curveFieldBit(int slot)
{
  ModelData model;
  model.clear();
  model.used = true;
  ModelData longer = model;
  longer.curves[slot].clear(6);
  QByteArray a, b;
  if (!writeModelToByteArray(model, a) || !writeModelToByteArray(longer, b) || a.size() != b.size())
    return -1;
  for (int k = 0; k < 8 * a.size(); k++) {
    if (((a[k / 8] ^ b[k / 8]) >> (k % 8)) & 1)
      return k;
  }
  return -1;
}

void setBits(QByteArray & data, int pos, int bits, int value)
{
  for (int k = 0; k < bits; k++) {
    const int bit = pos + k;
    const char mask = char(1 << (bit % 8));
    data[bit / 8] = char((value >> k) & 1 ? data[bit / 8] | mask : data[bit / 8] & ~mask);
  }
}

// Makes the record say that the curves from `slot` on are custom curves of 17 points, whatever
// the writer packed there: 32 values each.
void claimFullCurves(QByteArray & record, int slot, int claimed, bool typed)
{
  for (int i = slot; i < slot + claimed; i++) {
    const int pos = curveFieldBit(i);
    QVERIFY(pos >= 0);
    if (typed) {
      setBits(record, pos, 6, 17 - 5);
      setBits(record, pos - 2, 1, 1);
    }
    else {
      setBits(record, pos, 8, 32 * (i + 1) - 5 * (i + 1));
    }
  }
}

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

    // A pool nearly full around a curve of fewer than 2 points: the flat curve that replaces it
    // takes 5 points where they fit, else 2, so the unchanged model saves and loads back as
    // loaded.
    void nearlyFullPoolRoundTrips_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("curvesCount");
      QTest::addColumn<int>("badSlot");
      QTest::addColumn<int>("badCount");
      QTest::addColumn<int>("lastValues");
      QTest::addColumn<int>("flatCount");
      // Every other curve but the last two takes 17 values, the second to last 9.
      QTest::newRow("9x 1 point, 5 fit") << "kelvra-9x" << 8 << 2 << 1 << 5 << 5;
      QTest::newRow("9x 1 point, 4 free") << "kelvra-9x" << 8 << 2 << 1 << 7 << 2;
      QTest::newRow("9x 0 points, 2 free") << "kelvra-9x" << 8 << 2 << 0 << 8 << 2;
      QTest::newRow("9x last slot") << "kelvra-9x" << 8 << 7 << 1 << 7 << 2;
      QTest::newRow("x9d+ 1 point, 4 free") << "kelvra-x9d+" << 32 << 0 << 1 << 7 << 2;
    }

    void nearlyFullPoolRoundTrips()
    {
      QFETCH(QString, firmware);
      QFETCH(int, curvesCount);
      QFETCH(int, badSlot);
      QFETCH(int, badCount);
      QFETCH(int, lastValues);
      QFETCH(int, flatCount);
      useFirmware(firmware);

      ModelData model;
      model.clear();
      model.used = true;
      strncpy(model.name, "FULL", sizeof(model.name) - 1);
      int others = 0;
      for (int i = 0; i < curvesCount; i++) {
        if (i == badSlot) {
          model.curves[i].clear(badCount);
          continue;
        }
        const int left = curvesCount - 1 - others++;
        model.curves[i] = curveOfValues(left == 1 ? lastValues : left == 2 ? 9 : 17, 3 * i);
      }

      QByteArray file;
      QVERIFY(writeModelToByteArray(model, file));
      ModelData loaded;
      Warnings warnings;
      QVERIFY(loadModelFromByteArray(loaded, file));
      QVERIFY(sameCurves(loaded, model, 0, badSlot));
      QVERIFY(sameCurves(loaded, model, badSlot + 1, curvesCount));
      const CurveData & flat = loaded.curves[badSlot];
      QCOMPARE(flat.count, flatCount);
      for (int j = 0; j < flatCount; j++)
        QCOMPARE(int(flat.points[j].y), 0);
      QCOMPARE(warnings.lines.size(), 1);
      QVERIFY2(warnings.lines.first().contains(QString("flat curve of %1 points").arg(flatCount)),
               qPrintable(warnings.lines.first()));

      savesAndLoadsBack(loaded, warnings, curvesCount);
    }

    // A writer that must leave curves out names each of them but one that already is the flat
    // curve written for it; saved anyway, they are written as flat curves in the room left, and
    // the record loads back whole and saves again.
    void writerNamesDroppedCurves_data()
    {
      QTest::addColumn<bool>("lastFlat");
      QTest::addColumn<QString>("error");
      QTest::newRow("all changed") << false << "Kelvra only accepts 104 points in all curves: CV6, CV7, CV8 not written";
      QTest::newRow("last already flat") << true << "Kelvra only accepts 104 points in all curves: CV6, CV7 not written";
    }

    void writerNamesDroppedCurves()
    {
      QFETCH(bool, lastFlat);
      QFETCH(QString, error);
      useFirmware("kelvra-9x");
      ModelData model;
      model.clear();
      model.used = true;
      strncpy(model.name, "OVER", sizeof(model.name) - 1);
      const int values[] = {17, 17, 17, 32, 9, 17, 5, 5};
      for (int i = 0; i < 8; i++)
        model.curves[i] = curveOfValues(values[i], 5 * i);
      if (lastFlat) {
        model.curves[7].clear(2);
        model.curves[7].type = CurveData::CURVE_TYPE_CUSTOM;
        model.curves[7].points[0].x = -100;
        model.curves[7].points[1].x = 100;
      }

      QByteArray file;
      QStringList errors;
      QVERIFY(!writeModelToByteArray(model, file, &errors));
      QCOMPARE(errors, QStringList({error}));

      {
        ExportErrorsAccepted accepted;
        QVERIFY(writeModelToByteArray(model, file));
      }
      ModelData loaded;
      Warnings warnings;
      QVERIFY(loadModelFromByteArray(loaded, file));
      QVERIFY(warnings.lines.isEmpty());
      QVERIFY(sameCurves(loaded, model, 0, 5));
      // 12 values are left for the three: 5, 5 and 2 points.
      const int flat[] = {5, 5, 2};
      for (int i = 5; i < 8; i++) {
        QCOMPARE(loaded.curves[i].count, flat[i - 5]);
        QVERIFY(loaded.curves[i].isEmpty());
      }
      QByteArray saved;
      QVERIFY(writeModelToByteArray(loaded, saved, &errors));
      QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
    }

    // A 9X record whose curve runs past the pool: the curves before it are kept, the load names
    // the model and the curves reset, and the model saves again.
    void curvePastPoolResetsFromIt()
    {
      useFirmware("kelvra-9x");
      ModelData model;
      model.clear();
      model.used = true;
      strncpy(model.name, "PAST", sizeof(model.name) - 1);
      for (int i = 0; i < 6; i++)
        model.curves[i] = standardCurve(15, 10 * i);
      // Where the record keeps the end of curve 7: the first byte that a longer curve 7 changes
      // (the ends of 7 and 8).
      ModelData longer = model;
      longer.curves[6].clear(7);
      QByteArray file, other;
      QVERIFY(writeModelToByteArray(model, file));
      QVERIFY(writeModelToByteArray(longer, other));
      QCOMPARE(file.size(), other.size());
      QList<int> differing;
      for (int k = 0; k < file.size(); k++) {
        if (file[k] != other[k])
          differing << k;
      }
      QCOMPARE(differing.size(), 2);
      // Curve 7 then takes 17 values from position 90.
      file[differing.first()] = char(file[differing.first()] + 12);

      ModelData loaded;
      Warnings warnings;
      QVERIFY(loadModelFromByteArray(loaded, file));
      QVERIFY(sameCurves(loaded, model, 0, 6));
      QVERIFY(loaded.curves[6].isEmpty() && loaded.curves[7].isEmpty());
      QCOMPARE(warnings.lines.size(), 1);
      QVERIFY2(warnings.lines.first().startsWith("- Model \"PAST\": The curve record is damaged from CV7 on"),
               qPrintable(warnings.lines.first()));
      QVERIFY2(warnings.lines.first().endsWith(": 2 curve(s) made flat: CV7, CV8"), qPrintable(warnings.lines.first()));
      QByteArray saved;
      QStringList errors;
      QVERIFY2(writeModelToByteArray(loaded, saved, &errors), qPrintable(errors.join("; ")));
    }

    // A curve record past 17 points resets that curve and those after it, never the ones
    // before; the load says which model and curves.
    void damagedRecordKeepsCurvesBefore_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("curvesCount");
      QTest::addColumn<QString>("resetNames");
      QTest::newRow("9x") << "kelvra-9x" << 8 << "CV3, CV4, CV5, CV6, CV7, CV8";
      QTest::newRow("x9d+") << "kelvra-x9d+" << 32 << "CV3:DMG, CV4, CV5";
    }

    void damagedRecordKeepsCurvesBefore()
    {
      QFETCH(QString, firmware);
      QFETCH(int, curvesCount);
      QFETCH(QString, resetNames);
      useFirmware(firmware);
      const bool typed = isArmBoard(getCurrentBoard());

      ModelData model;
      model.clear();
      model.used = true;
      strncpy(model.name, "DAMAGE", sizeof(model.name) - 1);
      model.curves[0] = customCurve(6, 1, typed ? "ONE" : "");
      model.curves[1] = standardCurve(9, 20);
      model.curves[2] = standardCurve(17, 30);
      model.curves[2].count = 21;
      if (typed)
        strncpy(model.curves[2].name, "DMG", sizeof(model.curves[2].name) - 1);
      model.curves[3] = standardCurve(7, 40);

      QByteArray file;
      {
        ExportErrorsAccepted accepted;
        QVERIFY(writeModelToByteArray(model, file));
      }
      ModelData loaded;
      Warnings warnings;
      QVERIFY(loadModelFromByteArray(loaded, file));
      QVERIFY(sameCurves(loaded, model, 0, 2));
      for (int i = 2; i < curvesCount; i++) {
        QVERIFY(loaded.curves[i].count == 5 || loaded.curves[i].count == 2);
        QVERIFY(loaded.curves[i].isEmpty());
      }
      QCOMPARE(warnings.lines.size(), 1);
      const QString warning = warnings.lines.first();
      QVERIFY2(warning.contains("\"DAMAGE\""), qPrintable(warning));
      QVERIFY2(warning.contains("damaged from CV3"), qPrintable(warning));
      QVERIFY2(warning.contains("(21 points)"), qPrintable(warning));
      QVERIFY2(typed ? warning.startsWith(QString("- Model \"DAMAGE\": The curve record is damaged from CV3:DMG on"))
                     : warning.endsWith(" curve(s) made flat: " + resetNames),
               qPrintable(warning));
      if (typed)
        QVERIFY2(warning.contains(": " + resetNames + ", CV6"), qPrintable(warning));

      savesAndLoadsBack(loaded, warnings, curvesCount);
    }

    // A pool that cannot hold every curve as read, with 2 values for each curve mended: the load
    // keeps whole only the curves that leave 2 values for every later one, names each curve it
    // makes flat, and the model saves as loaded.
    void fullPoolMakesRoomAtLoad_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QVector<int>>("values");
      QTest::addColumn<int>("claimedFrom");
      QTest::addColumn<int>("claimed");
      QTest::addColumn<QVector<int>>("flat");
      QTest::addColumn<QStringList>("warnings");
      // Values of each curve; from `claimedFrom` on the record claims `claimed` custom curves of 17
      // points, the last of them past the pool. No values read as a custom curve of 1 point in
      // the layouts with running ends.
      const QVector<int> x9dFull(16, 32);
      QStringList damagedX9d;
      for (int i = 17; i <= 32; i++)
        damagedX9d << QString("CV%1").arg(i);
      QTest::newRow("x9d+ damaged after a full pool")
        << "kelvra-x9d+" << x9dFull << 14 << 3 << QVector<int>{14, 15}
        << QStringList{"Kelvra only accepts 512 points in all curves, with 2 for each later curve: 2 curve(s) made flat: "
                       "CV15, CV16",
                       "The curve record is damaged from CV17 on (17 points): 16 curve(s) made flat: " +
                         damagedX9d.join(", ")};
      QTest::newRow("9x damaged after 96 values")
        << "kelvra-9x" << QVector<int>{32, 32} << 2 << 2 << QVector<int>{2}
        << QStringList{"Kelvra only accepts 104 points in all curves, with 2 for each later curve: 1 curve(s) made flat: "
                       "CV3",
                       "The curve record is damaged from CV4 on (17 points): 5 curve(s) made flat: CV4, CV5, CV6, CV7, "
                       "CV8"};
      QTest::newRow("9x 104 values with a 1-point curve")
        << "kelvra-9x" << QVector<int>{17, 17, 1, 17, 17, 17, 9, 9} << 0 << 0 << QVector<int>{7}
        << QStringList{"CV3 had fewer than 2 points (1): it is now a flat curve of 5 points",
                       "Kelvra only accepts 104 points in all curves, with 2 for each later curve: 1 curve(s) made flat: "
                       "CV8"};
      QTest::newRow("9x 103 values with a curve of no points")
        << "kelvra-9x" << QVector<int>{17, 17, 0, 17, 17, 17, 9, 9} << 0 << 0 << QVector<int>{7}
        << QStringList{"CV3 had fewer than 2 points (1): it is now a flat curve of 5 points",
                       "Kelvra only accepts 104 points in all curves, with 2 for each later curve: 1 curve(s) made flat: "
                       "CV8"};
    }

    void fullPoolMakesRoomAtLoad()
    {
      QFETCH(QString, firmware);
      QFETCH(QVector<int>, values);
      QFETCH(int, claimedFrom);
      QFETCH(int, claimed);
      QFETCH(QVector<int>, flat);
      QFETCH(QStringList, warnings);
      useFirmware(firmware);
      const bool typed = isArmBoard(getCurrentBoard());
      const int curvesCount = typed ? 32 : 8;

      ModelData model;
      model.clear();
      model.used = true;
      strncpy(model.name, "FULL", sizeof(model.name) - 1);
      for (int i = 0; i < curvesCount; i++) {
        if (i >= values.size())
          model.curves[i].clear(2);
        else if (values[i] < 2)
          model.curves[i].clear(values[i]);
        else
          model.curves[i] = curveOfValues(values[i], 2 * i - 40);
      }
      QByteArray file;
      {
        ExportErrorsAccepted accepted;
        QVERIFY(writeModelToByteArray(model, file));
      }
      claimFullCurves(file, claimedFrom, claimed, typed);

      ModelData loaded;
      Warnings shown;
      QVERIFY(loadModelFromByteArray(loaded, file));
      QStringList expected;
      for (const QString & warning : warnings)
        expected << "- Model \"FULL\": " + warning;
      QCOMPARE(shown.lines, expected);
      // The curves read and kept are as the record holds them, every other one is flat.
      for (int i = 0; i < curvesCount; i++) {
        const bool read = i < values.size() && values[i] >= 2 && (claimed == 0 || i < claimedFrom);
        if (read && !flat.contains(i)) {
          QVERIFY2(sameCurve(loaded.curves[i], model.curves[i]), qPrintable(loaded.curves[i].nameToString(i)));
          continue;
        }
        QVERIFY2(loaded.curves[i].isEmpty(), qPrintable(loaded.curves[i].nameToString(i)));
        QVERIFY(loaded.curves[i].count == 2 || loaded.curves[i].count == 5);
      }
      int used = 0;
      for (int i = 0; i < curvesCount; i++)
        used += loaded.curves[i].type == CurveData::CURVE_TYPE_CUSTOM ? 2 * loaded.curves[i].count - 2
                                                                      : loaded.curves[i].count;
      QVERIFY2(used <= (typed ? 512 : 104), qPrintable(QString::number(used)));

      savesAndLoadsBack(loaded, shown, curvesCount);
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
