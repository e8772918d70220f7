#!/usr/bin/env python3
"""Writes beside each file of the browser build's dist/ folder its compressed copies, FILE.br
(brotli quality 11, Debian's brotli tool) and FILE.gz (gzip level 9), which web/serve_dist.py
sends to browsers that accept them; files that compression does not shrink (the PNG icons) get
none. Stale copies of files no longer there are removed.
Usage: precompress.py DIST"""
import gzip
import os
import shutil
import subprocess
import sys

SUFFIXES = (".br", ".gz")
WORTH = 0.95  # a copy is kept only when at most this share of the file's size


def brotli(raw):
    tool = shutil.which("brotli")
    if not tool:
        return None
    return subprocess.run([tool, "-c", "-q", "11", "-"], input=raw, stdout=subprocess.PIPE, check=True).stdout


def write_if_changed(path, data):
    if os.path.isfile(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    dist = sys.argv[1]
    if not shutil.which("brotli"):
        print("precompress: no brotli tool (apt-get install -y brotli): gzip copies only", file=sys.stderr)
    for root, _, names in os.walk(dist):
        for name in names:
            path = os.path.join(root, name)
            if name.endswith(SUFFIXES):
                if not os.path.isfile(path[:-3]):
                    os.remove(path)
                continue
            with open(path, "rb") as f:
                raw = f.read()
            for suffix, packed in ((".br", brotli(raw)), (".gz", gzip.compress(raw, 9, mtime=0))):
                if packed is not None and len(packed) <= WORTH * len(raw):
                    write_if_changed(path + suffix, packed)
                elif os.path.isfile(path + suffix):
                    os.remove(path + suffix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
