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
# The compile commands are GCC's: a warning option clang does not know
# (GCC's own -Wno-restrict) is not a finding.
# Keep these folders and .clang-tidy's header filter in step: a new one goes in both.
run-clang-tidy -p "$build" -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option \
  "$root/(platform|ui|program|files|terminal|workflow|environment|launcher|xasm|srecconv|cpu|dosname|boardsim|data)/" 2>&1 |
  { grep -Ev '^([0-9]+ warnings? (and [0-9]+ errors? )?generated\.|clang-tidy(-[0-9]+)? .*)$' || true; }
