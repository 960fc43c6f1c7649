#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: unit tests, scene validation and the scripted playthroughs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
build/debug/atelier --check-scenes
if grep -rnE '^\s*#\s*include\s*"levels/' src/stations; then echo "src/stations must not include a levels/ header" >&2; exit 1; fi
# Every tracked source in the committed .clang-format style.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"
