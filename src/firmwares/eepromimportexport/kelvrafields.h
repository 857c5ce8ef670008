#pragma once

// Every field kind of the record codec.
#include "charfields.h"
#include "conversionfield.h"
#include "conversiontable.h"
#include "datafield.h"
#include "limitvalue.h"
#include "scalarfields.h"
#include "sourcefield.h"
#include "switcheswarningfield.h"
#include "switchfield.h"
#include "valuetransforms.h"
