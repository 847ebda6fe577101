#!/usr/bin/env python3
"""Writes a small flat PNG icon: make_icon.py OUT.png WIDTH HEIGHT RRGGBB [RRGGBB border]."""
import struct, sys, zlib

def png(path, w, h, fill, border):
    rows = []
    for y in range(h):
        row = b"\x00"
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            c = border if edge else fill
            row += bytes(c) + b"\xff"
        rows.append(row)
    raw = zlib.compress(b"".join(rows), 9)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    open(path, "wb").write(data)

def rgb(s):
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))

if __name__ == "__main__":
    out, w, h, fill = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), rgb(sys.argv[4])
    border = rgb(sys.argv[5]) if len(sys.argv) > 5 else tuple(max(0, c - 80) for c in fill)
    png(out, w, h, fill, border)
