#!/usr/bin/env bash
# Builds the game and plays it: in a window where there is a display,
# otherwise headless through the demo script, writing screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target atelier

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/atelier "$@"
fi

shots="out/shots"
mkdir -p "$shots"
echo "No display found: playing headless."
build/release/atelier --headless --scene Demo --data-dir out/data --script assets/scripts/play.jsonl --shots "$shots" "$@"
echo "Screenshots are in $(pwd)/$shots"
