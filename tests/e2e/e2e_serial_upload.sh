#!/usr/bin/env bash
# File > Upload Current Output File with the delivered upload options
# (command "LOAD T", prompt ">"): an S19 file made here reaches boardsim line
# by line, each line sent only after the board's prompt; the board takes
# every record (its receive log is exactly what the file says) and its
# memory dump holds the bytes. A board whose prompt is not ">" holds the
# upload after its first line until Esc ends it.
# Usage: e2e_serial_upload.sh BIN_DIR
set -uo pipefail
bin=${1:?give the directory holding korvidan, boardsim and korvidane-setup}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
command -v perl >/dev/null || { echo "perl is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_common.bash"

# The program bytes: 200 bytes at 2000 in S1 records of 16, DOS line ends.
perl -e 'print map { chr(($_ * 7 + 3) % 256) } 0 .. 199' >"$work/program.bin"
perl -e '
  local $/; my $data = <STDIN>; my $address = 0x2000;
  sub record { my ($type, $address, $bytes) = @_;
    my $body = pack("Cn", length($bytes) + 3, $address) . $bytes;
    my $sum = 0; $sum += $_ for unpack("C*", $body);
    return "S$type" . uc(unpack("H*", $body . chr(~$sum & 0xFF))) . "\r\n"; }
  print record(0, 0, "E2E");
  for (my $i = 0; $i < length($data); $i += 16) { print record(1, $address + $i, substr($data, $i, 16)); }
  print record(9, $address, "");
' <"$work/program.bin" >"$home/DEMO.S19"
records=$(grep -c '^S' "$home/DEMO.S19")

start_board --dump "$work/memory.bin" --log "$work/received.bin"

start_korvidan "/RS"
expect "COM1: 9600 N 8 1 HS=NONE"

keys M-f
expect "Upload Current Output File"
keys Down Down Down Enter
expect "Load done, records: $records, errors: 0"
screen | grep -Eq "Checksum error|Bad S-record|What\?" && fail "the board refused a line"

# What went over the line: the command, then every line with CR for its line end.
(printf 'LOAD T\r'; tr -d '\n' <"$home/DEMO.S19") >"$work/sent.bin"
cmp "$work/sent.bin" "$work/received.bin" || fail "the board received other bytes than the file holds"
stop_board
cmp <(dd if="$work/memory.bin" bs=1 skip=$((0x2000)) count=200 2>/dev/null) "$work/program.bin" ||
  fail "board memory at 2000 differs from the uploaded program"

# The same upload to a board that answers "ok" instead of the prompt.
"$bin/boardsim" --link "$link" --prompt ok --log "$work/held.bin" >"$work/boardsim2.log" 2>&1 &
board_pid=$!
expect "board\.tty connected"
keys M-f
expect "Upload Current Output File"
keys Down Down Down Enter
expect "Uploading File"
sleep 2   # time enough for the rest of the file, were it not held back
printf 'LOAD T\r' | cmp - "$work/held.bin" || fail "the upload did not wait for the prompt: '$(cat -v "$work/held.bin")'"
keys Escape
for _ in $(seq 100); do screen | grep -q "Uploading File" || break; sleep 0.1; done
screen | grep -q "Uploading File" && fail "Esc did not end the upload"
# The terminal is the user's again: Ctrl+C ends the board's LOAD.
keys C-c
expect "^Load cancelled"
quit_korvidan
echo "PASS"
