/*
 * Holds the list of image interfaces and carries the codec's messages to the user. Load statuses
 * and save errors are turned into text, wrapped in an EepromMessage and passed to
 * showEepromMessage(), which logs them and then calls the installed hook. The hook is shared by
 * the whole process and there is no locking around it. The interface in use is reached through the
 * current firmware variant, not through the list.
 */
#include "eeprominterface.h"

#include "firmware.h"
#include "kelvraconversiontables.h"

#include <QDebug>

#include <utility>

QList<EEPROMInterface *> eepromInterfaces;

namespace {
  EepromMessageHook & messageHook()
  {
    // Built on first use, so a hook can be installed during static initialisation, whatever the
    // order of the source files.
    static EepromMessageHook hook;
    return hook;
  }
}

EepromMessageHook setEepromMessageHook(EepromMessageHook hook)
{
  // The old hook is moved out and its slot refilled at once, because a moved-from std::function
  // has no specified content.
  EepromMessageHook previous = std::move(messageHook());
  messageHook() = std::move(hook);
  return previous;
}

void showEepromMessage(const EepromMessage & message)
{
  qDebug().noquote() << "eeprom message:" << message.title << "-" << message.text << message.informativeText;
  if (messageHook())
    messageHook()(message);
}

EEPROMInterface::EEPROMInterface(Board::Type board):
  board(board)
{
}

EEPROMInterface::~EEPROMInterface()
{
}

QStringList EEPROMInterface::eepromWarnings(unsigned long errors)
{
  // The status constants are bit numbers, not masks: EEPROM_LOAD_OLD_VERSION is 14 and is tested
  // as 0x4000.
  unsigned long bits = errors & 0xFFFF;
  QStringList lines;
  if (bits & (1UL << EEPROM_LOAD_HALF_USED))
    lines << tr("- Your radio probably uses a wrong firmware,\n eeprom size is 4096 but only the first 2048 are used");
  if (bits & (1UL << EEPROM_LOAD_OLD_VERSION))
    lines << tr("- Your eeprom is from an old version of Kelvra, upgrading!\n To keep your original file as a backup, please choose File -> Save As specifying a different name.");
  return lines;
}

void EEPROMInterface::showEepromWarnings(QWidget * parent, const QString & title, unsigned long errors)
{
  EepromMessage message;
  message.parent = parent;
  message.icon = EepromMessage::Warning;
  message.title = title;
  message.text = tr("Warnings!");
  message.informativeText = eepromWarnings(errors).join("\n");
  showEepromMessage(message);
}

QString EEPROMInterface::eepromErrorsText(const QStringList & errors)
{
  if (errors.isEmpty())
    return tr("Unknown error");
  const int shown = 10;
  QString text;
  // Twelve errors give ten lines and then "plus 2 errors".
  for (int i = 0; i < errors.size() && i < shown; i++)
    text += " -" + errors.at(i) + "\n";
  if (errors.size() > shown)
    text += tr(" ... plus %1 errors").arg(errors.size() - shown) + "\n";
  return text;
}

void EEPROMInterface::showEepromErrors(QWidget * parent, const QString & title, const QStringList & errors)
{
  EepromMessage message;
  message.parent = parent;
  message.icon = EepromMessage::Warning;
  message.title = QCoreApplication::translate("Plindrake", "Error");
  message.text = title + "\n" + eepromErrorsText(errors);
  showEepromMessage(message);
}

EEPROMInterface * getCurrentEEpromInterface()
{
  Firmware * variant = Firmware::getCurrentVariant();
  // Null while no variant is current, so callers have to check the result.
  return variant ? variant->getEEpromInterface() : nullptr;
}

void unregisterEEpromInterfaces()
{
  // The loop runs over a copy, so a change to the global list during a deletion cannot invalidate
  // it.
  const QList<EEPROMInterface *> interfaces = eepromInterfaces;
  for (EEPROMInterface * interface : interfaces)
    delete interface;
  // nothing may reach the deleted interfaces through the list
  eepromInterfaces.clear();
  KelvraEepromCleanup();
}
