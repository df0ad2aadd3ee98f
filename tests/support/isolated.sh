#!/usr/bin/env bash
# Runs one test with a home, config, data and runtime folder of its own, and
# without a session bus, so nothing it writes or starts outlives it.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/zentil-test.XXXXXX")
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
       XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" \
       DBUS_SESSION_BUS_ADDRESS="disabled:" ZENTIL_TEST_ROOT="$root"
unset SESSION_MANAGER
"$@"
status=$?
rm -rf "$root"
exit $status
