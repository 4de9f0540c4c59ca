#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads an xwd picture of the window and prints, for each button named, its face, its caption's core
# colour and their contrast; fails unless every face is the one wanted and every caption reads on it.
# usage: caption_contrast.py picture.xwd NAME:LEFT,TOP,RIGHT,BOTTOM:RRGGBB ...
import sys

from torvane_harness.pictures import Xwd

READABLE = 4.5  # WCAG 2, level AA, for text


def luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4

    red, green, blue = colour
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def judge(path, checks):
    """For each check NAME:LEFT,TOP,RIGHT,BOTTOM:RRGGBB, a line with its figures; and whether every face is
    the one wanted and every caption reads on it."""
    at = Xwd(path).pixel
    ok, lines = True, []
    for check in checks:
        name, box, wanted = check.split(':')
        left, top, right, bottom = map(int, box.split(','))
        wanted = tuple(int(wanted[i:i + 2], 16) for i in (0, 2, 4))
        face = at(left, top)
        # The caption's core: the pixel farthest from the face; its strokes' edges are blends of the two.
        core = max((at(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)),
                   key=lambda c: sum(abs(a - b) for a, b in zip(c, face)))
        ratio = contrast(face, core)
        lines.append('%s: face #%02x%02x%02x, caption #%02x%02x%02x, contrast %.2f : 1' % (name, *face, *core, ratio))
        ok = ok and face == wanted and ratio >= READABLE
    return ok, lines


def main():
    ok, lines = judge(sys.argv[1], sys.argv[2:])
    print(*lines, sep='\n')
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
