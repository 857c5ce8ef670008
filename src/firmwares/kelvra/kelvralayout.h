#pragma once

#include "boards.h"

#include <QString>

#include <climits>
#include <cstdint>
#include <type_traits>

class DataField;
class StructField;
class ConversionTable;
class RawSource;
class RawSwitch;

// Board, data version and variant word of one record layout, with the board
// groups and version rules that the layout tables test.
struct LayoutContext
{
  Board::Type board;
  unsigned version;
  unsigned variant;

  bool is8bit() const { return board >= Board::BOARD_TYPE_9X && board <= Board::BOARD_TYPE_TORVEK9X; }
  bool is32bit() const { return board >= Board::BOARD_TYPE_SKY9X && board <= Board::BOARD_TYPE_X_LITE; }
  bool isSky9x() const { return board >= Board::BOARD_TYPE_SKY9X && board <= Board::BOARD_TYPE_AR9X; }
  bool isTaranis() const
  {
    return (board >= Board::BOARD_TYPE_X7 && board <= Board::BOARD_TYPE_X9E) || board == Board::BOARD_TYPE_X_LITE;
  }
  bool isX9() const { return board >= Board::BOARD_TYPE_X9D && board <= Board::BOARD_TYPE_X9E; }
  bool isX9E() const { return board == Board::BOARD_TYPE_X9E; }
  bool isX10() const { return board == Board::BOARD_TYPE_X10; }
  bool isHorus() const { return board == Board::BOARD_TYPE_X12S || board == Board::BOARD_TYPE_X10; }
  bool isTaranisOrHorus() const { return board >= Board::BOARD_TYPE_X7 && board <= Board::BOARD_TYPE_X_LITE; }
  bool isX9OrHorus() const { return board >= Board::BOARD_TYPE_X9D && board <= Board::BOARD_TYPE_X10; }
  bool is9x() const { return board == Board::BOARD_TYPE_9X; }
  bool is9x128() const { return board == Board::BOARD_TYPE_9X128; }
  bool isMega() const { return board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X; }
  bool is9xOr9x128() const { return is9x() || is9x128(); }

  bool from(unsigned v) const { return version >= v; }
  bool upTo(unsigned v) const { return version <= v; }
  bool between(unsigned low, unsigned high) const { return version >= low && version <= high; }
  bool at(unsigned v) const { return version == v || (v == 218 && version > 218); }

  // Form B of the global-variable parameters: 214 on, or 213 on an 8-bit board.
  bool formB() const { return version >= 214 || (version == 213 && is8bit()); }
  bool formA() const { return !formB(); }
  // 9X, or 9X128 from 215.
  bool nineXRule() const { return is9x() || (is9x128() && version >= 215); }
  // MEGA2560 / Torvek9x from 213, or 9X128 at 213 and 214.
  bool extended8bitRule() const
  {
    return (isMega() && version >= 213) || (is9x128() && (version == 213 || version == 214));
  }

  int capability(Board::Capability capability) const;
  // Calibration / analog count of the settings record and the sources table.
  int analogCount() const;
  // Pots plus sliders as the pot warnings count them (4 sliders on the X10).
  int potsAndSliders() const;
};

// A condition of a layout table row.
using LayoutCondition = bool (*)(const LayoutContext&);

// One row of a layout table: rows that share a `row` number are alternatives
// of which the first whose condition holds is built; a null condition always holds.
template <class Owner>
struct LayoutRow
{
  int row;
  LayoutCondition when;
  void (*build)(Owner& owner, class LayoutBuilder& builder);
};

// Appends the fields of a layout to a struct, choosing the field template by
// width at run time so that layouts are written as tables.
class LayoutBuilder
{
  public:
    LayoutBuilder(DataField* parent, StructField& target, const LayoutContext& context) :
      parent(parent),
      target(target),
      context(context)
    {
    }

    const LayoutContext& ctx() const { return context; }
    DataField* owner() const { return parent; }

    template <class Owner, size_t N>
    void build(Owner& owner, const LayoutRow<Owner> (&rows)[N])
    {
      build(owner, rows, N);
    }

    template <class Owner>
    void build(Owner& owner, const LayoutRow<Owner>* rows, size_t count)
    {
      bool rowDone = false;
      for (size_t i = 0; i < count; i++) {
        if (i > 0 && rows[i].row != rows[i - 1].row)
          rowDone = false;
        if (rowDone)
          continue;
        if (!rows[i].when || rows[i].when(context)) {
          rowDone = true;
          if (rows[i].build)
            rows[i].build(owner, *this);
        }
      }
    }

    void append(DataField* field);

    void unsignedField(int bits, unsigned& member, const char* name = "Unsigned", unsigned min = 0,
                       unsigned max = UINT_MAX);
    void unsignedField(int bits, int& member, const char* name = "Unsigned")
    {
      unsignedField(bits, reinterpret_cast<unsigned&>(member), name);
    }
    void signedField(int bits, int& member, const char* name = "Signed");
    void signedField(int bits, unsigned& member, const char* name = "Signed")
    {
      signedField(bits, reinterpret_cast<int&>(member), name);
    }
    void boolField(int bits, bool& member);
    void zcharField(int chars, char* member, const char* name = "ZChar");
    void charField(int chars, char* member, bool stopAtEnd, const char* name);
    void spare(int bits);
    void sourceField(int bits, RawSource& source, unsigned variant, unsigned long flags = 0);
    void switchField(int bits, RawSwitch& swtch, unsigned long flags = 0);
    void telemetrySourceField(int bits, RawSource& source);
    void switchesWarningField(int bits, uint64_t& member);

    // ConversionField over a table.
    void tableField(bool isSigned, int bits, int& member, ConversionTable* table, const char* name,
                    const QString& errorText);
    void tableField(bool isSigned, int bits, unsigned& member, ConversionTable* table, const char* name,
                    const QString& errorText)
    {
      tableField(isSigned, bits, reinterpret_cast<int&>(member), table, name, errorText);
    }
    // ConversionField in its shift / scale form.
    void shiftedField(bool isSigned, int bits, int& member, int shift, int scale = 0, int min = INT_MIN,
                      int max = INT_MAX, const char* name = "Signed shifted");
    void shiftedField(bool isSigned, int bits, unsigned& member, int shift, int scale = 0, int min = INT_MIN,
                      int max = INT_MAX, const char* name = "Signed shifted")
    {
      shiftedField(isSigned, bits, reinterpret_cast<int&>(member), shift, scale, min, max, name);
    }
    // ConversionField with export and import functions.
    void functionField(bool isSigned, int bits, int& member, int (*exportFunc)(int), int (*importFunc)(int));

    // An enumeration member stored as an integer of `bits` bits.
    template <class E>
    void enumField(int bits, E& member, bool isSigned = false)
    {
      static_assert(std::is_enum<E>::value, "enumeration expected");
      appendEnum(bits, isSigned, [](void* m) { return static_cast<int>(*static_cast<E*>(m)); },
                 [](void* m, int v) { *static_cast<E*>(m) = static_cast<E>(v); }, &member);
    }

  private:
    void appendEnum(int bits, bool isSigned, int (*get)(void*), void (*set)(void*, int), void* member);

    DataField* parent;
    StructField& target;
    LayoutContext context;
};
