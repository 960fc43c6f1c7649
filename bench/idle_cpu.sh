#!/bin/sh
# CPU time of the game left alone on the main menu in a window, with the
# software and the OpenGL renderer (Mesa's llvmpipe under Xvfb):
#   bench/idle_cpu.sh [ATELIER_BINARY] [SECONDS] [SETTLE]
# Prints the share of one core used over SECONDS after SETTLE seconds (3 by
# default; the menu's opening animations take about 7), and the window's
# resident memory at the end.
set -eu
bin=${1:-build/bench/atelier}
seconds=${2:-10}
settle=${3:-3}
hz=$(getconf CLK_TCK)
for driver in software opengl; do
    data=$(mktemp -d)
    SDL_RENDER_DRIVER=$driver SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" --data-dir "$data" --scene MainMenu \
        >/dev/null 2>&1 &
    runner=$!
    sleep "$settle"
    pid=$(pgrep -n -f -- "--data-dir $data") || { echo "$driver: the game did not start"; continue; }
    ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    rss=$(awk '/^VmRSS/ {printf "%.0f MB", $2 / 1024}' "/proc/$pid/status")
    kill "$pid" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    rm -rf "$data"
    echo "$driver: $(echo "$before $after $hz $seconds" | awk '{printf "%.1f %% of a core", 100 * ($2 - $1) / $3 / $4}'), resident $rss"
done
