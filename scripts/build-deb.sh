#!/usr/bin/env bash
# Builds the Debian package in a build tree of its own, configured for /usr:
#   scripts/build-deb.sh [DIR]    (default build-deb/)
# and prints the path of the .deb it made (the only one left in DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-deb}")
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DZENTIL_TESTS=OFF >&2
rm -f "$dir"/zentil_*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/zentil_*.deb
