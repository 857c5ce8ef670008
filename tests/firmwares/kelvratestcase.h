#pragma once

#include "recordfixture.h"

#include <QObject>

Q_DECLARE_METATYPE(Board::Type)

// A test case on the Kelvra firmwares: registered for the whole program, the X9D+ one current at the
// start of every test function.
class KelvraTestCase : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerKelvraFirmwares(); }
    void cleanupTestCase() { unregisterKelvraFirmwares(); }
    void init() { useFirmware("kelvra-x9d+"); }
};

// Checks that a source or switch, without model or settings, is available on a board or not, for the current
// row of a table with the columns board, type, index and available.
template <typename Item, typename Type>
inline void verifyAvailability()
{
  QFETCH(Board::Type, board);
  QFETCH(Type, type);
  QFETCH(int, index);
  QFETCH(bool, available);

  QCOMPARE(Item(type, index).isAvailable(nullptr, nullptr, board), available);
}
