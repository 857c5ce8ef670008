/*
 * Keeps the registry of base firmwares and the option lists from which a variant's number is
 * computed. Base firmwares are registered first; an id is then offered to each in turn until one
 * returns a variant. A variant points to its base and reads the options there, so the base must
 * outlive it.
 */
#include "firmware.h"

QVector<Firmware *> Firmware::registeredFirmwares;
Firmware * Firmware::defaultVariant = nullptr;
Firmware * Firmware::currentVariant = nullptr;

Firmware::Firmware(const QString & id, const QString & name, Board::Type board) :
  Firmware(nullptr, id, name, board)
{
}

Firmware::Firmware(Firmware * base, const QString & id, const QString & name, Board::Type board) :
  id(id),
  name(name),
  board(board),
  base(base),
  eepromInterface(nullptr)
{
}

Firmware::~Firmware() = default;

void Firmware::addLanguage(const char * lang)
{
  m_languageList.append(lang);
}

void Firmware::addTTSLanguage(const char * lang)
{
  m_ttsLanguageList.append(lang);
}

void Firmware::addOption(const char * option, QString tooltip, uint32_t variant)
{
  // The entry with the null name ends the array for addOptions().
  Option options[] = {{option, tooltip, variant}, {nullptr, QString(), 0}};
  addOptions(options);
}

void Firmware::addOptions(Option options[])
{
  // Each call adds one group, even if it is empty; the names are kept as pointers and must stay
  // valid.
  QList<Option> group;
  for (int i = 0; options[i].name; i++)
    group.append(options[i]);
  m_optionGroups.append(group);
}

unsigned int Firmware::getVariantNumber()
{
  const Firmware * baseFirmware = getFirmwareBase();
  // Skips the base id and the dash after it. For a base firmware the position lies past the end,
  // which gives no tokens and a result of 0.
  const QStringList tokens = id.mid(baseFirmware->id.length() + 1).split('-', Qt::SkipEmptyParts);
  unsigned int result = 0;
  for (const QString & token : tokens) {
    for (const QList<Option> & group : baseFirmware->m_optionGroups) {
      for (const Option & option : group) {
        // Variant bits are added, not OR-ed, so an option named twice in the id counts twice.
        // Unknown tokens add nothing.
        if (token == QLatin1String(option.name))
          result += option.variant;
      }
    }
  }
  return result;
}

Firmware * Firmware::getFirmwareForId(const QString & id)
{
  for (Firmware * firmware : qAsConst(registeredFirmwares)) {
    if (!firmware)
      continue;
    if (Firmware * result = firmware->getFirmwareVariant(id))
      return result;
  }
  return defaultVariant;
}

void unregisterFirmwareRegistry()
{
  // The registry is emptied before the firmwares are deleted, so code run by their destructors
  // finds no pointer to a deleted one there.
  const QVector<Firmware *> firmwares = Firmware::registeredFirmwares;
  Firmware::registeredFirmwares.clear();
  Firmware::defaultVariant = nullptr;
  Firmware::currentVariant = nullptr;
  qDeleteAll(firmwares);
}

Board::Type getCurrentBoard()
{
  const Firmware * firmware = getCurrentFirmware();
  return firmware ? firmware->getBoard() : Board::BOARD_TYPE_UNKNOWN;
}
