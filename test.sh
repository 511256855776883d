#!/usr/bin/env bash
# Builds Thermocline with its tests and benchmarks and runs the test suite, then builds and runs
# the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, and runs each fuzz
# target for a few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTHERMOCLINE_SANITIZE=ON \
      -DTHERMOCLINE_BENCH=OFF > /dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

scripts/fuzz.sh -max_total_time=12
