#!/usr/bin/env bash
# Idle cost of korvidan in its terminal step, port open, nothing arriving:
# CPU (% of one core) and wake-ups per second, side by side with picocom on
# the same kind of line (boardsim on a pseudo-terminal, tmux at 80 x 25).
# Measured fresh, and again after twenty outside programs in normal mode
# (File > DOS Prompt with a shell that exits at once).
#
# CPU time comes from the scheduler's nanosecond account of every thread
# (/proc/PID/task/*/schedstat), wake-ups from their voluntary context
# switches: each sleep that ends is one.
#
# Run by hand after a build (not part of CTest):
#   bench/idle/bench_idle.sh build/bin [SECONDS]
# SECONDS per measurement defaults to 10. Needs tmux and picocom.
set -uo pipefail
bin=$(cd "${1:?give the directory holding korvidan, boardsim and korvidane-setup}" && pwd)
seconds=${2:-10}
runs=20
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
command -v picocom >/dev/null || { echo "picocom is not installed (apt-get install picocom)"; exit 1; }

session=idle
# shellcheck source=tests/e2e/tmux_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/tmux_session.bash"

start_board() {
  "$bin/boardsim" --link "$work/board.tty" >"$work/boardsim.log" 2>&1 &
  board_pid=$!
  for _ in $(seq 50); do [ -e "$work/board.tty" ] && break; sleep 0.1; done
  [ -e "$work/board.tty" ] || fail "boardsim made no device"
}
stop_all() {
  tmux -L "$socket" kill-server 2>/dev/null
  kill "$board_pid" 2>/dev/null
  wait "$board_pid" 2>/dev/null
  board_pid=
  rm -f "$work/board.tty"
}
# COMMAND...: runs it in a fresh tmux window of 80 x 25; pid= its process.
start_in_tmux() {
  start_session "exec $*"
  pid=$pane_pid
}

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n + 0 }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }
# PID LABEL: prints "LABEL: x % of a core, y wake-ups/s" and sets cpu= wakes=.
measure() {
  local c0 w0 c1 w1
  sleep 1
  c0=$(cpu_ns "$1")
  w0=$(wakeups "$1")
  sleep "$seconds"
  c1=$(cpu_ns "$1")
  w1=$(wakeups "$1")
  cpu=$(awk -v a="$c0" -v b="$c1" -v s="$seconds" 'BEGIN { printf "%.4f", (b - a) / (s * 1e7) }')
  wakes=$(awk -v a="$w0" -v b="$w1" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) / s }')
  printf '%-40s %8s %% of a core  %6s wake-ups/s\n' "$2:" "$cpu" "$wakes"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1fx", a / b; else if (a > 0) printf "n/a (picocom: 0)"; else printf "both 0" }'; }

echo "cores: $(nproc); $seconds s per figure"

# --- picocom, the peer ---------------------------------------------------
start_board
start_in_tmux picocom -q -b 9600 "$work/board.tty"
measure "$pid" "picocom, port open"
peer_cpu=$cpu
peer_wakes=$wakes
stop_all

# --- korvidan ------------------------------------------------------------
home=$work/home
"$bin/korvidane-setup" --com1 "$work/board.tty" "$home" >/dev/null || fail "korvidane-setup"
start_board
start_in_tmux env -C "$home" TERM=tmux-256color LANG=C.UTF-8 SHELL=/bin/sh "PS1=DOSPROMPT\$\ " "$bin/korvidan" /RS
expect "COM1: 9600 N 8 1"
measure "$pid" "korvidan, fresh"
fresh_cpu=$cpu
fresh_wakes=$wakes

for run in $(seq "$runs"); do
  keys M-f
  expect "DOS Prompt"
  keys d
  expect "^DOSPROMPT\\$"
  keys exit Enter
  expect "COM1: 9600 N 8 1"
done
keys M-f
expect "Create New Source File"
keys Escape
for _ in $(seq 40); do screen | grep -q "Create New Source File" || break; sleep 0.05; done
if screen | grep -q "Create New Source File"; then
  echo "after $runs DOS Prompt runs a lone Esc did NOT close the menu (measured with the menu open)"
else
  echo "after $runs DOS Prompt runs a lone Esc closed the menu"
fi
measure "$pid" "korvidan, after $runs DOS Prompt runs"
stop_all

echo "ratio to picocom, CPU: fresh $(ratio "$fresh_cpu" "$peer_cpu"), after runs $(ratio "$cpu" "$peer_cpu")"
echo "ratio to picocom, wake-ups: fresh $(ratio "$fresh_wakes" "$peer_wakes"), after runs $(ratio "$wakes" "$peer_wakes")"
