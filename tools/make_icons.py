#!/usr/bin/env python3
"""Paints the game's icons and monster portraits into content/vorplunch/icons/, and the interface gallery's pictures
into content/interface-gallery/pictures/.

A shape is a function from a point to its distance from the shape's edge, negative inside. Pictures span -1..1, y up.
"""
import math
import struct
import zlib
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
FOLDER = CONTENT / "vorplunch/icons"
GALLERY_FOLDER = CONTENT / "interface-gallery/pictures"
INK, WHITE = "2B2350", "FFFFFF"


def oval(cx, cy, rx, ry=None):
    ry = ry or rx
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def stroke(ax, ay, bx, by, radius):
    def distance(x, y):
        t = max(0, min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        return math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) - radius
    return distance


def polygon(*points, rounding=0.03):
    sides = list(zip(points, points[1:] + points[:1]))
    edges = [stroke(*a, *b, 0) for a, b in sides]

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in sides)
        return min(edge(x, y) for edge in edges) * (-1 if crossings % 2 else 1) - rounding
    return distance


def star(points, outer, inner):
    radii = [outer, inner] * points
    return polygon(*((r * math.sin(i * math.pi / points), r * math.cos(i * math.pi / points)) for i, r in enumerate(radii)))


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def mirrored(shape):
    return lambda x, y: shape(abs(x), y)


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def inked(shape, colour, width=0.07):
    """The layers of a shape with an outline."""
    return [(grown(shape, width), INK), (shape, colour)]


def eye(x, y, size):
    return inked(mirrored(oval(x, y, size)), WHITE, 0.03) + [(mirrored(oval(x * 0.92, y - size * 0.1, size * 0.5)), INK)]


def portrait(skin, belly, trim, behind, eyes):
    body = union(oval(0, -0.12, 0.58, 0.64), mirrored(oval(0.3, -0.76, 0.22, 0.14)), mirrored(stroke(0.5, -0.3, 0.74, -0.1, 0.11)))
    fangs = mirrored(polygon((0.1, 0), (0.24, -0.02), (0.17, -0.14), rounding=0.015))
    return [*inked(behind, trim, 0.035), *inked(body, skin, 0.035), (oval(0, -0.52, 0.3, 0.2), belly),
            (oval(0, -0.12, 0.36, 0.17), INK), (oval(0, -0.21, 0.18, 0.07), "FF6B8B"), (fangs, WHITE), *eyes]


def sunburst(x, y):
    radius = math.hypot(x, y)
    return max(math.sin(12 * math.atan2(y, x)) * radius / 12, radius - 0.98)


def switch(knob_x, colour):
    return [*inked(stroke(-0.46, 0, 0.46, 0, 0.44), colour), (oval(knob_x, 0, 0.34), WHITE)]


GEAR = union(oval(0, 0, 0.56), *(stroke(0, 0, 0.66 * math.sin(i * math.pi / 4), 0.66 * math.cos(i * math.pi / 4), 0.16) for i in range(8)))
HEART = union(mirrored(oval(0.36, 0.3, 0.44)), polygon((-0.69, 0.05), (0.69, 0.05), (0, -0.74)))
CLAWS = union(*(polygon((x + 0.36, 0.72), (x + 0.12, -0.1), (x - 0.36, -0.72), (x - 0.1, 0.08)) for x in (-0.46, 0, 0.46)))
HAND = union(stroke(-0.2, 0.72, -0.2, -0.2, 0.15), oval(0.1, -0.42, 0.48, 0.44), stroke(-0.62, -0.12, -0.25, -0.55, 0.14),
             *(stroke(x, y, x, -0.3, 0.125) for x, y in ((0.06, 0.12), (0.28, 0.06), (0.48, -0.02))))
HORNS = mirrored(polygon((0.2, 0.4), (0.46, 0.24), (0.56, 0.82)))
WINGS = mirrored(polygon((0.4, 0), (0.62, 0.62), (0.92, 0.5), (0.78, 0.34), (0.88, 0.14)))
CRYSTALS = union(polygon((-0.14, 0.45), (0.14, 0.45), (0, 0.92)), mirrored(polygon((0.2, 0.42), (0.46, 0.22), (0.54, 0.74))))

ANTENNAE = mirrored(union(stroke(0.18, 0.4, 0.38, 0.76, 0.035), oval(0.38, 0.78, 0.12)))

ICONS = {
    "coin": (128, [*inked(oval(0, 0, 0.88), "F5A50B"), (oval(0, 0, 0.68), "FFD93B"), (star(5, 0.46, 0.21), "F5A50B")]),
    "heart": (128, [*inked(HEART, "FF4D6D"), (oval(-0.42, 0.4, 0.15, 0.12), "FFC2CE")]),
    "claws": (128, inked(CLAWS, "FFE14D")),
    "video": (128, [*inked(grown(polygon((-0.6, -0.38), (0.6, -0.38), (0.6, 0.38), (-0.6, 0.38)), 0.24), WHITE),
                    (polygon((-0.2, -0.32), (0.34, 0), (-0.2, 0.32)), INK)]),
    "gear": (128, [*inked(GEAR, WHITE), (oval(0, 0, 0.26), INK)]),
    "pause": (128, inked(mirrored(stroke(0.34, -0.5, 0.34, 0.5, 0.18)), WHITE)),
    "switch_on": (128, switch(0.46, "4CD140")),
    "switch_off": (128, switch(-0.46, "8B86AD")),
    "star": (128, [*inked(star(5, 0.92, 0.4), "FFC21A"), (star(5, 0.52, 0.24), "FFE27A")]),
    "hand": (192, inked(HAND, WHITE, 0.055)),
    "sunburst": (384, [(sunburst, WHITE)]),
    "gloop": (320, portrait("A66BFF", "DCC4FF", "5CF2C4", ANTENNAE, eye(0, 0.27, 0.21))),
    "cinder": (320, portrait("FF7043", "FFD9A0", "FFC93C", union(HORNS, WINGS), eye(0.22, 0.24, 0.14))),
    "frostjaw": (320, portrait("E4F4FF", "9BD5FF", "3FC8FF", CRYSTALS, eye(0.22, 0.24, 0.14))),
}

GALLERY = {
    "mint_gloop": (256, portrait("5CF2C4", "D4FFF0", "A66BFF", ANTENNAE, eye(0, 0.27, 0.21))),
    "night_cinder": (256, portrait("4B3C9C", "B9A8FF", "FF4D6D", union(HORNS, WINGS), eye(0.22, 0.24, 0.14))),
    "card_back": (192, [*inked(oval(0, 0, 0.86), "8E7BF0"), (oval(0, 0, 0.7), "A66BFF"), *inked(star(5, 0.6, 0.27), "FFD93D")]),
}


def paint(size, layers):
    """Rows of RGBA bytes, top row first."""
    layers = [(shape, bytes.fromhex(colour)) for shape, colour in layers]
    for row in range(size):
        line = bytearray()
        for column in range(size):
            x, y = (2 * column + 1) / size - 1, 1 - (2 * row + 1) / size
            colour, alpha = layers[0][1], 0.0
            for shape, paint_colour in layers:
                if (cover := min(1, 0.5 - shape(x, y) * size / 2)) > 0:
                    alpha += cover * (1 - alpha)
                    colour = [old + (new - old) * cover / alpha for old, new in zip(colour, paint_colour)]
            line += bytes([*map(round, colour), round(alpha * 255)])
        yield bytes(line)


def write(name, size, layers, folder=FOLDER):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in paint(size, layers)), 9)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


if __name__ == "__main__":
    for icon_name, (icon_size, icon_layers) in ICONS.items():
        write(icon_name, icon_size, icon_layers)
    for picture_name, (picture_size, picture_layers) in GALLERY.items():
        write(picture_name, picture_size, picture_layers, GALLERY_FOLDER)
