#pragma once

#include "boards.h"
#include "fieldprogram.h"
#include "kelvraconversiontables.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// Compiled record layouts kept per thread, one per layout (board, data version, variant
// word) and direction, until the shared conversion tables they point into are freed:
// building the field tree of a layout costs far more than running its program over a
// record. A kept layout is bound to a scratch record of its own: the caller's record is
// copied in, the program runs over it and the result is copied back, so members the
// layout does not hold keep their values exactly as with a tree built for the caller's
// record. Each direction has trees of its own, so that what the hooks of an export leave
// in their working values is never seen by an import.
// T is the record, Fields its field tree (constructed from (T&, board, version, variant)).
template <class T, class Fields>
class KelvraLayoutCache
{
  public:
    enum Direction { IMPORT, EXPORT };

    struct Entry
    {
      Entry(Board::Type board, unsigned version, uint32_t variant, Direction direction) :
        board(board),
        version(version),
        variant(variant),
        direction(direction),
        fields(new Fields(record, board, version, variant))
      {
        program.compile(*fields, &record, sizeof(T));
      }

      Board::Type board;
      unsigned version;
      uint32_t variant;
      Direction direction;
      T record;
      std::unique_ptr<Fields> fields;
      FieldProgram program;
      bool busy = false;
      unsigned generation = 0;  // of the shared tables it points into
      uint64_t lastUse = 0;
    };

    // Layouts kept per thread; the least recently used one makes room.
    static constexpr size_t capacity = 16;

    // The kept layout, marked busy until release(); null when every kept layout is in
    // use further up this thread's stack.
    static Entry * acquire(Board::Type board, unsigned version, uint32_t variant, Direction direction)
    {
      thread_local std::vector<std::unique_ptr<Entry>> entries;
      thread_local uint64_t clock = 0;
      const unsigned generation = kelvraTablesGeneration();
      Entry * oldest = nullptr;
      bool stale = false;
      for (const std::unique_ptr<Entry> & entry : entries) {
        if (entry->busy)
          continue;
        if (entry->generation != generation) {
          stale = true;
          continue;
        }
        if (entry->board == board && entry->version == version && entry->variant == variant &&
            entry->direction == direction) {
          entry->lastUse = ++clock;
          entry->busy = true;
          return entry.get();
        }
        if (!oldest || entry->lastUse < oldest->lastUse)
          oldest = entry.get();
      }
      // Layouts of freed tables go; one still in use goes at a later call.
      if (stale) {
        for (std::unique_ptr<Entry> & entry : entries) {
          if (!entry->busy && entry->generation != generation)
            entry.reset();
        }
        entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
      }
      if (entries.size() >= capacity && !oldest)
        return nullptr;
      std::unique_ptr<Entry> fresh(new Entry(board, version, variant, direction));
      fresh->generation = generation;
      fresh->lastUse = ++clock;
      fresh->busy = true;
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

    static void release(Entry * entry) { entry->busy = false; }
};
