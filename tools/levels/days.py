#!/usr/bin/env python3
"""Writes the boards of days 3 to 30 (content/templates/_Levels/DayN_M.json) and their entries in
content/Levels.json from the table below, so that a board's kitchen, orders and pace read in one
place. Days 1 and 2 (the first lines, the knife, the pan) are written by hand.

Every board asks for a decision the obvious drawing gets wrong (its `idea`): a tool shared by two
dishes, an ingredient feeding two dishes, walls or stations that force crossed routes, a cook with
one line, a cook that feeds another cook, too few tools for every chain at once. One idea at a
time: a day's first board teaches it alone with a short lesson that says only what is so, the
next board tests it, the third twists it with an earlier idea. The orders are fixed lists, so a
board's difficulty is its plan; the clocks come from the bot's own time (tools/levels/clocks.py).

Run from the repository root: python3 tools/levels/days.py, then brigade-sim validate and
brigade-sim campaign --bot. tools/levels/reach.py shows which lines of a board walls and stations
block.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from board_writer import *  # noqa: E402,F401,F403  (the catalogue names and the station helpers)
import board_writer  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
LEVELS = os.path.join(ROOT, "content", "templates", "_Levels")
CLOCKS = os.path.join(os.path.dirname(__file__), "clocks.json")

TS, FR, NS, FT, BE, SU, OR, CB, FF, GS, BR, BU, SF, OS, CL = range(15)  # the dishes, short

DAYS = {
    # A tool sends one line: one knife for two dishes, moved when the orders change.
    3: [
        dict(idea="lesson",
             stations=[cook(CHEF, 0.0, -5.2, 2), food(TOMATO, -2.6, -3.4), food(POTATO, 2.6, -3.4),
                       tool(KNIFE, 0.0, -1.4), tool(PAN, 2.8, 0.4), plate(-2.4, 2.6), plate(2.6, 2.8)],
             orders=[TS, TS, FR, FR, TS, FR],
             lesson=("New: a knife sends one line at a time. Tap to go on.",
                     [("tomato1", "knife1", "Slice the tomatoes: drag them to the knife!"),
                      ("knife1", "plate1", "Now the knife to this plate!")],
                     "Fries: potatoes to the knife, knife to the pan; its old lines go. Tap to play!")),
        dict(idea="shared-tool+reroute",
             stations=[cook(CHEF, -3.3, -5.0, 2), food(ONION, -3.6, -2.4), food(TOMATO, -0.6, -4.6),
                       tool(KNIFE, -0.8, -1.7), tool(PAN, 1.8, -0.2), plate(-2.8, 1.4), plate(3.3, 2.6)],
             obstacles=[wall(2.2, -3.6, -45)],
             orders=[OR, OR, OR, TS, TS, TS, OR, OR], patience=1.3, tables=(TABLE,)),
        dict(idea="shared-tool+reroute",
             stations=[cook(CHEF, -1.8, -5.4, 2), cook(RUNNER, 1.8, -5.4, 1), food(POTATO, -3.4, -3.0),
                       food(ONION, 0.0, -3.6), food(TOMATO, 3.4, -3.0), tool(KNIFE, 0.0, -1.2),
                       tool(PAN, -2.6, 0.6), plate(-3.4, 2.8), plate(0.0, 2.4), plate(3.2, 1.2)],
             obstacles=[counter(3.2, -0.9, 90), counter(-1.4, 3.2, 0)],
             orders=[TS, TS, FR, FR, FR, OR, OR, OR, TS], patience=1.3, tables=(TABLE,)),
    ],
    # A tool takes one kind of food: lettuce and onion want a knife each, and walls cross the routes.
    4: [
        dict(idea="lesson", unlocked=GS,
             stations=[cook(CHEF, 0.0, -5.0, 2), food(LETTUCE, -3.0, -3.6), food(ONION, 3.0, -3.6),
                       tool(KNIFE, -2.2, -0.8), tool(KNIFE, 2.2, -0.8), plate(0.0, 2.4)],
             obstacles=[wall(0.0, -2.0, 90)],
             orders=[GS, GS, GS, GS],
             lesson=("New: a knife takes one kind of food at a time. Tap to go on.",
                     [("lettuce1", "knife1", "Chop the lettuce: drag it to this knife!")],
                     "The onion needs the other knife, then both to the plate. Tap to play!")),
        dict(idea="crossing",
             stations=[cook(CHEF, -2.6, -5.4, 2), cook(RUNNER, 2.8, -5.2, 1), food(LETTUCE, -3.6, -3.2),
                       food(ONION, -0.8, -3.4), food(TOMATO, 2.6, -3.0), tool(KNIFE, -3.2, -0.6),
                       tool(KNIFE, -0.2, -0.2), tool(KNIFE, 3.0, -0.4), plate(-2.0, 2.6), plate(2.4, 2.8)],
             obstacles=[wall(0.6, -2.3, 0), counter(0.6, 1.2, 0)],
             orders=[GS, GS, TS, TS, GS, GS, TS]),
        dict(idea="crossing+reroute",
             stations=[cook(CHEF, 0.0, -5.4, 4), food(LETTUCE, -3.4, -4.2), food(ONION, 3.4, -4.2),
                       food(POTATO, 0.0, -3.2), tool(KNIFE, -1.8, -1.2), tool(KNIFE, 1.8, -1.2),
                       tool(PAN, 0.0, 1.4), plate(-3.0, 2.2), plate(3.0, 2.2)],
             obstacles=[wall(-2.8, -2.4, 0), wall(2.8, -2.4, 0), crate(0.0, 2.8)],
             orders=[GS, GS, FR, FR, FR, GS, GS], tables=(TABLE,)),
    ],
    # A plate holds one dish: a product of another dish makes it start again, losing what it held.
    5: [
        dict(idea="lesson",
             stations=[cook(CHEF, -2.0, -5.0, 2), cook(RUNNER, 2.0, -5.0, 1), food(LETTUCE, -3.4, -3.0),
                       food(ONION, -0.6, -3.2), food(TOMATO, 3.0, -3.0), tool(KNIFE, -3.4, -0.8),
                       tool(KNIFE, -0.8, -0.6), tool(KNIFE, 3.0, -0.6), plate(-2.0, 2.4), plate(2.4, 2.4)],
             obstacles=[counter(1.0, 1.2, 90)],
             orders=[GS, TS, GS, TS, GS],
             lesson=("New: a plate holds one dish; another dish's food empties it. Tap to go on.",
                     [("knife3", "plate2", "Give the tomato salad its own plate: drag the right knife there!")],
                     "Lettuce and onion go to the other plate. Tap to play!")),
        dict(idea="plate-switch",
             stations=[cook(RUNNER, -2.8, -5.2, 2), cook(CHEF, 2.8, -5.2, 2), food(FISH, -3.6, -2.8),
                       food(CHEESE, 0.4, -3.0), food(LETTUCE, -1.4, -4.4), food(ONION, 3.6, -3.0),
                       tool(PAN, -3.2, -0.6), tool(KNIFE, -1.2, -1.4), tool(KNIFE, 2.4, -0.8),
                       plate(-1.2, 2.6), plate(1.8, 2.2)],
             obstacles=[crate(-3.4, 1.6), crate(3.6, 0.8)],
             orders=[FF, GS, FF, GS, CB, GS, CB, CB], later=[CB, GS]),
        dict(idea="plate-switch+shared-tool",
             stations=[cook(CHEF, -3.4, -5.0, 2), cook(CHEF, 3.4, -5.0, 2), food(LETTUCE, -1.4, -4.4),
                       food(ONION, 1.4, -4.4), food(TOMATO, -3.6, -2.4), tool(KNIFE, -1.2, -1.6),
                       tool(KNIFE, 1.4, -1.6), plate(0.4, 2.2)],
             obstacles=[wall(-2.4, 1.2, 30), crate(3.6, -2.6), crate(3.2, 1.4)], tables=(TABLE,),
             orders=[TS, TS, TS, GS, GS, GS, GS]),
    ],
    # A line cannot pass over a third station: the station in the way sends the line elsewhere.
    6: [
        dict(idea="lesson",
             stations=[cook(RUNNER, 1.2, -5.2, 2), food(NOODLES, -3.0, -3.4), food(EGG, 0.2, -2.2),
                       tool(POT, 3.0, -1.0), tool(POT, -3.2, 0.2), plate(-1.6, 2.8), plate(2.6, 2.6)],
             orders=[NS, NS, BE, NS, BE, BE],
             lesson=("New: a line cannot pass over another station. Tap to go on.",
                     [("noodles1", "pot2", "The eggs stand in the way of the far pot: boil the noodles in this one!")],
                     "The eggs take the far pot. Tap to play!")),
        dict(idea="crossing",
             stations=[cook(CHEF, -3.2, -5.2, 2), cook(RUNNER, 3.2, -5.2, 1), food(EGG, -1.2, -3.6),
                       food(NOODLES, 1.4, -3.8), food(FISH, 3.6, -2.6), tool(POT, -3.4, -1.6),
                       tool(POT, 0.2, -1.2), tool(PAN, 3.0, 0.2), plate(-3.0, 1.4), plate(-0.4, 2.2),
                       plate(3.0, 2.8)],
             obstacles=[counter(1.8, -0.8, 60)],
             orders=[NS, BE, FF, NS, BE, FF, BE, NS], patience=1.2),
        dict(idea="crossing+shared-tool",
             stations=[cook(CHEF, 0.0, -5.4, 4), food(NOODLES, -3.4, -3.8), food(EGG, 3.4, -3.8),
                       food(POTATO, -0.8, -1.4), tool(POT, 1.0, -1.4), tool(KNIFE, -2.4, -1.0),
                       tool(PAN, -0.6, 0.6), plate(-3.2, 2.4), plate(2.8, 1.6)],
             obstacles=[wall(3.2, -0.6, 90), crate(-3.6, -0.4)],
             orders=[NS, NS, FR, FR, BE, BE, FR, BE], later=[BE, FR], patience=1.3),
    ],
    # One crate can feed two dishes: after two cooks it sends two lines.
    7: [
        dict(idea="lesson",
             stations=[cook(CHEF, -2.4, -5.2, 2), food(TOMATO, 0.0, -3.2), tool(KNIFE, -3.4, 0.6),
                       plate(-2.6, 2.4), plate(2.6, 2.0)],
             obstacles=[counter(2.8, -2.0, 0)],
             orders=[FT, TS, FT, TS, TS, FT],
             lesson=("New: a crate sends one line; after two cooks it can send two. Tap to go on.",
                     [("tomato1", "plate2", "Fresh tomato needs no tool: drag the tomatoes to the plate!")],
                     "Once they show 2, slice some for salad too. Tap to play!")),
        dict(idea="shared-ingredient",
             stations=[cook(RUNNER, 3.2, -5.4, 2), food(ONION, 0.6, -3.2), food(LETTUCE, -3.4, -3.0),
                       tool(KNIFE, -1.2, -1.6), tool(KNIFE, 2.6, -1.6), tool(PAN, 2.2, 0.8), tool(KNIFE, -3.6, -0.4),
                       plate(-2.6, 1.6), plate(0.6, 2.8)],
             obstacles=[wall(-0.4, 1.0, 45)],
             orders=[OR, OR, GS, GS, OR, GS, OR], later=[OR, GS]),
        dict(idea="shared-ingredient+shared-tool", tables=(TABLE, TABLE, TABLE),
             stations=[cook(CHEF, -3.0, -5.4, 2), cook(RUNNER, 3.0, -5.4, 2), food(FISH, 0.0, -4.0),
                       food(CHEESE, -3.4, -2.6), tool(PAN, 0.0, -1.4), plate(-3.0, 0.8), plate(-0.8, 2.8),
                       plate(3.0, 1.4)],
             obstacles=[counter(2.2, -2.6, 45), counter(-1.8, -1.0, -45)],
             orders=[SU, FF, CB, FF, SU, CB, FF, SU, CB], later=[SU, FF, CB]),
    ],
    # Breakfast: toast, fried egg and melted cheese; an oven takes one kind, so it needs two.
    8: [
        dict(idea="lesson", unlocked=BR,
             stations=[cook(CHEF, 1.2, -5.4, 4), food(BREAD, -3.4, -3.6), food(EGG, 0.0, -3.4),
                       food(CHEESE, 3.4, -3.6), tool(OVEN, -3.0, -1.2), tool(PAN, 0.0, -1.2),
                       tool(KNIFE, 3.0, -1.4), tool(GRILL, -2.6, 1.2), tool(OVEN, 2.8, 0.8), plate(0.0, 2.6)],
             orders=[BR, BR, BR],
             lesson=("New: breakfast is toast, a fried egg and melted cheese. Tap to go on.",
                     [("bread1", "oven1", "Bake the bread: drag it to the oven!")],
                     "An oven takes one kind of food: the cheese has its own. Tap to play!")),
        dict(idea="crossing",
             stations=[cook(CHEF, -2.0, -5.4, 4), cook(RUNNER, 2.4, -5.2, 1), food(BREAD, -3.6, -3.2),
                       food(EGG, -0.8, -3.6), food(CHEESE, 1.6, -3.4), tool(KNIFE, 3.4, -1.2),
                       tool(OVEN, -3.4, -0.6), tool(PAN, 0.4, -1.4), tool(OVEN, 1.8, 0.8),
                       tool(GRILL, -1.0, 1.4), plate(-0.2, 3.0)],
             obstacles=[wall(-2.2, -1.9, 60), wall(3.4, 1.0, 90)],
             orders=[BR, BR, BR, BR], tables=(TABLE,)),
        dict(idea="shared-ingredient",
             stations=[cook(CHEF, 0.0, -5.4, 4), cook(RUNNER, 3.4, -5.2, 1), food(CHEESE, -3.6, -2.4),
                       food(EGG, 0.0, -3.6), food(BREAD, 3.6, -2.8), tool(POT, -1.6, -1.6),
                       tool(KNIFE, -2.6, 0.2), tool(PAN, 0.6, -1.4), tool(OVEN, 3.0, -0.4), tool(OVEN, -3.4, 1.8),
                       tool(GRILL, 1.4, 0.8), plate(0.0, 2.8), plate(-1.8, 2.2)],
             obstacles=[wall(3.4, 1.6, 60), counter(1.8, 2.8, 0)], tables=(TABLE,),
             orders=[BR, BE, BR, BE, BR, BE], later=[BR, BE]),
    ],
    # A one-line cook: cut its line and draw it again as the orders change.
    9: [
        dict(idea="lesson",
             stations=[cook(CHEF, 0.0, -4.8, 1), food(TOMATO, -3.0, -3.0), food(CHEESE, 3.0, -3.0),
                       plate(-2.6, 2.2), plate(2.6, 2.2)],
             obstacles=[counter(0.0, -0.8, 90)],
             orders=[FT, FT, CB, CB, FT, CB],
             lesson=("New: this chef has one line only. Cut and redraw it. Tap to go on.",
                     [("chef1", "tomato1", "Send the chef to the tomatoes first!")],
                     "When cheese is asked for, move his line. Tap to play!")),
        dict(idea="one-line-cook+reroute",
             stations=[cook(CHEF, -1.0, -5.2, 1), cook(RUNNER, 3.2, -4.6, 1), food(POTATO, -3.6, -3.4),
                       food(FISH, 1.0, -3.2), food(TOMATO, -1.6, -1.4), tool(KNIFE, -3.4, -0.6),
                       tool(PAN, -1.8, 1.0), plate(-2.8, 2.8), plate(2.8, 1.0), plate(0.8, 3.0)],
             obstacles=[crate(3.6, -1.6)],
             orders=[FR, SU, FT, SU, FR, FT, SU, FR], later=[SU, FR, FT]),
        dict(idea="one-line-cook+shared-tool",
             stations=[cook(RUNNER, -3.4, -5.2, 1), cook(CHEF, 3.4, -5.2, 1), food(NOODLES, -1.2, -3.2),
                       food(EGG, 1.2, -3.8), food(FISH, 3.6, -2.6), tool(POT, 0.0, -1.2),
                       plate(-3.0, 1.2), plate(3.0, 1.4)],
             obstacles=[wall(-2.6, -1.6, 20), wall(1.6, 0.6, -20), crate(2.2, -4.6)],
             orders=[NS, NS, SU, SU, BE, BE, SU, BE], later=[SU, BE], patience=1.3),
    ],
    # Too few tools for every chain at once: three knife jobs, two knives; follow the orders.
    10: [
        dict(idea="few-tools",
             stations=[cook(CHEF, -2.0, -5.4, 2), cook(RUNNER, 2.0, -5.4, 2), food(TOMATO, -3.6, -3.2),
                       food(LETTUCE, 0.0, -3.8), food(ONION, 3.6, -3.2), tool(KNIFE, -1.6, -1.0),
                       tool(KNIFE, 1.6, -1.0), plate(-2.6, 2.2), plate(2.6, 2.2)],
             obstacles=[counter(0.0, 2.6, 0)], tables=(TABLE,),
             orders=[TS, TS, GS, GS, GS, TS, TS]),
        dict(idea="few-tools+shared-tool",
             stations=[cook(CHEF, 0.0, -5.4, 4), cook(RUNNER, 3.6, -4.6, 1), food(POTATO, -3.4, -3.8),
                       food(ONION, -1.0, -3.2), food(LETTUCE, 2.6, -3.6), tool(KNIFE, -2.6, -1.0),
                       tool(KNIFE, 1.2, -1.2), tool(KNIFE, 3.6, -1.6), tool(PAN, -0.6, 1.0),
                       plate(-3.2, 2.6), plate(2.8, 1.6)],
             obstacles=[wall(3.4, 1.4, 75)],
             orders=[FR, FR, GS, GS, OR, OR, GS, FR], later=[GS, FR], tables=(TABLE,)),
        dict(idea="few-tools+crossing+reroute",
             stations=[cook(CHEF, -3.4, -5.4, 2), cook(RUNNER, 3.4, -5.4, 2), food(LETTUCE, -3.6, -2.8),
                       food(ONION, 0.0, -4.0), food(FISH, 3.6, -2.8), tool(KNIFE, -1.4, -1.6),
                       tool(KNIFE, 1.6, -0.8), tool(PAN, 3.2, 0.6), plate(-3.0, 1.6), plate(0.0, 2.8),
                       plate(3.2, 2.8)],
             obstacles=[wall(-1.2, -3.6, 90), counter(-0.6, 0.8, 45)],
             orders=[GS, GS, OR, OR, FF, FF, GS, OR], later=[GS, OR], tables=(TABLE,), patience=1.3),
    ],
    # The burger: four parts, one of them raw; its cheese wants the knife that other dishes use.
    11: [
        dict(idea="lesson", unlocked=BU,
             stations=[cook(CHEF, -2.0, -5.4, 4), cook(RUNNER, 3.0, -4.4, 1), food(BREAD, -3.6, -3.2),
                       food(MEAT, -1.2, -3.6), food(LETTUCE, 2.0, -3.8), food(CHEESE, 3.6, -2.6),
                       tool(OVEN, -3.2, -0.8), tool(GRILL, -0.6, -1.2), tool(KNIFE, 3.0, -0.6), plate(-2.2, 2.6)],
             obstacles=[counter(2.4, 2.0, -30)],
             orders=[BU, BU, BU],
             lesson=("New: a burger: bun, grilled meat, raw lettuce, sliced cheese. Tap to go on.",
                     [("lettuce1", "plate1", "Lettuce goes raw: drag it straight to the plate!")],
                     "Bread to the oven, meat to the grill, cheese to the knife. Tap to play!", "plate1", "plate1")),
        dict(idea="shared-tool+reroute", tables=(TABLE,),
             stations=[cook(CHEF, -3.4, -5.4, 4), cook(RUNNER, 3.4, -5.4, 2), food(BREAD, -3.6, -2.8),
                       food(MEAT, -1.2, -4.0), food(LETTUCE, 1.2, -4.0), food(CHEESE, 2.2, -2.6),
                       food(TOMATO, 3.6, -1.0), tool(OVEN, -3.4, -0.4), tool(GRILL, -1.0, -1.6),
                       tool(KNIFE, 1.4, -1.2), plate(-1.6, 2.6), plate(2.4, 2.4)],
             obstacles=[crate(-3.6, 1.4)],
             orders=[BU, BU, TS, TS, BU, TS], patience=1.2),
        dict(idea="shared-tool+reroute", tables=(TABLE,),
             stations=[cook(CHEF, -1.2, -5.6, 4), cook(RUNNER, 2.0, -5.6, 2), food(POTATO, -3.6, -3.4),
                       food(BREAD, -1.8, -3.6), food(MEAT, 0.0, -3.8), food(CHEESE, 1.8, -3.6),
                       food(LETTUCE, 3.8, -1.6), tool(PAN, -3.4, -0.4), tool(KNIFE, -1.2, -1.2),
                       tool(OVEN, 0.6, -0.2), tool(GRILL, 2.0, -1.4), plate(-2.4, 2.6), plate(1.4, 2.4)],
             obstacles=[wall(3.8, 2.4, -60), crate(-0.6, 3.0)],
             orders=[FR, FR, BU, BU, FR, BU], patience=1.2),
    ],
}


def load_clocks():
    """Seconds on each board's clock: about 1.3 times the bot's own time (tools/levels/clocks.py)."""
    if not os.path.exists(CLOCKS):
        return {}
    with open(CLOCKS) as f:
        return json.load(f)


def main():
    clocks = load_clocks()
    levels_path = os.path.join(ROOT, "content", "Levels.json")
    with open(levels_path) as f:
        catalogue = json.load(f)
    levels = list(catalogue["Levels"])  # days 1 and 2 are written by hand
    for day in sorted(DAYS):
        names = []
        for i, spec in enumerate(DAYS[day]):
            name = "Day%d_%d" % (day, i + 1)
            row = dict(spec)
            row.setdefault("clock", clocks.get(name, 0))
            with open(os.path.join(LEVELS, name + ".json"), "w") as f:
                json.dump(board_writer.board(name, **row), f, indent=1)
                f.write("\n")
            names.append(name)
        # A board of the day that the table no longer has is gone from the game.
        for f in os.listdir(LEVELS):
            if f.startswith("Day%d_" % day) and f[:-5] not in names:
                os.remove(os.path.join(LEVELS, f))
        base = 10 + 5 * day
        entry = {"subLevels": names, "rewards": [base + 5 * i for i in range(len(names))]}
        if day <= len(levels):
            levels[day - 1] = entry
        else:
            levels.append(entry)
    catalogue["Levels"] = levels
    with open(levels_path, "w") as f:
        f.write("{\n  \"_doc\": %s,\n  \"Levels\": [\n" % json.dumps(catalogue["_doc"]))
        f.write(",\n".join('    { "subLevels": %s, "rewards": %s }' % (json.dumps(l["subLevels"]), json.dumps(l["rewards"]))
                            for l in levels))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
