#!/usr/bin/env python3
"""Marks the manager's controls that have no label on screen on a picture of
the panel in modify mode: docs/images/main-panel-controls.svg, the picture
inside it, a numbered box on each control.  The guide names each number.

usage: mark_unlabelled_controls.py PICTURE.png OUTPUT.svg
"""
import base64
import pathlib
import struct
import sys

# Number, box (x, y, width, height) on the demo's picture of the panel.
MARKS = [
    (1, (307, 27, 300, 19)),   # the content path
    (2, (61, 370, 90, 19)),    # the mode popup
    (3, (151, 370, 440, 19)),  # the path field
    (4, (591, 370, 20, 19)),   # the path's browse button
    (5, (567, 399, 20, 19)),   # Shared Config Path's browse button
    (6, (61, 431, 383, 20)),   # the status line
]


def main():
    picture, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    data = picture.read_bytes()
    width, height = struct.unpack(">II", data[16:24])  # the PNG header's size
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12" font-weight="bold">',
             f'<image width="{width}" height="{height}" href="data:image/png;base64,'
             f'{base64.b64encode(data).decode()}"/>']
    for number, (x, y, w, h) in MARKS:
        # The number on the box's top edge: in the middle of a wide box, at
        # the corner of a small one.
        cx = x + w // 2 if w > 60 else x + w - 2
        parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="#e00000" stroke-width="2"/>')
        parts.append(f'<circle cx="{cx}" cy="{y - 2}" r="8" fill="#e00000"/>')
        parts.append(f'<text x="{cx}" y="{y + 2}" fill="#ffffff" text-anchor="middle">{number}</text>')
    parts.append("</svg>\n")
    output.write_text("\n".join(parts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
