#include "bineepromformat.h"

#include "eeprominterface.h"
#include "firmware.h"
#include "radiodata.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

qint64 BinEepromFormat::maxImageSize()
{
  return Boards::getEEpromSize(Board::BOARD_TYPE_UNKNOWN);
}

bool BinEepromFormat::load(RadioData& radioData)
{
  if (QFileInfo(filename).isDir()) {
    setError(tr("%1 is a folder, not a file").arg(filename));
    return false;
  }
  QFile file(filename);
  const qint64 size = file.size();
  if (size > maxImageSize()) {
    setError(tr("File %1 is too large: %2 bytes, an EEPROM image has at most %3").arg(filename).arg(size)
               .arg(maxImageSize()));
    return false;
  }
  if (!file.open(QFile::ReadOnly)) {
    qDebug() << "Unable to open" << filename << file.errorString();
    setError(tr("Unable to open %1: %2").arg(filename, file.errorString()));
    return false;
  }
  QByteArray eeprom = file.read(size);
  if (eeprom.size() != size) {
    setError(tr("Error reading %1: %2").arg(filename, file.errorString()));
    return false;
  }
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
  QSaveFile file(filename);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(tr("Cannot open file %1:\n%2.").arg(filename, file.errorString()));
    return false;
  }
  const qint64 written = file.write(reinterpret_cast<const char*>(data), size);
  // Flushed here: commit() does not notice a failed flush of the write buffer
  // and would replace the old file with a cut one.
  if (written != qint64(size) || !file.flush() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    setError(tr("Error writing file %1:\n%2.").arg(filename, reason));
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
    if (status & (1UL << EEPROM_LOAD_OK)) {
      board = eepromInterface->getBoard();
      accepted = true;
      break;
    }
  }
  setEepromMessageHook(previous);
  if (accepted) {
    for (const EepromMessage& m : messages)
      showEepromMessage(m);
    return true;
  }
  setError(tr("Invalid binary EEPROM file %1").arg(filename));
  return false;
}
