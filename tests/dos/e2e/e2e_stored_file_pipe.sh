#!/usr/bin/env bash
# A pipe in place of KORVIDAN.CNF and of the tree cache KORVIDAC.TRE, in
# tmux at 80 x 25: the start does not wait for a writer but names each file
# in the error handler's message (the cache at each look the start takes at
# it) and goes on to the About box.
# Usage: e2e_stored_file_pipe.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../e2e/e2e_common.bash"

rm -f "$cnf" "$home/KORVIDAC.TRE"
mkfifo "$cnf" "$home/KORVIDAC.TRE" || fail "mkfifo"
start_korvidan ""
expect "Device:  C:\\\\KORVIDAC\\.TRE unavailable\\.  Press any key to continue\\."
for _ in 1 2 3 4 5; do
  keys Space
  sleep 0.5
  screen | grep -q "KORVIDAC\\.TRE unavailable" || break
done
expect "Device:  C:\\\\KORVIDAN\\.CNF unavailable\\.  Press any key to continue\\."
keys Space
expect "KORVIDANE 1\\.3\\.1"
screen | grep -q "is empty" && fail "a pipe is not an empty file"
keys Space
expect_gone "KORVIDANE 1\\.3\\.1"
[ -p "$cnf" ] || fail "the pipe was replaced"
echo "PASS"
