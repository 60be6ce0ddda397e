#!/usr/bin/env bash
# Builds Tolvy and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release tolvy
exec build/release/bin/tolvy
