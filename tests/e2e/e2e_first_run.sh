#!/usr/bin/env bash
# The first run in a directory that is no home: korvidan in tmux at 80 x 25
# in an empty directory says "Couldn't find" and the configuration path on
# its status line, and after a key, back at the shell, a line that stays on
# the screen names korvidane-setup as the way to make a home.
# Usage: e2e_first_run.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
session=first
# shellcheck source=tests/e2e/tmux_session.bash
. "$here/tmux_session.bash"

mkdir "$work/empty"
start_session "env PS1='$ ' bash --norc --noprofile"
keys "cd '$work/empty' && '$bin/korvidan'; echo EXIT=\$?" Enter
expect "Couldn't find C:\\\\KORVIDAN\.CNF\.  Press any key to exit KORVIDANE\."
keys Space
expect "^EXIT=1"
screen | grep -q "korvidane-setup DIR && cd DIR && korvidan" || fail "no line names korvidane-setup"
screen | grep -q "no KORVIDAN.CNF in $work/empty" || fail "the hint does not name the directory"
[ ! -e "$work/empty/KORVIDAN.CNF" ] || fail "korvidan wrote a configuration"
echo "PASS"
