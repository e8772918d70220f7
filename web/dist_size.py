#!/usr/bin/env python3
"""Prints what a visitor downloads to start the browser game: every file of the build's dist/
folder gzip-compressed (level 9, as a web server would send it), one line each and the sum.
Usage: dist_size.py DIST [--limit BYTES]  (exit status 1 when the sum is over the limit)."""
import argparse
import gzip
import os
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dist")
    parser.add_argument("--limit", type=int, default=0, help="largest allowed sum in bytes (0: none)")
    args = parser.parse_args()

    rows = []
    for root, _, files in os.walk(args.dist):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                raw = f.read()
            rows.append((os.path.relpath(path, args.dist), len(raw), len(gzip.compress(raw, 9))))
    if not rows:
        print(f"web size: no files in {args.dist}", file=sys.stderr)
        return 1
    rows.sort()
    for name, raw, packed in rows:
        print(f"web size: {name:<16} {raw:>10,} bytes, {packed:>10,} gzip")
    total = sum(packed for _, _, packed in rows)
    print(f"web size: initial download {total:,} bytes gzip ({total / 1048576:.2f} MB)")
    if args.limit and total > args.limit:
        print(f"web size: over the limit of {args.limit:,} bytes", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
