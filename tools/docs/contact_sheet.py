#!/usr/bin/env python3
"""Writes docs/campaign.png: one small shot per day of the campaign (its first board, played by the
bot for a while, from `brigade-sim shot` with a save at that day, so its HUD reads the day too), six to
a row, each under its day number.

Run from the repository root after a build: python3 tools/docs/contact_sheet.py
Options: --sim PATH (default build/bin/brigade-sim), --out PATH, --at SECONDS.
"""
import argparse
import json
import os
import sqlite3
import struct
import subprocess
import tempfile
import zlib

W, H = 234, 506          # one shot: a 390 x 844 phone at 0.6
COLUMNS, GUTTER, LABEL = 6, 10, 26
BACKGROUND = (40, 30, 24)
INK = (250, 236, 210)

# A 5 x 7 pixel font for the labels.
GLYPHS = {
    "D": ["1110", "1001", "1001", "1001", "1001", "1001", "1110"],
    "a": ["0000", "0000", "0110", "0001", "0111", "1001", "0111"],
    "y": ["0000", "0000", "1001", "1001", "0111", "0001", "0110"],
    "0": ["0110", "1001", "1011", "1101", "1001", "1001", "0110"],
    "1": ["0010", "0110", "0010", "0010", "0010", "0010", "0111"],
    "2": ["0110", "1001", "0001", "0010", "0100", "1000", "1111"],
    "3": ["1110", "0001", "0001", "0110", "0001", "0001", "1110"],
    "4": ["0010", "0110", "1010", "1111", "0010", "0010", "0010"],
    "5": ["1111", "1000", "1110", "0001", "0001", "1001", "0110"],
    "6": ["0110", "1000", "1000", "1110", "1001", "1001", "0110"],
    "7": ["1111", "0001", "0010", "0010", "0100", "0100", "0100"],
    "8": ["0110", "1001", "1001", "0110", "1001", "1001", "0110"],
    "9": ["0110", "1001", "1001", "0111", "0001", "0001", "0110"],
    " ": ["0000"] * 7,
}


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (path, depth, colour)
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line if channels == 3 else bytearray(v for i, v in enumerate(line) if i % 4 != 3))
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def label(sheet, x, y, text, scale=3):
    for ch in text:
        glyph = GLYPHS[ch]
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for dy in range(scale):
                        line = sheet[y + gy * scale + dy]
                        for dx in range(scale):
                            px = x + gx * scale + dx
                            line[px * 3:px * 3 + 3] = bytes(INK)
        x += (len(glyph[0]) + 1) * scale


def save_at_day(path, day_index):
    """A save whose player has reached this day, so that the board's HUD shows its own day."""
    if os.path.exists(path):
        os.remove(path)
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
        db.execute("PRAGMA application_id = 1112688452")  # the game's mark on its own store
        db.executemany("INSERT INTO kv VALUES (?, ?)", [("levelIndex", day_index), ("uiLevelText", day_index)])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", default="build/bin/brigade-sim")
    parser.add_argument("--out", default="docs/campaign.png")
    parser.add_argument("--at", default="12")
    args = parser.parse_args()
    with open("content/Levels.json") as f:
        days = [level["subLevels"][0] for level in json.load(f)["Levels"]]
    rows_of_days = (len(days) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * W + (COLUMNS + 1) * GUTTER
    height = rows_of_days * (H + LABEL + GUTTER) + GUTTER
    sheet = [bytearray(bytes(BACKGROUND) * width) for _ in range(height)]
    with tempfile.TemporaryDirectory() as tmp:
        for i, board in enumerate(days):
            shot = os.path.join(tmp, board + ".png")
            save = os.path.join(tmp, board + ".save")
            save_at_day(save, i)
            subprocess.run([args.sim, "shot", board, "--bot", "--at", args.at, "--size", "%dx%d" % (W, H), "--save", save,
                            "--out", shot], check=True, stdout=subprocess.DEVNULL)
            w, h, rows = read_png(shot)
            x0 = GUTTER + (i % COLUMNS) * (W + GUTTER)
            y0 = GUTTER + (i // COLUMNS) * (H + LABEL + GUTTER)
            label(sheet, x0 + 4, y0 + 2, "Day %d" % (i + 1))
            for y in range(min(h, H)):
                sheet[y0 + LABEL + y][x0 * 3:(x0 + min(w, W)) * 3] = rows[y][:min(w, W) * 3]
            print(board)
    write_png(args.out, width, height, sheet)
    print("wrote", args.out)


if __name__ == "__main__":
    main()
