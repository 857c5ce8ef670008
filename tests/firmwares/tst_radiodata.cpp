/*
 * Tests the radio document and its conversion from one board to another, including the log that
 * the conversion writes. A conversion test builds RadioData while the source firmware is selected,
 * selects the target firmware, then constructs a State with both board types and calls convert(),
 * which changes the given data in place. That order matters, because the number of model slots and
 * the target's abilities come from the selected firmware. Results are checked twice: in the
 * converted data and in the log records, whose fields pair an id with a text. The helpers set and
 * read file names and search the log.
 */
#include "recordfixture.h"

#include "radiodata.h"
#include "radiodataconversionstate.h"

#include <QStandardItemModel>

using State = RadioDataConversionState;

namespace {

// The field is zeroed first so that no tail of an older name survives. The copy is capped at the
// field size, so a name that fills the field is left without a terminating zero; the
// "unterminated" row of fixModelFilenames_data() relies on this.
void setFilename(ModelData & model, const QByteArray & name)
{
  memset(model.filename, 0, sizeof(model.filename));
  memcpy(model.filename, name.constData(), qMin((size_t)name.size(), sizeof(model.filename)));
}

QStringList filenames(const RadioData & radioData)
{
  QStringList result;
  // The length is bounded by the field size because a file name may lack its terminating zero, and
  // a plain string conversion would then read into the next member.
  for (const ModelData & model : radioData.models)
    result << QString::fromLatin1(model.filename, (int)qstrnlen(model.filename, sizeof(model.filename)));
  return result;
}

// Returns the first record that matches the component text, the sub-component id and the event id,
// or null, so callers verify the result before using it. The pointer refers into state.log and is
// valid only while that state lives and its log is not changed.
const State::LogRecord * findRecord(const State & state, const QString & comp, int componentIndex, int type)
{
  for (const State::LogRecord & record : state.log) {
    if (record.fields[State::LOGF_COMP].text == comp && record.fields[State::LOGF_SUBCOMP].id == componentIndex &&
        record.fields[State::LOGF_EVENT].id == type)
      return &record;
  }
  return nullptr;
}

}  // namespace

class TestRadioData : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    // Starting from the X9D+ gives a default RadioData 60 model slots, which is why many tests
    // below index models[0] to models[4] without adding models first.
    void init() { useFirmware("kelvra-x9d+"); }

    void categoryNameIsCut()
    {
      // The field has 16 bytes: 15 characters and the terminating zero. "A category name" is
      // exactly 15 characters long, so the cut falls right after it.
      CategoryData category("A category name longer than 15");
      QCOMPARE(QByteArray(category.name), QByteArray("A category name"));
      QCOMPARE(sizeof(category.name), (size_t)16);
    }

    void modelSlots_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("slotCount");
      QTest::newRow("X9D+") << "kelvra-x9d+" << 60;
      QTest::newRow("9X") << "kelvra-9x" << 16;
      // On this radio the list starts empty and models are appended, so code for it must not
      // assume that models[0] exists.
      QTest::newRow("X12S") << "kelvra-x12s" << 0;
    }

    void modelSlots()
    {
      QFETCH(QString, firmware);
      QFETCH(int, slotCount);
      // Must come before RadioData is constructed, since the constructor sizes the model list from
      // the selected firmware.
      useFirmware(firmware);
      RadioData radioData;
      QCOMPARE(radioData.models.size(), slotCount);
      QVERIFY(radioData.categories.isEmpty());
      for (const ModelData & model : radioData.models)
        QVERIFY(model.isEmpty());
    }

    void fixModelFilenames_data()
    {
      QTest::addColumn<QList<QByteArray>>("names");
      QTest::addColumn<QStringList>("expected");
      QTest::newRow("empty names") << QList<QByteArray>{"", "", ""}
                                   << QStringList{"model1.bin", "model2.bin", "model3.bin"};
      // A name made of "model", a positive number and ".bin" counts as a default name and is
      // renumbered to slot index plus one: "model3.bin" in slot 0 becomes "model1.bin".
      QTest::newRow("default names follow their slot") << QList<QByteArray>{"model3.bin", "model1.bin"}
                                                       << QStringList{"model1.bin", "model2.bin"};
      QTest::newRow("own names kept") << QList<QByteArray>{"plane.bin", "glider.bin"}
                                      << QStringList{"plane.bin", "glider.bin"};
      // The first holder keeps the name, and the later one gets the default name of its slot, so
      // index 1 becomes "model2.bin".
      QTest::newRow("duplicate replaced") << QList<QByteArray>{"plane.bin", "plane.bin"}
                                          << QStringList{"plane.bin", "model2.bin"};
      // A name without the exact ".bin" ending is not accepted as a file name and is replaced by
      // the default one.
      QTest::newRow("suffix is case-sensitive") << QList<QByteArray>{"plane.BIN"} << QStringList{"model1.bin"};
      QTest::newRow("no number kept") << QList<QByteArray>{"model.bin"} << QStringList{"model.bin"};
      // Default numbers start at 1, so "model0.bin" counts as a name of the user's own and stays,
      // as do the negative and the non-numeric ones below.
      QTest::newRow("zero kept") << QList<QByteArray>{"model0.bin"} << QStringList{"model0.bin"};
      QTest::newRow("negative kept") << QList<QByteArray>{"model-1.bin"} << QStringList{"model-1.bin"};
      QTest::newRow("letters kept") << QList<QByteArray>{"modelx.bin"} << QStringList{"modelx.bin"};
      // Put in slot 1 on purpose: if the prefix were matched without regard to case, this would
      // count as a default name and become "model2.bin".
      QTest::newRow("prefix case-sensitive") << QList<QByteArray>{"x", "Model5.bin"}
                                             << QStringList{"model1.bin", "Model5.bin"};
      // Seventeen characters without a ".bin" ending. The check has to stop at the end of the
      // field and then replace the name.
      QTest::newRow("unterminated") << QList<QByteArray>{"abcdefghijklmnopq"} << QStringList{"model1.bin"};
    }

    void fixModelFilenames()
    {
      QFETCH(QList<QByteArray>, names);
      QFETCH(QStringList, expected);
      RadioData radioData;
      radioData.models.resize(names.size());
      for (int i = 0; i < names.size(); i++)
        setFilename(radioData.models[i], names[i]);
      // The last model is made the current one, so that a rename of its file must also reach the
      // copy of the name kept in the general settings.
      radioData.generalSettings.currentModelIndex = names.size() - 1;
      radioData.fixModelFilenames();
      QCOMPARE(filenames(radioData), expected);
      QCOMPARE(QString(radioData.generalSettings.currentModelFilename), expected.last());
    }

    void nextModelFilename()
    {
      RadioData radioData;
      radioData.models.resize(3);
      setFilename(radioData.models[0], "model1.bin");
      setFilename(radioData.models[2], "model3.bin");
      // The lowest free number is taken, not the highest plus one: with 1 and 3 in use the gap at
      // 2 is filled. Once 2 is used as well, the answer is 4.
      QCOMPARE(radioData.getNextModelFilename(), QString("model2.bin"));
      setFilename(radioData.models[1], "model2.bin");
      QCOMPARE(radioData.getNextModelFilename(), QString("model4.bin"));
      radioData.models.clear();
      QCOMPARE(radioData.getNextModelFilename(), QString("model1.bin"));
    }

    void setCurrentModel()
    {
      RadioData radioData;
      setFilename(radioData.models[4], "heli.bin");
      radioData.setCurrentModel(4);
      QCOMPARE(radioData.generalSettings.currentModelIndex, 4u);
      QCOMPARE(QByteArray(radioData.generalSettings.currentModelFilename), QByteArray("heli.bin"));
      // An index past the 60 slots is still stored, but there is no model to take a file name
      // from, so the earlier name stays.
      radioData.setCurrentModel(1000);
      QCOMPARE(radioData.generalSettings.currentModelIndex, 1000u);
      QCOMPARE(QByteArray(radioData.generalSettings.currentModelFilename), QByteArray("heli.bin"));
    }

    void copyDoesNotShareModels()
    {
      // Editors keep pointers into a document's models while copies of it are made.
      RadioData radioData;
      // Taken before the copies are made. With an implicitly shared container, the first write
      // after a copy would detach the storage, and this pointer would no longer refer to
      // radioData's own model.
      ModelData * model = &radioData.models[3];
      RadioData copy(radioData);
      RadioData assigned;
      // Assignment is tested apart from copy construction because the two are separate functions,
      // and either one could share the storage.
      assigned = radioData;
      radioData.models[3].used = true;
      copy.models[3].trimInc = 2;
      assigned.models[3].trimInc = 1;
      QCOMPARE(model, &radioData.models[3]);
      QVERIFY(model->used);
      // Still 0 although both copies wrote to their trimInc, so neither write reached the
      // original.
      QCOMPARE(model->trimInc, 0);
      QVERIFY(!copy.models[3].used);
    }

    void removeAccents_data()
    {
      QTest::addColumn<QString>("text");
      QTest::addColumn<QString>("expected");
      QTest::newRow("plain") << "Thr" << "Thr";
      // The folding is a fixed list of lower-case letters, and this row holds every one of them. A
      // letter added to the list needs an entry here and must leave the "kept" rows below if it is
      // there.
      QTest::newRow("every folded letter")
        << QString::fromUtf8("\u00e1\u00e2\u00e3\u00e0\u00e4 \u00e9\u00e8\u00ea\u011b \u00ed \u00f3\u00f4\u00f5\u00f6 "
                             "\u00fa\u00fc \u00e7 \u00fd \u0161 \u0159")
        << "aaaaa eeee i oooo uu c y s r";
      QTest::newRow("in words") << QString::fromUtf8("\u00e9l\u00e8ve \u00e7a Mot\u00f6r") << "eleve ca Motor";
      // These have the same kind of accents yet must pass unchanged, so a general Unicode
      // decomposition would not be an equivalent replacement.
      QTest::newRow("other accented letters kept")
        << QString::fromUtf8("\u00f1\u00e5\u00eb\u00ec\u00ee\u00ef\u00f2\u00f9\u00fb\u00ff")
        << QString::fromUtf8("\u00f1\u00e5\u00eb\u00ec\u00ee\u00ef\u00f2\u00f9\u00fb\u00ff");
      QTest::newRow("capitals kept") << QString::fromUtf8("\u00c9\u00c0\u0160") << QString::fromUtf8("\u00c9\u00c0\u0160");
    }

    void removeAccents()
    {
      QFETCH(QString, text);
      QFETCH(QString, expected);
      // The leading :: is required, because inside the class the plain name means this test slot,
      // which hides the free function.
      QCOMPARE(::removeAccents(text), expected);
    }

    void conversionWithoutData()
    {
      // Null data is a supported input: convert() returns false and logs a single error in place
      // of touching the pointer. The last check shows that no entry of the next level up is
      // reported.
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, nullptr);
      QVERIFY(!state.convert());
      QCOMPARE(state.log.size(), 1);
      QCOMPARE(state.log[0].fields[State::LOGF_EVENT].id, (int)State::EVT_ERR);
      QCOMPARE(state.log[0].fields[State::LOGF_ACTION].text, QString("No radio data to convert."));
      QVERIFY(state.hasLogEntries(State::EVT_ERR));
      QVERIFY(!state.hasLogEntries(State::EVT_INV));
    }

    void logRowCursor()
    {
      State state(Board::BOARD_TYPE_X9D, Board::BOARD_TYPE_X7, nullptr);
      // The log row works as a cursor: the with... calls set a field's id, the set... calls its
      // text, and each logged event stores the row as it stands. Origin id 3 and "Model: A"
      // therefore appear in both records below.
      state.withModelIndex(3).setOrigin("Model: A");
      state.setComponent("MIX", 4);
      state.withComponentIndex(7).setSubComp("CH1 (@7)");
      state.withComponentField("V1").setItemType("SW", 2);
      state.setConverted({15, "old"}, {12, "new"});
      // EVT_NONE adds no record, which is why the log ends up with two entries after three events.
      state.addLogEntry(State::EVT_NONE, "not logged");
      state.setComponent("LSW", 7);  // clears everything to its right
      state.setErr("failed");

      QCOMPARE(state.log.size(), 2);
      const State::LogRecord & first = state.log[0];
      QCOMPARE(first.fields[State::LOGF_EVENT].text, QString("[CVT]"));
      QCOMPARE(first.fields[State::LOGF_ORIGIN].id, 3);
      QCOMPARE(first.fields[State::LOGF_ORIGIN].text, QString("Model: A"));
      QCOMPARE(first.fields[State::LOGF_COMP].id, 4);
      QCOMPARE(first.fields[State::LOGF_SUBCOMP].id, 7);
      QCOMPARE(first.fields[State::LOGF_FIELD].text, QString("V1"));
      QCOMPARE(first.fields[State::LOGF_TYPE].id, 2);
      QCOMPARE(first.fields[State::LOGF_OLD].text, QString("old"));
      QCOMPARE(first.fields[State::LOGF_ACTION].text, QString("converted to"));
      QCOMPARE(first.fields[State::LOGF_NEW].id, 12);
      const State::LogRecord & second = state.log[1];
      // The origin lies to the left of the component and survives the change of component, whereas
      // the sub-component and old value from the first row are gone.
      QCOMPARE(second.fields[State::LOGF_ORIGIN].text, QString("Model: A"));
      QCOMPARE(second.fields[State::LOGF_COMP].text, QString("LSW"));
      QCOMPARE(second.fields[State::LOGF_SUBCOMP].text, QString());
      QCOMPARE(second.fields[State::LOGF_OLD].text, QString());
      QCOMPARE(second.fields[State::LOGF_ACTION].text, QString("failed"));
      // The action text goes into the stored record only; the cursor is left without it, so the
      // next entry does not inherit it.
      QCOMPARE(state.logRecord.fields[State::LOGF_ACTION].text, QString());
      QCOMPARE(state.maxLevel, State::EVT_ERR);

      // Field ids run from 0 to 8, so 12 would write past the array if it were not refused. No
      // check follows: the test passes if the call returns harmlessly.
      state.setLogField((State::LogFieldType)12, {1, "ignored"});
    }

    void eventAndFieldTexts_data()
    {
      // One number column feeds two enumerations. Events end at 6 and fields at 8, so rows 7 and 8
      // expect the event defaults, an empty text and black, beside real field names. 9 and -1 are
      // outside both.
      QTest::addColumn<int>("value");
      QTest::addColumn<QString>("event");
      QTest::addColumn<QString>("color");
      QTest::addColumn<QString>("field");
      QTest::newRow("0") << 0 << "" << "black" << "Event";
      QTest::newRow("1") << 1 << "[DBG]" << "dimgrey" << "Origin";
      QTest::newRow("2") << 2 << "[NFO]" << "black" << "Comp";
      QTest::newRow("3") << 3 << "[WRN]" << "#ea7104" << "Sub-Component";
      QTest::newRow("4") << 4 << "[CVT]" << "#ea7104" << "Field";
      QTest::newRow("5") << 5 << "[ERR]" << "red" << "Type";
      QTest::newRow("6") << 6 << "[INV]" << "red" << "Old";
      QTest::newRow("7") << 7 << "" << "black" << "Action";
      QTest::newRow("8") << 8 << "" << "black" << "New";
      QTest::newRow("9") << 9 << "" << "black" << "";
      QTest::newRow("-1") << -1 << "" << "black" << "";
    }

    void eventAndFieldTexts()
    {
      QFETCH(int, value);
      QFETCH(QString, event);
      QFETCH(QString, color);
      QFETCH(QString, field);
      State state;
      QCOMPARE(state.eventTypeToString(value), event);
      QCOMPARE(state.eventTypeToColor(value), color);
      QCOMPARE(state.getFieldName(value), field);
    }

    void logModel()
    {
      State state;
      // A user's name may hold a placeholder; the tooltip must show it as it is.
      state.withModelIndex(0).setOrigin("Model: A%1");
      // Ten information entries and the invalid one below give 11 rows, enough to need two-digit
      // sequence numbers.
      for (int i = 0; i < 10; i++)
        state.setMoved({i, "a"}, {i + 1, "b"});
      state.setInvalid({3, "x"});

      QObject owner;
      QStandardItemModel * all = state.getLogModel(State::EVT_NFO, &owner);
      // The caller's object owns the returned models, so they are deleted with it when the test
      // ends.
      QCOMPARE(all->parent(), &owner);
      // Column 0 is the sequence number and the nine log fields follow, so field n is in column n
      // + 1: the old value, field 6, is in column 7.
      QCOMPARE(all->columnCount(), 10);
      QCOMPARE(all->rowCount(), 11);
      QCOMPARE(all->horizontalHeaderItem(0)->text(), QString("Seq"));
      QCOMPARE(all->horizontalHeaderItem(9)->text(), QString("New"));
      QCOMPARE(all->item(0, 0)->text(), QString("01"));
      // The display text is padded and counts from 1, while the sort role holds the plain number
      // counted from 0, so sorting does not depend on the text.
      QCOMPARE(all->item(0, 0)->data(Qt::UserRole + 1).toInt(), 0);
      QCOMPARE(all->item(10, 0)->text(), QString("11"));
      QCOMPARE(all->item(10, 1)->text(), QString("[INV]"));
      QCOMPARE(all->item(10, 1)->foreground().color(), QColor("red"));
      // Only the event and action columns carry the colour of the event; the origin in column 2
      // keeps the default.
      QCOMPARE(all->item(10, 8)->foreground().color(), QColor("red"));
      QVERIFY(all->item(10, 2)->foreground().color() != QColor("red"));
      QCOMPARE(all->item(10, 7)->toolTip(), QString("Old: x (ID: 3)"));
      // With chained arg() calls, the "%1" inside the name would be taken for the next placeholder
      // and replaced by the id, giving "A0". The text must be put together in one step or without
      // placeholders.
      QCOMPARE(all->item(0, 2)->toolTip(), QString("Origin: Model: A%1 (ID: 0)"));
      QVERIFY(!(all->item(3, 4)->flags() & Qt::ItemIsEditable));
      // For a field column the sort role holds the id, not the text: every old value here is "a",
      // and only the id 2 tells the third row apart.
      QCOMPARE(all->item(2, 7)->data(Qt::UserRole + 1).toInt(), 2);
      QCOMPARE(all->sortRole(), Qt::UserRole + 1);
      QCOMPARE(all->item(0, 1)->font().family(), QString("Courier"));

      // The level is a minimum, not an exact match: asking for errors also returns the more severe
      // invalid entry, but none of the information ones.
      QStandardItemModel * severe = state.getLogModel(State::EVT_ERR, &owner);
      QCOMPARE(severe->rowCount(), 1);

      State infoOnly;
      infoOnly.setMoved({1, "a"}, {2, "b"});
      QStandardItemModel * none = infoOnly.getLogModel(State::EVT_WRN, &owner);
      // With nothing at the requested level the result is an empty model that still has its ten
      // columns, not a null pointer.
      QCOMPARE(none->rowCount(), 0);
      QCOMPARE(none->columnCount(), 10);
    }

    void convertX9dPlusToX7()
    {
      RadioData radioData;
      GeneralSettings & settings = radioData.generalSettings;
      // Names are stored by switch position. SF is position 5 and SH position 7 on the X9D+, but
      // the X7 has no SE or SG, so they must move to positions 4 and 5.
      strcpy(settings.switchName[5], "FLP");
      strcpy(settings.switchName[7], "TRN");
      settings.contrast = 40;
      ModelData & model = radioData.models[0];
      model.setDefaultValues(0, settings);
      // Physical switches are numbered from 1 with three values per switch. SE is position 4, so
      // its down value is 4 * 3 + 3 = 15, and SF up is 5 * 3 + 1 = 16.
      model.mixLines[0].swtch = RawSwitch(SW_PHYSICAL, 15);   // SE down
      model.timers[0].mode = RawSwitch(SW_PHYSICAL, 16);      // SF up
      model.logicalSwitches[0].func = LSW_FUNC_AND;
      model.logicalSwitches[0].val1 = RawSwitch(SW_PHYSICAL, 22).toValue();  // SH up
      // SA has the same number on both radios, so this operand must come through unchanged while
      // the one above is renumbered.
      model.logicalSwitches[0].andsw = RawSwitch(SW_PHYSICAL, 1).toValue();  // SA up

      useFirmware("kelvra-x7");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, &radioData);
      QVERIFY(state.convert());

      // The X7 has no SE: the line keeps its values and never runs; SF and SH are the X7's own.
      QCOMPARE(model.mixLines[0].swtch, RawSwitch(SW_OFF));
      // On the X7, SF is position 4, which makes its up value 4 * 3 + 1 = 13. SH is position 5,
      // which gives 16 in the check below.
      QCOMPARE(model.timers[0].mode, RawSwitch(SW_PHYSICAL, 13));
      QCOMPARE(model.logicalSwitches[0].val1, RawSwitch(SW_PHYSICAL, 16).toValue());
      QCOMPARE(model.logicalSwitches[0].andsw, RawSwitch(SW_PHYSICAL, 1).toValue());
      QCOMPARE(QByteArray(settings.switchName[4]), QByteArray("FLP"));
      QCOMPARE(QByteArray(settings.switchName[5]), QByteArray("TRN"));
      // The contrast of 40 is above what this target accepts and is lowered to 30.
      // convertHorusKeepsContrast() covers a target where no such limit applies.
      QCOMPARE(settings.contrast, 30u);
      // The source had no categories, so the conversion adds one named "Models".
      // convertX12sToX9dPlus() shows that an existing category is kept in its place.
      QCOMPARE(radioData.categories.size(), 1);
      QCOMPARE(QByteArray(radioData.categories[0].name), QByteArray("Models"));
      QCOMPARE(radioData.models.size(), 60);

      const State::LogRecord * mix = findRecord(state, "MIX", 0, State::EVT_WRN);
      QVERIFY(mix);
      QCOMPARE(mix->fields[State::LOGF_ORIGIN].text, QString("Model: MODEL01"));
      QCOMPARE(mix->fields[State::LOGF_ORIGIN].id, 0);
      QCOMPARE(mix->fields[State::LOGF_TYPE].text, QString("SW"));
      QCOMPARE(mix->fields[State::LOGF_OLD].id, 15);
      QCOMPARE(mix->fields[State::LOGF_OLD].text, QString("SE↓"));
      QCOMPARE(mix->fields[State::LOGF_NEW].text, QString("OFF"));
      QCOMPARE(mix->fields[State::LOGF_ACTION].text, QString("is not on the target radio: line kept with switch OFF"));
      QVERIFY(mix->fields[State::LOGF_SUBCOMP].text.endsWith(" (@0)"));

      // A switch that exists on the target under another number is logged as information, not as a
      // warning, with a text that asks the user to verify it.
      const State::LogRecord * timer = findRecord(state, "TMR", 0, State::EVT_NFO);
      QVERIFY(timer);
      QCOMPARE(timer->fields[State::LOGF_SUBCOMP].text, QString("Timer 1"));
      QCOMPARE(timer->fields[State::LOGF_ACTION].text, QString("verify is"));

      const State::LogRecord * logical = findRecord(state, "LSW", 0, State::EVT_NFO);
      QVERIFY(logical);
      QCOMPARE(logical->fields[State::LOGF_FIELD].text, QString("V1"));
      // The logical switch is named in the terms of the source board, and its number counts from 1
      // although the component index 0 counts from 0.
      QCOMPARE(logical->fields[State::LOGF_SUBCOMP].text, RawSwitch(SW_LOGICAL, 1).toString(Board::BOARD_TYPE_X9D_PLUS));

      // Every row names a model or the radio settings.
      for (const State::LogRecord & record : state.log)
        QVERIFY(!record.fields[State::LOGF_ORIGIN].text.isEmpty());
    }

    void convertX7BackRestoresSwitchNames()
    {
      useFirmware("kelvra-x7");
      RadioData radioData;
      // The reverse of the mapping above: positions 4 and 5 of the X7 have to return to 5 and 7.
      strcpy(radioData.generalSettings.switchName[4], "FLP");
      strcpy(radioData.generalSettings.switchName[5], "TRN");
      useFirmware("kelvra-x9d");
      State state(Board::BOARD_TYPE_X7, Board::BOARD_TYPE_X9D, &radioData);
      QVERIFY(state.convert());
      QCOMPARE(QByteArray(radioData.generalSettings.switchName[5]), QByteArray("FLP"));
      QCOMPARE(QByteArray(radioData.generalSettings.switchName[7]), QByteArray("TRN"));
    }

    void convertThrottleSource()
    {
      RadioData radioData;
      ModelData & model = radioData.models[2];
      model.setDefaultValues(2, radioData.generalSettings);
      model.thrTraceSrc = 5;  // last slider of the X9D+ (3 pots, 2 sliders)
      useFirmware("kelvra-x7");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, &radioData);
      QVERIFY(state.convert());
      // findRecord() is not used because it needs a component index and an event type, and this
      // test leaves both open. It asks only that the change is reported under "SET" for the right
      // model.
      bool found = false;
      for (const State::LogRecord & record : state.log) {
        if (record.fields[State::LOGF_SUBCOMP].text == "Throttle Source") {
          QCOMPARE(record.fields[State::LOGF_COMP].text, QString("SET"));
          QCOMPARE(record.fields[State::LOGF_ORIGIN].id, 2);
          found = true;
        }
      }
      QVERIFY(found);
    }

    void convertX12sToX9dPlus()
    {
      useFirmware("kelvra-x12s");
      RadioData radioData;
      QCOMPARE(radioData.models.size(), 0);
      strcpy(radioData.generalSettings.sliderName[2], "LS");
      strcpy(radioData.generalSettings.sliderName[3], "RS");
      radioData.categories.append(CategoryData("Planes"));
      for (int i = 0; i < 62; i++) {
        ModelData model;
        // Only the first model and the two beyond the target's last slot get data; the others stay
        // empty, so exactly two losses can be reported.
        if (i == 0 || i >= 60)
          model.setDefaultValues(i, radioData.generalSettings);
        // Refers to the "Planes" category by its index, so that category has to be added before
        // the models.
        model.category = 0;
        radioData.models.append(model);
      }
      // Set on the finished list. The module in the external slot can run on the target and must
      // still be there after the conversion.
      radioData.models[0].modules[1].protocol = PROTO_R9M;

      useFirmware("kelvra-x9d+");
      State state(Board::BOARD_TYPE_X12S, Board::BOARD_TYPE_X9D_PLUS, &radioData);
      QVERIFY(state.convert());

      QCOMPARE(radioData.models.size(), 60);
      QCOMPARE(radioData.categories.size(), 1);
      QCOMPARE(QByteArray(radioData.categories[0].name), QByteArray("Planes"));
      // The names of sliders 2 and 3 move to positions 0 and 1, and position 2 is cleared so that
      // no old name stays behind.
      QCOMPARE(QByteArray(radioData.generalSettings.sliderName[0]), QByteArray("LS"));
      QCOMPARE(QByteArray(radioData.generalSettings.sliderName[1]), QByteArray("RS"));
      QCOMPARE(QByteArray(radioData.generalSettings.sliderName[2]), QByteArray());
      QCOMPARE(radioData.models[0].modules[1].protocol, (int)PROTO_R9M);

      // The models beyond the target's 60 slots are reported, not dropped silently.
      QStringList dropped;
      QList<int> droppedIds;
      for (const State::LogRecord & record : state.log) {
        if (record.fields[State::LOGF_EVENT].id != State::EVT_ERR)
          continue;
        dropped << record.fields[State::LOGF_ORIGIN].text;
        droppedIds << record.fields[State::LOGF_ORIGIN].id;
      }
      QCOMPARE(dropped, (QStringList{"Model: MODEL61", "Model: MODEL62"}));
      // Ids count from 0 while the default names count from 1, so ids 60 and 61 belong to MODEL61
      // and MODEL62.
      QCOMPARE(droppedIds, (QList<int>{60, 61}));
      QVERIFY(state.hasLogEntries(State::EVT_ERR));
    }

    void convertToHorusFixesFilenames()
    {
      RadioData radioData;
      radioData.models.resize(2);
      setFilename(radioData.models[0], "model2.bin");
      useFirmware("kelvra-x12s");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X12S, &radioData);
      QVERIFY(state.convert());
      // The conversion applies the rules tested in fixModelFilenames(): the default name is
      // renumbered to its slot, and the second model, which had no name, gets the default one.
      QCOMPARE(filenames(radioData), (QStringList{"model1.bin", "model2.bin"}));
      QCOMPARE(radioData.models.size(), 2);  // models kept as files: the list is not resized
    }

    void convertControlNames_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<int>("fromType");
      QTest::addColumn<QString>("to");
      QTest::addColumn<int>("toType");
      QTest::addColumn<QStringList>("potsBefore");
      QTest::addColumn<QStringList>("slidersBefore");
      QTest::addColumn<QStringList>("potsAfter");
      QTest::addColumn<QStringList>("slidersAfter");
      // Position 1 of the X12S pots is a control that the X9D lacks, so S2 moves from 1 to 2 and
      // leaves 1 empty. The sliders move up by two in the same way.
      QTest::newRow("X9D to X12S") << "kelvra-x9d" << (int)Board::BOARD_TYPE_X9D << "kelvra-x12s" << (int)Board::BOARD_TYPE_X12S
                                   << QStringList{"S1", "S2", "", ""} << QStringList{"LS", "RS", "", ""}
                                   << QStringList{"S1", "", "S2", ""} << QStringList{"", "", "LS", "RS"};
      // The other direction: S2 is taken from position 2 and replaces "6P", and LS and RS replace
      // the names of the two sliders that the X9D does not have.
      QTest::newRow("X12S to X9D") << "kelvra-x12s" << (int)Board::BOARD_TYPE_X12S << "kelvra-x9d" << (int)Board::BOARD_TYPE_X9D
                                   << QStringList{"S1", "6P", "S2", ""} << QStringList{"L1", "L2", "LS", "RS"}
                                   << QStringList{"S1", "S2", "S2", ""} << QStringList{"LS", "RS", "", ""};
      // Both radios have the same layout, so nothing may move; the third pot name shows that no
      // gap is assumed here.
      QTest::newRow("X9D to X9D+ keeps names") << "kelvra-x9d" << (int)Board::BOARD_TYPE_X9D << "kelvra-x9d+"
                                               << (int)Board::BOARD_TYPE_X9D_PLUS << QStringList{"S1", "S2", "S3", ""}
                                               << QStringList{"LS", "RS", "", ""} << QStringList{"S1", "S2", "S3", ""}
                                               << QStringList{"LS", "RS", "", ""};
    }

    void convertControlNames()
    {
      QFETCH(QString, from);
      QFETCH(int, fromType);
      QFETCH(QString, to);
      QFETCH(int, toType);
      QFETCH(QStringList, potsBefore);
      QFETCH(QStringList, slidersBefore);
      QFETCH(QStringList, potsAfter);
      QFETCH(QStringList, slidersAfter);
      useFirmware(from);
      RadioData radioData;
      GeneralSettings & settings = radioData.generalSettings;
      for (int i = 0; i < 4; i++) {
        // strcpy() does not check lengths, so names in the data rows must be shorter than the
        // fields. The temporary byte array lives until the end of the statement, long enough for
        // the copy.
        strcpy(settings.potName[i], potsBefore[i].toLatin1().constData());
        strcpy(settings.sliderName[i], slidersBefore[i].toLatin1().constData());
      }
      useFirmware(to);
      State state((Board::Type)fromType, (Board::Type)toType, &radioData);
      QVERIFY(state.convert());
      for (int i = 0; i < 4; i++) {
        QCOMPARE(QString(settings.potName[i]), potsAfter[i]);
        QCOMPARE(QString(settings.sliderName[i]), slidersAfter[i]);
      }
    }

    void convertNamesUnnamedModelBySlot()
    {
      RadioData radioData;
      // Set by hand because setDefaultValues() would also give the model a name, and the point is
      // a used model without one. The log then falls back to the slot number, index 2 plus one.
      radioData.models[2].used = true;
      radioData.models[2].mixLines[0].destCh = 1;
      radioData.models[2].mixLines[0].swtch = RawSwitch(SW_PHYSICAL, 15);
      useFirmware("kelvra-x7");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, &radioData);
      QVERIFY(state.convert());
      const State::LogRecord * record = findRecord(state, "MIX", 0, State::EVT_WRN);
      QVERIFY(record);
      QCOMPARE(record->fields[State::LOGF_ORIGIN].text, QString("Model: 3"));
      QCOMPARE(record->fields[State::LOGF_ORIGIN].id, 2);
    }

    void convertHorusKeepsContrast()
    {
      RadioData radioData;
      radioData.generalSettings.contrast = 40;
      useFirmware("kelvra-x10");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X10, &radioData);
      QVERIFY(state.convert());
      // Not clamped; the X10's record has no contrast, and the log says what it reads back.
      bool clamped = false;
      QString stored;
      for (const State::LogRecord & record : state.log) {
        if (record.fields[State::LOGF_FIELD].text != "contrast")
          continue;
        // A limited value would be reported with a text about the range. The flag collects this
        // over all contrast records, while stored keeps the last one.
        clamped = clamped || record.fields[State::LOGF_ACTION].text.contains("range");
        stored = record.fields[State::LOGF_OLD].text + " -> " + record.fields[State::LOGF_NEW].text;
      }
      QVERIFY(!clamped);
      // Compares the log with the value that the data holds now, without fixing that value, so the
      // test checks that the two agree.
      QCOMPARE(stored, QString("40 -> %1").arg(radioData.generalSettings.contrast));
    }

    void convertR9mModule_data()
    {
      QTest::addColumn<QString>("target");
      QTest::addColumn<int>("toType");
      QTest::addColumn<bool>("kept");
      QTest::newRow("to X-Lite") << "kelvra-xlite" << (int)Board::BOARD_TYPE_X_LITE << false;
      QTest::newRow("to X9E") << "kelvra-x9e" << (int)Board::BOARD_TYPE_X9E << true;
    }

    void convertR9mModule()
    {
      QFETCH(QString, target);
      QFETCH(int, toType);
      QFETCH(bool, kept);
      useFirmware("kelvra-x9d");
      RadioData radioData;
      ModelData & model = radioData.models[0];
      model.setDefaultValues(0, radioData.generalSettings);
      model.modules[1].protocol = PROTO_R9M;
      model.modules[1].subType = R9M_SUBTYPE_EU;
      model.modules[1].pxxPower = 2;
      useFirmware(target);
      State state(Board::BOARD_TYPE_X9D, (Board::Type)toType, &radioData);
      QVERIFY(state.convert());

      // A module the target stores differently is named too; only a lost one is turned off.
      const State::LogRecord * record = nullptr;
      for (const State::LogRecord & r : state.log) {
        // Component id 9 is the one logged as "RFM", as convertModules() verifies. Limiting the
        // search to warnings skips entries that merely describe a module stored in another way.
        if (r.fields[State::LOGF_COMP].id == 9 && r.fields[State::LOGF_EVENT].id == State::EVT_WRN)
          record = &r;
      }
      if (kept) {
        QCOMPARE(model.modules[1].protocol, (int)PROTO_R9M);
        QCOMPARE(model.modules[1].pxxPower, 2);
        QVERIFY(!record);
      }
      else {
        QCOMPARE(model.modules[1].protocol, (int)PROTO_OFF);
        // Turning a module off must reset its settings too: the EU sub-type and power 2 set above
        // may not linger behind PROTO_OFF.
        QCOMPARE(model.modules[1].subType, 0u);
        QCOMPARE(model.modules[1].pxxPower, 0);
        QVERIFY(record);
        QCOMPARE(record->fields[State::LOGF_EVENT].id, (int)State::EVT_WRN);
        QCOMPARE(record->fields[State::LOGF_OLD].text, QString("FrSky R9M Module"));
        QCOMPARE(record->fields[State::LOGF_NEW].text, QString("OFF"));
        QCOMPARE(record->fields[State::LOGF_SUBCOMP].text, QString("External Radio Module"));
      }
    }

    void convertModules_data()
    {
      QTest::addColumn<QString>("target");
      QTest::addColumn<int>("toType");
      QTest::addColumn<int>("internal");
      QTest::addColumn<int>("external");
      QTest::addColumn<int>("internalAfter");
      QTest::addColumn<int>("externalAfter");
      QTest::addColumn<QStringList>("rows");  // sub-component | old | action
      // PPM is the only one of the two modules that this target can run, and it has only one slot.
      // PPM therefore moves to slot 0, and the XJT is reported from the second slot, where it is
      // lost.
      QTest::newRow("to 9X: no XJT, no second slot")
        << "kelvra-9x" << (int)Board::BOARD_TYPE_9X << (int)PROTO_XJT_D16 << (int)PROTO_PPM << (int)PROTO_PPM
        << (int)PROTO_OFF
        << QStringList{"Extra Radio System|FrSky XJT (D16)|has no module slot on the target radio, module turned off"};
      // The module stays where it is and the other slot was off already, so no warning is
      // expected.
      QTest::newRow("to 9X: PPM only") << "kelvra-9x" << (int)Board::BOARD_TYPE_9X << (int)PROTO_PPM
                                       << (int)PROTO_OFF << (int)PROTO_PPM << (int)PROTO_OFF << QStringList();
      // Each slot has its own rules here: the XJT may stay in the internal slot, but the external
      // one cannot run Crossfire, and no free slot can take it.
      QTest::newRow("to Sky9x: external PPM only")
        << "kelvra-sky9x" << (int)Board::BOARD_TYPE_SKY9X << (int)PROTO_XJT_D16 << (int)PROTO_CROSSFIRE
        << (int)PROTO_XJT_D16 << (int)PROTO_OFF
        << QStringList{"Extra Radio System|Crossfire|is not available on the target radio, module turned off"};
      QTest::newRow("to X7 without multimodule")
        << "kelvra-x7" << (int)Board::BOARD_TYPE_X7 << (int)PROTO_XJT_D16 << (int)PROTO_MULTIMODULE
        << (int)PROTO_XJT_D16 << (int)PROTO_OFF
        << QStringList{"External Radio Module|DIY Multiprotocol Module|is not available on the target radio, module "
                       "turned off"};
      // Same board and modules as the row above; only the option in the firmware id differs. What
      // a target can run must therefore be asked of the selected firmware and not of the board
      // type alone.
      QTest::newRow("to X7 with multimodule")
        << "kelvra-x7-multimodule" << (int)Board::BOARD_TYPE_X7 << (int)PROTO_XJT_D16 << (int)PROTO_MULTIMODULE
        << (int)PROTO_XJT_D16 << (int)PROTO_MULTIMODULE << QStringList();
    }

    // A module the target radio cannot run moves to a slot that can run it, or is turned off;
    // either is reported.
    void convertModules()
    {
      QFETCH(QString, target);
      QFETCH(int, toType);
      QFETCH(int, internal);
      QFETCH(int, external);
      QFETCH(int, internalAfter);
      QFETCH(int, externalAfter);
      QFETCH(QStringList, rows);
      RadioData radioData;
      ModelData & model = radioData.models[0];
      model.setDefaultValues(0, radioData.generalSettings);
      // Assigned after setDefaultValues(), which fills in the model and could overwrite modules
      // that were set earlier.
      model.modules[0].protocol = internal;
      model.modules[1].protocol = external;
      useFirmware(target);
      State state(Board::BOARD_TYPE_X9D_PLUS, (Board::Type)toType, &radioData);
      QVERIFY(state.convert());

      QCOMPARE(radioData.models[0].modules[0].protocol, internalAfter);
      QCOMPARE(radioData.models[0].modules[1].protocol, externalAfter);
      QStringList logged;
      for (const State::LogRecord & record : state.log) {
        if (record.fields[State::LOGF_COMP].id != 9 || record.fields[State::LOGF_EVENT].id != State::EVT_WRN)
          continue;
        QCOMPARE(record.fields[State::LOGF_COMP].text, QString("RFM"));
        QCOMPARE(record.fields[State::LOGF_ORIGIN].id, 0);
        QCOMPARE(record.fields[State::LOGF_NEW].text, QString("OFF"));
        // Joining the three texts lets a single list comparison check the number, order and
        // content of the warnings; for rows with an empty list it proves that there were none.
        logged << record.fields[State::LOGF_SUBCOMP].text + "|" + record.fields[State::LOGF_OLD].text + "|" +
                    record.fields[State::LOGF_ACTION].text;
      }
      QCOMPARE(logged, rows);
    }

    // Unused model slots carry board defaults, not data: nothing to report for them.
    void convertModulesOfEmptySlotsQuietly()
    {
      // Selected before RadioData is built so that the empty slots carry the defaults of the
      // source board, with PPM in a second slot that the target does not have.
      useFirmware("kelvra-sky9x");
      RadioData radioData;  // 60 empty slots, both modules PPM
      useFirmware("kelvra-9x");
      State state(Board::BOARD_TYPE_SKY9X, Board::BOARD_TYPE_9X, &radioData);
      QVERIFY(state.convert());
      for (const State::LogRecord & record : state.log)
        QVERIFY(record.fields[State::LOGF_COMP].id != 9);
      QCOMPARE(radioData.models.size(), 16);
      // An empty slot is left as it was: its second module still says PPM, although the same
      // setting in a model with data would be turned off and reported.
      QCOMPARE(radioData.models[0].modules[1].protocol, (int)PROTO_PPM);
    }

    void convertGlobalFunctionsNamedGF()
    {
      RadioData radioData;
      // Trigger 15 is SE down, which the X7 lacks, so the conversion has to log a warning for this
      // function.
      radioData.generalSettings.globalFunctions[1].trigger = RawSwitch(SW_PHYSICAL, 15);
      useFirmware("kelvra-x7");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, &radioData);
      QVERIFY(state.convert());
      const State::LogRecord * record = findRecord(state, "CFN", 1, State::EVT_WRN);
      QVERIFY(record);
      // The name counts from 1 while the component index counts from 0. The same functions inside
      // a model would not belong to the radio settings, so the origin is checked too; its id -1
      // means that no model is involved.
      QCOMPARE(record->fields[State::LOGF_SUBCOMP].text, QString("GF02"));
      QCOMPARE(record->fields[State::LOGF_ORIGIN].text, QString("Radio Settings"));
      QCOMPARE(record->fields[State::LOGF_ORIGIN].id, -1);
    }

    void convertKeepsCopyOfOriginal()
    {
      RadioData radioData;
      radioData.models[0].setDefaultValues(0, radioData.generalSettings);
      radioData.models[0].mixLines[0].swtch = RawSwitch(SW_PHYSICAL, 15);
      useFirmware("kelvra-x7");
      State state(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, &radioData);
      QVERIFY(state.convert());
      // fromModel() and toModel() look up the model at the cursor's current index, so the index
      // has to be set again after convert() has moved through the data.
      state.withModelIndex(0);
      QVERIFY(state.fromModel() != state.toModel());
      // The original is kept as a separate copy: without it, the old switch could not be read any
      // more after the in-place change.
      QCOMPARE(state.fromModel()->mixLines[0].swtch, RawSwitch(SW_PHYSICAL, 15));
      QCOMPARE(state.toModel()->mixLines[0].swtch, RawSwitch(SW_OFF));
      // Index 60 is one past the last slot, and both lookups must answer with null rather than an
      // element outside the list.
      state.withModelIndex(60);
      QVERIFY(!state.toModel());
      QVERIFY(!state.fromModel());
      // The converted settings are the caller's own object, not a copy, so its pointer must
      // outlive the state.
      QVERIFY(state.toGS() == &radioData.generalSettings);
    }
};

// The log model test creates item models and colours but no widgets, so a QCoreApplication is
// enough here.
QTEST_GUILESS_MAIN(TestRadioData)
#include "tst_radiodata.moc"
