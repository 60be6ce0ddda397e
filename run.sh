#!/usr/bin/env bash
# Builds Tolvy and starts it in a window, against the loopback server. With no display it plays one game off screen.
set -euo pipefail
cd "$(dirname "$0")"
bin=build/release/bin

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "There is no display, so Tolvy plays one game off screen."
    tools/build.sh release table_tests
    log=build/release/demo.log
    if ! $bin/table_tests --gtest_filter=Demo.PlaysOneGame 2>$log; then
        echo "The game did not finish. The client's log is in $log." >&2
        exit 1
    fi
    exit 0
fi

tools/build.sh release tolvy tolvy-server
accounts=${XDG_DATA_HOME:-$HOME/.local/share}/tolvy-server
mkdir -p "$accounts"

# The server prints one line once it listens, and says by itself why it cannot.
exec 3< <(exec $bin/tolvy-server "$accounts/accounts.db")
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
if ! read -r ready <&3; then
    echo "The server did not start. If Tolvy is already running, $bin/tolvy opens another window on it." >&2
    exit 1
fi
echo "$ready"
$bin/tolvy
