#pragma once

#include "datafield.h"
#include "scalarfields.h"

#include "boards.h"

// The model's start-up switch positions word; older stored layouts are
// converted on import.
template <int N>
class SwitchesWarningField : public TransformedField
{
  public:
    SwitchesWarningField(DataField * parent, unsigned long & target, Board::Type board, unsigned int version):
      TransformedField(parent, internalField),
      internalField(this, imageValue, "SwitchesWarning"),
      target(target),
      imageValue(0),
      board(board),
      version(version)
    {
    }

    SwitchesWarningField(DataField * parent, unsigned long long & target, Board::Type board, unsigned int version):
      SwitchesWarningField(parent, reinterpret_cast<unsigned long &>(target), board, version)
    {
    }

    // Older records keep the word in another layout: export writes the layout
    // that import reads, so that a load and a save at such a version keep the
    // switch positions (stored bit 0, which the model does not hold, is written 0).
    void beforeExport() override
    {
      if (!currentLayout())
        imageValue = ((target & 0x3) << 4) | ((target & 0x1C) >> 1) | ((target & 0x60) << 1);
      else if (version <= 215)
        imageValue = target << 1;
      else
        imageValue = target;
    }

    void afterImport() override
    {
      if (currentLayout())
        target = version <= 215 ? imageValue >> 1 : imageValue;
      else
        target = ((imageValue >> 4) & 0x3) | ((imageValue << 1) & 0x1C) | ((imageValue >> 1) & 0x60);
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("imported %1").arg("SwitchesWarning");
    }

  protected:
    bool currentLayout() const
    {
      return version >= 214 || (version == 213 && !isArmBoard(board));
    }

    BaseUnsignedField<unsigned long, N> internalField;
    unsigned long & target;
    unsigned long imageValue;
    Board::Type board;
    unsigned int version;
};
