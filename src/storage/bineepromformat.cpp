/*
 * Reads and writes a radio's data as one raw EEPROM image. load() reads the file up to a size
 * limit and passes it to extract(), which offers it to the board interfaces in turn and takes the
 * board from the one that accepts. write() has the current interface encode into a buffer, which
 * goes through the virtual writeToFile() to saveFile(). Failures set the error text and return
 * false.
 */
#include "bineepromformat.h"

#include "eeprominterface.h"
#include "firmware.h"
#include "radiodata.h"
#include "regularfile.h"

#include <QDebug>

#include <vector>

qint64 BinEepromFormat::maxImageSize()
{
  return Boards::getEEpromSize(Board::BOARD_TYPE_UNKNOWN);
}

bool BinEepromFormat::load(RadioData& radioData)
{
  QByteArray eeprom;
  if (!readWholeFile(maxImageSize(),
                     { tr("%1 is a folder, not a file"),
                       tr("File %1 is too large: %2 bytes, an EEPROM image has at most %3"),
                       tr("Unable to open %1: %2") },
                     eeprom))
    return false;
  return extract(radioData, eeprom);
}

bool BinEepromFormat::write(const RadioData& radioData)
{
  EEPROMInterface* eepromInterface = getCurrentEEpromInterface();
  if (!eepromInterface) {
    setError(tr("Cannot save EEPROM"));
    return false;
  }
  const int size = Boards::getEEpromSize(eepromInterface->getBoard());
  if (size <= 0) {
    setError(tr("Radios of this kind keep no EEPROM image"));
    return false;
  }
  // The buffer has the board's full EEPROM size and starts zeroed. save() returns the bytes used,
  // with 0 for failure, and only those bytes go to the file.
  std::vector<uint8_t> eeprom(size);
  const int imageSize = eepromInterface->save(eeprom.data(), radioData, 0, getCurrentFirmware()->getVariantNumber());
  if (imageSize == 0) {
    setError(tr("Cannot save EEPROM"));
    return false;
  }
  return writeToFile(eeprom.data(), imageSize);
}

bool BinEepromFormat::writeToFile(const uint8_t* data, uint32_t size)
{
  // fromRawData() does not copy, so `data` must stay valid until saveFile() returns.
  return saveFile(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
}

bool BinEepromFormat::saveFile(const QByteArray& contents)
{
  QString reason;
  bool opened = false;
  if (!RegularFile::save(filename, contents, &reason, &opened)) {
    // `opened` tells a file that could not be opened from one that failed while being written.
    setError((opened ? tr("Error writing file %1:\n%2.") : tr("Cannot open file %1:\n%2.")).arg(shownFilename(), reason));
    return false;
  }
  return true;
}

bool BinEepromFormat::extract(RadioData& radioData, const QByteArray& eeprom)
{
  // A rejected try must not show its warnings: collect them per try and show
  // only those of the interface that accepts the image.
  QList<EepromMessage> messages;
  EepromMessageHook previous = setEepromMessageHook([&messages](const EepromMessage& m) { messages.append(m); });
  bool accepted = false;
  // Boards with the same image size and layout family (X9D and X9D+, the Sky9x
  // family) would take each other's images: the current board's interface decides first.
  QList<EEPROMInterface*> candidates;
  // Without a current firmware, or with an interface that is not registered, the registered order
  // alone decides.
  EEPROMInterface* current = getCurrentFirmware() ? getCurrentEEpromInterface() : nullptr;
  if (current && eepromInterfaces.contains(current))
    candidates.append(current);
  for (EEPROMInterface* eepromInterface : eepromInterfaces) {
    if (eepromInterface != current)
      candidates.append(eepromInterface);
  }
  for (EEPROMInterface* eepromInterface : candidates) {
    messages.clear();
    const unsigned long status = eepromInterface->load(radioData, reinterpret_cast<const uint8_t*>(eeprom.constData()),
                                                       eeprom.size());
    // The status is a set of bits, and EEPROM_LOAD_OK is a bit number, not a mask.
    if (status & (1UL << EEPROM_LOAD_OK)) {
      board = eepromInterface->getBoard();
      accepted = true;
      break;
    }
  }
  // The hook refers to the local `messages`, so it must be removed on both the accepting and the
  // failing path.
  setEepromMessageHook(previous);
  if (accepted) {
    for (const EepromMessage& m : messages)
      showEepromMessage(m);
    return true;
  }
  setError(tr("Invalid binary EEPROM file %1").arg(shownFilename()));
  return false;
}
