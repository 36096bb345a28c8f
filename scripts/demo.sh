#!/usr/bin/env bash
# The demo: builds the programs it needs (in build-demo/), makes a home
# directory ./demo-home with a simulated board on COM1, and starts the
# environment in it. The board takes the personality of the profile that
# KORVIDAN.CNF has selected: a 68HC11 board for a 68HC11 profile, else the
# 6800 board.
#
# Usage: scripts/demo.sh [--fresh] [--board 6800|68hc11] [--rom FILE.S19]... [korvidan switches...]
#   --fresh   start again from scratch: a new demo-home (the old one is removed)
#   --board   the board's personality, whatever profile is selected
#   --rom     the board runs your own monitor ROM (S19) instead of boardsim's
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-demo
home=$root/demo-home
board_link=$home/board.tty

fresh=0
board=
roms=()
# A ROM's path is the caller's; the board starts in demo-home, so it is
# made absolute first.
add_rom() {
  local path=$1
  [ "${path#/}" != "$path" ] || path=$caller/$path
  [ -f "$path" ] || { echo "demo.sh: no ROM file '$1'" >&2; exit 2; }
  roms+=(--rom "$path")
}
while [ $# -gt 0 ]; do
  case $1 in
    --fresh) fresh=1; shift ;;
    --board)
      [ $# -ge 2 ] || { echo "demo.sh: --board needs 6800 or 68hc11" >&2; exit 2; }
      board=$2
      shift 2
      ;;
    --board=*) board=${1#--board=}; shift ;;
    --rom)
      [ $# -ge 2 ] || { echo "demo.sh: --rom needs an S19 file" >&2; exit 2; }
      add_rom "$2"
      shift 2
      ;;
    --rom=*) add_rom "${1#--rom=}"; shift ;;
    *) break ;;
  esac
done
case $board in
  '' | 6800 | 68hc11) ;;
  *) echo "demo.sh: the board is 6800 or 68hc11, not '$board'" >&2; exit 2 ;;
esac

# --- what the build needs, from Debian packages -------------------------
missing=()
need_command() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_header() { [ -e "/usr/include/$1" ] || missing+=("$2"); }
need_command cmake cmake
need_command ninja ninja-build
need_command g++ g++
need_header ncurses.h libncurses-dev
if [ ${#missing[@]} -gt 0 ]; then
  install=(apt-get install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "demo.sh: installing ${missing[*]}"
    apt-get update -qq && "${install[@]}"
  else
    echo "demo.sh: the build needs ${missing[*]}; install them with:" >&2
    echo "  sudo ${install[*]}" >&2
    exit 1
  fi
fi

# --- only the programs the demo runs ------------------------------------
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_BENCH=OFF -DKORV_PARTS= >/dev/null
cmake --build "$build" -j "$(nproc)" --target korvidan korvchan xasm xasm01 xasm11 srecconv boardsim help_files

if [ "$fresh" -eq 1 ] && [ -d "$home" ]; then
  echo "demo.sh: removing $home for a fresh start"
  rm -rf "$home"
fi
[ -f "$home/KORVIDAN.CNF" ] || "$build/bin/korvidane-setup" --com1 "$board_link" "$home"

# The selected profile's menu title: setting 200 (the last number of line
# 34) is its string-table entry, and entry e is line 36 + e of the file.
if [ -z "$board" ]; then
  entry=$(sed -n '34p' "$home/KORVIDAN.CNF" | tr -d '\r' | awk '{ print $NF }')
  title=$(sed -n "$((36 + ${entry:-19}))p" "$home/KORVIDAN.CNF" | cut -d'"' -f2)
  case $title in
    *[Hh][Cc]11*) board=68hc11 ;;
    *) board=6800 ;;
  esac
  echo "demo.sh: the selected profile is '$title': a $board board"
fi
# The simulated board lives as long as the environment.
"$build/bin/boardsim" --link "$board_link" --dump "$home/board.mem" --board "$board" "${roms[@]}" \
  >"$home/boardsim.log" 2>&1 &
board_pid=$!
stop_board() {
  kill "$board_pid" 2>/dev/null || true
  echo "demo.sh: done. Again: scripts/demo.sh; from scratch: scripts/demo.sh --fresh"
}
trap stop_board EXIT
for _ in $(seq 50); do
  [ -e "$board_link" ] && break
  kill -0 "$board_pid" 2>/dev/null || { cat "$home/boardsim.log" >&2; exit 1; }
  sleep 0.1
done

cd "$home"
"$build/bin/korvidan" "$@"
