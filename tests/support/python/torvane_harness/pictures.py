# SPDX-License-Identifier: MIT
"""Screenshots read back: an xwd picture's pixels as (red, green, blue), 24 or 32 bits a pixel."""
import struct


class Xwd:
    def __init__(self, path):
        with open(path, 'rb') as file:
            data = file.read()
        header = struct.unpack_from('>25I', data)
        header_size, self.width, self.height = header[0], header[4], header[5]
        byte_order, bits_per_pixel, self._line, colours = header[7], header[11], header[12], header[19]
        self._masks = header[14:17]
        self._shifts = [(mask & -mask).bit_length() - 1 for mask in self._masks]
        self._bytes = bits_per_pixel // 8
        self._order = 'little' if byte_order == 0 else 'big'
        self._pixels = data[header_size + 12 * colours:]

    def pixel(self, x, y):
        at = y * self._line + self._bytes * x
        value = int.from_bytes(self._pixels[at:at + self._bytes], self._order)
        return tuple((value & mask) >> shift for mask, shift in zip(self._masks, self._shifts))
