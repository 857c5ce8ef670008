#pragma once

#include "eeprominterface.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class RleFile;
class KelvraFirmware;
class RadioData;
class ModelData;
class GeneralSettings;
class KelvraModelData;
class KelvraGeneralData;

// Radio-image interface of one Kelvra firmware build: turns the EEPROM image of
// its board into a RadioData and back, and encodes headed model and settings
// entries (8-byte header: board signature, data version, 'M', 16-bit length).
class KelvraEepromInterface : public EEPROMInterface
{
    Q_DECLARE_TR_FUNCTIONS(KelvraEepromInterface)

  public:
    explicit KelvraEepromInterface(KelvraFirmware* firmware);
    ~KelvraEepromInterface() override;

    unsigned long load(RadioData& radioData, const uint8_t* image, int size) override;
    unsigned long loadBackup(RadioData& radioData, const uint8_t* data, int size, int modelIndex) override;
    // Encodes copies of the records: what the codec derives while encoding
    // never changes the caller's radioData.
    int save(uint8_t* image, const RadioData& radioData, uint8_t version = 0, uint32_t variant = 0) override;
    int getSize(const ModelData& model) override;
    int getSize(const GeneralSettings& settings) override;

    const char* getName() const;
    static uint8_t getLastDataVersion(Board::Type board);
    // 0 accepted, EEPROM_LOAD_OLD_VERSION (14) accepted and converted,
    // EEPROM_LOAD_NOT_THIS_FIRMWARE (5) refused.
    int checkVersion(unsigned int version) const;
    bool checkVariant(unsigned int version, unsigned int variant);
    // A variant word that a firmware of this board writes: the board's own bit and
    // option bits of the board's firmwares, nothing else.
    bool isKnownVariant(uint32_t variant) const;

    bool loadRadioSettingsFromRLE(GeneralSettings& settings, RleFile* rleFile, unsigned int version);
    bool loadModelFromRLE(ModelData& model, RleFile* rleFile, unsigned int index, unsigned int version,
                          unsigned int variant);
    bool loadModelFromBackup(ModelData& model, const uint8_t* data, unsigned int size, uint8_t version,
                             uint32_t variant);

    // Raw record bytes at a data version and variant (no header).
    // Instantiated for <ModelData, KelvraModelData> and <GeneralSettings, KelvraGeneralData>.
    template <class T, class M>
    bool loadFromByteArray(T& dest, const QByteArray& data, uint8_t version, uint32_t variant = 0);

    // Headed records. A wrong signature, a short entry or an unsupported data
    // version is refused; lastError() then holds the reason.
    // Decoded with the variant saveToByteArray encodes with.
    template <class T, class M>
    bool loadFromByteArray(T& dest, const QByteArray& data);
    // Decoded with a given variant, that of the radio settings stored with it.
    template <class T, class M>
    bool loadHeadedRecord(T& dest, const QByteArray& data, uint32_t variant);
    // A record whose fields report errors while encoding (a value the board
    // cannot store) is refused: false, `data` unchanged, the codec's messages in
    // `errors` when given. Under ExportErrorsAccepted it is written all the same.
    // Encoded with recordVariant(), as in the radio image.
    template <class T, class M>
    bool saveToByteArray(const T& src, QByteArray& data, uint8_t version = 0, QStringList* errors = nullptr);

    // The variant word a record of this board is encoded with: the current
    // firmware's option bits (on its board) and the board's own bit.
    uint32_t recordVariant() const;

    QString lastError() const { return m_lastError; }

    // Shows a failed save through the codec's message hook.
    void showErrors(const QString& title, const QStringList& errors);

    KelvraFirmware* getFirmware() const { return firmware; }

  private:
    // Stored length of the record as file 0 of an empty image of the board; -1
    // when it does not fit.
    template <class T, class M>
    int sizeInEmptyImage(const T& record, unsigned int fileType);

    RleFile* efile;
    KelvraFirmware* firmware;
    QString m_lastError;
};

// Every registered interface, in registration order (not owned: eepromInterfaces owns them).
// Defined in kelvrainterface.cpp.
extern QList<KelvraEepromInterface*> kelvraEEpromInterfaces;

// Headed records with the registered interfaces: the first interface that
// decodes the entry is returned (null when none does).
// With `variant` null each interface decodes with its recordVariant().
template <class T, class M>
KelvraEepromInterface* loadFromByteArray(T& dest, const QByteArray& data, const uint32_t* variant = nullptr);
// Encodes for the current board at its newest data version. False when no
// interface has the current board (`errors` then stays empty) or the record
// cannot be encoded for it (`errors` gets the codec's messages).
template <class T, class M>
bool saveToByteArray(const T& src, QByteArray& data, QStringList* errors = nullptr);

KelvraEepromInterface* loadModelFromByteArray(ModelData& model, const QByteArray& data);
// A model stored beside radio settings of this variant word.
KelvraEepromInterface* loadModelFromByteArray(ModelData& model, const QByteArray& data, uint32_t variant);
KelvraEepromInterface* loadRadioSettingsFromByteArray(GeneralSettings& settings, const QByteArray& data);
// Input lines (expo lines on an 8-bit board) a model of the board holds at its newest data version.
int storedInputLines(Board::Type board);
bool writeModelToByteArray(const ModelData& model, QByteArray& data, QStringList* errors = nullptr);
bool writeRadioSettingsToByteArray(const GeneralSettings& settings, QByteArray& data, QStringList* errors = nullptr);

// Text of the last refusal of loadModelFromByteArray / loadRadioSettingsFromByteArray.
QString lastByteArrayError();

// While one of these exists, a record whose fields report export errors is
// still written, with what its fields encode for the values they cannot store.
class ExportErrorsAccepted
{
  public:
    ExportErrorsAccepted();
    ~ExportErrorsAccepted();
    ExportErrorsAccepted(const ExportErrorsAccepted&) = delete;
    ExportErrorsAccepted& operator=(const ExportErrorsAccepted&) = delete;

    static bool active();

  private:
    static int& depth();
};
