#!/usr/bin/env bash
# A real run of plindrake, as a pilot would: the stand-in plug-ins beside a copy of the program, a radio
# file of an X9D+ opened, the first model selected and Alt+S pressed, with the firmware trace log on.
# Usage: simulate_model.sh PLINDRAKE STANDIN_DIR QT_PLUGIN_DIR MAKERADIOFILE
set -u
plindrake=$1 standins=$2 qtplugins=$3 makeradio=$4
run=$(mktemp -d -p "${PLINDRAKE_TEST_TMP:-/tmp}")
cp "$plindrake" "$run/" && cp "$standins"/*-simulator.so "$run/" || exit 1
"$makeradio" "$run/radio.bin" kelvra-x9d+ >/dev/null 2>&1 || exit 1
mkdir -p "$XDG_CONFIG_HOME/Kelvra"
printf '[General]\nsettings_version=%s\nstartup_check_plindrake=false\nstartup_check_fw=false\nfwTraceLog=true\nappLogsDir=%s\nshow_splash=false\n' \
  220 "$run/logs" > "$XDG_CONFIG_HOME/Kelvra/Plindrake 2.2.conf"
export QT_PLUGIN_PATH=$qtplugins QT_QPA_GENERIC_PLUGINS=uiscript PLINDRAKE_UI_LOG=$run/ui.log
export PLINDRAKE_UI_SCRIPT="await MainWindow;wait 500;key Down;wait 300;key Alt+S;await SimulatorMainWindow;wait 1000;shot $run/simulator.png;quit"
timeout 60 "$run/plindrake" "$run/radio.bin" >"$run/out.txt" 2>&1
rc=$?
fail() { echo "FAIL: $*"; cat "$run/ui.log" 2>/dev/null; tail -20 "$run/out.txt"; exit 1; }
[ $rc -eq 0 ] || fail "plindrake exited with $rc"
grep -q "^box|3|" "$run/ui.log" && fail "an error box was shown"
grep -q "^shot|$run/simulator.png|1|Radio Simulator (FrSky Taranis X9D+)" "$run/ui.log" || fail "no simulator window"
log=$(ls "$run"/logs/FirmwareDebug_*.log 2>/dev/null | head -1)
[ -n "$log" ] || fail "no firmware trace log"
# init, battery voltage, image, start: in this order.
order=$(grep -n -E "^(INIT|INPUT 5 0 |DATA |START )" "$log" | cut -d: -f2 | cut -d' ' -f1 | uniq | tr '\n' ' ')
[ "$order" = "INIT INPUT DATA START " ] || fail "trace order: $order"
grep -q "^START - tests=0" "$log" || fail "the model run does not skip the checks"
echo "simulated: $(grep -c . "$log") trace lines"
