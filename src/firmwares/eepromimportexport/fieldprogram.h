#pragma once

#include "bitarray.h"
#include "valueconversion.h"

#include <QtGlobal>

#include <cstddef>
#include <vector>

class DataField;
class TransformedField;

// A record layout as a flat list of steps, compiled once from a field tree and
// run for every record instead of walking the tree. The tree stays the
// description: each field appends its own steps (DataField::compile), hooks of
// transformed fields run as calls to the field, and a field kind that has no
// steps of its own runs as one call to its ExportBits / ImportBits.
// A program is bound to the members its tree is bound to.
class FieldProgram
{
  public:
    // Compiles the tree under `root`. Members bound outside the record at
    // `record` (the working values of transformed fields) go back to the values
    // they hold now before every run, as in a tree built for each record.
    void compile(DataField & root, const void * record, size_t recordSize);
    void clear();

    // Bits of the record as the tree would count them.
    int size() const;
    // True when size() depends on the values of the bound record.
    bool sizeVaries() const { return !opaqueFields.empty(); }
    bool isEmpty() const { return exportSteps.empty(); }

    // Runs the beforeExport hooks and writes size() bits at `pos`.
    void exportBits(BitArray & bits, int & pos) const;
    // Reads the bits at `pos` and runs the afterImport hooks.
    void importBits(const BitArray & bits, int & pos) const;

    // Steps of the fields, appended by DataField::compile() in tree order.
    void addUnsigned(int bits, void * member, int memberBytes, quint64 min, quint64 max);
    void addSigned(int bits, int * member, int min, int max);
    void addBool(int bits, bool * member);
    void addChars(int count, char * member, bool zeroPadded);
    void addZChars(int count, char * member);
    void addHooks(TransformedField * field, bool before);
    void addOpaque(DataField * field);
    // A conversion field whose inner field compiled to the one integer step of
    // `inner`: image to and from model value without calls to the field. When the
    // value cannot be stored, the field's beforeExport() runs, reports it and
    // leaves the image it stores at `image`. The model value is the int at `model`,
    // or what `get` and `set` make of the member of `modelBytes` there. False for
    // any other inner field.
    using ModelGetter = int (*)(const void * member);
    using ModelSetter = void (*)(void * member, int value);
    bool addConversion(TransformedField * field, const FieldProgram & inner, const ValueConversion * conversion,
                       const int * image, int * model);
    bool addConversion(TransformedField * field, const FieldProgram & inner, const ValueConversion * conversion,
                       const int * image, void * model, size_t modelBytes, ModelGetter get, ModelSetter set);

  private:
    // In this order in the dispatch tables of the run loops.
    enum Kind : quint8 {
      UNSIGNED,
      PLAIN_UNSIGNED,  // 4 bytes, no bounds, at most 64 bits
      SIGNED,
      PLAIN_SIGNED,    // no bounds
      BOOL,
      CHARS,
      ZCHARS,
      BEFORE_EXPORT,
      AFTER_IMPORT,
      OPAQUE,
      CONVERT,
    };

    static constexpr quint32 noBounds = 0xFFFFFFFF;

    struct Step
    {
      Kind kind;
      quint8 memberBytes;  // of an unsigned member: 1, 2, 4 or 8
      bool zeroPadded;     // of characters
      bool isSigned;       // of the image of a conversion
      int bits;            // width, or count of characters
      void * target;       // member, or field; the model member of a conversion
      quint32 extra;       // index into bounds (noBounds for none), or into conversions
      int modelBytes;      // of the model member of a conversion
    };

    struct Bounds
    {
      quint64 min;
      quint64 max;
    };

    struct Conversion
    {
      ValueConversion conversion;
      TransformedField * field;
      const int * image;  // of the field, after its beforeExport()
      ModelGetter get;
      ModelSetter set;
      quint32 bounds;  // of the image, as for a step
    };

    // The compiled value of a working member.
    struct Reset
    {
      void * member;
      size_t offset;  // into resetBytes
      size_t length;
    };

    static Step leaf(Kind kind, int bits, void * member, int memberBytes = 0, bool zeroPadded = false);
    quint32 addBounds(quint64 min, quint64 max, bool needed);
    void add(const Step & step);
    void restoreWorkingValues() const;
    quint64 bounded(quint64 value, quint32 index) const;
    qint64 boundedSigned(qint64 value, quint32 index) const;

    std::vector<Step> exportSteps;
    std::vector<Step> importSteps;
    std::vector<Bounds> bounds;
    std::vector<Conversion> conversions;
    std::vector<DataField *> opaqueFields;
    int fixedBits = 0;
    std::vector<Reset> resets;
    std::vector<char> resetBytes;
};
