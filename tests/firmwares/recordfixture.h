#pragma once

#include "appdata.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "radiodataconversionstate.h"

#include <QtTest>

// Registers the firmwares once per test program and selects the current one by id.
inline void registerFirmwaresOnce()
{
  static bool registered = false;
  if (!registered) {
    g.init();
    registerKelvraFirmwares();
    registered = true;
  }
}

// Keeps debug lines and warnings out of the test output: the codec warns of every value it cannot
// store, and the conversion logs under test say the same.
inline void quietCodecMessages()
{
  static QtMessageHandler previous = nullptr;
  QLoggingCategory::setFilterRules("*.debug=false");
  previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext & context, const QString & text) {
    if (type != QtWarningMsg)
      previous(type, context, text);
  });
}

inline Firmware * useFirmware(const QString & id)
{
  Firmware * firmware = Firmware::getFirmwareForId(id);
  Firmware::setCurrentVariant(firmware);
  return firmware;
}

// Checks what converting one item logged: nothing for EVT_NONE, else a single record with the
// event, the item's type, its old index and name, and, unless it went invalid, its new index
// (and new name when one is given).
inline void verifyConversionRecord(const RadioDataConversionState & cstate, int event, int type, int oldIndex,
                                   const QString & oldText, int newIndex, const QString * newText = nullptr)
{
  using State = RadioDataConversionState;
  if (event == State::EVT_NONE) {
    QVERIFY(cstate.log.isEmpty());
    return;
  }
  QCOMPARE(cstate.log.size(), 1);
  const State::LogRecord & record = cstate.log.first();
  QCOMPARE(record.fields[State::LOGF_EVENT].id, event);
  QCOMPARE(record.fields[State::LOGF_TYPE].id, type);
  QCOMPARE(record.fields[State::LOGF_OLD].id, oldIndex);
  QCOMPARE(record.fields[State::LOGF_OLD].text, oldText);
  if (event == State::EVT_INV)
    return;
  QCOMPARE(record.fields[State::LOGF_NEW].id, newIndex);
  if (newText)
    QCOMPARE(record.fields[State::LOGF_NEW].text, *newText);
}

// Checks a source's or switch's integer form both ways, for the current row of a table with the columns
// type, index and value: Item(type, index) gives value, and value parses back to that type and index, equal
// to the item and to no neighbour.
template <typename Item, typename Type>
inline void verifyIntegerForm()
{
  QFETCH(Type, type);
  QFETCH(int, index);
  QFETCH(int, value);

  QCOMPARE(Item(type, index).toValue(), value);
  const Item parsed(value);
  QCOMPARE(parsed.type, type);
  QCOMPARE(parsed.index, index);
  QVERIFY(parsed == Item(type, index));
  QVERIFY(!(parsed != Item(type, index)));
  QVERIFY(parsed != Item(type, index + 1));
  QVERIFY(!(parsed == Item(type, index + 1)));
}
