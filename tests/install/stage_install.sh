#!/usr/bin/env bash
# Installs the build into a fresh staging folder, as the Debian package does (prefix /usr).
set -euo pipefail
cmake="$1" build="$2" stage="$3"
rm -rf "$stage"
DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr > /dev/null
