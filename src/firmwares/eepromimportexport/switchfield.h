#pragma once

#include "conversionfield.h"
#include "kelvraconversiontables.h"
#include "rawswitch.h"

// A switch reference stored as the board's switch index (signed: inverted
// switches have negative codes).
template <int N>
class SwitchField : public ConversionField<SignedField<N>>
{
    using Base = ConversionField<SignedField<N>>;

  public:
    SwitchField(DataField * parent, RawSwitch & sw, Board::Type board, unsigned int version, unsigned long flags = 0):
      Base(parent, switchValue, SwitchesConversionTable::getInstance(board, version, flags),
           DataField::trName(QT_TRANSLATE_NOOP("DataField", "Switch"))),
      rawSwitch(sw),
      switchValue(0),
      board(board)
    {
    }

    void beforeExport() override
    {
      switchValue = rawSwitch.toValue();
      Base::beforeExport();
      // A switch without a code on this board is written as OFF: code 0 ("----") would make
      // the line it conditions always active.
      int code = 0;
      if (switchValue != 0 && Base::table && !Base::table->exportValue(switchValue, code)) {
        int off = 0;
        if (Base::table->exportValue(RawSwitch(SW_OFF).toValue(), off) && ImageRange<SignedField<N>>::fits(off))
          Base::imageValue = off;
      }
    }

    void afterImport() override
    {
      Base::afterImport();
      rawSwitch = RawSwitch(switchValue);
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("imported %1: %2").arg(Base::internalField.getName()).arg(rawSwitch.toString(board));
    }

    // One step, the switch read and written as the hooks do; a switch that cannot
    // be stored runs beforeExport().
    void compile(FieldProgram & program) override
    {
      if (typeid(*this) == typeid(SwitchField)) {
        FieldProgram inner;
        Base::internalField.compile(inner);
        if (program.addConversion(this, inner, &this->conversion, &this->imageValue, &rawSwitch, sizeof(RawSwitch),
                                  &get, &set))
          return;
      }
      Base::compile(program);
    }

  protected:
    static int get(const void * member) { return static_cast<const RawSwitch *>(member)->toValue(); }
    static void set(void * member, int value) { *static_cast<RawSwitch *>(member) = RawSwitch(value); }

    // names the switch being exported
    QString conversionError() const override
    {
      return DataField::tr("Switch ") + RawSwitch(switchValue).toString(board) + DataField::tr(" cannot be exported on this board!");
    }

    RawSwitch & rawSwitch;
    int switchValue;
    Board::Type board;
};
