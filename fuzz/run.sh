#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a fixed time, a few at once.
#   fuzz/run.sh [NAME...]     the targets fuzz_NAME (all when none is named)
#   KORV_FUZZ_SECONDS         seconds per target (default 45)
#   KORV_FUZZ_JOBS            targets running at once (default 4)
#   KORV_FUZZ_BUILD_DIR       build folder (default build/fuzz)
# Each target starts from its committed corpus (fuzz/NAME/corpus, never written to); what it
# finds new goes to BUILD/runs/NAME/new. A crash, a leak, a sanitizer report or a failed check
# fails the run and prints the target's log and the input that broke it, in base64.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
korv_install_missing
build=${KORV_FUZZ_BUILD_DIR:-build/fuzz}
seconds=${KORV_FUZZ_SECONDS:-45}
jobs=${KORV_FUZZ_JOBS:-4}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
if [ $# -gt 0 ]; then
  names=("$@")
  cmake --build "$build" --target "${names[@]/#/fuzz_}"
else
  cmake --build "$build" --target fuzzers
  names=()
  for bin in "$build"/fuzz/fuzz_*; do names+=("${bin##*/fuzz_}"); done
fi

# The targets' scratch files (stores, position files, packs), in memory where there is /dev/shm.
work=$(mktemp -d /dev/shm/korv-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
export KORV_FUZZ_WORK=$work
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target for the fixed time; its status is left in runs/NAME/status.
run_one() {
  local name=$1 out="$build/runs/$1"
  rm -rf "$out"
  mkdir -p "$out/new"
  local status=0
  # libFuzzer stops itself after the fixed time; the guard only ends a target that does not.
  timeout --kill-after=30 $((seconds * 2 + 120)) "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/" "$out/new" "fuzz/$name/corpus" >"$out/log" 2>&1 || status=$?
  echo "$status" >"$out/status"
}

running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "fuzzing $name for ${seconds}s"
  run_one "$name" &
  running=$((running + 1))
done
wait

failed=0
for name in "${names[@]}"; do
  out="$build/runs/$name"
  status=$(cat "$out/status" 2>/dev/null || echo 1)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/log" | grep -o '[0-9]*$' || echo 0)
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ok, ${runs:-0} inputs"
    continue
  fi
  failed=1
  [ "$status" -eq 124 ] && echo "fuzz_$name: did not stop after ${seconds}s"
  echo "fuzz_$name: FAILED (exit $status); the end of its log:"
  tail -n 80 "$out/log"
  for artifact in "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-* "$out"/slow-unit-*; do
    [ -e "$artifact" ] || continue
    echo "input ${artifact##*/} ($(stat -c %s "$artifact") bytes), base64:"
    base64 -w 76 "$artifact"
  done
done
exit "$failed"
