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
 GARDEN_SALAD, BREAKFAST, BURGER, STIR_FRY, ONION_SOUP, CLUB_SANDWICH) = range(15)
TABLE, LONG_TABLE = 0, 1

INGREDIENT_NAMES = ["Tomato", "Meat", "Potato", "Lettuce", "Cheese", "Bread", "Onion", "Noodles", "Fish", "Egg"]
TOOL_NAMES = ["Knife", "Pan", "Pot", "Grill", "Oven"]
COOK_NAMES = ["Chef", "Runner", "Apprentice"]

# The board's grid: columns left to right, rows from the cooks' back row to the plates' front row.
# Every station stays between the HUD's top band and the tables, where the camera shows it whole.
COLS = {"L": -3.2, "l": -1.6, "c": 0.0, "r": 1.6, "R": 3.2}
ROWS = {0: -5.0, 1: -3.0, 2: -1.0, 3: 1.0, 4: 2.9}
TABLE_X = {1: [0.0], 2: [-2.5, 2.5], 3: [-3.2, 0.0, 3.2]}


def at(cell):
    """A grid cell such as "L2", or a position [x, 0, z] where the grid does not serve."""
    return list(cell) if not isinstance(cell, str) else [COLS[cell[0]], 0, ROWS[int(cell[1])]]


def node(template, name, ident, position, kind, index, power=1, active=False):
    return {"template": "Nodes/" + template, "name": name, "id": ident, "position": position,
            "fields": {"NodeController": {"type": kind, "productIndex": index, "startActive": active,
                                          "startPower": power}}}


def crate(name, cell):
    """A stack of storage crates: lines cannot be drawn across it and cooks walk round it."""
    return {"template": "Obstacles/Crate", "name": name, "position": at(cell)}


def step(name, speech, effector, tap, anchor="center", direction="right"):
    bubble = {"speech": speech, "effector": "@" + effector, "anchor": anchor, "direction": direction}
    if tap:
        # A bubble that names the idea opens away from what it points at.
        bubble = {"speech": speech, "effector": "@" + effector, "closeDirection": True}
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
        fields["patienceScale"] = patience
    children = [environment(), mechanics(), elements(nodes, table_nodes, [crate("Crates %d" % (i + 1), c) for i, c in enumerate(crates)])]
    if lesson:
        intro, src, dst, draw, start = lesson
        fields["tutorialNodes"] = [{"startNode": "@" + src, "endNode": "@" + dst, "deleteLineIndex": -1}]
        children.append(tutorial([step("Step New", intro, src, True),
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


def C(kind, cell, power=3):
    return ("cook", kind, cell, power)


def F(ingredient, cell):
    return ("food", ingredient, cell)


def T(tool, cell):
    return ("tool", tool, cell)


def P(cell):
    return ("plate", 0, cell)


# Stations of one dish laid down a column: the ingredient at the top, its tools in chain order
# just above the plate (so each chain's last tool is the one nearest its own plate), then the plate.
def column(col, ingredient, tools, plate=True):
    first = 4 - len(tools) if plate else 2
    out = [F(ingredient, col + "1")] + [T(t, col + str(first + i)) for i, t in enumerate(tools)]
    return out + ([P(col + "4")] if plate else [])


def burger_kit():  # Bread, meat and lettuce in a row; oven, grill, cheese and knife under them. The meat
    # sits off the middle so the left cook's line reaches the cheese.
    return [F(BREAD, [-3, 0, -3]), F(MEAT, [-0.6, 0, -2.4]), F(LETTUCE, [3, 0, -3]), T(OVEN, [-3, 0, -1]),
            T(GRILL, [0, 0, -0.6]), F(CHEESE, [3, 0, -1]), T(KNIFE, [3, 0, 1]), P("c4")]


def soup_kit(col="L", beside="l"):  # Onion down a side column: knife, pan, then the pot beside the pan.
    return column(col, ONION, [KNIFE, PAN], False) + [T(POT, beside + "3"), P(beside + "4")]


def stir_fry_kit():  # Meat: knife, pan down the left. Noodles: pot, pan down the middle.
    return column("L", MEAT, [KNIFE, PAN], False) + column("c", NOODLES, [POT, PAN], False) + [P("l4")]


def club_kit():  # Bread: oven, knife. Egg: pot, knife. Tomato: grill. Raw onion. Cooks at l0 and r0.
    return [F(BREAD, "L1"), T(OVEN, "L2"), T(KNIFE, "L3"), F(EGG, "c1"), T(POT, "c2"),
            T(KNIFE, "c3"), F(TOMATO, "R1"), T(GRILL, "r2"), F(ONION, "R3"), P("c4")]


DAYS = {
    # The apprentice: a slow cook who wants his stations close.
    11: [
        dict(stations=[C(APPRENTICE, "c0", 2)] + column("L", TOMATO, [KNIFE]) + column("R", CHEESE, []),
             tables=[TABLE, TABLE], orders=([TOMATO_SALAD, CHEESE_BOARD], [TOMATO_SALAD, CHEESE_BOARD]), customers=5,
             unlocked=-1, lesson=("New: the apprentice! He walks slowly. Tap to go on.",
                                  "apprentice1", "tomato1", "Drag from the apprentice to the tomatoes!",
                                  "Keep his stations busy. Tap to play!")),
        dict(stations=[C(CHEF, "L0"), C(APPRENTICE, "R0", 2)] + column("L", POTATO, [KNIFE, PAN]) +
             column("R", NOODLES, [POT]), tables=[TABLE, TABLE], orders=([FRIES, NOODLE_SOUP], [FRIES, NOODLE_SOUP]),
             customers=7),
        dict(stations=[C(CHEF, "c0"), C(APPRENTICE, "R0", 2)] + column("L", ONION, [KNIFE, PAN]) +
             column("c", FISH, [PAN]) + column("R", CHEESE, []), tables=[TABLE, TABLE, TABLE],
             orders=([ONION_RINGS, FRIED_FISH, CHEESE_BOARD], [ONION_RINGS, FRIED_FISH, CHEESE_BOARD]), customers=9),
    ],
    # Stir fry: one cook feeds two chains that meet on one plate.
    12: [
        dict(stations=[C(CHEF, "r0")] + stir_fry_kit(), tables=[TABLE, TABLE], orders=([STIR_FRY, STIR_FRY], [STIR_FRY]),
             customers=4, unlocked=STIR_FRY,
             lesson=("New: stir fry, meat and noodles. Tap to go on.",
                     "chef1", "meat1", "One chef feeds both chains: drag to the meat!",
                     "Now send him to the noodles too. Tap to play!")),
        dict(stations=[C(CHEF, "l0"), C(RUNNER, "R0", 2)] + stir_fry_kit() + column("R", TOMATO, [KNIFE]),
             tables=[TABLE, TABLE], orders=([STIR_FRY, TOMATO_SALAD], [STIR_FRY, TOMATO_SALAD]), customers=7),
        dict(stations=[C(CHEF, "l0"), C(APPRENTICE, "R0", 3)] + stir_fry_kit() + column("R", POTATO, [KNIFE, PAN]),
             tables=[TABLE, TABLE, TABLE], orders=([STIR_FRY, FRIES], [STIR_FRY, FRIES]), customers=8, patience=0.9),
    ],
    # Tables of four: a long table seats four customers at once.
    13: [
        dict(stations=[C(CHEF, "c0")] + column("L", FISH, []) + column("R", CHEESE, []), tables=[LONG_TABLE],
             orders=([SUSHI, CHEESE_BOARD], [SUSHI, CHEESE_BOARD]), customers=6,
             lesson=("New: a long table seats four. Tap to go on.", "chef1", "fish1",
                     "Send the chef to the fish!", "Keep both plates busy. Tap to play!")),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0", 2)] + column("L", TOMATO, [KNIFE]) + column("c", EGG, [POT]) +
             column("R", NOODLES, [POT]), tables=[LONG_TABLE, LONG_TABLE],
             orders=([TOMATO_SALAD, BOILED_EGG, NOODLE_SOUP], [TOMATO_SALAD, BOILED_EGG, NOODLE_SOUP]), customers=10),
        dict(stations=[C(CHEF, "L0"), C(CHEF, "R0")] + column("L", POTATO, [KNIFE, PAN]) +
             [F(LETTUCE, "c1"), T(KNIFE, "c2"), F(ONION, "R1"), T(KNIFE, "R2"), P("R4")],
             tables=[LONG_TABLE, TABLE, LONG_TABLE], orders=([FRIES, GARDEN_SALAD], [FRIES, GARDEN_SALAD]),
             customers=10, patience=0.9),
    ],
    14: [
        dict(stations=[C(APPRENTICE, "l0"), C(RUNNER, "R0")] + stir_fry_kit() + column("R", FISH, []),
             tables=[LONG_TABLE, TABLE], orders=([STIR_FRY, SUSHI], [STIR_FRY, SUSHI]), customers=9, patience=0.85),
        dict(stations=[C(CHEF, "L0", 4), C(RUNNER, "R0", 2)] + burger_kit(), tables=[TABLE, LONG_TABLE],
             orders=([BURGER, BURGER], [BURGER]), customers=6, patience=0.85),
        dict(stations=[C(CHEF, "L0"), C(CHEF, "R0")] + column("L", ONION, [KNIFE, PAN]) + column("c", FISH, [PAN]) +
             column("R", NOODLES, [POT]), tables=[TABLE, TABLE, TABLE],
             orders=([ONION_RINGS, FRIED_FISH, NOODLE_SOUP], [ONION_RINGS, FRIED_FISH, NOODLE_SOUP]), customers=10,
             patience=0.9),
    ],
    # Crates: a line cannot cross them, so the chain goes round by another station.
    15: [
        dict(stations=[C(CHEF, "c0"), F(POTATO, "L1"), T(KNIFE, "L2"), T(KNIFE, "c2"), T(PAN, "c3"), P("c4")],
             crates=[[-3.2, 0, -1.9]], tables=[TABLE, TABLE], orders=([FRIES, FRIES], [FRIES]),
             customers=4,
             lesson=("New: crates! Lines cannot cross them. Tap to go on.",
                     "potato1", "knife2", "Go round the crates: drag to the far knife!",
                     "Then on to the pan and plate. Tap to play!")),
        dict(stations=[C(CHEF, "c0"), C(RUNNER, "R0", 2), F(ONION, "L1"), T(KNIFE, "L2"), T(KNIFE, "c2"), T(PAN, "L3"),
                       P("L4"), F(FISH, "R1"), T(PAN, "R2"), P("c4")],
             crates=[[-3.2, 0, -1.9], [3.2, 0, 1.2]], tables=[TABLE, TABLE],
             orders=([ONION_RINGS, FRIED_FISH], [ONION_RINGS, FRIED_FISH]), customers=8),
        dict(stations=[C(CHEF, "L0"), C(CHEF, "R0")] + column("L", TOMATO, [KNIFE]) + column("c", POTATO, [KNIFE, PAN]) +
             column("R", NOODLES, [POT]), crates=[[-1.6, 0, -2.0], [1.6, 0, 0.0]],
             tables=[TABLE, TABLE, TABLE], orders=([TOMATO_SALAD, FRIES, NOODLE_SOUP], [TOMATO_SALAD, FRIES, NOODLE_SOUP]),
             customers=10, patience=0.9),
    ],
    16: [
        dict(stations=[C(CHEF, "L0", 4), C(RUNNER, "R0"), F(BREAD, "L1"), F(EGG, "c1"), F(CHEESE, "R1"), T(OVEN, "L2"),
                       T(PAN, "c2"), T(KNIFE, "R2"), T(GRILL, "L3"), T(OVEN, "R3"), P("c4"), F(FISH, "r0"), P("r3")],
             tables=[TABLE, TABLE], orders=([BREAKFAST, SUSHI], [BREAKFAST, SUSHI]), customers=7),
        dict(stations=[C(CHEF, "l0"), C(CHEF, "R0"), C(RUNNER, "r0", 2)] + stir_fry_kit() +
             column("R", POTATO, [KNIFE, PAN]), tables=[LONG_TABLE, TABLE], orders=([STIR_FRY, FRIES], [STIR_FRY, FRIES]),
             customers=10, patience=0.8),
        dict(stations=[C(CHEF, "L0", 4), C(RUNNER, "R0", 3)] + burger_kit() + [F(FISH, "L3"), P("L4")],
             tables=[TABLE, TABLE], orders=([BURGER, SUSHI], [BURGER, SUSHI]), customers=8, patience=0.8),
    ],
    # Onion soup: one chain of three tools.
    17: [
        dict(stations=[C(CHEF, "c0")] + soup_kit(), tables=[TABLE, TABLE], orders=([ONION_SOUP] * 2, [ONION_SOUP]),
             customers=4, unlocked=ONION_SOUP,
             lesson=("New: onion soup takes three tools. Tap to go on.",
                     "onion1", "knife1", "First the knife: drag from the onions!",
                     "Then pan, pot and plate. Tap to play!")),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + soup_kit() + column("R", TOMATO, [KNIFE]),
             tables=[TABLE, TABLE], orders=([ONION_SOUP, TOMATO_SALAD], [ONION_SOUP, TOMATO_SALAD]), customers=7,
             patience=0.95),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + soup_kit() + column("R", FISH, []),
             tables=[TABLE, TABLE, TABLE], orders=([ONION_SOUP, SUSHI], [ONION_SOUP, SUSHI]), customers=8,
             patience=0.9),
    ],
    # A rush: many customers, short of patience.
    18: [
        dict(stations=[C(RUNNER, "l0"), C(RUNNER, "r0", 2)] + column("L", TOMATO, []) + column("c", CHEESE, []) +
             column("R", FISH, []), tables=[LONG_TABLE, LONG_TABLE],
             orders=([FRESH_TOMATO, CHEESE_BOARD, SUSHI], [FRESH_TOMATO, CHEESE_BOARD, SUSHI]), customers=10,
             lesson=("A rush! Many customers, little patience. Tap to go on.",
                     "runner1", "fish1", "Send the runner to the fish first!", "Now cheese and tomatoes. Tap to play!")),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + column("L", POTATO, [KNIFE, PAN]) +
             column("c", ONION, [KNIFE, PAN]) + column("R", TOMATO, []), tables=[TABLE, LONG_TABLE, TABLE],
             orders=([FRIES, ONION_RINGS, FRESH_TOMATO], [FRIES, ONION_RINGS, FRESH_TOMATO]), customers=12, patience=0.85),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + column("L", NOODLES, [POT]) + column("c", EGG, [POT]) +
             column("R", FISH, []), tables=[LONG_TABLE, TABLE, LONG_TABLE],
             orders=([NOODLE_SOUP, BOILED_EGG, SUSHI], [NOODLE_SOUP, BOILED_EGG, SUSHI]), customers=15, patience=0.75),
    ],
    19: [
        dict(stations=[C(CHEF, "l0"), C(APPRENTICE, "R0")] + stir_fry_kit() + column("R", CHEESE, []),
             crates=[[1.6, 0, -1.0]], tables=[LONG_TABLE, TABLE],
             orders=([STIR_FRY, CHEESE_BOARD], [STIR_FRY, CHEESE_BOARD]), customers=10, patience=0.8),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + soup_kit() + column("R", TOMATO, []),
             crates=[[1.6, 0, -1.0]], tables=[TABLE, LONG_TABLE],
             orders=([ONION_SOUP, FRESH_TOMATO], [ONION_SOUP, FRESH_TOMATO]), customers=9, patience=0.85),
        dict(stations=[C(CHEF, "L0", 4), C(RUNNER, "R0", 3)] + burger_kit() + [F(TOMATO, "r0"), P("r4")],
             tables=[TABLE, TABLE, TABLE], orders=([BURGER, FRESH_TOMATO], [BURGER, FRESH_TOMATO]), customers=9,
             patience=0.85),
    ],
    20: [
        dict(stations=[C(CHEF, "L0"), C(CHEF, "R0")] + column("L", POTATO, [KNIFE, PAN]) +
             [F(LETTUCE, "c1"), T(KNIFE, "c2"), F(ONION, "R1"), T(KNIFE, "R2"), P("R4")],
             tables=[TABLE, TABLE, TABLE], orders=([FRIES, GARDEN_SALAD], [FRIES, GARDEN_SALAD]), customers=9,
             time_limit=120, patience=0.8),
        dict(stations=[C(CHEF, "L0", 4), C(RUNNER, "R0", 3)] + burger_kit(), tables=[TABLE, TABLE],
             orders=([BURGER] * 2, [BURGER]), customers=6, time_limit=100, patience=0.8),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + soup_kit() + column("R", FISH, [PAN]),
             tables=[LONG_TABLE, TABLE], orders=([ONION_SOUP, FRIED_FISH], [ONION_SOUP, FRIED_FISH]), customers=8,
             time_limit=150, patience=0.85),
    ],
}



def harder(day, board, patience, customers=None, **changes):
    """A board of an earlier day again, shorter of patience (and busier): the later days' squeeze."""
    spec = {k: v for k, v in DAYS[day][board].items() if k not in ("lesson", "unlocked")}
    spec["patience"] = patience
    if customers:
        spec["customers"] = customers
    spec.update(changes)
    return spec


DAYS.update({
    # Club sandwich: four parts, one of them three tools long.
    21: [
        dict(stations=[C(CHEF, "l0", 4), C(RUNNER, "r0", 3)] + club_kit(), tables=[TABLE, TABLE],
             orders=([CLUB_SANDWICH] * 2, [CLUB_SANDWICH]), customers=3, unlocked=CLUB_SANDWICH,
             lesson=("New: club sandwich, in four parts. Tap to go on.", "bread1", "oven1",
                     "Start the toast: drag from the bread to the oven!",
                     "Then the egg, tomato and onion. Tap to play!")),
        dict(stations=[C(CHEF, "l0", 4), C(RUNNER, "r0", 3)] + club_kit(), tables=[TABLE, TABLE, TABLE],
             orders=([CLUB_SANDWICH] * 2, [CLUB_SANDWICH]), customers=5, patience=0.95),
        dict(stations=[C(CHEF, "l0", 4), C(RUNNER, "r0", 4)] + club_kit(), tables=[LONG_TABLE, TABLE],
             orders=([CLUB_SANDWICH] * 2, [CLUB_SANDWICH]), customers=6, patience=0.9),
    ],
    # One line for two dishes: cut it and draw it again as the orders change.
    22: [
        dict(stations=[C(CHEF, "c0", 1)] + column("L", TOMATO, []) + column("R", POTATO, [KNIFE, PAN]),
             tables=[TABLE, TABLE], orders=([FRESH_TOMATO, FRIES, FRESH_TOMATO, FRIES], [FRESH_TOMATO, FRIES]), customers=6,
             lesson=("New: one line only! Cut and redraw it. Tap to go on.", "chef1", "tomato1",
                     "Send the chef to the tomatoes first!",
                     "When fries are asked for, move his line. Tap to play!")),
        dict(stations=[C(CHEF, "L0", 2), C(RUNNER, "R0", 1)] + column("L", POTATO, [KNIFE, PAN]) +
             column("c", TOMATO, [KNIFE]) + column("R", EGG, [POT]), tables=[TABLE, TABLE],
             orders=([FRIES, BOILED_EGG, TOMATO_SALAD], [FRIES, BOILED_EGG, TOMATO_SALAD]), customers=8, patience=0.6),
        dict(stations=[C(CHEF, "l0", 1), C(RUNNER, "r0", 1)] + column("L", TOMATO, [KNIFE]) + column("c", NOODLES, [POT]) +
             column("R", EGG, [POT]), tables=[TABLE, TABLE, TABLE],
             orders=([TOMATO_SALAD, NOODLE_SOUP, BOILED_EGG], [TOMATO_SALAD, NOODLE_SOUP, BOILED_EGG]), customers=8),
    ],
    23: [
        harder(19, 0, 0.8, 10),
        harder(16, 2, 0.5, 10),
        harder(16, 0, 0.85, 8, time_limit=180),
    ],
})
# The last week squeezes the boards of the weeks before, each with the ideas it already combines.
DAYS.update({
    24: [
        harder(21, 2, 0.8, 6),
        dict(stations=[C(CHEF, "L0"), C(RUNNER, "R0")] + column("L", TOMATO, [KNIFE]) +
             column("c", POTATO, [KNIFE, PAN]) + column("R", CHEESE, []), tables=[LONG_TABLE, LONG_TABLE],
             orders=([TOMATO_SALAD, FRIES, CHEESE_BOARD], [TOMATO_SALAD, FRIES, CHEESE_BOARD]), customers=14,
             patience=0.75),
        harder(22, 1, 0.55, 8),
    ],
    25: [
        harder(15, 2, 0.7, 11),
        harder(13, 1, 0.75, 12),
        harder(18, 2, 0.75, 14),
    ],
    26: [
        harder(12, 2, 0.75, 10),
        harder(17, 2, 0.75, 9),
        harder(14, 1, 0.75, 7),
    ],
    27: [
        harder(13, 2, 0.8, 11),
        harder(20, 0, 0.7, 10, time_limit=120),
        harder(22, 2, 0.85, 9),
    ],
    28: [
        harder(11, 2, 0.8, 10),
        harder(17, 1, 0.75, 8),
        harder(18, 1, 0.7, 14),
    ],
    29: [
        harder(12, 1, 0.5, 9),
        harder(15, 1, 0.7, 10),
        harder(21, 2, 0.75, 7),
    ],
    30: [
        harder(14, 2, 0.8, 11),
        harder(19, 2, 0.45, 10),
        harder(20, 2, 0.7, 9, time_limit=150),
        harder(18, 0, 0.7, 14),
    ],
})

def main():
    levels_path = os.path.join(ROOT, "content", "Levels.json")
    with open(levels_path) as f:
        catalogue = json.load(f)
    levels = catalogue["Levels"][:10]  # days 1 to 10 are written by hand
    for day in sorted(DAYS):
        names = []
        for i, spec in enumerate(DAYS[day]):
            name = "Day%d_%d" % (day, i + 1)
            with open(os.path.join(LEVELS, name + ".json"), "w") as f:
                json.dump(board(name, **spec), f, indent=1)
                f.write("\n")
            names.append(name)
        base = 10 + 5 * day
        levels.append({"subLevels": names, "rewards": [base + 5 * i for i in range(len(names))]})
    catalogue["Levels"] = levels
    with open(levels_path, "w") as f:
        f.write("{\n  \"_doc\": %s,\n  \"Levels\": [\n" % json.dumps(catalogue["_doc"]))
        f.write(",\n".join('    { "subLevels": %s, "rewards": %s }' % (json.dumps(l["subLevels"]), json.dumps(l["rewards"]))
                            for l in levels))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
