#pragma once

// Firmware and radio-data files for the writing windows' tests.

#include "transfertestsupport.h"

#include "eeprominterface.h"
#include "firmware.h"
#include "radiodata.h"
#include "storage.h"

#include <QImage>

inline QByteArray firmwareLabel(const char* name, const QByteArray& value)
{
  return QByteArray(name) + "\x1F\x1B:" + value + QByteArray(1, '\0');
}

// A raw firmware image with version labels, a flavour (none when empty), an EEPROM
// data label and, when asked, a 128 x 64 start screen of the given byte.
inline QByteArray firmwareImage(const QByteArray& flavour, const QByteArray& eepromId, bool splash = true,
                                char splashByte = 0)
{
  QByteArray image(64, '\x11');
  if (!flavour.isEmpty())
    image += firmwareLabel("FW", flavour) + QByteArray(8, '\x22');
  image += firmwareLabel("VERS", "2.2.4") + firmwareLabel("DATE", "2026-12-01") + firmwareLabel("TIME", "10:20:30");
  image += firmwareLabel("EEPR", eepromId) + QByteArray(8, '\x22');
  if (splash)
    image += QByteArray("SPS\0\x80\x40", 6) + QByteArray(1024, splashByte) + QByteArray("SPE\0", 4);
  return image + QByteArray(32, '\x33');
}

// A radio-data file of the current board with one named model; its data version.
inline int writeRadioFile(const QString& path, const char* modelName = "Glider")
{
  RadioData radio;
  radio.generalSettings.contrast = 20;
  radio.models.resize(1);
  radio.models[0].setDefaultValues(0, radio.generalSettings);
  qstrncpy(radio.models[0].name, modelName, sizeof(radio.models[0].name));
  Storage storage(path);
  if (!storage.write(radio))
    return -1;
  RadioData back;
  Storage reader(path);
  return reader.load(back) ? int(back.generalSettings.version) : -1;
}

// The EEPROM data label of a firmware for that data version and the current variant.
inline QByteArray eepromLabel(int version)
{
  return QByteArray::number(version) + "-" + QByteArray::number(getCurrentFirmware()->getVariantNumber());
}

inline QString loadedModelName(const QString& path)
{
  RadioData radio;
  Storage storage(path);
  if (!storage.load(radio) || radio.models.isEmpty())
    return QString();
  return QString::fromLatin1(radio.models[0].name);
}
