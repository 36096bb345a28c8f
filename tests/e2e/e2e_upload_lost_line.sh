#!/usr/bin/env bash
# An upload ends with its line: in tmux at 80 x 25, korvidan uploads a long
# S19 file to boardsim with no prompt set (a line delay of 0.01 s paces it);
# boardsim is killed mid-upload and started again on the same link. The
# upload ends with "Upload aborted: COM1 lost at line N of 3001" on the
# status line, and the board that came back is sent none of the rest: its
# memory stays empty where the file's later records would have gone.
# Usage: e2e_upload_lost_line.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim, xasm and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

# Entry 48: no prompt, a line delay of 001, no upload command.
sed -i 's/^"000""000"">""LOAD T""G"/"000""001""""""G"/' "$cnf"
grep -q '^"000""001""""""G"' "$cnf" || fail "the upload options were not set"

# DEMO.S19, the delivered current output file: LOAD first, then 3000 S1
# records of 16 bytes of 55h from 2000h on, then S9 (3001 lines).
{
  printf 'LOAD\r\n'
  for ((k = 0; k < 3000; k++)); do
    address=$((0x2000 + 16 * k))
    sum=$((19 + (address >> 8) + (address & 255) + 16 * 0x55))
    printf 'S113%04X%s%02X\r\n' "$address" "$(printf '55%.0s' {1..16})" $((255 - (sum & 255)))
  done
} >"$home/DEMO.S19"

start_board
start_korvidan_at_terminal ""
keys M-f
expect "Upload Current Output File"
keys Down Down Down Enter
expect "Uploading File"
sleep 1
kill -TERM "$board_pid"
wait "$board_pid"
start_board
expect "Upload aborted: COM1 lost at line [0-9]+ of 3001"
line=$(screen | sed -n 's/.*lost at line \([0-9]*\) of.*/\1/p')
[ "$line" -gt 2 ] && [ "$line" -lt 3000 ] || fail "lost at line $line"
sleep 2   # the new board would have been sent the rest by now
quit_korvidan
stop_board
last=$(od -An -tx1 -j $((0x2000 + 16 * 2999)) -N 16 "$work/memory.bin" | tr -d ' \n')
[ "$last" = "00000000000000000000000000000000" ] || fail "the new board got the last record: $last"
echo "PASS"
