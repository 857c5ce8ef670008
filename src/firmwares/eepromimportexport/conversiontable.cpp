#include "conversiontable.h"

void ConversionTable::addConversion(int modelValue, int imageValue)
{
  importConversions.append({modelValue, imageValue});
  exportConversions.append({modelValue, imageValue});
}

void ConversionTable::addImportConversion(int modelValue, int imageValue)
{
  importConversions.append({modelValue, imageValue});
}

void ConversionTable::addExportConversion(int modelValue, int imageValue)
{
  exportConversions.append({modelValue, imageValue});
}

bool ConversionTable::exportValue(int modelValue, int & imageValue) const
{
  int value = modelValue;  // modelValue and imageValue may be one variable
  imageValue = 0;
  for (const ConversionTuple & tuple : exportConversions) {
    if (tuple.modelValue == value) {
      imageValue = tuple.imageValue;
      return true;
    }
  }
  return false;
}

bool ConversionTable::importValue(int imageValue, int & modelValue) const
{
  int value = imageValue;
  modelValue = 0;
  for (const ConversionTuple & tuple : importConversions) {
    if (tuple.imageValue == value) {
      modelValue = tuple.modelValue;
      return true;
    }
  }
  return false;
}
