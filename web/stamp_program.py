#!/usr/bin/env python3
"""Writes the program's hash (SHA-256 of DIST/brigade.wasm, first 16 digits) into DIST/brigade.js
as Module["brigadeProgramStamp"] (web/bake_store.js), the key of the drawings the page keeps between visits.
Safe to run again on a stamped file. Usage: stamp_program.py DIST"""
import hashlib
import os
import re
import sys

# The one assignment of the stamp, as written (Module["brigadeProgramStamp"] = "...") or as the
# minifier leaves it (X.brigadeProgramStamp="..."); the comparison with "unstamped" is not matched.
PATTERN = re.compile(r'(brigadeProgramStamp"?\]?\s*)=(?!=)\s*"[0-9a-z]*"')


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    dist = sys.argv[1]
    with open(os.path.join(dist, "brigade.wasm"), "rb") as f:
        stamp = hashlib.sha256(f.read()).hexdigest()[:16]
    script = os.path.join(dist, "brigade.js")
    with open(script, encoding="utf-8") as f:
        text = f.read()
    stamped, count = PATTERN.subn(lambda m: f'{m.group(1)}="{stamp}"', text)
    if count != 1:
        print(f"stamp_program.py: {script} has {count} program stamps, expected 1", file=sys.stderr)
        return 1
    if stamped != text:
        with open(script, "w", encoding="utf-8") as f:
            f.write(stamped)
    print(f"program: stamp {stamp}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
