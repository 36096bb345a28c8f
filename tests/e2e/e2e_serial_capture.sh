#!/usr/bin/env bash
# File > Capture Text File... while boardsim floods 1 MB: the capture file
# holds byte for byte what the board sent (its echo of the command, the
# flood text, the prompt), appended to what the file held, and the capture
# indicator counts every character. A second capture with REPLACE starts
# the file afresh.
# Usage: e2e_serial_capture.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
command -v perl >/dev/null || { echo "perl is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

flood_bytes=1048576
capture=$home/CAPTURE.TXT   # the delivered capture entry: C:\ and CAPTURE.TXT
# The status summary's field bar: a box character, or | without UTF-8.
bar='(│|\|)'

# boardsim's flood text (boardsim/flood_pattern.h): '!' to '~' over and
# over, CR LF after every 64 of them, cut to the size asked for.
flood_text() {
  perl -e 'my ($size, $text, $n) = (shift, "", 0);
           while (length($text) < $size) { $text .= chr(33 + $n++ % 94); $text .= "\r\n" if $n % 64 == 0; }
           print substr($text, 0, $size);' "$1"
}

# File > Capture Text File..., keeping the stored name; $1 is the key path
# through "File Already Exists!" (empty for a new file).
capture_on() {
  choose_capture
  expect "Enter new Filename or press ENTER to keep"
  keys Enter
  if [ -n "$1" ]; then
    expect "File Already Exists!"
    keys $1 Enter
  fi
}
capture_off() {
  choose_capture
  expect "${bar}CAPT OFF $bar"
}

start_board --flood "$flood_bytes"

printf 'earlier session\r\n' >"$capture"
start_korvidan "/RS"
expect "${bar}CAPT OFF $bar"

capture_on "Left"   # CANCEL is highlighted first; APPEND is left of it
expect "${bar}C 17 +$bar"
keys FLOOD Enter
# The board answers the command line with CR LF, the text and its prompt.
{ printf 'earlier session\r\nFLOOD\r\n'; flood_text "$flood_bytes"; printf '\r\n>'; } >"$work/expected.txt"
expected_size=$(stat -c %s "$work/expected.txt")
for _ in $(seq 1200); do
  [ "$(stat -c %s "$capture")" -ge "$expected_size" ] && break
  sleep 0.1
done
expect "${bar}C $expected_size$bar"
capture_off
cmp "$work/expected.txt" "$capture" || fail "the capture differs from what the board sent"

capture_on "Left Left"   # REPLACE
expect "${bar}C 0 +$bar"
keys NOSUCH Enter
expect "^What\?"
capture_off
printf 'NOSUCH\r\nWhat?\r\n>' | cmp - "$capture" || fail "REPLACE did not start the capture afresh"

quit_korvidan
echo "PASS"
