#pragma once

#include "firmware.h"

// Description of a build of the Kelvra firmware family.
class KelvraFirmware : public Firmware
{
  Q_DECLARE_TR_FUNCTIONS(KelvraFirmware)

  public:
    KelvraFirmware(const QString & id, const QString & name, Board::Type board);
    KelvraFirmware(const QString & id, KelvraFirmware * base);
    ~KelvraFirmware() override;

    Firmware * getFirmwareVariant(const QString & id) override;

    QString getFirmwareBaseUrl();
    QString getStampUrl() override;
    QString getReleaseNotesUrl() override;
    QString getFirmwareUrl() override;

    int getCapability(Capability capability) override;
    QString getAnalogInputName(unsigned int index) override;
    QTime getMaxTimerStart() override;
    bool isAvailable(PulsesProtocol proto, int port = 0) override;

  private:
    bool idContains(const char * option) const;

    // Variants made by getFirmwareVariant, by id; owned by this base firmware.
    QList<KelvraFirmware *> m_variants;
};

void addKelvraCommonOptions(KelvraFirmware * firmware);
void addFrskyRfOptions(KelvraFirmware * firmware);
void addKelvraFrskyOptions(KelvraFirmware * firmware);
void addKelvraTaranisOptions(KelvraFirmware * firmware);
void addKelvraLcdOptions(KelvraFirmware * firmware);
void addKelvraVoiceOptions(KelvraFirmware * firmware);

// Gives the firmware its radio-image interface and appends it to the registry.
void registerKelvraFirmware(KelvraFirmware * firmware);
// Builds and registers the base firmwares, then sets the default and current firmware.
void registerKelvraFirmwares();
// Deletes the registered firmwares (with their variants), then the radio-image interfaces.
void unregisterKelvraFirmwares();
