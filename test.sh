#!/usr/bin/env bash
# Builds Thermocline with its tests and benchmarks and runs the test suite, then builds and runs
# the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, and runs each fuzz
# target for a few seconds (scripts/fuzz.sh). `./test.sh --quick` stops after the first suite:
# the loop for everyday work. The time each stage took is printed at the end.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
for argument in "$@"; do
  case "$argument" in
    --quick) quick=true ;;
    *) echo "usage: ./test.sh [--quick]" >&2; exit 64 ;;
  esac
done

scripts/install-deps.sh
# New build folders use Ninja, which keeps both cores busy across targets; a folder made before
# keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

timings=()
stage() {
  local name="$1" started=$SECONDS
  shift
  "$@"
  timings+=("$(printf '%-22s %4d s' "$name" $((SECONDS - started)))")
}
report() {
  echo "== time per stage"
  printf '%s\n' "${timings[@]}"
}
trap report EXIT

# The suite, each test program one CTest test running all its cases in one process (GoogleTest
# names a failing case in the output); THERMOCLINE_TEST_PER_CASE=ON in a build folder of your own
# makes every case a CTest test of its own.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMOCLINE_TEST_PER_CASE=OFF > /dev/null
stage "build" cmake --build build -j"$jobs"
stage "suite" ctest --test-dir build --output-on-failure -j"$jobs"
$quick && exit 0

# The same cases under the sanitizers; the benchmarks are not built. clang (there for the fuzz
# targets) compiles this unoptimised build in about half the time g++ takes, and every target
# compiles as one unit (a unity build), which parses the Qt and GoogleTest headers once instead of
# once a source; line tables are all a sanitizer's report needs.
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTHERMOCLINE_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON \
      -DTHERMOCLINE_BENCH=OFF -DTHERMOCLINE_TEST_PER_CASE=OFF > /dev/null
stage "sanitizer build" cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The sanitized suite waits on its windows and child processes for much of its time: the fuzz
# targets build meanwhile, at a lower priority than the tests.
mkdir -p build-fuzz
nice -n 10 scripts/fuzz.sh --build-only > build-fuzz/build.log 2>&1 &
fuzz_build=$!
stage "sanitizer suite" ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
stage "fuzz build (rest)" wait "$fuzz_build" || { cat build-fuzz/build.log; exit 1; }

# Every target gets its twelve seconds; as many run at once as there are cores.
stage "fuzzing" env THERMOCLINE_FUZZ_JOBS="$jobs" scripts/fuzz.sh -max_total_time=12
