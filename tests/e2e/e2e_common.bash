# Sourced by the e2e_*.sh scripts (not a test of its own).
# What the e2e scripts share: a home made by korvidane-setup with
# boardsim behind COM1, korvidan in tmux at 80 x 25, the keys and the
# screen, and small edits of the delivered KORVIDAN.CNF. Sourced with $bin set.

session=e2e
# shellcheck source=tests/e2e/tmux_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/tmux_session.bash"
home=$work/home
link=$work/board.tty

"$bin/korvidane-setup" --com1 "$link" "$home" >/dev/null || fail "korvidane-setup"
cnf=$home/KORVIDAN.CNF

# boardsim behind COM1 with the options given (none: a memory dump, which
# stop_board checks); back once its device is there.
start_board() {
  [ $# -gt 0 ] || set -- --dump "$work/memory.bin"
  "$bin/boardsim" "$@" --link "$link" >"$work/boardsim.log" 2>&1 &
  board_pid=$!
  wait_for_board
}

wait_for_board() {
  for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
  [ -e "$link" ] || fail "boardsim made no device: $(cat "$work"/boardsim*.log 2>/dev/null)"
}

stop_board() {
  kill -TERM "$board_pid"
  wait "$board_pid"
  board_pid=
  [ -s "$work/memory.bin" ] || fail "boardsim wrote no memory dump"
}

# Line 9 of KORVIDAN.CNF holds settings 49 to 54 (the Opts marks after
# Enable Output Listing), six numbers in 14-column zones.
set_option_marks() {
  local line="" value
  for value in $1; do
    [ "${value#-}" = "$value" ] && value=" $value"
    line=$line$(printf '%-14s' "$value ")
  done
  sed -i "9s/.*/$line\r/" "$cnf"
}

# Field 9 of the xasm profile (string entry 19): its ADDITIONAL DATA.
set_additional_data() {
  sed -i "/^\"6800 XASM\"\"C:/s/\"S\"\"-\"\"ABGCDEF\"/\"S\"\"$1\"\"ABGCDEF\"/" "$cnf"
  grep -q "\"$1\"\"ABGCDEF\"" "$cnf" || fail "the profile's ADDITIONAL DATA was not set"
}

# The editor: a script that writes a known program into the file it is given.
install_test_editor() {
  cat >"$home/BIN/testedit" <<'PROGRAM'
#!/bin/sh
cat >"$1" <<'SOURCE'
        org     $1000
start   ldaa    #$5a
        staa    $1100
done    bra     done
        end     start
SOURCE
PROGRAM
  chmod +x "$home/BIN/testedit"
  # Entry 41 (line 77): field 2 is the editor, whichever the set-up chose.
  sed -i '77s/^""""*[^"]*"/"""C:\\BIN\\TESTEDIT.EXE"/' "$cnf"
  grep -q 'TESTEDIT' "$cnf" || fail "the editor was not set"
}

start_korvidan() {
  start_session "env PS1='$ ' bash --norc --noprofile"
  keys "cd '$home' && '$bin/korvidan' $1; echo EXIT=\$?" Enter
}

# Starts korvidan with SWITCHES, past the About box, at the terminal.
start_korvidan_at_terminal() {
  start_korvidan "$1"
  expect "KORVIDANE 1\.3\.1"
  keys Space
  expect_gone "KORVIDANE 1\.3\.1"
  expect "COM1: 9600 N 8 1"
}

# File > Create New Source File... NAME: the editor writes it and the
# status line names it as the current source.
create_source() {
  keys M-f
  expect "Create New Source File"
  keys Enter
  expect "Enter Source Filename"
  keys "$1" Enter
  expect "$(printf '%s' "$1" | tr '[:lower:]' '[:upper:]' | sed 's/\./\\./g')"
}

quit_korvidan() {
  keys M-f
  expect "Create New Source File"
  keys x
  expect "^EXIT=0"
}
