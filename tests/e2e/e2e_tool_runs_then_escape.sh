#!/usr/bin/env bash
# Giving the terminal back after an outside program must leave korvidan as a
# fresh start left it, however often it happens: twenty assemblies in a row
# in normal mode (each shows its list and waits for a key), then a lone Esc
# still closes a menu and typed keys still reach the board.
# Usage: e2e_tool_runs_then_escape.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

runs=20
start_board
set_option_marks "-1 1 -1 -1 1 -1" # settings 49-54: the list to the screen, no upload

start_korvidan "/RS"
expect "COM1: 9600 N 8 1"

for run in $(seq "$runs"); do
  keys M-f
  expect "Assemble Current Source File"
  keys Down Down Enter
  echo "run $run"
  expect "Press any key to return to terminal"
  keys Space
  expect_gone "Press any key to return to terminal"
  expect "COM1: 9600 N 8 1"
done
[ -f "$home/DEMO.s19" ] || fail "xasm wrote no DEMO.s19"

keys M-f
expect "Create New Source File"
keys Escape
expect_gone "Create New Source File"

keys "MD 1000 4" Enter
expect "^1000  "

quit_korvidan
echo "PASS"
