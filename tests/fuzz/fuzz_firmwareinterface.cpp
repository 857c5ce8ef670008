// Arbitrary bytes as a firmware image file (Intel HEX or raw): labels, splash,
// and a splash written back.
#include "fuzzsupport.h"

#include "firmwareinterface.h"

#include <QImage>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  qInstallMessageHandler(Fuzz::quietMessages);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QString path = Fuzz::scratch().filePath("firmware.bin");
  if (!Fuzz::writeFile(path, reinterpret_cast<const char*>(data), size))
    return 0;
  FirmwareInterface firmware(path);
  firmware.getFlavour();
  firmware.getEEpromVersion();
  if (firmware.hasSplash()) {
    const QImage splash = firmware.getSplash();
    firmware.setSplash(splash);
  }
  return 0;
}
