#!/bin/bash
# The soak: the bot plays a few hundred boards generated from the catalogue in one process built
# with AddressSanitizer and UndefinedBehaviorSanitizer (the debug preset), the resident memory
# sampled as it goes.
#   tools/soak.sh [--boards N] [--seed S] [--jobs J]
# Prints a line every 25 boards and the summary: boards, won, lost, failures, memory at start and
# end. Exit 0 without failures; a sanitizer report stops the run with its own exit status.
set -u
cd "$(dirname "$0")/.."
jobs=4
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) args+=("$1"); shift ;;
  esac
done
. tools/setup/packages.sh
brigade_ensure_packages "${BRIGADE_BUILD_PACKAGES[@]}" || exit 1
cmake --preset debug >/dev/null || exit 1
cmake --build --preset debug -j "$jobs" --target brigade-sim || exit 1
# A small quarantine, so that the resident figures show the game's memory rather than the
# sanitizer's store of freed blocks (256 MB by default).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec build/debug/bin/brigade-sim soak --boards 300 "${args[@]}"
