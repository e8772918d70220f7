#!/usr/bin/env python3
"""Prints what a visitor downloads to start the browser game: every file of the build's dist/
folder compressed as a web server would send it, gzip (level 9) and brotli (quality 11, when the
brotli tool or module is there), one line each and the sums.
Usage: dist_size.py DIST [--limit BYTES]  (exit status 1 when the gzip sum is over the limit)."""
import argparse
import gzip
import os
import shutil
import subprocess
import sys


def brotli_size(raw):
    """Bytes of raw at brotli quality 11, or None without brotli."""
    tool = shutil.which("brotli")
    if tool:
        return len(subprocess.run([tool, "-c", "-q", "11", "-"], input=raw, stdout=subprocess.PIPE, check=True).stdout)
    try:
        import brotli  # Debian's python3-brotli
    except ImportError:
        return None
    return len(brotli.compress(raw, quality=11))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dist")
    parser.add_argument("--limit", type=int, default=0, help="largest allowed gzip sum in bytes (0: none)")
    parser.add_argument("--not-initial", action="append", default=[], metavar="PREFIX",
                        help="files under this path are listed but not part of the initial download "
                             "(the home-screen icons: fetched only to install)")
    args = parser.parse_args()

    rows = []
    for root, _, files in os.walk(args.dist):
        for name in files:
            if name.endswith((".br", ".gz")):
                continue  # the server's compressed copies of the files counted here
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                raw = f.read()
            rows.append((os.path.relpath(path, args.dist), len(raw), len(gzip.compress(raw, 9)), brotli_size(raw)))
    if not rows:
        print(f"web size: no files in {args.dist}", file=sys.stderr)
        return 1
    rows.sort()
    for name, raw, packed, br in rows:
        br_text = f", {br:>10,} brotli" if br is not None else ""
        print(f"web size: {name:<16} {raw:>10,} bytes, {packed:>10,} gzip{br_text}")
    later = [row for row in rows if any(row[0].startswith(prefix) for prefix in args.not_initial)]
    if later:
        print(f"web size: not in the initial download: {sum(r[2] for r in later):,} bytes gzip "
              f"({', '.join(r[0] for r in later)})")
    rows = [row for row in rows if row not in later]
    total = sum(packed for _, _, packed, _ in rows)
    brotli_total = sum(br for _, _, _, br in rows) if all(br is not None for *_, br in rows) else None
    br_text = f", {brotli_total:,} bytes brotli ({brotli_total / 1024:.1f} KiB)" if brotli_total is not None else ""
    print(f"web size: initial download {total:,} bytes gzip ({total / 1024:.1f} KiB){br_text}")
    if args.limit and total > args.limit:
        print(f"web size: over the limit of {args.limit:,} bytes ({args.limit / 1024:.0f} KiB) gzip", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
