#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the sample wallpaper (resources/wallpapers/morvent-sample.png): a dusk sky
over layered hills, 1920 by 1080. Standard library only; the output is the same
on every run."""
import math
import struct
import sys
import zlib

W, H = 1920, 1080


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def sky(y):
    top, middle, horizon = (24, 38, 82), (88, 92, 150), (236, 160, 112)
    t = y / (H * 0.62)
    return lerp(top, middle, t / 0.6) if t < 0.6 else lerp(middle, horizon, min(1.0, (t - 0.6) / 0.4))


HILLS = [  # base height, amplitudes and wave numbers, colour
    (0.62, [(38, 2.1, 0.3), (17, 5.3, 1.7)], (96, 86, 128)),
    (0.71, [(44, 1.4, 2.2), (21, 4.1, 0.4)], (62, 66, 104)),
    (0.82, [(36, 1.8, 4.0), (14, 6.7, 2.9)], (34, 44, 70)),
]
SUN = (1380, 560, 88)


def row(y):
    out = bytearray()
    for x in range(W):
        colour = sky(y)
        dx, dy = x - SUN[0], y - SUN[1]
        d = math.hypot(dx, dy)
        if d < SUN[2]:
            colour = (252, 226, 170)
        elif d < SUN[2] * 2.2:
            colour = lerp((252, 214, 160), colour, (d - SUN[2]) / (SUN[2] * 1.2))
        for base, waves, tone in HILLS:
            ridge = H * base - sum(a * math.sin(k * x / W * math.pi * 2 + p) for a, k, p in waves)
            if y >= ridge:
                colour = tone
        out += bytes(colour)
    return bytes(out)


def png(path):
    raw = b"".join(b"\x00" + row(y) for y in range(H))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    png(sys.argv[1] if len(sys.argv) > 1 else "resources/wallpapers/morvent-sample.png")
