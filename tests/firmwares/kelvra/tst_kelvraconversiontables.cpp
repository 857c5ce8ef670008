/*
 * Checks the tables that translate between model values and the numeric codes of a given board and
 * version. Most tests build a table and compare exported() and imported() results with literal
 * numbers, so a shifted entry shows up as a wrong code. Some codes are shared by several model
 * values, and then the tests pin down which value comes back. Tables from the caching
 * getInstance() calls are shared state, which cleanup() drops after each test.
 */
#include "kelvraconversiontables.h"

#include "logicalswitchdata.h"
#include "moduledata.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <QtTest>

#include <memory>

namespace {

  // Gives the code for a model value, or -12345 when the table has none. A value such as -1 could
  // not mark the failure, because inverted switches have negative codes.
  int exported(const ConversionTable & table, int model)
  {
    int image = -12345;
    if (!table.exportValue(model, image))
      return -12345;
    return image;
  }

  // -12345 when the table has no model value for the code
  int imported(const ConversionTable & table, int image)
  {
    int model = -12345;
    if (!table.importValue(image, model))
      return -12345;
    return model;
  }

  // The tables work on plain integers, so switches and sources are packed with toValue() first. A
  // negative index stands for the inverted switch.
  int sw(RawSwitchType type, int index) { return RawSwitch(type, index).toValue(); }
  int src(RawSourceType type, int index) { return RawSource(type, index).toValue(); }

  // Must stay the same number as the literals in exported() and imported(), or the checks for a
  // missing entry compare with the wrong value.
  const int none = -12345;

}

class TestKelvraConversionTables : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls this slot after each test function, so cached tables do not leak into the next
    // test. A pointer from a caching getInstance() is therefore good for one test only.
    void cleanup()
    {
      KelvraEepromCleanup();
    }

    void switches9XAt216()
    {
      // On this board positions 4 to 6 come first as codes 1 to 3, and position 1 follows as 4.
      // Then the runs join without gaps: trims 1 to 8 are 10 to 17, and logical switches 1 to 12
      // are 18 to 29.
      SwitchesConversionTable table(Board::BOARD_TYPE_9X, 216);
      QCOMPARE(exported(table, sw(SW_NONE, 0)), 0);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 4)), 1);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, -4)), -1);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 5)), 2);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 6)), 3);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 1)), 4);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 9)), 9);
      QCOMPARE(exported(table, sw(SW_TRIM, 1)), 10);
      QCOMPARE(exported(table, sw(SW_TRIM, 8)), 17);
      QCOMPARE(exported(table, sw(SW_LOGICAL, 1)), 18);
      QCOMPARE(exported(table, sw(SW_LOGICAL, 12)), 29);
      // OFF has no code of its own: it is the negative of ON, so 30 and -30 belong together.
      QCOMPARE(exported(table, sw(SW_OFF, 0)), -30);
      QCOMPARE(exported(table, sw(SW_ON, 0)), 30);
      QCOMPARE(exported(table, sw(SW_ONE, 1)), 31);
      QCOMPARE(exported(table, sw(SW_ONE, -1)), -31);
      QCOMPARE(imported(table, -1), sw(SW_PHYSICAL, -4));
      // The logical switches end at 12 here. Number 13 must fail and not run on into 30, the code
      // of ON.
      QCOMPARE(exported(table, sw(SW_LOGICAL, 13)), none);
    }

    void switchesWithTimerModes()
    {
      // With the last argument set to 1, timer modes 0 to 4 take the codes 0 to 4. Position 4
      // moves from 1 to 5, but its inverted form stays at -1. SW_NONE loses its entry, since 0 now
      // means a timer mode. The cache owns this table, so it is not deleted here.
      SwitchesConversionTable * table = SwitchesConversionTable::getInstance(Board::BOARD_TYPE_9X, 216, 1);
      for (int mode = 0; mode <= 4; mode++)
        QCOMPARE(exported(*table, sw(SW_TIMER_MODE, mode)), mode);
      QCOMPARE(exported(*table, sw(SW_PHYSICAL, 4)), 5);
      QCOMPARE(exported(*table, sw(SW_PHYSICAL, -4)), -1);
      QCOMPARE(exported(*table, sw(SW_NONE, 0)), none);
    }

    void switchesSky9xAt218()
    {
      SwitchesConversionTable table(Board::BOARD_TYPE_SKY9X, 218);
      // These are the borders of the runs. Flight modes 1 to 9 fill 85 to 93, telemetry is 94, and
      // sensors 1 to 32 fill 95 to 126, so a run of the wrong length moves what comes after it.
      QCOMPARE(exported(table, sw(SW_ROTARY_ENCODER, 1)), 18);
      QCOMPARE(exported(table, sw(SW_FLIGHT_MODE, 1)), 85);
      QCOMPARE(exported(table, sw(SW_FLIGHT_MODE, 9)), 93);
      QCOMPARE(exported(table, sw(SW_TELEMETRY, 1)), 94);
      QCOMPARE(exported(table, sw(SW_SENSOR, 1)), 95);
      QCOMPARE(exported(table, sw(SW_SENSOR, 32)), 126);
    }

    void switchesTaranisTwoPositionEnds()
    {
      SwitchesConversionTable table(Board::BOARD_TYPE_X9D, 216);
      // Position 17 has no code in this version, so later positions move down: 22 becomes 21.
      // Position 23 is left out too, which brings 24 down to 22.
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 17)), none);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 22)), 21);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, -22)), -21);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, 24)), 22);
      QCOMPARE(exported(table, sw(SW_PHYSICAL, -24)), -22);
      // the inverted ends come back as themselves, not as other positions
      QCOMPARE(imported(table, -21), sw(SW_PHYSICAL, -22));
      QCOMPARE(imported(table, -22), sw(SW_PHYSICAL, -24));
      QCOMPARE(imported(table, 21), sw(SW_PHYSICAL, 22));
    }

    void switchesTaranisRoundTrip_data()
    {
      // Qt Test runs switchesTaranisRoundTrip() once for each row. The rows lie on both sides of
      // the change after 216, from which point all 24 positions are expected to survive.
      QTest::addColumn<int>("version");
      QTest::newRow("215") << 215;
      QTest::newRow("216") << 216;
      QTest::newRow("217") << 217;
    }

    void switchesTaranisRoundTrip()
    {
      QFETCH(int, version);
      SwitchesConversionTable table(Board::BOARD_TYPE_X9D, unsigned(version));
      for (int p = 1; p <= 24; p++) {
        // Up to 216 these two positions are left out of the round trip; see
        // switchesTaranisTwoPositionEnds() and switchesOldSecondRun() for them.
        if (version <= 216 && (p == 17 || p == 23))
          continue;
        for (int value : {sw(SW_PHYSICAL, p), sw(SW_PHYSICAL, -p)}) {
          int code = exported(table, value);
          // Checked before the import, so that a missing code is reported as such and not as a
          // wrong position.
          QVERIFY(code != none);
          QCOMPARE(imported(table, code), value);
        }
      }
    }

    void switchesOldSecondRun()
    {
      // In 216 position 17 has no code at all, but in 215 it has one and must read back as itself.
      SwitchesConversionTable table(Board::BOARD_TYPE_X9D, 215);
      // positions 17 and 23 only have codes in the read-only run
      int code17 = exported(table, sw(SW_PHYSICAL, 17));
      QVERIFY(code17 != none);
      QCOMPARE(imported(table, code17), sw(SW_PHYSICAL, 17));
      // Position 1 must still be written with its code at the start of the table, whatever later
      // codes are there for reading.
      int first = exported(table, sw(SW_PHYSICAL, 1));
      QCOMPARE(first, 1);
    }

    void sources9XAt212()
    {
      SourcesConversionTable table(Board::BOARD_TYPE_9X, 212, 0);
      QCOMPARE(exported(table, src(SRC_NONE, 0)), 0);
      QCOMPARE(exported(table, src(SRC_ANALOG, 0)), 1);
      QCOMPARE(exported(table, src(SRC_ANALOG, 6)), 7);
      QCOMPARE(exported(table, src(SRC_TRIM, 0)), 8);
      QCOMPARE(exported(table, src(SRC_MAX, 0)), 12);
      QCOMPARE(exported(table, src(SRC_SWITCH, 0)), 13);
      QCOMPARE(exported(table, src(SRC_SWITCH, 3)), 16);
      // Code 17 reads as switch 0 as well, but switch 0 is written as 13. Only the import can show
      // this second code, and it also takes up a place: switch 7 is 20, which is 13 + 7.
      QCOMPARE(imported(table, 17), src(SRC_SWITCH, 0));
      QCOMPARE(exported(table, src(SRC_SWITCH, 7)), 20);
      QCOMPARE(exported(table, src(SRC_LOGICAL_SWITCH, 0)), 23);
      QCOMPARE(exported(table, src(SRC_CYCLIC, 0)), 35);
      QCOMPARE(exported(table, src(SRC_TRAINER, 0)), 38);
      QCOMPARE(exported(table, src(SRC_CHANNEL, 0)), 46);
      QCOMPARE(exported(table, src(SRC_CHANNEL, 15)), 61);
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 0)), 62);
      // Item 1 has no code, so item 2 follows directly after item 0. More items are left out
      // further on: item 12 is 70, not 73.
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 2)), 63);
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 12)), 70);
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 1)), none);
      QCOMPARE(imported(table, 100), src(SRC_TELEMETRY, 49));
      // The table ends at 100, so the next code must fail to import.
      QCOMPARE(imported(table, 101), none);
    }

    void sourcesX9DAt218()
    {
      SourcesConversionTable table(Board::BOARD_TYPE_X9D, 218, 0);
      QCOMPARE(exported(table, src(SRC_INPUT, 0)), 1);
      QCOMPARE(exported(table, src(SRC_LUA_OUTPUT, 0)), 33);
      // The model counts 16 outputs for each script, but the codes leave room for only 6. Output 5
      // of script 6 is therefore 33 + 6 * 6 + 5 = 74, and the analogs start right after it at 75.
      QCOMPARE(exported(table, src(SRC_LUA_OUTPUT, 6 * 16 + 5)), 74);
      QCOMPARE(exported(table, src(SRC_ANALOG, 0)), 75);
      QCOMPARE(exported(table, src(SRC_MAX, 0)), 84);
      QCOMPARE(exported(table, src(SRC_CYCLIC, 0)), 85);
      QCOMPARE(exported(table, src(SRC_TRIM, 0)), 88);
      QCOMPARE(exported(table, src(SRC_SWITCH, 7)), 99);
      QCOMPARE(exported(table, src(SRC_LOGICAL_SWITCH, 63)), 163);
      QCOMPARE(exported(table, src(SRC_TRAINER, 15)), 179);
      QCOMPARE(exported(table, src(SRC_CHANNEL, 31)), 211);
      QCOMPARE(exported(table, src(SRC_GVAR, 0)), 212);
      QCOMPARE(exported(table, src(SRC_SPECIAL, 1)), 222);
      QCOMPARE(exported(table, src(SRC_SPECIAL, 2)), 228);
      // Codes between 222 and 228 are a gap inside the special sources. Without it, special source
      // 2 and all telemetry codes would be too low.
      QCOMPARE(imported(table, 225), none);
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 0)), 231);
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 95)), 326);
    }

    void sourcesRotaryEncodersOfMega()
    {
      SourcesConversionTable table(Board::BOARD_TYPE_MEGA2560, 217, 0);
      // The two rotary encoders come directly after the last analog, so they push up the codes
      // behind them.
      QCOMPARE(exported(table, src(SRC_ANALOG, 6)), 7);
      QCOMPARE(exported(table, src(SRC_ROTARY_ENCODER, 0)), 8);
      QCOMPARE(exported(table, src(SRC_ROTARY_ENCODER, 1)), 9);
    }

    void sourcesGvarsNeedOption()
    {
      // On this board the variant bit 0x01 decides about global variables in 215, while 214 has
      // them without it.
      SourcesConversionTable without215(Board::BOARD_TYPE_9X128, 215, 0);
      SourcesConversionTable with215(Board::BOARD_TYPE_9X128, 215, 0x01);
      SourcesConversionTable without214(Board::BOARD_TYPE_9X128, 214, 0);
      QCOMPARE(exported(without215, src(SRC_GVAR, 0)), none);
      QVERIFY(exported(with215, src(SRC_GVAR, 0)) != none);
      QVERIFY(exported(without214, src(SRC_GVAR, 0)) != none);
    }

    void sourcesFlags()
    {
      SourcesConversionTable table(Board::BOARD_TYPE_X9D, 218, 0, SOURCE_FLAG_NO_NONE | SOURCE_FLAG_NO_SWITCHES | SOURCE_FLAG_NO_GVARS_TELEMETRY);
      QCOMPARE(exported(table, src(SRC_NONE, 0)), none);
      // Without the entry for no source, input 0 moves from code 1 to 0; compare
      // sourcesX9DAt218().
      QCOMPARE(exported(table, src(SRC_INPUT, 0)), 0);
      // Leaving out switches still keeps switch source 0. Only the others go, and the logical
      // switches with them.
      QVERIFY(exported(table, src(SRC_SWITCH, 0)) != none);
      QCOMPARE(exported(table, src(SRC_SWITCH, 1)), none);
      QCOMPARE(exported(table, src(SRC_LOGICAL_SWITCH, 0)), none);
      QCOMPARE(exported(table, src(SRC_GVAR, 0)), none);
      QCOMPARE(exported(table, src(SRC_TELEMETRY, 0)), none);
      QVERIFY(exported(table, src(SRC_CHANNEL, 31)) != none);
    }

    void cachesPerKey()
    {
      // The counts below are exact, so the caches must be empty at the start.
      KelvraEepromCleanup();
      SourcesConversionTable * first = SourcesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 218, 0, 0);
      QCOMPARE(SourcesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 218, 0, 0), first);
      // Only the last argument differs, and it must still give a table of its own. Otherwise a
      // caller could get codes for other flags than it asked for.
      SourcesConversionTable * other = SourcesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 218, 0, 1);
      QVERIFY(other != first);
      QCOMPARE(SourcesConversionTable::cacheSize(), 2);
      SwitchesConversionTable * switches = SwitchesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 218, 0);
      QCOMPARE(SwitchesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 218, 0), switches);
      QVERIFY(SwitchesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 217, 0) != switches);
      QCOMPARE(SwitchesConversionTable::cacheSize(), 2);

      KelvraEepromCleanup();
      QCOMPARE(SourcesConversionTable::cacheSize(), 0);
      QCOMPARE(SwitchesConversionTable::cacheSize(), 0);
      // Pointers taken before the cleanup must not be used any more. The new one is not compared
      // with them either, since a new table may get an old address.
      SourcesConversionTable * fresh = SourcesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 218, 0, 0);
      QVERIFY(fresh);
      QCOMPARE(exported(*fresh, src(SRC_INPUT, 0)), 1);
      QCOMPARE(SourcesConversionTable::cacheSize(), 1);
    }

    void andSwitches()
    {
      // This getInstance() hands the table over to the caller, unlike the cached ones, so a
      // unique_ptr deletes it.
      std::unique_ptr<ConversionTable> avr(AndSwitchesConversionTable::getInstance(Board::BOARD_TYPE_9X, 214));
      QCOMPARE(exported(*avr, sw(SW_NONE, 0)), 0);
      QCOMPARE(exported(*avr, sw(SW_PHYSICAL, 4)), 1);
      QCOMPARE(exported(*avr, sw(SW_LOGICAL, 7)), 16);
      // This older layout has no inverted switches, while the next board writes them as negative
      // codes.
      QCOMPARE(exported(*avr, sw(SW_PHYSICAL, -4)), none);

      std::unique_ptr<ConversionTable> sky(AndSwitchesConversionTable::getInstance(Board::BOARD_TYPE_SKY9X, 215));
      QCOMPARE(exported(*sky, sw(SW_PHYSICAL, -4)), -1);
      QCOMPARE(exported(*sky, sw(SW_LOGICAL, 1)), 9);
      QCOMPARE(exported(*sky, sw(SW_LOGICAL, -1)), -9);

      std::unique_ptr<ConversionTable> taranis(AndSwitchesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 215));
      QCOMPARE(exported(*taranis, sw(SW_PHYSICAL, 17)), none);
      QCOMPARE(exported(*taranis, sw(SW_PHYSICAL, 18)), 17);

      std::unique_ptr<ConversionTable> newer(AndSwitchesConversionTable::getInstance(Board::BOARD_TYPE_X9D, 216));
      // From 216 on the ordinary switch table is used. It must be a new object and not the cached
      // one, or both the unique_ptr and the cache would delete it.
      QVERIFY(dynamic_cast<SwitchesConversionTable *>(newer.get()));
    }

    void telemetrySources()
    {
      TelemetrySourcesConversionTable x9d217(Board::BOARD_TYPE_X9D, 217);
      // Codes 3 to 7 are not used for items: item 2 is 2 and item 3 is 8. Reading code 3 gives 0,
      // no item, and not a failure.
      QCOMPARE(imported(x9d217, 3), 0);
      QCOMPARE(exported(x9d217, 0), 0);
      QCOMPARE(exported(x9d217, 2), 2);
      QCOMPARE(exported(x9d217, 3), 8);
      QCOMPARE(exported(x9d217, 52), exported(x9d217, 51) + 1);

      TelemetrySourcesConversionTable nineX212(Board::BOARD_TYPE_9X, 212);
      // no code for "no item" in the older layouts: an empty cell is written as the first code
      QCOMPARE(exported(nineX212, 0), 0);
      // Item 1 shares code 0 with the empty cell, and reading 0 gives item 1. An empty cell
      // therefore does not survive a round trip in this layout.
      QCOMPARE(exported(nineX212, 1), 0);
      QCOMPARE(imported(nineX212, 0), 1);
      TelemetrySourcesConversionTable x9d213(Board::BOARD_TYPE_X9D, 213);
      QCOMPARE(exported(x9d213, 0), 0);
      QCOMPARE(imported(x9d213, 0), 1);
      QCOMPARE(exported(nineX212, 32), none);
    }

    void logicalSwitchFunctions()
    {
      LogicalSwitchesFunctionsTable arm(Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(exported(arm, LSW_FUNC_A_EQ_X), 1);
      QCOMPARE(exported(arm, LSW_FUNC_A_LT_X), 4);
      // Code 5 is a hole in this layout: reading it fails and does not give a neighbouring
      // function.
      QCOMPARE(imported(arm, 5), none);
      QCOMPARE(exported(arm, LSW_FUNC_EDGE), 11);
      QCOMPARE(exported(arm, LSW_FUNC_STICKY), 18);
      QCOMPARE(exported(arm, LSW_FUNC_A_NE_B), none);

      LogicalSwitchesFunctionsTable avr(Board::BOARD_TYPE_9X, 216);
      QCOMPARE(exported(avr, LSW_FUNC_A_APPROX_X), 1);
      QCOMPARE(exported(avr, LSW_FUNC_A_EQ_B), 9);
      QCOMPARE(exported(avr, LSW_FUNC_STICKY), 15);

      LogicalSwitchesFunctionsTable old(Board::BOARD_TYPE_9X, 212);
      // In this layout the codes equal the enum values up to LSW_FUNC_ABS_D_GE_X, so reordering
      // the enum breaks this loop.
      for (int func = LSW_FUNC_NONE; func <= LSW_FUNC_ABS_D_GE_X; func++)
        QCOMPARE(exported(old, func), func);
      QCOMPARE(exported(old, LSW_FUNC_TIMER), 16);
    }

    void customFunctions()
    {
      CustomFunctionsConversionTable sky(Board::BOARD_TYPE_SKY9X, 216);
      // Here -1 is a real model value with code 13, not a sign of failure.
      QCOMPARE(imported(sky, 13), -1);
      QCOMPARE(exported(sky, -1), 13);
      // Several functions can share one code, and reading gives one of them: 31 is written as 0
      // and comes back as 0, and 65 is written as 7 and comes back as 64.
      QCOMPARE(exported(sky, 31), 0);
      QCOMPARE(imported(sky, 0), 0);
      QCOMPARE(exported(sky, 65), 7);
      QCOMPARE(imported(sky, 7), 64);
      QCOMPARE(exported(sky, 48), none);

      CustomFunctionsConversionTable taranis(Board::BOARD_TYPE_X9D, 216);
      QCOMPARE(imported(taranis, 14), 48);
      QCOMPARE(imported(taranis, 22), 52);

      CustomFunctionsConversionTable nineX(Board::BOARD_TYPE_9X, 214);
      // On this board function 6 shares code 1, which reads back as 4.
      QCOMPARE(exported(nineX, 6), 1);
      QCOMPARE(imported(nineX, 1), 4);
      QCOMPARE(exported(nineX, 36), 8);

      CustomFunctionsConversionTable mega(Board::BOARD_TYPE_MEGA2560, 212);
      QCOMPARE(exported(mega, 49), 28);
      QCOMPARE(exported(mega, 59), 34);
    }

    void protocols()
    {
      ProtocolsConversionTable avr(Board::BOARD_TYPE_9X);
      QCOMPARE(exported(avr, PROTO_OFF), none);
      QCOMPARE(exported(avr, PROTO_DSMX), 6);
      ProtocolsConversionTable arm(Board::BOARD_TYPE_X9D);
      QCOMPARE(imported(arm, 2), int(PROTO_XJT_D16));
      QCOMPARE(imported(arm, 3), int(PROTO_LP45));
      // PROTO_XJT_LR12 is written as 2, but 2 reads back as PROTO_XJT_D16. The code alone does not
      // tell these two apart.
      QCOMPARE(exported(arm, PROTO_XJT_LR12), 2);
      QCOMPARE(exported(arm, PROTO_SBUS), 7);
    }

    void smallTables()
    {
      ChannelsConversionTable channels;
      // The code is (channels - 8) / 2, so 4 gives -2 and 16 gives 4. An odd count such as 5 has
      // no code.
      QCOMPARE(exported(channels, 4), -2);
      QCOMPARE(exported(channels, 16), 4);
      QCOMPARE(exported(channels, 5), none);

      RSSIConversionTable alarm0(0), alarm1(1);
      // Both rows are the levels shifted round a ring of four: by 2 for alarm 0 and by 1 for alarm
      // 1. Level 3 of alarm 1 is (3 + 1) mod 4 = 0.
      const int codes0[] = {2, 3, 0, 1};
      const int codes1[] = {1, 2, 3, 0};
      for (int level = 0; level < 4; level++) {
        QCOMPARE(exported(alarm0, level), codes0[level]);
        QCOMPARE(exported(alarm1, level), codes1[level]);
      }
      // A table made without an alarm has no entries. Assigning another table must bring its
      // entries along, which the next check shows.
      RSSIConversionTable empty;
      QCOMPARE(exported(empty, 0), none);
      empty = RSSIConversionTable(1);
      QCOMPARE(exported(empty, 3), 0);

      TelemetryVarioSourceConversionTable vario(Board::BOARD_TYPE_X9D, 217);
      // These short lists count only the items they offer, so vario item 2 is code 0 and item 1
      // has none.
      QCOMPARE(exported(vario, 1), none);
      QCOMPARE(exported(vario, 2), 0);
      TelemetryVoltsSourceConversionTable volts(Board::BOARD_TYPE_9X, 216);
      QCOMPARE(exported(volts, 4), 2);
      TelemetryCurrentSourceConversionTable current(Board::BOARD_TYPE_9X, 216);
      QCOMPARE(exported(current, 5), 3);
      ScreenTypesConversionTable screens(Board::BOARD_TYPE_9X, 216);
      QCOMPARE(exported(screens, 2), 1);
      QCOMPARE(exported(screens, 0), none);
    }

    void switchIndexes()
    {
      // Positions 1 to 3 change places with 4 to 6, so 1 gives 4 and 6 gives 3. This matches the
      // codes in switches9XAt216(). Positions from 7 on stay, as do all checked ones in version
      // 212 and on the other board.
      QCOMPARE(switchIndex(1, Board::BOARD_TYPE_9X, 216), 4);
      QCOMPARE(switchIndex(6, Board::BOARD_TYPE_9X, 216), 3);
      QCOMPARE(switchIndex(7, Board::BOARD_TYPE_9X, 216), 7);
      QCOMPARE(switchIndex(1, Board::BOARD_TYPE_9X, 212), 1);
      QCOMPARE(switchIndex(1, Board::BOARD_TYPE_X9D, 216), 1);
    }
};

// Runs with a QCoreApplication, so the tests need no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKelvraConversionTables)
#include "tst_kelvraconversiontables.moc"
