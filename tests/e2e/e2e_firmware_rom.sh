#!/usr/bin/env bash
# The board runs the user's own firmware: boardsim --rom with a 6800 ROM of
# ours (tests/boardsim/roms/ACIA6800.ASM, assembled here by xasm) behind
# COM1, korvidan in tmux at 80 x 25 at its terminal. Keys typed at the
# terminal reach the ROM's ACIA receive interrupt and its answers show on
# the screen; nothing of boardsim's own monitor is on the line, so a PC
# key (Home: NUL and G) reaches the firmware as its two characters.
# Usage: e2e_firmware_rom.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

cp "$here/../boardsim/roms/ACIA6800.ASM" "$work/" || fail "no ROM source"
(cd "$work" && "$bin/xasm" ACIA6800.ASM >/dev/null) || fail "xasm could not assemble the ROM"
[ -f "$work/ACIA6800.s19" ] || fail "xasm wrote no ACIA6800.s19"

start_board --rom "$work/ACIA6800.s19" --dump "$work/memory.bin"

start_korvidan_at_terminal ""
keys x
expect "^IRQ x"
keys y
expect "^IRQ y"
keys Home
expect "^IRQ G"
screen | grep -q '^>' && fail "boardsim's own prompt is on the line"

quit_korvidan
stop_board
echo "PASS"
