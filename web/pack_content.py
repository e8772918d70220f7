#!/usr/bin/env python3
"""Packs what the browser build downloads, as small as it goes without losing anything the game
reads: content/ with its JSON written without spaces (scripts, notes and the authors' "_doc"
texts left behind, which the game skips), only the
sound clips that content or code names ("sounds/Win"), each as 4-bit IMA ADPCM, and the font cut
down to the glyphs the game can draw: every character of the content's strings and of the string
literals in the code, plus printable ASCII (numbers, names typed by players).

Boards given with --board (the stress board behind the page's hidden switch) join the packed
content's templates/_Levels/; no level list names them.

Usage: pack_content.py --content DIR --font TTF [--font TTF ...] --code DIR [--code DIR ...] [--board JSON ...] --out DIR
Writes OUT/content/... and OUT/fonts/<font file name> for each font, and OUT/content/packed_from.txt
with the version of the content it was packed from (what replays compare); prints one line of what it kept.
Needs Debian's python3-fonttools for the font."""
import argparse
import json
import os
import re
import shutil
import struct
import sys
import wave

CLIP_NAME = re.compile(r'"(sounds/[A-Za-z0-9_./-]+)"')
# A C++ string literal (not raw strings), with its escapes.
CPP_STRING = re.compile(r'(?<![A-Za-z0-9_\'])(?:u8)?"((?:[^"\\\n]|\\.)*)"')
CODE_SUFFIXES = (".cpp", ".h", ".cc", ".hpp")
# The font is baked for Latin-1; nothing above it is drawn.
LAST_DRAWN = 0xFF


def json_strings(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, list):
        for v in value:
            json_strings(v, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            out.append(k)
            json_strings(v, out)


def unescape_cpp(text):
    try:
        return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
    except (UnicodeDecodeError, UnicodeEncodeError):
        return text


def code_texts(code_dirs):
    texts = []
    for top in code_dirs:
        for root, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith(CODE_SUFFIXES):
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    source = f.read()
                texts.extend(unescape_cpp(m.group(1)) for m in CPP_STRING.finditer(source))
    return texts


# --- IMA ADPCM ------------------------------------------------------------------------------

STEPS = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80,
         88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598,
         658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327,
         3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289,
         16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767]
INDEX_CHANGE = [-1, -1, -1, -1, 2, 4, 6, 8]
BLOCK_ALIGN = 256  # bytes per mono block: 4 header + 252 data = 505 samples


def encode_sample(sample, state):
    predictor, index = state
    step = STEPS[index]
    diff = sample - predictor
    code = 0
    if diff < 0:
        code = 8
        diff = -diff
    delta = step >> 3
    if diff >= step:
        code |= 4
        diff -= step
        delta += step
    if diff >= step >> 1:
        code |= 2
        diff -= step >> 1
        delta += step >> 1
    if diff >= step >> 2:
        code |= 1
        delta += step >> 2
    predictor = predictor - delta if code & 8 else predictor + delta
    predictor = max(-32768, min(32767, predictor))
    index = max(0, min(88, index + INDEX_CHANGE[code & 7]))
    state[0], state[1] = predictor, index
    return code


def adpcm_wav(pcm_path, out_path):
    """Mono 16-bit PCM in, mono IMA ADPCM out (the Microsoft block layout)."""
    with wave.open(pcm_path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{pcm_path}: only 16-bit PCM is packed")
        channels, rate = w.getnchannels(), w.getframerate()
        raw = w.readframes(w.getnframes())
    samples = list(struct.unpack("<%dh" % (len(raw) // 2), raw))
    if channels == 2:  # effects are mono; fold a stereo one down
        samples = [(samples[i] + samples[i + 1]) // 2 for i in range(0, len(samples) - 1, 2)]
    per_block = (BLOCK_ALIGN - 4) * 2 + 1
    data = bytearray()
    index = 0
    for start in range(0, len(samples), per_block):
        block = samples[start:start + per_block]
        block += [block[-1]] * (per_block - len(block))  # the last block is padded with its last sample
        state = [block[0], index]
        data += struct.pack("<hBB", block[0], index, 0)
        codes = [encode_sample(s, state) for s in block[1:]]
        for i in range(0, len(codes), 2):
            data.append(codes[i] | (codes[i + 1] << 4))
        index = state[1]
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK_ALIGN // per_block, BLOCK_ALIGN, 4, 2, per_block)
    fact = struct.pack("<I", len(samples))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
    body += b"data" + struct.pack("<I", len(data)) + bytes(data) + (b"\0" if len(data) % 2 else b"")
    with open(out_path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


# The file of the pack that names the version of the content it was packed from.
PACKED_FROM = "packed_from.txt"


def content_version(content):
    """The simulator's content version of a content folder (game/features/bot/content_version.cpp): 64-bit
    FNV-1a over each file's relative path (with a NUL after it) and bytes, files in path order
    (compared part by part), input scripts (scripts/) and notes (*.md) left out; 16 hex digits."""
    files = []
    for root, _, names in os.walk(content):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), content).replace(os.sep, "/")
            if rel.startswith("scripts/") or name.endswith(".md"):
                continue
            files.append(rel)
    files.sort(key=lambda rel: rel.split("/"))
    h = 1469598103934665603
    for rel in files:
        with open(os.path.join(content, rel), "rb") as f:
            data = rel.encode() + b"\0" + f.read()
        for byte in data:
            h = ((h ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


# --- packing ---------------------------------------------------------------------------------

# The key of the authors' notes inside content files: the game skips it (engine/assets/json_fields.cpp,
# and boards drop it as they are read), so the download leaves it out. A tenth of the content's
# compressed bytes.
NOTE_KEY = "_doc"


def without_notes(value):
    if isinstance(value, dict):
        return {key: without_notes(item) for key, item in value.items() if key != NOTE_KEY}
    if isinstance(value, list):
        return [without_notes(item) for item in value]
    return value


def pack(args):
    content = os.path.abspath(args.content)
    out_content = os.path.join(args.out, "content")
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    os.makedirs(out_content)

    strings, wavs, raw_json = [], [], 0
    for root, dirs, files in os.walk(content):
        dirs[:] = sorted(d for d in dirs if not (root == content and d == "scripts"))
        rel = os.path.relpath(root, content)
        target = os.path.join(out_content, rel)
        os.makedirs(target, exist_ok=True)
        for name in sorted(files):
            source = os.path.join(root, name)
            if name.endswith(".json"):
                with open(source, encoding="utf-8") as f:
                    text = f.read()
                raw_json += len(text.encode("utf-8"))
                value = without_notes(json.loads(text))
                json_strings(value, strings)
                with open(os.path.join(target, name), "w", encoding="utf-8") as f:
                    json.dump(value, f, ensure_ascii=False, separators=(",", ":"))
            elif name.endswith(".wav"):
                wavs.append((os.path.normpath(os.path.join(rel, name[:-4])), source))
            elif not name.endswith(".md"):
                shutil.copyfile(source, os.path.join(target, name))

    levels = os.path.join(out_content, "templates", "_Levels")
    for board in args.board:
        with open(board, encoding="utf-8") as f:
            value = without_notes(json.load(f))
        json_strings(value, strings)
        with open(os.path.join(levels, os.path.basename(board)), "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False, separators=(",", ":"))

    code = code_texts(args.code)
    named = set()
    for text in strings + code:
        for m in CLIP_NAME.finditer('"' + text + '"'):
            named.add(m.group(1))
    kept, left = [], []
    for clip, source in sorted(wavs):
        if clip in named:
            adpcm_wav(source, os.path.join(out_content, clip + ".wav"))
            kept.append(clip)
        else:
            left.append(clip)

    chars = {chr(c) for c in range(0x20, 0x7F)}
    for text in strings + code:
        chars.update(ch for ch in text if 0x20 <= ord(ch) <= LAST_DRAWN and not 0x7F <= ord(ch) < 0xA0)
    for font in args.font:
        subset_font(font, os.path.join(args.out, "fonts", os.path.basename(font)), chars)

    # Replays name the content they were recorded with; the pack answers with its source's version.
    with open(os.path.join(out_content, PACKED_FROM), "w", encoding="ascii") as f:
        f.write(content_version(content) + "\n")

    extra = sorted(ch for ch in chars if ord(ch) > 0x7E)
    print(f"pack: {len(kept)} clips as IMA ADPCM ({len(left)} unused left out: {', '.join(left) or 'none'}), "
          f"{len(chars)} glyphs (beyond ASCII: {''.join(extra) or 'none'}), JSON {raw_json:,} bytes before minifying")


def subset_font(path, out_path, chars):
    try:
        from fontTools import subset
    except ImportError:
        sys.exit("pack: fontTools is missing (apt-get install -y python3-fonttools)")
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    options = subset.Options()
    options.layout_features = ["kern"]
    options.hinting = False
    options.legacy_kern = True  # stb_truetype reads the 'kern' table
    options.name_IDs = [0, 1, 2]  # the licence notice (0) and the family names
    options.notdef_outline = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)
    subset.save_font(font, out_path, options)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", required=True)
    parser.add_argument("--font", action="append", required=True, help="a face to cut down (repeat for each)")
    parser.add_argument("--code", action="append", default=[], help="a folder of C++ sources whose texts are drawn")
    parser.add_argument("--board", action="append", default=[], help="a board template to add to _Levels/")
    parser.add_argument("--out", required=True)
    pack(parser.parse_args())


if __name__ == "__main__":
    main()
