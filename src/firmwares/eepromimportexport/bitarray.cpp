/*
 * Implements the parts of the bit string that are not inline: resizing, single bits, block copies
 * and exchange with bytes and Qt bit arrays. Bits live in 64-bit words, and the code keeps the
 * unused high bits of the last word at zero; growing and comparing rely on that.
 */
#include "bitarray.h"

#include <QBitArray>

#include <cstring>

namespace {
  inline int wordsFor(int bits) { return (bits + 63) / 64; }
  // Shifting a 64-bit value by 64 is undefined, so the full mask is a case of its own.
  inline quint64 lowMask(int n) { return n >= 64 ? ~quint64(0) : ((quint64(1) << n) - 1); }
  constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
}

BitArray::BitArray(int size)
{
  resize(size);
}

void BitArray::resize(int size)
{
  if (size < 0)
    size = 0;
  if (size < count) {
    // clear the positions that fall off, so that a later grow reads zeros
    words.resize(wordsFor(size));
    // Shrinking to 70 bits keeps two words and only the low 6 bits of the second.
    int rest = size % 64;
    if (rest && !words.empty())
      words.back() &= lowMask(rest);
  }
  else {
    words.resize(wordsFor(size), 0);
  }
  count = size;
}

void BitArray::clear()
{
  words.clear();
  count = 0;
}

bool BitArray::testBit(int i) const
{
  if (i < 0 || i >= count)
    return false;
  return (words[i / 64] >> (i % 64)) & 1;
}

void BitArray::setBit(int i, bool on)
{
  if (i < 0 || i >= count)
    return;
  quint64 bit = quint64(1) << (i % 64);
  if (on)
    words[i / 64] |= bit;
  else
    words[i / 64] &= ~bit;
}

void BitArray::copyBits(int pos, const BitArray & source, int sourcePos, int n)
{
  // Positions outside the source read as 0 and are still written, so a short source clears the
  // rest of the target range.
  while (n > 0) {
    int chunk = n > 64 ? 64 : n;
    writeBits(pos, chunk, source.readBits(sourcePos, chunk));
    pos += chunk;
    sourcePos += chunk;
    n -= chunk;
  }
}

QByteArray BitArray::toBytes(int offset) const
{
  if (offset < 0)
    offset = 0;
  // The offset leaves clear bits in front: 10 bits at offset 3 take (10 + 3 + 7) / 8 = 2 bytes.
  QByteArray result((count + offset + 7) / 8, 0);
  char * data = result.data();
  if (offset == 0) {
    int full = count / 8;
    // On a little-endian host the words already lie in memory in the byte order wanted.
    if (littleEndian) {
      if (full)
        std::memcpy(data, words.data(), size_t(full));
    }
    else {
      for (int i = 0; i < full; i++)
        data[i] = char((words[i / 8] >> ((i % 8) * 8)) & 0xFF);
    }
    // The last 1 to 7 bits get a byte of their own, with its upper bits zero.
    if (count % 8)
      data[full] = char(readBits(full * 8, count % 8));
  }
  else {
    for (int i = 0; i < count; i++) {
      if (testBit(i)) {
        int p = i + offset;
        data[p / 8] = char(data[p / 8] | (1 << (p % 8)));
      }
    }
  }
  return result;
}

BitArray BitArray::fromBytes(const QByteArray & bytes)
{
  BitArray result(bytes.size() * 8);
  const unsigned char * data = reinterpret_cast<const unsigned char *>(bytes.constData());
  if (littleEndian) {
    if (!bytes.isEmpty())
      std::memcpy(result.words.data(), data, size_t(bytes.size()));
    return result;
  }
  for (int i = 0; i < bytes.size(); i++)
    result.words[i / 8] |= quint64(data[i]) << ((i % 8) * 8);
  return result;
}

QBitArray BitArray::toQBitArray() const
{
  QBitArray result(count);
  for (int i = 0; i < count; i++) {
    if (testBit(i))
      result.setBit(i);
  }
  return result;
}

BitArray BitArray::fromQBitArray(const QBitArray & bits)
{
  BitArray result(bits.size());
  for (int i = 0; i < bits.size(); i++) {
    if (bits.testBit(i))
      result.setBit(i);
  }
  return result;
}

bool BitArray::operator==(const BitArray & other) const
{
  return count == other.count && words == other.words;
}
