#pragma once

#include "storage.h"

#include <QByteArray>

// Raw EEPROM image file (".bin").
class BinEepromFormat : public StorageFormat
{
    Q_DECLARE_TR_FUNCTIONS(BinEepromFormat)

  public:
    explicit BinEepromFormat(const QString& filename) : StorageFormat(filename) {}

    bool load(RadioData& radioData) override;
    bool write(const RadioData& radioData) override;
    QString name() override { return "bin"; }

    // Largest image any board has; larger files are refused unread.
    static qint64 maxImageSize();

  protected:
    virtual bool writeToFile(const uint8_t* data, uint32_t size);
    // Replaces the file by `contents` at once; false with the error set.
    bool saveFile(const QByteArray& contents);
    // Decodes a whole image with the first interface that accepts it.
    bool extract(RadioData& radioData, const QByteArray& eeprom);
};
