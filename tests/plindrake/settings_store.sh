#!/usr/bin/env bash
# settings_store.sh PLINDRAKE: the settings file across whole runs of the program. A start
# that changes nothing leaves the file as it was (node, modification time and bytes); a
# setting the program changes is on disk once the process has ended.
set -u
program=$1
store="$XDG_CONFIG_HOME/Kelvra/Plindrake 2.2.conf"

fail() {
  echo "$*"
  exit 1
}
stamp() {
  stat -c '%i %y %s' "$store" && md5sum <"$store"
}
run() {
  "$program" "$@" >/dev/null 2>&1
}

run --version || fail "--version failed"
[ -s "$store" ] || fail "a first start wrote no settings file"
before=$(stamp)
run --version
[ "$(stamp)" = "$before" ] || fail "a start with an unchanged store rewrote it"

# A print run closes the window, which stores its geometry; the geometry restored from the
# store settles at the second run, and stays from then on.
run --print
run --print
before=$(stamp)
# A value holding ";" is written in quotes.
grep -q -E '^mainWindowGeometry="?@' "$store" || fail "no window geometry stored"
run --print
[ "$(stamp)" = "$before" ] || fail "a print run with an unchanged store rewrote it"

# A geometry the window cannot take is replaced at its close by one it saved (Qt's
# geometry data start with the magic number 0x1D9D0CB).
sed -i 's/^mainWindowGeometry=.*/mainWindowGeometry=@ByteArray(stale)/' "$store"
run --print
grep -q -E '^mainWindowGeometry="?@ByteArray\(\\x1\\xd9\\xd0\\xcb' "$store" ||
  fail "the changed geometry is not on disk after the run: $(grep '^mainWindowGeometry=' "$store")"
exit 0
