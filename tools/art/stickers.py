#!/usr/bin/env python3
"""Writes the die-cut stickers drawn from the nail-art motifs: the motif, a white rim grown
around its outline and a soft drop shadow, 100 x 100.

    python3 tools/art/stickers.py
"""
import pathlib

from nailart import at, bonbon, cherries, citrus, donut, heart, lollipop, rainbow, sparkle, strawberry, unicorn

ROOT = pathlib.Path(__file__).resolve().parents[2]
RAINBOW = ("#ff6f91", "#ffa45c", "#ffe066", "#7fd89a", "#6fb8ff", "#b38cff")

# name: (what it shows, motif placed in the 100 x 100 picture)
STICKERS = {
    "Candy": ("a pink wrapped bonbon", at(50, 50, 0.4, -20, bonbon("#ff7fab", "#ff9fc2", "#ffd0e0"))),
    "Lollipop": ("a swirl lollipop", at(50, 40, 0.4, 0, lollipop("#8f6fff", rim="#6a4fd8", stick_len=50))),
    "Donut": ("a pink iced donut", at(50, 50, 0.58, 0, donut("#ff8fc4"))),
    "Strawberry": ("a red strawberry", at(50, 52, 0.62, 0, strawberry())),
    "Cherry": ("a pair of cherries", at(52, 52, 0.5, 0, cherries())),
    "Lemon": ("a lemon slice", at(50, 50, 0.62, 0, citrus("#f7c22f", "#fff7d6", "#ffe066"))),
    "Unicorn": ("a unicorn head", at(50, 54, 0.3, 0, unicorn())),
    "Rainbow": ("a rainbow on clouds", at(50, 62, 0.36, 0, rainbow(RAINBOW))),
    "Sparkle": ("a four-point sparkle with two small ones", at(50, 50, 1, 0, sparkle("#ffd36e", 30)) + at(78, 24, 1, 0, sparkle("#ff9ccf", 10))
                + at(24, 76, 1, 0, sparkle("#8fc8ff", 9))),
    "Hearts": ("two hearts", at(40, 56, 1.1, -14, heart("#ff5c9a")) + at(68, 36, 0.8, 16, heart("#c79cff"))),
}


def sticker_svg(name, desc, body):
    fid = "rim"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            f'  <!-- Sticker: {desc}, die-cut with a white rim. -->\n'
            f'  <defs><filter id="{fid}" x="-20%" y="-20%" width="140%" height="140%">'
            '<feMorphology in="SourceAlpha" operator="dilate" radius="5" result="grown"/>'
            '<feFlood flood-color="#7a3b52" flood-opacity="0.18"/><feComposite in2="grown" operator="in"/>'
            '<feOffset dy="2.5" result="shadow"/>'
            '<feFlood flood-color="#ffffff"/><feComposite in2="grown" operator="in" result="rim"/>'
            '<feMerge><feMergeNode in="shadow"/><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge>'
            '</filter></defs>\n'
            f'  <g filter="url(#{fid})">{body}</g>\n</svg>\n')


def main():
    folder = ROOT / "content/art/Lacquer/Stickers"
    for name, (desc, body) in STICKERS.items():
        path = folder / f"{name}.svg"
        text = sticker_svg(name, desc, body)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


if __name__ == "__main__":
    main()
