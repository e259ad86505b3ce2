#!/usr/bin/env python3
"""Draws the pictures of the factory skin into data/Skins/images, with nothing but the standard library.

Run it after changing a colour or a size here; the pictures are checked in, so a build does not need it.
Every shape is drawn four times finer than the picture and averaged down, which smooths its edges.
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "Skins", "images")
FINE = 4  # Subsamples along each axis of a pixel.

# The palette of the skin; default.xml uses the same values.
SCREEN = (0x0C, 0x0F, 0x12)
PANEL = (0x1A, 0x1F, 0x25)
RAISED = (0x25, 0x2B, 0x33)
RAISED_HOVER = (0x2E, 0x35, 0x3E)
RIM = (0x3A, 0x42, 0x4C)
TEXT = (0xC9, 0xD1, 0xD9)
DIM = (0x6C, 0x77, 0x83)
ACCENT = (0x56, 0xB4, 0xE9)  # The first channel's blue; the second's orange is #E69F00.
ORANGE = (0xE6, 0x9F, 0x00)


def write_png(path, width, height, pixels):
    """Pixels are rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as file:
        file.write(png)


def render(width, height, shade):
    """Averages `shade(x, y)`, which gives (r, g, b, coverage) or None, over the subsamples of each pixel."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(FINE):
                for sx in range(FINE):
                    hit = shade(px + (sx + 0.5) / FINE, py + (sy + 0.5) / FINE)
                    if hit:
                        r += hit[0] * hit[3]
                        g += hit[1] * hit[3]
                        b += hit[2] * hit[3]
                        a += hit[3]
            n = FINE * FINE
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
        rows.append(row)
    return rows


def stack(frames):
    """Puts frames of equal size one above the other, as strips are read."""
    return [row for frame in frames for row in frame]


def layers(*shapes):
    """The first shape that covers a point paints it."""

    def shade(x, y):
        for shape in shapes:
            hit = shape(x, y)
            if hit:
                return hit
        return None

    return shade


def disc(cx, cy, radius, color):
    return lambda x, y: (*color, 1.0) if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius else None


def ring(cx, cy, inner, outer, color, start=None, end=None):
    """A ring, or the part of it between two angles measured clockwise from straight down."""

    def shade(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not inner * inner <= d2 <= outer * outer:
            return None
        if start is not None:
            angle = math.degrees(math.atan2(-(x - cx), y - cy)) % 360
            if not start <= angle <= end:
                return None
        return (*color, 1.0)

    return shade


def segment(x0, y0, x1, y1, half_width, color):
    def shade(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return (*color, 1.0) if px * px + py * py <= half_width * half_width else None

    return shade


def rounded_box(x0, y0, x1, y1, radius, color):
    def shade(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return None
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (*color, 1.0) if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius else None

    return shade


def polygon(points, color):
    def shade(x, y):
        inside = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return (*color, 1.0) if inside else None

    return shade


def knob(frames=61, size=44):
    """A dial whose arc of light grows from the left stop to the right one over 270 degrees."""
    c = size / 2
    images = []
    for i in range(frames):
        turn = 45 + 270 * i / (frames - 1)
        a = math.radians(turn)
        tip = (c - math.sin(a) * (c - 9), c + math.cos(a) * (c - 9))
        images.append(render(size, size, layers(
            segment(c - math.sin(a) * 6, c + math.cos(a) * 6, *tip, 1.4, TEXT),
            ring(c, c, c - 4.5, c - 1.5, ACCENT, 45, turn),
            ring(c, c, c - 4.5, c - 1.5, RAISED, 45, 315),
            disc(c, c, c - 6.5, RAISED_HOVER if False else RAISED),
            ring(c, c, c - 6.5, c - 5.5, RIM))))
    return size, size * frames, stack(images)


def switch(width=34, height=18, hover=False):
    """Off, then on: a pill whose dot moves to the right and lights up."""
    body = RAISED_HOVER if hover else RAISED
    frames = []
    for on in (False, True):
        r = height / 2 - 1
        dot_x = width - height / 2 if on else height / 2
        frames.append(render(width, height, layers(
            disc(dot_x, height / 2, r - 3, ACCENT if on else DIM),
            rounded_box(1, 1, width - 1, height - 1, r, body),
            rounded_box(0.2, 0.2, width - 0.2, height - 0.2, r + 0.8, RIM))))
    return width, height * 2, stack(frames)


def three_way(width=46, height=18, hover=False):
    """One frame for each of three settings: three dots of which one is lit."""
    body = RAISED_HOVER if hover else RAISED
    frames = []
    for lit in range(3):
        dots = [disc(width / 2 + (k - 1) * 13, height / 2, 3.2 if k == lit else 2.4, ACCENT if k == lit else DIM)
                for k in range(3)]
        frames.append(render(width, height, layers(
            *dots,
            rounded_box(1, 1, width - 1, height - 1, height / 2 - 1, body),
            rounded_box(0.2, 0.2, width - 0.2, height - 0.2, height / 2 - 0.2, RIM))))
    return width, height * 3, stack(frames)


def push(width=46, height=18, hover=False, held=False):
    """A push button, in one of its states: a toggle switch takes a picture for each."""
    body = ACCENT if held else (RAISED_HOVER if hover else RAISED)
    return width, height, render(width, height, layers(
        disc(width / 2, height / 2, 3, PANEL if held else TEXT),
        rounded_box(1, 1, width - 1, height - 1, 4, body),
        rounded_box(0.2, 0.2, width - 0.2, height - 0.2, 4.8, RIM)))


def icon(draw, size=24, hover=False, pushed=False, lit=False, disabled=False):
    """A square button with a symbol; `draw` gives the symbol's shapes for its colour. A lit one is a switch that is
    on: it takes the blue of the switches that are on, and its symbol the dark of the panel. A disabled one, which
    has nothing to do, sinks into the panel."""
    body = ACCENT if lit else RIM if pushed else PANEL if disabled else (RAISED_HOVER if hover else RAISED)
    symbol = PANEL if lit else TEXT if hover or pushed else RIM if disabled else (0xA8, 0xB2, 0xBC)
    return size, size, render(size, size, layers(*draw(symbol),
                                                 rounded_box(0.5, 0.5, size - 0.5, size - 0.5, 4, body)))


def arrow_left(color):
    return [polygon([(14.5, 7), (14.5, 17), (8, 12)], color)]


def arrow_right(color):
    return [polygon([(9.5, 7), (9.5, 17), (16, 12)], color)]


def menu_bars(color):
    return [rounded_box(7, y - 1, 17, y + 1, 1, color) for y in (8, 12, 16)]


def undo_curve(color, mirror=False):
    def flip(points):
        return [(24 - x, y) if mirror else (x, y) for x, y in points]

    cx = 12.5 if not mirror else 11.5
    arc = ring(cx, 13.5, 3.2, 5.0, color, 0, 180) if not mirror else ring(cx, 13.5, 3.2, 5.0, color, 180, 360)
    head = polygon(flip([(5.5, 8.6), (11.5, 5.2), (11.5, 12.0)]), color)
    stem = rounded_box(*(flip([(9, 7.7)])[0]), *(flip([(12.5, 9.6)])[0]), 0.4, color) if not mirror else \
        rounded_box(11.5, 7.7, 15, 9.6, 0.4, color)
    return [head, stem, arc]


def redo_curve(color):
    return undo_curve(color, mirror=True)


def freeze_bars(color):
    return [rounded_box(8, 7, 10.5, 17, 1, color), rounded_box(13.5, 7, 16, 17, 1, color)]


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "knob.png": knob(),
        "switch.png": switch(),
        "switch_hover.png": switch(hover=True),
        "three_way.png": three_way(),
        "three_way_hover.png": three_way(hover=True),
        "push.png": push(),
        "push_hover.png": push(hover=True),
        "push_pushed.png": push(held=True),
    }
    pictures["field.png"] = (240, 24, render(240, 24, rounded_box(0.5, 0.5, 239.5, 23.5, 4, RAISED)))
    pictures["screen.png"] = (8, 8, render(8, 8, lambda x, y: (*SCREEN, 1.0)))
    for name, draw in (("previous", arrow_left), ("next", arrow_right), ("menu", menu_bars),
                       ("undo", undo_curve), ("redo", redo_curve)):
        pictures[name + ".png"] = icon(draw)
        pictures[name + "_hover.png"] = icon(draw, hover=True)
        pictures[name + "_pushed.png"] = icon(draw, pushed=True)
    # Undo and redo have nothing to do at times, and then show it.
    for name, draw in (("undo", undo_curve), ("redo", redo_curve)):
        pictures[name + "_disabled.png"] = icon(draw, disabled=True)
    # The freeze button is a switch too: its second frame, below the first, shows it on, as blue as a switch that is on.
    for suffix, hover in (("", False), ("_hover", True)):
        w, h, up = icon(freeze_bars, hover=hover)
        _, _, down = icon(freeze_bars, lit=True)
        pictures["freeze_switch%s.png" % suffix] = (w, h * 2, up + down)
    for name, (width, height, pixels) in sorted(pictures.items()):
        write_png(os.path.join(OUT, name), width, height, pixels)
        print(name, width, "x", height)


if __name__ == "__main__":
    sys.exit(main())
