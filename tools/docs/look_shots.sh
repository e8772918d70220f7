#!/bin/sh
# The pictures of the game's look: four boards in play, the result panel, the settings with Larger
# text and the editor, each at 540x960 and 390x844. Usage: tools/docs/look_shots.sh OUT_DIR
# (run from the repository root after a build; docs/look/ holds the scripts it uses). BUSY names
# the busy board (Day10_3 by default; the before pictures used Day10_4, which the board rewrite removed).
set -e
out=${1:?usage: look_shots.sh OUT_DIR}
sim=build/bin/brigade-sim
mkdir -p "$out"
for size in 540x960 390x844; do
  $sim shot Day1_1 --at 3 --size $size --out "$out/day1_1_$size.png"
  $sim shot Day3_3 --bot --at 14 --size $size --out "$out/day3_3_$size.png"
  $sim shot ${BUSY:-Day10_3} --bot --at 12 --size $size --out "$out/busy_$size.png"
  $sim shot Day25_1 --bot --at 15 --size $size --out "$out/day25_1_$size.png"
  $sim shot ${BUSY:-Day10_3} --bot --at 999 --size $size --out "$out/result_$size.png"
  $sim shot ${BUSY:-Day10_3} --at 2.5 --script docs/look/settings_$size.txt --size $size --out "$out/settings_$size.png"
done
$sim shot Day3_1 --at 2.6 --script docs/editor/picked_script.txt --size 540x960 --out "$out/editor_540x960.png"
$sim shot Day3_1 --at 1.5 --script docs/editor/phone_script.txt --size 390x844 --out "$out/editor_390x844.png"
