#pragma once

// The record codecs of the radio settings and of a model.
#include "kelvrageneraldata.h"
#include "kelvramodeldata.h"
