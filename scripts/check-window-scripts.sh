#!/usr/bin/env bash
# Plays every committed input script in a real window under Xvfb, as on a
# desktop, with the command line its "# args:" line gives: each must pass in
# the window as it does headless. Skipped where Xvfb is not installed.
# Usage: scripts/check-window-scripts.sh BUILD_DIR
set -uo pipefail
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v xvfb-run >/dev/null; then
  echo "check-window-scripts: xvfb-run is not installed; skipped"
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
pids=()
n=0
# Display numbers of our own, apart from any other run of this check.
first_display=$((1000 + ($$ % 500) * 40))
for script in "$root"/assets/scripts/*.jsonl "$root"/tests/scripts/*.jsonl; do
  args="$(sed -n 's/^# args: //p' "$script" | head -n 1)"
  if [ -z "$args" ]; then
    echo "check-window-scripts: $script has no '# args:' line saying how to play it"
    status=1
    continue
  fi
  n=$((n + 1))
  (
    name="$(basename "$script" .jsonl)"
    # Window mode: no dummy video driver; leaks of the display libraries at
    # exit are theirs, not the game's.
    # shellcheck disable=SC2086
    if ! xvfb-run -n $((first_display + n)) -s "-screen 0 720x1280x24" \
        env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
        "$build/atelier" $args --data-dir "$work/$name" --script "$script" \
        > "$work/$name.log" 2>&1; then
      echo "check-window-scripts: $script failed in the window:"
      tail -n 5 "$work/$name.log"
      exit 1
    fi
  ) &
  pids+=("$!")
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ "$status" -eq 0 ] && echo "check-window-scripts: $n scripts passed in the window"
exit "$status"
