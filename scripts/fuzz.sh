#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under ASan + UBSan in build-fuzz/ and runs each
# one in turn, starting from its seed corpus. Arguments go to libFuzzer; the default is a short
# run for the test command. A long run, one target at a time:
#   scripts/fuzz.sh -runs=10000000
#   scripts/fuzz.sh -max_total_time=3600
# A finding stops the script with the target's crash file in build-fuzz/findings/. With
# THERMOCLINE_FUZZ_JOBS=N, N targets run at once (./test.sh: one per core). `scripts/fuzz.sh
# --build-only` builds the targets and runs none.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-max_total_time=12)

export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"  # as test.sh; an existing build-fuzz/ keeps its own

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j"$(nproc)" > /dev/null
$build_only && exit 0

mkdir -p build-fuzz/findings
# THERMOCLINE_FUZZ_JOBS targets run at once, each in one process (default 1: the machine's cores
# may be shared). Every target gets the whole of its options, however many run beside it.
jobs="${THERMOCLINE_FUZZ_JOBS:-1}"
targets=(ts_dat_reader str_to_int str_to_float float_to_str_f command_line study_flags measurement_csv)

# New inputs go to the working corpus in build-fuzz/; the seeds in the repository stay as they
# are. A smaller quarantine of freed memory than ASan's default keeps the allocations of
# FloatToStrF from paging.
fuzz() {
  local target="$1"
  mkdir -p "build-fuzz/corpus/$target"
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/${target}_fuzzer" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/${target}-" "${options[@]}" \
      "build-fuzz/corpus/$target" "fuzz/${target}_seed_corpus" > "build-fuzz/$target.log" 2>&1
}

for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  batch=("${targets[@]:first:jobs}")
  running=()
  for target in "${batch[@]}"; do
    fuzz "$target" &
    running+=($!)
  done
  found=false
  for k in "${!batch[@]}"; do
    target="${batch[k]}"
    echo "== ${target}_fuzzer ${options[*]}"
    if wait "${running[k]}"; then
      grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done)" "build-fuzz/$target.log"
    else
      tail -n 40 "build-fuzz/$target.log"
      echo "${target}_fuzzer found a failing input (build-fuzz/findings/)"
      found=true
    fi
  done
  if $found; then exit 1; fi
done
