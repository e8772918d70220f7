#!/usr/bin/env python3
"""Draws the browser game's home-screen icons: the game's logo, a chef's hat on tomato red (the
page icon's picture). Plain Python (zlib for the PNG), no image library. Writes, into OUTDIR, the sizes phones ask for:
  icon-180.png (iOS home screen), icon-192.png and icon-512.png (Android, any purpose, rounded
  corners) and icon-maskable-512.png (full bleed; everything that matters inside the middle 80%).
Usage: make_icons.py OUTDIR"""
import math
import os
import struct
import sys
import zlib

RED = (232, 85, 61)
WHITE = (255, 255, 255)
BAND = (224, 220, 212)


def rounded_box(px, py, half, radius):
    """Signed distance to a square of half-size `half` with corners rounded by `radius`."""
    qx = abs(px) - half + radius
    qy = abs(py) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def rounded_rect(px, py, cx, cy, hw, hh, radius):
    qx = abs(px - cx) - hw + radius
    qy = abs(py - cy) - hh + radius
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - dx * t, py - ay - dy * t) - r


def shapes(maskable):
    """(signed distance function, colour, opacity) from the back to the front. The picture is the
    game's logo, the chef's hat of game/art/icons.cpp (as the page icon draws it), laid out on a
    128-unit square and mapped to the icon's half-widths (-1..1, y down)."""
    # A maskable icon is cut to a circle or a squircle by the phone: the hat keeps to the middle.
    scale = 0.8 if maskable else 1.0

    def at(x, y):
        return (x - 64.0) / 64.0 * scale, (y - 64.0) / 64.0 * scale

    def units(v):
        return v / 64.0 * scale

    if maskable:
        yield (lambda x, y: -1.0), RED, 1.0
    else:
        yield (lambda x, y: rounded_box(x, y, 1.0, 0.36)), RED, 1.0
        ring = units(52.0)
        yield (lambda x, y: abs(math.hypot(x, y) - ring) - units(1.5)), WHITE, 0.55
    for cx, cy, r in [(42, 54, 17), (64, 42, 22), (86, 54, 17)]:
        (ux, uy), ur = at(cx, cy), units(r)
        yield (lambda x, y, ux=ux, uy=uy, ur=ur: circle(x, y, ux, uy, ur)), WHITE, 1.0
    (bx, by) = at(64, 71)
    yield (lambda x, y: rounded_rect(x, y, bx, by, units(22), units(15), units(4))), WHITE, 1.0
    (cx, cy) = at(64, 91)
    yield (lambda x, y: rounded_rect(x, y, cx, cy, units(24), units(7), units(5))), BAND, 1.0
    for lx in (54, 74):
        (ax, ay), (ex, ey) = at(lx, 66), at(lx, 82)
        yield (lambda x, y, ax=ax, ay=ay, ex=ex, ey=ey: segment(x, y, ax, ay, ex, ey, units(1.5))), BAND, 1.0


def draw(size, maskable):
    """RGBA rows; edges anti-aliased from the distance (one pixel of soft edge)."""
    layers = list(shapes(maskable))
    pixel = 2.0 / size
    rows = []
    for j in range(size):
        y = (j + 0.5) * pixel - 1.0
        row = bytearray()
        for i in range(size):
            x = (i + 0.5) * pixel - 1.0
            r = g = b = a = 0.0
            for distance, colour, opacity in layers:
                cover = min(1.0, max(0.0, 0.5 - distance(x, y) / pixel)) * opacity
                if cover <= 0.0:
                    continue
                r += (colour[0] - r) * cover
                g += (colour[1] - g) * cover
                b += (colour[2] - b) * cover
                a += (1.0 - a) * cover
            row += bytes((round(r), round(g), round(b), round(a * 255)))
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, size, maskable in [("icon-180.png", 180, False), ("icon-192.png", 192, False),
                                 ("icon-512.png", 512, False), ("icon-maskable-512.png", 512, True)]:
        write_png(os.path.join(out, name), size, draw(size, maskable))
    return 0


if __name__ == "__main__":
    sys.exit(main())
