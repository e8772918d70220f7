#!/usr/bin/env python3
"""Broken files of every kind the game reads, laid one at a time over a copy of the content.

For each case, `brigade-sim validate` must exit 2 with a line naming the file and the field, and
the play that reads the file must either exit 2 with the same line or play on (a sound board);
nothing may abort. Usage: broken_files_test.py BRIGADE_SIM   (run from the repository root)
"""
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

SIM = os.path.abspath(sys.argv[1])
ROOT = os.getcwd()


def board_nodes(board):
    """The station entries of a board template (children of Elements/Nodes)."""
    for child in board["children"]:
        if child.get("name") == "Elements":
            for holder in child["children"]:
                if holder.get("name") == "Nodes":
                    return holder["children"]
    raise KeyError("Nodes")


def level_fields(board):
    return board["components"][0]["fields"]


def set_first_node(field, value):
    def edit(board):
        board_nodes(board)[0]["fields"]["NodeController"][field] = value
    return edit


def set_level(field, value):
    def edit(board):
        level_fields(board)[field] = value
    return edit


def many_stations(count):
    def edit(board):
        nodes = board_nodes(board)
        first = nodes[0]
        for i in range(count):
            extra = json.loads(json.dumps(first))
            extra["name"] = "Extra %d" % i
            nodes.append(extra)
    return edit


def inside_out_floor(board):
    for child in board["children"]:
        if child.get("name") == "Elements":
            for holder in child["children"]:
                if holder.get("name") == "Floor":
                    fields = holder["components"][0]["fields"]
                    fields["min"], fields["max"] = [8, 11], [-8, -8]
                    return
    raise KeyError("Floor")


def set_first_position(position):
    def edit(board):
        board_nodes(board)[0]["position"] = position
    return edit


def without_kind(kind):
    def edit(board):
        nodes = board_nodes(board)
        nodes[:] = [n for n in nodes if n["fields"]["NodeController"]["type"] != kind]
    return edit


def set_property(path, value):
    """path like ["nodes", "cooks", 0, "speed"]."""
    def edit(doc):
        target = doc
        for key in path[:-1]:
            target = target[key]
        target[path[-1]] = value
    return edit


def set_game_field(field, value):
    def edit(scene):
        for obj in scene["objects"]:
            for component in obj.get("components", []):
                if component.get("type") == "Game":
                    component["fields"][field] = value
    return edit


# (name, file under content/, JSON edit or raw text, expected text in validate's line,
#  play command (after 'brigade-sim'), expected play outcome: "refused" (exit 2 with the line) or "plays")
BOARD = "templates/_Levels/Day1_2.json"
CASES = [
    ("board index too large for its type", BOARD, set_first_node("productIndex", 99999999999),
     r"Day1_2/Elements/Nodes/Chef\.NodeController\.productIndex: 99999999999 is too large", ["play", "Day1_2", "--bot"], "refused"),
    ("board number overflowing JSON", BOARD, "raw:customerCount",
     r"line \d+, column \d+: number overflow parsing '1e400'", ["play", "Day1_2", "--bot"], "refused"),
    ("board index outside its list", BOARD, set_first_node("productIndex", 7),
     r"Day1_2/Elements/Nodes/Chef\.NodeController\.productIndex: 7 is outside cooks", ["play", "Day1_2", "--bot"], "refused"),
    ("board start power above the maximum", BOARD, set_first_node("startPower", 1000),
     r"Chef\.NodeController\.startPower: 1000 is outside 0\.\.6", ["play", "Day1_2", "--bot"], "refused"),
    ("board negative customer count", BOARD, set_level("customerCount", -3),
     r"Day1_2\.Level\.customerCount: -3 is outside 1\.\.500", ["play", "Day1_2", "--bot"], "refused"),
    ("board dish outside the catalogue", BOARD, set_level("forcedOrderIndexes", [0, 42]),
     r"Day1_2\.Level\.forcedOrderIndexes\[1\]: 42 is outside foods", ["play", "Day1_2", "--bot"], "refused"),
    ("board empty list of possible orders", BOARD, set_level("possibleOrderIndexes", []),
     r"Day1_2\.Level\.possibleOrderIndexes: empty", ["play", "Day1_2", "--bot"], "refused"),
    ("board position beyond a float", BOARD,
     lambda b: board_nodes(b)[0].__setitem__("position", [0, 1e39, 0]),
     r"Day1_2/Elements/Nodes/Chef\.position: expected a list of 3 finite numbers", ["play", "Day1_2", "--bot"], "refused"),
    ("board tutorial pair no step asks for", BOARD,
     set_level("tutorialNodes", [{"startNode": "@ingredient", "endNode": "@tool", "deleteLineIndex": -1},
                                 {"startNode": "@tool", "endNode": "@plate", "deleteLineIndex": -1},
                                 {"startNode": "@cook", "endNode": "@ingredient", "deleteLineIndex": -1}]),
     r"Day1_2\.Level\.tutorialNodes: 3 pairs, but the tutorial has 2 steps that wait for the board", ["play", "Day1_2", "--bot"], "refused"),
    ("board time limit negative", BOARD, set_level("timeLimit", -30),
     r"Day1_2\.Level\.timeLimit: -30\.0+ is outside 0\.\.3600", ["play", "Day1_2", "--bot"], "refused"),
    ("board with another board still sound", BOARD, set_level("customerCount", -3),
     r"Day1_2\.Level\.customerCount", ["play", "Day1_1", "--script", "content/scripts/Day1_1_win.txt"], "plays"),
    ("board of a hundred extra stations", BOARD, many_stations(100),
     r"Day1_2\.json: Day1_2: the board has 10\d stations and tables \(at most 60\)", ["play", "Day1_2", "--bot"], "refused"),
    ("board dish no chain of its stations can make", "templates/_Levels/Day3_2.json", without_kind("Ingredient"),
     r"Day3_2\.Level: no chain of the board's stations can make dish \d+", ["play", "Day3_2", "--bot"], "refused"),
    ("board station outside the camera's view", BOARD, set_first_position([7.5, 0, 0]),
     r"Day1_2/Elements/Nodes/Chef\.position: outside the camera's view", ["play", "Day1_2", "--bot"], "plays"),
    ("board floor inside out", BOARD, inside_out_floor,
     r"Day1_2/Elements/Floor\.NavMeshSurface\.max: the walkable rectangle's max must be above its min",
     ["play", "Day1_2", "--bot"], "refused"),
    ("board walking grid a billionth wide", BOARD, "raw:cellSize",
     r"Day1_2/Elements/Floor\.NavMeshSurface\.cellSize: 1e-09 is outside 0\.05\.\.5", ["play", "Day1_2", "--bot"], "refused"),
    ("effect bursting two billion particles", "templates/UI/FoodServedCoins.json", "raw:bursts",
     r"UiParticleEffect\.bursts\[0\]\.count: 2e\+09 is outside 0\.\.1000", ["run", "--frames", "10"], "plays"),
    ("scene pool of two billion cooks", "scenes/Game.json", "raw:pool",
     r"scenes/Game\.json: CookPool\.CookPool\.initialPoolSize: 2e\+09 is outside 0\.\.1000", ["run", "--frames", "10"], "refused"),
    ("obstacle with a negative size", "templates/Obstacles/Counter.json", "raw:obstacle",
     r"Counter\.BoxCollider\.size: every part is within 0\.\.100 \(-1\.6 read as 0\)", ["play", "Day7_1", "--bot"], "refused"),
    ("station template broken", "templates/Nodes/CookNode.json", "raw:truncate",
     r"templates/Nodes/CookNode\.json: line \d+, column \d+: syntax error", ["play", "Day1_2", "--bot"], "refused"),
    ("catalogue negative speed", "Properties.json", set_property(["nodes", "cooks", 0, "speed"], -3),
     r"Properties\.json: nodes\.cooks\[0\]\.speed: -3 must be above 0", ["play", "Day1_1", "--bot"], "refused"),
    ("catalogue recipe index outside", "Properties.json",
     set_property(["nodes", "foods", 0, "foodIngredients", 0, "ingredientIndex"], 42),
     r"Properties\.json: nodes\.foods\[0\]\.foodIngredients\[0\]\.ingredientIndex: 42 is outside ingredients",
     ["run", "--frames", "10"], "refused"),
    ("catalogue sprite missing", "Properties.json", set_property(["nodes", "foods", 0, "sprite"], "icons/nothing"),
     r"Properties\.json: nodes\.foods\[0\]\.sprite: no sprite named 'icons/nothing'", ["play", "Day1_1", "--bot"], "refused"),
    ("catalogue absurd power", "Properties.json", set_property(["nodes", "cooks", 0, "maxPower"], 100000),
     r"Properties\.json: nodes\.cooks\[0\]\.maxPower: 100000 is outside 1\.\.100", ["play", "Day1_1", "--bot"], "refused"),
    ("properties no hearts", "Properties.json", set_property(["heartsCount"], 0),
     r"Properties\.json: heartsCount: 0 is outside 1\.\.99", ["run", "--frames", "10"], "refused"),
    ("properties no customers", "Properties.json", set_property(["customerPrefabs"], []),
     r"Properties\.json: customerPrefabs: at least one customer template", ["play", "Day1_1", "--bot"], "refused"),
    ("properties time beyond a float", "Properties.json", set_property(["coinAutoCollectDuration"], 1e39),
     r"Properties\.json: coinAutoCollectDuration: 1e\+39 is too large", ["run", "--frames", "10"], "refused"),
    ("level list empty", "Levels.json", set_property(["Levels"], []),
     r"Levels\.json: Levels: the level list needs at least one level", ["run", "--frames", "10"], "refused"),
    ("level list names a missing board", "Levels.json", set_property(["Levels", 0, "subLevels", 0], "Day99_1"),
     r"Levels\.json: Levels\[0\]\.subLevels\[0\]: no template named '_Levels/Day99_1'", ["run", "--frames", "10"], "refused"),
    ("scene loop start outside the levels", "scenes/Game.json", set_game_field("levelLoopStartIndex", 99),
     r"scenes/Game\.json: Game\.Game\.levelLoopStartIndex: 99 is outside the level list", ["run", "--frames", "10"], "refused"),
    ("scene not JSON", "scenes/Game.json", "raw:truncate",
     r"scenes/Game\.json: line \d+, column \d+: syntax error", ["play", "Day1_1", "--bot"], "refused"),
    ("sound file missing", "Sounds.json", set_property(["soundEffects", 0, "clip"], "sounds/Nothing"),
     r"Sounds\.json: soundEffects\[0\]\.clip: no sound file", ["play", "Day1_1", "--script", "content/scripts/Day1_1_win.txt"], "plays"),
    ("sound file that does not decode", "sounds/Win.wav", "raw:wavgarbage",
     r"Win\.wav: sound: does not decode: .* \(soundEffects\[\d+\]\.clip of .*Sounds\.json\)", ["run", "--frames", "10"], "plays"),
    ("sound file that is a link to an endless device", "sounds/Win.wav", "raw:wavzero",
     r"Win\.wav: sound: is not a plain file \(soundEffects\[\d+\]\.clip of .*Sounds\.json\)", ["run", "--frames", "10"], "plays"),
    ("a key written twice", "Coins.json", "raw:duplicate",
     r"Coins\.json: \(root\): the key \"rewindCost\" is written twice", ["run", "--frames", "10"], "plays"),
    ("sound voices absurd", "Sounds.json", set_property(["maxAudioSources"], -4),
     r"Sounds\.json: maxAudioSources: -4 is outside 1\.\.64", ["play", "Day1_1", "--script", "content/scripts/Day1_1_win.txt"], "plays"),
    ("coin price negative", "Coins.json", set_property(["rewindCost"], -5),
     r"Coins\.json: rewindCost: -5 is outside 0\.\.1000000", ["run", "--frames", "10"], "plays"),
    ("input script with a time that is not a number", "scripts/Day1_1_win.txt", "raw:nan",
     r"scripts/Day1_1_win\.txt: line 1: expected", ["play", "Day1_1", "--script", "{content}/scripts/Day1_1_win.txt"], "refused"),
]

# Files that are not content (validate does not read them): only the program that reads them.
OTHER_CASES = [
    ("replay speed beyond a float", "replay", ["replay", "{file}"], "refused", r"line 4: cannot read 'speed 1e50'"),
    ("replay negative frame", "replay-frame", ["replay", "{file}"], "refused", r"cannot read 'event -3 press"),
    ("save file that is not a store", "save-garbage", ["run", "--frames", "30", "--save", "{file}"], "plays", None),
    ("saved values out of range", "save-values", ["run", "--frames", "30", "--save", "{file}"], "plays", None),
]


def run(args, env):
    p = subprocess.run([SIM] + args, capture_output=True, text=True, env=env, timeout=300)
    return p.returncode, p.stdout + p.stderr


def aborted(code, out):
    return code < 0 or code >= 128 or "terminate called" in out or "Aborted" in out or "runtime error" in out


def edit_file(path, edit):
    if edit == "raw:wavgarbage":
        open(path, "wb").write(b"RIFF\x10\x00\x00\x00WAVEjunkjunkjunkjunk")
        return
    if edit == "raw:wavzero":
        os.remove(path)
        os.symlink("/dev/zero", path)
        return
    if isinstance(edit, str):
        text = open(path).read()
        kind = edit[4:]
        if kind == "customerCount":
            text = re.sub(r'"customerCount": \d+', '"customerCount": 1e400', text, count=1)
        elif kind == "truncate":
            text = text[: len(text) // 2]
        elif kind == "cellSize":
            text = re.sub(r'"cellSize": [0-9.]+', '"cellSize": 1e-9', text, count=1)
            if "1e-9" not in text:  # the board's floor takes the default cell: name it
                text = text.replace('"type": "NavMeshSurface",\n       "fields": {', '"type": "NavMeshSurface",\n       "fields": { "cellSize": 1e-9,', 1)
        elif kind == "bursts":
            text = text.replace('"destroyWhenDone": true', '"destroyWhenDone": true, "bursts": [ { "time": 0, "count": 2000000000 } ]', 1)
        elif kind == "pool":
            text = re.sub(r'"initialPoolSize": \d+', '"initialPoolSize": 2000000000', text, count=1)
        elif kind == "obstacle":
            text = text.replace('"size": [1.6, 1.1, 1.1]', '"size": [-1.6, 1.1, 1.1]', 1)
        elif kind == "duplicate":
            text = text.replace('"rewindCost":', '"rewindCost": 5, "rewindCost":', 1)
        elif kind == "nan":
            text = "at nan press 540 900\n" + text
        open(path, "w").write(text)
        return
    doc = json.load(open(path))
    edit(doc)
    json.dump(doc, open(path, "w"), indent=1)


def main():
    failures = []
    work = tempfile.mkdtemp(prefix="brigade-broken-")
    try:
        for name, rel, edit, expected, play, outcome in CASES:
            content = os.path.join(work, "content")
            shutil.rmtree(content, ignore_errors=True)
            shutil.copytree("content", content)
            edit_file(os.path.join(content, rel), edit)
            env = dict(os.environ, BRIGADE_CONTENT=content)
            code, out = run(["validate", "--content", content], env)
            line = next((l for l in out.splitlines() if l.startswith(content + "/" + rel + ": ")), None)
            if aborted(code, out) or code != 2:
                failures.append(f"{name}: validate exit {code}\n{out}")
            elif not line or not re.search(expected, out):
                failures.append(f"{name}: validate names no '{expected}' in {rel}\n{out}")
            args = [a.replace("{content}", content) for a in play]
            code, out = run(args, env)
            if aborted(code, out):
                failures.append(f"{name}: {' '.join(args)} aborted (exit {code})\n{out}")
            elif outcome == "refused" and (code != 2 or not re.search(expected, out)):
                failures.append(f"{name}: {' '.join(args)} exit {code}, expected 2 with the fault line\n{out}")
            elif outcome == "plays" and code not in (0, 1, 3):
                failures.append(f"{name}: {' '.join(args)} exit {code}, expected it to play\n{out}")
            else:
                print(f"ok: {name}: validate exit 2, {' '.join(play[:2])} exit {code}")

        recorded = os.path.join(ROOT, "tests/fuzz/corpus/replay/day1_1_win.txt")
        for name, kind, args, outcome, expected in OTHER_CASES:
            path = os.path.join(work, kind)
            if kind == "replay":
                lines = open(recorded).read().splitlines()
                lines = [("speed 1e50" if l.startswith("speed ") else l) for l in lines]
                open(path, "w").write("\n".join(lines) + "\n")
            elif kind == "replay-frame":
                lines = open(recorded).read().splitlines()
                first = next(i for i, l in enumerate(lines) if l.startswith("event "))
                lines[first] = "event -3 press 10 10"
                open(path, "w").write("\n".join(lines) + "\n")
            elif kind == "save-garbage":
                open(path, "wb").write(b"SQLite format 3\0" + bytes(range(256)) * 8)
            elif kind == "save-values":
                run(["run", "--frames", "1", "--save", path], dict(os.environ))  # the game makes its store
                db = sqlite3.connect(path)
                for key, value in (("levelIndex", 99), ("coins", -2147483648), ("enableSound", 7),
                                   ("uiLevelText", -5), ("first_open", "not a number")):
                    db.execute("insert or replace into kv (key, value) values (?, ?)", (key, value))
                db.commit()
                db.close()
            argv = [a.replace("{file}", path) for a in args]
            code, out = run(argv, dict(os.environ))
            if aborted(code, out):
                failures.append(f"{name}: {' '.join(argv)} aborted (exit {code})\n{out}")
            elif outcome == "refused" and (code != 2 or not re.search(expected, out)):
                failures.append(f"{name}: exit {code}, expected 2 naming '{expected}'\n{out}")
            elif outcome == "plays" and code != 0:
                failures.append(f"{name}: exit {code}, expected the game to run on defaults\n{out}")
            else:
                print(f"ok: {name}: {argv[0]} exit {code}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL: " + f)
    print(f"broken files: {len(CASES) + len(OTHER_CASES) - len(failures)} of {len(CASES) + len(OTHER_CASES)} cases behave")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
