#!/usr/bin/env python3
"""Writes the free-hand palette's pictures: polish and glitter brushes with their buttons,
glitter textures, patterns with their buttons, tool-bar tabs, tool buttons and lock badges.

    python3 tools/art/palette.py

The tables below are the palette; docs/content-build.md lists the resource paths they give.
Brushes and textures that were drawn by hand before this script keep their files. It also
writes the palette's item list, content/freehand/palette.json, from which the free-hand scene
takes its buttons: each item's path, path1, colour, the pictures it names and its lock.
"""
import json
import pathlib
import random

from nailart import OUTLINES, at, flower, heart, specks, star

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "content/art/Lacquer"

# name: (polish colour, a darker shade of it for the bottle's edge)
COLOURS = {
    "Red": ("#e8344e", "#b81f38"), "Pink": ("#ff7fab", "#e05a8a"), "Coral": ("#ff7b6b", "#d9584a"),
    "Peach": ("#ffb48a", "#e08e63"), "Lemon": ("#ffe066", "#d9b53a"), "Mint": ("#86d9b9", "#5cb897"),
    "Teal": ("#2fb5b0", "#1f8a86"), "Blue": ("#6fb8ff", "#4a8fd9"), "Navy": ("#2f3e86", "#1f2a60"),
    "Lilac": ("#b69cff", "#8f74db"), "White": ("#fbf8f4", "#d9d2cc"), "Black": ("#2b2630", "#100d12"),
}
# name: (base, specks in three tones)
GLITTERS = {
    "Gold": ("#e3b24a", ("#f6d67a", "#c48d2b", "#ffffff")),
    "Silver": ("#c9ced8", ("#ffffff", "#9aa3b3", "#eef1f6")),
    "Pink": ("#f08fb0", ("#ffd1e2", "#d9587f", "#ffffff")),
    "Rainbow": ("#f4d6f0", ("#ff6f91", "#ffe066", "#7fd89a", "#6fb8ff", "#b38cff", "#ffffff")),
    "Blue": ("#5b8fe0", ("#a9cbff", "#2f5fb0", "#ffffff")),
    "Purple": ("#9a6fe0", ("#d3bcff", "#6a40b8", "#ffffff")),
}
# Locked items: opened by one rewarded video, or bought for coins (a level pays 150, 300 with a
# video). The rest are open from the start; skin tones and nail shapes are never locked.
LOCKED = {
    "colour": {"Teal": "video", "Navy": 300, "Black": "video"},
    "glitter": {"Pink": "video", "Rainbow": 600, "Blue": "video", "Purple": 450},
    "pattern": {"Stars": "video", "Zigzag": 300, "Flowers": "video", "Leopard": 750},
    "sticker": {"Diamond": 300, "Unicorn": "video", "Rainbow": 450, "Sparkle": "video", "Heel": 300},
}
SKIN_TONES = ("1", "2", "3")
NAIL_SHAPES = ("1", "2", "3", "4")
HAND_DRAWN = {"simple": ("Red", "Pink", "Blue", "Mint"), "glitter": ("Gold", "Silver", "Pink")}


def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n  {body}\n</svg>\n')


def write(rel, text):
    path = ART / f"{rel}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


# ---- brushes -----------------------------------------------------------------------------

BRISTLES = "M40 232 L80 232 Q84 290 66 338 Q60 350 54 338 Q36 290 40 232 Z"


def tint(colour, amount=0.65):
    """The colour mixed with white."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c + (255 - c) * amount):02x}" for c in rgb)


def brush(handle, tip):
    return (f'<defs><clipPath id="bristles"><path d="{BRISTLES}"/></clipPath></defs>'
            f'<rect x="30" y="8" width="60" height="190" rx="26" fill="{handle}"/>'
            '<rect x="40" y="24" width="10" height="150" rx="5" fill="#ffffff" opacity="0.7"/>'
            '<rect x="36" y="190" width="48" height="46" rx="8" fill="#e6e3ee"/>'
            '<rect x="36" y="204" width="48" height="5" fill="#cfcadb"/><rect x="36" y="218" width="48" height="5" fill="#cfcadb"/>'
            f'<path d="{BRISTLES}" fill="#fdf1e8"/><g clip-path="url(#bristles)">{tip}</g>')


def glitter_tip(base, tones, seed):
    rnd = random.Random(seed)
    dots = "".join(f'<circle cx="{rnd.uniform(42, 78):.0f}" cy="{rnd.uniform(288, 340):.0f}" r="{rnd.choice((2, 2.5))}" '
                   f'fill="{rnd.choice(tones)}"/>' for _ in range(12))
    return f'<rect x="0" y="284" width="120" height="100" fill="{base}"/>{dots}'


# ---- buttons -----------------------------------------------------------------------------

def bottle(colour, edge, inside=""):
    """A polish bottle seen from the front: square glass, a tall cap."""
    return ('<ellipse cx="48" cy="88" rx="30" ry="5" fill="#7a3b52" opacity="0.15"/>'
            '<rect x="36" y="6" width="24" height="34" rx="6" fill="#3b3340"/>'
            '<rect x="40" y="10" width="5" height="24" rx="2.5" fill="#ffffff" opacity="0.35"/>'
            '<rect x="32" y="36" width="32" height="8" rx="3" fill="#2b2630"/>'
            f'<rect x="18" y="42" width="60" height="46" rx="14" fill="{edge}"/>'
            f'<rect x="21" y="45" width="54" height="40" rx="12" fill="{colour}"/>{inside}'
            '<path d="M28 54 Q28 48 34 48" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            '<rect x="66" y="52" width="4" height="22" rx="2" fill="#ffffff" opacity="0.35"/>')


def swatch(body, rim="#ffc2d8"):
    return ('<defs><clipPath id="disc"><circle cx="48" cy="48" r="40"/></clipPath></defs>'
            '<circle cx="48" cy="50" r="44" fill="#7a3b52" opacity="0.15"/>'
            f'<circle cx="48" cy="48" r="44" fill="#ffffff"/><circle cx="48" cy="48" r="40" fill="{rim}"/>'
            f'<g clip-path="url(#disc)">{body}</g>'
            '<path d="M22 34 Q28 20 42 16" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')


def badge(body, fill="#ff7fa3", shade="#d9587f", r=22):
    c = r + 2
    return (f'<circle cx="{c}" cy="{c + 2}" r="{r}" fill="{shade}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="{fill}" stroke="#ffffff" stroke-width="3"/>{body}')


# ---- patterns (white marks on clear, edge to edge) ---------------------------------------

# Three broken arcs around a soft spot.
ROSETTE = ('<path d="M13 -7 Q17 4 7 12 M-3 14 Q-14 11 -14 -1 M-10 -11 Q-1 -17 7 -13" fill="none" '
           'stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')


def grid(mark, step_x, step_y, offset=True):
    out = []
    for j, y in enumerate(range(0, 352 + step_y, step_y)):
        for x in range(0, 256 + step_x, step_x):
            dx = step_x // 2 if offset and j % 2 else 0
            out.append(at(x + dx, y, 1, 0, mark))
    return "".join(out)


PATTERNS = {
    "Stars": ("small white stars in offset rows", grid(star("#ffffff", 13, 0.45), 52, 48)),
    "Checks": ("white squares of a checkerboard",
               "".join(f'<rect x="{x}" y="{y}" width="32" height="32" fill="#ffffff" opacity="0.9"/>'
                       for j, y in enumerate(range(0, 352, 32)) for x in range(32 * (j % 2), 256, 64))),
    "Zigzag": ("white zigzag lines",
               "".join(f'<path d="M-20 {y} ' + " ".join(f"L{x} {y + (14 if i % 2 else -14)}" for i, x in enumerate(range(0, 300, 24)))
                       + '" fill="none" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>' for y in range(20, 380, 48))),
    "Flowers": ("little white daisies", grid(flower("#ffffff", "#ffe27a", 14), 56, 56)),
    "Waves": ("white wavy lines",
              "".join(f'<path d="M-32 {y} q16 -16 32 0 t32 0 t32 0 t32 0 t32 0 t32 0 t32 0 t32 0 t32 0 t32 0" fill="none" '
                      f'stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>' for y in range(16, 380, 36))),
    "Leopard": ("white leopard rosettes", "".join(at(x + (30 if j % 2 else 0), y, 1.2 + (x + y) % 3 * 0.15, (x * 7 + y) % 120, ROSETTE)
                                                  for j, y in enumerate(range(10, 380, 52)) for x in range(0, 290, 64))),
}
PATTERN_SWATCH_BASE = {"Dots": "#ff9cc2", "Stripes": "#7fc8ff", "Hearts": "#ff7b6b", "Stars": "#b69cff",
                       "Checks": "#86d9b9", "Zigzag": "#ffb48a", "Flowers": "#2fb5b0", "Waves": "#6fb8ff",
                       "Leopard": "#e3b24a"}


def pattern_swatch(name):
    path = ART / "GamePlay/Patterns" / f"{name}.svg"
    marks = path.read_text().split("\n", 2)[2].rsplit("</svg>", 1)[0]
    # The picture's own clip id is local to it; inside the swatch it is renamed.
    marks = marks.replace('id="rect"', 'id="patrect"').replace("url(#rect)", "url(#patrect)")
    return swatch(f'<rect width="96" height="96" fill="{PATTERN_SWATCH_BASE[name]}"/>'
                  f'<g transform="translate(48 48) scale(0.45) translate(-128 -176)">{marks}</g>', "#ffffff")


# ---- tabs and tools ----------------------------------------------------------------------

HAND = ('<path d="M30 88 L30 56 Q24 48 20 40 Q16 32 22 30 Q28 30 32 40 L34 44 L34 20 Q34 14 39 14 Q44 14 44 20 L44 40 '
        'L46 16 Q46 10 51 10 Q56 10 56 16 L56 40 L58 20 Q58 14 63 14 Q68 14 68 20 L68 44 L70 28 Q70 22 75 22 Q80 22 80 28 '
        'L78 60 Q76 76 66 88 Z" fill="#f2c4a4" stroke="#c98a6a" stroke-width="3" stroke-linejoin="round"/>')
TABS = {
    "Colors": ("a red polish bottle", bottle("#e8344e", "#b81f38")),
    "Glitter": ("a gold glitter bottle", bottle("#e3b24a", "#c48d2b", specks(("#ffffff", "#fff3c2", "#c48d2b"), 40, 5, (2, 4), (24, 48, 72, 84)))),
    "Patterns": ("a pink swatch with white dots", swatch("".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff"/>'
                                                               for y in range(10, 100, 22) for x in range(10 + (y // 22 % 2) * 11, 100, 22)),
                                                       "#ff9cc2")),
    "Hands": ("an open hand", HAND),
    "Nails": ("an almond nail with its gloss", f'<g transform="translate(48 50) scale(0.24) translate(-128 -176)">'
                                               f'<path d="{OUTLINES[3]}" fill="#ff9cc2" stroke="#ffffff" stroke-width="16"/>'
                                               '<path d="M60 110 Q70 70 100 52" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round" opacity="0.6"/></g>'),
    "Stickers": ("a heart sticker", '<g transform="translate(48 50) scale(1.6)">' + heart("#ff5c9a", 1, "#ffffff") + "</g>"),
}
TOOLS = {
    "Undo": ("a turning-back arrow", '<circle cx="48" cy="50" r="40" fill="#d9587f" opacity="0.25"/><circle cx="48" cy="48" r="40" fill="#ffffff"/>'
                                     '<path d="M30 40 L62 40 Q74 40 74 54 Q74 68 60 68 L40 68" fill="none" stroke="#6fb8ff" stroke-width="9" stroke-linecap="round"/>'
                                     '<path d="M38 26 L24 40 L38 54" fill="none" stroke="#6fb8ff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'),
    "Clear": ("a polish remover pad", '<circle cx="48" cy="50" r="40" fill="#d9587f" opacity="0.25"/><circle cx="48" cy="48" r="40" fill="#ffffff"/>'
                                      '<ellipse cx="48" cy="52" rx="24" ry="20" fill="#f3f0f6" stroke="#d0c8dc" stroke-width="3"/>'
                                      '<path d="M30 50 Q40 44 48 52 Q56 60 66 52" fill="none" stroke="#ff7fab" stroke-width="5" stroke-linecap="round"/>'
                                      '<path d="M62 18 L70 30 M74 22 L66 34" stroke="#e8344e" stroke-width="5" stroke-linecap="round"/>'),
    "No Pattern": ("a clear swatch struck through", swatch("", "#fbf4f8") +
                   '<path d="M24 72 L72 24" stroke="#e8344e" stroke-width="7" stroke-linecap="round"/>'),
}
LOCKS = {
    "Lock": (48, "padlock badge on a locked item", badge(
        '<rect x="14" y="22" width="20" height="16" rx="4" fill="#ffffff"/>'
        '<path d="M18 22 L18 17 Q18 11 24 11 Q30 11 30 17 L30 22" fill="none" stroke="#ffffff" stroke-width="4"/>'
        '<circle cx="24" cy="30" r="2.5" fill="#ff7fa3"/>', "#b69cff", "#8f74db")),
    "Lock Video": (48, "camera badge: watch a video to unlock the item", badge(
        '<rect x="11" y="17" width="19" height="15" rx="4" fill="#ffffff"/>'
        '<path d="M30 22 L38 17 L38 32 L30 27 Z" fill="#ffffff" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>'
        '<circle cx="16" cy="22" r="2" fill="#ff7fa3"/>')),
}


def coin_tag():
    return ('<rect x="2" y="6" width="92" height="36" rx="18" fill="#d9a43a" opacity="0.35"/>'
            '<rect x="2" y="2" width="92" height="36" rx="18" fill="#ffffff" stroke="#f2c14e" stroke-width="3"/>'
            '<circle cx="22" cy="20" r="13" fill="#f2c14e"/><circle cx="22" cy="20" r="9" fill="#ffd95e"/>'
            '<path d="M22 14 L22 26" stroke="#d9a43a" stroke-width="3" stroke-linecap="round"/>')


def rgba(colour):
    return [round(int(colour[i:i + 2], 16) / 255, 4) for i in (1, 3, 5)] + [1]


def item(kind, name, path, pictures, path1="", c=None):
    lock = LOCKED.get(kind, {}).get(name)
    entry = {"kind": kind, "name": name, "path": path, "path1": path1}
    if c:
        entry["c"] = c
    entry["pictures"] = ["Lacquer/" + p for p in pictures]
    entry["lock"] = None if lock is None else ("video" if lock == "video" else {"coins": lock})
    return entry


def palette_items():
    stickers = sorted(p.stem for p in (ART / "Stickers").glob("*.svg"))
    return ([item("colour", n, "FreeHand/Colors/", [f"FreeHand/Colors/{n}", f"GamePlay/nail paints/brush/simple/{n}"],
                  "simple", rgba(c)) for n, (c, _) in COLOURS.items()] +
            [item("glitter", n, "FreeHand/Glitter/", [f"FreeHand/Glitter/{n}", f"GamePlay/nail paints/brush/glitter/{n}",
                                                      f"GamePlay/nail paints/GlitterPatch/{n}"], "glitter")
             for n in GLITTERS] +
            [item("pattern", n, "FreeHand/Patterns/", [f"FreeHand/Patterns/{n}", f"GamePlay/Patterns/{n}"],
                  "GamePlay/Patterns/") for n in PATTERN_SWATCH_BASE] +
            [item("tone", n, "level/hand colors/", [f"level/hand colors/hand{n}", f"level/hand colors/{n}"])
             for n in SKIN_TONES] +
            [item("shape", n, "GamePlay/nails/", [f"GamePlay/nails/{n}n", f"GamePlay/nails/{n}shade"]) for n in NAIL_SHAPES] +
            [item("sticker", n, "Stickers/", [f"Stickers/{n}"]) for n in stickers])


def write_palette():
    tools = {"tabs": [f"Lacquer/FreeHand/Tabs/{n}" for n in TABS], "tools": [f"Lacquer/FreeHand/{n}" for n in TOOLS],
             "locks": [f"Lacquer/FreeHand/{n}" for n in (*LOCKS, "Lock Coins")]}
    lines = ",\n".join("    " + json.dumps(i) for i in palette_items())
    text = ('{\n  "comment": "Written by tools/art/palette.py: the free-hand palette, one item a line; '
            'an item\'s unlock key is path + name.",\n'
            f'  "items": [\n{lines}\n  ],\n' +
            "".join(f'  "{k}": {json.dumps(v)},\n' for k, v in tools.items()).rstrip(",\n") + "\n}\n")
    path = ROOT / "content/freehand/palette.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    for name, (colour, edge) in COLOURS.items():
        if name not in HAND_DRAWN["simple"]:
            write(f"GamePlay/nail paints/brush/simple/{name}",
                  svg(120, 360, f"Polish brush, {name.lower()}: bristles dipped in {name.lower()}.",
                      brush(tint(colour), f'<rect x="0" y="284" width="120" height="100" fill="{colour}"/>'
                                          f'<rect x="0" y="284" width="120" height="3" fill="{edge}"/>')))
        write(f"FreeHand/Colors/{name}", svg(96, 96, f"Palette button: a bottle of {name.lower()} polish.", bottle(colour, edge)))
    for i, (name, (base, tones)) in enumerate(GLITTERS.items()):
        if name not in HAND_DRAWN["glitter"]:
            write(f"GamePlay/nail paints/brush/glitter/{name}",
                  svg(120, 360, f"Glitter brush, {name.lower()}: the glitter brush with a {name.lower()} sparkly tip.",
                      brush(tint(base), glitter_tip(base, tones, i))))
            write(f"GamePlay/nail paints/GlitterPatch/{name}",
                  svg(256, 352, f"{name} glitter texture: specks in several tones over a {name.lower()} base, edge to edge.",
                      specks(tones, 900, 100 + i, (2, 5), base=base)))
        write(f"FreeHand/Glitter/{name}",
              svg(96, 96, f"Palette button: a bottle of {name.lower()} glitter polish.",
                  bottle(base, tones[1] if name != "Rainbow" else "#d9a0d0",
                         specks(tones, 40, 200 + i, (2, 4), (24, 48, 72, 84)))))
    for name, (desc, marks) in PATTERNS.items():
        write(f"GamePlay/Patterns/{name}", svg(256, 352, f"Pattern: {desc}.", marks))
    for name in PATTERN_SWATCH_BASE:
        write(f"FreeHand/Patterns/{name}", svg(96, 96, f"Palette button: the {name.lower()} pattern on a round swatch.",
                                               pattern_swatch(name)))
    for name, (desc, body) in TABS.items():
        write(f"FreeHand/Tabs/{name}", svg(96, 96, f"Tool-bar tab: {desc}.", body))
    for name, (desc, body) in TOOLS.items():
        write(f"FreeHand/{name}", svg(96, 96, f"Tool button: {desc}.", body))
    for name, (size, desc, body) in LOCKS.items():
        write(f"FreeHand/{name}", svg(size, size, f"Lock: {desc}.", body))
    write("FreeHand/Lock Coins", svg(96, 44, "Lock: coin price tag on an item sold for coins; the price is a Text beside the coin.",
                                     coin_tag()))
    write_palette()


if __name__ == "__main__":
    main()
