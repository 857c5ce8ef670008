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

    void beforeExport() override
    {
      imageValue = target;
    }

    void afterImport() override
    {
      bool currentLayout = version >= 214 || (version == 213 && !isArmBoard(board));
      if (currentLayout)
        target = version <= 215 ? imageValue >> 1 : imageValue;
      else
        target = ((imageValue >> 4) & 0x3) | ((imageValue << 1) & 0x1C) | ((imageValue >> 1) & 0x60);
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("imported %1").arg("SwitchesWarning");
    }

  protected:
    BaseUnsignedField<unsigned long, N> internalField;
    unsigned long & target;
    unsigned long imageValue;
    Board::Type board;
    unsigned int version;
};
