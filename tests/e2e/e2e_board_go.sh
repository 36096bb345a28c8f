#!/usr/bin/env bash
# The environment starts the uploaded program itself: in tmux at 80 x 25
# with boardsim behind COM1, the sample is assembled and uploaded at once,
# and with Go After Upload on (setting 146) the board is sent G and the S9
# start address through the port korvidan holds, so the board's answer is
# on the screen and in the capture. Utilities > RUN ON BOARD (G) starts it
# once more, the port untouched. After File > Exit the line has the speed
# it had before korvidan started.
# Usage: e2e_board_go.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

capture=$home/CAPTURE.TXT   # the delivered capture entry: C:\ and CAPTURE.TXT

# Line 25 of KORVIDAN.CNF holds settings 145 to 150: 146 is its second zone.
set_go_after_upload() {
  sed -i "25s/^\(.\{14\}\).\{14\}/\1$(printf '%-14s' " $1 ")/" "$cnf"
}

start_board
set_option_marks "-1 -1 -1 -1 -1 1"   # settings 49-54: auto upload, no list on the screen
set_go_after_upload 1
speed_before=$(stty -F "$link" speed) || fail "stty cannot read $link"

start_korvidan_at_terminal ""
capture_into_new_file

keys M-f
expect "Assemble Current Source File"
keys Down Down Enter
expect "Load done, records: [0-9]+, errors: 0"
expect "^>?G 1000"
[ -f "$home/DEMO.s19" ] || fail "xasm wrote no DEMO.s19"
keys C-c
expect "^Stopped"

keys M-u
expect "RUN ON BOARD \(G\)"
keys Down Down Enter
expect_gone "RUN ON BOARD \(G\)"
keys C-c
expect "Stopped"
choose_capture
quit_korvidan
speed_after=$(stty -F "$link" speed) || fail "stty cannot read $link"
stop_board

[ "$(grep -c 'G 1000' "$capture")" -ge 2 ] || fail "the capture holds '$(cat -v "$capture")'"
[ "$speed_after" = "$speed_before" ] || fail "the line is left at $speed_after, was $speed_before"
echo "PASS"
