#!/usr/bin/env bash
# korvidan in tmux against boardsim on a pseudo-terminal: monitor commands
# typed at the terminal reach the board byte for byte (boardsim's receive
# log) and the board's answers show on the screen.
# Usage: e2e_serial_terminal.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

start_board --log "$work/received.bin"

start_korvidan "/RS"
expect "COM1: 9600 N 8 1 HS=NONE"

keys "HELP" Enter
expect "^MD addr \[count\] +dump memory"
expect "^FLOOD +send a block of test text"

# The board starts with zeroed memory; MD answers 16 bytes a line.
keys "md 1000 20" Enter
expect "^1000  (00 ){15}00"
expect "^1010  (00 ){15}00"

keys "NOSUCH" Enter
expect "^What\?"

quit_korvidan
expected=$(printf 'HELP\rmd 1000 20\rNOSUCH\r' | od -An -c)
got=$(od -An -c <"$work/received.bin")
[ "$got" = "$expected" ] || fail "the board received '$got', not '$expected'"
echo "PASS"
