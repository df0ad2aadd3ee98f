#!/usr/bin/env bash
# Configures and builds one build tree:
#   build.sh DIR [--target NAME]... [cmake options...]
# The tree is configured when it has no build.ninja yet, or when a -DNAME=VALUE
# option differs from what its cache holds (so ./run and ./test may share a
# tree in either order); otherwise only what changed is rebuilt. Without
# --target everything is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
targets=()
while [[ "${1:-}" == --target ]]; do
  targets+=(--target "$2"); shift 2
done

# The cache keeps NAME:TYPE=VALUE; an option may give NAME=VALUE or NAME:TYPE=VALUE.
in_cache() {
  local name=${1%%=*} value=${1#*=}
  name=${name%%:*}
  grep -qxF -- "$value" <(sed -n "s/^$name:[A-Z]*=//p" "$dir/CMakeCache.txt")
}
configure=0
[[ -f "$dir/build.ninja" ]] || configure=1
for option in "$@"; do
  ((configure)) && break
  [[ "$option" == -D* ]] || continue
  in_cache "${option#-D}" || configure=1
done
if ((configure)); then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
