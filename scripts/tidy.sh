#!/usr/bin/env bash
# Runs clang-tidy's high-signal checks (.clang-tidy) over the project's own
# sources, using the compile commands of a configured build. Only what the
# checks find is printed: neither the command run for each file nor clang's
# count of the warnings it generated (in system headers, every one
# filtered) says anything.
# Usage: [JOBS=n] scripts/tidy.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
root=$PWD
# Keep these folders and .clang-tidy's header filter in step: a new one goes in both.
folders="platform|ui|program|files|terminal|workflow|environment|launcher|xasm|srecconv|cpu|dosname|boardsim|data"
# A unity build's compile commands name its groups, not the sources: the
# checks read a database of the same configuration that names every source.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if [ "$(cached KORV_UNITY_BUILD)" = ON ]; then
  database=$build/tidy-database
  cmake -S "$root" -B "$database" -G Ninja -DKORV_UNITY_BUILD=OFF -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" -DKORV_PARTS="$(cached KORV_PARTS)" >/dev/null
  build=$database
fi
# A database that names none of the project's sources would check nothing, and pass.
if ! grep -qE "\"file\": \"$root/($folders)/" "$build/compile_commands.json"; then
  echo "tidy.sh: $build/compile_commands.json names none of the project's sources: configure the build first" >&2
  exit 1
fi
# The compile commands are GCC's: a warning option clang does not know
# (GCC's own -Wno-restrict) is not a finding.
run-clang-tidy -p "$build" -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option \
  "$root/($folders)/" 2>&1 |
  { grep -Ev '^([0-9]+ warnings? (and [0-9]+ errors? )?generated\.|clang-tidy(-[0-9]+)? .*)$' || true; }
