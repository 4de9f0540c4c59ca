#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads an xwd picture of the window and prints, for each button named, its face, its caption's core
# colour and their contrast; fails unless every face is the one wanted and every caption reads on it.
# usage: caption_contrast.py picture.xwd NAME:LEFT,TOP,RIGHT,BOTTOM:RRGGBB ...
import struct
import sys

READABLE = 4.5  # WCAG 2, level AA, for text


def load(path):
    data = open(path, 'rb').read()
    header = struct.unpack('>25I', data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks, colours = header[14:17], header[19]
    if bits_per_pixel != 32:
        sys.exit(f'{path}: {bits_per_pixel} bits a pixel, only 32 are read')
    pixels = data[header_size + 12 * colours:]
    order = '<' if byte_order == 0 else '>'
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

    def at(x, y):
        (value,) = struct.unpack_from(order + 'I', pixels, y * bytes_per_line + 4 * x)
        return tuple((value & mask) >> shift for mask, shift in zip(masks, shifts))

    return width, height, at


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
    width, height, at = load(path)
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
