#pragma once

#include <QVector>

// Ordered two-way map between model values and image values; the first match
// wins in both directions.
class ConversionTable
{
  public:
    struct ConversionTuple
    {
      int modelValue;
      int imageValue;
    };

    ConversionTable() = default;
    virtual ~ConversionTable() = default;
    ConversionTable(const ConversionTable &) = default;
    ConversionTable(ConversionTable &&) = default;
    ConversionTable & operator=(const ConversionTable &) = default;
    ConversionTable & operator=(ConversionTable &&) = default;

    bool exportValue(int modelValue, int & imageValue) const
    {
      const int position = exportIndex.find(exportConversions, modelValue, true);
      // modelValue and imageValue may be one variable
      imageValue = position < 0 ? 0 : exportConversions[position].imageValue;
      return position >= 0;
    }

    bool importValue(int imageValue, int & modelValue) const
    {
      const int position = importIndex.find(importConversions, imageValue, false);
      modelValue = position < 0 ? 0 : importConversions[position].modelValue;
      return position >= 0;
    }

    const QVector<ConversionTuple> & importList() const { return importConversions; }
    const QVector<ConversionTuple> & exportList() const { return exportConversions; }

    void addConversion(int modelValue, int imageValue);
    void addImportConversion(int modelValue, int imageValue);
    void addExportConversion(int modelValue, int imageValue);

  private:
    // Hash of the first tuple of each key: buckets hold a tuple's position + 1, 0 is free.
    class FirstMatchIndex
    {
      public:
        // Records tuple `position` (just appended to `tuples`) under `key` unless the key has one.
        void add(const QVector<ConversionTuple> & tuples, int position, bool byModel);
        // Position of the first tuple with `key`, or -1.
        int find(const QVector<ConversionTuple> & tuples, int key, bool byModel) const
        {
          if (buckets.isEmpty())
            return -1;
          const quint32 mask = quint32(buckets.size() - 1);
          const int * data = buckets.constData();
          const ConversionTuple * list = tuples.constData();
          for (quint32 i = hash(key) & mask;; i = (i + 1) & mask) {
            const int slot = data[i];
            if (!slot)
              return -1;
            const ConversionTuple & tuple = list[slot - 1];
            if ((byModel ? tuple.modelValue : tuple.imageValue) == key)
              return slot - 1;
          }
        }

      private:
        // Mixes high bits into the low ones: codes such as sources differ in their high half.
        static quint32 hash(int key)
        {
          quint32 x = quint32(key);
          x ^= x >> 16;
          x *= 0x45d9f3bu;
          x ^= x >> 16;
          return x;
        }
        void rebuild(const QVector<ConversionTuple> & tuples, bool byModel, int capacity);

        QVector<int> buckets;
        int used = 0;
    };

    QVector<ConversionTuple> importConversions;
    QVector<ConversionTuple> exportConversions;
    FirstMatchIndex importIndex;  // by image value
    FirstMatchIndex exportIndex;  // by model value
};
