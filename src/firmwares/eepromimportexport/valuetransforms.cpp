/*
 * Packs model values into the small integers of the record layouts and unpacks them again.
 * References to global variables become codes just outside the plain range, held in one signed
 * byte, in a byte plus a flag, or in a wider field whose bound depends on the data version. Both
 * directions of a pair must be given the same board and version, and plain values must stay clear
 * of the reference codes.
 */
#include "valuetransforms.h"

// References count inwards from the ends of a signed byte: -10001 becomes 127, 10001 becomes -128.
int smallGvarImport(int value)
{
  if (value < -10000)
    return value + 10128;
  if (value > 10000)
    return value - 10129;
  return value;
}

int smallGvarExport(int value)
{
  if (value > 110)
    return value - 10128;
  if (value < -110)
    return value + 10129;
  return value;
}

void splitGvarParam(int value, int & imageValue, unsigned int & gvarFlag, Board::Type board, int version)
{
  // Form A flags both kinds of reference: -10001 gives -1, 10001 gives 0. In form B the flag acts
  // as a ninth, sign bit: -10001 gives 255 unflagged, 10001 gives 0 flagged.
  const bool formA = isFormA(board, unsigned(version));
  if (value < -10000) {
    gvarFlag = formA ? 1 : 0;
    imageValue = value + (formA ? 10000 : 10256);
  }
  else if (value > 10000) {
    gvarFlag = 1;
    imageValue = value - 10001;
  }
  else {
    gvarFlag = (!formA && value < 0) ? 1 : 0;
    imageValue = value;
  }
}

void concatGvarParam(int & value, int imageValue, unsigned int gvarFlag, Board::Type board, int version)
{
  if (isFormA(board, unsigned(version))) {
    if (!gvarFlag)
      value = imageValue;
    else if (imageValue >= 0)
      value = imageValue + 10001;
    else
      value = imageValue - 10000;
    return;
  }
  int result = imageValue;
  // A byte read as signed is brought back to 0..255 before the flag extends its sign: -5 becomes
  // 251, then -5 again.
  if (result < 0)
    result += 256;
  if (gvarFlag)
    result |= ~0xFF;
  if (result > 245)
    value = result - 10256;
  else if (result < -245)
    value = result + 10257;
  else
    value = result;
}

namespace {
  int gvarBound(int version)
  {
    if (version <= 215)
      return 512;
    if (version == 216)
      return 4096;
    return 1024;
  }
}

void exportGvarParam(int value, int & imageValue, int version)
{
  // With bound 512, -10001 is stored as 511 and 10001 as 512.
  int d = gvarBound(version);
  if (value < -10000)
    imageValue = value + d + 10000;
  else if (value > 10000)
    imageValue = value + d - 10001;
  else
    imageValue = value;
}

void importGvarParam(int & value, int imageValue, int version)
{
  int d = gvarBound(version);
  if (imageValue >= d)
    value = imageValue + 10001 - d;
  else if (imageValue >= d - 9)
    value = imageValue - 10000 - d;
  else if (imageValue < -d)
    value = imageValue + d - 9999;
  else if (imageValue < 9 - d)
    value = imageValue + d + 10001;
  else
    value = imageValue;
}

int exportHeliInversionWeight(int weight)
{
  return weight < 0 ? 1 : 0;
}

int importHeliInversionWeight(int bit)
{
  return bit ? -100 : 100;
}

int exportPpmDelay(int delay)
{
  // Integer division drops the remainder: 320 gives 0, which imports as 300.
  return (delay - 300) / 50;
}

int importPpmDelay(int code)
{
  return code * 50 + 300;
}
