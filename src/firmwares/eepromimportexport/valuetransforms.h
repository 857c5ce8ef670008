#pragma once

#include "boards.h"

// Board groups and version rules of the record layouts.

// X9D, X9D+, X9E, X12S, X10.
inline bool isTaranisX9OrHorusBoard(Board::Type board)
{
  return board >= Board::BOARD_TYPE_X9D && board <= Board::BOARD_TYPE_X10;
}

// Form B of the layouts: data version 214 or later, or 213 on an 8-bit board.
inline bool isFormB(Board::Type board, unsigned int version)
{
  return version >= 214 || (version == 213 && isAvrBoard(board));
}

inline bool isFormA(Board::Type board, unsigned int version)
{
  return !isFormB(board, version);
}

// The 9X rule: the 9X, or the 9X128 from version 215.
inline bool isNineXRule(Board::Type board, unsigned int version)
{
  return board == Board::BOARD_TYPE_9X || (board == Board::BOARD_TYPE_9X128 && version >= 215);
}

// The extended 8-bit rule: MEGA2560 or Torvek9x from 213, or the 9X128 at 213 and 214.
inline bool isExtended8bitRule(Board::Type board, unsigned int version)
{
  bool mega = board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X;
  return (mega && version >= 213) || (board == Board::BOARD_TYPE_9X128 && (version == 213 || version == 214));
}

// Parameters that may name a global variable: a plain value in -10000..10000,
// 10000 + n for global variable n (from 1), -(10000 + n) for its negation.

// model value -> 8-bit image form
int smallGvarImport(int value);
// 8-bit image form -> model value
int smallGvarExport(int value);

void splitGvarParam(int value, int & imageValue, unsigned int & gvarFlag, Board::Type board, int version);
void concatGvarParam(int & value, int imageValue, unsigned int gvarFlag, Board::Type board, int version);

void exportGvarParam(int value, int & imageValue, int version);
void importGvarParam(int & value, int imageValue, int version);

int exportHeliInversionWeight(int weight);
int importHeliInversionWeight(int bit);

int exportPpmDelay(int delay);
int importPpmDelay(int code);
