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
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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

// The words that the document's current layout breaks across two lines: a
// line that starts right after a character that is no space. Empty when every
// value, time and percentage stays whole.
inline QStringList wordsBrokenAcrossLines(QTextDocument* document)
{
  QStringList broken;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    const QString text = block.text();
    for (int i = 1; layout && i < layout->lineCount(); i++) {
      const int start = layout->lineAt(i).textStart();
      if (start <= 0 || start >= text.size() || text.at(start - 1).isSpace() || text.at(start).isSpace())
        continue;
      const int from = text.lastIndexOf(' ', start - 1) + 1;
      const int to = text.indexOf(' ', start);
      broken << text.mid(from, to < 0 ? -1 : to - from);
    }
  }
  return broken;
}
