#pragma once

#include "bitarray.h"

#include <QByteArray>
#include <QList>
#include <QVarLengthArray>
#include <QLoggingCategory>

#include "customdebug.h"
#include <QString>

#include <cstddef>

class QBitArray;
class FieldProgram;


// Node of the record codec tree. A leaf is bound to one member of an in-memory
// record; inner nodes place their children one after another, with no alignment.
// ExportBits writes size() bits at `pos` of an array that already holds them and
// advances `pos` by size(); ImportBits reads them back the same way.
class DataField
{
  public:
    DataField(DataField * parent, const char * name);
    DataField(DataField * parent, const QString & name);
    virtual ~DataField();

    DataField(const DataField &) = delete;
    DataField & operator=(const DataField &) = delete;

    // Fields are allocated from per-thread free lists (trees are built and
    // deleted in bulk).
    static void * operator new(size_t size);
    static void operator delete(void * pointer, size_t size);

    virtual QString getName() const;
    virtual int size() const = 0;
    virtual void ExportBits(BitArray & bits, int & pos) = 0;
    virtual void ImportBits(const BitArray & bits, int & pos) = 0;
    virtual int Dump(int level = 0, int offset = 0);
    // Passes the text to the parent; the top record collects it.
    virtual void setError(const QString & text);
    // Appends the steps of this field to a program; a field kind without steps
    // of its own runs as one call to its ExportBits / ImportBits. A subclass that
    // changes what ExportBits, ImportBits or size() do overrides this too.
    virtual void compile(FieldProgram & program);

    // Whole-record operations.
    int Export(QByteArray & output);
    int Import(const QByteArray & input);

    // Convenience for a single node: its bits in a new array of size() positions.
    BitArray exportBits();
    void importBits(const BitArray & bits);

    static BitArray bytesToBits(const QByteArray & bytes);
    static QByteArray bitsToBytes(const BitArray & bits, int offset = 0);
    static QByteArray bitsToBytes(const QBitArray & bits, int offset = 0);

    DataField * getParent() const { return parent; }

    static QString tr(const char * text, const char * disambiguation = nullptr, int n = -1);
    // The UTF-8 translation of a field name, kept for the process: field names
    // only show in traces and error texts.
    static const char * trName(const char * text);

  protected:
    DataField * parent;
    QString name;
};

// Ordered children, owned.
class StructField : public DataField
{
  public:
    StructField(DataField * parent, const char * name);
    StructField(DataField * parent, const QString & name);
    ~StructField() override;

    int size() const override;
    void ExportBits(BitArray & bits, int & pos) override;
    void ImportBits(const BitArray & bits, int & pos) override;
    int Dump(int level = 0, int offset = 0) override;
    void compile(FieldProgram & program) override;

    void Append(DataField * field);
    int count() const { return fields.size(); }
    DataField * child(int index) const { return index >= 0 && index < fields.size() ? fields[index] : nullptr; }

  protected:
    QVarLengthArray<DataField *, 16> fields;
};

// Wraps one field (usually a member of the subclass) and adjusts values before
// export and after import.
class TransformedField : public DataField
{
  public:
    TransformedField(DataField * parent, DataField & field);

    QString getName() const override;
    int size() const override;
    void ExportBits(BitArray & bits, int & pos) override;
    void ImportBits(const BitArray & bits, int & pos) override;
    int Dump(int level = 0, int offset = 0) override;
    void compile(FieldProgram & program) override;

    virtual void beforeExport() = 0;
    virtual void afterImport() = 0;

  protected:
    DataField & field;
};

// ZChar code: one signed byte a character.
extern const char specialCharsTab[];
signed char char2idx(char c);
char idx2char(signed char idx);

// Frees the process-wide sources and switches table caches.
void KelvraEepromCleanup();
