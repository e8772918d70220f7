#!/usr/bin/env python3
"""Plays campaign boards with the bot at a person's pace on several seeds (brigade-sim play BOARD
--bot --human --seed N, at most six at once) and prints, per board, the wins, the hearts left and
the bot's times. --clocks writes tools/levels/clocks.json: each board's clock at about 1.3 times
the bot's longest time, so the clock matters.

python3 tools/levels/measure.py [--seeds 5] [--clocks] [BOARD ...]   (all campaign boards when none named)
"""
import argparse
import json
import math
import os
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SIM = os.path.join(ROOT, "build", "bin", "brigade-sim")
CLOCKS = os.path.join(os.path.dirname(__file__), "clocks.json")
RESULT = re.compile(r"result: (\w+) served=(\d+)/(\d+) hearts=(\d+) coins=\d+ time=([\d.]+)")


def boards():
    with open(os.path.join(ROOT, "content", "Levels.json")) as f:
        return [b for level in json.load(f)["Levels"] for b in level["subLevels"]]


def play(board, seed):
    out = subprocess.run([SIM, "play", board, "--bot", "--human", "--seed", str(seed)], capture_output=True, text=True).stdout
    m = RESULT.search(out)
    if not m:
        return board, seed, ("error", 0, 0, 0, 0.0)
    return board, seed, (m.group(1), int(m.group(2)), int(m.group(3)), int(m.group(4)), float(m.group(5)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--clocks", action="store_true")
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    names = args.names or boards()
    jobs = [(b, s) for b in names for s in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(max_workers=6) as pool:
        results = list(pool.map(lambda j: play(*j), jobs))
    table = {}
    for board, seed, r in results:
        table.setdefault(board, []).append(r)
    clocks = {}
    if os.path.exists(CLOCKS):
        with open(CLOCKS) as f:
            clocks = json.load(f)
    for board in names:
        rs = table[board]
        wins = sum(1 for r in rs if r[0] == "won")
        times = [r[4] for r in rs]
        hearts = [r[3] for r in rs]
        flag = "" if wins == len(rs) else "  <-- LOST"
        print("%-9s won %d/%d hearts %s time %s%s" % (board, wins, len(rs), hearts,
                                                      " ".join("%.0f" % t for t in times), flag))
        if args.clocks and wins == len(rs):
            clocks[board] = int(math.ceil(1.3 * max(times) / 5.0) * 5)
    if args.clocks:
        with open(CLOCKS, "w") as f:
            json.dump(dict(sorted(clocks.items(), key=lambda kv: [int(x) for x in re.findall(r"\d+", kv[0])])), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
