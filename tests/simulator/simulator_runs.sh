#!/usr/bin/env bash
# Runs the standalone simulator as a user starts it, each case in a fresh settings folder, and checks
# the box it shows (from the helper plug-in's log) and its exit status. Then three real runs with the
# tool panels opened, whose pictures are kept in SHOTS (default: the run folder).
# Usage: simulator_runs.sh SIMULATOR STANDIN_DIR QT_PLUGIN_DIR MAKERADIOFILE
set -u
simulator=$1 standins=$2 qtplugins=$3 makeradio=$4
run=$(mktemp -d -p "${PLINDRAKE_TEST_TMP:-/tmp}")
shots=${SHOTS:-$run}
mkdir -p "$run/bin" "$run/alone"
cp "$simulator" "$run/bin/" && cp "$standins"/*-simulator.so "$run/bin/" && cp "$simulator" "$run/alone/" || exit 1
export QT_PLUGIN_PATH=$qtplugins QT_QPA_GENERIC_PLUGINS=uiscript
failures=0
fail() { echo "FAIL: $*"; cat "$run/ui.log" 2>/dev/null; tail -5 "$run/out.txt"; failures=$((failures + 1)); }

# A fresh settings folder with one radio profile (none with NOPROFILE=1).
settings() {
  rm -rf "$XDG_CONFIG_HOME/Kelvra"; mkdir -p "$XDG_CONFIG_HOME/Kelvra"
  local profile='[Profiles]\nprofile0\\Name=My Radio\nprofile0\\fwType=kelvra-x9d+\n'
  [ -n "${NOPROFILE:-}" ] && profile=''
  printf "[General]\nsettings_version=220\nsimuLastProfId=0\nappDebugLog=true\nappLogsDir=%s\nlastDir=%s\n%s\n$profile" \
    "$run/logs" "$run" "${1:-}" > "$XDG_CONFIG_HOME/Kelvra/Plindrake 2.2.conf"
}

# one EXPECTED_STATUS ICON "TEXT" PROGRAM_FOLDER [ARGS...]: the first box has ICON and holds the line TEXT.
one() {
  local status=$1 icon=$2 text=$3 folder=$4; shift 4
  settings
  rm -f "$run/ui.log"
  PLINDRAKE_UI_LOG=$run/ui.log PLINDRAKE_UI_SCRIPT=${SCRIPT:-} PLINDRAKE_UI_DIALOGS=${DIALOGS:-reject} \
    timeout 60 "$run/$folder/simulator" "$@" >"$run/out.txt" 2>&1
  local rc=$?
  [ $rc -eq "$status" ] || { fail "[$*] exit $rc, expected $status"; return; }
  if [ "$icon" = "-" ]; then
    grep -q "^box|" "$run/ui.log" 2>/dev/null && fail "[$*] unexpected box"
  else
    grep -m1 "^box|" "$run/ui.log" 2>/dev/null | grep -q "^box|$icon|Kelvra Simulator|<html><body><pre>" ||
      fail "[$*] box icon or title"
    grep -qF -- "$text" "$run/ui.log" || fail "[$*] box text"
  fi
}

if ls /usr/local/lib/plindrake22/*-simulator.so >/dev/null 2>&1; then
  echo "SKIP: /usr/local/lib/plindrake22 holds simulator plug-ins"
else
  one 3 3 "ERROR: No simulator libraries available." alone
  one 3 3 "ERROR: No simulator libraries available." alone -h
fi
one 0 1 "Usage: " bin -h
one 0 1 "Kelvra Simulator v2.2.4 " bin -v
grep -Eq "Kelvra Simulator v2\.2\.4 [A-Z][a-z]{2} [0-9]{1,2} [0-9]{4}</pre>" "$run/ui.log" || fail "version text"
one 1 1 "Unknown option 'nosuch'." bin -h --nosuch
one 1 1 "Error: Profile ID 14 was not found." bin -p 14
one 1 1 "Error: Profile ID -1 was not found." bin -p NoSuch
one 1 1 "Unrecognized startup data source type: SD" bin -w SD
one 1 3 "Profile ID: [0]; Radio ID: [nosuch]" bin -r nosuch
grep -q "simuLastProfId=0" "$XDG_CONFIG_HOME/Kelvra/Plindrake 2.2.conf" || fail "simuLastProfId changed"
one 0 - "" bin
grep -q "^dialog|Kelvra Simulator - Startup Options" "$run/ui.log" || fail "no start-up dialog"
# No radio profile yet (the store's first start writes an empty profile 0): no dialog with nothing to
# choose, and OK does not start a radio; the error with the lists, status 1.
NOPROFILE=1 DIALOGS=accept SCRIPT="wait 3000;quit" one 1 3 "ERROR: Radio profile or simulator firmware not found." bin
grep -q "Profile ID: \[0\]; Radio ID: \[\]" "$run/ui.log" || fail "no profile: ids in the error"
grep -q "ID: 0; Name:" "$run/ui.log" && fail "no profile: the empty profile listed as one to choose"
grep -q "^dialog|" "$run/ui.log" && fail "no profile: the start-up dialog was shown"
PLINDRAKE_STANDIN_FAULTS=nocreate one 255 3 "ERROR: Failed to create simulator interface" bin -r kelvra-x9d+ "$run/a.bin"
# SD path chosen, none known: the window's own box, status 3.
settings
rm -f "$run/ui.log"
PLINDRAKE_UI_LOG=$run/ui.log timeout 60 "$run/bin/simulator" -r kelvra-x9d+ -w sd >"$run/out.txt" 2>&1
rc=$?
[ $rc -eq 3 ] || fail "[-r kelvra-x9d+ -w sd] exit $rc"
grep -q "^box|3|Simulator Startup Error|Invalid startup data provided" "$run/ui.log" || fail "no start-up error box"

# Real runs: the four tool panels opened with their keys, pictures of the window and of each panel.
panels() {
  local name=$1; shift
  settings
  rm -f "$run/ui.log"
  local keys="wait 2000;key F2;wait 300;key F4;wait 300;key F5;wait 300;key F6;wait 1500"
  keys+=";shot $shots/$name-window.png SimulatorMainWindow;shot $shots/$name-outputs.png OUTPUTS"
  keys+=";shot $shots/$name-telemetry.png TELEMETRY_SIMULATOR;shot $shots/$name-trainer.png TRAINER_SIMULATOR"
  keys+=";shot $shots/$name-console.png CONSOLE;quit"
  PLINDRAKE_UI_LOG=$run/ui.log PLINDRAKE_UI_SCRIPT="${PRE:-}$keys" PLINDRAKE_UI_DIALOGS=accept \
    timeout 90 "$run/bin/simulator" "$@" >"$run/out.txt" 2>&1
  local rc=$?
  [ $rc -eq 0 ] || { fail "[$name] exit $rc"; return; }
  grep -q "^box|" "$run/ui.log" && fail "[$name] a box was shown"
  for panel in window outputs telemetry trainer console; do
    grep -q "^shot|$shots/$name-$panel.png|1|" "$run/ui.log" || fail "[$name] no picture of the $panel"
  done
  local log
  log=$(ls -t "$run"/logs/SimulatorDebug_*.log 2>/dev/null | head -1)
  [ -n "$log" ] || { fail "[$name] no debug log"; return; }
  tail -1 "$log" | grep -q "SIMULATOR EXIT 0" || fail "[$name] the debug log does not end with SIMULATOR EXIT"
}
panels x9d --radio kelvra-x9d+ "$run/radio.kvr"
[ -s "$run/radio.kvr" ] || fail "x9d: no radio data written"
panels x9d-again --radio kelvra-x9d+ "$run/radio.kvr"
panels x12s --radio kelvra-x12s "$run/x12s.kvr"
[ -s "$run/x12s.kvr" ] || fail "x12s: no radio data written"
default=$run/eeprom-x9d+.bin
rm -f "$default"
"$makeradio" "$run/formatted.bin" kelvra-x9d+ 0 >/dev/null 2>&1 || fail "no formatted image"
PLINDRAKE_STANDIN_FORMAT=$run/formatted.bin panels dialog
grep -q "^dialog|Kelvra Simulator - Startup Options" "$run/ui.log" || fail "dialog run: no start-up dialog"
# The dialog offers a radio image file that does not exist yet: the firmware keeps its EEPROM there,
# so the file is there after the run, and the next run loads it and leaves it as it was.
cmp -s "$default" "$run/formatted.bin" || fail "dialog run: $default not written by the firmware"
settings
rm -f "$run/ui.log"
PLINDRAKE_UI_LOG=$run/ui.log PLINDRAKE_UI_SCRIPT="wait 1500;quit" \
  timeout 60 "$run/bin/simulator" --radio kelvra-x9d+ "$default" >"$run/out.txt" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "[$default] exit $rc"
grep -q "^box|" "$run/ui.log" && fail "[$default] a box was shown"
cmp -s "$default" "$run/formatted.bin" || fail "[$default] changed by a run that changed nothing"
# A file named with a profile that stores no simulator options: the dialog opens on it and it is used.
given=$run/given.bin
settings
rm -f "$run/ui.log" "$given"
PLINDRAKE_STANDIN_FORMAT=$run/formatted.bin PLINDRAKE_UI_LOG=$run/ui.log PLINDRAKE_UI_SCRIPT="wait 1500;quit" \
  PLINDRAKE_UI_DIALOGS=accept timeout 60 "$run/bin/simulator" --profile 0 "$given" >"$run/out.txt" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "[--profile 0 $given] exit $rc"
grep -q "^dialog|Kelvra Simulator - Startup Options" "$run/ui.log" || fail "[--profile 0 $given] no start-up dialog"
cmp -s "$given" "$run/formatted.bin" || fail "[--profile 0 $given] the file named was not used"

[ $failures -eq 0 ] || exit 1
echo "simulator runs: all cases passed"
