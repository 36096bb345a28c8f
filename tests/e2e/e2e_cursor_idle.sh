#!/usr/bin/env bash
# The terminal's cursor stays visible while idle: the once-a-second clock
# and status redraws hide it, and the terminal shows it again itself. In
# tmux at 80 x 25 with boardsim behind COM1, after 3 s without keys or
# data the pane's cursor is shown.
# Usage: e2e_cursor_idle.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

cursor_flag() { tmux -L "$socket" display-message -p -t "$session" '#{cursor_flag}'; }

start_board
start_korvidan_at_terminal ""
keys Enter
expect "^>"
sleep 3
[ "$(cursor_flag)" = 1 ] || fail "the cursor is hidden after 3 s of idle"
quit_korvidan
stop_board
echo "PASS"
