#!/usr/bin/env bash
# printcli.sh PLINDRAKE MAKERADIOFILE WORKDIR: prints model 2 of a fresh radio file from the command line
# as HTML, PDF and ODF text, checks each report, and checks that an unwritable target fails with exit 1
# and its reason on standard error.
set -u
plindrake=$1
makeradio=$2
work=$3
rm -rf "$work"
mkdir -p "$work" || exit 1
radio="$work/radio.bin"
"$makeradio" "$radio" || { echo "cannot write $radio"; exit 1; }

fail() { echo "$*"; exit 1; }

for suffix in html pdf odt; do
  out="$work/model2.$suffix"
  err=$("$plindrake" "$radio" --print --model 2 --filename "$out" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 0 ] || fail "$suffix: exit status $status: $err"
  [ -s "$out" ] || fail "$suffix: no report written"
done

grep -q '<html' "$work/model2.html" || fail "html: not an HTML document"
grep -q 'CLI2' "$work/model2.html" || fail "html: model name missing"

head -c 4 "$work/model2.pdf" | grep -q '%PDF' || fail "pdf: not a PDF file"
command -v pdftotext >/dev/null || fail "pdftotext (poppler-utils) is not installed"
text=$(pdftotext -layout "$work/model2.pdf" -) || fail "pdftotext failed"
for want in 'CLI2' 'General' 'Mixers' 'CH1' 'Weight(+100%)'; do
  printf '%s\n' "$text" | grep -qF -- "$want" || { printf '%s\n' "$text" | head -60; fail "pdf: '$want' missing"; }
done

head -c 2 "$work/model2.odt" | grep -q 'PK' || fail "odt: not a zip package"
grep -qa 'application/vnd.oasis.opendocument.text' "$work/model2.odt" || fail "odt: not ODF text"

# A file where the folder should be: the report cannot be written below it.
: > "$work/blocker"
err=$("$plindrake" "$radio" --print --model 2 --filename "$work/blocker/out.pdf" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "unwritable: exit status $status, expected 1"
printf '%s\n' "$err" | grep -qF "Cannot write the report to $work/blocker/out.pdf" ||
  fail "unwritable: reason missing on standard error: $err"
[ ! -e "$work/blocker/out.pdf" ] || fail "unwritable: a file was written"
exit 0
