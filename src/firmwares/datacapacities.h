#pragma once

// Fixed capacities of the in-memory records, sized for the largest board.
// What a board really uses of each array is a firmware capability.
constexpr int PL_MAX_TIMERS = 3;
constexpr int PL_MAX_FLIGHT_MODES = 9;
constexpr int PL_MAX_MIXERS = 64;
constexpr int PL_MAX_CHANNELS = 32;
constexpr int PL_MAX_EXPOS = 64;
constexpr int PL_MAX_INPUTS = 32;
constexpr int PL_MAX_CURVES = 32;
constexpr int PL_MAX_CURVE_POINTS = 17;
constexpr int PL_MAX_LOGICAL_SWITCHES = 64;
constexpr int PL_MAX_SPECIAL_FUNCTIONS = 64;
constexpr int PL_MAX_GVARS = 9;
constexpr int PL_MAX_MODULES = 2;
constexpr int PL_MAX_MODULE_SLOTS = 3;  // two RF modules and the trainer port
constexpr int PL_MAX_SCRIPTS = 9;
constexpr int PL_MAX_SCRIPT_INPUTS = 10;
constexpr int PL_MAX_SENSORS = 32;
constexpr int PL_MAX_TRIMS = 6;
constexpr int PL_MAX_ENCODERS = 2;
constexpr int PL_MAX_ANALOGS = 14;
constexpr int PL_MAX_STICKS = 4;
constexpr int PL_MAX_POTS = 4;
constexpr int PL_MAX_SLIDERS = 4;
constexpr int PL_MAX_POTS_AND_SLIDERS = 8;
constexpr int PL_MAX_SWITCHES = 32;
constexpr int PL_MAX_FRSKY_CHANNELS = 4;
constexpr int PL_MAX_TELEMETRY_SCREENS = 4;
constexpr int PL_MAX_CUSTOM_SCREENS = 5;
constexpr int PL_CUSTOM_SCREEN_SIZE = 610;
constexpr int PL_TOPBAR_SIZE = 216;
constexpr int PL_THEME_OPTIONS = 5;
constexpr int PL_THEME_OPTION_SIZE = 8;
constexpr int PL_MAX_FAILSAFE_CHANNELS = 32;
