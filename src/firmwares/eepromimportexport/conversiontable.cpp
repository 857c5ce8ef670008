/*
 * Appends each tuple to a list and then offers it to that list's hash index, which stores
 * positions rather than pointers and so stays valid when the list reallocates or the table is
 * copied.
 */
#include "conversiontable.h"

namespace {
  int keyOf(const ConversionTable::ConversionTuple & tuple, bool byModel)
  {
    return byModel ? tuple.modelValue : tuple.imageValue;
  }
}

void ConversionTable::FirstMatchIndex::rebuild(const QVector<ConversionTuple> & tuples, bool byModel, int capacity)
{
  buckets.fill(0, capacity);
  used = 0;
  // The last tuple is the one add() is inserting, so it is left out; add() places it after the
  // buckets have grown.
  const int last = tuples.size() - 1;
  for (int i = 0; i < last; i++)
    add(tuples, i, byModel);
}

void ConversionTable::FirstMatchIndex::add(const QVector<ConversionTuple> & tuples, int position, bool byModel)
{
  // Buckets stay at most half full, so a probe always meets a free one and ends. Sizes are powers
  // of two, as the mask needs.
  if (2 * (used + 1) > buckets.size())
    rebuild(tuples, byModel, buckets.isEmpty() ? 64 : 2 * buckets.size());
  const int key = keyOf(tuples[position], byModel);
  const quint32 mask = quint32(buckets.size() - 1);
  for (quint32 i = hash(key) & mask;; i = (i + 1) & mask) {
    const int slot = buckets[int(i)];
    if (!slot) {
      buckets[int(i)] = position + 1;
      used++;
      return;
    }
    if (keyOf(tuples[slot - 1], byModel) == key)
      return;
  }
}

void ConversionTable::addConversion(int modelValue, int imageValue)
{
  addImportConversion(modelValue, imageValue);
  addExportConversion(modelValue, imageValue);
}

void ConversionTable::addImportConversion(int modelValue, int imageValue)
{
  importConversions.append({modelValue, imageValue});
  importIndex.add(importConversions, importConversions.size() - 1, false);
}

void ConversionTable::addExportConversion(int modelValue, int imageValue)
{
  exportConversions.append({modelValue, imageValue});
  exportIndex.add(exportConversions, exportConversions.size() - 1, true);
}
