#!/usr/bin/env bash
# `brigade-sim export`: a shipped board's link comes back as a file written like the shipped ones,
# the same board that, linked again, exports to the very same file; exported under a new
# name into a copy of the content it passes `validate`; a damaged link is refused with play
# --link's sentence and a bad name is refused, both writing nothing.
# Usage: export_test.sh BRIGADE_SIM
set -u
SIM="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

link=$("$SIM" link Day20_1) || fail "no link for Day20_1"
"$SIM" export "$link" --name Day20_1 > "$work/Day20_1.json" || fail "export to standard output failed"
cp -r content "$work/content"
cp "$work/Day20_1.json" "$work/content/templates/_Levels/Day20_1.json"
again=$(BRIGADE_CONTENT="$work/content" "$SIM" link Day20_1) || fail "no link for the exported Day20_1"
"$SIM" export "$again" --name Day20_1 > "$work/again.json" || fail "export of the exported board failed"
cmp -s "$work/Day20_1.json" "$work/again.json" || fail "the exported Day20_1 does not export to itself"
grep -q '"customerCount"' "$work/Day20_1.json" || fail "the export of Day20_1 has no level settings"
cp content/templates/_Levels/Day20_1.json "$work/content/templates/_Levels/Day20_1.json"
before=$("$SIM" validate --content "$work/content" | tail -1)
said=$("$SIM" export "$("$SIM" link Day4_3)" --name My_Board --out "$work/content/templates/_Levels/My_Board.json") ||
  fail "export --out failed"
[ "$said" = "board My_Board written to $work/content/templates/_Levels/My_Board.json" ] || fail "export said: $said"
after=$("$SIM" validate --content "$work/content" | tail -1)
case "$after" in "content ok: "*) ;; *) fail "validate refused the exported board: $after" ;; esac
[ "$before" != "$after" ] || fail "validate did not count the exported board ($after)"

cut="${link:0:${#link}-30}"
"$SIM" export "$cut" --name Cut --out "$work/cut.json" > "$work/out" 2> "$work/err"
[ $? -eq 2 ] || fail "a damaged link did not exit 2"
[ ! -e "$work/cut.json" ] && [ ! -s "$work/out" ] || fail "a damaged link wrote something"
"$SIM" play --link "$cut" --bot > /dev/null 2> "$work/play_err"
[ "$(sed 's/^brigade-sim export: //' "$work/err")" = "$(sed 's/^brigade-sim play: //' "$work/play_err")" ] ||
  fail "export and play --link refuse the link differently: $(cat "$work/err") / $(cat "$work/play_err")"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "the refusal is not one line: $(cat "$work/err")"

ln -s "$work/target.txt" "$work/link.json"
echo "kept" > "$work/target.txt"
"$SIM" export "$link" --name Linked --out "$work/link.json" > /dev/null 2>&1
[ $? -ne 0 ] && [ "$(cat "$work/target.txt")" = "kept" ] || fail "export wrote through a symbolic link"
ls "$work" | grep -q '\.part-' && fail "export left a temporary file"

for name in "../x" "my board" "a.json" "" "$(printf 'A%.0s' $(seq 81))"; do
  "$SIM" export "$link" --name "$name" --out "$work/named.json" > /dev/null 2>&1
  [ $? -eq 2 ] && [ ! -e "$work/named.json" ] || fail "the name '$name' was not refused"
done
echo "ok: export writes shipped boards as their files, its boards validate, bad links and names are refused"
