#!/usr/bin/env bash
# Lite mode (/LM) in tmux at 80 x 25 with boardsim behind COM1: File >
# Assemble hands the commands to korvchan through KORVCHAN.DAT, korvchan runs
# xasm, types the listing and shows its pause line (the profile's %W), and
# after a key korvidan comes back with the same arguments on a resumed start
# (no About box), the terminal screen read back from the hand-off file.
# Usage: e2e_tools_lite.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, korvchan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

start_board
set_option_marks "-1 1 -1 -1 1 -1"  # settings 49-54: list to screen
set_additional_data "- %W"

start_korvidan_at_terminal "/LM"
keys "MD 1000 4" Enter
expect "^1000  00 00 00 00"

keys M-f
expect "Assemble Current Source File"
keys Down Down Enter
expect "start +ldx +#buffer"
expect "^ {21}Press any key to return to terminal\.$"
[ -f "$home/KORVCHAN.DAT" ] || fail "no KORVCHAN.DAT in the home directory"
[ -f "$home/DEMO.s19" ] || fail "xasm wrote no DEMO.s19"
keys Space
expect "COM1: 9600 N 8 1"
expect "^1000  00 00 00 00"
screen | grep -q "KORVIDANE 1\.3\.1" && fail "a resumed start shows no About box"

keys "MD 1000 2" Enter
expect "^1000  00 00"
quit_korvidan
echo "PASS"
