#!/usr/bin/env python3
"""Writes DIST/sw.js from the template web/sw.js: the build's content hash (SHA-256 of every
file's path and bytes, in path order, sw.js itself and the .br/.gz copies left out) and the list of files to keep
offline ("./" for the page's own address, then every file). Prints the hash.
Usage: stamp_service_worker.py TEMPLATE DIST"""
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    template, dist = sys.argv[1], sys.argv[2]
    files = []
    for root, _, names in os.walk(dist):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), dist).replace(os.sep, "/")
            # sw.js itself, and the compressed copies the server sends in place of their files.
            if rel != "sw.js" and not rel.endswith((".br", ".gz")):
                files.append(rel)
    files.sort()
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        with open(os.path.join(dist, rel), "rb") as f:
            digest.update(f.read())
    build = digest.hexdigest()[:16]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("__BRIGADE_BUILD__", build).replace("__BRIGADE_FILES__", json.dumps(["./"] + files))
    with open(os.path.join(dist, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)
    print(f"offline: build {build}, {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
