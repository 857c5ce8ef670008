#pragma once

#include "datafield.h"
#include "fieldprogram.h"

#include <QDebug>

#include <cstring>

// N raw bytes of a character buffer. With zeroPadded the text stops at its
// terminator and the rest is written as zero bytes; import copies the N bytes
// unchanged.
template <int N>
class CharField : public DataField
{
  public:
    CharField(DataField * parent, char * field, bool zeroPadded = true, const char * name = "Char"):
      DataField(parent, name),
      field(field),
      zeroPadded(zeroPadded)
    {
    }

    int size() const override { return 8 * N; }

    void ExportBits(BitArray & bits, int & pos) override
    {
      int length = zeroPadded ? int(strnlen(field, N)) : N;
      for (int j = 0; j < N; j++)
        bits.writeBits(pos + 8 * j, 8, j < length ? quint64((unsigned char)field[j]) : 0);
      pos += 8 * N;
    }

    void ImportBits(const BitArray & bits, int & pos) override
    {
      for (int j = 0; j < N; j++)
        field[j] = char(bits.readBits(pos + 8 * j, 8));
      pos += 8 * N;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported %1<%2>: '%3'").arg(name).arg(N).arg(QString::fromUtf8(field, int(strnlen(field, N))));
    }

    void compile(FieldProgram & program) override { program.addChars(N, field, zeroPadded); }

  protected:
    char * field;
    bool zeroPadded;
};

// N characters in the ZChar code; the buffer holds at least N + 1 bytes.
// Import trims trailing blanks.
template <int N>
class ZCharField : public DataField
{
  public:
    ZCharField(DataField * parent, char * field, const char * name = "ZChar"):
      DataField(parent, name),
      field(field)
    {
    }

    int size() const override { return 8 * N; }

    void ExportBits(BitArray & bits, int & pos) override
    {
      int length = int(strnlen(field, N));
      for (int j = 0; j < N; j++)
        bits.writeBits(pos + 8 * j, 8, j < length ? quint64((unsigned char)char2idx(field[j])) : 0);
      pos += 8 * N;
    }

    void ImportBits(const BitArray & bits, int & pos) override
    {
      for (int j = 0; j < N; j++)
        field[j] = idx2char((signed char)bits.readBits(pos + 8 * j, 8));
      field[N] = '\0';
      for (int j = N - 1; j >= 0 && field[j] == ' '; j--)
        field[j] = '\0';
      pos += 8 * N;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported %1<%2>: '%3'").arg(name).arg(N).arg(QString::fromUtf8(field));
    }

    void compile(FieldProgram & program) override { program.addZChars(N, field); }

  protected:
    char * field;
};
