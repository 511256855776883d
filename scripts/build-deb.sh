#!/usr/bin/env bash
# Builds the Debian packages build/thermocline_<version>_<arch>.deb and, where the Python module is
# built, build/python3-thermocline_<version>_<arch>.deb from the install rules: only the program,
# its man page, its icons and the module are built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# New build folders use Ninja, which keeps both cores busy across targets; a folder made before
# keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# cpack would otherwise build everything, tests included, before it installs.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMOCLINE_BENCH=OFF \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null
cmake --build build -j"$(nproc)" --target packaging_files start_targets
cd build
cpack -G DEB
