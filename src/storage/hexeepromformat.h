#pragma once

#include "bineepromformat.h"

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
    // The whole file as text. False, with the error set, for a folder, anything
    // that is not a regular file, a file too large for an image, or one that
    // cannot be read.
    bool readHexText(QByteArray& text);
    // Reads HEX records of the text into an image.
    static QByteArray readHexImage(const QByteArray& text);
};
