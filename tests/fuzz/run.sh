# Runs the fuzz target for SECONDS from the committed seed corpus, with the
# dictionary of section and key names. New inputs go to a corpus folder of
# this run, so the committed one stays as it is; a finding is kept as
# crash-*/leak-* in the folder the test ran in and fails the test.
#   run.sh FUZZER SECONDS [more libFuzzer options]
set -euo pipefail
fuzzer=$1 seconds=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
# The settings file is written three times and read seven times per input,
# and new inputs are written as they are found: in memory where there is some.
in_memory() { mktemp -d "/dev/shm/$1.XXXXXX" 2>/dev/null || mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX"; }
work=$(in_memory zentil-fuzz-corpus)
config=$(in_memory zentil-fuzz)
trap 'rm -rf "$work" "$config"' EXIT
export XDG_CONFIG_HOME=$config
# Recording where each block was allocated costs a tenth of every execution
# and finds nothing: the fuzzer run on a saved crash-* input alone gives the
# full report, allocation and free stacks included.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$here/settings.dict" "$@" "$work" "$here/corpus"
