/*
 * Creates the one shared launcher table on first use.
 */
#include "shelllaunchers.h"

ShellLaunchers& ShellLaunchers::instance()
{
  static ShellLaunchers launchers;
  return launchers;
}
