#!/usr/bin/env python3
"""Writes the rows of src/editor/text/large_glyphs.cpp from a pixel font.

Usage: glyphs_from_ttf.py FONT.ttf CP437_TABLE > rows.inc

FONT.ttf is Px_IBM_CGA.ttf of the Debian package fonts-pc (needs the
Debian package python3-fonttools). CP437_TABLE has one line "code unicode"
for each of the 256 codes (the program's own code page 437 table). Every
glyph is an outline of square pixels on an 8 x 8 grid; each pixel is set
when its centre lies inside the outline.
"""
import sys

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont


def polygons(glyph_set, name):
    pen = RecordingPen()
    glyph_set[name].draw(pen)
    out, cur = [], []
    for op, args in pen.value:
        if op == "moveTo":
            cur = [args[0]]
        elif op == "lineTo":
            cur.append(args[0])
        elif op in ("closePath", "endPath"):
            if cur:
                out.append(cur)
            cur = []
        else:
            raise ValueError("curves in a pixel font: " + op)
    return out


def inside(x, y, polys):
    winding = 0
    for p in polys:
        for i in range(len(p)):
            (x1, y1), (x2, y2) = p[i], p[(i + 1) % len(p)]
            if y1 <= y < y2 or y2 <= y < y1:
                if x1 + (y - y1) * (x2 - x1) / (y2 - y1) > x:
                    winding += 1 if y2 > y1 else -1
    return winding != 0


def main():
    font = TTFont(sys.argv[1])
    unicode_of = [int(line.split()[1]) for line in open(sys.argv[2])]
    cmap = font.getBestCmap()
    glyphs = font.getGlyphSet()
    pixel = font["hmtx"][cmap[65]][0] / 8
    top = font["OS/2"].usWinAscent
    for code in range(256):
        u = unicode_of[code]
        rows = [0] * 8
        if code != 0 and u in cmap:
            polys = polygons(glyphs, cmap[u])
            for r in range(8):
                for j in range(8):
                    if inside((j + 0.5) * pixel, top - (r + 0.5) * pixel, polys):
                        rows[r] |= 0x80 >> j
        print("    {%s},  // %d" % (", ".join("0x%02X" % b for b in rows), code))


main()
