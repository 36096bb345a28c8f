#!/usr/bin/env bash
# A home korvidan may not write, in tmux at 80 x 25: the start without a
# KORVIDAN.U01 there, Opts > Save Configuration and File > Exit each say
# which file they cannot use (the save names KORVIDAN.CNF, then KORVIDAN.U01) ("Cannot use C:\... (error 70)") and the
# session goes on; the exit then ends with status 1 and says why on the
# shell; nothing in the home changes. Root may write a read-only
# directory, so as root korvidan runs as nobody (setpriv) in a home it does
# not own; otherwise the home is made read-only.
# Usage: e2e_readonly_home.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
session=readonly
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_session.bash"

home=$work/home
"$bin/korvidane-setup" "$home" >/dev/null || fail "korvidane-setup"
rm -f "$home"/KORVIDAN.U0*
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is not installed: skipped"; exit 77; }
  chmod 755 "$work"
  chmod -R a+rX "$home"
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
else
  chmod a-w "$home"
  as_user=
fi
before=$(cd "$home" && ls -l --time-style=+%s.%N)

# Answers a message's key wait; the wait empties the keyboard first, so
# the key must come after it has begun.
answer_message() {
  sleep 0.5
  keys Space
}

start_session "env PS1='$ ' bash --norc --noprofile"
keys "cd '$home' && $as_user '$bin/korvidan' /RS; echo EXIT=\$?" Enter
expect "Cannot use C:.KORVIDAN\.U01 \(error 70\)\.  Press any key to continue\."
answer_message
expect "File  Edit  Utilities"
expect_gone "Cannot use"

keys M-o
expect "Save Configuration"
keys s
# The configuration, then the selected profile's file: each names itself.
expect "Cannot use C:.KORVIDAN\.CNF \(error 70\)\.  Press any key to continue\."
answer_message
expect "Cannot use C:.KORVIDAN\.U01 \(error 70\)\.  Press any key to continue\."
answer_message
expect_gone "Cannot use"

# Still at work: the Help menu opens and closes.
keys M-h
expect "About"
keys Escape Escape
expect_gone "About"

keys M-f
expect "Create New Source File"
keys x
expect "Cannot use C:.KORVIDAN\.CNF \(error 70\)"
answer_message
expect "Cannot use C:.KORVIDAN\.U01 \(error 70\)"
answer_message
expect "^korvidan: what File > Exit saves could not all be written"
expect "^EXIT=1"
after=$(cd "$home" && ls -l --time-style=+%s.%N)
[ "$before" = "$after" ] || fail "the home changed: $after"
echo "PASS"
