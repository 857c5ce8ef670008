// The last step of a conversion, as the target radio reads the result: a line the pilot's
// radio never read stays unread, and the log rows show what the pilot had and what is now.

#include "recordfixture.h"

#include "boards.h"
#include "conversionstorecheck.h"
#include "kelvrainterface.h"
#include "kelvramodeldata.h"
#include "radiodata.h"
#include "variantlayout.h"

#include <QLoggingCategory>
#include <QtTest>

#include <cstring>

using State = RadioDataConversionState;

namespace {

// What a radio file of the current board holds for the data: each record stored and read back.
RadioData storedAndRead(const RadioData & radio, QStringList * errors = nullptr)
{
  RadioData result = radio;
  QByteArray data;
  {
    ExportErrorsAccepted accepted;
    writeRadioSettingsToByteArray(radio.generalSettings, data, errors);
  }
  loadRadioSettingsFromByteArray(result.generalSettings, data);
  for (int i = 0; i < radio.models.size(); i++) {
    if (radio.models[i].isEmpty())
      continue;
    data.clear();
    {
      ExportErrorsAccepted accepted;
      QStringList modelErrors;
      writeModelToByteArray(radio.models[i], data, &modelErrors);
      if (errors)
        *errors << modelErrors;
    }
    ModelData & model = result.models[i];
    model = ModelData();
    loadModelFromByteArray(model, data, radio.generalSettings.variant);
    model.used = true;
  }
  return result;
}

// The lines a radio runs: those before the first unused one.
QVector<const MixData *> readMixes(const ModelData & model)
{
  QVector<const MixData *> lines;
  for (int i = 0; i < PL_MAX_MIXERS && model.mixLines[i].destCh != 0; i++)
    lines << &model.mixLines[i];
  return lines;
}

QVector<const ExpoData *> readInputs(const ModelData & model)
{
  QVector<const ExpoData *> lines;
  for (int i = 0; i < PL_MAX_EXPOS && model.inputLines[i].mode != 0; i++)
    lines << &model.inputLines[i];
  return lines;
}

// What a read mix or input line does: its place (output or input), source, switch and weight.
struct ReadLine
{
  int place;
  RawSource source;
  RawSwitch swtch;
  int weight;
};

QVector<ReadLine> readLines(const ModelData & model, bool inputs)
{
  QVector<ReadLine> lines;
  if (inputs) {
    for (const ExpoData * line : readInputs(model))
      lines << ReadLine{int(line->chn), line->srcRaw, line->swtch, line->weight};
  }
  else {
    for (const MixData * line : readMixes(model))
      lines << ReadLine{int(line->destCh) - 1, line->srcRaw, line->swtch, line->weight};
  }
  return lines;
}

QStringList logRows(const State & cstate)
{
  QStringList rows;
  for (const State::LogRecord & record : cstate.log) {
    QStringList cells;
    for (const State::LogField & field : record.fields)
      cells << field.text;
    rows << cells.join('|');
  }
  return rows;
}

// Radio data holding one model of that name, as yet without lines.
RadioData oneModelRadio(const char * name)
{
  RadioData radio;
  radio.models.resize(1);
  ModelData & model = radio.models[0];
  model.clear();
  model.used = true;
  std::strcpy(model.name, name);
  return radio;
}

// CH1 := the aileron stick at 100%, then an unused line, then CH2 := MAX at 77% on an input
// line of the elevator at 55% behind an unused input line: the radio runs only CH1's line.
RadioData gapRadio(Board::Type board)
{
  RadioData radio = oneModelRadio("GAPS");
  ModelData & model = radio.models[0];
  const bool inputs = isArmBoard(board);
  ExpoData & read = model.inputLines[0];
  read.mode = 3;
  read.chn = inputs ? 0 : 3;
  read.srcRaw = RawSource(SRC_ANALOG, 3);
  read.weight = 90;
  ExpoData & unread = model.inputLines[2];
  unread.mode = 3;
  unread.chn = 1;
  unread.srcRaw = RawSource(SRC_ANALOG, 1);
  unread.weight = 55;
  MixData & mix = model.mixLines[0];
  mix.destCh = 1;
  mix.srcRaw = inputs ? RawSource(SRC_INPUT, 0) : RawSource(SRC_ANALOG, 3);
  mix.weight = 100;
  MixData & dead = model.mixLines[2];
  dead.destCh = 2;
  dead.srcRaw = RawSource(SRC_MAX, 0);
  dead.weight = 77;
  return radio;
}

void verifyUnreadStayUnread(const RadioData & after, const State & cstate)
{
  const ModelData & model = after.models[0];
  const QVector<const MixData *> mixes = readMixes(model);
  QCOMPARE(mixes.size(), 1);
  QCOMPARE(mixes[0]->destCh, 1u);
  QCOMPARE(mixes[0]->weight, 100);
  QCOMPARE(mixes[0]->swtch, RawSwitch());
  const QVector<const ExpoData *> inputs = readInputs(model);
  QCOMPARE(inputs.size(), 1);
  QCOMPARE(inputs[0]->srcRaw, RawSource(SRC_ANALOG, 3));
  QCOMPARE(inputs[0]->weight, 90);
  for (const MixData & line : model.mixLines)
    QVERIFY2(line.destCh != 2 && line.weight != 77, "the unread CH2 line came alive");
  for (const ExpoData * line : readInputs(model))
    QVERIFY2(line->weight != 55, "the unread elevator line came alive");
  const QStringList rows = logRows(cstate);
  int removed = 0;
  for (const QString & row : rows) {
    if (!row.contains("lies behind an unused line, the radio never read it: line removed"))
      continue;
    removed++;
    QVERIFY2(row.startsWith("[WRN]|Model: GAPS|"), qPrintable(row));
    QVERIFY2(row.contains("(@2)"), qPrintable(row));
  }
  QVERIFY2(removed == 2, qPrintable(rows.join('\n')));
}

}  // namespace

class TestConversionStoreCheck : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      quietCodecMessages();
      registerFirmwaresOnce();
    }
    void cleanupTestCase() { unregisterKelvraFirmwares(); }

    void unreadLinesStayUnreadAfterConversion_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<QString>("to");
      QTest::newRow("X9D+ to X7") << "kelvra-x9d+" << "kelvra-x7";
      QTest::newRow("X9D+ to 9X") << "kelvra-x9d+" << "kelvra-9x";
      QTest::newRow("9X to X9D+") << "kelvra-9x" << "kelvra-x9d+";
      QTest::newRow("X7 to 9X128") << "kelvra-x7" << "kelvra-9x128";
    }

    void unreadLinesStayUnreadAfterConversion()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      const Board::Type fromBoard = useFirmware(from)->getBoard();
      const RadioData before = storedAndRead(gapRadio(fromBoard));
      // The fixture is what the pilot's radio holds: the gap and the line behind it.
      QCOMPARE(before.models[0].mixLines[2].weight, 77);
      QCOMPARE(readMixes(before.models[0]).size(), 1);

      const Board::Type toBoard = useFirmware(to)->getBoard();
      RadioData converted = before;
      State cstate(fromBoard, toBoard, &converted);
      QVERIFY(cstate.convert());
      verifyUnreadStayUnread(storedAndRead(converted), cstate);
    }

    // A paste between the two 9X layouts, with and without the telemetry option, runs the
    // store check alone; the document's change of options does the same.
    void unreadLinesStayUnreadAfterVariantChange_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<QString>("to");
      QTest::newRow("telemetry to plain") << "kelvra-9x-frsky" << "kelvra-9x";
      QTest::newRow("plain to telemetry") << "kelvra-9x" << "kelvra-9x-frsky";
    }

    void unreadLinesStayUnreadAfterVariantChange()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      Firmware * fromFirmware = useFirmware(from);
      RadioData pasted = gapRadio(Board::BOARD_TYPE_9X);
      pasted.generalSettings.variant = fromFirmware->getVariantNumber();
      pasted = storedAndRead(pasted);
      QCOMPARE(pasted.models[0].mixLines[2].weight, 77);

      Firmware * toFirmware = useFirmware(to);
      const VariantLayout::Change change =
        VariantLayout::change(Board::BOARD_TYPE_9X, fromFirmware->getVariantNumber(), toFirmware->getVariantNumber());
      QVERIFY(!change.isEmpty());
      State cstate(Board::BOARD_TYPE_9X, Board::BOARD_TYPE_9X, &pasted);
      VariantLayout::log(cstate, change);
      ConversionStoreCheck::run(cstate);
      pasted.generalSettings.variant = toFirmware->getVariantNumber();
      verifyUnreadStayUnread(storedAndRead(pasted), cstate);
    }

    // X9D+ to 9X: the radio settings' rows show the pilot's hardware types and names, not the
    // 9X's defaults the conversion set; compound values show the members that changed.
    void logRowsShowThePilotsValues()
    {
      const Board::Type fromBoard = useFirmware("kelvra-x9d+")->getBoard();
      RadioData radio = gapRadio(fromBoard);
      radio.generalSettings.switchType[0] = Board::SWITCH_CONFIG_2POS;
      std::strcpy(radio.generalSettings.switchName[0], "THR");
      ModelData & model = radio.models[0];
      model.swashRing.type = 1;
      model.swashRing.collectiveWeight = 40;
      model.telemetry.varioMax = 7;
      const RadioData before = storedAndRead(radio);
      QCOMPARE(before.generalSettings.switchType[0], unsigned(Board::SWITCH_CONFIG_2POS));

      const Board::Type toBoard = useFirmware("kelvra-9x")->getBoard();
      RadioData converted = before;
      State cstate(fromBoard, toBoard, &converted);
      QVERIFY(cstate.convert());
      QMap<QString, QPair<QString, QString>> rows;
      for (const State::LogRecord & record : cstate.log) {
        if (record.fields[State::LOGF_ACTION].text != "stored as")
          continue;
        const QString origin = record.fields[State::LOGF_ORIGIN].text;
        rows[origin + "|" + record.fields[State::LOGF_FIELD].text] = {record.fields[State::LOGF_OLD].text,
                                                                       record.fields[State::LOGF_NEW].text};
        QVERIFY2(record.fields[State::LOGF_OLD].text != "…" && record.fields[State::LOGF_NEW].text != "…",
                 qPrintable(origin + " " + record.fields[State::LOGF_FIELD].text));
      }
      const auto row = [&rows](const QString & key) {
        if (!rows.contains(key))
          qWarning("no row %s", qPrintable(key));
        return rows.value(key);
      };
      QVERIFY2(row("Radio Settings|switchType").first.startsWith("SA: 2 Positions, SB: 3 Positions"),
               qPrintable(row("Radio Settings|switchType").first));
      QVERIFY2(row("Radio Settings|switchType").second.startsWith("3POS: 3 Positions, THR: 2 Positions"),
               qPrintable(row("Radio Settings|switchType").second));
      QVERIFY2(row("Radio Settings|sliderType").first.startsWith("LS: "), qPrintable(row("Radio Settings|sliderType").first));
      QVERIFY2(row("Radio Settings|switchName").first.startsWith("\"THR\""), qPrintable(row("Radio Settings|switchName").first));
      QCOMPARE(row("Model: GAPS|swashRing").first, QString("collectiveWeight: 40, aileronWeight: 0, elevatorWeight: 0"));
      QCOMPARE(row("Model: GAPS|swashRing").second,
               QString("collectiveWeight: 100, aileronWeight: 100, elevatorWeight: 100"));
      QVERIFY2(row("Model: GAPS|telemetry").first.endsWith("varioMax: 7"), qPrintable(row("Model: GAPS|telemetry").first));
      QVERIFY2(row("Model: GAPS|telemetry").second.endsWith("varioMax: 0"), qPrintable(row("Model: GAPS|telemetry").second));
    }

    // Hardware types the conversion itself sets to the target's are rows too, with the pilot's
    // types as the old value; no field of the radio settings has two rows.
    void settingsRowsForWhatTheConversionSets_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<QString>("to");
      QTest::addColumn<QStringList>("fields");
      QTest::newRow("X7 to X9D+") << "kelvra-x7" << "kelvra-x9d+" << QStringList{"switchType", "potType", "sliderType"};
      QTest::newRow("X9D+ to X7") << "kelvra-x9d+" << "kelvra-x7" << QStringList{"potType"};
    }

    void settingsRowsForWhatTheConversionSets()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      QFETCH(QStringList, fields);
      const Board::Type fromBoard = useFirmware(from)->getBoard();
      RadioData before = storedAndRead(gapRadio(fromBoard));
      // Out of every Taranis range: the conversion's own row says so, the store check adds none.
      before.generalSettings.contrast = 50;
      const Board::Type toBoard = useFirmware(to)->getBoard();
      RadioData converted = before;
      State cstate(fromBoard, toBoard, &converted);
      QVERIFY(cstate.convert());
      QMap<QString, QPair<QString, QString>> rows;
      for (const State::LogRecord & record : cstate.log) {
        if (record.fields[State::LOGF_ORIGIN].text != "Radio Settings" || !record.fields[State::LOGF_SUBCOMP].text.isEmpty())
          continue;
        const QString field = record.fields[State::LOGF_FIELD].text;
        QVERIFY2(!rows.contains(field), qPrintable("two rows for " + field));
        rows[field] = {record.fields[State::LOGF_OLD].text, record.fields[State::LOGF_NEW].text};
      }
      QVERIFY2(rows.contains("contrast"), qPrintable(logRows(cstate).join('\n')));
      for (const QString & field : fields) {
        QVERIFY2(rows.contains(field), qPrintable("no row for " + field + " in " + logRows(cstate).join('\n')));
        QVERIFY2(rows[field].first != rows[field].second, qPrintable(field + ": " + rows[field].first));
      }
      // The radio's own first switch, pot and slider begin each list.
      QVERIFY2(rows["potType"].first.startsWith(Boards::getAnalogInputName(fromBoard, 4) + ": "),
               qPrintable(rows["potType"].first));
      QVERIFY2(rows["potType"].second.startsWith(Boards::getAnalogInputName(toBoard, 4) + ": "),
               qPrintable(rows["potType"].second));
    }

    // A line is named in every row as the pilot had it, though the target radio numbers its
    // inputs by the stick.
    void rowsNameLinesAsThePilotHadThem()
    {
      const Board::Type fromBoard = useFirmware("kelvra-x9d+")->getBoard();
      RadioData radio = oneModelRadio("NAMES");
      ModelData & model = radio.models[0];
      const int sticks[] = {0, 3, 1};
      for (int i = 0; i < 3; i++) {
        ExpoData & line = model.inputLines[i];
        line.mode = 3;
        line.chn = unsigned(i);
        line.srcRaw = RawSource(SRC_ANALOG, sticks[i]);
        line.weight = 100;
      }
      // I3 on the elevator, on a logical switch the target clears.
      model.inputLines[2].swtch = RawSwitch(SW_LOGICAL, 1);
      model.logicalSwitches[0].func = LSW_FUNC_AND;
      model.logicalSwitches[0].val1 = RawSwitch(SW_PHYSICAL, 13).toValue();  // SE, not on the 9X
      const RadioData before = storedAndRead(radio);

      const Board::Type toBoard = useFirmware("kelvra-9x")->getBoard();
      RadioData converted = before;
      State cstate(fromBoard, toBoard, &converted);
      QVERIFY(cstate.convert());
      // The pilot's third line: its conversion, and the switch it lost with the logical switch.
      QStringList places;
      for (const State::LogRecord & record : cstate.log) {
        if (record.fields[State::LOGF_COMP].text == "INP" && record.fields[State::LOGF_SUBCOMP].text.endsWith("(@2)"))
          places << record.fields[State::LOGF_SUBCOMP].text + "|" + record.fields[State::LOGF_FIELD].text;
      }
      QVERIFY2(places.contains("I3 (@2)|swtch"), qPrintable(logRows(cstate).join('\n')));
      for (const QString & place : places)
        QVERIFY2(place.startsWith("I3 (@2)|"), qPrintable(logRows(cstate).join('\n')));
    }

    // Written for a board without the line's source, the message names the source as the board
    // the model comes from, the current one, names it.
    void lostSourceNamedAsOnItsBoard_data()
    {
      QTest::addColumn<bool>("inputs");
      QTest::newRow("mix") << false;
      QTest::newRow("input") << true;
    }

    void lostSourceNamedAsOnItsBoard()
    {
      QFETCH(bool, inputs);
      useFirmware("kelvra-x9d+");
      ModelData model;
      model.clear();
      model.used = true;
      const RawSource sh(SRC_SWITCH, 7);
      if (inputs) {
        ExpoData & input = model.inputLines[0];
        input.mode = 3;
        input.chn = 2;
        input.srcRaw = sh;
        input.weight = 100;
        input.swtch = RawSwitch(SW_ON);
      }
      else {
        MixData & mix = model.mixLines[0];
        mix.destCh = 10;
        mix.srcRaw = sh;
        mix.weight = 100;
      }
      const Board::Type x7 = Board::BOARD_TYPE_X7;
      KelvraModelData codec(model, x7, KelvraEepromInterface::getLastDataVersion(x7), 0);
      QByteArray bytes;
      codec.Export(bytes);
      const QString line = inputs ? "input line of I3" : "mix line of CH10";
      QCOMPARE(codec.errors(), QStringList{"Source SH cannot be exported on this board: the " + line +
                                           " is written with source MAX and switch OFF"});
    }

    // A mix or input line whose source the radio has no code for: a conversion removes it
    // with a log row; a save writes it inert, MAX with switch OFF, and the lines behind it stay
    // read. The 8-bit boards store no source of an input line: it is the line's stick.
    void lineWithoutSourceCode_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<bool>("inputs");
      QTest::newRow("X9D mix") << "kelvra-x9d" << false;
      QTest::newRow("X7 mix") << "kelvra-x7" << false;
      QTest::newRow("9X mix") << "kelvra-9x" << false;
      QTest::newRow("Sky9x mix") << "kelvra-sky9x" << false;
      QTest::newRow("X9D input") << "kelvra-x9d" << true;
      QTest::newRow("X7 input") << "kelvra-x7" << true;
      QTest::newRow("Sky9x input") << "kelvra-sky9x" << true;
    }

    void lineWithoutSourceCode()
    {
      QFETCH(QString, firmware);
      QFETCH(bool, inputs);
      const Board::Type board = useFirmware(firmware)->getBoard();
      RadioData radio;
      radio.models.resize(1);
      ModelData & model = radio.models[0];
      model.clear();
      model.used = true;
      std::strcpy(model.name, "NOCODE");
      const RawSource noCode(SRC_SWITCH, 60);
      const int weights[] = {50, 40, 30};
      for (int i = 0; i < 3; i++) {
        const RawSource source = i == 1 ? noCode : RawSource(SRC_MAX, 0);
        if (inputs) {
          ExpoData & input = model.inputLines[i];
          input.mode = 3;
          input.chn = unsigned(i);
          input.srcRaw = source;
          input.weight = weights[i];
          input.offset = 10 + i;
          input.swtch = RawSwitch(SW_ON);
        }
        else {
          MixData & mix = model.mixLines[i];
          mix.destCh = unsigned(i + 1);
          mix.srcRaw = source;
          mix.weight = weights[i];
          mix.swtch = RawSwitch(SW_ON);
        }
      }
      QStringList errors;
      const ModelData back = storedAndRead(radio, &errors).models[0];
      const QVector<ReadLine> lines = readLines(back, inputs);
      QCOMPARE(lines.size(), 3);
      QCOMPARE(lines[1].place, 1);
      QCOMPARE(lines[1].source, RawSource(SRC_MAX, 0));
      QCOMPARE(lines[1].swtch, RawSwitch(SW_OFF));
      QCOMPARE(lines[1].weight, 40);
      QCOMPARE(lines[2].weight, 30);
      QCOMPARE(lines[2].swtch, RawSwitch(SW_ON));
      if (inputs) {
        QCOMPARE(back.inputLines[1].mode, 3u);
        QCOMPARE(back.inputLines[1].offset, 11);
      }
      QCOMPARE(errors.size(), 1);
      const QString line = inputs ? QString("input line of %1").arg(RawSource(SRC_INPUT, 1).toString(&back, nullptr, board))
                                  : QString("mix line of %1").arg(RawSource(SRC_CHANNEL, 1).toString(nullptr, nullptr, board));
      QVERIFY2(errors.first().startsWith("Source ") &&
                 errors.first().endsWith(
                   QString(" cannot be exported on this board: the %1 is written with source MAX and switch OFF").arg(line)),
               qPrintable(errors.first()));

      // A conversion onto this radio leaves no such line: it is removed and logged, and the
      // lines behind it stay read.
      const Board::Type fromBoard = isArmBoard(board) ? Board::BOARD_TYPE_X9E : Board::BOARD_TYPE_X9D_PLUS;
      RadioData converted = radio;
      State cstate(fromBoard, board, &converted);
      QVERIFY(cstate.convert());
      errors.clear();
      const QVector<ReadLine> after = readLines(storedAndRead(converted, &errors).models[0], inputs);
      QCOMPARE(errors, QStringList());
      QCOMPARE(after.size(), 2);
      for (const ReadLine & kept : after) {
        QCOMPARE(kept.source, RawSource(SRC_MAX, 0));
        QCOMPARE(kept.swtch, RawSwitch(SW_ON));
      }
      QCOMPARE(after[0].place, 0);
      QCOMPARE(after[0].weight, 50);
      QCOMPARE(after[1].place, 2);
      QCOMPARE(after[1].weight, 30);
      bool logged = false;
      for (const QString & row : logRows(cstate))
        logged = logged || (row.contains(inputs ? "|INP|" : "|MIX|") && row.contains("(@1)") && row.contains("line removed"));
      QVERIFY2(logged, qPrintable(logRows(cstate).join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestConversionStoreCheck)
#include "tst_conversionstorecheck.moc"
