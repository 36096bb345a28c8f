#!/usr/bin/env bash
# The far end goes away while korvidan runs: boardsim is stopped, korvidan
# keeps running (menus and typing still work), the status line says the
# port is disconnected and its summary says so until the board is back; a
# new boardsim on the same link is found again by itself, the status line
# says so, and the terminal talks to the new board, which gets nothing of
# what was typed meanwhile.
# Usage: e2e_serial_reconnect.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

# Board number $1 (its prompt tells the boards apart).
start_numbered_board() {
  "$bin/boardsim" --link "$link" --prompt "board$1>" --log "$work/received$1.bin" >"$work/boardsim$1.log" 2>&1 &
  board_pid=$!
  wait_for_board
}
# korvidan runs in the shell of the tmux pane.
korvidan_alive() {
  local shell_pid
  shell_pid=$(tmux -L "$socket" display-message -p -t e2e '#{pane_pid}')
  pgrep -x -P "$shell_pid" korvidan >/dev/null || fail "korvidan is gone"
}

start_numbered_board 1
start_korvidan "/RS"
expect "COM1: 9600 N 8 1 HS=NONE"
keys Enter
expect "^board1>"

kill -TERM "$board_pid"
wait "$board_pid"
board_pid=
expect "board\.tty disconnected"
korvidan_alive

# Without a board: typing goes nowhere, the menus still open and close.
keys "HELP" Enter
keys M-f
expect "Create New Source File"
keys Escape
sleep 1.5   # at least one retry finds no device
korvidan_alive
# Once the news has gone, the summary still says the line is down.
expect "COM1: NOT CONNECTED"

start_numbered_board 2
expect "board\.tty connected"
keys "MD 10 4" Enter
expect "^0010  00 00 00 00"
expect "^board2>"
expect "COM1: 9600 N 8 1 HS=NONE"

quit_korvidan
# What was typed while no board was there is not sent to the next one.
printf 'MD 10 4\r' | cmp - "$work/received2.bin" || fail "board 2 received '$(cat -v "$work/received2.bin")'"
echo "PASS"
