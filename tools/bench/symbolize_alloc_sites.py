#!/usr/bin/env python3
"""Names the functions in the allocation stacks that game_frame_bench prints when run with
BRIGADE_BENCH_ALLOC_SITES=1. Frames look like "program(+0x1234)[0x...]"; the offsets go to addr2line.
Usage: BRIGADE_BENCH_ALLOC_SITES=1 build/bin/bench/game_frame_bench --benchmark_filter=Sites 2> sites.txt
       python3 tools/bench/symbolize_alloc_sites.py build/bin/bench/game_frame_bench < sites.txt
"""
import re
import subprocess
import sys

SKIP = ("CountedAlloc", "operator new", "AllocationSites", "backtrace", "std::", "__gnu_cxx", "??")


def main():
    program = sys.argv[1]
    frame = re.compile(r"^(\S+)\(\+(0x[0-9a-f]+)\)")
    block = None
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line.startswith("allocation site"):
            block = line
            print("\n" + line)
            continue
        m = frame.match(line)
        if not block or not m or not m.group(1).endswith(program.split("/")[-1]):
            continue
        out = subprocess.run(["addr2line", "-f", "-C", "-i", "-e", program, m.group(2)],
                             capture_output=True, text=True).stdout.splitlines()
        for name, where in zip(out[0::2], out[1::2]):
            if not any(s in name for s in SKIP):
                print("   %-70s %s" % (name[:70], where.split("/work/main/")[-1]))


if __name__ == "__main__":
    main()
