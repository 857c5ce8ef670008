/*
 * Answers size questions from kept copies where it can. Both public queries first pass through
 * useInterface(), which empties the store when the interface or variant differs, and then through
 * keptSize(), which compares bytes and calls getSize() only on a difference.
 */
#include "modelsizes.h"

#include "eeprominterface.h"
#include "firmware.h"

#include <cstring>
#include <type_traits>

// Records are compared and kept byte for byte: equal bytes are an unchanged record, and
// bytes that differ only in padding cost one more computation, never a stale size.
static_assert(std::is_trivially_copyable<ModelData>::value, "models are kept as their bytes");
static_assert(std::is_trivially_copyable<GeneralSettings>::value, "settings are kept as their bytes");

ModelSizes::ModelSizes() = default;
ModelSizes::~ModelSizes() = default;

void ModelSizes::clear()
{
  m_models.clear();
  m_settings.reset();
  m_interface = nullptr;
}

void ModelSizes::useInterface(EEPROMInterface * eeprom)
{
  Firmware * firmware = getCurrentFirmware();
  const unsigned variant = firmware ? firmware->getVariantNumber() : 0;
  // Another interface or variant can give the same record another size, so nothing kept may
  // survive the switch. The computation count is not reset.
  if (eeprom != m_interface || variant != m_variant) {
    clear();
    m_interface = eeprom;
    m_variant = variant;
  }
}

template <class T>
int ModelSizes::keptSize(std::unique_ptr<Kept<T>> & kept, EEPROMInterface * eeprom, const T & record)
{
  if (kept && std::memcmp(&kept->record, &record, sizeof(T)) == 0)
    return kept->size;
  if (!kept)
    kept.reset(new Kept<T>());
  std::memcpy(static_cast<void *>(&kept->record), &record, sizeof(T));
  kept->size = eeprom->getSize(record);
  ++m_computations;
  return kept->size;
}

int ModelSizes::modelSize(EEPROMInterface * eeprom, int slot, const ModelData & model)
{
  // A negative slot has no place in m_models, so its size is computed afresh, neither kept nor
  // counted.
  if (!eeprom || slot < 0)
    return eeprom ? eeprom->getSize(model) : 0;
  useInterface(eeprom);
  // Slot 4 on a vector of 2 grows it to 5; the new entries are null until asked for.
  if (slot >= int(m_models.size()))
    m_models.resize(slot + 1);
  return keptSize(m_models[slot], eeprom, model);
}

int ModelSizes::settingsSize(EEPROMInterface * eeprom, const GeneralSettings & settings)
{
  if (!eeprom)
    return 0;
  useInterface(eeprom);
  return keptSize(m_settings, eeprom, settings);
}
