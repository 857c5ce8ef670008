/*
 * Moves single model members to and from a fixed width of N bits in a BitArray. Each field holds a
 * reference to its member, so the member must outlive it. Export and import work at pos and then
 * advance it by N, which lines up the field that follows. compile() hands width, member and bounds
 * to a FieldProgram, whose steps have to give the same bits as the methods here.
 */
#pragma once

#include "datafield.h"
#include "fieldprogram.h"

#include <QDebug>

#include <climits>
#include <limits>
#include <type_traits>

// Unsigned integer of N bits bound to a `container` member (32 or 64 bits).
// Export clamps to min..max (max first) and writes the low N bits; import reads
// them zero-extended and applies no bound.
template <class container, int N>
class BaseUnsignedField : public DataField
{
  public:
    using value_type = container;

    BaseUnsignedField(DataField * parent, container & field):
      BaseUnsignedField(parent, field, 0, std::numeric_limits<container>::max(), "Unsigned")
    {
    }

    BaseUnsignedField(DataField * parent, container & field, const char * name):
      BaseUnsignedField(parent, field, 0, std::numeric_limits<container>::max(), name)
    {
    }

    // The bounds act on export alone. Without them a value too wide for N bits loses its high
    // bits: with N = 4, 20 is stored as 4, while a max of 15 stores 15.
    BaseUnsignedField(DataField * parent, container & field, container min, container max, const char * name = "Unsigned"):
      DataField(parent, name),
      field(field),
      min(min),
      max(max)
    {
    }

    int size() const override { return N; }

    void ExportBits(BitArray & bits, int & pos) override
    {
      container value = field;
      if (value > max)
        value = max;
      if (value < min)
        value = min;
      // One call carries at most 64 bits, so a wider field puts the value first and fills up with
      // zeros: N = 200 writes 64, then 64, 64 and 8.
      bits.writeBits(pos, N > 64 ? 64 : N, quint64(value));
      for (int i = 64; i < N; i += 64)
        bits.writeBits(pos + i, N - i > 64 ? 64 : N - i, 0);
      pos += N;
    }

    void ImportBits(const BitArray & bits, int & pos) override
    {
      // Bits past the first 64 are not read, yet pos still skips all N.
      field = container(bits.readBits(pos, N > 64 ? 64 : N));
      pos += N;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported %1<%2>: 0x%3(%4)").arg(name).arg(N).arg(field, 0, 16).arg(field);
    }

    void compile(FieldProgram & program) override
    {
      // Bounds travel as quint64, where a negative min of a signed member would become a huge
      // number.
      static_assert(std::is_unsigned<container>::value, "unsigned member expected");
      program.addUnsigned(N, &field, int(sizeof(container)), quint64(min), quint64(max));
    }

  protected:
    container & field;
    container min;
    container max;
};

template <int N>
class UnsignedField : public BaseUnsignedField<unsigned int, N>
{
  public:
    UnsignedField(DataField * parent, unsigned int & field):
      BaseUnsignedField<unsigned int, N>(parent, field)
    {
    }

    UnsignedField(DataField * parent, unsigned int & field, const char * name):
      BaseUnsignedField<unsigned int, N>(parent, field, name)
    {
    }

    UnsignedField(DataField * parent, unsigned int & field, unsigned int min, unsigned int max, const char * name = "Unsigned"):
      BaseUnsignedField<unsigned int, N>(parent, field, min, max, name)
    {
    }
};

// N reserved bits: always written as zeros.
template <int N>
class SpareBitsField : public UnsignedField<N>
{
  public:
    // The base binds to spare before it is set to 0. Import stores the record's bits there, and
    // the bounds 0..0 turn them back into 0 on the next export.
    explicit SpareBitsField(DataField * parent):
      UnsignedField<N>(parent, spare, 0, 0, "Spare"),
      spare(0)
    {
    }

  private:
    unsigned int spare;
};

// Two's-complement integer of N bits; import sign-extends bit N-1.
template <int N>
class SignedField : public DataField
{
  public:
    using value_type = int;

    SignedField(DataField * parent, int & field, const char * name = "Signed"):
      DataField(parent, name),
      field(field),
      min(INT_MIN),
      max(INT_MAX)
    {
    }

    int size() const override { return N; }

    void ExportBits(BitArray & bits, int & pos) override
    {
      int value = field;
      if (value > max)
        value = max;
      if (value < min)
        value = min;
      // Going through qint64 copies the sign into the high bits, so widths above 32 keep it; with
      // N = 8, -3 is written as 0xFD.
      bits.writeBits(pos, N, quint64(qint64(value)));
      pos += N;
    }

    void ImportBits(const BitArray & bits, int & pos) override
    {
      quint64 value = bits.readBits(pos, N);
      // With N = 8, 0xFD has bit 7 set and gets ones from bit 8 up, giving -3. N = 64 is left out
      // because a shift by 64 is undefined.
      if (N < 64 && (value & (quint64(1) << (N - 1))))
        value |= ~quint64(0) << N;
      field = int(qint64(value));
      pos += N;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported %1<%2>: 0x%3(%4)").arg(name).arg(N).arg(field, 0, 16).arg(field);
    }

    void compile(FieldProgram & program) override { program.addSigned(N, &field, min, max); }

  protected:
    int & field;
    int min;
    int max;
};

// A flag in bit 0 of N bits.
template <int N>
class BoolField : public DataField
{
  public:
    BoolField(DataField * parent, bool & field, const char * name = "Bool"):
      DataField(parent, name),
      field(field)
    {
    }

    int size() const override { return N; }

    void ExportBits(BitArray & bits, int & pos) override
    {
      bits.writeBits(pos, N, field ? 1 : 0);
      pos += N;
    }

    void ImportBits(const BitArray & bits, int & pos) override
    {
      // Only the first bit counts; a stored 2 reads as false.
      field = bits.testBit(pos);
      pos += N;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported %1<%2>: 0x%3(%4)").arg(name).arg(N).arg(int(field), 0, 16).arg(int(field));
    }

    void compile(FieldProgram & program) override { program.addBool(N, &field); }

  protected:
    bool & field;
};
