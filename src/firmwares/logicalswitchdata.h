/*
 * Defines the logical switch record, its function codes and the families that tell how its
 * operands are read. The meaning of val1 and val2 depends on func, so read the family before using
 * them.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

class RadioDataConversionState;

// Codes index the function table in logicalswitchdata.cpp: a new code needs a row at the same
// position there.
enum CSFunction : int {
  LSW_FUNC_NONE,
  LSW_FUNC_A_GT_X,
  LSW_FUNC_A_LT_X,
  LSW_FUNC_ABS_A_GT_X,
  LSW_FUNC_ABS_A_LT_X,
  LSW_FUNC_AND,
  LSW_FUNC_OR,
  LSW_FUNC_XOR,
  LSW_FUNC_A_EQ_B,
  LSW_FUNC_A_NE_B,
  LSW_FUNC_A_GT_B,
  LSW_FUNC_A_LT_B,
  LSW_FUNC_A_GE_B,
  LSW_FUNC_A_LE_B,
  LSW_FUNC_D_GE_X,
  LSW_FUNC_ABS_D_GE_X,
  LSW_FUNC_A_EQ_X,
  LSW_FUNC_A_APPROX_X,
  LSW_FUNC_TIMER,
  LSW_FUNC_STICKY,
  LSW_FUNC_EDGE,
  LSW_FUNC_MAXVALUE  // number of codes
};

enum CSFunctionFamily : int {
  LSW_FAMILY_VALUE,
  LSW_FAMILY_SWITCH,
  LSW_FAMILY_COMPARISON,
  LSW_FAMILY_TIMER,
  LSW_FAMILY_STICKY,
  LSW_FAMILY_EDGE,
};

// Bit flags: a function on the absolute delta carries both, 0x03.
enum CSFunctionRange : int {
  LSW_RANGE_DELTA = 0x01,
  LSW_RANGE_ABSOLUTE = 0x02
};

// Logical-switch time code to seconds and back.
float ValToTim(int value);
int TimToVal(float value);

class LogicalSwitchData
{
    Q_DECLARE_TR_FUNCTIONS(LogicalSwitchData)

  public:
    explicit LogicalSwitchData(unsigned func = LSW_FUNC_NONE)
    {
      // Must run before func is set, as it zeroes the whole record.
      clear();
      this->func = func;
    }
    void clear();
    bool isEmpty() const;
    CSFunctionFamily getFunctionFamily() const;
    unsigned getRangeFlags() const;
    QString funcToString() const;
    QString nameToString(int index) const;
    void convert(RadioDataConversionState & cstate);

    unsigned func;
    int val1;
    int val2;
    int val3;
    unsigned delay;
    unsigned duration;
    int andsw;
};
