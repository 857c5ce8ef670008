/*
 * Starts as all zero bytes, which leaves both ten-character texts empty and each input at 0.
 */
#pragma once

#include "datacapacities.h"

#include <cstring>

// One model script slot.
class ScriptData
{
  public:
    ScriptData() { clear(); }
    void clear() { memset(static_cast<void *>(this), 0, sizeof(ScriptData)); }

    char filename[10 + 1];
    char name[10 + 1];
    int inputs[PL_MAX_SCRIPT_INPUTS];
};
