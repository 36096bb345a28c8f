#!/usr/bin/env bash
# File > Assemble in tmux at 80 x 25: a good assembly says so on the status
# line (the counts and the object file written) and the session goes on; a
# bad one names its error count and the list file and waits for a key.
# Usage: e2e_assemble_status.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

assemble() {
  keys M-f
  expect "Assemble Current Source File"
  keys Down Down Enter
}

start_board
set_option_marks "-1 -1 -1 -1 -1 -1"  # settings 49-54: no list shown, no upload
start_korvidan_at_terminal ""

assemble
expect "Assembled: 0 errors, 0 warnings; DEMO\.S19 written\."
[ -s "$home/DEMO.s19" ] || fail "xasm wrote no DEMO.s19"
expect "COM1: 9600 N 8 1"  # the summary takes the row back

printf '        org     $1000\n        frob    #1\n        end\n' >"$home/DEMO.ASM"
assemble
expect "1 error\(s\) in the assembly: see C:.DEMO\.LST\.  Press ANY KEY to continue\."
keys Space
expect_gone "error\(s\) in the assembly"
expect "COM1: 9600 N 8 1"
quit_korvidan
echo "PASS"
