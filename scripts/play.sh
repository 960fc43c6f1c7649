#!/usr/bin/env bash
# Builds the game and plays it: in a window where there is a display,
# otherwise headless from the consent form through the main menu, a whole
# level and its completion screen, writing the screenshots and a contact
# sheet of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target atelier picture_tool

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/atelier "$@"
fi

out="out/first-run"
rm -rf "$out"
mkdir -p "$out/shots"
echo "No display found: playing the game headless (consent, menu, a whole level, completion)."
build/release/atelier --headless --consent required --seed 1 --data-dir "$out/data" \
  --script assets/scripts/first_run.jsonl --shots "$out/shots" "$@"
build/release/picture_tool contact-sheet "$out/contact-sheet.png" "$out"/shots/*.png
echo "Screenshots:   $(pwd)/$out/shots/"
echo "Contact sheet: $(pwd)/$out/contact-sheet.png"
