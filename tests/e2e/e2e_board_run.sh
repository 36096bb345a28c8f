#!/usr/bin/env bash
# A program runs on the simulated board: in tmux at 80 x 25 with boardsim
# (the 6800 board) behind COM1, a sample source is written by the editor,
# assembled by the delivered xasm profile and uploaded at once; G 1000 typed
# at the terminal runs it, a key typed answers its question, and what it
# printed (through the board's OUTEEE, its input echoed by INEEE) shows on
# the screen and lands in the capture file, with the registers at its SWI.
# A loop that never ends is stopped by Ctrl+C typed at the terminal.
# Usage: e2e_board_run.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

capture=$home/CAPTURE.TXT   # the delivered capture entry: C:\ and CAPTURE.TXT

# The editor of install_test_editor, writing the sample program instead.
install_sample_editor() {
  install_test_editor
  cat >"$home/BIN/testedit" <<'PROGRAM'
#!/bin/sh
cat >"$1" <<'SOURCE'
* Asks for a key through the board's character routines, greets, and
* ends with SWI so the monitor shows the registers.
outeee  equ     $e1d1           send A
ineee   equ     $e1ac           read a character into A, echoed
        org     $1000
start   ldx     #ask
        bsr     print
        jsr     ineee
        staa    answer
        ldx     #thanks
        bsr     print
        ldaa    answer
        swi
print   ldaa    0,x             the text at X up to its zero byte
        beq     printed
        jsr     outeee
        inx
        bra     print
printed rts
forever bra     forever         a loop for Esc to stop
ask     fcc     /PRESS A KEY: /
        fcb     0
thanks  fcb     $0d,$0a
        fcc     /HELLO FROM THE 6800 BOARD/
        fcb     $0d,$0a,0
answer  rmb     1
        end     start
SOURCE
PROGRAM
}

start_board
set_option_marks "-1 1 -1 -1 1 1"   # settings 49-54: list to screen, auto upload
set_additional_data "- %W"          # the profile pauses after the assembler
install_sample_editor

start_korvidan_at_terminal ""
create_source hello.asm

keys M-f
expect "Assemble Current Source File"
keys Down Down Enter
expect "Press any key to return to terminal"
[ -f "$home/HELLO.s19" ] || fail "xasm wrote no HELLO.s19"
keys Space
expect "Load done, records: [0-9]+, errors: 0"

choose_capture
expect "Enter new Filename or press ENTER to keep"
keys Enter
keys "G 1000" Enter
expect "^PRESS A KEY:"
keys Q
expect "^HELLO FROM THE 6800 BOARD"
expect "^P-1014 X-104C A-51 B-00 C-D0 S-A042"
choose_capture

keys "G 101F" Enter
expect "^>G 101F"
keys C-c
expect "^Stopped"
expect "^P-101F X-104C A-51 B-00 C-D0 S-A042"

quit_korvidan
stop_board
printf 'G 1000\r\nPRESS A KEY: Q\r\nHELLO FROM THE 6800 BOARD\r\n\r\nP-1014 X-104C A-51 B-00 C-D0 S-A042\r\n>' |
  cmp - "$capture" || fail "the capture holds '$(cat -v "$capture")'"
echo "PASS"
