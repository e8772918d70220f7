#!/usr/bin/env python3
"""Which lines of a campaign board can be drawn: for every pair of stations the connection rules
allow, whether the straight line between them meets an obstacle or a third station (the floor
footprints the game tests lines against). An aid for laying out boards in tools/levels/days.py.

python3 tools/levels/reach.py [--plans] [Day4_2 ...]   (boards of the table; all when none named)
--plans: only the dishes for which no plate can take every chain at once.
"""
import math
import os
import sys

import board_writer as bw
import days

STATION_RADIUS = 0.8  # a station's collider where it meets the floor (0.67), with room to spare
SIZES = {"Wall": (3.0, 0.4), "Counter": (1.6, 1.1), "Crate": (1.25, 1.25)}
ALLOWED = {("cook", "cook"), ("cook", "food"), ("food", "tool"), ("food", "plate"), ("tool", "tool"), ("tool", "plate")}


def segment_hits_circle(a, b, c, r):
    ax, az = a
    bx, bz = b
    cx, cz = c
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((cx - ax) * dx + (cz - az) * dz) / length2))
    px, pz = ax + t * dx, az + t * dz
    return math.hypot(px - cx, pz - cz) < r


def segment_hits_box(a, b, centre, size, turn):
    # Into the box's frame (a turn about the vertical axis), then a slab test.
    angle = math.radians(turn)
    cos, sin = math.cos(angle), math.sin(angle)

    def local(p):
        x, z = p[0] - centre[0], p[1] - centre[1]
        return (x * cos - z * sin, x * sin + z * cos)

    (ax, az), (bx, bz) = local(a), local(b)
    hx, hz = size[0] / 2, size[1] / 2
    t0, t1 = 0.0, 1.0
    for p, d, h in ((ax, bx - ax, hx), (az, bz - az, hz)):
        if abs(d) < 1e-9:
            if abs(p) > h:
                return False
            continue
        ta, tb = (-h - p) / d, (h - p) / d
        t0, t1 = max(t0, min(ta, tb)), min(t1, max(ta, tb))
        if t0 > t1:
            return False
    return True


def blockers(spec, i, j):
    st = spec["stations"]
    a, b = (st[i][2], st[i][3]), (st[j][2], st[j][3])
    found = []
    for k, s in enumerate(st):
        if k not in (i, j) and segment_hits_circle(a, b, (s[2], s[3]), STATION_RADIUS):
            found.append(k)
    for kind, x, z, turn in spec.get("obstacles", ()):
        if segment_hits_box(a, b, (x, z), SIZES[kind], turn):
            found.append(kind)
    return found


def report(name, spec):
    nodes = bw.station_nodes(spec["stations"])
    st = spec["stations"]
    print("== %s  (%s)" % (name, spec.get("idea", "")))
    for i, s in enumerate(st):
        for j, t in enumerate(st):
            if i == j or (s[0], t[0]) not in ALLOWED:
                continue
            if s[0] == "tool" and t[0] == "tool" and s[1] == t[1]:
                continue
            hit = blockers(spec, i, j)
            if hit:
                why = ", ".join(nodes[k]["name"] if isinstance(k, int) else k for k in hit)
                print("  %-10s -> %-10s blocked by %s" % (nodes[i]["name"], nodes[j]["name"], why))
    for i, s in enumerate(st):
        for j in range(i + 1, len(st)):
            t = st[j]
            if math.hypot(s[2] - t[2], s[3] - t[3]) < 1.5:
                print("  CLOSE: %s and %s" % (nodes[i]["name"], nodes[j]["name"]))


def main():
    wanted = [a for a in sys.argv[1:] if not a.startswith("-")]
    quiet = "--plans" in sys.argv  # only the dishes no plate can take
    nodes = catalogue()
    for day in sorted(days.DAYS):
        for n, spec in enumerate(days.DAYS[day]):
            name = "Day%d_%d" % (day, n + 1)
            if not wanted or name in wanted:
                spec = days.resolve(name, spec)
                if not quiet:
                    report(name, spec)
                check(name, spec, nodes)



def catalogue():
    import json
    import re
    with open(os.path.join(os.path.dirname(__file__), "..", "..", "content", "Properties.json")) as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)["nodes"]


def chain_tools(nodes, entry):
    """The tools an ingredient goes through for a recipe entry, first one first."""
    forms = nodes["ingredients"][entry["ingredientIndex"]]["productForms"]
    tools, f = [], entry["formIndex"]
    while f > 0:
        tools.append(forms[f]["toolName"])
        f = forms[f]["enteringIndex"]
    return list(reversed(tools))


def dish_plans(spec, nodes):
    """For every dish the board orders, whether one plate can take all its chains at once, each chain
    on its own tools, every line clear, and a cook that reaches each ingredient."""
    st = spec["stations"]
    clear = lambda i, j: not blockers(spec, i, j)
    out = []
    for dish in sorted(set(spec["orders"])):
        food = nodes["foods"][dish]
        entries = []
        for e in food["foodIngredients"]:
            if e not in entries:
                entries.append(e)
        found = None
        for p, ps in enumerate(st):
            if ps[0] != "plate":
                continue

            def place(k, used):
                if k == len(entries):
                    return []
                tools = chain_tools(nodes, entries[k])

                def walk(target, step, used):
                    if step == 0:
                        for i, s in enumerate(st):
                            if s[0] == "food" and s[1] == entries[k]["ingredientIndex"] and clear(i, target) and \
                                    any(c[0] == "cook" and clear(j, i) for j, c in enumerate(st)):
                                rest = place(k + 1, used)
                                if rest is not None:
                                    return [i] + rest
                        return None
                    name = tools[step - 1]
                    for i, s in enumerate(st):
                        if s[0] == "tool" and bw.TOOL_NAMES[s[1]] == name and i not in used and clear(i, target):
                            r = walk(i, step - 1, used | {i})
                            if r is not None:
                                return [i] + r
                    return None
                return walk(p, len(tools), used)
            r = place(0, frozenset())
            if r is not None:
                found = p
                break
        out.append((food["name"], found))
    return out


def check(name, spec, nodes):
    names = [n["name"] for n in bw.station_nodes(spec["stations"])]
    bad = [(dish, p) for dish, p in dish_plans(spec, nodes) if p is None]
    for dish, _ in bad:
        print("  %s: NO PLATE can take all of %s" % (name, dish))
    return not bad


if __name__ == "__main__":
    main()
