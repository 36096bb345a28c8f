#!/usr/bin/env bash
# From a fresh korvidane-setup home, in tmux at 80 x 25 with boardsim behind
# COM1: File > Create New Source File (the editor is a script that writes a
# known program), File > Assemble with the delivered xasm profile, the
# listing on the screen until a key (the profile's %W), the automatic upload
# to the board, and the program's bytes in boardsim's memory dump.
# Usage: e2e_tools_assemble_upload.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

start_board
set_option_marks "-1 1 -1 -1 1 1"   # settings 49-54: list to screen, auto upload
set_additional_data "- %W"          # the profile pauses after the assembler
install_test_editor

start_korvidan_at_terminal ""
create_source test.asm
[ -s "$home/TEST.ASM" ] || fail "the editor did not write TEST.ASM"

keys M-f
expect "Assemble Current Source File"
keys Down Down Enter
expect "ldaa +#\\\$5a"
expect "Press any key to return to terminal"
[ -f "$home/TEST.s19" ] || fail "xasm wrote no TEST.s19"
keys Space
expect "Load done, records: [0-9]+, errors: 0"

quit_korvidan
stop_board
dump=$(od -An -tx1 -j 4096 -N 7 "$work/memory.bin" | tr -s ' ')
[ "$dump" = " 86 5a b7 11 00 20 fe" ] || fail "board memory at 1000: '$dump'"
echo "PASS"
