#pragma once

// The one-argument form needs the current firmware of the data model; it is inline so that
// the services library itself does not depend on the data model.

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
