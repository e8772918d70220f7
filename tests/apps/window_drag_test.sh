#!/usr/bin/env bash
# The real window under a virtual X display: drag a line from the cook station to the ingredient
# station with the real mouse, close the window, and find that line connected in the state report.
# Usage: window_drag_test.sh BRIGADE_BINARY   (exit 77: Xvfb or xdotool missing, the test skips)
set -u
BRIGADE="$1"
BOARD=Day1_1
FROM=Chef
TO=Tomato

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: Xvfb or xdotool not installed"; exit 77; }

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# A private X server on a display it picks itself (no race with other tests starting theirs).
Xvfb -displayfd 3 -screen 0 1024x1200x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 300); do grep -q '[0-9]' "$WORK/display" 2>/dev/null && break; sleep 0.1; done
DISPLAY_NUMBER=$(tr -dc '0-9' <"$WORK/display")
[ -n "$DISPLAY_NUMBER" ] || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

BRIGADE_TEST_REPORT="$WORK/report.json" "$BRIGADE" --board "$BOARD" --print-stations --print-pointer --save "$WORK/save.db" \
  >"$WORK/out.txt" 2>"$WORK/err.txt" &
GAME_PID=$!
for _ in $(seq 1200); do grep -q "^stations end" "$WORK/out.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "^stations end" "$WORK/out.txt" || { echo "FAIL: the game printed no stations"; cat "$WORK/err.txt"; exit 1; }
WINDOW=$(xdotool search --sync --name Brigade | head -1)
read -r FX FY <<<"$(awk -v n="$FROM" '$1=="station" && $2==n {print int($3), int($4)}' "$WORK/out.txt")"
read -r TX TY <<<"$(awk -v n="$TO" '$1=="station" && $2==n {print int($3), int($4)}' "$WORK/out.txt")"
[ -n "${FX:-}" ] && [ -n "${TX:-}" ] || { echo "FAIL: stations $FROM/$TO not listed"; cat "$WORK/out.txt"; exit 1; }

# The game reports each press, move and release once it has stepped over it; every phase of the
# drag waits for that, so a slow frame (a busy machine) cannot merge the press into the moves.
# wait_pointer KIND [X Y]: waits for a new "pointer KIND" line (near X, Y when given).
SEEN=0
wait_pointer() {
  for _ in $(seq 600); do
    if awk -v skip="$SEEN" -v kind="$1" -v x="${2:-}" -v y="${3:-}" '
         $1 == "pointer" { n++; if (n > skip && $2 == kind && (x == "" || (($3 - x) ^ 2 + ($4 - y) ^ 2 < 9))) { print n; found = 1; exit } }
         END { exit !found }' "$WORK/out.txt" >"$WORK/seen"; then
      SEEN=$(cat "$WORK/seen")
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: the game never reported pointer $*"; cat "$WORK/out.txt"; exit 1
}

sleep 2
xdotool mousemove --window "$WINDOW" "$FX" "$FY"
sleep 0.3
xdotool mousedown 1
wait_pointer press "$FX" "$FY"
for i in $(seq 1 20); do
  xdotool mousemove --window "$WINDOW" $((FX + (TX - FX) * i / 20)) $((FY + (TY - FY) * i / 20))
  sleep 0.03
done
wait_pointer move "$TX" "$TY"
xdotool mouseup 1
wait_pointer release

kill -TERM "$GAME_PID"
wait "$GAME_PID"
STATUS=$?
GAME_PID=""
[ "$STATUS" -eq 0 ] || { echo "FAIL: the game exited with $STATUS"; tail -20 "$WORK/err.txt"; exit 1; }
[ -f "$WORK/report.json" ] || { echo "FAIL: no state report"; exit 1; }
if python3 - "$WORK/report.json" "$FROM" "$TO" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
sys.exit(0 if any(l["from"] == sys.argv[2] and l["to"] == sys.argv[3] for l in report["lines"]) else 1)
PY
then
  echo "PASS: line $FROM -> $TO connected"
  exit 0
fi
echo "FAIL: no line $FROM -> $TO in the report:"; cat "$WORK/report.json"; cat "$WORK/out.txt"
exit 1
