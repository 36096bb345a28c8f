#!/usr/bin/env bash
# korvidan in a tmux window of 80 x 24, the default size of most terminal
# windows: it shows "The terminal is too small" (it has asked the terminal
# to grow; tmux ignores that, the platform tests check the bytes), no key
# acts on the hidden screen (Alt+F and x neither open the File menu nor
# exit), and once the window is 80 x 25 the screen is back as it was and the
# keys act. Back at 80 x 24, Ctrl+C quits, as the notice says.
# Usage: e2e_small_terminal.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
session=small
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_session.bash"

home=$work/home
"$bin/korvidane-setup" "$home" >/dev/null || fail "korvidane-setup"
window_size() {
  tmux -L "$socket" set-option -t "$session" window-size manual
  tmux -L "$socket" resize-window -t "$session" -x "$1" -y "$2"
}

start_session "env PS1='$ ' bash --norc --noprofile"
window_size 80 24
keys "cd '$home' && '$bin/korvidan' /RS; echo EXIT=\$?" Enter
expect "The terminal is too small\."
expect "Needed: 80 x 25, now 80 x 24\."
expect "Ctrl\+C quits KORVIDANE without saving\."
before=$(md5sum <"$home/KORVIDAN.CNF")

keys M-f
sleep 0.5
keys x
sleep 0.5
keys F10 Enter
sleep 0.5
screen | grep -q "^EXIT=" && fail "a key typed under the notice ended korvidan"

window_size 80 25
expect "File  Edit  Utilities"
sleep 0.5
screen | grep -q "Create New Source File" && fail "the File menu opened from keys typed under the notice"
[ "$(md5sum <"$home/KORVIDAN.CNF")" = "$before" ] || fail "the configuration was saved under the notice"

keys M-f
expect "Create New Source File"
keys Escape
expect_gone "Create New Source File"

window_size 80 24
expect "The terminal is too small\."
keys C-c
# Ended by the interrupt, the shell drops the rest of the line (no EXIT=):
# its prompt is back and korvidan is gone.
expect_gone "The terminal is too small"
expect "^\\$ *$"
pgrep -P "$pane_pid" korvidan >/dev/null && fail "korvidan still runs after Ctrl+C"
[ "$(md5sum <"$home/KORVIDAN.CNF")" = "$before" ] || fail "Ctrl+C saved the configuration"
echo "PASS"
