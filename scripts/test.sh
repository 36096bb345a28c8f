#!/usr/bin/env bash
# Builds everything and runs every test: the normal build with clang-tidy's
# checks, the same tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# and the fuzz targets (corpus replay plus a short run) when clang is present.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_PARTS=
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
if command -v run-clang-tidy >/dev/null; then
  scripts/tidy.sh build
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON -DKORV_BENCH=OFF -DKORV_PARTS=
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_FUZZ=ON -DKORV_BENCH=OFF -DKORV_PARTS=
  # Only the fuzz targets (and what they link): the programs are built above.
  mapfile -t fuzz_targets < <(ninja -C build-fuzz -t targets all | sed -n 's/^\(fuzz_[a-z_]*\): .*/\1/p' | sort -u)
  cmake --build build-fuzz -j "$jobs" --target "${fuzz_targets[@]}"
  scripts/fuzz.sh build-fuzz "${FUZZ_SECONDS:-20}"
fi
