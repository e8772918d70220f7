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
PREP_SECONDS = 3
# A board's par (the third star's most lines connected, redraws included) is bot_lines, the lines the
# bot connected when it won the board at a person's pace (brigade-sim play BOARD --bot --human --verbose:
# its "bot: draw" lines), plus this allowance. Two lines more: a player who finds the bot's plan may
# still redraw one line that went wrong and draw one the bot did not need, and the bot's own runs on
# other seeds, which draw a line more or less, still earn the star. Lessons have no par.
PAR_ALLOWANCE = 2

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
                     ("Send the chef to the tomatoes. Tap to go on.",
                      "After two salads: chef to the potatoes, potatoes to the knife. Tap to go on.",
                      "Then knife to the pan, pan to the other plate: the knife's old lines go! Tap to play!"))),
        dict(bot_lines=11, idea="shared-tool+reroute",
             stations=[cook(CHEF, -3.3, -5.0, 2), food(ONION, -3.6, -2.4), food(TOMATO, -0.6, -4.6),
                       tool(KNIFE, -0.8, -1.7), tool(PAN, 1.8, -0.2), plate(-2.8, 1.4), plate(3.3, 2.6)],
             obstacles=[wall(2.2, -3.6, -45)],
             orders=[OR, OR, TS, TS, TS, TS, OR, OR], patience=1.3, tables=(TABLE,)),
        dict(bot_lines=19, idea="shared-tool+reroute",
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
                     ("No line crosses a wall, so the onion takes the other knife. Tap to go on.",
                      "Both knives to the plate, then the chef to both crates. Tap to play!"))),
        dict(bot_lines=9, idea="crossing",
             stations=[cook(CHEF, -2.6, -5.4, 2), cook(RUNNER, 2.8, -5.2, 1), food(LETTUCE, -3.6, -3.2),
                       food(ONION, -0.8, -3.4), food(TOMATO, 2.6, -3.0), tool(KNIFE, -3.2, -0.6),
                       tool(KNIFE, -0.2, -0.2), tool(KNIFE, 3.0, -0.4), plate(-2.0, 2.6), plate(2.4, 2.8)],
             obstacles=[wall(0.6, -2.3, 0), counter(0.6, 1.2, 0)],
             orders=[GS, GS, TS, TS, GS, GS, TS]),
        dict(bot_lines=16, idea="crossing+reroute",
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
                     ("Each crate to the knife above it; the two left knives to the left plate. Tap to go on.",
                      "The chef to lettuce and onion, the runner to the tomatoes. Tap to play!"))),
        dict(bot_lines=11, idea="plate-switch",
             stations=[cook(RUNNER, -2.8, -5.2, 2), cook(CHEF, 2.8, -5.2, 2), food(FISH, -3.6, -2.8),
                       food(CHEESE, 0.4, -3.0), food(LETTUCE, -1.4, -4.4), food(ONION, 3.6, -3.0),
                       tool(PAN, -3.2, -0.6), tool(KNIFE, -1.2, -1.4), tool(KNIFE, 2.4, -0.8),
                       plate(-1.2, 2.6), plate(1.8, 2.2)],
             obstacles=[crate(-3.4, 1.6), crate(3.6, 0.8)],
             orders=[FF, GS, FF, GS, CB, GS, CB, CB], later=[CB, GS]),
        dict(bot_lines=8, idea="plate-switch+shared-tool",
             stations=[cook(CHEF, -3.4, -5.0, 2), cook(CHEF, 3.4, -5.0, 2), food(LETTUCE, -1.4, -4.4),
                       food(ONION, 1.4, -4.4), food(TOMATO, -3.6, -2.4), tool(KNIFE, -1.2, -1.6),
                       tool(KNIFE, 1.4, -1.6), plate(0.4, 2.2)],
             obstacles=[wall(-2.4, 1.2, 30), crate(3.6, -2.6), crate(3.2, 1.4)], tables=(TABLE,),
             orders=[TS, TS, TS, GS, GS, GS, GS], later=[GS]),
    ],
    # A line cannot pass over a third station: the station in the way sends the line elsewhere.
    6: [
        dict(idea="lesson",
             stations=[cook(RUNNER, 1.2, -5.2, 2), food(NOODLES, -3.0, -3.4), food(EGG, 0.2, -2.2),
                       tool(POT, 3.0, -1.0), tool(POT, -3.2, 0.2), plate(-1.6, 2.8), plate(2.6, 2.6)],
             orders=[NS, NS, BE, NS, BE, BE],
             lesson=("New: a line cannot pass over another station. Tap to go on.",
                     [("noodles1", "pot2", "The eggs stand in the way of the far pot: boil the noodles in this one!")],
                     ("Eggs to the other pot, each pot to its nearest plate. Tap to go on.",
                      "Send the runner to the noodles and the eggs. Tap to play!"))),
        # Not yet a puzzle: working back from the plate finds the crossed pots by itself.
        dict(bot_lines=10, idea="",
             stations=[cook(CHEF, -3.2, -5.2, 2), cook(RUNNER, 3.2, -5.2, 1), food(EGG, -1.2, -3.6),
                       food(NOODLES, 1.4, -3.8), food(FISH, 3.6, -2.6), tool(POT, -3.6, -0.2),
                       tool(POT, 0.2, -1.2), tool(PAN, 3.0, 0.2), plate(-3.0, 1.4), plate(-0.4, 2.2),
                       plate(3.0, 2.8)],
             obstacles=[counter(1.8, -0.8, 60), crate(-1.9, -2.9)],
             orders=[NS, BE, BE, NS, BE, FF, BE, NS], patience=1.2),
        dict(bot_lines=9, idea="crossing+shared-tool",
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
                     ("Send the chef to the tomatoes. Tap to go on.",
                      "Once they show 2, draw them to the knife too; knife to the other plate. Tap to play!"))),
        dict(bot_lines=9, idea="shared-ingredient",
             stations=[cook(RUNNER, 3.2, -5.4, 2), food(ONION, 0.6, -3.2), food(LETTUCE, -3.4, -3.0),
                       tool(KNIFE, -1.2, -1.6), tool(KNIFE, 2.6, -1.6), tool(PAN, 2.2, 0.8), tool(KNIFE, -3.6, -0.4),
                       plate(-2.6, 1.6), plate(0.6, 2.8)],
             obstacles=[wall(-0.4, 1.0, 45)],
             orders=[OR, OR, GS, GS, OR, GS, OR], later=[OR, GS]),
        dict(bot_lines=6, idea="shared-ingredient+shared-tool", tables=(TABLE, TABLE, TABLE),
             stations=[cook(CHEF, -3.0, -5.4, 2), cook(RUNNER, 3.0, -5.4, 2), food(FISH, 0.0, -4.0),
                       food(CHEESE, -3.4, -2.6), tool(PAN, 0.0, -1.4), plate(-3.0, 0.8), plate(-0.8, 2.8),
                       plate(3.0, 1.4)],
             obstacles=[counter(2.2, -2.6, 45), counter(-1.8, -1.0, -45)],
             orders=[SU, FF, CB, FF, SU, CB, FF, SU, CB], later=[SU, FF, CB]),
    ],
    # Breakfast: toast, fried egg and melted cheese; an oven takes one kind, so it needs two.
    8: [
        dict(idea="lesson", unlocked=BR, patience=1.3,
             stations=[cook(CHEF, 1.2, -5.4, 4), food(BREAD, -3.4, -3.6), food(EGG, 0.0, -3.4),
                       food(CHEESE, 3.4, -3.6), tool(OVEN, -3.0, -1.2), tool(PAN, 0.0, -1.2),
                       tool(KNIFE, 3.0, -1.4), tool(GRILL, -2.6, 1.2), tool(OVEN, 2.8, 0.8), plate(0.0, 2.6)],
             orders=[BR, BR, BR],
             lesson=("New: breakfast is toast, a fried egg and melted cheese. Tap to go on.",
                     [("bread1", "oven1", "Bake the bread: drag it to the oven!")],
                     ("An oven takes one kind of food, so the cheese has its own. Tap to go on.",
                      "Send the chef to all three crates, then up each column to the plate. Tap to play!"))),
        dict(bot_lines=11, idea="crossing",
             stations=[cook(CHEF, -2.0, -5.4, 4), cook(RUNNER, 2.4, -5.2, 1), food(BREAD, -3.6, -3.2),
                       food(EGG, -0.8, -3.6), food(CHEESE, 1.6, -3.4), tool(KNIFE, 3.4, -1.2),
                       tool(OVEN, -3.4, -0.6), tool(PAN, 0.4, -1.4), tool(OVEN, 1.8, 0.8),
                       tool(GRILL, -1.0, 1.4), plate(-0.2, 3.0)],
             obstacles=[wall(-2.2, -1.9, 60), wall(3.4, 1.0, 90)],
             orders=[BR, BR, BR, BR], tables=(TABLE,)),
        # Not yet a puzzle: the egg's second line comes in time for the obvious drawing.
        dict(bot_lines=15, idea="",
             stations=[cook(CHEF, 0.0, -5.4, 4), cook(RUNNER, 3.4, -5.2, 1), food(CHEESE, -3.6, -2.4),
                       food(EGG, 0.0, -3.6), food(BREAD, 3.6, -2.8), tool(POT, -1.6, -1.6),
                       tool(KNIFE, -2.6, 0.2), tool(PAN, 0.6, -1.4), tool(OVEN, 3.0, -0.4), tool(OVEN, -3.4, 1.8),
                       tool(GRILL, 1.4, 0.8), plate(0.0, 2.8), plate(-1.8, 2.2)],
             obstacles=[wall(3.4, 1.6, 60), counter(1.8, 2.8, 0)], tables=(TABLE,),
             orders=[BR, BE, BR, BE, BR, BE], later=[BR, BE]),
    ],
    # A one-line cook: cut its line and draw it again as the orders change.
    9: [
        dict(idea="lesson", patience=1.3,
             stations=[cook(CHEF, 0.0, -4.8, 1), food(TOMATO, -3.0, -3.0), food(CHEESE, 3.0, -3.0),
                       plate(-2.6, 2.2), plate(2.6, 2.2)],
             obstacles=[counter(0.0, -0.8, 90)],
             orders=[FT, FT, CB, CB, FT, CB],
             lesson=("New: this chef has one line only. Cut and redraw it. Tap to go on.",
                     [("chef1", "tomato1", "Send the chef to the tomatoes first!")],
                     ("Each crate to the plate above it. Tap to go on.",
                      "After two tomatoes, cut his line and send him to the cheese. Tap to play!"))),
        dict(bot_lines=22, idea="one-line-cook+reroute",
             stations=[cook(CHEF, -1.0, -5.2, 1), cook(RUNNER, 3.2, -4.6, 1), food(POTATO, -3.6, -3.4),
                       food(FISH, 1.0, -3.2), food(TOMATO, -1.6, -1.4), tool(KNIFE, -3.4, -0.6),
                       tool(PAN, -1.8, 1.0), plate(-2.8, 2.8), plate(2.8, 1.0), plate(0.8, 3.0)],
             obstacles=[crate(3.6, -1.6)],
             orders=[FR, SU, FT, SU, FR, FT, SU, FR], later=[SU, FR, FT], patience=1.2, tables=(TABLE,)),
        dict(bot_lines=7, idea="one-line-cook+shared-tool",
             stations=[cook(RUNNER, -3.4, -5.2, 1), cook(CHEF, 3.4, -5.2, 1), food(NOODLES, -1.2, -3.2),
                       food(EGG, 1.2, -3.8), food(FISH, 3.6, -2.6), tool(POT, 0.0, -1.2),
                       plate(-3.0, 1.2), plate(3.0, 1.4)],
             obstacles=[wall(-2.6, -1.6, 20), wall(1.6, 0.6, -20), crate(2.2, -4.6)],
             orders=[NS, NS, SU, SU, BE, BE, SU, BE], later=[SU, BE], patience=1.3),
    ],
    # Too few tools for every chain at once: three knife jobs, two knives; follow the orders.
    10: [
        dict(bot_lines=12, idea="few-tools",
             stations=[cook(CHEF, -2.0, -5.4, 2), cook(RUNNER, 2.0, -5.4, 2), food(TOMATO, -3.6, -3.2),
                       food(LETTUCE, 0.0, -3.8), food(ONION, 3.6, -3.2), tool(KNIFE, -1.6, -1.0),
                       tool(KNIFE, 1.6, -1.0), plate(-2.6, 2.2), plate(2.6, 2.2)],
             obstacles=[counter(0.0, 2.6, 0)], tables=(TABLE,),
             orders=[TS, TS, GS, GS, GS, TS, TS]),
        dict(bot_lines=10, idea="few-tools+shared-tool",
             stations=[cook(CHEF, 0.0, -5.4, 4), cook(RUNNER, 3.6, -4.6, 1), food(POTATO, -3.4, -3.8),
                       food(ONION, -1.0, -3.2), food(LETTUCE, 2.6, -3.6), tool(KNIFE, -2.6, -1.0),
                       tool(KNIFE, 1.2, -1.2), tool(KNIFE, 3.6, -1.6), tool(PAN, -0.6, 1.0),
                       plate(-3.2, 2.6), plate(2.8, 1.6)],
             obstacles=[wall(3.4, 1.4, 75)],
             orders=[FR, FR, GS, GS, OR, OR, GS, FR], later=[GS, FR], tables=(TABLE,)),
        dict(bot_lines=11, idea="few-tools+crossing+reroute",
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
                     ("Bread to the oven, meat to the grill, cheese to the knife. Tap to go on.",
                      "Oven, grill and knife to the plate. Tap to go on.",
                      "The chef to bread, meat and lettuce; the runner to the cheese. Tap to play!"), "plate1", "plate1")),
        dict(bot_lines=29, idea="shared-tool+reroute", tables=(TABLE,),
             stations=[cook(CHEF, -3.4, -5.4, 4), cook(RUNNER, 3.4, -5.4, 2), food(BREAD, -3.6, -2.8),
                       food(MEAT, -1.2, -4.0), food(LETTUCE, 1.2, -4.0), food(CHEESE, 2.2, -2.6),
                       food(TOMATO, 3.6, -1.0), tool(OVEN, -3.4, -0.4), tool(GRILL, -1.0, -1.6),
                       tool(KNIFE, 1.4, -1.2), plate(-1.6, 2.6), plate(2.4, 2.4)],
             obstacles=[crate(-3.6, 1.4)],
             orders=[BU, BU, TS, TS, BU, TS], patience=1.2),
        # Not yet a puzzle: with a moment to look, the obvious drawing gets the fries out before the burgers.
        dict(bot_lines=27, idea="", tables=(TABLE,),
             stations=[cook(CHEF, -1.2, -5.6, 4), cook(RUNNER, 2.0, -5.6, 2), food(POTATO, -3.6, -3.4),
                       food(BREAD, -1.8, -3.6), food(MEAT, 0.0, -3.8), food(CHEESE, 1.8, -3.6),
                       food(LETTUCE, 3.8, -1.6), tool(PAN, -3.4, -0.4), tool(KNIFE, -1.2, -1.2),
                       tool(OVEN, 0.6, -0.2), tool(GRILL, 2.0, -1.4), plate(-2.4, 2.6), plate(1.4, 2.4)],
             obstacles=[wall(3.8, 2.4, -60), crate(-0.6, 3.0)],
             orders=[FR, FR, BU, BU, FR, BU], patience=1.2),
    ],
}



def kit(cooks, foods, tools, plates):
    """What a kitchen holds, for the layout: cooks as (kind, power), ingredients, tools, plate count."""
    return dict(cooks=cooks, foods=foods, tools=tools, plates=plates)


# From day 12 on the stations are laid out from a kit and a shape (tools/levels/layout.py); the seed
# of each board's layout is the one tools/levels/search.py found (tools/levels/seeds.json).
C1, C2, C4 = (CHEF, 1), (CHEF, 2), (CHEF, 4)
R1, R2, R4 = (RUNNER, 1), (RUNNER, 2), (RUNNER, 4)
A0, A1, A2 = (APPRENTICE, 0), (APPRENTICE, 1), (APPRENTICE, 2)
DAYS.update({
    # Stir fry: meat strips and fried noodles; a pan takes one kind, so it needs two pans.
    12: [
        dict(idea="lesson", unlocked=SF, shape="arc", kit=kit([C4], [MEAT, NOODLES], [KNIFE, PAN, POT, PAN], 1),
             orders=[SF, SF, SF],
             lesson=("New: stir fry. A pan takes one kind: meat and noodles need a pan each. Tap to go on.",
                     [("meat1", "knife1", "Cut the meat: drag it to the knife!")],
                     ("Knife to a pan; noodles to the pot, pot to the other pan. Tap to go on.",
                      "Both pans to the plate, and the chef to both crates. Tap to play!"))),
        dict(bot_lines=14, idea="shared-tool+reroute", shape="diagonal", tables=(TABLE,), patience=1.1,
             kit=kit([C4, R1], [MEAT, NOODLES], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, NS, NS, NS, SF, SF]),
        dict(bot_lines=18, idea="few-tools+reroute", shape="rooms", tables=(TABLE,), patience=1.1,
             kit=kit([C4, R1], [MEAT, NOODLES, FISH], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, FF, FF, FF, SF]),
    ],
    # Onion soup: knife, pan, then pot: three tools in a row, each shared with a dish of its own.
    13: [
        dict(idea="lesson", unlocked=OS, shape="vee", kit=kit([C2], [ONION], [KNIFE, PAN, POT], 1),
             orders=[OS, OS, OS],
             lesson=("New: onion soup: knife, then pan, then pot. Tap to go on.",
                     [("onion1", "knife1", "Chop the onion: drag it to the knife!")],
                     ("Knife to pan, pan to pot, pot to plate. Tap to go on.",
                      "Then send the chef to the onions. Tap to play!"))),
        dict(bot_lines=10, idea="shared-tool+reroute", shape="island", tables=(TABLE,), patience=1.1,
             kit=kit([C2, R1], [ONION, TOMATO], [KNIFE, PAN, POT], 2),
             orders=[OR, OR, OS, OS, OR, OS]),
        dict(bot_lines=18, idea="few-tools+reroute", shape="zigzag", tables=(TABLE,), patience=1.1,
             kit=kit([C2, R2], [ONION, NOODLES, EGG], [KNIFE, PAN, POT], 3),
             orders=[NS, NS, OS, OS, BE, BE, OS]),
    ],
    14: [
        dict(bot_lines=27, idea="crossing+shared-tool", shape="corner", tables=(TABLE,), patience=1.1,
             kit=kit([C4, R1], [BREAD, MEAT, LETTUCE, CHEESE, TOMATO], [OVEN, GRILL, KNIFE], 2),
             orders=[BU, BU, TS, TS, BU, TS]),
        dict(bot_lines=22, idea="few-tools+reroute", shape="ring", tables=(TABLE,), patience=1.1,
             kit=kit([C2, R2], [LETTUCE, ONION, TOMATO, POTATO], [KNIFE, KNIFE, PAN], 2),
             orders=[GS, GS, FR, FR, TS, TS, GS]),
        dict(bot_lines=20, idea="shared-tool+one-line-cook", shape="arc", tables=(TABLE,), patience=1.05,
             kit=kit([C1, R1], [FISH, POTATO, CHEESE], [KNIFE, PAN], 2),
             orders=[FF, FF, FR, FR, CB, CB, FF]),
    ],
    # A cook's line into another cook: each cook that arrives adds power, and power adds lines.
    15: [
        dict(idea="lesson", shape="diagonal", kit=kit([A1, R1], [TOMATO, EGG], [POT], 2),
             orders=[FT, BE, FT, BE, FT],
             lesson=("New: a cook's line into a cook adds power; at 2 it sends two lines. Tap to go on.",
                     [("runner1", "apprentice1", "Send the runner to the apprentice!")],
                     ("Once he shows 2, send him to both crates. Tap to go on.",
                      "Tomatoes go raw to a plate; eggs to the pot, pot to the other plate. Tap to play!"),
                     "apprentice1", "apprentice1")),
        dict(bot_lines=22, idea="cook-to-cook", shape="rooms", tables=(TABLE,), patience=1.05,
             kit=kit([A1, R1], [TOMATO, POTATO, EGG], [KNIFE, PAN, POT], 2),
             orders=[TS, FR, TS, BE, FR, TS]),
        dict(bot_lines=20, idea="cook-to-cook+shared-tool", shape="vee", tables=(TABLE,), patience=1.05,
             kit=kit([A1, R1], [ONION, POTATO, TOMATO], [KNIFE, PAN], 2),
             orders=[OR, OR, FR, FR, FT, OR]),
    ],
    16: [
        dict(bot_lines=18, idea="few-tools+crossing", shape="zigzag", tables=(TABLE,), patience=1.0,
             kit=kit([C2, R2], [LETTUCE, ONION, TOMATO], [KNIFE, KNIFE], 2),
             orders=[GS, GS, TS, TS, GS, TS]),
        dict(bot_lines=24, idea="shared-tool+reroute", shape="ring", tables=(TABLE,), patience=1.0,
             kit=kit([C4, R1], [MEAT, NOODLES, EGG], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, BE, BE, SF, BE]),
        dict(bot_lines=19, idea="one-line-cook+reroute", shape="corner", tables=(TABLE,), patience=1.0,
             kit=kit([C1, R1], [TOMATO, FISH, POTATO], [KNIFE, PAN], 3),
             orders=[TS, TS, FF, FR, FR, FF, TS]),
    ],
    # One-line cooks, one of them slow, and tools to share between them.
    17: [
        dict(bot_lines=15, idea="one-line-cook+shared-tool", shape="ring", tables=(TABLE,), patience=1.0,
             kit=kit([C1, A1], [NOODLES, EGG, TOMATO], [POT], 2),
             orders=[NS, NS, BE, BE, FT, NS]),
        dict(bot_lines=12, idea="one-line-cook+shared-tool", shape="arc", tables=(TABLE,), patience=1.0,
             kit=kit([R1, A1], [ONION, TOMATO], [KNIFE, PAN], 2),
             orders=[OR, OR, TS, TS, OR, TS]),
        dict(bot_lines=20, idea="one-line-cook+few-tools", shape="diagonal", tables=(TABLE,), patience=1.0,
             kit=kit([C1, A1], [LETTUCE, ONION, FISH], [KNIFE, KNIFE, PAN], 2),
             orders=[GS, GS, FF, FF, GS, FF]),
    ],
    # Club sandwich: four parts, two of them through a knife, so it wants two knives.
    18: [
        dict(idea="lesson", unlocked=CL,
             stations=[cook(CHEF, -1.6, -5.4, 4), cook(RUNNER, 2.4, -5.2, 2), food(BREAD, -3.6, -3.4),
                       food(EGG, -1.2, -3.6), food(TOMATO, 1.4, -3.6), food(ONION, 3.8, -1.2),
                       tool(OVEN, -3.6, -1.2), tool(KNIFE, -2.2, 0.6), tool(POT, -0.6, -1.4), tool(KNIFE, 0.2, 0.2),
                       tool(GRILL, 2.4, -1.0), plate(0.0, 2.6)],
             obstacles=[counter(2.8, 2.2, 0)],
             orders=[CL, CL],
             lesson=("New: club sandwich: toast and egg both sliced, a knife each. Tap to go on.",
                     [("onion1", "plate1", "Raw onion goes straight on: drag it to the plate!")],
                     ("Bread: oven, knife, plate. Egg: pot, the other knife, plate. Tap to go on.",
                      "Tomato: grill, plate. Chef to bread, egg, tomato; runner to onion. Tap to play!"))),
        dict(bot_lines=25, idea="shared-tool+reroute", shape="rooms", tables=(TABLE,), patience=1.0,
             kit=kit([C4, R2], [BREAD, EGG, ONION, TOMATO, NOODLES], [OVEN, KNIFE, POT, KNIFE, GRILL], 2),
             orders=[CL, CL, NS, NS, CL]),
        dict(bot_lines=23, idea="few-tools+reroute", shape="island", tables=(TABLE,), patience=1.0,
             kit=kit([C4, R2], [BREAD, EGG, ONION, TOMATO], [OVEN, KNIFE, POT, KNIFE, GRILL], 2),
             orders=[TS, TS, CL, CL, TS]),
    ],
    19: [
        dict(bot_lines=18, idea="cook-to-cook+reroute", shape="zigzag", tables=(TABLE,), patience=0.95,
             kit=kit([C1, R1], [POTATO, ONION, TOMATO], [KNIFE, PAN], 2),
             orders=[FR, FR, OR, OR, TS, TS, FR]),
        dict(bot_lines=12, idea="cook-to-cook+few-tools", shape="corner", tables=(TABLE,), patience=0.95,
             kit=kit([A1, R1], [LETTUCE, ONION, TOMATO], [KNIFE, KNIFE], 2),
             orders=[TS, TS, GS, GS, GS, TS]),
        dict(bot_lines=36, idea="crossing+few-tools", shape="ring", tables=(TABLE,), patience=0.95,
             kit=kit([C4, R1], [BREAD, EGG, CHEESE, FISH], [OVEN, GRILL, PAN, KNIFE, OVEN], 2),
             orders=[BR, BR, FF, FF, BR]),
    ],
    20: [
        dict(bot_lines=17, idea="shared-tool+one-line-cook", shape="vee", tables=(TABLE,), patience=0.95,
             kit=kit([C1, R1], [NOODLES, EGG, FISH], [POT], 2),
             orders=[NS, NS, BE, SU, BE, SU, NS]),
        dict(bot_lines=20, idea="few-tools+reroute", shape="arc", tables=(TABLE,), patience=0.95,
             kit=kit([C4, R2], [MEAT, NOODLES, ONION], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, OS, OS, SF]),
        dict(bot_lines=20, idea="one-line-cook+shared-tool", shape="zigzag", tables=(TABLE,), patience=0.95,
             kit=kit([R1, A1], [POTATO, FISH, TOMATO], [KNIFE, PAN], 2),
             orders=[FR, FR, FF, FF, FT, FR]),
    ],
    # A long table seats four at once: more orders to follow together.
    21: [
        dict(idea="lesson", shape="corner", tables=(LONG_TABLE,), kit=kit([C2], [TOMATO], [KNIFE], 1),
             orders=[TS, TS, TS, TS, TS, TS],
             lesson=("New: a long table seats four guests at once. Tap to go on.",
                     [("chef1", "tomato1", "Send the chef to the tomatoes!"),
                      ("tomato1", "knife1", "Slice them: drag to the knife!"),
                      ("knife1", "plate1", "And the knife to the plate!")],
                     "One chain feeds all four, one by one. Tap to play!", "chef1", "plate1")),
        dict(bot_lines=21, idea="shared-tool+reroute", shape="vee", tables=(LONG_TABLE, LONG_TABLE), patience=0.95,
             kit=kit([C4, R2], [BREAD, MEAT, LETTUCE, CHEESE, POTATO], [OVEN, GRILL, KNIFE, PAN], 2),
             orders=[BU, BU, FR, FR, BU, FR, BU, FR]),
        dict(bot_lines=15, idea="few-tools", shape="diagonal", tables=(TABLE,), patience=0.95,
             kit=kit([C1, A1], [LETTUCE, ONION, TOMATO], [KNIFE, KNIFE], 2),
             orders=[GS, GS, TS, TS, GS]),
    ],
    # The menu changes twice in a board: three phases, each asking for the kitchen to be redrawn.
    22: [
        dict(bot_lines=13, idea="shared-tool+reroute", shape="ring", tables=(TABLE,), patience=0.9,
             kit=kit([C2, R2], [POTATO, ONION, TOMATO], [KNIFE, PAN], 3),
             orders=[FR, FR, OR, OR, TS, TS, FR]),
        dict(bot_lines=15, idea="few-tools+one-line-cook", shape="zigzag", tables=(TABLE,), patience=0.9,
             kit=kit([C1, R1], [NOODLES, EGG, ONION], [POT, KNIFE, PAN], 2),
             orders=[NS, NS, BE, BE, OS, NS]),
        # Two one-line cooks for three dishes: each order moves a cook.
        dict(bot_lines=18, idea="one-line-cook+reroute", shape="diagonal", tables=(TABLE, TABLE, TABLE), patience=1.0,
             kit=kit([C1, R1], [TOMATO, NOODLES, EGG], [KNIFE, POT, POT], 3),
             orders=[TS, NS, BE, NS, TS, BE, NS, BE]),
    ],
    23: [
        # The onion crate feeds onion rings and onion soup, and fries want the same knife and pans.
        dict(bot_lines=16, idea="shared-ingredient+shared-tool", shape="arc", tables=(TABLE, TABLE), patience=0.9,
             kit=kit([C2, R2], [ONION, POTATO], [KNIFE, PAN, POT, PAN], 2),
             orders=[OR, OS, OR, FR, OS, OR, FR]),
        dict(bot_lines=22, idea="shared-tool", shape="corner", tables=(TABLE,), patience=0.9,
             kit=kit([C1, R1], [MEAT, NOODLES, FISH], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, FF, FF, SF]),
        # Three one-line cooks, and the pot that noodle soup, boiled eggs and stir fry all want.
        dict(bot_lines=17, idea="one-line-cook+shared-tool", shape="diagonal", tables=(TABLE, TABLE), patience=0.9,
             kit=kit([C1, C1, R1], [NOODLES, MEAT, EGG], [POT, KNIFE, PAN, PAN], 3),
             orders=[NS, BE, SF, NS, SF, BE, SF]),
    ],
    24: [
        dict(bot_lines=35, idea="few-tools+shared-tool", shape="island", tables=(TABLE,), patience=0.9,
             kit=kit([C4, R2], [BREAD, EGG, CHEESE, POTATO], [OVEN, GRILL, PAN, KNIFE, OVEN], 2),
             orders=[BR, FR, BR, FR, BR, FR]),
        dict(bot_lines=22, idea="one-line-cook+few-tools", shape="arc", tables=(TABLE,), patience=0.9,
             kit=kit([C1, R1], [LETTUCE, ONION, TOMATO], [KNIFE, KNIFE], 2),
             orders=[GS, GS, TS, TS, GS]),
        dict(bot_lines=18, idea="crossing+reroute", shape="arc", tables=(TABLE,), patience=0.9,
             kit=kit([C4, R1], [ONION, NOODLES, MEAT], [KNIFE, PAN, POT, PAN], 2),
             orders=[OS, OS, SF, SF, OS]),
    ],
    25: [
        dict(bot_lines=21, idea="reroute", shape="vee", tables=(TABLE,), patience=0.85,
             kit=kit([C1, A1], [POTATO, FISH, ONION], [KNIFE, PAN], 2),
             orders=[FR, FR, FF, FF, OR, FR]),
        dict(bot_lines=6, idea="shared-ingredient+reroute", shape="diagonal", tables=(TABLE, TABLE), patience=0.9,
             kit=kit([C2, R1], [TOMATO, CHEESE], [KNIFE], 3),
             orders=[FT, TS, CB, TS, FT, CB, TS, FT]),
        dict(bot_lines=17, idea="one-line-cook+few-tools", shape="arc", tables=(TABLE,), patience=0.85,
             kit=kit([R1, A1], [LETTUCE, ONION, POTATO], [KNIFE, KNIFE, PAN], 2),
             orders=[GS, GS, FR, FR, GS]),
    ],
    26: [
        dict(bot_lines=16, idea="shared-tool+reroute", shape="diagonal", tables=(TABLE,), patience=0.85,
             kit=kit([C4, R2], [ONION, MEAT, NOODLES], [KNIFE, PAN, POT, PAN], 2),
             orders=[OS, OS, SF, SF, OS]),
        dict(bot_lines=12, idea="few-tools+shared-ingredient", shape="zigzag", tables=(TABLE,), patience=0.85,
             kit=kit([C2, R2], [LETTUCE, ONION, TOMATO], [KNIFE, KNIFE, PAN, POT], 2),
             orders=[GS, GS, OS, OS, TS, GS]),
        dict(bot_lines=12, idea="one-line-cook+shared-tool", shape="rooms", tables=(TABLE,), patience=0.85,
             kit=kit([C1, R1], [FISH, POTATO, TOMATO], [KNIFE, PAN], 2),
             orders=[FF, FF, FR, FR, FT, FF]),
    ],
    27: [
        dict(bot_lines=10, idea="shared-tool+reroute", shape="rooms", tables=(TABLE,), patience=0.85,
             kit=kit([C1, R1], [ONION, TOMATO, LETTUCE], [KNIFE, PAN], 2),
             orders=[OR, OR, TS, TS, OR]),
        dict(bot_lines=26, idea="few-tools+reroute", shape="vee", tables=(TABLE,), patience=0.8,
             kit=kit([C4, R2], [BREAD, EGG, CHEESE, FISH], [OVEN, GRILL, PAN, KNIFE, OVEN], 2),
             orders=[BR, BR, FF, FF, BR]),
        dict(bot_lines=17, idea="one-line-cook+shared-tool", shape="diagonal", tables=(TABLE,), patience=0.8,
             kit=kit([C1, A1], [MEAT, NOODLES, POTATO], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, FR, FR, SF]),
    ],
    28: [
        dict(bot_lines=14, idea="shared-tool+reroute", shape="ring", tables=(TABLE,), patience=0.8,
             kit=kit([C2, R2], [ONION, POTATO, FISH], [KNIFE, PAN, POT], 3),
             orders=[OS, OS, FR, FR, FF, FF, OS]),
        # The onion crate feeds the salad and the rings, and the knives are two for three chops.
        dict(bot_lines=18, idea="shared-ingredient+few-tools", shape="zigzag", tables=(TABLE, TABLE), patience=0.8,
             kit=kit([C2, R1], [LETTUCE, ONION], [KNIFE, KNIFE, PAN], 2),
             orders=[GS, GS, OR, GS, OR, OR, GS]),
        dict(bot_lines=19, idea="few-tools+plate-switch", shape="corner", tables=(TABLE,), patience=0.8,
             kit=kit([C4, R2], [LETTUCE, ONION, BREAD, MEAT, CHEESE], [KNIFE, KNIFE, OVEN, GRILL], 2),
             orders=[GS, GS, BU, BU, GS]),
    ],
    29: [
        dict(bot_lines=21, idea="few-tools", shape="corner", tables=(TABLE,), patience=0.8,
             kit=kit([C1, A1], [NOODLES, EGG, ONION], [POT, KNIFE, PAN], 2),
             orders=[NS, NS, OS, OS, BE, NS]),
        dict(bot_lines=21, idea="shared-tool+reroute", shape="corner", tables=(TABLE,), patience=0.8,
             kit=kit([C4, R2], [MEAT, NOODLES, FISH, ONION], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, FF, OR, OR, SF]),
        dict(bot_lines=14, idea="one-line-cook+crossing", shape="ring", tables=(TABLE,), patience=0.8,
             kit=kit([R1, A1], [LETTUCE, ONION, TOMATO], [KNIFE, KNIFE], 2),
             orders=[GS, GS, FT, FT, GS]),
    ],
    30: [
        # The last rush: two long tables, two pans for three fried dishes, and the onion rings come late.
        dict(bot_lines=13, idea="few-tools+reroute", shape="zigzag", tables=(LONG_TABLE, LONG_TABLE), patience=1.1,
             kit=kit([C4, R2], [POTATO, ONION, FISH], [KNIFE, PAN, PAN], 3),
             orders=[FR, FF, FR, FF, FR, FF, OR, FF, OR, OR]),
        dict(bot_lines=14, idea="few-tools+one-line-cook", shape="diagonal", tables=(TABLE,), patience=0.8,
             kit=kit([C1, R1], [LETTUCE, ONION, POTATO], [KNIFE, KNIFE, PAN], 2),
             orders=[GS, GS, FR, FR, OR, GS]),
        dict(bot_lines=15, idea="shared-tool", shape="arc", tables=(TABLE,), patience=0.8,
             kit=kit([C1, R1], [MEAT, NOODLES, POTATO], [KNIFE, PAN, POT, PAN], 2),
             orders=[SF, SF, FR, FR, SF]),
        # The club sandwich to close: four parts, and its tomato crate feeds fresh tomatoes too.
        dict(bot_lines=20, idea="shared-ingredient", shape="corner", tables=(TABLE, TABLE), patience=1.0,
             kit=kit([C4, R2], [BREAD, EGG, ONION, TOMATO], [OVEN, KNIFE, POT, KNIFE, GRILL], 2),
             orders=[CL, FT, CL, FT, CL, FT]),
    ],
})

SEEDS = os.path.join(os.path.dirname(__file__), "seeds.json")
# The days this script writes; the others keep the boards they have until their rows are searched.
WRITTEN_DAYS = set(range(3, 12))

# Days 12 to 20.
WRITTEN_DAYS |= set(range(12, 21))

# Days 21 to 30.
WRITTEN_DAYS |= set(range(21, 31))


def resolve(name, spec, seeds=None):
    """A board's row with its stations and obstacles: as written, or laid out from its kit, shape and
    seed (the first seed whose kitchen lays out when search.py has not chosen one)."""
    if "kit" not in spec:
        return dict(spec)
    import layout
    if seeds is None:
        seeds = json.load(open(SEEDS)) if os.path.exists(SEEDS) else {}
    found = seeds.get(name, {})
    if isinstance(found, int):
        found = {"seed": found}
    if "donor" in found:
        # This slot asks another board's question in a kitchen of its own (see search.py --donor).
        day, n = (int(x) for x in found["donor"][3:].split("_"))
        spec = dict(DAYS[day][n - 1])
        spec.pop("lesson", None)
    shape, seed = found.get("shape", spec["shape"]), found.get("seed", 0)
    laid = layout.lay_out(spec["kit"], shape, seed, name) if seed else None
    while not laid and seed < 1000:
        seed += 1
        laid = layout.lay_out(spec["kit"], shape, seed, name)
    assert laid, name + ": no seed lays this kit out in this shape"
    row = {k: v for k, v in spec.items() if k not in ("kit", "shape")}
    if "patience" in found:
        row["patience"] = found["patience"]  # the pace at which the search found the bot a plan
    if "idea" in found:
        # The search keeps only the parts of the idea the simple players really fail at.
        row["idea"] = found["idea"]
    row.update(stations=laid[0], obstacles=laid[1] + list(spec.get("obstacles", ())))
    return row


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
    seeds = json.load(open(SEEDS)) if os.path.exists(SEEDS) else {}
    for day in sorted(d for d in DAYS if d in WRITTEN_DAYS):
        names = []
        for i, spec in enumerate(DAYS[day]):
            slot = "Day%d_%d" % (day, i + 1)
            # A kit whose kitchen no seed has made a puzzle the bot wins is left out of its day.
            if "kit" in spec and slot not in seeds:
                continue
            name = "Day%d_%d" % (day, len(names) + 1)
            row = resolve(slot, spec, seeds)
            row.setdefault("clock", clocks.get(name, 0))
            if "bot_lines" in row:
                row["par"] = row.pop("bot_lines") + PAR_ALLOWANCE
            # A moment to look at the kitchen before the first guest, except where a lesson holds it.
            row.setdefault("prep", 0 if row.get("lesson") else PREP_SECONDS)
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
