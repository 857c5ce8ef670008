/*
 * Encodes a tree of fields into a bit array and decodes it again, each node moving a shared bit
 * position past its own bits. Export() and Import() handle whole byte arrays and start at bit 0; a
 * struct passes the position through its children in order, and a transformed field runs a hook
 * before its inner field is written or after it is read. The same tree can instead be flattened
 * through compile() into a FieldProgram. Names are shared and field objects pooled per thread.
 */
#include "datafield.h"

#include "fieldprogram.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QDebug>
#include <QHash>

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define FIELD_POOL_DISABLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIELD_POOL_DISABLED 1
#endif
#endif

namespace {

  // Field names repeat thousands of times per record: share one QString per
  // name. Looked up by address (names are nearly always literals), checked by
  // content, since a temporary buffer may come back at the same address.
  const QString & internedName(const char * name)
  {
    struct Entry
    {
      const char * address = nullptr;
      QByteArray text;
      QString name;
    };
    static const QString empty;
    thread_local Entry entries[4096];
    if (!name || !*name)
      return empty;
    quintptr address = quintptr(name);
    // Direct-mapped cache: two names that land in one slot replace each other, so the returned
    // reference holds only until the next lookup and has to be copied at once.
    Entry & entry = entries[((address >> 3) ^ (address >> 15)) & 4095];
    if (entry.address != name || qstrcmp(entry.text.constData(), name) != 0) {
      entry.address = name;
      entry.text = QByteArray(name);
      entry.name = QString::fromUtf8(entry.text);
    }
    return entry.name;
  }

  // Free lists of field objects by size: a record tree holds thousands of small
  // fields that are all created and deleted together. One pool per thread, so no
  // lock: a field deleted by another thread joins that thread's lists. Every block
  // comes from the global heap, so any block may go back to it. The pool gives
  // its blocks back when its thread ends; a field deleted after that (static
  // objects of the main thread) goes straight to the heap.
  class FieldPool
  {
    public:
      static constexpr size_t granularity = 16;
      static constexpr size_t classes = 64;  // up to 1024 bytes
      static constexpr int maxFree = 65536;  // blocks kept per size class

      FieldPool() { alive() = true; }

      ~FieldPool()
      {
        alive() = false;
        for (Block *& head : heads) {
          while (head) {
            Block * next = head->next;
            ::operator delete(head);
            head = next;
          }
        }
      }

      // trivially destructible, so it can still be read after the pool is gone
      static bool & alive()
      {
        thread_local bool flag = false;
        return flag;
      }

      void * allocate(size_t size)
      {
        // Rounds up to whole 16-byte units: 40 bytes give index 3, a 48-byte block kept in
        // heads[2]. Zero and sizes above 1024 bytes bypass the lists.
        size_t index = (size + granularity - 1) / granularity;
        if (index == 0 || index > classes)
          return ::operator new(size);
        Block * block = heads[index - 1];
        // The whole class size is requested, not just size, so the block can later serve any
        // request of its class.
        if (!block)
          return ::operator new(index * granularity);
        heads[index - 1] = block->next;
        counts[index - 1]--;
        return block;
      }

      void release(void * pointer, size_t size)
      {
        // Must give the same class as allocate() did, so size has to be that of the object as
        // allocated; the virtual destructor makes a delete through a base pointer pass it.
        size_t index = (size + granularity - 1) / granularity;
        if (index == 0 || index > classes || counts[index - 1] >= maxFree) {
          ::operator delete(pointer);
          return;
        }
        Block * block = static_cast<Block *>(pointer);
        // The link is written into the freed block itself, which the 16-byte minimum leaves room
        // for.
        block->next = heads[index - 1];
        heads[index - 1] = block;
        counts[index - 1]++;
      }

    private:
      struct Block
      {
        Block * next;
      };
      Block * heads[classes] = {};
      int counts[classes] = {};
  };

  [[maybe_unused]] FieldPool * fieldPool()
  {
    // Constructed on the thread's first call, which also sets the alive flag; calls after its
    // destruction see the flag cleared and must not touch the pool.
    thread_local FieldPool pool;
    return FieldPool::alive() ? &pool : nullptr;
  }

}

#ifdef FIELD_POOL_DISABLED
// Address-sanitizer builds use the plain heap so that a use after delete is caught.
void * DataField::operator new(size_t size)
{
  return ::operator new(size);
}

void DataField::operator delete(void * pointer, size_t)
{
  ::operator delete(pointer);
}
#else
void * DataField::operator new(size_t size)
{
  if (FieldPool * pool = fieldPool())
    return pool->allocate(size);
  return ::operator new(size);
}

void DataField::operator delete(void * pointer, size_t size)
{
  if (!pointer)
    return;
  if (FieldPool * pool = fieldPool())
    pool->release(pointer, size);
  else
    ::operator delete(pointer);
}
#endif

DataField::DataField(DataField * parent, const char * name):
  parent(parent),
  name(internedName(name))
{
}

DataField::DataField(DataField * parent, const QString & name):
  parent(parent),
  name(name)
{
}

DataField::~DataField()
{
}

QString DataField::getName() const
{
  return name;
}

void DataField::setError(const QString & text)
{
  if (parent)
    parent->setError(text);
  else
    qWarning() << text.toLocal8Bit().constData();
}

void DataField::compile(FieldProgram & program)
{
  program.addOpaque(this);
}

QString DataField::tr(const char * text, const char * disambiguation, int n)
{
  return QCoreApplication::translate("DataField", text, disambiguation, n);
}

const char * DataField::trName(const char * text)
{
  // Keyed by the pointer, not the text, so the first translation made for an address stays in use
  // on this thread.
  thread_local QHash<const char *, QByteArray> names;
  auto it = names.constFind(text);
  if (it == names.constEnd())
    it = names.insert(text, tr(text).toUtf8());
  return it.value().constData();
}

BitArray DataField::exportBits()
{
  BitArray bits(size());
  int pos = 0;
  ExportBits(bits, pos);
  return bits;
}

void DataField::importBits(const BitArray & bits)
{
  BitArray copy = bits;
  if (copy.size() < size())
    copy.resize(size());
  int pos = 0;
  ImportBits(copy, pos);
}

int DataField::Export(QByteArray & output)
{
  output = bitsToBytes(exportBits(), 0);
  return 0;
}

int DataField::Import(const QByteArray & input)
{
  int bitsCount = size();
  // Input with too few bits is refused before any member changes: 10 bits need two bytes. Longer
  // input is accepted and its tail ignored.
  if (input.size() * 8 < bitsCount) {
    qDebug().noquote() << QString("Error importing %1: size to small %2/%3").arg(getName()).arg(input.size()).arg(bitsCount);
    return -1;
  }
  BitArray bits = bytesToBits(input);
  int pos = 0;
  ImportBits(bits, pos);
  return 0;
}

BitArray DataField::bytesToBits(const QByteArray & bytes)
{
  return BitArray::fromBytes(bytes);
}

QByteArray DataField::bitsToBytes(const BitArray & bits, int offset)
{
  return bits.toBytes(offset);
}

QByteArray DataField::bitsToBytes(const QBitArray & bits, int offset)
{
  return BitArray::fromQBitArray(bits).toBytes(offset);
}

int DataField::Dump(int level, int offset)
{
  BitArray bits = exportBits();
  QByteArray bytes = bitsToBytes(bits, 0);
  int bitsCount = bits.size();
  for (int i = 0; i < level; i++)
    printf("  ");
  if (bitsCount % 8 == 0)
    printf("%s (%dbytes) ", getName().toLatin1().constData(), int(bytes.size()));
  else
    printf("%s (%dbits) ", getName().toLatin1().constData(), bitsCount);
  for (int i = 0; i < bytes.size(); i++) {
    unsigned char byte = (unsigned char)bytes[i];
    // A byte in brackets is shared with a neighbouring field. A 12-bit field at offset 0 brackets
    // its second byte and returns 4, so the next field brackets its first.
    bool shared = (i == 0 && offset != 0) || (i == bytes.size() - 1 && (bitsCount + offset) % 8 != 0);
    printf(shared ? "(%02x) " : "%02x ", byte);
  }
  printf("\n");
  fflush(stdout);
  return (bitsCount + offset) % 8;
}

StructField::StructField(DataField * parent, const char * name):
  DataField(parent, name)
{
}

StructField::StructField(DataField * parent, const QString & name):
  DataField(parent, name)
{
}

StructField::~StructField()
{
  for (DataField * field : fields)
    delete field;
}

void StructField::Append(DataField * field)
{
  if (field)
    fields.append(field);
}

int StructField::size() const
{
  int result = 0;
  for (const DataField * field : fields)
    result += field->size();
  return result;
}

void StructField::ExportBits(BitArray & bits, int & pos)
{
  for (DataField * field : fields)
    field->ExportBits(bits, pos);
}

void StructField::ImportBits(const BitArray & bits, int & pos)
{
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("\timporting %1[%2]:").arg(name).arg(fields.size());
  for (DataField * field : fields)
    field->ImportBits(bits, pos);
}

void StructField::compile(FieldProgram & program)
{
  // Adds no step of its own: the children lie back to back, so their steps in order are the whole
  // struct.
  for (DataField * field : fields)
    field->compile(program);
}

int StructField::Dump(int level, int offset)
{
  for (int i = 0; i < level; i++)
    printf("  ");
  printf("%s (%d bytes)\n", getName().toLatin1().constData(), size() / 8);
  int result = offset;
  for (DataField * field : fields)
    result = field->Dump(level + 1, result);
  return result;
}

// Only the reference is kept here, since the field is usually a member of the subclass and not yet
// constructed. The node's own name stays empty because getName() asks the field.
TransformedField::TransformedField(DataField * parent, DataField & field):
  DataField(parent, ""),
  field(field)
{
}

QString TransformedField::getName() const
{
  return field.getName();
}

int TransformedField::size() const
{
  return field.size();
}

void TransformedField::ExportBits(BitArray & bits, int & pos)
{
  beforeExport();
  field.ExportBits(bits, pos);
}

void TransformedField::ImportBits(const BitArray & bits, int & pos)
{
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("\timporting TransformedField %1:").arg(field.getName());
  field.ImportBits(bits, pos);
  afterImport();
}

void TransformedField::compile(FieldProgram & program)
{
  // The program sorts the two hooks: the first goes only into the export steps, the second only
  // into the import steps.
  program.addHooks(this, true);
  field.compile(program);
  program.addHooks(this, false);
}

int TransformedField::Dump(int level, int offset)
{
  // The hook runs here too, so the dump shows the values an export would write.
  beforeExport();
  return field.Dump(level, offset);
}

const char specialCharsTab[] = "_-.,";

// Space is 0, A to Z are 1 to 26, digits 27 to 36 and the special characters 37 to 40; lower case
// is the negative of upper case, so c gives -3. A character outside the code becomes 0, the same
// as a space.
signed char char2idx(char c)
{
  if (c == ' ')
    return 0;
  if (c >= 'A' && c <= 'Z')
    return c - 'A' + 1;
  if (c >= 'a' && c <= 'z')
    return -(c - 'a' + 1);
  if (c >= '0' && c <= '9')
    return c - '0' + 27;
  for (int i = 0; specialCharsTab[i]; i++) {
    if (c == specialCharsTab[i])
      return 37 + i;
  }
  return 0;
}

char idx2char(signed char idx)
{
  int i = idx;
  if (i == 0)
    return ' ';
  if (i >= -26 && i <= -1)
    return char('a' - i - 1);
  // Only letters have a negative form, so other negative codes are read as their absolute value:
  // -30 becomes 30, the digit 3.
  if (i < -26)
    i = -i;
  if (i >= 1 && i <= 26)
    return char('A' + i - 1);
  if (i >= 27 && i <= 36)
    return char('0' + i - 27);
  if (i >= 37 && i <= 40)
    return specialCharsTab[i - 37];
  return ' ';
}
