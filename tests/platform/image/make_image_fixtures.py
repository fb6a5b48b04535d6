#!/usr/bin/python3
"""Writes the image fixtures of tests/fixtures/image: small sound PNG and BMP pictures and the damaged
files derived from them and from good.jpg (a 64 x 48 JPEG written by Qt's writer, kept as it is)."""
import os
import struct
import zlib

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "image")
W, H = 8, 6


def pixel(x, y):
    return (x * 30, y * 40, 200)


def chunk(kind, data, crc=None):
    if crc is None:
        crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def png(width, height, rows):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def bmp(width, height, offset=None, rows=None, stated_height=None):
    row_bytes = (width * 3 + 3) // 4 * 4
    if rows is None:
        rows = height
    pixels = b""
    for y in range(rows):
        line = b"".join(bytes(reversed(pixel(x, height - 1 - y))) for x in range(width))
        pixels += line + b"\0" * (row_bytes - len(line))
    off = 54 if offset is None else offset
    info = struct.pack("<IiiHHIIiiII", 40, width, height if stated_height is None else stated_height, 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, off) + info + pixels


def write(name, data):
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)


rows = [[pixel(x, y) for x in range(W)] for y in range(H)]
good_png = png(W, H, rows)
write("good.png", good_png)
write("good.bmp", bmp(W, H))
with open(os.path.join(here, "good.jpg"), "rb") as f:
    good_jpg = f.read()
write("jpeg_content.png", good_jpg)

write("damaged_empty.png", b"")
write("damaged_truncated.png", good_png[: len(good_png) // 2])
bad = bytearray(good_png)
bad[len(good_png) - 12 - 4] ^= 0xFF  # the IDAT chunk's CRC, just before the 12 bytes of IEND
write("damaged_bad_crc.png", bytes(bad))
huge = png(W, H, rows).replace(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)),
                                chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)))
write("damaged_huge_header.png", huge)
write("damaged_zero_width.png", png(W, H, rows).replace(
    chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)),
    chunk(b"IHDR", struct.pack(">IIBBBBB", 0, H, 8, 2, 0, 0, 0))))
sos = good_jpg.index(b"\xff\xda")
write("damaged_cut_mid_scan.jpg", good_jpg[: sos + (len(good_jpg) - sos) // 2])
write("damaged_header_only.jpg", good_jpg[:sos])
write("damaged_zero_height.bmp", bmp(W, H, stated_height=0))
write("damaged_intmin_height.bmp", bmp(W, H, stated_height=-2**31))
write("damaged_offset_past_end.bmp", bmp(W, H, offset=100000))
write("damaged_rows_missing.bmp", bmp(W, H, rows=H // 2))
write("damaged_huge_header.bmp", bmp(W, H, stated_height=100000)[:54] + bmp(W, H)[54:])
write("damaged_gif_content.png", b"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01"
      b"\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")
write("damaged_text_content.jpg", b"This is not a picture.\n")
