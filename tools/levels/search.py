#!/usr/bin/env python3
"""Finds, for boards of the table laid out from a kit and a shape (tools/levels/layout.py), a seed
whose kitchen is a puzzle: every dish has a plate that can take all its chains, the bot at a
person's pace wins on five seeds, and the simple players the board's idea must defeat lose. The
seed goes to tools/levels/seeds.json and the clock (about 1.3 times the bot's longest time) to
tools/levels/clocks.json; then python3 tools/levels/days.py writes the boards.

python3 tools/levels/search.py Day12_2 [Day12_3 ...] [--tries 40]
"""
import json
import math
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import board_writer as bw  # noqa: E402
import days  # noqa: E402
import layout  # noqa: E402
import reach  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
SIM = os.path.join(ROOT, "build", "bin", "brigade-sim")
SEEDS = os.path.join(HERE, "seeds.json")
CLOCKS = os.path.join(HERE, "clocks.json")
RESULT = re.compile(r"result: (\w+) served=(\d+)/(\d+) hearts=(\d+) coins=\d+ time=([\d.]+)")
MUST_LOSE = {"shared-tool": {"chain-once", "nearest"}, "shared-ingredient": {"chain-once", "nearest"},
             "crossing": {"chain-once", "nearest"}, "reroute": {"chain-once", "nearest"},
             "few-tools": {"chain-once", "nearest"}, "one-line-cook": {"chain-once", "nearest"},
             "cook-to-cook": {"chain-once", "one-cook"}, "start-off": {"chain-once"}, "stock": {"chain-once"},
             "plate-switch": {"chain-once"}}


def load(path):
    return json.load(open(path)) if os.path.exists(path) else {}


def save(path, data):
    with open(path, "w") as f:
        json.dump(dict(sorted(data.items(), key=lambda kv: [int(x) for x in re.findall(r"\d+", kv[0])])), f, indent=1)
        f.write("\n")


# The test suite proves boards with the fast-forward held (game/record/proof_settings.h), the
# campaign at the game's own speed: a board is kept only when both paces serve it.
SUITE_SPEED = "4"


def play(board, *args, speed=SUITE_SPEED):
    out = subprocess.run([SIM, "play", board, "--human", "--speed", speed] + list(args), capture_output=True, text=True).stdout
    m = RESULT.search(out)
    return (m.group(1), int(m.group(4)), float(m.group(5))) if m else ("error", 0, 0.0)


def laid_row(spec, shape, seed, board):
    laid = layout.lay_out(spec["kit"], shape, seed, board)
    if not laid:
        return None
    row = {k: v for k, v in spec.items() if k not in ("kit", "shape")}
    row.update(stations=laid[0], obstacles=laid[1] + list(spec.get("obstacles", ())))
    return row


def write(name, row):
    # As days.py writes it, without a clock: the moment before the first guest changes the play.
    row = dict(row, clock=0)
    row.setdefault("prep", 0 if row.get("lesson") else days.PREP_SECONDS)
    row.pop("bot_lines", None)
    with open(os.path.join(days.LEVELS, name + ".json"), "w") as f:
        json.dump(bw.board(name, **row), f, indent=1)
        f.write("\n")


def try_seed(name, spec, shape, seed, nodes, strict):
    """(longest bot time, least hearts, idea) when the kitchen of this shape and seed serves: the bot
    wins on five seeds and, when strict, the simple players the idea names lose."""
    row = laid_row(spec, shape, seed, name)
    if not row:
        return None
    reach.STATION_RADIUS = 0.6  # a quick look only: the bot's own runs are the proof
    if not all(p is not None for _d, p in reach.dish_plans(row, nodes)):
        return None
    write(name, row)
    idea = spec.get("idea", "")
    must = set()
    for part in idea.split("+"):
        must |= MUST_LOSE.get(part, set())
    winners = {player for player in sorted(must) if play(name, "--as", player)[0] == "won"}
    if winners and strict:
        return None  # a layout that fails the idea is only worth keeping until one holds
    with ThreadPoolExecutor(max_workers=2) as pool:
        runs = list(pool.map(lambda s: play(name, "--bot", "--seed", str(s)), range(1, 6)))
    # The campaign's pace, and the shipped boards' own bot test's (half the frames).
    runs.append(play(name, "--bot", "--seed", "1", speed="1"))
    runs.append(play(name, "--bot", "--seed", "1", "--step", repr(1.0 / 30.0), speed="1"))
    if not all(r[0] == "won" for r in runs):
        return None
    if len({r[1] for r in runs[:5]}) > 1:
        return None  # a margin that moves from seed to seed: the five-seed test wants it steady
    if winners:
        # Keep only the parts of the idea the simple players really fail at.
        parts = [p for p in idea.split("+") if not (MUST_LOSE.get(p, set()) & winners)]
        idea = "+".join(parts)
    return max(r[2] for r in runs), min(r[1] for r in runs), idea


SHAPES = ["arc", "diagonal", "rooms", "ring", "vee", "island", "zigzag", "corner"]


def main():
    donors = {sys.argv[i + 1] for i, a in enumerate(sys.argv) if a == "--donor"}
    args = [a for a in sys.argv[1:] if a.startswith("Day") and a not in donors]
    tries = int(sys.argv[sys.argv.index("--tries") + 1]) if "--tries" in sys.argv else 8
    seeds, clocks, nodes = load(SEEDS), load(CLOCKS), reach.catalogue()
    for name in args:
        day, n = (int(x) for x in name[3:].split("_"))
        spec = days.DAYS[day][n - 1]
        donor = None
        if "--donor" in sys.argv:
            # A slot whose own kit never served takes the kit and orders of another board of its
            # week, laid out in another shape: a different kitchen asking the same question.
            donor = sys.argv[sys.argv.index("--donor") + 1]
            dd, dn = (int(x) for x in donor[3:].split("_"))
            spec = dict(days.DAYS[dd][dn - 1])
        found, fallback = None, None
        shapes = [spec["shape"]] + [x for x in SHAPES if x != spec["shape"]]
        if "--calmer" in sys.argv:
            # More patience, every shape: for boards no kitchen of their own pace would serve.
            after = sys.argv[sys.argv.index("--calmer") + 1:][:1]
            calm = float(after[0]) if after and after[0].replace(".", "").isdigit() else 0.3
            spec = dict(spec, patience=round(spec.get("patience", 1.0) + calm, 2))
        if "--shapes" in sys.argv:
            shapes = sys.argv[sys.argv.index("--shapes") + 1].split(",")
        first = int(sys.argv[sys.argv.index("--from") + 1]) if "--from" in sys.argv else 1
        # The board's own shape and three more, or every shape named with --shapes.
        for shape in shapes[:8 if "--calmer" in sys.argv or "--shapes" in sys.argv else 4]:
            for seed in range(first, first + tries):
                r = try_seed(name, spec, shape, seed, nodes, strict=fallback is not None)
                if r and (fallback is not None or r[2] == spec.get("idea", "")):
                    found = (shape, seed, r)
                    break
                if r and fallback is None:
                    fallback = (shape, seed, r)
            if found:
                break
        found = found or fallback
        if found:
            shape, seed, (longest, hearts, idea) = found
            print("%s: %s seed %d, bot's longest %.0f s, least hearts %d, idea %s" % (name, shape, seed, longest, hearts, idea or "-"), flush=True)
            # Another search may run at the same time: add to the files as they are now.
            seeds, clocks = load(SEEDS), load(CLOCKS)
            seeds[name] = {"shape": shape, "seed": seed, "idea": idea}
            if donor:
                seeds[name]["donor"] = donor
                seeds[name]["patience"] = spec.get("patience", 1.0)
            if not donor and spec.get("patience", 1.0) != days.DAYS[day][n - 1].get("patience", 1.0):
                seeds[name]["patience"] = spec["patience"]
            clocks[name] = int(math.ceil(1.3 * longest / 5.0) * 5)
            save(SEEDS, seeds)
            save(CLOCKS, clocks)
        else:
            print("%s: NO SEED in %d tries" % (name, tries), flush=True)


if __name__ == "__main__":
    main()
