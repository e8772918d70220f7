#!/usr/bin/env bash
# `brigade-sim board`: a board described in a few lines is written as a template that the game
# opens and the bot wins at a person's pace; a description with an unknown key, or a board no
# chain of its stations can serve, is refused naming the fault, exit 2, writing nothing.
# Usage: board_command_test.sh BRIGADE_SIM
set -u
SIM="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r content "$work/content"

cat > "$work/salad.json" <<'JSON'
{"level": {"customerCount": 3, "forcedOrderIndexes": [0], "possibleOrderIndexes": [0]},
 "stations": [{"type": "Cook", "at": [0, -4], "active": true}, {"type": "Ingredient", "index": 0, "at": [-3, -1]},
              {"type": "Tool", "index": 0, "at": [0, 1]}, {"type": "Plate", "at": [3, 3]}],
 "tables": [{"at": [-2.5, 6]}, {"at": [2.5, 6]}], "obstacles": [{"template": "Obstacles/Crate", "at": [-3, 3]}]}
JSON
said=$("$SIM" board "$work/salad.json" --name Salad_1 --out "$work/content/templates/_Levels/Salad_1.json") ||
  fail "board refused the salad"
[ "$said" = "board Salad_1 written to $work/content/templates/_Levels/Salad_1.json" ] || fail "board said: $said"
result=$(BRIGADE_CONTENT="$work/content" "$SIM" play Salad_1 --bot --human | tail -1)
case "$result" in "result: won "*) ;; *) fail "the bot did not win the described board: $result" ;; esac

echo '{"stations": [{"type": "Cook", "at": [0, -4], "colour": 1}]}' > "$work/bad.json"
err=$("$SIM" board "$work/bad.json" --name Bad --out "$work/bad_out.json" 2>&1 >/dev/null); code=$?
[ "$code" = 2 ] || fail "a bad description exited $code"
case "$err" in *"stations[0] has an unknown key 'colour'"*) ;; *) fail "the fault was: $err" ;; esac
[ ! -e "$work/bad_out.json" ] || fail "a refused description wrote a file"

echo '{"level": {"customerCount": 2, "forcedOrderIndexes": [0], "possibleOrderIndexes": [0]},
 "stations": [{"type": "Cook", "at": [0, -4], "active": true}, {"type": "Plate", "at": [3, 3]}],
 "tables": [{"at": [-2.5, 6]}]}' > "$work/empty.json"
err=$("$SIM" board "$work/empty.json" --name Empty 2>&1 >/dev/null); code=$?
[ "$code" = 2 ] || fail "a board that cannot serve its dish exited $code"
case "$err" in *"no chain of the board's stations can make dish 0"*) ;; *) fail "the fault was: $err" ;; esac
echo "ok: a described board is written, opened and won; bad ones are refused by name"
