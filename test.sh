#!/usr/bin/env bash
# Builds and tests Tolvy; it needs no display and no sound card.
#   ./test.sh            all tests, optimised
#   ./test.sh sanitize   all tests under ASan and UBSan
#   ./test.sh threads    the tests that use threads, under TSan
#   ./test.sh bench      the benchmarks
# Further arguments go to ctest, or to the benchmark program.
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
*)
    sed -n '2,7s/^# //p' "$(basename "$0")" >&2
    exit 2
    ;;
esac
