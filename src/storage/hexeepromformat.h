#pragma once

#include "bineepromformat.h"

class QFile;
class QIODevice;

// EEPROM image as Intel HEX text (".hex").
class HexEepromFormat : public BinEepromFormat
{
    Q_DECLARE_TR_FUNCTIONS(HexEepromFormat)

  public:
    explicit HexEepromFormat(const QString& filename) : BinEepromFormat(filename) {}

    bool load(RadioData& radioData) override;
    QString name() override { return "hex"; }

    // Longest HEX text an image of maxImageSize() can give (with generous slack).
    static qint64 maxTextSize();

  protected:
    bool writeToFile(const uint8_t* data, uint32_t size) override;
    // Opens the file for reading as text. False, with the error set, for a folder,
    // a file too large for an image, or one that cannot be opened (`unableToOpen`,
    // with the file name and the reason).
    bool openHexText(QFile& file, const QString& unableToOpen);
    // Reads HEX records from the device's current position into an image.
    static QByteArray readHexImage(QIODevice& device);
};
