/*
 * Checks the small records a model is built from, mostly by the texts they produce and by the
 * coding of their stored numbers. Tables pair a stored value with its expected text or decoded
 * value, including codes outside the known range, which must give a placeholder. Most records are
 * tested alone; curve references also take a model, from which they get the names of curves and
 * variables. One firmware is chosen for the whole run.
 */
#include "recordfixture.h"

#include "curvedata.h"
#include "curvereference.h"
#include "flightmodedata.h"
#include "gvardata.h"
#include "limitdata.h"
#include "logicalswitchdata.h"
#include "modeldata.h"
#include "radiodata.h"

#include <climits>
#include <cstring>

class TestModelItems : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      registerFirmwaresOnce();
      useFirmware("kelvra-x9d+");
    }

    void elementName_data()
    {
      QTest::addColumn<QString>("prefix");
      QTest::addColumn<unsigned>("number");
      QTest::addColumn<QString>("name");
      QTest::addColumn<bool>("padding");
      QTest::addColumn<QString>("expected");
      QTest::newRow("named") << "CH" << 1u << "Thr" << false << "CH1:Thr";
      // Padding applies to the number alone and fills it to two digits, so 100 further down stays
      // as it is.
      QTest::newRow("padded") << "CH" << 1u << "Thr" << true << "CH01:Thr";
      QTest::newRow("empty name") << "CH" << 1u << "" << false << "CH1";
      // A name of blanks counts as empty after trimming, so the colon is left out too.
      QTest::newRow("blank name") << "CV" << 12u << "   " << true << "CV12";
      QTest::newRow("trimmed") << "GV" << 3u << " ab " << false << "GV3:ab";
      QTest::newRow("three digits padded") << "L" << 100u << "" << true << "L100";
      // Name fields hold Latin-1, as the editors write them.
      QTest::newRow("latin-1 name") << "CH" << 2u << QString::fromLatin1("Gaz\xe9") << false
                                    << QString::fromLatin1("CH2:Gaz\xe9");
    }

    void elementName()
    {
      QFETCH(QString, prefix);
      QFETCH(unsigned, number);
      QFETCH(QString, name);
      QFETCH(bool, padding);
      QFETCH(QString, expected);
      // Kept in a variable because constData() points into it and must stay valid during the call
      // below.
      const QByteArray latin = name.toLatin1();
      QCOMPARE(RadioData::getElementName(prefix, number, latin.constData(), padding), expected);
    }

    void elementNameWithoutName()
    {
      QCOMPARE(RadioData::getElementName("SF", 5, nullptr, true), QString("SF05"));
    }

    void timeCodes_data()
    {
      QTest::addColumn<int>("code");
      QTest::addColumn<float>("seconds");
      // The codes form three ranges with growing steps. From -129 they count tenths of a second,
      // from -109 half seconds starting at 2, and from 7 whole seconds starting at 60. Code 6 is
      // thus 2 + 115 / 2 = 59.5, and code 20 is 60 + 13 = 73.
      QTest::newRow("zero") << -129 << 0.0f;
      QTest::newRow("last tenth step") << -110 << 1.9f;
      QTest::newRow("first half step") << -109 << 2.0f;
      QTest::newRow("last half step") << 6 << 59.5f;
      QTest::newRow("first second step") << 7 << 60.0f;
      QTest::newRow("seconds") << 20 << 73.0f;
    }

    void timeCodes()
    {
      QFETCH(int, code);
      QFETCH(float, seconds);
      // Both directions are compared, so the rows on either side of a range boundary also prove
      // that the two functions switch at the same place.
      QCOMPARE(ValToTim(code), seconds);
      QCOMPARE(TimToVal(seconds), code);
    }

    void timeToValRounding_data()
    {
      QTest::addColumn<float>("seconds");
      QTest::addColumn<int>("code");
      QTest::newRow("60") << 60.0f << 7;
      QTest::newRow("2") << 2.0f << -109;
      // These inputs are exact in binary, so each falls precisely between two codes. 0.25 is 2.5
      // tenths, rounded to 3, and -129 + 3 = -126.
      QTest::newRow("0.25 rounds half away") << 0.25f << -126;
      QTest::newRow("2.25 rounds half away") << 2.25f << -108;
      QTest::newRow("60.5 rounds half away") << 60.5f << 8;
    }

    void timeToValRounding()
    {
      QFETCH(float, seconds);
      QFETCH(int, code);
      QCOMPARE(TimToVal(seconds), code);
    }

    void curveReference_data()
    {
      QTest::addColumn<int>("type");
      QTest::addColumn<int>("value");
      QTest::addColumn<bool>("verbose");
      QTest::addColumn<QString>("expected");
      // Value 0 means no reference, and the verbose flag does not change its text.
      QTest::newRow("none") << (int)CurveReference::CURVE_REFTYPE_FUNCTION << 0 << true << "----";
      QTest::newRow("diff percent") << (int)CurveReference::CURVE_REFTYPE_DIFF << 25 << false << "Diff(25%)";
      QTest::newRow("expo negative") << (int)CurveReference::CURVE_REFTYPE_EXPO << -40 << true << "Expo(-40%)";
      QTest::newRow("function") << (int)CurveReference::CURVE_REFTYPE_FUNCTION << 3 << false << "|x|";
      QTest::newRow("function verbose") << (int)CurveReference::CURVE_REFTYPE_FUNCTION << 6 << true << "Function(|f|)";
      // Functions are numbered from 1 to 6, so 7 and negative values get the placeholder instead
      // of an index outside the names.
      QTest::newRow("function out of range") << (int)CurveReference::CURVE_REFTYPE_FUNCTION << 7 << false << "???";
      QTest::newRow("function negative") << (int)CurveReference::CURVE_REFTYPE_FUNCTION << -2 << false << "???";
      QTest::newRow("curve") << (int)CurveReference::CURVE_REFTYPE_CURVE << 3 << false << "CV3";
      // Curves count from 1 and a negative number means the mirrored curve, shown by a leading
      // exclamation mark.
      QTest::newRow("curve mirrored verbose") << (int)CurveReference::CURVE_REFTYPE_CURVE << -3 << true << "!Curve(CV3)";
      QTest::newRow("curve last") << (int)CurveReference::CURVE_REFTYPE_CURVE << 32 << false << "CV32";
      QTest::newRow("curve out of range") << (int)CurveReference::CURVE_REFTYPE_CURVE << 33 << false << "???";
      // The question marks are escaped because two of them followed by a closing bracket form a
      // trigraph, which some language modes replace with another character.
      QTest::newRow("curve far out of range") << (int)CurveReference::CURVE_REFTYPE_CURVE << -5000 << true << "!Curve(\?\?\?)";
      // 10050 is too large for a plain number and beyond the code of the last variable, 10009, so
      // neither reading applies.
      QTest::newRow("diff gvar out of range") << (int)CurveReference::CURVE_REFTYPE_DIFF << 10050 << false << "Diff(\?\?\?)";
      // The sign is still shown, but negating INT_MIN would overflow, so the value must not be
      // turned positive in an int.
      QTest::newRow("diff most negative int") << (int)CurveReference::CURVE_REFTYPE_DIFF << INT_MIN << false
                                              << "Diff(-\?\?\?)";
      QTest::newRow("expo largest int") << (int)CurveReference::CURVE_REFTYPE_EXPO << INT_MAX << false << "Expo(\?\?\?)";
      QTest::newRow("curve most negative int") << (int)CurveReference::CURVE_REFTYPE_CURVE << INT_MIN << false << "!???";
      QTest::newRow("unknown type is a curve") << 7 << 2 << true << "Curve(CV2)";
    }

    void curveReference()
    {
      QFETCH(int, type);
      QFETCH(int, value);
      QFETCH(bool, verbose);
      QFETCH(QString, expected);
      ModelData model;
      CurveReference reference((CurveReference::CurveRefType)type, value);
      QCOMPARE(reference.toString(&model, verbose), expected);
      // Without a model the text is the same, since none of the rows depends on a name and the
      // fresh model has no curve names.
      QCOMPARE(reference.toString(nullptr, verbose), expected);
    }

    void curveReferenceUsesCurveName()
    {
      ModelData model;
      // curves[2] is the third curve, which the reference calls 3; the minus sign below just
      // mirrors it.
      strcpy(model.curves[2].name, "Thr");
      CurveReference reference(CurveReference::CURVE_REFTYPE_CURVE, -3);
      QCOMPARE(reference.toString(&model, true), QString("!Curve(CV3:Thr)"));
    }

    void curveReferenceNamesGlobalVariable()
    {
      ModelData model;
      CurveReference reference(CurveReference::CURVE_REFTYPE_DIFF, -10001);
      // The variable's text comes from RawSource, so this test fixes the sign and the brackets but
      // not how a variable is written.
      const QString gvar = RawSource(SRC_GVAR, 0).toString(&model);
      QCOMPARE(reference.toString(&model, false), QString("Diff(-%1)").arg(gvar));
    }

    void limitTexts_data()
    {
      QTest::addColumn<int>("value");
      QTest::addColumn<QString>("limit");
      QTest::addColumn<QString>("offset");
      // Values are stored in tenths. A limit drops a zero decimal, while an offset keeps one
      // decimal place throughout: -1000 gives -100 and -100.0.
      QTest::newRow("-1000") << -1000 << "-100" << "-100.0";
      QTest::newRow("-1005") << -1005 << "-100.5" << "-100.5";
      QTest::newRow("15") << 15 << "1.5" << "1.5";
      QTest::newRow("0") << 0 << "0" << "0.0";
    }

    void limitTexts()
    {
      QFETCH(int, value);
      QFETCH(QString, limit);
      QFETCH(QString, offset);
      LimitData output;
      output.min = value;
      output.max = value;
      output.offset = value;
      QCOMPARE(output.minToString(), limit);
      QCOMPARE(output.maxToString(), limit);
      QCOMPARE(output.offsetToString(), offset);
    }

    void limitDefaults()
    {
      LimitData output;
      output.revert = true;
      strcpy(output.name, "Ail");
      QCOMPARE(output.revertToString(), QString("INV"));
      QCOMPARE(output.nameToString(0), QString("CH1:Ail"));
      // clear() must also reset the name and the inversion set above, or the last two checks would
      // still see them.
      output.clear();
      QCOMPARE(output.min, -1000);
      QCOMPARE(output.max, 1000);
      QCOMPARE(output.offset, 0);
      QCOMPARE(output.revertToString(), QString("NOR"));
      // The argument counts from 0 and the text from 1, so index 4 is CH5.
      QCOMPARE(output.nameToString(4), QString("CH5"));
    }

    void curveData()
    {
      CurveData curve;
      QCOMPARE(curve.count, 5);
      QVERIFY(curve.isEmpty());
      curve.points[4].y = 10;
      QVERIFY(!curve.isEmpty());
      curve.clear(3);
      // Emptiness is judged on the points within the count. With three points, a value left in the
      // fifth has no effect.
      curve.points[4].y = 10;  // beyond the curve's points
      QVERIFY(curve.isEmpty());
      curve.count = 1000;       // a count read from a file never reads past the points
      // With the larger count the fifth point is looked at again, and its 10 makes the curve
      // non-empty.
      QVERIFY(!curve.isEmpty());
      QCOMPARE(curve.nameToString(0), QString("CV1"));
    }

    void flightModeClear()
    {
      FlightModeData mode;
      // The argument is the index of the mode being cleared. Mode 0 gets plain zeros because it
      // has no other mode to follow, and the others get 1025, the link to mode 0.
      mode.clear(0);
      for (int gvar : mode.gvars)
        QCOMPARE(gvar, 0);
      mode.clear(3);
      for (int gvar : mode.gvars)
        QCOMPARE(gvar, 1025);
      QCOMPARE(mode.rotaryEncoders[0], 1025);
      QCOMPARE(mode.rotaryEncoders[1], 1025);
      QCOMPARE(mode.trim[0], 0);
      // Flight modes are numbered from 0 in their names, unlike channels and curves.
      QCOMPARE(mode.nameToString(0), QString("FM0"));
      strcpy(mode.name, "Land");
      QCOMPARE(mode.nameToString(2), QString("FM2:Land"));
    }

    void gvarLimits_data()
    {
      QTest::addColumn<unsigned>("prec");
      QTest::addColumn<float>("min");
      QTest::addColumn<int>("storedMin");
      QTest::addColumn<float>("max");
      QTest::addColumn<int>("storedMax");
      // Limits are stored as distances from the ends of the range -1024 to 1024. With one decimal,
      // -10.5 becomes -105, and -105 + 1024 = 919; the maximum gives 1024 - 105 = 919.
      QTest::newRow("one decimal") << 1u << -10.5f << 919 << 10.5f << 919;
      QTest::newRow("whole numbers") << 0u << -100.0f << 924 << 50.0f << 974;
      // The cut is made on the stored distance, not on the limit: 1024 - 2.7 = 1021.3 becomes
      // 1021, which stands for -3 and 3.
      QTest::newRow("truncated toward zero") << 0u << -2.7f << 1021 << 2.7f << 1021;
    }

    void gvarLimits()
    {
      QFETCH(unsigned, prec);
      QFETCH(float, min);
      QFETCH(int, storedMin);
      QFETCH(float, max);
      QFETCH(int, storedMax);
      GVarData gvar;
      gvar.prec = prec;
      gvar.setMin(min);
      gvar.setMax(max);
      QCOMPARE(gvar.min, storedMin);
      QCOMPARE(gvar.max, storedMax);
      // Reading back is compared only for rows with a decimal place, because the last row loses
      // its fraction when stored.
      if (prec) {
        QCOMPARE(gvar.getMinPrec(), min);
        QCOMPARE(gvar.getMaxPrec(), max);
      }
    }

    void gvarTexts()
    {
      GVarData gvar;
      // A fresh record has the full range, which corresponds to stored distances of 0 at both
      // ends.
      QCOMPARE(gvar.getMin(), -1024);
      QCOMPARE(gvar.getMax(), 1024);
      QCOMPARE(gvar.multiplierSet(), 1);
      QCOMPARE(gvar.multiplierGet(), 1.0f);
      QCOMPARE(gvar.unitToString(), QString());
      QCOMPARE(gvar.precToString(), QString("0._"));
      gvar.unit = 1;
      gvar.prec = 1;
      QCOMPARE(gvar.unitToString(), QString("%"));
      QCOMPARE(gvar.precToString(), QString("0.0"));
      // Unit 2 and precision 2 have no text of their own and must give a placeholder.
      gvar.unit = 2;
      gvar.prec = 2;
      QCOMPARE(gvar.unitToString(), QString("?"));
      QCOMPARE(gvar.precToString(), QString("?.?"));
      QCOMPARE(gvar.nameToString(8), QString("GV9"));
    }

    void logicalSwitchFunctions_data()
    {
      QTest::addColumn<unsigned>("func");
      QTest::addColumn<int>("family");
      QTest::addColumn<unsigned>("range");
      QTest::addColumn<QString>("text");
      // Function numbers are written as literals, so renumbering the enumeration makes these rows
      // fail.
      QTest::newRow("none") << 0u << (int)LSW_FAMILY_VALUE << 0u << "---";
      QTest::newRow("a>x") << 1u << (int)LSW_FAMILY_VALUE << 0u << "a>x";
      QTest::newRow("|a|>x") << 3u << (int)LSW_FAMILY_VALUE << (unsigned)LSW_RANGE_ABSOLUTE << "|a|>x";
      QTest::newRow("|a|<x") << 4u << (int)LSW_FAMILY_VALUE << (unsigned)LSW_RANGE_ABSOLUTE << "|a|<x";
      QTest::newRow("AND") << 5u << (int)LSW_FAMILY_SWITCH << 0u << "AND";
      QTest::newRow("XOR") << 7u << (int)LSW_FAMILY_SWITCH << 0u << "XOR";
      QTest::newRow("a=b") << 8u << (int)LSW_FAMILY_COMPARISON << 0u << "a=b";
      QTest::newRow("a<=b") << 13u << (int)LSW_FAMILY_COMPARISON << 0u << "a<=b";
      QTest::newRow("d>=x") << 14u << (int)LSW_FAMILY_VALUE << (unsigned)LSW_RANGE_DELTA << "d>=x";
      // The range flags are bits and can be combined: this function works on a change and ignores
      // its sign.
      QTest::newRow("|d|>=x") << 15u << (int)LSW_FAMILY_VALUE << (unsigned)(LSW_RANGE_DELTA | LSW_RANGE_ABSOLUTE) << "|d|>=x";
      QTest::newRow("a~x") << 17u << (int)LSW_FAMILY_VALUE << 0u << "a~x";
      QTest::newRow("Timer") << 18u << (int)LSW_FAMILY_TIMER << 0u << "Timer";
      QTest::newRow("Sticky") << 19u << (int)LSW_FAMILY_STICKY << 0u << "Sticky";
      QTest::newRow("Edge") << 20u << (int)LSW_FAMILY_EDGE << 0u << "Edge";
      // An unknown function falls back to the value family, yet it does not count as empty, since
      // that is reserved for LSW_FUNC_NONE.
      QTest::newRow("unknown") << 25u << (int)LSW_FAMILY_VALUE << 0u << "Unknown";
    }

    void logicalSwitchFunctions()
    {
      QFETCH(unsigned, func);
      QFETCH(int, family);
      QFETCH(unsigned, range);
      QFETCH(QString, text);
      LogicalSwitchData ls(func);
      QCOMPARE((int)ls.getFunctionFamily(), family);
      QCOMPARE(ls.getRangeFlags(), range);
      QCOMPARE(ls.funcToString(), text);
      QCOMPARE(ls.isEmpty(), func == LSW_FUNC_NONE);
    }

    // A name that fills its field without a NUL (as a file may hold it) is read within the field.
    void nameFieldsWithoutTerminator()
    {
      LimitData output;
      memset(output.name, 'o', sizeof(output.name));
      // The expected lengths are spelled out, so resizing a name field means adjusting these texts
      // as well.
      QCOMPARE(output.nameToString(0), QString("CH1:ooooooo"));
      CurveData curve;
      memset(curve.name, 'c', sizeof(curve.name));
      QCOMPARE(curve.nameToString(1), QString("CV2:ccccccc"));
      FlightModeData mode;
      memset(mode.name, 'f', sizeof(mode.name));
      QCOMPARE(mode.nameToString(3), QString("FM3:fffffffffff"));
      GVarData gvar;
      memset(gvar.name, 'g', sizeof(gvar.name));
      QCOMPARE(gvar.nameToString(8), QString("GV9:gggg"));
    }

    void logicalSwitchName()
    {
      LogicalSwitchData ls;
      // Logical switch numbers are padded to two digits even without a name, unlike the channel
      // texts above.
      QCOMPARE(ls.nameToString(0), QString("L01"));
      QCOMPARE(ls.nameToString(63), QString("L64"));
    }
};

// The records need no GUI, so the test runs with a core application.
QTEST_GUILESS_MAIN(TestModelItems)
#include "tst_modelitems.moc"
