#!/usr/bin/env bash
# The environment starts the uploaded program itself, on both boards: in
# tmux at 80 x 25 with boardsim behind COM1, the sample is assembled and
# uploaded; with Go After Upload set to Y in File Upload Options the board
# is sent G and the S9 start address through the port korvidan holds, so
# the board's answer is on the screen and in the capture. Utilities > RUN
# ON BOARD (G) starts it once more, with the port untouched. After File >
# Exit the line has the speed it had before korvidan started.
# Usage: e2e_board_go.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

capture=$home/CAPTURE.TXT   # the delivered capture entry: C:\ and CAPTURE.TXT

# File > File Upload Options...: Up from the first field reaches Go After
# Upload, the last one; Y and Enter leave the dialog.
go_after_upload_on() {
  keys M-f
  expect "File Upload Options"
  keys Down Down Down Down Down Down Enter
  expect "Go After Upload:"
  keys Up Y Enter
  expect_gone "Go After Upload:"
}

run_on_board_from_menu() {
  keys M-u
  expect "RUN ON BOARD \(G\)"
  keys Down Down Enter
  expect_gone "RUN ON BOARD \(G\)"
}

assemble() {
  keys M-f
  expect "Assemble Current Source File"
  keys Down Down Enter
}

# The line's speed now.
line_speed() { stty -F "$link" speed || fail "stty cannot read $link"; }

# --- the 6800 board: DEMO.ASM, uploaded at once after the assembly; the
# program loops, Ctrl+C typed at the terminal stops it.
start_board --board 6800 --dump "$work/memory.bin"
set_option_marks "-1 -1 -1 -1 -1 1"   # settings 49-54: auto upload, no list on the screen
speed_before=$(line_speed)
start_korvidan_at_terminal ""
go_after_upload_on
capture_into_new_file
assemble
expect "Load done, records: [0-9]+, errors: 0"
expect "^>G 1000"
[ -f "$home/DEMO.s19" ] || fail "xasm wrote no DEMO.s19"
keys C-c
expect "^Stopped"
run_on_board_from_menu
expect "^>G 1000 *$"
keys C-c
choose_capture
quit_korvidan
[ "$(line_speed)" = "$speed_before" ] || fail "the 6800 line is left at $(line_speed), was $speed_before"
stop_board
[ "$(grep -c '>G 1000' "$capture")" = 2 ] || fail "the 6800 capture holds '$(cat -v "$capture")'"

# --- the 68HC11 board: the 68HC11 XASM11 profile (its context holds
# DEMO11.ASM), uploaded through the menu; the program prints and returns.
rm -f "$capture"
tmux -L "$socket" kill-session -t "$session"
start_board --board 68hc11 --dump "$work/memory.bin"
speed_before=$(line_speed)
start_korvidan_at_terminal ""
keys M-c
expect "68HC11 XASM11"
keys Down Down Down Enter
expect "68HC11 XASM11 *(│|\|)DEMO11"
go_after_upload_on
capture_into_new_file
assemble
for _ in $(seq 200); do [ -f "$home/DEMO11.s19" ] && break; sleep 0.1; done
[ -f "$home/DEMO11.s19" ] || fail "xasm11 wrote no DEMO11.s19"
expect "68HC11 XASM11 *(│|\|)DEMO11"
keys M-f
expect "Upload Current Output File"
keys Down Down Down Enter
expect "^>G 0100"
expect "^Hello from the 68HC11!0123456789"
run_on_board_from_menu
for _ in $(seq 100); do
  [ "$(grep -c 'Hello from the 68HC11!0123456789' "$capture" 2>/dev/null)" = 2 ] && break
  sleep 0.1
done
choose_capture
quit_korvidan
[ "$(line_speed)" = "$speed_before" ] || fail "the 68HC11 line is left at $(line_speed), was $speed_before"
stop_board
grep -q $'>G 0100\r$' "$capture" || fail "the 68HC11 capture holds '$(cat -v "$capture")'"
[ "$(grep -c 'Hello from the 68HC11!0123456789' "$capture")" = 2 ] ||
  fail "the 68HC11 capture holds '$(cat -v "$capture")'"
echo "PASS"
