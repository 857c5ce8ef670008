#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

class QBitArray;

// Compact bit string of a packed record. Bit i is bit (i mod 8) of byte i / 8,
// least significant bit first. Fields read and write runs of up to 64 bits at a
// position, so a whole record costs a single allocation.
class BitArray
{
  public:
    BitArray() = default;
    explicit BitArray(int size);

    int size() const { return count; }
    void resize(int size);  // new positions are clear
    void clear();

    bool testBit(int i) const;
    void setBit(int i, bool on = true);

    // n from 0 to 64; positions outside the array read as 0 and are not written
    quint64 readBits(int pos, int n) const
    {
      if (n <= 0 || pos < 0 || pos >= count)
        return 0;
      if (n > 64)
        n = 64;
      if (pos + n > count)
        n = count - pos;
      const int w = pos / 64, b = pos % 64;
      quint64 value = words[w] >> b;
      if (b && b + n > 64)
        value |= words[w + 1] << (64 - b);
      return value & lowMask(n);
    }

    void writeBits(int pos, int n, quint64 value)
    {
      if (n <= 0 || pos < 0 || pos >= count)
        return;
      if (n > 64)
        n = 64;
      if (pos + n > count)
        n = count - pos;
      const quint64 mask = lowMask(n);
      value &= mask;
      const int w = pos / 64, b = pos % 64;
      words[w] = (words[w] & ~(mask << b)) | (value << b);
      if (b && b + n > 64) {
        const quint64 highMask = lowMask(b + n - 64);
        words[w + 1] = (words[w + 1] & ~highMask) | ((value >> (64 - b)) & highMask);
      }
    }

    // The words, bit i in bit (i mod 64) of word i / 64: for runs that check their bounds once.
    quint64 * wordData() { return words.data(); }
    const quint64 * wordData() const { return words.data(); }

    // copies n positions of source starting at sourcePos to position pos
    void copyBits(int pos, const BitArray & source, int sourcePos, int n);

    QByteArray toBytes(int offset = 0) const;
    static BitArray fromBytes(const QByteArray & bytes);

    QBitArray toQBitArray() const;
    static BitArray fromQBitArray(const QBitArray & bits);

    bool operator==(const BitArray & other) const;
    bool operator!=(const BitArray & other) const { return !(*this == other); }

  private:
    static quint64 lowMask(int n) { return n >= 64 ? ~quint64(0) : ((quint64(1) << n) - 1); }

    std::vector<quint64> words;
    int count = 0;
};
