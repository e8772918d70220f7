"""Turns one board's row of the campaign table (tools/levels/days.py) into a board template: the
stations, obstacles, tables, orders and lesson of a board, laid out as the shipped boards are.
The one place where a board's JSON is written; days.py only says what each board holds.
"""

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

# Where the tables stand, by how many there are: one row in front of the kitchen.
TABLE_X = {1: [0.0], 2: [-2.5, 2.5], 3: [-3.2, 0.0, 3.2]}
TABLE_Z = 6.0

# The order list goes out as the forced orders, which hand the same dishes to the first customers
# in the same order, while a guest who replaces one that left still draws from the board's dishes;
# fixedOrders is written once a replacement there asks for a dish of the board.
WRITE_FIXED_ORDERS = False


def cook(kind, x, z, power=1):
    return ("cook", kind, x, z, power)


def food(ingredient, x, z):
    return ("food", ingredient, x, z, 1)


def tool(kind, x, z):
    return ("tool", kind, x, z, 1)


def plate(x, z):
    return ("plate", 0, x, z, 1)


def wall(x, z, turn=0):
    """A low kitchen wall, 3 long and 0.4 thick; turn in degrees (0: along x)."""
    return ("Wall", x, z, turn)


def counter(x, z, turn=0):
    """A side counter, 1.6 by 1.1."""
    return ("Counter", x, z, turn)


def crate(x, z):
    """A stack of storage crates, 1.25 square."""
    return ("Crate", x, z, 0)


def node(template, name, ident, position, kind, index, power=1):
    return {"template": "Nodes/" + template, "name": name, "id": ident, "position": position,
            "fields": {"NodeController": {"type": kind, "productIndex": index, "startActive": False,
                                          "startPower": power}}}


def station_nodes(stations):
    """Nodes named as a player reads them ("Knife", or "Knife A" and "Knife B" when there are two)
    with ids the lessons point at ("knife1", "knife2")."""
    kinds = {"cook": ("CookNode", "Cook", COOK_NAMES), "food": ("IngredientNode", "Ingredient", INGREDIENT_NAMES),
             "tool": ("ToolNode", "Tool", TOOL_NAMES), "plate": ("PlateNode", "Plate", ["Plate"])}
    totals = {}
    for s in stations:
        base = kinds[s[0]][2][s[1]]
        totals[base] = totals.get(base, 0) + 1
    seen, nodes = {}, []
    for kind, index, x, z, power in stations:
        template, type_name, names = kinds[kind]
        base = names[index]
        seen[base] = seen.get(base, 0) + 1
        label = base if totals[base] == 1 else base + " " + "ABCDEFGH"[seen[base] - 1]
        ident = (base + str(seen[base])).lower()
        nodes.append(node(template, label, ident, [x, 0, z], type_name, index, power))
    return nodes


def obstacle_nodes(obstacles):
    totals = {}
    for kind, _x, _z, _turn in obstacles:
        totals[kind] = totals.get(kind, 0) + 1
    out, seen = [], {}
    for kind, x, z, turn in obstacles:
        seen[kind] = seen.get(kind, 0) + 1
        name = kind if totals[kind] == 1 else kind + " " + "ABCDEFGH"[seen[kind] - 1]
        o = {"template": "Obstacles/" + kind, "name": name, "position": [x, 0, z]}
        if turn:
            o["rotation"] = [0, turn, 0]
        out.append(o)
    return out


def step(speech, effector, tap):
    if tap:
        # A bubble that names the idea opens away from what it points at; any tap goes on.
        return {"template": "Tutorial/Step", "name": "Step", "fields": {
            "SpeechBubble": {"speech": speech, "effector": "@" + effector, "closeDirection": True},
            "TutorialStep": {"dontForce": True, "dontShowHand": True, "delay": 0.2}}}
    return {"template": "Tutorial/Step", "name": "Step", "fields": {
        "SpeechBubble": {"speech": speech, "effector": "@" + effector, "anchor": "center", "direction": "right"},
        "TutorialStep": {"dontPause": True, "followLine": True, "delay": 0.25}}}


def board(name, stations, orders, tables=(TABLE, TABLE), obstacles=(), patience=1.0, clock=0, prep=0, par=0,
          idea="", lesson=None, unlocked=-1, later=None):
    """stations: cook/food/tool/plate tuples; orders: one dish per customer, in the order they come;
    lesson: (idea speech, [(from id, to id, speech), ...], play speech[, idea bubble at, play bubble at]);
    the play speech may be a tuple of speeches, one tap bubble each, for a play too long for one bubble."""
    nodes = station_nodes(stations)
    xs = TABLE_X[len(tables)]
    table_nodes = [node("TableNode", "Table %d" % (i + 1), "table%d" % (i + 1), [xs[i], 0, TABLE_Z], "Table", t)
                   for i, t in enumerate(tables)]
    # A customer who leaves unserved is followed by one who asks for one of the board's dishes, or
    # of those named in later, so that a plate freed from an earlier dish stays free.
    later = sorted(set(later if later is not None else orders))
    fields = {"customerCount": len(orders), "forcedOrderIndexes": list(orders), "possibleOrderIndexes": later,
              "unlockedFoodIndex": unlocked}
    if clock:
        fields["timeLimit"] = clock
    if patience != 1.0:
        fields["patienceScale"] = patience
    if WRITE_FIXED_ORDERS:
        fields["fixedOrders"] = list(orders)
    if prep:
        fields["prepTime"] = prep
    if par:
        fields["linePar"] = par
    if idea:
        fields["idea"] = idea
    children = [environment(), mechanics(), elements(nodes, table_nodes, obstacle_nodes(obstacles))]
    tutorial_pairs = []
    if lesson:
        # The two tap bubbles point at the lesson's first station, or at the stations named after the
        # texts where a bubble there would cover another station.
        intro, lines, start = lesson[:3]
        intro_at, start_at = (lesson[3:] + (lines[0][0], lines[-1][0]))[:2] if len(lesson) > 3 else (lines[0][0], lines[-1][0])
        tutorial_pairs = [{"startNode": "@" + a, "endNode": "@" + b, "deleteLineIndex": -1} for a, b, _speech in lines]
        steps = [step(intro, intro_at, True)]
        steps += [step(speech, a, False) for a, _b, speech in lines]
        steps += [step(speech, start_at, True) for speech in ((start,) if isinstance(start, str) else start)]
        for i, s in enumerate(steps):
            s["name"] = "Step %d" % (i + 1)
        children.append(tutorial(steps))
    # The Level's fields in the order the board model writes them.
    order = ["customerCount", "forcedOrderIndexes", "possibleOrderIndexes", "unlockedFoodIndex", "timeLimit",
             "patienceScale", "tutorialNodes", "fixedOrders", "prepTime", "orderWaves", "linePar", "idea"]
    if tutorial_pairs:
        fields["tutorialNodes"] = tutorial_pairs
    fields = {k: fields[k] for k in order if k in fields}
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


def elements(nodes, tables, obstacles):
    return {"name": "Elements", "components": [{"type": "Elements", "fields": {
        "nodesHolder": "@nodes", "tablesHolder": "@tables", "obstacleHolder": "@obstacles", "linesHolder": "@lines",
        "customersHolder": "@customers", "waitersHolder": "@waiters"}}],
        "children": [
            {"name": "Floor", "layer": 10, "components": [
                {"type": "NavMeshSurface", "fields": {"min": [-8, -8], "max": [8, 11], "height": 0}},
                {"type": "BoxCollider", "fields": {"size": [16, 0.1, 19], "center": [0, -0.05, 1.5]}}]},
            {"name": "Nodes", "id": "nodes", "children": nodes},
            {"name": "Tables", "id": "tables", "children": tables},
            {"name": "Obstacles", "id": "obstacles", "children": list(obstacles)},
            {"name": "Lines", "id": "lines"}, {"name": "Customers", "id": "customers"},
            {"name": "Waiters", "id": "waiters"}]}


def tutorial(steps):
    return {"template": "Tutorial/Tutorial", "name": "Tutorial", "id": "tutorial",
            "fields": {"TutorialHandler": {"stepsHolder": "@tutorialSteps"}},
            "children": [{"name": "Steps", "id": "tutorialSteps", "components": [{"type": "RectTransform", "fields": {
                "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": steps}]}
