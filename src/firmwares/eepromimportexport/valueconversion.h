#pragma once

#include "conversiontable.h"

#include <climits>

// How a converted field maps its model value to the image value and back: through
// a table, with a shift and scale (optionally clamped), or through a pair of
// functions. Shared by the field's hooks and its compiled steps.
struct ValueConversion
{
  using ConversionFunc = int (*)(int);

  const ConversionTable * table = nullptr;
  int shift = 0;
  int scale = 0;
  int min = INT_MIN;
  int max = INT_MAX;
  ConversionFunc exportFunc = nullptr;
  ConversionFunc importFunc = nullptr;
  bool (*fits)(int) = nullptr;  // of a table code in the inner field

  // The image value of `target`; false (image 0) when the table has no code for it
  // that the inner field can hold.
  bool toImage(int target, int & image) const
  {
    image = target;
    if (scale)
      image /= scale;
    if (table) {
      int code = 0;
      bool found = table->exportValue(image, code);
      // a code that the inner field cannot hold would be cut into another code
      if (!found || !fits(code)) {
        image = 0;
        return false;
      }
      image = code;
      return true;
    }
    if (shift) {
      if (image < min)
        image = min + shift;
      else if (image > max)
        image = max + shift;
      else
        image += shift;
    }
    if (exportFunc)
      image = exportFunc(image);
    return true;
  }

  // True when the table held the image value.
  bool toModel(int image, int & target) const
  {
    target = image;
    if (table) {
      if (table->importValue(image, target))
        return true;
    }
    if (shift)
      target -= shift;
    if (importFunc)
      target = importFunc(target);
    if (scale)
      target *= scale;
    return false;
  }
};
