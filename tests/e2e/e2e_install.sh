#!/usr/bin/env bash
# The installed tree, as a packager makes it: `cmake --install` of this
# build into a DESTDIR, checked for the programs, the data and the manual
# pages; then the installed korvidane-setup makes a home (its BIN linked to
# the installed programs, nothing of the build tree named anywhere) and the
# installed korvidan runs in it in tmux at 80 x 25, with only the installed
# bin folder and the system's on PATH, against the installed boardsim.
# Usage: e2e_install.sh BIN_DIR (the build's bin folder)
set -uo pipefail
bin=${1:?give the directory holding the built programs}
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$bin/.." && pwd)
session=install
# shellcheck source=tests/e2e/tmux_session.bash
. "$here/tmux_session.bash"

prefix=/opt/korvidane
root=$work/stage$prefix
DESTDIR=$work/stage cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }

for path in bin/korvidan bin/korvchan bin/xasm bin/xasm01 bin/xasm11 bin/srecconv bin/boardsim \
  bin/korvidane-setup bin/boardgo share/korvidane/KORVIDAN.CNF share/korvidane/KORVIDAN.U03 \
  share/korvidane/KORVIDAN.HLC share/korvidane/KORVIDAN.IDX share/korvidane/DEMO.ASM \
  share/korvidane/DEMO11.ASM share/korvidane/korvidan.new share/man/man1/korvidan.1 \
  share/man/man1/korvchan.1 share/man/man1/xasm.1 share/man/man1/xasm11.1 share/man/man1/srecconv.1 \
  share/man/man1/boardsim.1 share/man/man1/korvidane-setup.1 share/man/man5/korvidan.cnf.5 \
  share/man/man5/korvidan.map.5; do
  [ -e "$root/$path" ] || fail "the install has no $path"
done
grep -q "$build" "$root/bin/korvidane-setup" && fail "the installed korvidane-setup names the build tree $build"

home=$work/home
link=$work/board.tty
PATH=$root/bin:/usr/bin:/bin korvidane-setup --com1 "$link" "$home" >"$work/setup.log" 2>&1 ||
  { cat "$work/setup.log"; fail "the installed korvidane-setup"; }
for program in xasm xasm01 xasm11 srecconv boardgo; do
  [ "$(readlink -f "$home/BIN/$program")" = "$root/bin/$program" ] || fail "BIN/$program is not the installed one"
done
[ -f "$home/KORVIDAN.HLC" ] || fail "the home has no help"

"$root/bin/boardsim" --link "$link" >"$work/boardsim.log" 2>&1 &
board_pid=$!
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
[ -e "$link" ] || fail "the installed boardsim made no device"

start_session "env -i HOME='$work' HISTFILE=/dev/null TERM=xterm-256color PATH='$root/bin:/usr/bin:/bin' PS1='$ ' bash --norc --noprofile"
keys "cd '$home' && korvidan; echo EXIT=\$?" Enter
expect "KORVIDANE 1\.3\.1"
keys Space
expect_gone "KORVIDANE 1\.3\.1"
expect "COM1: 9600 N 8 1"
keys M-f
expect "Create New Source File"
keys x
expect "^EXIT=0"
kill -TERM "$board_pid"
wait "$board_pid"
board_pid=
echo "PASS"
