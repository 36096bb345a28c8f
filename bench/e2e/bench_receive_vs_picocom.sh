#!/usr/bin/env bash
# The terminal's receive path side by side with picocom, in one run: the
# same boardsim flood on the same kind of pty, each program in tmux at
# 80 x 25, capture off (to the screen) and on (korvidan's capture file,
# picocom's --logfile). Prints MB/s and CPU seconds per MB of each program
# (medians of RUNS runs) and korvidan's ratios to picocom.
#
# Run by hand after a build (not part of CTest):
#   bench/e2e/bench_receive_vs_picocom.sh build/bin [FLOOD_BYTES] [RUNS]
# FLOOD_BYTES defaults to 8 MB, RUNS to 3. Needs tmux, perl and picocom.
set -uo pipefail
bin=$(cd "${1:?give the directory holding korvidan, boardsim and korvidane-setup}" && pwd)
flood_bytes=${2:-8388608}
runs=${3:-3}
for tool in tmux perl picocom; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (apt-get install $tool)"; exit 1; }
done

session=bench
# shellcheck source=tests/e2e/tmux_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/tmux_session.bash"

now() { date +%s.%N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# The flood's last line as the screen shows it (boardsim/flood_pattern.h).
marker=$(perl -e 'my ($size, $text, $n) = (shift, "", 0);
  while (length($text) < $size) { $text .= chr(33 + $n++ % 94); $text .= "\r\n" if $n % 64 == 0; }
  my @lines = grep { length } split /\r?\n/, substr($text, 0, $size); $lines[-1] =~ s/\r//; print $lines[-1];' "$flood_bytes")
# What the board sends for FLOOD: the echo, CR LF, the text, CR LF unless
# the text ends with one, the prompt.
answer_bytes=$((flood_bytes + 7 + (flood_bytes % 66 == 0 ? 0 : 2) + 1))

# Each run in a directory of its own (runs are measured in subshells).
start_board() {
  run=$(mktemp -d -p "$work")
  home=$run/home
  tty=$run/board.tty
  "$bin/korvidane-setup" --com1 "$tty" "$home" >/dev/null || fail "korvidane-setup"
  "$bin/boardsim" --link "$tty" --flood "$flood_bytes" >"$run/boardsim.log" 2>&1 &
  board_pid=$!
  for _ in $(seq 50); do [ -e "$tty" ] && break; sleep 0.1; done
}
start_program() {
  start_session "cd '$home' && exec env TERM=xterm-256color LANG=C.UTF-8 $*"
}
end_run() {
  tmux -L "$socket" kill-server 2>/dev/null
  kill "$board_pid" 2>/dev/null
  wait "$board_pid" 2>/dev/null
  board_pid=
}

# Program (korvidan or picocom), capture (0 or 1): prints "seconds cpu_seconds".
measure() {
  local program=$1 capture=$2 log pid ticks t0 t1
  start_board
  log=$run/picocom.log
  if [ "$program" = korvidan ]; then
    start_program "'$bin/korvidan' /RS"
    expect "COM1: 9600 N 8 1"
    if [ "$capture" = 1 ]; then
      capture_into_new_file
      log=$home/CAPTURE.TXT
    fi
  else
    local logging=
    [ "$capture" = 1 ] && logging="--logfile '$log'"
    start_program "picocom -q --noreset -b 9600 $logging '$tty'"
    sleep 0.5
  fi
  pid=$pane_pid
  ticks=$(cpu_ticks "$pid")
  t0=$(now)
  keys FLOOD Enter
  if [ "$capture" = 1 ]; then
    until [ -e "$log" ] && [ "$(stat -c %s "$log")" -ge "$answer_bytes" ]; do sleep 0.02; done
  else
    until screen | awk -v m="$marker" 'previous == m && $0 == ">" { found = 1 } { previous = $0 } END { exit !found }'; do
      sleep 0.02
    done
  fi
  t1=$(now)
  ticks=$(($(cpu_ticks "$pid") - ticks))
  end_run
  awk -v a="$t0" -v b="$t1" -v t="$ticks" -v hz="$hz" 'BEGIN { printf "%.3f %.3f\n", b - a, t / hz }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Program, capture: prints "MB/s cpu_s_per_MB" from the median run.
figures() {
  local seconds=() cpus=() i
  for i in $(seq "$runs"); do
    read -r s c < <(measure "$1" "$2")
    seconds+=("$s")
    cpus+=("$c")
  done
  local s c
  s=$(printf '%s\n' "${seconds[@]}" | median)
  c=$(printf '%s\n' "${cpus[@]}" | median)
  awk -v n="$flood_bytes" -v s="$s" -v c="$c" 'BEGIN { mb = n / 1048576; printf "%.2f %.4f\n", mb / s, c / mb }'
}

echo "flood of $flood_bytes bytes, median of $runs runs, $(nproc) cores"
printf '%-12s %-8s %10s %14s\n' "capture" "program" "MB/s" "CPU s per MB"
for capture in 0 1; do
  label=$([ "$capture" = 1 ] && echo on || echo off)
  read -r k_rate k_cpu < <(figures korvidan "$capture")
  read -r p_rate p_cpu < <(figures picocom "$capture")
  printf '%-12s %-8s %10s %14s\n' "$label" korvidan "$k_rate" "$k_cpu" "$label" picocom "$p_rate" "$p_cpu"
  awk -v kr="$k_rate" -v pr="$p_rate" -v kc="$k_cpu" -v pc="$p_cpu" -v l="$label" 'BEGIN {
    printf "capture %s: korvidan/picocom rate %.2f (goal >= 1), CPU per MB %.2f (goal <= 2)\n", l, kr / pr, kc / pc }'
done
