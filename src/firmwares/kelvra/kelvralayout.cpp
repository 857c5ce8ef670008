/*
 * Builds record fields whose width is known only at run time, although the field classes take it
 * as a template argument. Widths that vary freely go through arrays of constructor functions
 * indexed by the bit count; the other kinds use a switch over the few sizes they support.
 * LayoutBuilder methods create a field with the builder's parent and append it to the target
 * struct, so the order of calls is the order of the fields. Enumerations take a detour through an
 * int working value that is copied in before an export and out after an import.
 */
#include "kelvralayout.h"

#include "kelvrafields.h"

#include <array>
#include <memory>
#include <utility>

int LayoutContext::capability(Board::Capability capability) const
{
  return Boards::getCapability(board, capability);
}

// Adds the 4 sticks to the pots, sliders and axes of the board. A Taranis other than the X9E has a
// fixed 6 for sticks and pots up to version 215, so old records keep their size. With 3 pots, 2
// sliders and no axes it counts 6 + 2 = 8 at 215 and 4 + 3 + 2 = 9 at 216.
int LayoutContext::analogCount() const
{
  int pots = (isTaranis() && !isX9E() && version <= 215) ? 6 : 4 + capability(Board::BCAP_POTS);
  // The X10 counts are fixed here and do not follow its capabilities, so changing those leaves
  // this part of the record size alone.
  int sliders = isX10() ? 4 : capability(Board::BCAP_SLIDERS);
  int axes = isX10() ? 2 : capability(Board::BCAP_JS_AXES);
  return pots + sliders + axes;
}

// Unlike analogCount(), this leaves out sticks and axes and has no version rule, so the two counts
// are not interchangeable.
int LayoutContext::potsAndSliders() const
{
  return capability(Board::BCAP_POTS) + (isX10() ? 4 : capability(Board::BCAP_SLIDERS));
}

namespace {

// Tables of constructors indexed by width, so that a layout can name the width
// of a field as data.
template <int N>
struct UnsignedMaker
{
  // The signature must not depend on N: makerTable() keeps the functions of all widths in one
  // array with a single pointer type.
  static DataField* make(DataField* parent, unsigned& member, const char* name, unsigned min, unsigned max)
  {
    return new UnsignedField<N>(parent, member, min, max, name);
  }
};

template <int N>
struct SignedMaker
{
  static DataField* make(DataField* parent, int& member, const char* name)
  {
    return new SignedField<N>(parent, member, name);
  }
};

template <int N>
struct SpareMaker
{
  static DataField* make(DataField* parent) { return new SpareBitsField<N>(parent); }
};

template <int N>
struct UnsignedTableMaker
{
  static DataField* make(DataField* parent, int& member, ConversionTable* table, const char* name,
                         const QString& error)
  {
    return new ConversionField<UnsignedField<N>>(parent, member, table, name, error);
  }
};

template <int N>
struct SignedTableMaker
{
  static DataField* make(DataField* parent, int& member, ConversionTable* table, const char* name,
                         const QString& error)
  {
    return new ConversionField<SignedField<N>>(parent, member, table, name, error);
  }
};

template <int N>
struct UnsignedShiftMaker
{
  static DataField* make(DataField* parent, int& member, int shift, int scale, int min, int max, const char* name)
  {
    return new ConversionField<UnsignedField<N>>(parent, member, shift, scale, min, max, name);
  }
};

template <int N>
struct SignedShiftMaker
{
  static DataField* make(DataField* parent, int& member, int shift, int scale, int min, int max, const char* name)
  {
    return new ConversionField<SignedField<N>>(parent, member, shift, scale, min, max, name);
  }
};

template <int N>
struct UnsignedFunctionMaker
{
  static DataField* make(DataField* parent, int& member, int (*exportFunc)(int), int (*importFunc)(int))
  {
    return new ConversionField<UnsignedField<N>>(parent, member, exportFunc, importFunc);
  }
};

template <int N>
struct SignedFunctionMaker
{
  static DataField* make(DataField* parent, int& member, int (*exportFunc)(int), int (*importFunc)(int))
  {
    return new ConversionField<SignedField<N>>(parent, member, exportFunc, importFunc);
  }
};

// Puts a null entry in front so that the index equals the width. The sequence 0 to 31 becomes
// widths 1 to 32, which gives 33 entries.
template <template <int> class Maker, int... Ns>
constexpr auto makerTable(std::integer_sequence<int, Ns...>)
{
  using Fn = decltype(&Maker<1>::make);
  return std::array<Fn, sizeof...(Ns) + 1>{{nullptr, &Maker<Ns + 1>::make...}};
}

constexpr auto unsignedMakers = makerTable<UnsignedMaker>(std::make_integer_sequence<int, 32>());
constexpr auto signedMakers = makerTable<SignedMaker>(std::make_integer_sequence<int, 32>());
constexpr auto spareMakers = makerTable<SpareMaker>(std::make_integer_sequence<int, 32>());
// Conversion fields go up to 16 bits. A wider one needs a longer sequence here, which instantiates
// a further field class for each added width.
constexpr auto unsignedTableMakers = makerTable<UnsignedTableMaker>(std::make_integer_sequence<int, 16>());
constexpr auto signedTableMakers = makerTable<SignedTableMaker>(std::make_integer_sequence<int, 16>());
constexpr auto unsignedShiftMakers = makerTable<UnsignedShiftMaker>(std::make_integer_sequence<int, 16>());
constexpr auto signedShiftMakers = makerTable<SignedShiftMaker>(std::make_integer_sequence<int, 16>());
constexpr auto unsignedFunctionMakers = makerTable<UnsignedFunctionMaker>(std::make_integer_sequence<int, 16>());
constexpr auto signedFunctionMakers = makerTable<SignedFunctionMaker>(std::make_integer_sequence<int, 16>());

template <class Table>
auto maker(const Table& table, int bits)
{
  // Entry 0 exists but is null, hence the strict lower bound. The assertion is active in debug
  // builds, so layouts must themselves keep to the widths of the table they use.
  Q_ASSERT(bits > 0 && bits < int(table.size()));
  return table[bits];
}

// Working value of an enumeration member; a base so that it exists before the
// inner field is bound to it.
struct EnumValue
{
  int value = 0;
  std::unique_ptr<DataField> inner;
};

// An enumeration member seen through an int working value.
class EnumField : private EnumValue, public TransformedField
{
  public:
    // Base classes are built in the order of declaration, so value and inner exist before
    // TransformedField receives *inner. Swapping the two bases would pass on a field that is not
    // there yet.
    EnumField(DataField* parent, int bits, bool isSigned, int (*get)(void*), void (*set)(void*, int), void* member) :
      EnumValue{0, makeInner(parent, value, bits, isSigned)},
      TransformedField(parent, *inner),
      get(get),
      set(set),
      member(member)
    {
    }

    // The inner field sees value and not the enumeration, so the member must be copied in before
    // encoding and written back after decoding.
    void beforeExport() override { value = get(member); }
    void afterImport() override { set(member, value); }

  private:
    // Static because it runs while the bases are still being built. The reference it receives is
    // the value in EnumValue, to which the inner field stays bound.
    static std::unique_ptr<DataField> makeInner(DataField* parent, int& value, int bits, bool isSigned)
    {
      if (isSigned)
        return std::unique_ptr<DataField>(maker(signedMakers, bits)(parent, value, "Signed"));
      // Signed and unsigned int may share storage, so one working value serves both cases. The
      // limits 0 and UINT_MAX span the whole unsigned range.
      return std::unique_ptr<DataField>(
        maker(unsignedMakers, bits)(parent, reinterpret_cast<unsigned&>(value), "Unsigned", 0, UINT_MAX));
    }

    int (*get)(void*);
    void (*set)(void*, int);
    // A plain pointer into the record, so the record has to stay in place for as long as the field
    // is used.
    void* member;
};

}  // namespace

// New fields get `parent` as their parent but are stored in `target`; the two can differ, as when
// a transformed field fills its internal struct.
void LayoutBuilder::append(DataField* field)
{
  target.Append(field);
}

void LayoutBuilder::unsignedField(int bits, unsigned& member, const char* name, unsigned min, unsigned max)
{
  append(maker(unsignedMakers, bits)(parent, member, name, min, max));
}

void LayoutBuilder::signedField(int bits, int& member, const char* name)
{
  append(maker(signedMakers, bits)(parent, member, name));
}

// Supports 1, 2 and 8 bits. Another width needs a case of its own, since the default branch builds
// the 8-bit field.
void LayoutBuilder::boolField(int bits, bool& member)
{
  switch (bits) {
    case 1:
      append(new BoolField<1>(parent, member));
      break;
    case 2:
      append(new BoolField<2>(parent, member));
      break;
    default:
      Q_ASSERT(bits == 8);
      append(new BoolField<8>(parent, member));
      break;
  }
}

// Lengths are template arguments, so just the listed ones can be built. A layout with a new length
// needs a PL_ZCHAR line first; an unlisted one appends nothing.
void LayoutBuilder::zcharField(int chars, char* member, const char* name)
{
  switch (chars) {
#define PL_ZCHAR(N)                                      \
  case N:                                                \
    append(new ZCharField<N>(parent, member, name)); \
    break;
    PL_ZCHAR(3)
    PL_ZCHAR(4)
    PL_ZCHAR(6)
    PL_ZCHAR(8)
    PL_ZCHAR(10)
    PL_ZCHAR(12)
    PL_ZCHAR(15)
#undef PL_ZCHAR
    default:
      Q_ASSERT(false);
  }
}

void LayoutBuilder::charField(int chars, char* member, bool stopAtEnd, const char* name)
{
  switch (chars) {
#define PL_CHARS(N)                                                \
  case N:                                                          \
    append(new CharField<N>(parent, member, stopAtEnd, name)); \
    break;
    PL_CHARS(2)
    PL_CHARS(6)
    PL_CHARS(8)
    PL_CHARS(10)
    PL_CHARS(17)
    PL_CHARS(216)
    PL_CHARS(610)
#undef PL_CHARS
    default:
      Q_ASSERT(false);
  }
}

// A run of 70 bits becomes chunks of 32, 32 and 6, because the spare table ends at 32. A count of
// zero adds no field.
void LayoutBuilder::spare(int bits)
{
  // Reserved bits are all zero, so a wide run is laid out in 32-bit chunks.
  while (bits > 0) {
    int chunk = bits > 32 ? 32 : bits;
    append(maker(spareMakers, chunk)(parent));
    bits -= chunk;
  }
}

// Board and version come from the context, but the variant is the caller's argument and is not
// replaced by context.variant.
void LayoutBuilder::sourceField(int bits, RawSource& source, unsigned variant, unsigned long flags)
{
  const Board::Type board = context.board;
  const unsigned version = context.version;
  switch (bits) {
#define PL_SOURCE(N)                                                                 \
  case N:                                                                            \
    append(new SourceField<N>(parent, source, board, version, variant, flags)); \
    break;
    PL_SOURCE(6)
    PL_SOURCE(8)
    PL_SOURCE(10)
    PL_SOURCE(16)
#undef PL_SOURCE
    default:
      Q_ASSERT(false);
  }
}

void LayoutBuilder::switchField(int bits, RawSwitch& swtch, unsigned long flags)
{
  const Board::Type board = context.board;
  const unsigned version = context.version;
  switch (bits) {
#define PL_SWITCH(N)                                                       \
  case N:                                                                  \
    append(new SwitchField<N>(parent, swtch, board, version, flags)); \
    break;
    PL_SWITCH(6)
    PL_SWITCH(8)
    PL_SWITCH(9)
#undef PL_SWITCH
    default:
      Q_ASSERT(false);
  }
}

void LayoutBuilder::telemetrySourceField(int bits, RawSource& source)
{
  Q_ASSERT(bits == 8);
  append(new TelemetrySourceField<8>(parent, source, context.board, context.version));
}

// The member is a 64-bit mask whatever the stored width; the width picks the template for the
// layout being built.
void LayoutBuilder::switchesWarningField(int bits, uint64_t& member)
{
  const Board::Type board = context.board;
  const unsigned version = context.version;
  switch (bits) {
#define PL_WARNING(N)                                                              \
  case N:                                                                          \
    append(new SwitchesWarningField<N>(parent, member, board, version)); \
    break;
    PL_WARNING(8)
    PL_WARNING(16)
    PL_WARNING(32)
    PL_WARNING(64)
#undef PL_WARNING
    default:
      Q_ASSERT(false);
  }
}

// The signed flag selects the type of the stored integer; the member is an int either way. Both
// tables take widths from 1 to 16.
void LayoutBuilder::tableField(bool isSigned, int bits, int& member, ConversionTable* table, const char* name,
                               const QString& errorText)
{
  if (isSigned)
    append(maker(signedTableMakers, bits)(parent, member, table, name, errorText));
  else
    append(maker(unsignedTableMakers, bits)(parent, member, table, name, errorText));
}

void LayoutBuilder::shiftedField(bool isSigned, int bits, int& member, int shift, int scale, int min, int max,
                                 const char* name)
{
  if (isSigned)
    append(maker(signedShiftMakers, bits)(parent, member, shift, scale, min, max, name));
  else
    append(maker(unsignedShiftMakers, bits)(parent, member, shift, scale, min, max, name));
}

// The converters are plain function pointers, so a layout can pass a lambda here only if it
// captures nothing.
void LayoutBuilder::functionField(bool isSigned, int bits, int& member, int (*exportFunc)(int),
                                  int (*importFunc)(int))
{
  if (isSigned)
    append(maker(signedFunctionMakers, bits)(parent, member, exportFunc, importFunc));
  else
    append(maker(unsignedFunctionMakers, bits)(parent, member, exportFunc, importFunc));
}

// The enumeration type is already erased: enumField() supplies get and set functions that cast the
// void pointer back. They must match the type of `member`, which is why this method is private.
void LayoutBuilder::appendEnum(int bits, bool isSigned, int (*get)(void*), void (*set)(void*, int), void* member)
{
  append(new EnumField(parent, bits, isSigned, get, set, member));
}
