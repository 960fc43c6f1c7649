#!/bin/sh
# Every level's script through two builds of level_frame_bench side by side
# (say, before and after a change), each script in a fresh process of each:
#   bench/level_frames_compare.sh BEFORE_BENCH AFTER_BENCH [script.jsonl ...]
set -eu
before=$1
after=$2
shift 2
[ $# -gt 0 ] || set -- tests/scripts/*_level.jsonl
for script in "$@"; do
    for build in before after; do
        bench=$before
        [ $build = after ] && bench=$after
        echo "== $build"
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bench" --spikes "$script" || true
    done
done
