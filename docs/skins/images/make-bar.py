#!/usr/bin/env python3
"""Draws the pictures of the meter example: bar.png, the track of 200 by 12 pixels as it looks empty, bar_selected.png,
the same track filled, and thumb.png, a grip of 9 by 20 pixels. Needs only the standard library: python3 make-bar.py"""
import struct
import zlib

TRACK, FILLED, EDGE, THUMB = (0x2A, 0x30, 0x38), (0x4C, 0xA8, 0xFF), (0x1A, 0x1E, 0x24), (0xE8, 0xEE, 0xF4)


def bar(width, height, colour):
    """A flat bar with a darker edge of one pixel, so that empty and filled parts read as one track."""
    for y in range(height):
        edge = y in (0, height - 1)
        yield bytes([0] + [value for x in range(width)
                           for value in (*(EDGE if edge or x in (0, width - 1) else colour), 255)])


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write(name, width, height, rows):
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA.
    with open(name, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                   chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


write("bar.png", 200, 12, bar(200, 12, TRACK))
write("bar_selected.png", 200, 12, bar(200, 12, FILLED))
write("thumb.png", 9, 20, bar(9, 20, THUMB))
