#!/usr/bin/env python3
"""Hostile board links of our own, each opened by `brigade-sim play --link URL --bot`.

A link may hold a board and nothing else: every kind below that holds more (components, actions,
template names, thousands of stations, a kitchen not ours), or that is damaged, must be refused
with one sentence on one line and exit 2; a link whose proof mark is not for its board plays, and
never reads as proven. Prints, per case, the outcome, the whole-process time and the peak memory
of the run (figures, not asserted). Usage: hostile_links_test.py BRIGADE_SIM  (from the repository root)
"""
import base64
import copy
import json
import os
import struct
import subprocess
import sys
import time
import zlib

SIM = os.path.abspath(sys.argv[1])


def pack(value):
    """MessagePack of a JSON value (the link's compact form)."""
    if value is None:
        return b"\xc0"
    if value is True:
        return b"\xc3"
    if value is False:
        return b"\xc2"
    if isinstance(value, int):
        if 0 <= value < 128:
            return bytes([value])
        if -32 <= value < 0:
            return struct.pack("b", value)
        return b"\xd3" + struct.pack(">q", value)
    if isinstance(value, float):
        return b"\xcb" + struct.pack(">d", value)
    if isinstance(value, str):
        raw = value.encode()
        return (bytes([0xA0 | len(raw)]) if len(raw) < 32 else b"\xdb" + struct.pack(">I", len(raw))) + raw
    if isinstance(value, list):
        return b"\xdd" + struct.pack(">I", len(value)) + b"".join(pack(v) for v in value)
    if isinstance(value, dict):
        return b"\xdf" + struct.pack(">I", len(value)) + b"".join(pack(k) + pack(v) for k, v in value.items())
    raise TypeError(value)


def link_of_bytes(data):
    return "#board=v1." + base64.urlsafe_b64encode(zlib.compress(data, 9)).decode().rstrip("=")


def link_of(board, proof=None):
    envelope = {"board": board}
    if proof is not None:
        envelope["proof"] = proof
    return link_of_bytes(pack(envelope))


def shipped(name):
    return json.load(open("content/templates/_Levels/%s.json" % name))


def holder(board, name):
    for child in board["children"]:
        if child.get("name") == "Elements":
            for h in child["children"]:
                if h.get("name") == name:
                    return h
    raise KeyError(name)


def edited(edit, name="Day3_2"):
    board = shipped(name)
    edit(board)
    return board


def add_child(child):
    return lambda b: b["children"].append(child)


def responder(action):
    return {"name": "Trap", "components": [{"type": "GameEventResponder", "fields": {"listener": {
        "gameEvent": "Events/LevelStarted", "onTriggered": [{"action": action}]}}}]}


def extra_stations(count):
    def edit(board):
        nodes = holder(board, "Nodes")["children"]
        for i in range(count):
            extra = copy.deepcopy(nodes[0])
            extra["name"] = "Extra %d" % i
            nodes.append(extra)
    return edit


def references(template, count):
    return lambda b: holder(b, "Nodes")["children"].extend({"template": template} for _ in range(count))


def canvases(count):
    return add_child({"name": "Hud", "children": [
        {"name": "C%d" % i, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}]} for i in range(count)]})


def inside_out_floor(board):
    fields = holder(board, "Floor")["components"][0]["fields"]
    fields["min"], fields["max"] = [8, 11], [-8, -8]


def hard_board(board):
    board["components"][0]["fields"].update({"customerCount": 15, "patienceScale": 0.1})


good = link_of(shipped("Day3_2"))
flipped = good[: len(good) // 2] + ("A" if good[len(good) // 2] != "A" else "B") + good[len(good) // 2 + 1:]
REFUSED = [
    ("a debug panel that pays 25,000 coins", edited(add_child({"name": "Debug", "components": [
        {"type": "PanelDebug", "fields": {"addCoinAmount": 25000}}]}))),
    ("a debug panel that takes a million coins", edited(add_child({"name": "Debug", "components": [
        {"type": "PanelDebug", "fields": {"addCoinAmount": -1000000}}]}))),
    ("a responder that wins the board at once", edited(add_child(responder("Game.GameWin")))),
    ("a responder that restarts the board as it starts", edited(add_child(responder("Game.RestartLevel")))),
    ("a component on a station", edited(lambda b: holder(b, "Nodes")["children"][0].update(
        {"components": [{"type": "PanelDebug"}]}))),
    ("nobody to serve", edited(lambda b: b["components"][0]["fields"].update({"customerCount": 0}))),
    ("eight references to its own template", edited(references("_Levels/Linked", 8))),
    ("30,000 references to a shipped board", edited(references("_Levels/Day1_1", 30000))),
    ("3,000 extra stations", edited(extra_stations(3000))),
    ("2,000 HUD canvases", edited(canvases(2000))),
    ("a floor rectangle inside out", edited(inside_out_floor)),
    ("a station off the kitchen floor", edited(lambda b: holder(b, "Nodes")["children"][0].update({"position": [0, 0, 900]}))),
    ("a station of a template of its own", edited(lambda b: holder(b, "Nodes")["children"][0].update({"template": "UI/MainCanvas"}))),
    ("a customer count of two billion", edited(lambda b: b["components"][0]["fields"].update({"customerCount": 2147483647}))),
]
RAW = [
    ("a link cut short", good[: len(good) - 40]),
    ("a flipped character", flipped),
    ("not base64", good + "*"),
    ("a compression bomb", link_of_bytes(b"\0" * (2 * 1024 * 1024))),
    ("nesting 100,000 deep", link_of_bytes(b"\x91" * 100000 + b"\xc0")),
    ("not MessagePack", link_of_bytes(b"not messagepack at all")),
    ("a newer version", "#board=v9." + good[10:]),
]
MARKED = [
    ("a proof mark of the older form on a board the bot loses", link_of(edited(hard_board), {"mean": 0.9, "min": 0.5})),
    ("a proof mark of another board", link_of(edited(hard_board), {"mean": 0.9, "min": 0.5, "board": "0123456789abcdef", "rules": 1})),
]


def main():
    import resource
    failures = []
    rows = []
    for name, board in REFUSED:
        rows.append((name, link_of(board), "refused"))
    for name, link in RAW:
        rows.append((name, link, "refused"))
    for name, link in MARKED:
        rows.append((name, link, "plays"))
    tried = refused = played = crashes = 0
    for name, link, want in rows:
        tried += 1
        start = time.monotonic()
        p = subprocess.run([SIM, "play", "--link", link, "--bot", "--max-seconds", "60"],
                           capture_output=True, text=True, timeout=300)
        seconds = time.monotonic() - start
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
        lines = [l for l in p.stderr.splitlines() if l.startswith("brigade-sim play: ")]
        if p.returncode < 0 or p.returncode >= 128 or "runtime error" in p.stderr:
            crashes += 1
            failures.append("%s: crashed (%d)\n%s" % (name, p.returncode, p.stderr[-2000:]))
        elif want == "refused":
            sentence = lines[0][len("brigade-sim play: "):] if lines else ""
            if p.returncode != 2 or len(lines) != 1 or not sentence.endswith(".") or sentence.count(". ") > 0:
                failures.append("%s: not refused with one sentence (exit %d): %s" % (name, p.returncode, p.stderr.strip()))
            else:
                refused += 1
        else:
            if p.returncode == 2 or "proven" in p.stdout:
                failures.append("%s: exit %d, said: %s %s" % (name, p.returncode, p.stdout.strip(), p.stderr.strip()))
            else:
                played += 1
        shown = (lines[0][len("brigade-sim play: "):] if lines else p.stdout.strip().splitlines()[-1] if p.stdout.strip() else "")
        print("%-58s exit %d  %5.2f s  peak of the runs so far %4.0f MB  %s" % (name, p.returncode, seconds, peak, shown[:110]))
    print("hostile links: tried %d, refused %d, played %d, crashes %d, hangs 0 (every run ended)" % (tried, refused, played, crashes))
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
