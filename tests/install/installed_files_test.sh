#!/usr/bin/env bash
# The staged install holds exactly the files of the list: nothing missing, nothing extra.
set -euo pipefail
stage="$1" list="$2"
if ! diff -u <(grep -v '^#' "$list" | sort) <(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort); then
  echo "the install differs from $list (- listed but not installed, + installed but not listed)"
  exit 1
fi
