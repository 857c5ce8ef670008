#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

// A firmware image file (Intel HEX or raw) held in memory: its text labels,
// EEPROM data version and variant, and its start-screen image.
class FirmwareInterface
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareInterface)

  public:
    explicit FirmwareInterface(const QString& filename);

    QString getDate() const { return date; }
    QString getTime() const { return time; }
    QString getVersion() const { return version; }
    QString getEEpromId() const { return eepromId; }
    int getEEpromVersion() const { return eepromVersion; }
    int getEEpromVariant() const { return eepromVariant; }
    QString getFlavour() const;
    bool isHardwareCompatible(const FirmwareInterface& other) const;
    bool isValid() const { return valid; }

    bool hasSplash() const { return splashOffset != 0; }
    int getSplashWidth() const { return int(splashWidth); }
    int getSplashHeight() const { return int(splashHeight); }
    int getSplashFormat() const { return splashFormat; }
    QImage getSplash() const;
    bool setSplash(const QImage& newsplash);

    // Writes the loaded bytes as Intel HEX (".hex") or raw; flashSize or -1.
    int save(const QString& filename);

    // Why the file could not be used (too large, unreadable) or the last save failed.
    QString errorString() const { return m_error; }

    int getFlashSize() const { return flashSize; }

  private:
    // The bytes the file filled, without copying.
    QByteArray loadedBytes() const;
    QString seekString(const QString& string) const;
    QString seekLabel(const QString& label) const;
    void seekSplash();
    bool seekSplash(const QByteArray& splash);
    bool seekSplash(const QByteArray& sps, const QByteArray& spe, int size);

    QByteArray flash;
    int flashSize;
    QString date;
    QString time;
    QString flavour;
    QString version;
    QString eepromId;
    int eepromVersion;
    int eepromVariant;
    int splashOffset;
    int splashSize;
    unsigned int splashWidth;
    unsigned int splashHeight;
    int splashFormat;
    bool valid;
    QString m_error;
};

// Writes the radio data of a radio-data file as a raw EEPROM image for the
// data version and variant the firmware file expects, converted to the
// current board. errorText (optional) receives the reason of a failure.
bool convertEEprom(const QString& sourceEEprom, const QString& destinationEEprom, const QString& firmwareFilename,
                   QString* errorText = nullptr);
