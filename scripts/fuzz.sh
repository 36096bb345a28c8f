#!/usr/bin/env bash
# Replays each fuzz target's corpus, then fuzzes it for a short fixed time.
# The targets run side by side, as many at once as there are cores (or JOBS).
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
shopt -s nullglob

fuzz_one() {
  local target=$1 name corpus work
  name=$(basename "$target")
  corpus=fuzz/corpus/$name
  mkdir -p "$corpus"
  work=$(mktemp -d)
  if "$target" -runs=0 "$corpus" >"$work.log" 2>&1 &&
    "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 "$work" "$corpus" >>"$work.log" 2>&1; then
    echo "== $name: corpus replayed, fuzzed ${seconds}s: ok"
    rm -rf "$work" "$work.log"
  else
    echo "== $name: FAILED"
    tail -50 "$work.log"
    rm -rf "$work" "$work.log"
    return 1
  fi
}

targets=()
for target in "$build"/bin/fuzz_*; do
  [ -x "$target" ] && targets+=("$target")
done
slots=${JOBS:-$(nproc)}
failed=0
running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$slots" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
