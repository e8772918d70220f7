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

# A display number nobody uses.
for n in $(seq 70 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUMBER=$n; break; fi
done
[ -n "${DISPLAY_NUMBER:-}" ] || { echo "FAIL: no free display number"; exit 1; }
Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x1200x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

BRIGADE_TEST_REPORT="$WORK/report.json" "$BRIGADE" --board "$BOARD" --print-stations --save "$WORK/save.db" \
  >"$WORK/out.txt" 2>"$WORK/err.txt" &
GAME_PID=$!
for _ in $(seq 1200); do grep -q "^stations end" "$WORK/out.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "^stations end" "$WORK/out.txt" || { echo "FAIL: the game printed no stations"; cat "$WORK/err.txt"; exit 1; }
WINDOW=$(xdotool search --sync --name Brigade | head -1)
read -r FX FY <<<"$(awk -v n="$FROM" '$1=="station" && $2==n {print int($3), int($4)}' "$WORK/out.txt")"
read -r TX TY <<<"$(awk -v n="$TO" '$1=="station" && $2==n {print int($3), int($4)}' "$WORK/out.txt")"
[ -n "${FX:-}" ] && [ -n "${TX:-}" ] || { echo "FAIL: stations $FROM/$TO not listed"; cat "$WORK/out.txt"; exit 1; }

# Let the board settle, then drag in small steps so the game sees the finger travel.
sleep 2
xdotool mousemove --window "$WINDOW" "$FX" "$FY"
sleep 0.3
xdotool mousedown 1
for i in $(seq 1 20); do
  xdotool mousemove --window "$WINDOW" $((FX + (TX - FX) * i / 20)) $((FY + (TY - FY) * i / 20))
  sleep 0.05
done
sleep 0.3
xdotool mouseup 1
sleep 1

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
