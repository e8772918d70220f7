#!/usr/bin/env bash
# What brigade-sim writes where: its own lines on standard output; the engine's and the game's
# information lines (analytics records, the bot's moves) on standard error only with --verbose;
# analytics records of automated runs in no file, and those of a run on a save file beside it.
# Usage: sim_output_test.sh BRIGADE_SIM
set -u
SIM="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# A home of its own: a record written to "the player's file" by mistake would land here.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data"
unset BRIGADE_ANALYTICS BRIGADE_SAVE
mkdir -p "$HOME"
fail() { echo "FAIL: $*"; exit 1; }

"$SIM" play Day1_2 --bot --speed 4 >"$WORK/out" 2>"$WORK/err" || fail "play did not win (exit $?)"
tail -1 "$WORK/out" | grep -q "^result: won " || fail "the result line is not the last line of standard output"
grep -q "analytics:" "$WORK/out" && fail "analytics records on standard output"
grep -q "analytics:\|^bot: " "$WORK/err" && fail "information lines on standard error without --verbose"

"$SIM" play Day1_2 --bot --speed 4 --verbose >"$WORK/out" 2>"$WORK/err" || fail "play --verbose did not win"
grep -q '^analytics: .*"session":"[0-9a-f]\{16\}".*"time":"20' "$WORK/err" || fail "--verbose shows no analytics record with its session and time"
grep -q "analytics:" "$WORK/out" && fail "analytics records on standard output with --verbose"

found=$(find "$WORK" -name '*.jsonl' | head -1)
[ -z "$found" ] || fail "an automated run wrote analytics to $found"

"$SIM" run --seconds 3 --save "$WORK/player/s.db" >"$WORK/out" 2>"$WORK/err" || fail "run --save failed"
[ -s "$WORK/player/analytics.jsonl" ] || fail "a run on a save file wrote no analytics beside it"
grep -q '"session":"[0-9a-f]\{16\}"' "$WORK/player/analytics.jsonl" || fail "the records carry no session"
echo "sim output: ok"
