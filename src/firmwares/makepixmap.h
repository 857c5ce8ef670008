#pragma once

// makePixMap for the current firmware's screen geometry.

#include "firmware.h"
#include "plindrakeicon.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

// The image as the current firmware's radio screen shows it.
inline QPixmap makePixMap(const QImage & image)
{
  Firmware * firmware = getCurrentFirmware();
  if (!firmware)
    return QPixmap::fromImage(image);
  return makePixMap(image, QSize(firmware->getCapability(CAP_LCD_WIDTH), firmware->getCapability(CAP_LCD_HEIGHT)),
                    firmware->getCapability(CAP_LCD_DEPTH));
}
