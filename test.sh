#!/usr/bin/env bash
# Builds and tests Tolvy; it needs no display and no sound card.
#   ./test.sh            all tests, optimised
#   ./test.sh sanitize   all tests under ASan and UBSan
#   ./test.sh threads    the tests that use threads, under TSan
#   ./test.sh bench      the benchmarks
#   ./test.sh fuzz       the fuzzers, a minute each unless -max_total_time=SECONDS says otherwise
#   ./test.sh soak N     N seeds of the money trial (100 unless given), from TOLVY_TEST_SEED or 1000, in parallel
# Further arguments go to ctest, the benchmark program or the fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-release}

case $mode in
release | sanitize | threads)
    tools/build.sh "$mode"
    ctest --preset "$mode" -j "$(nproc)" "${@:2}"
    ;;
bench)
    tools/build.sh release tolvy tolvy-bench
    build/release/bin/tolvy-bench "${@:2}"
    ;;
fuzz)
    tools/build.sh fuzz
    for input in records framing markup files; do
        mkdir -p "build/fuzz/corpus/$input"
        "build/fuzz/bin/fuzz-$input" -dict=tests/fuzz/words.dict -timeout=10 -max_total_time=60 -close_fd_mask=2 \
            -artifact_prefix=build/fuzz/ "${@:2}" "build/fuzz/corpus/$input"
    done
    ;;
soak)
    tools/build.sh release trial_tests
    TOLVY_TEST_SEED=${TOLVY_TEST_SEED:-1000} TOLVY_TEST_ROUNDS=${2:-100} build/release/bin/trial_tests "${@:3}"
    ;;
*)
    sed -n '2,9s/^# //p' "$(basename "$0")" >&2
    exit 2
    ;;
esac
