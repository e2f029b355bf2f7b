#!/usr/bin/env python3
"""Writes src/platform/windowFont.cpp: the 8 x 16 and 8 x 8 code page 437
glyphs of the window display, taken from the VGA-style console fonts of
Debian's console-setup-linux (/usr/share/consolefonts), the few glyphs they
lack drawn here by hand. The glyph order is that of the code page table in
src/platform/cp437.cpp, so the window shows what the terminal would.

Run from the repository root: python3 scripts/make-font-table.py
The fonts' notice is in src/platform/windowFont.NOTICE."""
import gzip
import os
import re
import struct
import sys

FONT_DIR = '/usr/share/consolefonts'
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')

# The order the fonts are asked in: the Unicode sets first, then the
# language sets, all of the same VGA drawing.
PREFERRED = ['Uni2', 'Uni1', 'Lat15', 'Lat2', 'Lat38', 'Lat7', 'FullGreek', 'Greek', 'FullCyrSlav',
             'CyrSlav', 'CyrKoi', 'Hebrew', 'Arabic']

# Glyphs none of the fonts has in a size, drawn by hand: '#' a dot.
BY_HAND = {
    16: {
        0x25BA: ['........', '........', '#.......', '##......', '###.....', '####....', '#####...',
                 '#######.', '#####...', '####....', '###.....', '##......', '#.......', '........',
                 '........', '........'],
        0x25C4: ['........', '........', '......#.', '.....##.', '....###.', '...####.', '..#####.',
                 '#######.', '..#####.', '...####.', '....###.', '.....##.', '......#.', '........',
                 '........', '........'],
    },
    8: {
        0x25BA: ['#.......', '###.....', '#####...', '#######.', '#####...', '###.....', '#.......',
                 '........'],
        0x25C4: ['......#.', '....###.', '..#####.', '#######.', '..#####.', '....###.', '......#.',
                 '........'],
        0x20A7: ['###.....', '#..#....', '#..#.#..', '###.###.', '#....#..', '#....#.#', '#.....#.',
                 '........'],
        0x2310: ['........', '........', '#######.', '#.......', '#.......', '........', '........',
                 '........'],
        0x221E: ['........', '........', '.##.##..', '#..#..#.', '#..#..#.', '.##.##..', '........',
                 '........'],
        0x2229: ['..###...', '.#...#..', '#.....#.', '#.....#.', '#.....#.', '#.....#.', '........',
                 '........'],
        0x2261: ['........', '#######.', '........', '#######.', '........', '#######.', '........',
                 '........'],
    },
}


def ReadPsf(path):
    """Width, height, glyph bitmaps and a Unicode-to-glyph map of a PSF1 or PSF2 font."""
    data = gzip.open(path).read()
    unicode_map = {}
    if data[:4] == b'\x72\xb5\x4a\x86':
        _, _, header, _, count, size, height, width = struct.unpack('<8I', data[:32])
        glyphs = [data[header + i * size:header + (i + 1) * size] for i in range(count)]
        table = data[header + count * size:]
        position = 0
        for glyph in range(count):
            end = table.index(b'\xff', position)
            for ch in table[position:end].split(b'\xfe')[0].decode('utf-8'):
                unicode_map.setdefault(ord(ch), glyph)
            position = end + 1
        return width, height, glyphs, unicode_map
    mode, size = data[2], data[3]
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * size:4 + (i + 1) * size] for i in range(count)]
    table = data[4 + count * size:]
    glyph = 0
    for i in range(0, len(table) - 1, 2):
        (code,) = struct.unpack('<H', table[i:i + 2])
        if code == 0xFFFF:
            glyph += 1
        elif code != 0xFFFE:
            unicode_map.setdefault(code, glyph)
    return 8, size, glyphs, unicode_map


def CodePage():
    source = open(os.path.join(ROOT, 'src/platform/cp437.cpp')).read()
    body = source[source.index('kGlyphs'):]
    body = body[:body.index('};')]
    points = [int(x, 16) for x in re.findall(r'0x([0-9A-Fa-f]{4,5})', body)]
    if len(points) != 256:
        sys.exit('cp437.cpp: expected 256 code points, found %d' % len(points))
    return points


def Glyphs(height, points):
    fonts = []
    for name in PREFERRED:
        path = os.path.join(FONT_DIR, '%s-VGA%d.psf.gz' % (name, height))
        if os.path.exists(path):
            fonts.append((name, ReadPsf(path)))
    if not fonts:
        sys.exit('no VGA console fonts in %s: install console-setup-linux' % FONT_DIR)
    rows, sources = [], {}
    for byte, point in enumerate(points):
        if byte == 0 or point == 0x20 or point == 0xA0:
            rows.append(bytes(height))  # blanks, whatever a font draws for them
            continue
        for name, (width, font_height, glyphs, unicode_map) in fonts:
            if width == 8 and font_height == height and point in unicode_map:
                rows.append(glyphs[unicode_map[point]])
                sources.setdefault(name, []).append(byte)
                break
        else:
            drawing = BY_HAND[height].get(point)
            if drawing is None:
                sys.exit('U+%04X (byte %d) is in no font and not drawn by hand' % (point, byte))
            rows.append(bytes(int(line.replace('#', '1').replace('.', '0'), 2) for line in drawing))
            sources.setdefault('by hand', []).append(byte)
    return b''.join(rows), sources


def Table(name, data, height):
    lines = ['constexpr std::array<uint8_t, 256 * %d> %s = {' % (height, name)]
    for byte in range(256):
        glyph = data[byte * height:(byte + 1) * height]
        lines.append('    ' + ', '.join('0x%02X' % b for b in glyph) + ',  // %d' % byte)
    lines.append('};')
    return '\n'.join(lines)


def Sources(sources):
    return '\n'.join('//   %s: %d glyphs' % (name, len(bytes_)) if name != 'by hand' else
                     '//   by hand: bytes %s' % ' '.join(str(b) for b in bytes_)
                     for name, bytes_ in sources.items())


def main():
    points = CodePage()
    tall, tall_sources = Glyphs(16, points)
    short, short_sources = Glyphs(8, points)
    out = ['// Generated by scripts/make-font-table.py from the VGA-style console fonts of',
           '// console-setup-linux; do not edit. Notice: windowFont.NOTICE.',
           '// 8 x 16 glyphs from:', Sources(tall_sources),
           '// 8 x 8 glyphs from:', Sources(short_sources),
           '#include "windowFont.h"', '', '#include <array>', '', 'namespace platform {',
           'namespace {', '', Table('kGlyphs16', tall, 16), '', Table('kGlyphs8', short, 8), '',
           '}  // namespace', '',
           'std::span<const uint8_t> GlyphRows(uint8_t byte, int cellHeight) noexcept {',
           '  if (cellHeight == 8) return {&kGlyphs8[static_cast<size_t>(byte) * 8], 8};',
           '  return {&kGlyphs16[static_cast<size_t>(byte) * 16], 16};',
           '}', '', '}  // namespace platform', '']
    with open(os.path.join(ROOT, 'src/platform/windowFont.cpp'), 'w') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
