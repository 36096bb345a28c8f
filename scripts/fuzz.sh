#!/usr/bin/env bash
# Replays each fuzz target's corpus, then fuzzes it for a short fixed time.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
shopt -s nullglob
for target in "$build"/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=fuzz/corpus/$name
  mkdir -p "$corpus"
  work=$(mktemp -d)
  echo "== $name: corpus replay and ${seconds}s run"
  "$target" -runs=0 "$corpus"
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 "$work" "$corpus" >"$work.log" 2>&1 ||
    { tail -50 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
