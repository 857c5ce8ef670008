#pragma once

#include "boards.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
class RadioData;
class ModelData;
class GeneralSettings;

// Bits of the status that an image load returns. Bits 13 to 15 are warnings:
// the document is still delivered.
enum EepromLoadStatus {
  EEPROM_LOAD_OK = 0,
  EEPROM_LOAD_FAILED = 1,
  EEPROM_LOAD_WRONG_SIZE = 3,
  EEPROM_LOAD_WRONG_FILE_SYSTEM = 4,
  EEPROM_LOAD_NOT_THIS_FIRMWARE = 5,
  EEPROM_LOAD_UNKNOWN_BOARD = 10,
  EEPROM_LOAD_WRONG_BOARD = 11,
  EEPROM_LOAD_BACKUP_TYPE_NOT_SUPPORTED = 12,
  EEPROM_LOAD_HAS_WARNINGS = 13,
  EEPROM_LOAD_OLD_VERSION = 14,
  EEPROM_LOAD_HALF_USED = 15,
};

// One message of the codec for the user: shown by the desktop application in a
// message box, collected or ignored by tests and non-interactive runs.
struct EepromMessage
{
  enum Icon {
    Information,
    Warning,
    Critical,
  };

  QWidget * parent = nullptr;
  Icon icon = Warning;
  QString title;
  QString text;
  QString informativeText;
};

using EepromMessageHook = std::function<void(const EepromMessage &)>;

// Installs the function that shows codec messages; an empty hook drops them
// (they are still written to the log). Returns the previous hook.
EepromMessageHook setEepromMessageHook(EepromMessageHook hook);
// Shows a message through the installed hook.
void showEepromMessage(const EepromMessage & message);

// Turns a radio's EEPROM image into a RadioData and back, for one board.
class EEPROMInterface
{
    Q_DECLARE_TR_FUNCTIONS(EEPROMInterface)

  public:
    explicit EEPROMInterface(Board::Type board);
    virtual ~EEPROMInterface();

    EEPROMInterface(const EEPROMInterface &) = delete;
    EEPROMInterface & operator=(const EEPROMInterface &) = delete;

    // Results hold EepromLoadStatus bits.
    virtual unsigned long load(RadioData & radioData, const uint8_t * image, int size) = 0;
    virtual unsigned long loadBackup(RadioData & radioData, const uint8_t * image, int size, int index) = 0;
    virtual int save(uint8_t * image, const RadioData & radioData, uint8_t version = 0, uint32_t variant = 0) = 0;
    virtual int getSize(const ModelData & model) = 0;
    virtual int getSize(const GeneralSettings & settings) = 0;

    Board::Type getBoard() const { return board; }

    // The warning lines of a load status (low 16 bits), in display order.
    static QStringList eepromWarnings(unsigned long errors);
    // Shows the warnings of a load status.
    static void showEepromWarnings(QWidget * parent, const QString & title, unsigned long errors);
    // The list of a failed save: " -" and the error for each of the first 10,
    // then " ... plus %1 errors"; "Unknown error" for an empty list.
    static QString eepromErrorsText(const QStringList & errors);
    // Shows a failed save: a warning titled "Error" with `title` and the error list.
    static void showEepromErrors(QWidget * parent, const QString & title, const QStringList & errors);

  protected:
    Board::Type board;
};

// Every image interface, one per registered firmware, in registration order; owns them.
extern QList<EEPROMInterface *> eepromInterfaces;

// The image interface of the current firmware variant.
EEPROMInterface * getCurrentEEpromInterface();

// Deletes every image interface, then frees the codec's table caches.
void unregisterEEpromInterfaces();
