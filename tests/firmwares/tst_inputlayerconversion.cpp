// Converting a model between a 9X, whose expo lines belong to the sticks, and a board with
// inputs: after the conversion and a save and reload, each mix reads its stick through the
// same rates and expo as before, or the stick itself where it did.

#include "recordfixture.h"

#include "generalsettings.h"
#include "kelvrainterface.h"
#include "radiodata.h"
#include "wizarddata.h"

#include <QLoggingCategory>
#include <QtTest>

#include <cstring>

using State = RadioDataConversionState;

namespace {

const RawSource rud(SRC_ANALOG, 0);
const RawSource ele(SRC_ANALOG, 1);
const RawSource thr(SRC_ANALOG, 2);
const RawSource ail(SRC_ANALOG, 3);

// What a line of the expo or input layer does, in words a test can compare.
struct LineEffect {
  RawSource source;
  RawSwitch swtch;
  int weight;
  CurveReference curve;
  unsigned mode;
  bool operator==(const LineEffect & other) const
  {
    // A reference of value 0 shapes nothing, whatever its type.
    const bool sameCurve = (curve.value == 0 && other.curve.value == 0) || curve == other.curve;
    return source == other.source && swtch == other.swtch && weight == other.weight && sameCurve && mode == other.mode;
  }
};

char * toString(const LineEffect & line)
{
  return qstrdup(qPrintable(QString("%1 on %2 weight %3 curve %4 mode %5")
                              .arg(line.source.toString(), line.swtch.toString())
                              .arg(line.weight)
                              .arg(line.curve.toString())
                              .arg(line.mode)));
}

LineEffect effect(const ExpoData & line)
{
  return {line.srcRaw, line.swtch, line.weight, line.curve, line.mode};
}

ExpoData expoLine(unsigned chn, const RawSource & source, int weight, const RawSwitch & swtch = RawSwitch(),
                  const CurveReference & curve = CurveReference())
{
  ExpoData line;
  line.mode = 3;
  line.chn = chn;
  line.srcRaw = source;
  line.weight = weight;
  line.swtch = swtch;
  line.curve = curve;
  return line;
}

MixData mixLine(unsigned destCh, const RawSource & source, bool noExpo = false)
{
  MixData mix;
  mix.destCh = destCh;
  mix.srcRaw = source;
  mix.weight = 100;
  mix.noExpo = noExpo;
  return mix;
}

// The lines of one input (or of one stick's expo lines), in the order the radio takes them.
QVector<LineEffect> linesOf(const ModelData & model, unsigned chn)
{
  QVector<LineEffect> result;
  for (const ExpoData & line : model.inputLines) {
    if (line.mode == 0)
      break;
    if (line.chn == chn)
      result << effect(line);
  }
  return result;
}

// The used mix of the output channel (counted from 1), or null.
const MixData * mixOf(const ModelData & model, unsigned destCh)
{
  for (const MixData & mix : model.mixLines) {
    if (mix.destCh == destCh)
      return &mix;
  }
  return nullptr;
}

// What the current board's file holds for the model.
ModelData savedAndReloaded(const ModelData & model)
{
  QByteArray data;
  QStringList errors;
  {
    ExportErrorsAccepted accepted;
    writeModelToByteArray(model, data, &errors);
  }
  ModelData result;
  loadModelFromByteArray(result, data);
  result.used = model.used;
  return result;
}

// The model as the target board saves it after converting it from the source board, with the log.
ModelData converted(const ModelData & model, const char * from, const char * to, QStringList & log)
{
  const Board::Type fromBoard = useFirmware(from)->getBoard();
  RadioData radio;
  radio.models.resize(1);
  radio.models[0] = model;
  const Board::Type toBoard = useFirmware(to)->getBoard();
  State cstate(fromBoard, toBoard, &radio);
  if (!cstate.convert())
    return ModelData();
  for (const State::LogRecord & record : cstate.log) {
    QStringList cells;
    for (const State::LogField & field : record.fields)
      cells << field.text;
    log << cells.join(" | ");
  }
  return savedAndReloaded(radio.models[0]);
}

// What a 9X gives a mix that reads the stick at `value` through its expo lines, with the
// switches in `on` active: the first line that is on shapes it (no curves here), else the
// stick passes on.
int throughStickLines(const ModelData & model, unsigned stick, int value, const QVector<RawSwitch> & on)
{
  for (const ExpoData & line : model.inputLines) {
    if (line.mode == 0)
      break;
    const bool active = line.swtch.type == SW_NONE || line.swtch.type == SW_ON ||
                        (line.swtch.type != SW_OFF && on.contains(line.swtch));
    if (line.chn == stick && active)
      return value * line.weight / 100;
  }
  return value;
}

// An empty X9D+ model whose L01 ("Ele > 0") switches the lines a test gives it.
ModelData x9dModelWithL01()
{
  useFirmware("kelvra-x9d+");
  ModelData model;
  model.clear();
  model.used = true;
  model.logicalSwitches[0].func = LSW_FUNC_A_GT_X;
  model.logicalSwitches[0].val1 = ele.toValue();
  return model;
}

int countContaining(const QStringList & log, const QString & part, const QString & text)
{
  int count = 0;
  for (const QString & line : log)
    count += line.contains(part) && line.contains(text) ? 1 : 0;
  return count;
}

}  // namespace

class TestInputLayerConversion : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      QLoggingCategory::setFilterRules("*.debug=false");
      registerFirmwaresOnce();
    }
    void cleanupTestCase() { unregisterKelvraFirmwares(); }

    // The 9X's dual rates and expo reach the X9D+ mixes that took their stick through them.
    void nineXRatesReachInputs_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<QString>("to");
      QTest::newRow("9x to x9d+") << "kelvra-9x" << "kelvra-x9d+";
      QTest::newRow("9x128 to x7") << "kelvra-9x128" << "kelvra-x7";
      QTest::newRow("mega2560 to x12s") << "kelvra-mega2560" << "kelvra-x12s";
      QTest::newRow("9x to sky9x") << "kelvra-9x" << "kelvra-sky9x";
    }

    void nineXRatesReachInputs()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      useFirmware(from);
      ModelData model;
      model.clear();
      model.used = true;
      // L01: Ail above 0, a condition both radios hold.
      model.logicalSwitches[0].func = LSW_FUNC_A_GT_X;
      model.logicalSwitches[0].val1 = ail.toValue();
      const RawSwitch rate(SW_LOGICAL, 1);
      // Rudder: no lines. Elevator: a rate only under L01. Ailerons: a rate under L01, then expo.
      model.inputLines[0] = expoLine(1, ele, 50, rate);
      model.inputLines[1] = expoLine(3, ail, 75, rate, CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30));
      model.inputLines[2] = expoLine(3, ail, 100, RawSwitch(), CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 20));
      model.mixLines[0] = mixLine(1, ail);
      model.mixLines[1] = mixLine(2, ele);
      model.mixLines[2] = mixLine(3, thr);
      model.mixLines[3] = mixLine(4, rud);
      model.mixLines[4] = mixLine(5, ail, true);
      const ModelData nineX = savedAndReloaded(model);
      QCOMPARE(linesOf(nineX, 3).size(), 2);

      QStringList log;
      const ModelData x9d = converted(nineX, qPrintable(from), qPrintable(to), log);

      for (unsigned ch = 1; ch <= 5; ch++)
        QVERIFY(mixOf(x9d, ch));
      // Ailerons read the input of the 9X's ailerons lines, which does what they did.
      QCOMPARE(mixOf(x9d, 1)->srcRaw, RawSource(SRC_INPUT, 3));
      QCOMPARE(linesOf(x9d, 3), QVector<LineEffect>({effect(nineX.inputLines[1]), effect(nineX.inputLines[2])}));
      // Elevator too; where its only line is off, the input passes the stick on, as the 9X did.
      QCOMPARE(mixOf(x9d, 2)->srcRaw, RawSource(SRC_INPUT, 1));
      QCOMPARE(linesOf(x9d, 1), QVector<LineEffect>({effect(nineX.inputLines[0]), {ele, RawSwitch(), 100, {}, 3}}));
      QCOMPARE(x9d.logicalSwitches[0].func, unsigned(LSW_FUNC_A_GT_X));
      QCOMPARE(x9d.logicalSwitches[0].val1, ail.toValue());
      // Sticks without lines, and the line that took no rates, read the stick as before.
      QCOMPARE(mixOf(x9d, 3)->srcRaw, thr);
      QCOMPARE(mixOf(x9d, 4)->srcRaw, rud);
      QCOMPARE(mixOf(x9d, 5)->srcRaw, ail);
      QVERIFY(linesOf(x9d, 0).isEmpty());
      QVERIFY(linesOf(x9d, 2).isEmpty());

      // Each change is in the log.
      QCOMPARE(countContaining(log, "MIX | CH1", "rates and expo"), 1);
      QCOMPARE(countContaining(log, "MIX | CH2", "rates and expo"), 1);
      QCOMPARE(countContaining(log, "INP | I2", "line added"), 1);
      QCOMPARE(countContaining(log, "", "rates and expo"), 2);
    }

    // A model made by the wizard keeps its four stick mixes on a 9X, whatever the channel order.
    void wizardModelKeepsStickMixes_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<QString>("to");
      QTest::addColumn<int>("channelOrder");
      QTest::newRow("x9d+ to 9x, RETA") << "kelvra-x9d+" << "kelvra-9x" << 0;
      QTest::newRow("x9d+ to 9x, AETR") << "kelvra-x9d+" << "kelvra-9x" << 21;
      QTest::newRow("x7 to 9x128, AETR") << "kelvra-x7" << "kelvra-9x128" << 21;
      QTest::newRow("x12s to mega2560, TARE") << "kelvra-x12s" << "kelvra-mega2560" << 16;
    }

    void wizardModelKeepsStickMixes()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      QFETCH(int, channelOrder);
      useFirmware(from);
      GeneralSettings settings;
      settings.templateSetup = unsigned(channelOrder);
      ModelData slot;
      slot.clear();
      WizMix wizard(settings, 1, slot);
      const Input plane[] = {INPUT_AILERONS, INPUT_ELEVATOR, INPUT_THROTTLE, INPUT_RUDDER};
      for (int i = 0; i < 4; i++) {
        wizard.channel[i].input1 = plane[i];
        wizard.channel[i].weight1 = 100;
      }
      ModelData model = wizard;
      model = savedAndReloaded(model);
      QCOMPARE(mixOf(model, 1)->srcRaw.type, SRC_INPUT);

      QStringList log;
      const ModelData nineX = converted(model, qPrintable(from), qPrintable(to), log);

      const RawSource sticks[] = {ail, ele, thr, rud};
      for (unsigned ch = 1; ch <= 4; ch++) {
        const MixData * mix = mixOf(nineX, ch);
        QVERIFY2(mix, qPrintable(QString("CH%1 lost").arg(ch)));
        QCOMPARE(mix->srcRaw, sticks[ch - 1]);
        QCOMPARE(mix->weight, 100);
        // The stick reaches the mix unchanged: through no line, or through one of weight 100 only.
        if (!mix->noExpo) {
          for (const LineEffect & line : linesOf(nineX, unsigned(sticks[ch - 1].index)))
            QCOMPARE(line, (LineEffect{sticks[ch - 1], RawSwitch(), 100, {}, 3}));
        }
      }
      // The lines are in the order of their sticks, as the 9X takes them.
      for (int i = 1; i < 4; i++)
        QVERIFY(nineX.inputLines[i].mode == 0 || nineX.inputLines[i].chn >= nineX.inputLines[i - 1].chn);
      QCOMPARE(countContaining(log, "", "line removed"), 0);
    }

    // X9D+ rates become the 9X's expo lines of their stick; what the 9X can't hold goes, and says so.
    // A line added to an input moves the lines after it: each of them is still judged against
    // the line it was, here by its flight-mode mask over a mode the conversion cleared.
    void linesAfterAnAddedLineKeepTheirModes()
    {
      useFirmware("kelvra-9x");
      ModelData model;
      model.clear();
      model.used = true;
      RawSwitch thrSwitch;
      for (int i = 1; i < 30 && thrSwitch.type == SW_NONE; i++) {
        if (RawSwitch(SW_PHYSICAL, i).toString(Board::BOARD_TYPE_9X) == "THR")
          thrSwitch = RawSwitch(SW_PHYSICAL, i);
      }
      QVERIFY(thrSwitch.type == SW_PHYSICAL);
      // FM1 on THR, which the X9D+ lacks: the conversion clears it.
      std::strcpy(model.flightModes[1].name, "Launch");
      model.flightModes[1].swtch = thrSwitch;
      model.logicalSwitches[0].func = LSW_FUNC_A_GT_X;
      model.logicalSwitches[0].val1 = ail.toValue();
      // Rudder: a rate under L01 only, so a plain line is added after it; elevator in every
      // mode; ailerons off in FM1.
      model.inputLines[0] = expoLine(0, rud, 50, RawSwitch(SW_LOGICAL, 1));
      model.inputLines[1] = expoLine(1, ele, 100);
      model.inputLines[2] = expoLine(3, ail, 100);
      model.inputLines[2].flightModes = 1u << 1;
      const ModelData nineX = savedAndReloaded(model);
      QCOMPARE(nineX.inputLines[2].flightModes, 1u << 1);

      QStringList log;
      const ModelData x9d = converted(nineX, "kelvra-9x", "kelvra-x9d+", log);
      QCOMPARE(linesOf(x9d, 0).size(), 2);
      // The elevator line runs in every mode as it did; the ailerons line, off in FM1 whose
      // states FM0 now takes, would run there: it is kept with switch OFF, and said so.
      QCOMPARE(linesOf(x9d, 1), QVector<LineEffect>({effect(nineX.inputLines[1])}));
      QCOMPARE(linesOf(x9d, 3).size(), 2);
      QCOMPARE(linesOf(x9d, 3).first().swtch, RawSwitch(SW_OFF));
      QCOMPARE(linesOf(x9d, 3).first().weight, 100);
      QCOMPARE(countContaining(log, "INP", "would act otherwise without"), 1);
    }

    // An X9D+ input of switched lines gives 0 while none is on; on the 9X, whose mixes read
    // the stick itself where no expo line is on, the stick's lines end with one of weight 0.
    // The same when the conversion turns every line off, and with an unconditional line of the
    // input behind an unused line, which the X9D+ never read.
    void switchedInputKeepsZero_data()
    {
      QTest::addColumn<int>("swtch");
      QTest::addColumn<int>("kept");  // the line's switch on the 9X
      QTest::addColumn<bool>("unreadLine");
      const RawSwitch onL01(SW_LOGICAL, 1);
      const RawSwitch saDown(SW_PHYSICAL, 3);
      QTest::newRow("on L01") << onL01.toValue() << onL01.toValue() << false;
      QTest::newRow("on SA, which the 9X lacks") << saDown.toValue() << RawSwitch(SW_OFF).toValue() << false;
      QTest::newRow("on L01, an unread line behind a gap") << onL01.toValue() << onL01.toValue() << true;
    }

    void switchedInputKeepsZero()
    {
      QFETCH(int, swtch);
      QFETCH(int, kept);
      QFETCH(bool, unreadLine);
      ModelData model = x9dModelWithL01();
      // I1 = "Ail 80 on <switch>" and nothing else; CH1 := I1.
      model.inputLines[0] = expoLine(0, ail, 80, RawSwitch(swtch));
      if (unreadLine)
        model.inputLines[2] = expoLine(0, ail, 100);
      model.mixLines[0] = mixLine(1, RawSource(SRC_INPUT, 0));
      model = savedAndReloaded(model);
      QCOMPARE(model.inputLines[2].mode, unreadLine ? 3u : 0u);

      QStringList log;
      const ModelData nineX = converted(model, "kelvra-x9d+", "kelvra-9x", log);

      const MixData * ch1 = mixOf(nineX, 1);
      QVERIFY(ch1);
      QCOMPARE(ch1->srcRaw, ail);
      QVERIFY(!ch1->noExpo);
      QCOMPARE(linesOf(nineX, 3), QVector<LineEffect>({{ail, RawSwitch(kept), 80, {}, 3}, {ail, RawSwitch(), 0, {}, 3}}));
      // With the line off, CH1 stays at 0 as on the X9D+; with it on, it takes 80 % of the stick.
      QCOMPARE(throughStickLines(nineX, 3, 100, {}), 0);
      QCOMPARE(throughStickLines(nineX, 3, -100, {}), 0);
      QCOMPARE(throughStickLines(nineX, 3, 100, {RawSwitch(kept)}), kept == RawSwitch(SW_OFF).toValue() ? 0 : 80);
      QCOMPARE(countContaining(log, "INP | I1", "line added: the stick gives 0"), 1);
      QCOMPARE(countContaining(log, "", "no room"), 0);
      QCOMPARE(countContaining(log, "INP | I1 (@2)", "the radio never read it: line removed"), unreadLine ? 1 : 0);
    }

    // No free expo line on the 9X for the line of weight 0: the lines stay as they are, and the
    // log says that the stick now passes where no line is on.
    void switchedInputWithoutRoomWarns()
    {
      ModelData model = x9dModelWithL01();
      const int nineXLines = storedInputLines(Board::BOARD_TYPE_9X);
      QVERIFY(nineXLines > 0 && nineXLines < PL_MAX_EXPOS);
      for (int i = 0; i < nineXLines; i++)
        model.inputLines[i] = expoLine(0, ail, 10 + i, RawSwitch(SW_LOGICAL, 1));
      model.mixLines[0] = mixLine(1, RawSource(SRC_INPUT, 0));
      model = savedAndReloaded(model);

      QStringList log;
      const ModelData nineX = converted(model, "kelvra-x9d+", "kelvra-9x", log);

      QCOMPARE(linesOf(nineX, 3).size(), nineXLines);
      QCOMPARE(linesOf(nineX, 3).last().weight, 10 + nineXLines - 1);
      QCOMPARE(throughStickLines(nineX, 3, 100, {}), 100);
      QCOMPARE(countContaining(log, "", "line added"), 0);
      QCOMPARE(countContaining(log, "", "line removed"), 0);
      QCOMPARE(countContaining(log, "INP | I1", "no room for a line of weight 0: the stick passes on unchanged"), 1);
    }

    // The switched input in the last place of the list, behind lines the 9X cannot hold: the
    // line of weight 0 takes a free place, there is room for it.
    void switchedInputInTheLastPlace()
    {
      ModelData model = x9dModelWithL01();
      const RawSource pot(SRC_ANALOG, 4);
      for (int i = 0; i + 1 < PL_MAX_EXPOS; i++)
        model.inputLines[i] = expoLine(0, pot, 1 + i);
      model.inputLines[PL_MAX_EXPOS - 1] = expoLine(1, ail, 80, RawSwitch(SW_LOGICAL, 1));
      model.mixLines[0] = mixLine(1, RawSource(SRC_INPUT, 1));
      model = savedAndReloaded(model);
      QCOMPARE(model.inputLines[PL_MAX_EXPOS - 1].chn, 1u);

      QStringList log;
      const ModelData nineX = converted(model, "kelvra-x9d+", "kelvra-9x", log);

      const MixData * ch1 = mixOf(nineX, 1);
      QVERIFY(ch1);
      QCOMPARE(ch1->srcRaw, ail);
      QCOMPARE(linesOf(nineX, 3),
               QVector<LineEffect>({{ail, RawSwitch(SW_LOGICAL, 1), 80, {}, 3}, {ail, RawSwitch(), 0, {}, 3}}));
      QCOMPARE(throughStickLines(nineX, 3, 100, {}), 0);
      QCOMPARE(countContaining(log, "INP | I2", "line added: the stick gives 0"), 1);
      QCOMPARE(countContaining(log, "", "no room"), 0);
    }

    void inputsToStickExpoLines()
    {
      useFirmware("kelvra-x9d+");
      ModelData model;
      model.clear();
      model.used = true;
      model.logicalSwitches[0].func = LSW_FUNC_A_GT_X;
      model.logicalSwitches[0].val1 = ail.toValue();
      const RawSwitch rate(SW_LOGICAL, 1);
      const RawSource pot(SRC_ANALOG, 4);
      // I1: ailerons with rates; I2: ailerons passed on; I3: a pot, which no stick's lines can hold.
      model.inputLines[0] = expoLine(0, ail, 75, rate, CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30));
      model.inputLines[1] = expoLine(0, ail, 100, RawSwitch(), CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 20));
      model.inputLines[2] = expoLine(1, ail, 100);
      model.inputLines[3] = expoLine(2, pot, 100);
      // I4: another rate of the ailerons, which the ailerons lines (I1's) can't hold as well.
      model.inputLines[4] = expoLine(3, ail, 50);
      model.mixLines[0] = mixLine(1, RawSource(SRC_INPUT, 0));
      model.mixLines[1] = mixLine(2, RawSource(SRC_INPUT, 1));
      model.mixLines[2] = mixLine(3, ail);
      model.mixLines[3] = mixLine(4, RawSource(SRC_INPUT, 2));
      model.mixLines[4] = mixLine(5, ele);
      model.mixLines[5] = mixLine(6, RawSource(SRC_INPUT, 3));
      model = savedAndReloaded(model);

      QStringList log;
      const ModelData nineX = converted(model, "kelvra-x9d+", "kelvra-9x", log);

      QVERIFY(mixOf(nineX, 1) && mixOf(nineX, 2) && mixOf(nineX, 3) && mixOf(nineX, 5));
      // CH1 takes the ailerons through the lines of I1, now the 9X's ailerons lines.
      QCOMPARE(mixOf(nineX, 1)->srcRaw, ail);
      QVERIFY(!mixOf(nineX, 1)->noExpo);
      QCOMPARE(linesOf(nineX, 3), QVector<LineEffect>({effect(model.inputLines[0]), effect(model.inputLines[1])}));
      // CH2 read the ailerons unchanged, CH3 the stick itself: both without the rates.
      QCOMPARE(mixOf(nineX, 2)->srcRaw, ail);
      QVERIFY(mixOf(nineX, 2)->noExpo);
      QCOMPARE(mixOf(nineX, 3)->srcRaw, ail);
      QVERIFY(mixOf(nineX, 3)->noExpo);
      // CH5 reads a stick without lines: nothing to bypass.
      QCOMPARE(mixOf(nineX, 5)->srcRaw, ele);
      QVERIFY(!mixOf(nineX, 5)->noExpo);
      // The pot input, the second ailerons rate and their mixes cannot be held: removed, and the log says so.
      QVERIFY(!mixOf(nineX, 4));
      for (unsigned chn = 0; chn < 3; chn++)
        QVERIFY(linesOf(nineX, chn).isEmpty());
      QCOMPARE(countContaining(log, "INP | I3", "line removed"), 1);
      QVERIFY(countContaining(log, "MIX | CH4", "line removed") > 0);
      QVERIFY(!mixOf(nineX, 6));
      QCOMPARE(countContaining(log, "INP | I4", "another input already: line removed"), 1);
      QVERIFY(countContaining(log, "MIX | CH6", "line removed") > 0);
      QCOMPARE(countContaining(log, "INP | I2", "line removed"), 1);
      QCOMPARE(countContaining(log, "MIX | CH2", "No DR/Expo"), 1);
      QCOMPARE(countContaining(log, "MIX | CH3", "No DR/Expo"), 1);
    }
};

QTEST_GUILESS_MAIN(TestInputLayerConversion)
#include "tst_inputlayerconversion.moc"
