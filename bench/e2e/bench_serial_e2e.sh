#!/usr/bin/env bash
# End-to-end figures of the serial terminal, measured on the real programs:
# korvidan in tmux at 80 x 25 against boardsim on a pseudo-terminal.
#
#   1. terminal throughput: bytes per second from FLOOD to the flood's last
#      line on the screen (capture off) or to the last byte in the capture
#      file (capture on);
#   2. idle CPU of korvidan over 10 s, port open, nothing arriving;
#   3. key-to-line latency and start-up to the first full screen
#      (bench_key_latency, without tmux in the way), beside picocom's in the
#      same run, with the ratios;
#   4. upload of a 64 KB S19 file with zero delays, with the prompt
#      handshake (">", the delivered options) and without it: lines per second.
#
# Run by hand after a build (not part of CTest):
#   bench/e2e/bench_serial_e2e.sh build/bin [FLOOD_BYTES]
# FLOOD_BYTES defaults to 8 MB. Needs tmux and perl; bench_key_latency is
# built with the benchmarks. Takes about a minute and a half.
set -uo pipefail
bin=$(cd "${1:?give the directory holding korvidan, boardsim, korvidane-setup and bench_key_latency}" && pwd)
flood_bytes=${2:-8388608}
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
command -v perl >/dev/null || { echo "perl is not installed"; exit 1; }

session=bench
# shellcheck source=tests/e2e/tmux_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/tmux_session.bash"

now() { date +%s.%N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# A fresh home and board for each measurement: session NAME, boardsim options.
home=
start_home() {
  local name=$1
  shift
  home=$work/$name
  "$bin/korvidane-setup" --com1 "$work/$name.tty" "$home" >/dev/null || fail "korvidane-setup"
  "$bin/boardsim" --link "$work/$name.tty" "$@" >"$work/$name.boardsim.log" 2>&1 &
  board_pid=$!
  for _ in $(seq 50); do [ -e "$work/$name.tty" ] && break; sleep 0.1; done
}
start_korvidan() {
  start_session "cd '$home' && exec env TERM=xterm-256color LANG=C.UTF-8 '$bin/korvidan' /RS $*"
  expect "COM1: 9600 N 8 1"
  korvidan_pid=$pane_pid
}
end_session() {
  tmux -L "$socket" kill-server 2>/dev/null
  kill "$board_pid" 2>/dev/null
  wait "$board_pid" 2>/dev/null
  board_pid=
}
rate() { awk -v n="$1" -v t0="$2" -v t1="$3" 'BEGIN { printf "%.0f", n / (t1 - t0) }'; }

# The flood's last line as the screen shows it (boardsim/flood_pattern.h).
last_flood_line() {
  perl -e 'my ($size, $text, $n) = (shift, "", 0);
           while (length($text) < $size) { $text .= chr(33 + $n++ % 94); $text .= "\r\n" if $n % 64 == 0; }
           my @lines = grep { length } split /\r?\n/, substr($text, 0, $size); $lines[-1] =~ s/\r//; print $lines[-1];' "$1"
}
# What the board sends for FLOOD: the echo, CR LF, the text, CR LF unless
# the text ends with one, the prompt.
flood_answer_bytes() { echo $(($1 + 7 + ($1 % 66 == 0 ? 0 : 2) + 1)); }

# --- 1. throughput ------------------------------------------------------
flood_to_screen() {
  local bytes=$1 marker t0 t1 ticks
  marker=$(last_flood_line "$bytes")
  start_home screen --flood "$bytes"
  start_korvidan
  ticks=$(cpu_ticks "$korvidan_pid")
  t0=$(now)
  keys FLOOD Enter
  until screen | awk -v m="$marker" 'previous == m && $0 == ">" { found = 1 } { previous = $0 } END { exit !found }'; do
    sleep 0.02
  done
  t1=$(now)
  ticks=$(($(cpu_ticks "$korvidan_pid") - ticks))
  echo "throughput, capture off: $bytes bytes in $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }') s =" \
    "$(rate "$bytes" "$t0" "$t1") bytes/s (korvidan CPU $((ticks * 1000 / hz)) ms)"
  end_session
}

flood_to_capture() {
  local bytes=$1 expected t0 t1 ticks
  expected=$(flood_answer_bytes "$bytes")
  start_home capture --flood "$bytes"
  start_korvidan
  capture_into_new_file
  ticks=$(cpu_ticks "$korvidan_pid")
  t0=$(now)
  keys FLOOD Enter
  until [ "$(stat -c %s "$home/CAPTURE.TXT")" -ge "$expected" ]; do sleep 0.02; done
  t1=$(now)
  ticks=$(($(cpu_ticks "$korvidan_pid") - ticks))
  echo "throughput, capture on: $bytes bytes in $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }') s =" \
    "$(rate "$bytes" "$t0" "$t1") bytes/s (korvidan CPU $((ticks * 1000 / hz)) ms)"
  end_session
}

# --- 2. idle CPU --------------------------------------------------------
idle_cpu() {
  local ticks
  start_home idle
  start_korvidan
  keys "HELP" Enter
  expect "^HELP +list the commands"
  sleep 1
  ticks=$(cpu_ticks "$korvidan_pid")
  sleep 10
  ticks=$(($(cpu_ticks "$korvidan_pid") - ticks))
  awk -v t="$ticks" -v hz="$hz" 'BEGIN { printf "idle CPU, port open: %d ms in 10 s = %.2f %% of a core\n", t * 1000 / hz, t * 10 / hz }'
  end_session
}

# --- 3. key latency -----------------------------------------------------
key_latency() {
  "$bin/korvidane-setup" --com1 "$work/latency.tty" "$work/latency" >/dev/null || fail "korvidane-setup"
  "$bin/bench_key_latency" "$bin/korvidan" "$work/latency" "$work/latency.tty" 50 || fail "bench_key_latency"
}

# --- 4. upload ----------------------------------------------------------
# A 64 KB S19 file: 1490 S1 records of 16 bytes (44 bytes a line with CR LF).
make_s19() {
  perl -e '
    sub record { my ($type, $address, $bytes) = @_;
      my $body = pack("Cn", length($bytes) + 3, $address) . $bytes;
      my $sum = 0; $sum += $_ for unpack("C*", $body);
      return "S$type" . uc(unpack("H*", $body . chr(~$sum & 0xFF))) . "\r\n"; }
    my $address = 0;
    for my $i (0 .. 1489) { print record(1, $address, join "", map { chr(($i + $_) % 256) } 0 .. 15); $address += 16; }
    print record(9, 0, "");' >"$1"
}

# Session name, label, the upload options entry of KORVIDAN.CNF.
upload() {
  local name=$1 label=$2 options=$3 lines t0 t1
  start_home "$name"
  make_s19 "$home/DEMO.S19"
  lines=$(($(grep -c '^S' "$home/DEMO.S19") + 1))   # and the LOAD T line
  sed -i "s/\"000\"\"000\"\">\"\"LOAD T\"/$options/" "$home/KORVIDAN.CNF"
  grep -qF "$options" "$home/KORVIDAN.CNF" || fail "the upload options were not set"
  start_korvidan
  keys M-f
  expect "Upload Current Output File"
  t0=$(now)
  keys Down Down Down Enter
  until screen | grep -q "Load done, records: $((lines - 1)), errors: 0"; do sleep 0.02; done
  t1=$(now)
  echo "upload of $(stat -c %s "$home/DEMO.S19") bytes, $lines lines, zero delays, $label:" \
    "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }') s = $(rate "$lines" "$t0" "$t1") lines/s"
  end_session
}

echo "korvidan: $bin/korvidan"
flood_to_screen "$flood_bytes"
flood_to_capture "$flood_bytes"
idle_cpu
key_latency
upload upload-prompt "prompt handshake" '"000""000"">""LOAD T"'
upload upload-plain "no prompt" '"000""000""""LOAD T"'
