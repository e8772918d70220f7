#!/usr/bin/env python3
"""Synthesises the game's sound effects as 16-bit mono 22050 Hz WAV files.

Standard library only (wave, struct, math). The output is deterministic: noise comes from a
seeded linear congruential generator, so running the script twice writes the same bytes.
Usage: make_sounds.py [--out DIR] [--check]   (default DIR: content/sounds of this repository)
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.8  # normalised peak, leaves headroom when effects overlap


# --- building blocks ---------------------------------------------------------------------------

class Noise:
    """White noise in [-1, 1] from a 32-bit LCG: the same seed gives the same sequence."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buffer, samples, start_seconds, gain=1.0):
    """Adds samples into buffer from start_seconds on, growing the buffer as needed."""
    start = int(round(start_seconds * RATE))
    end = start + len(samples)
    if end > len(buffer):
        buffer.extend([0.0] * (end - len(buffer)))
    for i, s in enumerate(samples):
        buffer[start + i] += s * gain


def envelope(t, length, attack, decay_rate):
    """Linear attack then exponential decay (decay_rate in 1/s), faded to zero at the end."""
    if t < attack:
        level = t / attack
    else:
        level = math.exp(-(t - attack) * decay_rate)
    tail = 0.01
    if t > length - tail:
        level *= max(0.0, (length - t) / tail)
    return level


def tone(freq, seconds, partials=((1.0, 1.0),), attack=0.005, decay=6.0,
         sweep_to=None, vibrato_hz=0.0, vibrato_depth=0.0):
    """A tone of summed partials (ratio, gain); the pitch may glide exponentially to sweep_to."""
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if sweep_to is not None:
            f = freq * (sweep_to / freq) ** (t / seconds)
        if vibrato_hz:
            f *= 1.0 + vibrato_depth * math.sin(2 * math.pi * vibrato_hz * t)
        phase += 2 * math.pi * f / RATE
        s = sum(g * math.sin(phase * r) for r, g in partials)
        out.append(s * envelope(t, seconds, attack, decay))
    return out


def lowpass(samples, cutoff_hz):
    """One-pole low-pass; cutoff_hz may be a number or a function of the sample index."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff_hz(i) if callable(cutoff_hz) else cutoff_hz
        a = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff_hz):
    low = lowpass(samples, cutoff_hz)
    return [x - l for x, l in zip(samples, low)]


def normalise(samples, peak=PEAK):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# --- the effects -------------------------------------------------------------------------------

BELL = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12))
SOFT = ((1.0, 1.0), (3.0, 0.08), (5.0, 0.02))


def win():
    """A bright rising arpeggio, C major up to the octave, the top note left ringing."""
    out = silence(0.9)
    notes = [523.25, 659.25, 783.99, 1046.5]
    for k, f in enumerate(notes):
        last = k == len(notes) - 1
        length = 0.9 - k * 0.11 if last else 0.3
        mix_into(out, tone(f, length, BELL, decay=4.0 if last else 9.0), k * 0.11)
        mix_into(out, tone(f * 2.003, length, ((1.0, 1.0),), decay=7.0), k * 0.11, 0.12)
    return out[:int(0.9 * RATE)]


def lose():
    """A falling sad phrase: three short notes stepping down and a long sinking one."""
    out = silence(0.9)
    notes = [(392.0, 0.0, 0.2), (370.0, 0.2, 0.2), (349.2, 0.4, 0.2)]
    for f, start, length in notes:
        mix_into(out, tone(f, length, SOFT, attack=0.01, decay=4.0), start)
    mix_into(out, tone(329.6, 0.3, SOFT, attack=0.01, decay=2.5, sweep_to=293.7,
                       vibrato_hz=5.5, vibrato_depth=0.012), 0.6)
    return out[:int(0.9 * RATE)]


def win_coins_collect():
    """Coin sparkle: a shower of quick high pings over a pentatonic scale."""
    out = silence(0.6)
    noise = Noise(0xC01)
    scale = [1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0]
    for k in range(12):
        start = k * 0.038 + 0.01 * (noise.next() + 1.0)
        f = scale[int((noise.next() + 1.0) * 0.5 * len(scale)) % len(scale)]
        mix_into(out, tone(f, 0.16, BELL, attack=0.002, decay=22.0), start, 0.6 + 0.2 * noise.next())
    return out[:int(0.6 * RATE)]


def coin():
    """Short two-note ding, the second a fourth above."""
    out = silence(0.3)
    mix_into(out, tone(987.8, 0.07, BELL, attack=0.002, decay=10.0), 0.0)
    mix_into(out, tone(1318.5, 0.23, BELL, attack=0.002, decay=12.0), 0.06)
    return out[:int(0.3 * RATE)]


def line_connect():
    """Soft pop: a round sine bubbling upward, gone in a tenth of a second."""
    return tone(320.0, 0.11, ((1.0, 1.0), (2.0, 0.15)), attack=0.003, decay=32.0, sweep_to=760.0)


def line_cut():
    """Swish: noise through a sweeping low-pass, swelling and fading."""
    seconds = 0.26
    noise = Noise(0x5715)
    n = int(seconds * RATE)
    raw = []
    for i in range(n):
        t = i / RATE
        swell = math.sin(math.pi * t / seconds) ** 2
        raw.append(noise.next() * swell)
    swept = lowpass(raw, lambda i: 600.0 + 5400.0 * math.sin(math.pi * i / n))
    return highpass(swept, 300.0)


def line_refused():
    """Dull buzz: a low, rounded square wave with a slight flutter."""
    seconds = 0.28
    partials = tuple((k, 1.0 / k) for k in (1, 3, 5, 7, 9))
    buzz = tone(110.0, seconds, partials, attack=0.01, decay=3.0, vibrato_hz=18.0, vibrato_depth=0.02)
    return lowpass(buzz, 900.0)


def heart_lost():
    """Crack: a sharp noise snap, a few splinters, and a thump sinking underneath."""
    seconds = 0.42
    out = silence(seconds)
    noise = Noise(0x4EA7)
    for start, length, gain in ((0.0, 0.05, 1.0), (0.06, 0.025, 0.55), (0.1, 0.02, 0.4), (0.15, 0.015, 0.25)):
        n = int(length * RATE)
        snap = [noise.next() * math.exp(-i / (n * 0.25)) for i in range(n)]
        mix_into(out, highpass(snap, 1200.0), start, gain)
    mix_into(out, tone(190.0, 0.38, ((1.0, 1.0), (2.0, 0.2)), attack=0.002, decay=9.0, sweep_to=55.0), 0.0, 0.9)
    return out[:int(seconds * RATE)]


def press():
    """Tick: a very short high click."""
    noise = Noise(0x71C)
    click = tone(2400.0, 0.045, ((1.0, 1.0), (1.5, 0.3)), attack=0.0008, decay=140.0)
    grit = [noise.next() * math.exp(-i / 40.0) * 0.3 for i in range(len(click))]
    return [c + g for c, g in zip(click, grit)]


def dish_served():
    """Bell: inharmonic partials ringing out from a bright strike."""
    partials = ((1.0, 1.0), (2.76, 0.45), (5.40, 0.22), (8.93, 0.08))
    strike = tone(1046.5, 0.5, partials, attack=0.002, decay=7.0)
    shimmer = tone(1046.5 * 1.004, 0.5, ((1.0, 1.0),), attack=0.002, decay=5.5)
    return [a + 0.3 * b for a, b in zip(strike, shimmer)]


def timer_tick():
    """Clock tick: a short woody knock, a high click over a low body."""
    noise = Noise(0x71C4)
    body = tone(880.0, 0.07, ((1.0, 1.0), (2.4, 0.35)), attack=0.001, decay=70.0)
    click = tone(3200.0, 0.07, ((1.0, 1.0),), attack=0.0005, decay=160.0)
    grit = [noise.next() * math.exp(-i / 30.0) * 0.25 for i in range(len(body))]
    return [a + 0.5 * b + c for a, b, c in zip(body, click, grit)]


# name -> (synthesiser, level): sustained buzzes sound louder than bells at the same peak, so
# they are set lower to keep the effects even.
EFFECTS = {
    "Win": (win, 1.0),
    "Lose": (lose, 0.8),
    "WinCoinsCollect": (win_coins_collect, 0.9),
    "Press": (press, 0.7),
    "LineConnect": (line_connect, 0.8),
    "LineRefused": (line_refused, 0.55),
    "LineCut": (line_cut, 0.8),
    "Coin": (coin, 0.9),
    "DishServed": (dish_served, 1.0),
    "HeartLost": (heart_lost, 1.0),
    "TimerTick": (timer_tick, 0.75),
}

MAX_BYTES = 40 * 1024


# --- output ------------------------------------------------------------------------------------

def to_pcm16(samples, level):
    """Floats normalised to PEAK * level as little-endian 16-bit PCM, with a short fade at both ends."""
    samples = normalise(samples, PEAK * level)
    fade = min(32, len(samples) // 4)
    for i in range(fade):
        samples[i] *= i / fade
        samples[-1 - i] *= i / fade
    ints = [max(-32767, min(32767, int(round(s * 32767)))) for s in samples]
    return struct.pack("<%dh" % len(ints), *ints)


def write_wav(path, pcm):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "content", "sounds"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out, help="folder for the WAV files")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a file in --out differs from what would be written")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    stale = []
    for name, (make, level) in EFFECTS.items():
        pcm = to_pcm16(make(), level)
        path = os.path.join(args.out, name + ".wav")
        tmp = path + ".tmp"
        write_wav(tmp, pcm)
        with open(tmp, "rb") as f:
            data = f.read()
        if len(data) > MAX_BYTES:
            os.remove(tmp)
            sys.exit("%s: %d bytes, over the %d byte budget" % (name, len(data), MAX_BYTES))
        if args.check:
            os.remove(tmp)
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(name)
            continue
        os.replace(tmp, path)
        print("%-16s %6.3f s %6d bytes" % (name, len(pcm) / 2 / RATE, len(data)))
    if stale:
        sys.exit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
