#pragma once

#include "generalsettings.h"
#include "modeldata.h"

#include <memory>
#include <vector>

class EEPROMInterface;

// The stored sizes of one document's records (its models and radio settings), each
// computed by the interface's getSize() when the record is first asked for and kept with
// a copy of the record it was computed for: it is computed again only once that record
// has changed, or the interface or the firmware variant is another one.
class ModelSizes
{
  public:
    ModelSizes();
    ~ModelSizes();
    ModelSizes(const ModelSizes &) = delete;
    ModelSizes & operator=(const ModelSizes &) = delete;

    int modelSize(EEPROMInterface * eeprom, int slot, const ModelData & model);
    int settingsSize(EEPROMInterface * eeprom, const GeneralSettings & settings);
    // How many getSize() calls the kept sizes took so far.
    int computations() const { return m_computations; }
    void clear();

  private:
    template <class T>
    struct Kept
    {
      T record;
      int size;
    };

    void useInterface(EEPROMInterface * eeprom);
    template <class T>
    int keptSize(std::unique_ptr<Kept<T>> & kept, EEPROMInterface * eeprom, const T & record);

    std::vector<std::unique_ptr<Kept<ModelData>>> m_models;
    std::unique_ptr<Kept<GeneralSettings>> m_settings;
    EEPROMInterface * m_interface = nullptr;
    unsigned m_variant = 0;
    int m_computations = 0;
};
