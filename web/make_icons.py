#!/usr/bin/env python3
"""Draws the browser game's home-screen icons: a plate on the kitchen's tomato red with three
stations joined by a drawn line, the game in one picture. Plain Python (zlib for the PNG), no
image library. Writes, into OUTDIR, the sizes phones ask for:
  icon-180.png (iOS home screen), icon-192.png and icon-512.png (Android, any purpose, rounded
  corners) and icon-maskable-512.png (full bleed; everything that matters inside the middle 80%).
Usage: make_icons.py OUTDIR"""
import math
import os
import struct
import sys
import zlib

RED = (212, 87, 42)
CREAM = (243, 217, 164)
RIM = (226, 191, 131)
BROWN = (90, 59, 34)
LINE = (255, 250, 240)
GREEN = (86, 160, 72)
YELLOW = (240, 184, 46)


def rounded_box(px, py, half, radius):
    """Signed distance to a square of half-size `half` with corners rounded by `radius`."""
    qx = abs(px) - half + radius
    qy = abs(py) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - dx * t, py - ay - dy * t) - r


# The picture in units of the icon's half-width, centred, y down. Stations sit on the plate.
STATIONS = [(-0.27, 0.15, BROWN), (0.0, -0.21, GREEN), (0.27, 0.15, YELLOW)]


def shapes(maskable):
    """(signed distance function, colour) from the back to the front."""
    if maskable:
        yield (lambda x, y: -1.0), RED
    else:
        yield (lambda x, y: rounded_box(x, y, 1.0, 0.36)), RED
    yield (lambda x, y: circle(x, y, 0.0, 0.0, 0.62)), RIM
    yield (lambda x, y: circle(x, y, 0.0, 0.0, 0.54)), CREAM
    for (ax, ay, _), (bx, by, _) in zip(STATIONS, STATIONS[1:]):
        yield (lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, ax, ay, bx, by, 0.065)), LINE
    for sx, sy, colour in STATIONS:
        yield (lambda x, y, sx=sx, sy=sy: circle(x, y, sx, sy, 0.135)), colour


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
            for distance, colour in layers:
                cover = min(1.0, max(0.0, 0.5 - distance(x, y) / pixel))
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
