// Arbitrary bytes as an SD-card folder: the input is cut at "@@\n" into
// RADIO/radio.bin, RADIO/models.txt and MODELS/a.bin, MODELS/b.bin, ...; a part
// "@@fifo", "@@zero" or "@@up" is a named pipe or a link (Fuzz::placeFile).
#include "fuzzsupport.h"

#include "firmware.h"
#include "radiodata.h"
#include "sdcardformat.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray input(reinterpret_cast<const char*>(data), int(size));
  QDir dir(Fuzz::scratch().filePath("card"));
  dir.removeRecursively();
  dir.mkpath("RADIO");
  dir.mkpath("MODELS");
  QList<QByteArray> files;
  const QByteArray separator("@@\n");
  int from = 0;
  for (;;) {
    const int at = input.indexOf(separator, from);
    files.append(input.mid(from, at < 0 ? -1 : at - from));
    if (at < 0)
      break;
    from = at + separator.size();
  }
  for (int i = 0; i < files.size() && i < 12; i++) {
    const QString name = i == 0 ? "RADIO/radio.bin" : i == 1 ? "RADIO/models.txt"
                                                      : QString("MODELS/%1.bin").arg(QChar('a' + i - 2));
    Fuzz::placeFile(dir.filePath(name), files[i]);
  }
  if (size > 0)
    Fuzz::selectFirmware(data[0]);
  SdcardFormat format(dir.path());
  RadioData radioData;
  format.load(radioData);
  return 0;
}
