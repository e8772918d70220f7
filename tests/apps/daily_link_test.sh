#!/usr/bin/env bash
# The board of a date is shared by its link: `daily --link` prints one, and the board opened
# from that link is the board of that date and is won by the bot.
# Usage: daily_link_test.sh BRIGADE_SIM
set -u
SIM="$1"
fail() { echo "FAIL: $*"; exit 1; }
out=$("$SIM" daily --date 2026-12-24 --link) || fail "daily did not make a proven board"
link=$(printf '%s\n' "$out" | sed -n 's/^link: //p')
[ -n "$link" ] || fail "no link line in: $out"
case "$link" in "#board=v1."*) ;; *) fail "not a board link: $link" ;; esac
"$SIM" play --link "$link" --bot --speed 4 | tail -1 | grep -q "^result: won " || fail "the linked daily board was not won"
echo "ok: the daily board's link plays and is won"
