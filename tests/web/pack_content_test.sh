#!/bin/sh
# The browser build's pack (web/pack_content.py) keeps the game whole: the packed content passes
# brigade-sim validate (every clip it names is there, the added stress board too), unnamed clips and the
# authors' notes are left out, and
# the cut-down font is a small fraction of the original. Exit 77 (skipped) without fontTools.
# Usage: pack_content_test.sh BRIGADE_SIM   (run from the repository root)
sim="$1"
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if ! "$python" -c "import fontTools.subset" 2>/dev/null; then
  echo "SKIPPED: no fontTools (apt-get install -y python3-fonttools)"
  exit 77
fi
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
"$python" web/pack_content.py --content content --font "$font" --code game --code engine --code apps \
  --board bench/boards/_Levels/Stress.json --out "$work/pack" || exit 1
if [ ! -s "$work/pack/content/templates/_Levels/Stress.json" ]; then echo "FAIL: the stress board was not packed"; fail=1; fi
out=$("$sim" validate --content "$work/pack/content")
status=$?
if [ $status -ne 0 ] || ! printf '%s\n' "$out" | tail -n 1 | grep -q '^content ok: '; then
  echo "FAIL: the packed content does not validate (exit $status)"; printf '%s\n' "$out" | tail -n 20; fail=1
fi
for clip in "$work"/pack/content/sounds/*.wav; do
  name="sounds/$(basename "$clip" .wav)"
  if ! grep -rqF "\"$name\"" content game engine apps; then echo "FAIL: $name is packed but nothing names it"; fail=1; fi
done
if ls "$work"/pack/content/scripts >/dev/null 2>&1; then echo "FAIL: input scripts were packed"; fail=1; fi
if grep -rqF '"_doc":' "$work/pack/content"; then echo "FAIL: the authors' notes (\"_doc\") were packed"; fail=1; fi
small=$(wc -c < "$work/pack/fonts/$(basename "$font")")
whole=$(wc -c < "$font")
if [ "$small" -gt $((whole / 10)) ]; then echo "FAIL: the packed font is $small bytes of $whole"; fail=1; fi
[ $fail -eq 0 ] && echo "pack test: passed"
exit $fail
