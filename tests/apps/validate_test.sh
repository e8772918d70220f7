#!/bin/sh
# brigade-sim validate as a designer meets it: the shipped content passes (exit 0, "content ok:"),
# and each malformed file of tests/fixtures/content_bad, laid over a copy of the content, gives a
# line naming that file and exit status 2 (never a crash).
# Usage: validate_test.sh BRIGADE_SIM   (run from the repository root)
sim="$1"
fail=0
out=$("$sim" validate --content content)
status=$?
if [ $status -ne 0 ] || ! printf '%s\n' "$out" | tail -n 1 | grep -q '^content ok: '; then
  echo "FAIL: shipped content: exit $status"; printf '%s\n' "$out"; fail=1
fi
work=$(mktemp -d)
for case in tests/fixtures/content_bad/*/; do
  name=$(basename "$case")
  [ "$name" = control ] && continue
  rm -rf "$work/content" && cp -r content "$work/content" && cp -r "$case". "$work/content/"
  file=$(cd "$case" && ls | head -n 1)
  # The missing-asset case is about the global tuning asset being absent altogether.
  if [ "$name" = missing_asset ]; then rm "$work/content/Properties.json"; file=Properties.json; fi
  out=$("$sim" validate --content "$work/content")
  status=$?
  if [ $status -ne 2 ]; then
    echo "FAIL: $name: exit $status, expected 2"; printf '%s\n' "$out"; fail=1
  elif ! printf '%s\n' "$out" | grep -q "^$work/content/$file: "; then
    echo "FAIL: $name: no line names $file"; printf '%s\n' "$out"; fail=1
  elif ! printf '%s\n' "$out" | tail -n 1 | grep -q '^content: [0-9]* faults$'; then
    echo "FAIL: $name: last line is not the fault count"; printf '%s\n' "$out"; fail=1
  fi
done
rm -rf "$work"
[ $fail -eq 0 ] && echo "validate: shipped content and every malformed case behave"
exit $fail
