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
  const int last = tuples.size() - 1;
  for (int i = 0; i < last; i++)
    add(tuples, i, byModel);
}

void ConversionTable::FirstMatchIndex::add(const QVector<ConversionTuple> & tuples, int position, bool byModel)
{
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

int ConversionTable::FirstMatchIndex::find(const QVector<ConversionTuple> & tuples, int key, bool byModel) const
{
  if (buckets.isEmpty())
    return -1;
  const quint32 mask = quint32(buckets.size() - 1);
  const int * data = buckets.constData();
  for (quint32 i = hash(key) & mask;; i = (i + 1) & mask) {
    const int slot = data[i];
    if (!slot)
      return -1;
    if (keyOf(tuples[slot - 1], byModel) == key)
      return slot - 1;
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

bool ConversionTable::exportValue(int modelValue, int & imageValue) const
{
  const int position = exportIndex.find(exportConversions, modelValue, true);
  // modelValue and imageValue may be one variable
  imageValue = position < 0 ? 0 : exportConversions[position].imageValue;
  return position >= 0;
}

bool ConversionTable::importValue(int imageValue, int & modelValue) const
{
  const int position = importIndex.find(importConversions, imageValue, false);
  modelValue = position < 0 ? 0 : importConversions[position].modelValue;
  return position >= 0;
}
