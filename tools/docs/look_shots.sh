#!/bin/sh
# The pictures of the game's look: four boards in play, the result panel, the settings with Larger
# text and the editor, each at 540x960 and 390x844. Usage: tools/docs/look_shots.sh OUT_DIR
# (run from the repository root after a build; docs/look/ holds the scripts it uses). BUSY names
# the busy board (Day21_2 by default; the before pictures used Day10_4, which the board rewrite removed).
# Each board is shot with a save at its own day, so the HUD reads that day.
set -e
out=${1:?usage: look_shots.sh OUT_DIR}
sim=build/bin/brigade-sim
mkdir -p "$out"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
busy=${BUSY:-Day21_2}
# A save at the day of the board named, e.g. Day25_1 -> a player on day 25.
at_day() {
  day=$(echo "$1" | sed 's/^Day\([0-9]*\)_.*/\1/')
  python3 -c "import sys; sys.path.insert(0, 'tools/docs'); import contact_sheet; contact_sheet.save_at_day(sys.argv[1], int(sys.argv[2]) - 1)" "$saves/$1.save" "$day"
  echo "$saves/$1.save"
}
for size in 540x960 390x844; do
  $sim shot Day1_1 --at 3 --size $size --out "$out/day1_1_$size.png"
  $sim shot Day3_3 --save "$(at_day Day3_3)" --bot --at 14 --size $size --out "$out/day3_3_$size.png"
  $sim shot $busy --save "$(at_day $busy)" --bot --at 12 --size $size --out "$out/busy_$size.png"
  $sim shot Day25_1 --save "$(at_day Day25_1)" --bot --at 15 --size $size --out "$out/day25_1_$size.png"
  $sim shot $busy --save "$(at_day $busy)" --bot --at 999 --size $size --out "$out/result_$size.png"
  $sim shot $busy --save "$(at_day $busy)" --at 2.5 --script docs/look/settings_$size.txt --size $size --out "$out/settings_$size.png"
done
$sim shot Day3_1 --at 2.9 --script docs/editor/picked_script.txt --size 540x960 --out "$out/editor_540x960.png"
$sim shot Day3_1 --at 1.8 --script docs/editor/phone_script.txt --size 390x844 --out "$out/editor_390x844.png"
