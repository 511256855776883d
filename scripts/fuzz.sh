#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under ASan + UBSan in build-fuzz/ and runs each
# one in turn, starting from its seed corpus. Arguments go to libFuzzer; the default is a short
# run for the test command. A long run, one target at a time:
#   scripts/fuzz.sh -runs=10000000
#   scripts/fuzz.sh -max_total_time=3600
# A finding stops the script with the target's crash file in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-max_total_time=12)

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j"$(nproc)" > /dev/null

mkdir -p build-fuzz/findings
for target in ts_dat_reader str_to_int str_to_float float_to_str_f command_line study_flags measurement_csv; do
  echo "== ${target}_fuzzer ${options[*]}"
  # New inputs go to the working corpus in build-fuzz/; the seeds in the repository stay as they
  # are. One process, one target at a time: the machine's cores are shared. A smaller quarantine
  # of freed memory than ASan's default keeps the allocations of FloatToStrF from paging.
  mkdir -p "build-fuzz/corpus/$target"
  log="build-fuzz/$target.log"
  if ! ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "build-fuzz/${target}_fuzzer" -print_final_stats=1 \
         -artifact_prefix="build-fuzz/findings/${target}-" "${options[@]}" \
         "build-fuzz/corpus/$target" "fuzz/${target}_seed_corpus" > "$log" 2>&1; then
    tail -n 40 "$log"
    echo "${target}_fuzzer found a failing input (build-fuzz/findings/)"
    exit 1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done)" "$log"
done
