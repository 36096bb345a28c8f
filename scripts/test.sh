#!/usr/bin/env bash
# Builds everything and runs every test, as CI does:
#   build     the Release build (as users and packagers build), warnings as errors
#   tests     its tests, the end-to-end scripts among them (side by side)
#   tidy      clang-tidy's checks over it (when run-clang-tidy is installed)
#   package   the Debian package of that build (cpack -G DEB), its contents checked
#   asan      the tests again, but for the end-to-end scripts, under
#             AddressSanitizer + UndefinedBehaviorSanitizer
#   fuzz      the fuzz targets: corpus replay plus a short run (when clang is installed)
# tidy and the sanitizer build run beside the Release tests, which mostly
# wait, and the fuzz build beside the sanitizer tests, all three at the
# lowest priority; each is reported with the time it took itself.
# One line per stage; the whole output of a stage that fails; a last line
# with the verdict and the counts (each test of a test stage, each other
# stage one). The logs stay in build-logs/. JOBS sets the parallel jobs
# (default: every core), FUZZ_SECONDS the fuzz time of each target. With
# ccache installed every build goes through it; every build is a unity
# build (cmake/unity.cmake), which a cold cache pays for most.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
logs=$PWD/build-logs
rm -rf "$logs"
mkdir -p "$logs"

passed=0 failed=0 skipped=0
failed_stages=()
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # The cache (CCACHE_DIR, or ccache's own folder) lives outside the clone:
  # paths taken relative to the clone's root, and the build folder left out
  # of the debug builds' hash, let a fresh clone elsewhere hit it.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
fi

report() { printf 'test.sh: %-34s %s\n' "$1" "$2"; }
elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# stage_report NAME STATUS SECONDS: counts one check, its output shown only when it failed.
stage_report() {
  local name=$1 status=$2 seconds=$3 log=$logs/${1//[^A-Za-z0-9]/_}.log
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    report "$name" "ok ($(elapsed "$seconds"))"
    return 0
  fi
  failed=$((failed + 1))
  failed_stages+=("$name")
  report "$name" "FAILED"
  cat "$log"
  return 1
}

# stage NAME COMMAND...: one check.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" >"$logs/${name//[^A-Za-z0-9]/_}.log" 2>&1 || status=$?
  stage_report "$name" "$status" $((SECONDS - start))
}

# background_stage NAME COMMAND...: one check started beside the next
# stages, at the lowest priority; background_stage_end NAME waits for it
# and reports it, with the time it took itself.
declare -A background_pids
background_stage() {
  local name=$1 log=$logs/${1//[^A-Za-z0-9]/_}.log
  shift
  (
    start=$SECONDS
    renice -n 19 -p "$BASHPID" >/dev/null
    "$@" >"$log" 2>&1
    status=$?
    echo $((SECONDS - start)) >"$log.seconds"
    exit "$status"
  ) &
  background_pids[$name]=$!
}

background_stage_end() {
  local name=$1 log=$logs/${1//[^A-Za-z0-9]/_}.log status=0
  wait "${background_pids[$name]}" || status=$?
  unset "background_pids[$name]"
  local seconds
  seconds=$(cat "$log.seconds" 2>/dev/null || echo 0)
  rm -f "$log.seconds"
  stage_report "$name" "$status" "$seconds"
}

# An interrupted run stops what it started in the background too.
stop_background_stages() {
  local pid
  for pid in "${background_pids[@]}"; do
    pkill -TERM -P "$pid" 2>/dev/null
    kill -TERM "$pid" 2>/dev/null
  done
}
trap 'stop_background_stages; exit 130' INT TERM

skip() {
  skipped=$((skipped + 1))
  report "$1" "skipped ($2)"
}

# test_stage NAME BUILD_DIR [ENV=VALUE | CTEST_ARGUMENT]...: every test of the build counts,
# by ctest's own summary: "N% tests passed, F tests failed out of T", the
# skipped ones (exit 77) listed as "(Skipped)" and not counted as failed.
test_stage() {
  local name=$1 build=$2 log=$logs/${1//[^A-Za-z0-9]/_}.log start=$SECONDS
  shift 2
  local settings=() arguments=() word
  for word in "$@"; do
    if [[ $word =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; then settings+=("$word"); else arguments+=("$word"); fi
  done
  env "${settings[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" "${arguments[@]}" >"$log" 2>&1
  local status=$? summary total failures skips
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  total=$(sed -n 's/.* failed out of \([0-9]*\).*/\1/p' <<<"$summary")
  failures=$(sed -n 's/.*, \([0-9]*\) tests\{0,1\} failed out of.*/\1/p' <<<"$summary")
  skips=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log")
  total=${total:-0} failures=${failures:-0}
  # A run that fails without a failed test (no tests found, a crash of
  # ctest itself) is one failure of its own.
  [ "$status" -ne 0 ] && [ "$failures" -eq 0 ] && failures=1
  local ran=$((total - failures - skips))
  [ "$ran" -lt 0 ] && ran=0
  passed=$((passed + ran)) failed=$((failed + failures)) skipped=$((skipped + skips))
  local counts="$ran passed, $failures failed, $skips skipped ($(elapsed $((SECONDS - start))))"
  if [ "$failures" -eq 0 ]; then
    report "$name" "ok: $counts"
  else
    failed_stages+=("$name")
    report "$name" "FAILED: $counts"
    # What failed, whole; the lines of the tests that started and passed are in the log.
    grep -Ev '^[[:space:]]+Start +[0-9]+: |Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log"
  fi
}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" -DKORV_WERROR=ON -DKORV_UNITY_BUILD=ON -DKORV_PARTS= "$@" &&
    cmake --build "$dir" -j "$jobs"
}

# The package holds the programs and the manual pages.
package() {
  rm -f build/korvidane_*.deb
  (cd build && cpack -G DEB) || return 1
  local deb
  deb=$(ls build/korvidane_*.deb) || return 1
  dpkg-deb -I "$deb"
  local contents
  contents=$(dpkg-deb -c "$deb") || return 1
  echo "$contents"
  local path
  for path in bin/korvidan bin/korvchan bin/xasm bin/xasm01 bin/xasm11 bin/srecconv bin/boardsim \
    bin/korvidane-setup share/korvidane/KORVIDAN.CNF share/korvidane/KORVIDAN.HLC \
    share/man/man1/korvidan.1 share/man/man1/xasm.1 share/man/man5/korvidan.cnf.5 share/man/man5/korvidan.map.5; do
    grep -q "\./usr/$path\$" <<<"$contents" || { echo "the package has no /usr/$path"; return 1; }
  done
  # From the pages' root, where a ".so man1/xasm.1" link page finds its target.
  (
    cd build/data/man/pages || exit 1
    for page in man*/*; do
      man --warnings -l "$page" 2>&1 >/dev/null | grep . && { echo "$page: the manual page has faults"; exit 1; }
    done
    exit 0
  )
}

# Only the fuzz targets (and what they link): the programs are built above.
fuzz_build() {
  local targets
  mapfile -t targets < <(ninja -C build-fuzz -t targets all | sed -n 's/^\(fuzz_[a-z_]*\): .*/\1/p' | sort -u)
  cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"
}

# Line tables are all the sanitizers' reports need of the debug information.
asan_build=(build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKORV_SANITIZE=ON -DKORV_BENCH=OFF)
asan=false
if stage "build (Release)" build build -DCMAKE_BUILD_TYPE=Release; then
  # The end-to-end scripts spend most of their time waiting on tmux and the
  # board: tidy and the sanitizer build take the idle cores meanwhile, below
  # the tests' priority.
  tidy=false
  if command -v run-clang-tidy >/dev/null; then
    tidy=true
    background_stage "tidy" scripts/tidy.sh build
  fi
  background_stage "build (ASan+UBSan)" "${asan_build[@]}"
  test_stage "tests (Release)" build
  if $tidy; then
    background_stage_end "tidy"
  else
    skip "tidy" "run-clang-tidy is not installed"
  fi
  if command -v dpkg-deb >/dev/null; then
    stage "package (cpack -G DEB)" package
  else
    skip "package (cpack -G DEB)" "dpkg-deb is not installed"
  fi
  background_stage_end "build (ASan+UBSan)" && asan=true
else
  stage "build (ASan+UBSan)" "${asan_build[@]}" && asan=true
fi

# The fuzz targets compile beside the sanitizer tests, which leave some of
# the cores idle, and fuzz once both are done.
fuzz=false
if command -v clang++ >/dev/null; then
  if stage "configure (fuzz, clang)" env CXX=clang++ cmake -S . -B build-fuzz -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DKORV_FUZZ=ON -DKORV_BENCH=OFF -DKORV_UNITY_BUILD=ON -DKORV_PARTS=; then
    fuzz=true
    background_stage "build (fuzz, clang)" fuzz_build
  fi
else
  skip "fuzz" "clang++ is not installed"
fi

if $asan; then
  # The end-to-end scripts ran against the Release build: what they drive
  # is the code the unit tests run here under the sanitizers.
  test_stage "tests (ASan+UBSan)" build-asan --label-exclude e2e ASAN_OPTIONS=detect_leaks=1
fi

if $fuzz && background_stage_end "build (fuzz, clang)"; then
  stage "fuzz (${FUZZ_SECONDS:-20}s each)" scripts/fuzz.sh build-fuzz "${FUZZ_SECONDS:-20}"
fi

if [ "$failed" -eq 0 ]; then
  echo "test.sh: PASSED"
else
  echo "test.sh: FAILED in: $(IFS=,; echo "${failed_stages[*]}" | sed 's/,/, /g')"
fi
echo "test.sh: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
