#!/usr/bin/env bash
# expect_status.sh STATUS PATTERN COMMAND...: passes when COMMAND exits with STATUS and its
# standard error matches the extended regular expression PATTERN (and, with EXPECT_FILE set,
# that file exists and is not empty; with EXPECT_TEXT set too, that it holds this text).
set -u
want=$1
pattern=$2
shift 2
err=$("$@" 2>&1 >/dev/null)
got=$?
printf '%s\n' "$err" | grep -v -E 'QDEBUG|eeprom.import' | tail -5
if [ "$got" -ne "$want" ]; then
  echo "exit status $got, expected $want"
  exit 1
fi
if ! printf '%s\n' "$err" | grep -q -E -- "$pattern"; then
  echo "standard error does not match: $pattern"
  exit 1
fi
if [ -n "${EXPECT_FILE:-}" ] && [ ! -s "$EXPECT_FILE" ]; then
  echo "no report written to $EXPECT_FILE"
  exit 1
fi
if [ -n "${EXPECT_TEXT:-}" ] && ! grep -q -F -- "$EXPECT_TEXT" "$EXPECT_FILE"; then
  echo "report $EXPECT_FILE does not hold: $EXPECT_TEXT"
  exit 1
fi
exit 0
