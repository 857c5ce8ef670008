#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own, managed by openbox, as on a desktop: windows get a
# frame and a place from the window manager. Several runs at once each get a free display.
# Usage: desktoprun.sh WIDTHxHEIGHT COMMAND [ARGS...]
# Exits 77 (skipped) when Xvfb, openbox or xprop is missing.
set -u
size=$1; shift
for tool in Xvfb openbox xprop; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
dir=$(mktemp -d -p "${PLINDRAKE_TEST_TMP:-/tmp}")
xvfb= wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for ((i = 0; i < 400; i++)); do
  grep -q . "$dir/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
grep -q . "$dir/display" 2>/dev/null || { echo "FAIL: Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$dir/display")"

openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
for ((i = 0; i < 200; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
  { echo "FAIL: openbox did not start"; cat "$dir/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
