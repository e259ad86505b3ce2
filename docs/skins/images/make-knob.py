#!/usr/bin/env python3
"""Draws knob.png for the knob example: a film strip of 31 frames of 48 by 48 pixels, one below the other, of a dark
disc whose pointer turns from 7 to 5 o'clock. Needs only the standard library: python3 make-knob.py"""
import math
import struct
import zlib

SIZE, FRAMES, SAMPLES = 48, 31, 4  # SAMPLES by SAMPLES points per pixel smooth the edges.
DISC, RING, POINTER = (0x2A, 0x30, 0x38), (0x4C, 0xA8, 0xFF), (0xE8, 0xEE, 0xF4)


def colour_at(x, y, angle):
    """The colour and coverage of one point of a frame, whose centre is (0, 0) and whose radius is 1."""
    r = math.hypot(x, y)
    if r > 1:
        return None
    # Distance from the pointer, a segment from the centre out to 0.8 of the radius.
    px, py = math.sin(angle), -math.cos(angle)
    along = max(0.0, min(0.8, x * px + y * py))
    if math.hypot(x - along * px, y - along * py) < 0.07:
        return POINTER
    return RING if r > 0.9 else DISC


def frame_rows(index):
    angle = math.radians(-135 + 270 * index / (FRAMES - 1))
    for row in range(SIZE):
        line = bytearray([0])  # No filter.
        for column in range(SIZE):
            total, covered = [0, 0, 0], 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((column + (sx + 0.5) / SAMPLES) / SIZE) * 2 - 1
                    y = ((row + (sy + 0.5) / SAMPLES) / SIZE) * 2 - 1
                    colour = colour_at(x, y, angle)
                    if colour:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
            alpha = 255 * covered // (SAMPLES * SAMPLES)
            line += bytes([t // covered for t in total] + [alpha]) if covered else bytes(4)
        yield bytes(line)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


pixels = b"".join(row for index in range(FRAMES) for row in frame_rows(index))
header = struct.pack(">IIBBBBB", SIZE, SIZE * FRAMES, 8, 6, 0, 0, 0)  # 8-bit RGBA.
with open("knob.png", "wb") as file:
    file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
               chunk(b"IEND", b""))
