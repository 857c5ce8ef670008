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
    quint64 readBits(int pos, int n) const;
    void writeBits(int pos, int n, quint64 value);

    // copies n positions of source starting at sourcePos to position pos
    void copyBits(int pos, const BitArray & source, int sourcePos, int n);

    QByteArray toBytes(int offset = 0) const;
    static BitArray fromBytes(const QByteArray & bytes);

    QBitArray toQBitArray() const;
    static BitArray fromQBitArray(const QBitArray & bits);

    bool operator==(const BitArray & other) const;
    bool operator!=(const BitArray & other) const { return !(*this == other); }

  private:
    std::vector<quint64> words;
    int count = 0;
};
