#!/usr/bin/env bash
# COM1 set to /dev/tty, korvidan's own terminal: the port refuses it and
# says why, the status summary keeps the reason, typed keys do not come back
# as board text, and File > Exit works at the first try.
# Usage: e2e_line_own_terminal.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

"$bin/korvidane-setup" --force --com1 /dev/tty "$home" >/dev/null || fail "korvidane-setup"

start_korvidan "/RS"
expect "COM1: cannot open /dev/tty: it is korvidan's own terminal"
# Once the news has gone, the summary still says why, retry after retry.
expect "COM1: OWN TERMINAL"
keys "hello" Enter
sleep 2.5
screen | grep -q "hello" && fail "typed keys came back as board text"
expect "COM1: OWN TERMINAL"

quit_korvidan
echo "PASS"
