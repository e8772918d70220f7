#!/usr/bin/env python3
"""Writes the boards of days 11 to 30 (content/templates/_Levels/DayN_M.json) and their entries in
content/Levels.json from the table below, so that a day's layout, dishes and pace read in one place.

Each day brings at most one new idea; the first board of such a day teaches it with a short tutorial
(a bubble that names the idea, one forced line, a bubble to start). Days without a new idea combine
what came before. Pace is set by customers, the board's patience share, cooks and the clock, in
waves: a new idea eases its day, the days after it tighten.

Run from the repository root: python3 tools/levels/days.py, then brigade-sim validate and
brigade-sim campaign --bot.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
LEVELS = os.path.join(ROOT, "content", "templates", "_Levels")

# Catalogue indexes (content/Properties.json, nodes).
CHEF, RUNNER, APPRENTICE = 0, 1, 2
TOMATO, MEAT, POTATO, LETTUCE, CHEESE, BREAD, ONION, NOODLES, FISH, EGG = range(10)
KNIFE, PAN, POT, GRILL, OVEN = range(5)
(TOMATO_SALAD, FRIES, NOODLE_SOUP, FRESH_TOMATO, BOILED_EGG, SUSHI, ONION_RINGS, CHEESE_BOARD, FRIED_FISH,
 GARDEN_SALAD, BREAKFAST, BURGER, FISH_AND_CHIPS, CHEESE_TOAST, CLUB_SANDWICH, GRILLED_CHEESE) = range(16)
TABLE, LONG_TABLE = 0, 1

INGREDIENT_NAMES = ["Tomato", "Meat", "Potato", "Lettuce", "Cheese", "Bread", "Onion", "Noodles", "Fish", "Egg"]
TOOL_NAMES = ["Knife", "Pan", "Pot", "Grill", "Oven"]
COOK_NAMES = ["Chef", "Runner", "Apprentice"]

# The board's grid: columns left to right, rows from the cooks' back row to the plates' front row.
# Every station stays between the HUD's top band and the tables, where the camera shows it whole.
COLS = {"L": -3.3, "l": -1.1, "r": 1.1, "R": 3.3, "c": 0.0, "a": -2.2, "b": 2.2}
ROWS = {0: -5.0, 1: -3.2, 2: -1.3, 3: 0.6, 4: 2.8}
TABLE_X = {1: [0.0], 2: [-2.5, 2.5], 3: [-3.3, 0.0, 3.3]}


def at(cell):
    return [COLS[cell[0]], 0, ROWS[int(cell[1])]]


def node(template, name, ident, position, kind, index, power=1, active=False):
    return {"template": "Nodes/" + template, "name": name, "id": ident, "position": position,
            "fields": {"NodeController": {"type": kind, "productIndex": index, "startActive": active,
                                          "startPower": power}}}


def crate(name, cell, size):
    """A stack of crates: lines cannot be drawn across it and cooks walk round it."""
    x, _, z = at(cell) if isinstance(cell, str) else cell
    return {"name": name, "layer": 11, "position": [x, 0, z], "components": [
        {"type": "BoxCollider", "fields": {"size": [size[0], 1, size[1]], "center": [0, 0.5, 0]}},
        {"type": "NavMeshObstacle", "fields": {"shape": "Box", "size": [size[0], 1, size[1]]}},
        {"type": "MeshRenderer", "fields": {"mesh": "RoundedBox", "size": [size[0], 0.9, size[1]],
                                            "offset": [0, 0.45, 0], "color": "#a0703cff"}}]}


def step(name, speech, effector, tap, anchor="center", direction="right"):
    bubble = {"speech": speech, "effector": "@" + effector, "anchor": anchor, "direction": direction}
    if tap:
        return {"template": "Tutorial/Step", "name": name, "fields": {
            "SpeechBubble": bubble, "TutorialStep": {"dontForce": True, "dontShowHand": True, "delay": 0.2}}}
    return {"template": "Tutorial/Step", "name": name, "fields": {
        "SpeechBubble": bubble, "TutorialStep": {"dontPause": True, "followLine": True, "delay": 0.25}}}


def board(name, stations, tables, orders, customers, patience=1.0, time_limit=0, lesson=None, crates=(),
          unlocked=-1):
    """stations: (kind, catalogue index, cell[, power]) with kind one of cook, food, tool, plate.
    orders: (forced dishes, possible dishes). lesson: (intro speech, from id, to id, draw speech, start speech)."""
    nodes, counts = [], {}
    for s in stations:
        kind, index, cell = s[0], s[1], s[2]
        power = s[3] if len(s) > 3 else (3 if kind == "cook" else 1)
        base = {"cook": COOK_NAMES, "food": INGREDIENT_NAMES, "tool": TOOL_NAMES, "plate": ["Plate", "Bowl"]}[kind][index]
        counts[base] = counts.get(base, 0) + 1
        ident = (base + str(counts[base])).lower().replace(" ", "")
        label = base if counts[base] == 1 else base + " " + "ABCDEF"[counts[base] - 1]
        template, type_name = {"cook": ("CookNode", "Cook"), "food": ("IngredientNode", "Ingredient"),
                               "tool": ("ToolNode", "Tool"), "plate": ("PlateNode", "Plate")}[kind]
        nodes.append(node(template, label, ident, at(cell), type_name, index, power))
    # A second station of a kind is "Knife B": rename the first one "Knife A" then.
    for n in nodes:
        base = n["name"]
        if counts.get(base, 0) > 1:
            n["name"] = base + " A"
    xs = TABLE_X[len(tables)]
    table_nodes = [node("TableNode", "Table %d" % (i + 1), "table%d" % (i + 1), [xs[i], 0, 6.0], "Table", t)
                   for i, t in enumerate(tables)]
    forced, possible = orders
    fields = {"customerCount": customers, "forcedOrderIndexes": forced, "possibleOrderIndexes": possible,
              "unlockedFoodIndex": unlocked}
    if time_limit:
        fields["timeLimit"] = time_limit
    if patience != 1.0:
        fields["patience"] = patience
    children = [environment(), mechanics(), elements(nodes, table_nodes, [crate("Crates %d" % (i + 1), c[0], c[1])
                                                                         for i, c in enumerate(crates)])]
    if lesson:
        intro, src, dst, draw, start = lesson
        fields["tutorialNodes"] = [{"startNode": "@" + src, "endNode": "@" + dst, "deleteLineIndex": -1}]
        children.append(tutorial([step("Step New", intro, "table1", True),
                                  step("Step Draw", draw, src, False),
                                  step("Step Play", start, dst, True)]))
    return {"name": name, "components": [{"type": "Level", "fields": fields}], "children": children}


def environment():
    return {"name": "Environment", "components": [{"type": "Environments", "fields": {"virtualCamera": "@camera"}}],
            "children": [{"name": "CameraRig", "id": "camera", "tag": "MainCamera", "position": [0, 20.5, -9],
                          "rotation": [64, 0, 0],
                          "components": [{"type": "CameraComponent", "fields": {"fieldOfView": 50}}]}]}


def mechanics():
    return {"name": "Mechanics", "components": [{"type": "Mechanics", "fields": {
        "deleteCircle": "@deleteCircle", "customerLineStartPosition": "@queueStart",
        "customerLineLeavePosition": "@queueLeave"}}],
        "children": [{"template": "Objects/DeleteCircle", "name": "DeleteCircle", "id": "deleteCircle", "active": False},
                     {"name": "CustomerLineStart", "id": "queueStart", "position": [-1.5, 0, 9]},
                     {"name": "CustomerLineLeave", "id": "queueLeave", "position": [-9, 0, 10]}]}


def elements(nodes, tables, crates):
    return {"name": "Elements", "components": [{"type": "Elements", "fields": {
        "nodesHolder": "@nodes", "tablesHolder": "@tables", "obstacleHolder": "@obstacles", "linesHolder": "@lines",
        "customersHolder": "@customers", "waitersHolder": "@waiters"}}],
        "children": [
            {"name": "Floor", "layer": 10, "components": [
                {"type": "NavMeshSurface", "fields": {"min": [-8, -8], "max": [8, 11], "height": 0}},
                {"type": "BoxCollider", "fields": {"size": [16, 0.1, 19], "center": [0, -0.05, 1.5]}}]},
            {"name": "Nodes", "id": "nodes", "children": nodes},
            {"name": "Tables", "id": "tables", "children": tables},
            {"name": "Obstacles", "id": "obstacles", "children": crates},
            {"name": "Lines", "id": "lines"}, {"name": "Customers", "id": "customers"},
            {"name": "Waiters", "id": "waiters"}]}


def tutorial(steps):
    return {"template": "Tutorial/Tutorial", "name": "Tutorial", "id": "tutorial",
            "fields": {"TutorialHandler": {"stepsHolder": "@tutorialSteps"}},
            "children": [{"name": "Steps", "id": "tutorialSteps", "components": [{"type": "RectTransform", "fields": {
                "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": steps}]}
