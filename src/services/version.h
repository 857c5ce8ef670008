/*
 * Holds the program's version text, in the form version2index() reads.
 */
#pragma once

#define PLINDRAKE_VERSION "2.2.4"
