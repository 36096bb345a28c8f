#!/usr/bin/env bash
# The line is left as it was found, and what the board sends while an
# outside program has the line is shown afterwards: the editor korvidan
# runs sets the line to 50 baud (as a careless tool may) and asks the board
# for a memory dump, then ends at once; back in the terminal the dump
# shows, and after File > Exit the line has the settings it had before
# korvidan first opened it, not the editor's 50 baud.
# Usage: e2e_line_kept.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
command -v stty >/dev/null || { echo "stty is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

start_board
own=$(stty -F "$link" -g) || fail "stty cannot read the board's line"

install_test_editor
# The editor writes its file, then plays the careless tool on the line.
cat >>"$home/BIN/testedit" <<TOOL
stty -F '$link' 50
printf 'MD 10 4\r' >'$link'
TOOL

start_korvidan "/RS"
expect "COM1: 9600 N 8 1 HS=NONE"
create_source "kept.asm"
# The board answered while korvidan did not hold the line.
expect "^0010  00 00 00 00"
expect "COM1: 9600 N 8 1 HS=NONE"
keys "MD 20 2" Enter
expect "^0020  00 00"

quit_korvidan
now=$(stty -F "$link" -g)
[ "$now" = "$own" ] || fail "the line was left as '$now', not as found: '$own'"
echo "PASS"
