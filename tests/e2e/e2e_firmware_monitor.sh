#!/usr/bin/env bash
# A monitor ROM of our own on the 68HC11 board: boardsim --rom with
# MON11 (tests/boardsim/roms/MON11.ASM) and a program for it (USER11.ASM),
# both assembled here by xasm11, behind COM1 of korvidan in tmux at
# 80 x 25. At korvidan's terminal G runs the program to its SWI, BR stops
# it at a breakpoint (an SWI the ROM puts in), MD shows what it stored, T
# traces one instruction through OC5 on XIRQ and P goes on from the
# breakpoint. T and P need the 68HC11's on-chip timer in boardsim: where a
# port write leaves no trace in --ports, they are skipped (exit 77) once
# G, BR and MD have passed.
# Usage: e2e_firmware_monitor.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm11 and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

for rom in MON11 USER11; do
  cp "$here/../boardsim/roms/$rom.ASM" "$work/" || fail "no $rom.ASM"
  (cd "$work" && "$bin/xasm11" "$rom.ASM" >/dev/null) || fail "xasm11 could not assemble $rom.ASM"
  [ -f "$work/$rom.s19" ] || fail "xasm11 wrote no $rom.s19"
done

# Has boardsim the on-chip peripherals? A ROM that writes $5A to PORTB.
has_on_chip_timer() {
  printf 'S10AE000865AB7100420FE4C\r\nS105FFFEE0001D\r\nS9030000FC\r\n' >"$work/probe.s19"
  "$bin/boardsim" --board 68hc11 --speed max --rom "$work/probe.s19" --ports "$work/probe.ports" \
    >/dev/null 2>&1 &
  local probe=$! found=1
  for _ in $(seq 20); do
    grep -q 'PORTB=\$5A' "$work/probe.ports" 2>/dev/null && { found=0; break; }
    sleep 0.1
  done
  kill "$probe"
  wait "$probe" 2>/dev/null
  return $found
}

start_board --board 68hc11 --rom "$work/MON11.s19" --rom "$work/USER11.s19" --dump "$work/memory.bin"

# ask COMMAND PATTERN: types COMMAND and waits up to 20 s for its answer:
# at the foot of the screen ">COMMAND", a line that matches PATTERN, and
# the empty prompt. An earlier command's same answer further up does not
# count, and the next command waits for the prompt: the SCI holds one typed
# byte, so what is typed while MON11 is busy is lost in an overrun, as on
# the board.
ask() {
  local typed=$1 pattern=$2
  keys "$typed" Enter
  for _ in $(seq 400); do
    screen | awk '
      { sub(/ +$/, ""); line[NR] = $0 }
      END {
        for (i = NR; i > 2 && line[i] !~ /^>/; i--) {}
        print line[i - 2]; print line[i - 1]; print line[i]
      }' >"$work/answer"
    [ "$(sed -n 1p "$work/answer")" = ">$typed" ] && sed -n 2p "$work/answer" | grep -Eq -- "$pattern" &&
      [ "$(sed -n 3p "$work/answer")" = ">" ] && return 0
    sleep 0.05
  done
  fail "no '$pattern' after '>$typed' on the screen"
}

start_korvidan_at_terminal ""
# The banner went out before the terminal opened the line: Enter shows the prompt.
keys Enter
expect "^>"
ask "G 2000" "^P-200D Y-0000 X-3001 A-11 B-22 C-90 S-00B0"
ask "MD 3000" "^3000 11 22 00"
ask "BR 2007" "^BR 2007"
ask "G 2000" "^P-2007 Y-0000 X-3000 A-11 B-22 C-90 S-00B0"

if ! has_on_chip_timer; then
  echo "T and P need the 68HC11's on-chip timer, not in boardsim yet: skipped"
  exit 77
fi
ask "T" "^P-2009 Y-0000 X-3000 A-11 B-22"
ask "G 2000" "^P-2007 Y-0000 X-3000 A-11 B-22 C-90 S-00B0"
# From the breakpoint: its instruction is traced, the SWI goes back in,
# and the run ends at the program's own SWI.
ask "P" "^P-200D Y-0000 X-3001 A-11 B-22 C-90 S-00B0"
ask "MD 2007" "^2007 A7 00"

quit_korvidan
stop_board
echo "PASS"
