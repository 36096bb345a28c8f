#!/usr/bin/env bash
# korvidan in tmux at 80 x 25 with boardsim behind COM1: the start-up box,
# the bar with its clock, Alt+F, and F10 with Enter and the arrows, typing to the board
# and its answer, an Opts toggle saved, File > Exit leaving the shell clean
# and KORVIDAN.CNF rewritten.
# Usage: korvidan_tmux.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

expect_not() {
  sleep 0.5
  screen | grep -Eq -- "$1" && fail "'$1' still on the screen"
  return 0
}

start_board
original_cnf=$(md5sum <"$home/KORVIDAN.CNF")

start_korvidan ""

expect "KORVIDANE 1\.3\.1"
keys Space
expect "^   File  Edit  Utilities  Terminal  Opts  Paths  CPU/MCU  Help .* [0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"
expect "COM1: 9600 N 8 1"

keys M-f
expect "Create New Source File"
keys Escape
expect_not "Create New Source File"

keys F10
sleep 0.3
keys Enter
expect "Create New Source File"
keys Right
expect "Create/Edit Text File"
keys Escape
expect_not "Create/Edit Text File"

keys "MD 0 10" Enter
expect "^0000  00 00 00 00"

keys M-o
expect "Convert List File To Upper Case"
keys c
expect_not "Convert List File To Upper Case"
keys M-o
expect "Save Configuration"
keys s
sleep 0.5
[ "$(md5sum <"$home/KORVIDAN.CNF")" != "$original_cnf" ] || fail "Save Configuration left KORVIDAN.CNF as it was"

saved_cnf=$(md5sum <"$home/KORVIDAN.CNF")
keys M-o
expect "Convert List File To Upper Case"
keys c
expect_not "Convert List File To Upper Case"
keys M-f
expect "Create New Source File"
keys x
expect "^EXIT=0"
expect_not "Utilities"
[ "$(md5sum <"$home/KORVIDAN.CNF")" != "$saved_cnf" ] || fail "File > Exit did not save the configuration"
grep -q "End of Tags" "$home/KORVIDAN.CNF" || fail "KORVIDAN.CNF lost its layout"
# The shell gets its terminal back as it was: line editing and echo on.
keys "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e echo | tr '\\n' ' '; echo TTY" Enter
expect "^icanon echo TTY"
echo "PASS"
