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
# The browser build, played by touch in headless Chromium. Its libraries take
# a few minutes to build the first time: the test runs once they are cached
# (scripts/web.sh has run), or when CI=true or ATELIER_WEB_TEST=1 asks for the
# whole build; ATELIER_WEB_TEST=0 skips it.
if [ "${ATELIER_WEB_TEST:-}" = 0 ]; then
  echo "Browser test skipped: ATELIER_WEB_TEST=0"
elif ! command -v chromium >/dev/null || ! command -v emcc >/dev/null; then
  echo "Browser test skipped: chromium or emscripten is missing (scripts/install-deps.sh installs them)"
elif [ -n "${CI:-}" ] || [ "${ATELIER_WEB_TEST:-}" = 1 ] || scripts/web.sh --cached; then
  scripts/web.sh --test
else
  echo "Browser test skipped: the WebAssembly libraries are not built yet (run scripts/web.sh --build-only once, or set ATELIER_WEB_TEST=1)"
fi
