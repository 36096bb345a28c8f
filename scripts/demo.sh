#!/usr/bin/env bash
# Builds everything, makes a demo home directory (./demo-home) with a
# simulated board on COM1, and starts the environment in it.
# Usage: scripts/demo.sh [korvidan switches...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

home=$root/demo-home
board=$home/board.tty
[ -f "$home/KORVIDAN.CNF" ] || build/bin/korvidane-setup --com1 "$board" "$home"

# The simulated board lives as long as the environment.
build/bin/boardsim --link "$board" --dump "$home/board.mem" >"$home/boardsim.log" 2>&1 &
board_pid=$!
trap 'kill $board_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$board" ] && break; sleep 0.1; done

cd "$home"
"$root/build/bin/korvidan" "$@"
