#!/usr/bin/env bash
# Builds the Debian package in a build tree of its own, configured for /usr
# and with Debian's hardening flags (dpkg-buildflags):
#   scripts/build-deb.sh [DIR]    (default build-deb/)
# and prints the path of the .deb it made (the only one left in DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-deb}")
"$root/scripts/deps.sh" build package >&2
# Every hardening feature Debian knows: fortified functions, the strong stack
# protector, read-only relocations bound at start (relro, now); PIE is the
# compiler's default. Taken from the source folder, so that the file-prefix
# map makes the paths in the debug data relative to it.
flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
ldflags=$(flags LDFLAGS)
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DZENTIL_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" >&2
rm -f "$dir"/zentil_*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/zentil_*.deb
