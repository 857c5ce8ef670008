#pragma once

#include "datafield.h"
#include "kelvralayoutcache.h"

#include <QDebug>
#include <QStringList>

#include <memory>

// Codec of one record kind for a board, data version and variant word: runs the
// compiled program of the record's field tree (Fields) over the bound record,
// with the bytes, values and messages of the tree itself. With the import trace
// on it runs the tree, which writes the trace.
template <class T, class Fields>
class KelvraRecordCodec : public DataField
{
  public:
    ~KelvraRecordCodec() override = default;

    int size() const override
    {
      int result = 0;
      const_cast<KelvraRecordCodec *>(this)->run(Cache::IMPORT, false, [&](const Layout & layout) {
        result = layout.size();
        return false;
      });
      return result;
    }

    void ExportBits(BitArray & bits, int & pos) override
    {
      run(Cache::EXPORT, true, [&](const Layout & layout) {
        layout.exportBits(bits, pos);
        return true;
      });
    }

    void ImportBits(const BitArray & bits, int & pos) override
    {
      run(Cache::IMPORT, true, [&](const Layout & layout) {
        layout.importBits(bits, pos);
        return true;
      });
    }

    int Export(QByteArray & output)
    {
      run(Cache::EXPORT, true, [&](const Layout & layout) {
        BitArray bits(layout.size());
        int pos = 0;
        layout.exportBits(bits, pos);
        output = bits.toBytes(0);
        return true;
      });
      return 0;
    }

    int Import(const QByteArray & input)
    {
      int result = 0;
      run(Cache::IMPORT, true, [&](const Layout & layout) {
        const int bitsCount = layout.size();
        if (input.size() * 8 < bitsCount) {
          qDebug().noquote() << QString("Error importing %1: size to small %2/%3").arg(getName()).arg(input.size()).arg(bitsCount);
          result = -1;
          return false;
        }
        const BitArray bits = BitArray::fromBytes(input);
        int pos = 0;
        layout.importBits(bits, pos);
        return true;
      });
      return result;
    }

    QStringList errors() const { return errorList; }
    void clearErrors() { errorList.clear(); }

  protected:
    KelvraRecordCodec(T & record, Board::Type board, unsigned version, unsigned variant, const char * name) :
      DataField(nullptr, name),
      record(record),
      board(board),
      version(version),
      variant(variant)
    {
      if (eepromImport().isDebugEnabled())
        traced.reset(new Fields(record, board, version, variant));
    }

  private:
    using Cache = KelvraLayoutCache<T, Fields>;

    // A compiled program, or a tree bound to the caller's record.
    struct Layout
    {
      const FieldProgram * program;
      DataField * tree;

      int size() const { return program ? program->size() : tree->size(); }
      void exportBits(BitArray & bits, int & pos) const
      {
        if (program)
          program->exportBits(bits, pos);
        else
          tree->ExportBits(bits, pos);
      }
      void importBits(const BitArray & bits, int & pos) const
      {
        if (program)
          program->importBits(bits, pos);
        else
          tree->ImportBits(bits, pos);
      }
    };

    // Runs `work` over the record: an export or import (runsHooks), or a size. Work
    // returns whether it changed the scratch record, which then goes back to the
    // caller's. Errors of the tree add to errors().
    template <class Work>
    void run(typename Cache::Direction direction, bool runsHooks, Work work)
    {
      if (traced) {
        traced->clearErrors();
        work(Layout{nullptr, traced.get()});
        if (runsHooks)
          errorList += traced->errors();
        return;
      }
      typename Cache::Entry * entry = Cache::acquire(board, version, variant, direction);
      if (!entry) {
        // Every kept layout is in use further up this thread's stack.
        Fields fresh(record, board, version, variant);
        work(Layout{nullptr, &fresh});
        if (runsHooks)
          errorList += fresh.errors();
        return;
      }
      const bool copyIn = runsHooks || entry->program.sizeVaries();
      if (copyIn)
        entry->record = record;
      entry->fields->clearErrors();
      const bool changed = work(Layout{&entry->program, nullptr});
      if (copyIn && changed)
        record = entry->record;
      if (runsHooks)
        errorList += entry->fields->errors();
      Cache::release(entry);
    }

    T & record;
    Board::Type board;
    unsigned version;
    unsigned variant;
    std::unique_ptr<Fields> traced;
    QStringList errorList;
};
