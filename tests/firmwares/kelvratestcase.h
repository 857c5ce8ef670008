#pragma once

#include "recordfixture.h"

#include <QObject>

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
