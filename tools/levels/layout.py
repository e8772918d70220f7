"""Lays a kitchen out from what it holds, a shape and a seed, the same way every time: cooks at the
back, ingredients before them, tools in the middle, plates at the front, each band bent by the
shape (an arc, a diagonal, two rooms, a ring of counters...) and jittered by the seed, with the
shape's obstacles. tools/levels/search.py finds, for each board of the table, a seed whose kitchen
the bot wins and the simple players lose; the table keeps that seed.
"""
import math
import random

import board_writer as bw

X_MIN, X_MAX = -3.8, 3.8
Z_BACK, Z_FRONT = -5.6, 3.2
MIN_GAP = 1.55  # between two stations' centres, so each is picked on its own


def _band_xs(n, rng, spread=3.6):
    if n == 1:
        return [rng.uniform(-1.2, 1.2)]
    xs = [-spread + 2 * spread * i / (n - 1) for i in range(n)]
    return [x + rng.uniform(-0.35, 0.35) for x in xs]


# Each shape: how a band's z bends with x, and the obstacles it puts down.
def _shape(name, rng):
    flip = rng.choice([1, -1])
    if name == "arc":  # the bands bow towards the front in the middle
        return (lambda x, z: z + 0.9 * (1 - (x / 3.8) ** 2) * (1 if z < 0 else 0.4)), [bw.counter(0.0, -2.3, 0)] if rng.random() < 0.5 else [bw.crate(0.0, 3.2)]
    if name == "diagonal":  # everything slants; a wall runs along the slant
        return (lambda x, z: z + 0.35 * flip * x), [bw.wall(-1.6 * flip, 0.4, -20 * flip)]
    if name == "rooms":  # a wall splits the front from one side
        return (lambda x, z: z), [bw.wall(0.2 * flip, 1.4, 90), bw.crate(3.4 * flip, 0.6)]
    if name == "ring":  # counters round the middle
        return (lambda x, z: z + (0.5 if abs(x) > 2.5 else 0.0)), [bw.counter(-1.7, 0.9, 0), bw.counter(1.7, 0.9, 0)]
    if name == "vee":  # the bands dip in the middle, walls make a V
        return (lambda x, z: z - 0.6 * (1 - abs(x) / 3.8)), [bw.wall(-2.9, 3.9, 30), bw.wall(2.9, 3.9, -30)]
    if name == "island":  # a crate island in the middle
        return (lambda x, z: z + (0.4 if abs(x) < 1.2 else 0.0)), [bw.crate(0.0, -2.3)]
    if name == "zigzag":
        return (lambda x, z: z + 0.5 * math.sin(x * 1.4) * flip), [bw.wall(-2.6 * flip, -2.3, 0), bw.counter(2.8 * flip, 0.9, 0)]
    if name == "corner":  # an L of walls in one corner
        return (lambda x, z: z + 0.25 * flip * x), [bw.wall(4.3 * flip, 2.6, 90), bw.wall(2.6 * flip, 4.2, 0)]
    return (lambda x, z: z), []


SIZES = {"Wall": (3.0, 0.4), "Counter": (1.6, 1.1), "Crate": (1.25, 1.25)}


def _clear_of(point, obstacles, margin=0.8):
    """Whether a station here keeps margin from every obstacle's footprint."""
    for kind, x, z, turn in obstacles:
        a = math.radians(turn)
        dx, dz = point[0] - x, point[1] - z
        lx, lz = dx * math.cos(a) - dz * math.sin(a), dx * math.sin(a) + dz * math.cos(a)
        hx, hz = SIZES[kind][0] / 2, SIZES[kind][1] / 2
        ox, oz = max(abs(lx) - hx, 0.0), max(abs(lz) - hz, 0.0)
        if math.hypot(ox, oz) < margin:
            return False
    return True


def lay_out(kit, shape, seed, board=""):
    """kit: dict(cooks=[(kind, power)], foods=[ingredient], tools=[tool], plates=n). The stations and
    obstacles of the kitchen, or None when the seed puts stations too close or on an obstacle. The
    board's name goes into the random draw, so two boards with kits of one size, one shape and one
    seed still get kitchens of their own."""
    rng = random.Random("%s/%s/%d" % (board, shape, seed))
    bend, obstacles = _shape(shape, rng)
    bands = [("cook", kit["cooks"], -5.3), ("food", kit["foods"], -3.5), ("tool", kit["tools"], -1.0),
             ("plate", [0] * kit["plates"], 2.5)]
    stations = []
    placed = []
    for kind, items, z0 in bands:
        order = list(items)
        rng.shuffle(order)
        # Many tools or foods take two rows.
        rows = [order] if len(order) <= (4 if kind == "tool" else 5) else [order[::2], order[1::2]]
        for r, row in enumerate(rows):
            zr = z0 + (1.3 * r if kind in ("food", "tool") else 0)
            xs = _band_xs(len(row), rng, 3.6 if len(row) > 2 else 2.6)
            for k, (item, x0) in enumerate(zip(row, xs)):
                # Tools stand staggered, so a line from one tool to the next passes no third one.
                stagger = (0.8 if k % 2 else -0.5) if kind == "tool" and len(rows) == 1 else 0.0
                spot = None
                for _ in range(12):  # a few tries round the band's place for a free spot
                    x = max(X_MIN, min(X_MAX, x0 + rng.uniform(-0.5, 0.5)))
                    z = max(Z_BACK, min(Z_FRONT, bend(x, zr + stagger) + rng.uniform(-0.45, 0.45)))
                    x, z = round(x, 1), round(z, 1)
                    if _clear_of((x, z), obstacles) and all(math.hypot(x - px, z - pz) >= MIN_GAP for px, pz in placed):
                        spot = (x, z)
                        break
                if not spot:
                    return None
                placed.append(spot)
                x, z = spot
                if kind == "cook":
                    stations.append(bw.cook(item[0], x, z, item[1]))
                elif kind == "food":
                    stations.append(bw.food(item, x, z))
                elif kind == "tool":
                    stations.append(bw.tool(item, x, z))
                else:
                    stations.append(bw.plate(x, z))
    return stations, list(obstacles)
