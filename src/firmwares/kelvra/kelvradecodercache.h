#pragma once

#include "boards.h"
#include "kelvraconversiontables.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// Record decoders kept per thread, one per layout (board, data version, variant word),
// until the shared conversion tables they point into are freed:
// building the field tree of a layout costs more than decoding a record with it. A kept
// decoder is bound to a scratch record of its own: the destination is copied in, the
// bytes are decoded over it and the result is copied back, so members the layout does
// not hold keep their values exactly as with a decoder built for the destination. Kept
// decoders only ever import: the working values of their fields are read from the bytes
// of each record or, for fields the layout lacks, never written at all.
// T is the record, M its codec (constructed from (T&, board, version, variant), with
// Import() and clearErrors()).
template <class T, class M>
class KelvraDecoderCache
{
  public:
    // Decodes `data` into `dest` as M(dest, board, version, variant).Import(data) would;
    // padded: shorter data is zero-filled, longer cut, to the layout's size.
    static bool import(T & dest, QByteArray data, Board::Type board, unsigned version, uint32_t variant, bool padded)
    {
      Entry * entry = acquire(board, version, variant);
      if (!entry) {
        // Every kept decoder is in use further up this thread's stack.
        M manager(dest, board, version, variant);
        return run(manager, data, padded);
      }
      entry->busy = true;
      entry->record = dest;
      entry->decoder->clearErrors();
      const bool ok = run(*entry->decoder, data, padded);
      dest = entry->record;
      entry->busy = false;
      return ok;
    }

    // Layouts kept per thread; the least recently used one makes room.
    static constexpr size_t capacity = 8;

  private:
    struct Entry
    {
      Entry(Board::Type board, unsigned version, uint32_t variant) :
        board(board),
        version(version),
        variant(variant),
        decoder(new M(record, board, version, variant))
      {
      }

      Board::Type board;
      unsigned version;
      uint32_t variant;
      T record;
      std::unique_ptr<M> decoder;
      bool busy = false;
      unsigned generation = 0;  // of the shared tables it points into
      uint64_t lastUse = 0;
    };

    static bool run(M & manager, QByteArray & data, bool padded)
    {
      if (padded) {
        const int needed = (manager.size() + 7) / 8;
        if (data.size() < needed)
          data.append(needed - data.size(), '\0');
        else
          data.truncate(needed);
      }
      return manager.Import(data) == 0;
    }

    static Entry * acquire(Board::Type board, unsigned version, uint32_t variant)
    {
      thread_local std::vector<std::unique_ptr<Entry>> entries;
      thread_local uint64_t clock = 0;
      const unsigned generation = kelvraTablesGeneration();
      // Decoders of freed tables go; one still in use goes at the next call after it.
      for (std::unique_ptr<Entry> & entry : entries) {
        if (!entry->busy && entry->generation != generation)
          entry.reset();
      }
      entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
      Entry * oldest = nullptr;
      for (const std::unique_ptr<Entry> & entry : entries) {
        if (entry->busy)
          continue;
        if (entry->generation == generation && entry->board == board && entry->version == version &&
            entry->variant == variant) {
          entry->lastUse = ++clock;
          return entry.get();
        }
        if (!oldest || entry->lastUse < oldest->lastUse)
          oldest = entry.get();
      }
      if (entries.size() >= capacity && !oldest)
        return nullptr;
      std::unique_ptr<Entry> fresh(new Entry(board, version, variant));
      fresh->generation = generation;
      fresh->lastUse = ++clock;
      Entry * result = fresh.get();
      if (entries.size() < capacity) {
        entries.push_back(std::move(fresh));
        return result;
      }
      for (std::unique_ptr<Entry> & entry : entries) {
        if (entry.get() == oldest) {
          entry = std::move(fresh);
          break;
        }
      }
      return result;
    }
};
