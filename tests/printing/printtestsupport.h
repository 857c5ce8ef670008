#pragma once

// Shared set-up of the printing tests: the registries, the current firmware, a firmware
// with some of its capabilities overridden, and the user's copy of the report style sheet.

#include "apptestsupport.h"
#include "stylesheet.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTest>

// Where the user's copy of the report style sheet lives.
inline QString customPath()
{
  return Stylesheet("modelprt.css").customPath();
}

// Writes the user's copy of the report style sheet, its folder included.
inline void writeCustom(const QByteArray& text)
{
  QDir().mkpath(QFileInfo(customPath()).path());
  QFile file(customPath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A firmware that answers like another one except for the capabilities it overrides.
class OverrideFirmware : public Firmware
{
  public:
    OverrideFirmware(Firmware* base, const QMap<int, int>& overrides) :
      Firmware(base->getId(), base->getName(), base->getBoard()),
      real(base),
      overrides(overrides)
    {
    }

    QString getStampUrl() override { return real->getStampUrl(); }
    QString getReleaseNotesUrl() override { return real->getReleaseNotesUrl(); }
    QString getFirmwareUrl() override { return real->getFirmwareUrl(); }
    int getCapability(Capability capability) override
    {
      return overrides.contains(capability) ? overrides.value(capability) : real->getCapability(capability);
    }
    QString getAnalogInputName(unsigned int index) override { return real->getAnalogInputName(index); }
    QTime getMaxTimerStart() override { return real->getMaxTimerStart(); }
    bool isAvailable(PulsesProtocol proto, int port = 0) override { return real->isAvailable(proto, port); }

  private:
    Firmware* real;
    QMap<int, int> overrides;
};
