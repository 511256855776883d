#!/usr/bin/env bash
# Builds Thermocline (and `import thermocline` into build/python) and starts it in the working
# folder run/ (seeded with examples/ts.dat). Extra arguments go to the program, e.g. ./start.sh --batch
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
# New build folders use Ninja, which keeps both cores busy across targets; a folder made before
# keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMOCLINE_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)" --target start_targets

mkdir -p run
[ -f run/ts.dat ] || cp examples/ts.dat run/ts.dat
cd run
exec ../build/cli/thermocline "$@"
