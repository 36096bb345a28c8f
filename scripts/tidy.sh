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
# A unity build compiles a group of sources as one file of the build's
# (cmake/unity.cmake), which is what the checks then read: the sources are
# headers of it, so the header filter takes them in too.
header_filter=$(sed -n "s/^HeaderFilterRegex: '\(.*\)\\\\\.h\\$'\$/\1\\\\.(h|cpp)$/p" .clang-tidy)
if [ -z "$header_filter" ]; then
  echo "tidy.sh: .clang-tidy has no HeaderFilterRegex ending in \\.h\$ to extend to the sources" >&2
  exit 1
fi
files="^($root|$build)/($folders)/"
# A database that names none of the project's sources would check nothing, and pass.
if ! grep -qE "\"file\": \"($root|$build)/($folders)/" "$build/compile_commands.json"; then
  echo "tidy.sh: $build/compile_commands.json names none of the project's sources: configure the build first" >&2
  exit 1
fi
# The compile commands are GCC's: a warning option clang does not know
# (GCC's own -Wno-restrict) is not a finding.
run-clang-tidy -p "$build" -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option \
  -header-filter="$header_filter" "$files" 2>&1 |
  { grep -Ev '^([0-9]+ warnings? (and [0-9]+ errors? )?generated\.|clang-tidy(-[0-9]+)? .*)$' || true; }
