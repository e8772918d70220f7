#!/bin/bash
# Fuzzes the loaders of outside data (content assets, board templates, input scripts, recorded
# runs, saved values) with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#   tools/fuzz.sh [--seconds N] [--jobs J] [--keep] [ENTRY...]
# Each entry runs N seconds (default 600) on one core, at most J at a time (default 5). Seeds are
# the shipped files of each kind plus tests/fuzz/corpus/<entry>/; the growing corpus lives in
# build/fuzz/corpus/<entry>/, logs in build/fuzz/logs/, crashes in build/fuzz/crashes/<entry>/.
# --keep merges what a run found into tests/fuzz/corpus/<entry>/ (minimised), which the normal test
# run replays; copy a crash into tests/fuzz/crashes/<entry>/ once it is fixed, as its fixture.
# Prints per entry: executions, corpus size, coverage (edges, features) and crashes; exit 1 on a crash.
set -u
cd "$(dirname "$0")/.."
seconds=600
jobs=5
keep=0
entries=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) entries+=("$1"); shift ;;
  esac
done
[ ${#entries[@]} -eq 0 ] && entries=(asset template script replay save link)

. tools/setup/packages.sh
brigade_ensure_packages "${BRIGADE_BUILD_PACKAGES[@]}" "${BRIGADE_FUZZ_PACKAGES[@]}" || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j "$jobs" || exit 1

out=build/fuzz
seeds_of() {
  case "$1" in
    asset) ls content/*.json ;;
    template) ls content/templates/_Levels/*.json ;;
    script) ls content/scripts/* ;;
  esac
}
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local entry="$1"
  mkdir -p "$out/corpus/$entry" "$out/seeds/$entry" "$out/crashes/$entry" "$out/logs"
  rm -f "$out/seeds/$entry"/*
  for f in $(seeds_of "$entry"); do cp "$f" "$out/seeds/$entry/"; done
  [ -d "tests/fuzz/corpus/$entry" ] && cp tests/fuzz/corpus/"$entry"/* "$out/seeds/$entry/" 2>/dev/null
  local dict=""
  [ -f "tests/fuzz/$entry.dict" ] && dict="-dict=tests/fuzz/$entry.dict"
  "$out/fuzz/fuzz_$entry" "$out/corpus/$entry" "$out/seeds/$entry" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$out/crashes/$entry/" $dict >"$out/logs/$entry.log" 2>&1
}

running=0
for entry in "${entries[@]}"; do
  [ -x "$out/fuzz/fuzz_$entry" ] || { echo "no fuzzer for '$entry'"; exit 2; }
  run_one "$entry" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

status=0
printf '%-9s %12s %8s %8s %8s %8s\n' entry executions corpus edges features crashes
for entry in "${entries[@]}"; do
  log="$out/logs/$entry.log"
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -n 1)
  last=$(grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n 1)
  edges=$(printf '%s' "$last" | grep -o 'cov: [0-9]*' | awk '{print $2}')
  features=$(printf '%s' "$last" | grep -o 'ft: [0-9]*' | awk '{print $2}')
  corpus=$(ls "$out/corpus/$entry" | wc -l)
  crashes=$(ls "$out/crashes/$entry" | wc -l)
  printf '%-9s %12s %8s %8s %8s %8s\n' "$entry" "${execs:-?}" "$corpus" "${edges:-?}" "${features:-?}" "$crashes"
  [ "$crashes" -gt 0 ] && status=1
  if [ "$keep" -eq 1 ]; then
    mkdir -p "tests/fuzz/corpus/$entry"
    "$out/fuzz/fuzz_$entry" -merge=1 -timeout=20 -max_len=65536 "tests/fuzz/corpus/$entry" "$out/corpus/$entry" \
      >"$out/logs/$entry.merge.log" 2>&1
    # Only small inputs are kept, so the test run stays fast and the repository small; the shipped
    # files already seed the large shapes.
    find "tests/fuzz/corpus/$entry" -type f -size +2048c ! -name '*.txt' -delete
  fi
done
exit $status
