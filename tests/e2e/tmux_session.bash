# Sourced by the e2e scripts and the end-to-end benchmarks (not a test of
# its own): a scratch folder removed on exit, a tmux server of the script's
# own with one 80 x 25 session named $session (set it before sourcing), the
# board's process, the keys and the screen of that session, and the korvidan
# menu paths the scripts share.

work=$(mktemp -d)
socket=korv-$session-$$
board_pid=
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  [ -n "$board_pid" ] && kill "$board_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmux -L "$socket" capture-pane -p -t "$session" 2>/dev/null; }
keys() { tmux -L "$socket" send-keys -t "$session" "$@"; }
fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  screen
  exit 1
}
# Waits up to 20 s for a pattern (grep -E) on the screen.
expect() {
  for _ in $(seq 400); do
    screen | grep -Eq -- "$1" && return 0
    sleep 0.05
  done
  fail "no '$1' on the screen"
}

# Waits up to 20 s for a pattern to leave the screen: keys typed while a
# box still waits for its key would be flushed with it.
expect_gone() {
  for _ in $(seq 400); do
    screen | grep -Eq -- "$1" || return 0
    sleep 0.05
  done
  fail "'$1' stays on the screen"
}

# COMMAND: runs it as the session's program; pane_pid= its process.
start_session() {
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s "$session" "$1"
  tmux -L "$socket" set-option -s escape-time 10
  pane_pid=$(tmux -L "$socket" display-message -p -t "$session" '#{pane_pid}')
}

# korvidan's File > Capture Text File...: capture on, or off while one runs.
choose_capture() {
  keys M-f
  expect "Capture Text File"
  keys Down Down Down Down Down Enter
}

# Capture on into the stored name, a file not there yet: the indicator on
# the status line counts from 0.
capture_into_new_file() {
  choose_capture
  expect "Enter new Filename or press ENTER to keep"
  keys Enter
  expect "C 0 +(│|\|)"
}
