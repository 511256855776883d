#!/usr/bin/env bash
# The staged install holds exactly the files of the lists: nothing missing, nothing extra.
set -euo pipefail
stage="$1"
shift
if ! diff -u <(cat "$@" | grep -v '^#' | sort) <(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort); then
  echo "the install differs from $* (- listed but not installed, + installed but not listed)"
  exit 1
fi
