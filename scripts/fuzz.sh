#!/usr/bin/env bash
# Fuzzes the scene loader and the input-script parser with libFuzzer.
#
#   scripts/fuzz.sh [SECONDS] [scene_loader|input_script ...]
#
# Builds the targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz (the default build is untouched),
# seeds each corpus with the committed scenes or scripts (and one small scene
# per component class, fuzz/seeds/) and the regression cases in
# fuzz/regressions/, and runs each target for SECONDS (default 60).
# A crashing input is kept in build/fuzz/crashes/<target>/: once the fault is
# fixed, copy it into fuzz/regressions/<target>/ so that the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene_loader input_script)

scripts/install-deps.sh --fuzz
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="-O1 -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link" \
  -DATELIER_SANITIZE=ON -DATELIER_FUZZ=ON -DATELIER_TESTS=OFF -DATELIER_PCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzzer}" -- -j "${FUZZ_BUILD_JOBS:-6}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for target in "${targets[@]}"; do
  case "$target" in
    scene_loader) seeds=(assets/scenes fuzz/seeds/scene_loader) ;;
    input_script) seeds=(assets/scripts tests/scripts) ;;
    *) echo "unknown target '$target' (scene_loader, input_script)" >&2; exit 2 ;;
  esac
  corpus="$build/corpus/$target" crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  before=$(find "$crashes" -type f | wc -l)
  log="$build/$target.log"
  set +e
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=30 \
    -dict="fuzz/$target.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
    "$corpus" "${seeds[@]}" "fuzz/regressions/$target" >"$log" 2>&1
  status=$?
  set -e
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  took=$(grep -oE '^Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE '[0-9]+ second' | grep -oE '[0-9]+' || echo "$seconds")
  found=$(($(find "$crashes" -type f | wc -l) - before))
  echo "$target: $runs executions in $took s, corpus $(find "$corpus" -type f | wc -l) inputs, $found new crashing inputs (log: $log)"
  if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
    failed=1
    grep -m1 -E 'ERROR: |runtime error' "$log" >&2 || true
  fi
done
exit "$failed"
