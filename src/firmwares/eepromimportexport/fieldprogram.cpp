/*
 * Flattens a field tree into two lists of steps, one for export and one for import, and runs them
 * against a bit array without walking the tree. compile() lets the fields add their steps in order
 * and then copies the values that live outside the record; both run methods put those copies back
 * first, so a run does not depend on the one before. Steps hold raw pointers to record members and
 * fields, so both must outlive the program. A field without steps of its own stays in the lists as
 * a call to its ExportBits or ImportBits.
 */
#include "fieldprogram.h"

#include "datafield.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

  // Compares addresses as integers, because the two pointers may belong to unrelated objects. A
  // range ending exactly at the end of the record still counts as inside.
  bool inside(const void * member, size_t length, const void * record, size_t recordSize)
  {
    const quintptr m = quintptr(member);
    const quintptr r = quintptr(record);
    return m >= r && m + length <= r + recordSize;
  }

  quint64 loadUnsigned(const void * member, int bytes)
  {
    switch (bytes) {
      case 1:
        return *static_cast<const quint8 *>(member);
      case 2:
        return *static_cast<const quint16 *>(member);
      case 4:
        return *static_cast<const quint32 *>(member);
      default:
        return *static_cast<const quint64 *>(member);
    }
  }

  // The ZChar code both ways, as tables.
  struct ZCharTables
  {
    ZCharTables()
    {
      // Both tables are indexed by the raw byte, so negative codes sit in the upper half: byte 253
      // is code -3 and toChar[253] is 'c'.
      for (int i = 0; i < 256; i++) {
        toIndex[i] = char2idx(char(i));
        toChar[i] = idx2char((signed char)i);
      }
    }
    signed char toIndex[256];
    char toChar[256];
  };

  const ZCharTables & zcharTables()
  {
    static const ZCharTables tables;
    return tables;
  }

  constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;

  inline quint64 lowMask(int n)
  {
    // Shifting a 64-bit value by 64 is undefined, hence the separate full mask.
    return n >= 64 ? ~quint64(0) : ((quint64(1) << n) - 1);
  }

  // Bit runs of up to 64 bits: straight on the words when the run lies inside the
  // array, else through BitArray, which drops what lies outside. The word being
  // filled stays in a register until the runs move past it (flush() before any
  // other access to the array).
  class BitWriter
  {
    public:
      explicit BitWriter(BitArray & bits) : bits(bits), words(bits.wordData()), count(bits.size()) {}
      ~BitWriter() { flush(); }

      bool holds(int pos, int n) const { return pos >= 0 && n > 0 && n <= 64 && pos + n <= count; }

      void write(int pos, int n, quint64 value)
      {
        // The pending word must reach the array first, since writeBits() may change the same word
        // and a later flush would undo that.
        if (!holds(pos, n)) {
          flush();
          bits.writeBits(pos, n, value);
          return;
        }
        const quint64 mask = lowMask(n);
        value &= mask;
        // A run may straddle two words. At pos 60 with n 8, b is 60: the low 4 bits of value fill
        // bits 60 to 63 of word 0, and value >> 4 goes into the low 4 bits of word 1. Bits outside
        // the run are kept.
        const int w = pos >> 6, b = pos & 63;
        select(w);
        current = (current & ~(mask << b)) | (value << b);
        if (b + n > 64) {
          const quint64 highMask = lowMask(b + n - 64);
          select(w + 1);
          current = (current & ~highMask) | (value >> (64 - b));
        }
      }

      // Bytes at a byte boundary, or null.
      unsigned char * bytesAt(int pos, int n)
      {
        // Bytes in memory follow the bit order only on a little-endian host; there bit 16 starts
        // byte 2.
        if (!littleEndian || (pos & 7) || pos < 0 || n <= 0 || pos + 8 * n > count)
          return nullptr;
        flush();
        return reinterpret_cast<unsigned char *>(words) + pos / 8;
      }

      void flush()
      {
        if (word >= 0)
          words[word] = current;
        // Forgetting the word forces a reload, as the caller may now change the array directly.
        word = -1;
      }

    private:
      void select(int w)
      {
        if (w == word)
          return;
        flush();
        word = w;
        current = words[w];
      }

      BitArray & bits;
      quint64 * words;
      int count;
      int word = -1;
      quint64 current = 0;
  };

  class BitReader
  {
    public:
      explicit BitReader(const BitArray & bits) : bits(bits), words(bits.wordData()), count(bits.size()) {}

      bool holds(int pos, int n) const { return pos >= 0 && n > 0 && n <= 64 && pos + n <= count; }

      quint64 read(int pos, int n) const
      {
        if (!holds(pos, n))
          return bits.readBits(pos, n);
        const int w = pos >> 6, b = pos & 63;
        quint64 value = words[w] >> b;
        // b cannot be 0 here because n is at most 64, so the shift stays below 64.
        if (b + n > 64)
          value |= words[w + 1] << (64 - b);
        return value & lowMask(n);
      }

      bool test(int pos) const { return holds(pos, 1) ? (words[pos >> 6] >> (pos & 63)) & 1 : bits.testBit(pos); }

      const unsigned char * bytesAt(int pos, int n) const
      {
        if (!littleEndian || (pos & 7) || pos < 0 || n <= 0 || pos + 8 * n > count)
          return nullptr;
        return reinterpret_cast<const unsigned char *>(words) + pos / 8;
      }

    private:
      const BitArray & bits;
      const quint64 * words;
      int count;
  };

  // Two's complement of n bits, as the signed fields read it.
  inline int signExtended(quint64 value, int n)
  {
    // With n 4, value 13 has bit 3 set, so the bits above are filled and the result is -3.
    if (n < 64 && (value & (quint64(1) << (n - 1))))
      value |= ~quint64(0) << n;
    return int(qint64(value));
  }

  void storeUnsigned(void * member, int bytes, quint64 value)
  {
    switch (bytes) {
      case 1:
        *static_cast<quint8 *>(member) = quint8(value);
        break;
      case 2:
        *static_cast<quint16 *>(member) = quint16(value);
        break;
      case 4:
        *static_cast<quint32 *>(member) = quint32(value);
        break;
      default:
        *static_cast<quint64 *>(member) = value;
        break;
    }
  }

}

void FieldProgram::clear()
{
  exportSteps.clear();
  importSteps.clear();
  bounds.clear();
  conversions.clear();
  opaqueFields.clear();
  fixedBits = 0;
  resets.clear();
  resetBytes.clear();
}

void FieldProgram::compile(DataField & root, const void * record, size_t recordSize)
{
  clear();
  root.compile(*this);
  struct Range
  {
    char * begin;
    size_t length;
  };
  std::vector<Range> ranges;
  // The export list is enough to find the targets, since the steps missing from it are
  // after-import hooks, which point to no value.
  for (const Step & step : exportSteps) {
    size_t length = 0;
    switch (step.kind) {
      case UNSIGNED:
      case PLAIN_UNSIGNED:
        length = step.memberBytes;
        break;
      case SIGNED:
      case PLAIN_SIGNED:
        length = sizeof(int);
        break;
      case CONVERT:
        length = size_t(step.modelBytes);
        break;
      case BOOL:
        length = sizeof(bool);
        break;
      case CHARS:
        length = size_t(step.bits);
        break;
      case ZCHARS:
        length = size_t(step.bits) + 1;  // import writes the terminator
        break;
      // Hooks and opaque steps point to a field object, not to a value that can be copied.
      default:
        continue;
    }
    // Members of the record are the data itself and must not be reset between runs.
    if (!inside(step.target, length, record, recordSize))
      ranges.push_back({static_cast<char *>(step.target), length});
  }
  // One copy a run of working values: ranges less than a pointer apart join, so a
  // gap holds at most small values of the field, which then start each run as in a
  // new tree too.
  std::sort(ranges.begin(), ranges.end(), [](const Range & a, const Range & b) { return a.begin < b.begin; });
  // With 8-byte pointers, ints at offsets 0 and 8 join into one 12-byte run because 8 < 4 + 8; an
  // int at 24 starts a new one, since 24 is not below 12 + 8. max() covers a range that lies
  // within an earlier one.
  for (size_t i = 0; i < ranges.size();) {
    char * begin = ranges[i].begin;
    char * end = begin + ranges[i].length;
    size_t j = i + 1;
    for (; j < ranges.size() && ranges[j].begin < end + sizeof(void *); j++)
      end = std::max(end, ranges[j].begin + ranges[j].length);
    // The offset is taken before the bytes are appended, so it marks where this run's copy begins.
    resets.push_back({begin, resetBytes.size(), size_t(end - begin)});
    resetBytes.insert(resetBytes.end(), begin, end);
    i = j;
  }
}

// Starts a step without bounds, which the add methods then refine. For CHARS and ZCHARS bits holds
// a character count; hooks and opaque steps pass 0.
FieldProgram::Step FieldProgram::leaf(Kind kind, int bits, void * member, int memberBytes, bool zeroPadded)
{
  Step step;
  step.kind = kind;
  step.memberBytes = quint8(memberBytes);
  step.zeroPadded = zeroPadded;
  step.isSigned = false;
  step.bits = bits;
  step.modelBytes = 0;
  step.target = member;
  step.extra = noBounds;
  return step;
}

quint32 FieldProgram::addBounds(quint64 min, quint64 max, bool needed)
{
  // Returning noBounds lets a run skip the clamp; otherwise the result is the index in bounds.
  if (!needed)
    return noBounds;
  bounds.push_back({min, max});
  return quint32(bounds.size() - 1);
}

void FieldProgram::add(const Step & step)
{
  // Hooks belong to one direction; each other step goes into both lists, so the two keep the same
  // bit layout.
  if (step.kind != AFTER_IMPORT)
    exportSteps.push_back(step);
  if (step.kind != BEFORE_EXPORT)
    importSteps.push_back(step);
}

void FieldProgram::addUnsigned(int bits, void * member, int memberBytes, quint64 min, quint64 max)
{
  Q_ASSERT(memberBytes == 1 || memberBytes == 2 || memberBytes == 4 || memberBytes == 8);
  // Bounds equal to the full range of the member, such as 0 to 255 for one byte, can never clamp
  // and are not stored.
  const quint64 widest = memberBytes >= 8 ? ~quint64(0) : ((quint64(1) << (8 * memberBytes)) - 1);
  Step step = leaf(UNSIGNED, bits, member, memberBytes);
  step.extra = addBounds(min, max, min != 0 || max != widest);
  // The plain kind runs as one 32-bit load or store and a single run of bits, so it needs exactly
  // 4 bytes, no bounds and at most 64 bits.
  if (memberBytes == 4 && step.extra == noBounds && bits <= 64)
    step.kind = PLAIN_UNSIGNED;
  add(step);
  fixedBits += bits;
}

void FieldProgram::addSigned(int bits, int * member, int min, int max)
{
  Step step = leaf(SIGNED, bits, member);
  // Bounds are kept as quint64; widening through qint64 keeps the sign, and boundedSigned() casts
  // them back.
  step.extra = addBounds(quint64(qint64(min)), quint64(qint64(max)), min != INT_MIN || max != INT_MAX);
  if (step.extra == noBounds)
    step.kind = PLAIN_SIGNED;
  add(step);
  fixedBits += bits;
}

void FieldProgram::addBool(int bits, bool * member)
{
  add(leaf(BOOL, bits, member));
  fixedBits += bits;
}

void FieldProgram::addChars(int count, char * member, bool zeroPadded)
{
  add(leaf(CHARS, count, member, 0, zeroPadded));
  fixedBits += 8 * count;
}

void FieldProgram::addZChars(int count, char * member)
{
  add(leaf(ZCHARS, count, member));
  fixedBits += 8 * count;
}

void FieldProgram::addHooks(TransformedField * field, bool before)
{
  add(leaf(before ? BEFORE_EXPORT : AFTER_IMPORT, 0, field));
}

void FieldProgram::addOpaque(DataField * field)
{
  add(leaf(OPAQUE, 0, field));
  // Its width is not added to fixedBits; size() asks the field each time.
  opaqueFields.push_back(field);
}

bool FieldProgram::addConversion(TransformedField * field, const FieldProgram & inner,
                                 const ValueConversion * conversion, const int * image, int * model)
{
  return addConversion(field, inner, conversion, image, model, sizeof(int), nullptr, nullptr);
}

bool FieldProgram::addConversion(TransformedField * field, const FieldProgram & inner,
                                 const ValueConversion * conversion, const int * image, void * model,
                                 size_t modelBytes, ModelGetter get, ModelSetter set)
{
  // Returns false with nothing added when the conversion does not fit in one step. Accessors come
  // as a pair, because export needs the getter and import the setter.
  if (!get != !set)
    return false;
  // The inner field must be a single leaf, because only one step's width, sign and bounds are
  // carried over.
  if (inner.exportSteps.size() != 1 || !inner.opaqueFields.empty())
    return false;
  const Step & leafStep = inner.exportSteps[0];
  const bool isSigned = leafStep.kind == SIGNED || leafStep.kind == PLAIN_SIGNED;
  const bool isUnsigned = leafStep.kind == UNSIGNED || leafStep.kind == PLAIN_UNSIGNED;
  // The image passes through an int, so an unsigned leaf must have a member of that size.
  if (!isSigned && !(isUnsigned && leafStep.memberBytes == sizeof(int)))
    return false;
  if (leafStep.bits > 64)
    return false;
  Step step = leaf(CONVERT, leafStep.bits, model);
  step.isSigned = isSigned;
  step.modelBytes = int(modelBytes);
  // For CONVERT extra is the index of the entry pushed below; the bounds index moves into that
  // entry.
  step.extra = quint32(conversions.size());
  quint32 imageBounds = noBounds;
  if (leafStep.extra != noBounds) {
    // The index refers to inner's own list, so the bounds are copied into this program.
    const Bounds & b = inner.bounds[leafStep.extra];
    imageBounds = addBounds(b.min, b.max, true);
  }
  conversions.push_back({*conversion, field, image, get, set, imageBounds});
  add(step);
  fixedBits += inner.fixedBits;
  return true;
}

int FieldProgram::size() const
{
  int result = fixedBits;
  for (const DataField * field : opaqueFields)
    result += field->size();
  return result;
}

void FieldProgram::restoreWorkingValues() const
{
  const char * bytes = resetBytes.data();
  for (const Reset & reset : resets) {
    // A constant length lets the compiler turn the small copy into a plain load and store.
    if (reset.length == sizeof(int))
      std::memcpy(reset.member, bytes + reset.offset, sizeof(int));
    else
      std::memcpy(reset.member, bytes + reset.offset, reset.length);
  }
}

// Upper bound first, as the fields clamp.
quint64 FieldProgram::bounded(quint64 value, quint32 index) const
{
  if (index == noBounds)
    return value;
  const Bounds & b = bounds[index];
  if (value > b.max)
    value = b.max;
  if (value < b.min)
    value = b.min;
  return value;
}

qint64 FieldProgram::boundedSigned(qint64 value, quint32 index) const
{
  if (index == noBounds)
    return value;
  const Bounds & b = bounds[index];
  if (value > qint64(b.max))
    value = qint64(b.max);
  if (value < qint64(b.min))
    value = qint64(b.min);
  return value;
}

// The run loops dispatch on the kind of each step. With GCC and Clang every step
// ends in a jump of its own to the code of the next (threaded code), which the
// processor predicts far better than the one jump of a switch.
#if defined(__GNUC__)
#define PL_THREADED_STEPS 1
#else
#define PL_THREADED_STEPS 0
#endif

void FieldProgram::exportBits(BitArray & bits, int & position) const
{
  // Working values changed by an earlier run would otherwise carry over into this one.
  restoreWorkingValues();
  int pos = position;
  const signed char * toIndex = zcharTables().toIndex;
  // Its destructor flushes the last word, so the array is complete only once the method returns.
  BitWriter out(bits);

  auto unsignedStep = [&](const Step & step) {
    const quint64 value = bounded(loadUnsigned(step.target, step.memberBytes), step.extra);
    const int n = step.bits;
    // write() takes at most 64 bits: with n 100 the value fills the first 64 and the loop adds 36
    // zero bits.
    out.write(pos, n > 64 ? 64 : n, value);
    for (int i = 64; i < n; i += 64)
      out.write(pos + i, n - i > 64 ? 64 : n - i, 0);
    pos += n;
  };
  auto plainUnsignedStep = [&](const Step & step) {
    out.write(pos, step.bits, *static_cast<const quint32 *>(step.target));
    pos += step.bits;
  };
  auto signedStep = [&](const Step & step) {
    // The writer keeps only the low bits, so -3 in 4 bits is stored as 13, which signExtended()
    // turns back.
    out.write(pos, step.bits, quint64(boundedSigned(*static_cast<const int *>(step.target), step.extra)));
    pos += step.bits;
  };
  auto plainSignedStep = [&](const Step & step) {
    out.write(pos, step.bits, quint64(qint64(*static_cast<const int *>(step.target))));
    pos += step.bits;
  };
  auto boolStep = [&](const Step & step) {
    out.write(pos, step.bits, *static_cast<const bool *>(step.target) ? 1 : 0);
    pos += step.bits;
  };
  auto charsStep = [&](const Step & step) {
    const char * text = static_cast<const char *>(step.target);
    const int n = step.bits;
    const bool zchar = step.kind == ZCHARS;
    int length = n;
    // Text stops at its first NUL and the rest of the field is written as zero; a CHARS field
    // without zeroPadded is copied in full, including what follows a NUL.
    if (zchar || step.zeroPadded) {
      length = 0;
      while (length < n && text[length])
        length++;
    }
    // bytesAt() has flushed the pending word, so the bytes may be stored straight into the array.
    if (unsigned char * bytes = out.bytesAt(pos, n)) {
      for (int j = 0; j < n; j++) {
        const unsigned char c = (unsigned char)text[j];
        bytes[j] = j < length ? (zchar ? (unsigned char)toIndex[c] : c) : 0;
      }
    }
    else {
      for (int j = 0; j < n; j++) {
        const unsigned char c = (unsigned char)text[j];
        out.write(pos + 8 * j, 8, j < length ? (zchar ? (unsigned char)toIndex[c] : c) : 0);
      }
    }
    pos += 8 * n;
  };
  auto beforeExportStep = [&](const Step & step) {
    // hooks set values, never bits
    static_cast<TransformedField *>(step.target)->beforeExport();
  };
  auto opaqueStep = [&](const Step & step) {
    // The field writes to the array itself and needs the pending bits there. It moves pos on its
    // own.
    out.flush();
    static_cast<DataField *>(step.target)->ExportBits(bits, pos);
  };
  auto convertStep = [&](const Step & step) {
    const Conversion & c = conversions[step.extra];
    const int value = c.get ? c.get(step.target) : *static_cast<const int *>(step.target);
    int image = 0;
    // A value that cannot be stored: the field reports it and chooses what is stored.
    if (!c.conversion.toImage(value, image)) {
      // The choice made by beforeExport() is read from the member that c.image points to, and is
      // still clamped below.
      c.field->beforeExport();
      image = *c.image;
    }
    if (step.isSigned)
      out.write(pos, step.bits, quint64(boundedSigned(image, c.bounds)));
    else
      out.write(pos, step.bits, bounded(quint32(image), c.bounds));
    pos += step.bits;
  };

  const Step * step = exportSteps.data();
  const Step * const end = step + exportSteps.size();
#if PL_THREADED_STEPS
  // Indexed by the numeric kind, so the order must follow the Kind enum; a new kind needs a label
  // here and in importBits(). CHARS and ZCHARS share charsKind, and AFTER_IMPORT, which add()
  // keeps out of this list, maps to nextKind.
  static const void * const kinds[] = {&&unsignedKind, &&plainUnsignedKind, &&signedKind, &&plainSignedKind,
                                       &&boolKind,     &&charsKind,         &&charsKind,  &&beforeExportKind,
                                       &&nextKind,     &&opaqueKind,        &&convertKind};
  // Checks the number of labels, not their order, and relies on CONVERT being the last kind.
  static_assert(sizeof(kinds) / sizeof(kinds[0]) == CONVERT + 1, "a label for every kind");
#define PL_NEXT_STEP()                 \
  do {                                 \
    if (++step == end)                 \
      goto finished;                   \
    goto *kinds[step->kind];           \
  } while (0)
  // The jump reads the first step, so an empty program must leave before it.
  if (step == end)
    goto finished;
  goto *kinds[step->kind];
unsignedKind:
  unsignedStep(*step);
  PL_NEXT_STEP();
plainUnsignedKind:
  plainUnsignedStep(*step);
  PL_NEXT_STEP();
signedKind:
  signedStep(*step);
  PL_NEXT_STEP();
plainSignedKind:
  plainSignedStep(*step);
  PL_NEXT_STEP();
boolKind:
  boolStep(*step);
  PL_NEXT_STEP();
charsKind:
  charsStep(*step);
  PL_NEXT_STEP();
beforeExportKind:
  beforeExportStep(*step);
  PL_NEXT_STEP();
opaqueKind:
  opaqueStep(*step);
  PL_NEXT_STEP();
convertKind:
  convertStep(*step);
  PL_NEXT_STEP();
nextKind:
  PL_NEXT_STEP();
finished:
#undef PL_NEXT_STEP
#else
  for (; step != end; ++step) {
    switch (step->kind) {
      case UNSIGNED:
        unsignedStep(*step);
        break;
      case PLAIN_UNSIGNED:
        plainUnsignedStep(*step);
        break;
      case SIGNED:
        signedStep(*step);
        break;
      case PLAIN_SIGNED:
        plainSignedStep(*step);
        break;
      case BOOL:
        boolStep(*step);
        break;
      case CHARS:
      case ZCHARS:
        charsStep(*step);
        break;
      case BEFORE_EXPORT:
        beforeExportStep(*step);
        break;
      case OPAQUE:
        opaqueStep(*step);
        break;
      case CONVERT:
        convertStep(*step);
        break;
      default:
        break;
    }
  }
#endif
  position = pos;
}

void FieldProgram::importBits(const BitArray & bits, int & position) const
{
  restoreWorkingValues();
  int pos = position;
  const char * toChar = zcharTables().toChar;
  BitReader in(bits);

  auto unsignedStep = [&](const Step & step) {
    const int n = step.bits;
    // No bounds on import: the stored bits are taken as they are, cut to the width of the member.
    // Beyond 64 bits the rest is skipped.
    storeUnsigned(step.target, step.memberBytes, in.read(pos, n > 64 ? 64 : n));
    pos += n;
  };
  auto plainUnsignedStep = [&](const Step & step) {
    *static_cast<quint32 *>(step.target) = quint32(in.read(pos, step.bits));
    pos += step.bits;
  };
  auto signedStep = [&](const Step & step) {
    *static_cast<int *>(step.target) = signExtended(in.read(pos, step.bits), step.bits);
    pos += step.bits;
  };
  // Only the first bit counts; the others of a wider field are skipped.
  auto boolStep = [&](const Step & step) {
    *static_cast<bool *>(step.target) = in.test(pos);
    pos += step.bits;
  };
  auto charsStep = [&](const Step & step) {
    char * text = static_cast<char *>(step.target);
    const int n = step.bits;
    // Exactly n characters are copied and no terminator is added, unlike in zcharsStep.
    if (const unsigned char * bytes = in.bytesAt(pos, n)) {
      std::memcpy(text, bytes, size_t(n));
    }
    else {
      for (int j = 0; j < n; j++)
        text[j] = char(in.read(pos + 8 * j, 8));
    }
    pos += 8 * n;
  };
  auto zcharsStep = [&](const Step & step) {
    char * text = static_cast<char *>(step.target);
    const int n = step.bits;
    if (const unsigned char * bytes = in.bytesAt(pos, n)) {
      for (int j = 0; j < n; j++)
        text[j] = toChar[bytes[j]];
    }
    else {
      for (int j = 0; j < n; j++)
        text[j] = toChar[in.read(pos + 8 * j, 8)];
    }
    // Needs n + 1 bytes in the member, which compile() allows for.
    text[n] = '\0';
    // Trailing spaces become NULs, so A, B, space, space gives "AB" and an all-space text becomes
    // empty. Zero padding decodes to spaces and goes the same way.
    for (int j = n - 1; j >= 0 && text[j] == ' '; j--)
      text[j] = '\0';
    pos += 8 * n;
  };
  auto afterImportStep = [&](const Step & step) { static_cast<TransformedField *>(step.target)->afterImport(); };
  // The reader holds no pending state, so unlike on export nothing has to be flushed first.
  auto opaqueStep = [&](const Step & step) { static_cast<DataField *>(step.target)->ImportBits(bits, pos); };
  auto convertStep = [&](const Step & step) {
    const quint64 value = in.read(pos, step.bits);
    const int image = step.isSigned ? signExtended(value, step.bits) : int(quint32(value));
    const Conversion & c = conversions[step.extra];
    if (c.set) {
      // The setter takes a finished value, so the model is built in a local first; without
      // accessors the conversion writes into the target directly.
      int model = 0;
      c.conversion.toModel(image, model);
      c.set(step.target, model);
    }
    else {
      c.conversion.toModel(image, *static_cast<int *>(step.target));
    }
    pos += step.bits;
  };

  const Step * step = importSteps.data();
  const Step * const end = step + importSteps.size();
#if PL_THREADED_STEPS
  // Same order as in exportBits(), but both signed kinds share a label because import applies no
  // bounds, ZCHARS has its own decoding, and BEFORE_EXPORT maps to nextKind.
  static const void * const kinds[] = {&&unsignedKind, &&plainUnsignedKind, &&signedKind, &&signedKind,
                                       &&boolKind,     &&charsKind,         &&zcharsKind, &&nextKind,
                                       &&afterImportKind, &&opaqueKind,     &&convertKind};
  static_assert(sizeof(kinds) / sizeof(kinds[0]) == CONVERT + 1, "a label for every kind");
#define PL_NEXT_STEP()                 \
  do {                                 \
    if (++step == end)                 \
      goto finished;                   \
    goto *kinds[step->kind];           \
  } while (0)
  if (step == end)
    goto finished;
  goto *kinds[step->kind];
unsignedKind:
  unsignedStep(*step);
  PL_NEXT_STEP();
plainUnsignedKind:
  plainUnsignedStep(*step);
  PL_NEXT_STEP();
signedKind:
  signedStep(*step);
  PL_NEXT_STEP();
boolKind:
  boolStep(*step);
  PL_NEXT_STEP();
charsKind:
  charsStep(*step);
  PL_NEXT_STEP();
zcharsKind:
  zcharsStep(*step);
  PL_NEXT_STEP();
afterImportKind:
  afterImportStep(*step);
  PL_NEXT_STEP();
opaqueKind:
  opaqueStep(*step);
  PL_NEXT_STEP();
convertKind:
  convertStep(*step);
  PL_NEXT_STEP();
nextKind:
  PL_NEXT_STEP();
finished:
#undef PL_NEXT_STEP
#else
  // Must treat each kind as the label table above does, since only one of the two is built.
  for (; step != end; ++step) {
    switch (step->kind) {
      case UNSIGNED:
        unsignedStep(*step);
        break;
      case PLAIN_UNSIGNED:
        plainUnsignedStep(*step);
        break;
      case SIGNED:
      case PLAIN_SIGNED:
        signedStep(*step);
        break;
      case BOOL:
        boolStep(*step);
        break;
      case CHARS:
        charsStep(*step);
        break;
      case ZCHARS:
        zcharsStep(*step);
        break;
      case AFTER_IMPORT:
        afterImportStep(*step);
        break;
      case OPAQUE:
        opaqueStep(*step);
        break;
      case CONVERT:
        convertStep(*step);
        break;
      default:
        break;
    }
  }
#endif
  position = pos;
}
