#!/usr/bin/env python3
"""Draws the matching levels 06 to 34: each level's nail pictures, its card and its recipe.

    python3 tools/levels/draw_matching.py

writes content/art/Lacquer/Levels/NAME/FINGER K.svg, content/art/Lacquer/Level Fingers/Plain/N.svg,
content/art/Lacquer/Stickers/ (the stickers these levels add) and content/levels/NAME.json.
The output is committed and baked by the build like any hand-drawn SVG; run this again after
changing a design here. Every random choice is seeded, so a run rewrites the same bytes.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from motifs import *  # noqa: E402,F401,F403
import stickers  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "content", "art", "Lacquer")
FINGERS = ["thumb", "index", "middle", "ring", "small"]


class Finger:
    def __init__(self, base, detail=None, *, g1=False, g2=False, cut=False, stickers=()):
        self.layers = [(base, "glitter" if g1 else "color")]
        if detail is not None:
            self.layers.append((detail, "glitter" if g2 else "color"))
        self.cut = cut
        self.stickers = list(stickers)


LEVELS = []


def level(number, name, shape, background, hand, card, theme):
    def register(design):
        LEVELS.append(dict(number=number, name=f"{number:02d} {name}", shape=shape, background=background,
                           hand=hand, card=card, theme=theme, fingers=design(shape)))
        return design
    return register


# --- the designs --------------------------------------------------------------------------

SKY = [(0, "#7ec8f5"), (1, "#d7f0ff")]


@level(6, "clouds", 1, 3, 3, "#e6f4ff", "fluffy cloud")
def clouds(s):
    return {
        "thumb": Finger(linear(SKY), cloud(128, 200, 190, "#ffffff", "#e3eef8") + cloud(70, 80, 90, "#ffffff"),
                        cut=True),
        "index": Finger(linear([(0, "#ffb3c7"), (0.6, "#ffd9b8"), (1, "#fff1d6")]),
                        cloud(120, 150, 150, "#ffffff", "#f7e4ea") + cloud(170, 270, 110, "#ffffff")),
        "middle": Finger(linear(SKY), circle(180, 110, 46, "#ffd84a") + cloud(110, 190, 180, "#ffffff", "#e3eef8"),
                         stickers=["Cloud", "Star"]),
        "ring": Finger(linear([(0, "#b7a6f0"), (1, "#e9e2ff")]),
                       rainbow(128, 230, 96, ["#ff7a8a", "#ffb35c", "#ffe066", "#7ed99b", "#74b9ff"], 14)
                       + cloud(52, 236, 90, "#ffffff") + cloud(204, 236, 90, "#ffffff")),
        "small": Finger(fill("#ffffff") + "".join(cloud(x, y, 64, "#8fc9f2") for x, y in
                                                 [(70, 70), (180, 120), (90, 190), (190, 250), (80, 300)])),
    }


@level(7, "pattern", 2, 4, 1, "#eef8f1", "classic print pattern")
def pattern(s):
    gingham = pattern_fill("p", 44, 44, '<rect width="22" height="44" fill="#ffffff" opacity="0.55"/>'
                                        '<rect width="44" height="22" fill="#ffffff" opacity="0.55"/>')
    hounds = pattern_fill("p", 56, 56, houndstooth_tile(7, "#3a2f3d"))
    argyle = (pattern_fill("p", 64, 96, '<path d="M32 0 L64 48 L32 96 L0 48 Z" fill="#f06e8c"/>')
              + pattern_fill("q", 64, 96, '<path d="M0 0 L64 96 M64 0 L0 96" stroke="#ffffff" stroke-width="3" '
                                          'stroke-dasharray="8 6"/>'))
    chevron = "".join(line(f"M-20 {y} " + " ".join(f"L{x + 32} {y - 26 if (x // 32) % 2 == 0 else y} "
                                                   for x in range(-20, 280, 32)), "#ffffff", 10)
                      for y in range(40, 380, 56))
    plaid = (stripes(30, 60, "#8a6fd1", 0, 0.45) + stripes(30, 60, "#8a6fd1", 90, 0.45)
             + stripes(4, 86, "#ffffff", 0, 0.9, 40) + stripes(4, 86, "#ffffff", 90, 0.9, 40))
    return {
        "thumb": Finger(fill("#7fd6b0"), gingham),
        "index": Finger(fill("#fbe3ec"), hounds),
        "middle": Finger(fill("#2f3f73"), argyle, stickers=["Bow", "Heart"]),
        "ring": Finger(fill("#ffa987"), chevron, cut=True),
        "small": Finger(fill("#d9cdf7"), plaid),
    }


@level(8, "lines", 3, 1, 2, "#fff0f4", "fine pinstripe")
def lines(s):
    return {
        "thumb": Finger(fill("#f6cfd3"), stripes(5, 26, "#ffffff", 0) + stripes(3, 28, "#d9a74a", 0, 1, 14)),
        "index": Finger(fill("#cfe6fb") + stripes(6, 22, "#2f4c86", 90), cut=True),
        "middle": Finger(fill("#ffffff"), "".join(stripes(6, 44, c, 35, 1, o) for c, o in
                                                  [("#ff8fab", 0), ("#ffd166", 12), ("#7ed9c3", 24), ("#9aa8ff", 36)])),
        "ring": Finger(fill("#d8c8f2"), stripes(4, 30, "#ffffff", 45) + stripes(4, 30, "#ffffff", -45)),
        "small": Finger(fill("#ffd8bf") + '<rect x="112" y="0" width="32" height="352" fill="#ffffff"/>'
                        '<rect x="92" y="0" width="6" height="352" fill="#ff9a7a"/>'
                        '<rect x="158" y="0" width="6" height="352" fill="#ff9a7a"/>',
                        stickers=["Star"]),
    }


@level(9, "colorfullfive", 4, 5, 3, "#fff4e0", "colour pop half-moon")
def colorfullfive(s):
    return {
        "thumb": Finger(fill("#ff8a3d"), cuticle_moon(92, "#ff4f9a") + cuticle_moon(60, "#ffffff"), cut=True),
        "index": Finger(fill("#1fc8c8") + cuticle_moon(100, "#ffe14d")),
        "middle": Finger(fill("#8a4fff"), tip_band(s, 70, "#b8f04a", 20) + circle(128, 230, 26, "#ffffff"),
                         stickers=["Star", "Heart"]),
        "ring": Finger(fill("#ff3d7f"), cuticle_moon(100, "#42e2ff") + tip_band(s, 46, "#ffe14d", 10)),
        "small": Finger(fill("#ffd23d"), tip_band(s, 90, "#ff6b3d", 30), cut=True),
    }


INK = "#3a2b2b"


@level(10, "Linz", 2, 2, 2, "#f7efe7", "fine line drawing")
def linz(s):
    face = line("M150 70 Q110 80 112 120 Q100 138 112 146 Q106 160 116 168 Q112 186 126 190 Q150 196 146 230 "
                "Q142 270 110 300", INK, 8) + line("M126 110 Q134 104 142 110", INK, 6)
    branch = line("M60 330 Q120 220 190 60", INK, 8) + "".join(
        line(f"M{x} {y} Q{x + d * 30} {y - 20} {x + d * 40} {y - 50} Q{x + d * 6} {y - 36} {x} {y}", INK, 6)
        for x, y, d in [(92, 270, 1), (110, 236, -1), (132, 190, 1), (150, 150, -1), (170, 110, 1)])
    waves = "".join(line(f"M-10 {y} Q40 {y - 24} 90 {y} T190 {y} T290 {y}", INK, 6) for y in (120, 180, 240))
    hearts = heart_outline(128, 180, 150, INK, 8) + heart_outline(128, 186, 80, "#e25a6a", 7)
    eye = (line("M40 190 Q128 100 216 190 Q128 280 40 190 Z", INK, 8) + circle(128, 190, 30, INK)
           + circle(118, 180, 8, "#ffffff") + line("M60 150 L50 136 M90 128 L84 112 M128 120 L128 104 "
                                                   "M166 128 L172 112 M196 150 L206 136", INK, 6))
    return {
        "thumb": Finger(fill("#f3ddd0"), face),
        "index": Finger(fill("#ffffff"), branch),
        "middle": Finger(fill("#dfeee5") + waves, cut=True),
        "ring": Finger(fill("#f7e1e4"), eye),
        "small": Finger(fill("#fff7ea"), hearts, stickers=["Heart"]),
    }


@level(11, "flowerone", 1, 1, 1, "#fff8e1", "daisy")
def flowerone(s):
    w, y = "#ffffff", "#ffc93c"
    return {
        "thumb": Finger(fill("#8fcdf2"), daisy(128, 196, 132, w, y, 14, dot="#fff1a8")),
        "index": Finger(fill("#ffd3e0"), daisy(90, 110, 90, w, y) + daisy(170, 200, 100, w, y, rot=12)
                        + daisy(96, 290, 80, w, y, rot=5), stickers=["Flower", "Heart"]),
        "middle": Finger(fill("#b9ecd0"), "".join(daisy(x, 70, 60, w, y, 10) for x in (40, 100, 160, 220))
                         + daisy(128, 230, 110, w, y, 12)),
        "ring": Finger(fill("#fff0a8"), "".join(daisy(x, yy, r, w, "#ff9a3c", 10, rot=x)
                                                for x, yy, r in [(60, 80, 56), (180, 70, 46), (120, 160, 64),
                                                                 (50, 250, 50), (200, 220, 60), (130, 310, 54)]),
                       cut=True),
        "small": Finger(fill("#d7ccf5"), daisy(128, 346, 230, w, y, 16)),
    }


NIGHT = [(0, "#141b4d"), (1, "#3b2a78")]
GOLD = "#ffd15c"


@level(12, "starstwo", 3, 5, 3, "#e7e6f7", "gold stars on a night sky")
def starstwo(s):
    constellation = [(70, 110), (120, 80), (170, 130), (150, 200), (200, 260), (90, 250)]
    return {
        "thumb": Finger(linear(NIGHT), moon(120, 170, 70, GOLD, -25) + star(190, 90, 20, GOLD)
                        + star(70, 280, 16, GOLD) + star(190, 280, 10, GOLD)),
        "index": Finger(linear([(0, "#1d2a6b"), (1, "#5a3b8f")]),
                        '<path d="M40 300 Q120 200 170 120 L186 132 Q130 220 40 300 Z" fill="#ffe9a8" opacity="0.8"/>'
                        + star(180, 120, 34, GOLD), cut=True),
        "middle": Finger(linear(NIGHT), line(" ".join(("M" if i == 0 else "L") + f"{x} {y}"
                                                      for i, (x, y) in enumerate(constellation)), "#ffe9a8", 3)
                         + "".join(star(x, y, 13, GOLD) for x, y in constellation), stickers=["Moon", "Star"]),
        "ring": Finger(linear([(0, "#0f1740"), (1, "#2b3d8c")]),
                       glitter(1203, [GOLD, "#f7b733", "#fff3c4"], 160, sizes=(1.5, 3.5))
                       + "".join(star(x, y, r, GOLD) for x, y, r in [(70, 90, 22), (180, 170, 26), (90, 270, 18)]),
                       g2=True),
        "small": Finger(linear(NIGHT), star(128, 200, 90, GOLD) + sparkle(60, 80, 16, "#ffffff")
                        + sparkle(200, 310, 12, "#ffffff")),
    }


@level(13, "flowerthree", 4, 2, 2, "#fdeef0", "red rose")
def flowerthree(s):
    red = ("#a3182e", "#e0344c", "#ff8a98")
    pink = ("#c94f7c", "#f58fb0", "#ffd0de")
    green = "#3f8f54"
    return {
        "thumb": Finger(fill("#fbe4e6"), leaf(80, 230, 80, -60, green, "#2f6e40") + leaf(176, 230, 80, 60, green, "#2f6e40")
                        + rose(128, 190, 70, *red), stickers=["Flower", "Heart"]),
        "index": Finger(fill("#1f1a1f"), rose(100, 120, 48, *red) + rose(160, 250, 56, *red)
                        + leaf(150, 120, 56, 40, green) + leaf(96, 250, 56, -40, green)),
        "middle": Finger(fill("#fff6f0"), "".join(rose(x, y, 34, *pink) + leaf(x + 30, y + 20, 34, 110, green)
                                                  for x, y in [(70, 70), (180, 120), (90, 200), (190, 270), (80, 320)]),
                         cut=True),
        "ring": Finger(linear([(0, "#f9c5cf"), (1, "#fff1f3")]), rose(128, 300, 90, *red)
                       + leaf(50, 250, 70, -30, green) + leaf(206, 250, 70, 30, green)),
        "small": Finger(fill("#e0344c"), rose(128, 110, 44, "#c9a0a0", "#ffffff", "#ffffff")
                        + leaf(100, 160, 40, -140, "#ffffff"), cut=True),
    }


ROSEGOLD = ["#f3b49f", "#e8917c", "#ffd7c8", "#ffffff"]


@level(14, "glitterthree", 1, 3, 1, "#fff2ea", "glitter ombre")
def glitterthree(s):
    def fade(top, bottom):
        return lambda x, y, rng: rng.random() < max(0.0, min(1.0, (bottom - y) / (bottom - top)))
    return {
        "thumb": Finger(fill("#f7d9cf"), glitter(1401, ["#f7c948", "#e0a82e", "#fff0b0", "#ffffff"], 950,
                                                 fade(0, 250)), g2=True, cut=True),
        "index": Finger(fill("#fbe3ea"), glitter(1402, ROSEGOLD, 950, fade(0, 260)), g2=True),
        "middle": Finger(fill("#e6e9f2"), glitter(1403, ["#c9ced8", "#ffffff", "#9aa3b5", "#e9edf5"], 1000,
                                                  fade(352, 50)), g2=True),
        "ring": Finger(glitter_nail(1404, ("#f4c9b9", "#ffe3d6"), ROSEGOLD, 1100), g1=True,
                       stickers=["Diamond", "Star"]),
        "small": Finger(fill("#f7d9cf"), glitter(1405, ["#f7c948", "#e0a82e", "#fff0b0", "#ffffff"], 760,
                                                 lambda x, y, rng: abs(y - 180) < 60 + rng.uniform(-30, 30)), g2=True),
    }


NUDE = "#f2d3c4"


@level(15, "stones", 2, 4, 3, "#f4efe9", "rhinestone and stone")
def stones(s):
    crystal = ("#e9f6ff", "#ffffff", "#9bc7e8")
    rosy = ("#ff9fc0", "#ffd6e4", "#d9577f")
    amber = ("#ffbf5c", "#ffe6b3", "#c77f1e")
    cluster = [(128, 290, 30, crystal, "round"), (84, 300, 18, rosy, "round"), (172, 300, 18, rosy, "round"),
               (104, 250, 14, crystal, "round"), (152, 250, 14, crystal, "round"), (128, 220, 12, amber, "round"),
               (60, 320, 10, crystal, "round"), (196, 320, 10, crystal, "round")]
    return {
        "thumb": Finger(fill(NUDE), "".join(gem(x, y, r, *c, cut=k) for x, y, r, c, k in cluster)),
        "index": Finger(fill("#fdf4f1"), "".join(gem(x, 300 - abs(x - 128) * 0.7, 20, *(crystal if i % 2 else rosy))
                                                 for i, x in enumerate(range(28, 240, 50))), stickers=["Diamond", "Heart"]),
        "middle": Finger(fill("#2a2730"), gem(128, 180, 40, *crystal, cut="marquise")
                         + "".join(gem(128 + 84 * math.cos(a), 180 + 100 * math.sin(a), 9, *crystal)
                                   for a in [i * math.pi / 5 for i in range(10)])),
        "ring": Finger(fill("#d9d3cb"), pebble(90, 90, 56, 40, "#8c8a86", "#b5b2ac", -20, 1)
                       + pebble(176, 160, 50, 36, "#a59e93", "#d3ccc0", 25, 2)
                       + pebble(100, 236, 62, 42, "#6f6d6b", "#9a9794", 10, 3)
                       + pebble(180, 310, 46, 34, "#b9b0a3", "#e0d9cd", -15, 4), cut=True),
        "small": Finger(fill("#f7e3ea"), "".join(gem(128, y, r, *rosy, cut="tear" if i == 0 else "round")
                                                 for i, (y, r) in enumerate([(84, 34), (168, 22), (226, 18), (274, 15),
                                                                             (314, 12)]))),
    }


@level(16, "colorfullfour", 3, 1, 2, "#f4f0ff", "colour mosaic")
def colorfullfour(s):
    return {
        "thumb": Finger(shards(1601, ["#ff5c8a", "#ffb347", "#ffe156", "#ff8fb1", "#ff7a5c"]), cut=True),
        "index": Finger(shards(1602, ["#3ec1d3", "#7ed957", "#2f8fd8", "#a8e6cf", "#5ad1a0"], 72)),
        "middle": Finger(shards(1603, ["#9b5de5", "#f15bb5", "#fee440", "#00bbf9", "#00f5d4"], 58),
                         sparkle(128, 180, 30, "#ffffff"), stickers=["Diamond", "Star"]),
        "ring": Finger(fill("#ffffff"), shards(1604, ["#ff5c8a", "#ffe156", "#3ec1d3", "#9b5de5", "#ffffff",
                                                      "#ffffff"], 66)),
        "small": Finger(shards(1605, ["#ff9e00", "#ff5400", "#ffbd00", "#ff0054", "#ffd6a5"], 60)),
    }


@level(17, "gradientthree", 4, 3, 3, "#fff3ec", "three-colour ombre")
def gradientthree(s):
    return {
        "thumb": Finger(linear([(0, "#ffd23f"), (0.5, "#ff8c42"), (1, "#ff3c7e")], 0, 0, 0, 352),
                        circle(128, 120, 36, "#fff3b0", ' opacity="0.9"'), cut=True),
        "index": Finger(linear([(0, "#a0f1e0"), (0.5, "#2ec4b6"), (1, "#1b3a6b")], 0, 0, 256, 352)),
        "middle": Finger(linear([(0, "#ffb3d9"), (0.5, "#c77dff"), (1, "#5a4fcf")], 256, 0, 0, 352),
                         dots_grid(40, 3.5, "#ffffff", seed=1703, x0=20, y0=30)),
        "ring": Finger(linear([(0, "#c6f68d"), (0.5, "#52d1a8"), (1, "#2d7dd2")], 0, 352, 0, 0)),
        "small": Finger(linear([(0, "#ffe5ec"), (0.5, "#ff8fab"), (1, "#c9184a")], 0, 0, 256, 0),
                        line("M30 40 Q128 10 226 40", "#ffffff", 5), stickers=["Heart", "Star"]),
    }


PASTEL_STAR = ["#ffffff", "#ffe066", "#ffffff"]


@level(18, "starsone", 1, 2, 2, "#fff0f6", "little star")
def starsone(s):
    rng = random.Random(1800)

    def scatter(n, big=24):
        out = []
        for _ in range(n):
            out.append(star(rng.uniform(30, 226), rng.uniform(40, 330), rng.uniform(big * 0.4, big),
                            rng.choice(PASTEL_STAR), rng.uniform(-30, 30)))
        return "".join(out)
    return {
        "thumb": Finger(fill("#ffc4dc"), star(128, 200, 88, "#ffffff") + star(128, 206, 50, "#ffd6e7"),
                        stickers=["Star", "Heart"]),
        "index": Finger(fill("#c9e6ff"), scatter(9, 36)),
        "middle": Finger(fill("#e3d4ff"), "".join(star_outline(x, y, r, "#ffffff", 10) for x, y, r in
                                                  [(90, 90, 36), (170, 180, 44), (90, 280, 38)])),
        "ring": Finger(fill("#c8f2dc"), star(74, 78, 40, "#ffe066") + line("M96 100 Q160 170 210 320", "#ffffff", 9,
                                                                      ' stroke-dasharray="2 18"')
                       + scatter(4, 22)),
        "small": Finger(fill("#ffe0c7"), scatter(8, 28), cut=True),
    }


BRANCH = "#6b4a3a"
SAKURA = "#ffb7cd"


@level(19, "flowerfour", 3, 1, 1, "#fff0f5", "cherry blossom branch")
def flowerfour(s):
    def sprig(d, blooms, width=8):
        return line(d, BRANCH, width) + "".join(blossom(x, y, r, c, "#e0567f", rot) for x, y, r, c, rot in blooms)
    return {
        "thumb": Finger(fill("#fdf3f6"), sprig("M-10 300 Q80 260 120 180 Q150 130 240 90",
                                               [(120, 180, 40, SAKURA, 10), (200, 104, 34, "#ffd3e0", 40),
                                                (60, 270, 30, SAKURA, 60), (170, 150, 18, "#ffffff", 0)])),
        "index": Finger(fill("#d6ecff"), sprig("M260 60 Q170 120 130 220 Q110 280 40 340",
                                               [(150, 160, 36, SAKURA, 0), (84, 300, 32, "#ffd3e0", 30),
                                                (210, 96, 24, SAKURA, 20)]), cut=True),
        "middle": Finger(fill("#ffe4ec"), "".join(blossom(x, y, r, c, "#e0567f", x) for x, y, r, c in
                                                  [(70, 80, 30, "#ffffff", ), (170, 100, 24, SAKURA),
                                                   (120, 190, 40, "#ffffff"), (60, 280, 26, SAKURA),
                                                   (190, 270, 32, "#ffffff")]), stickers=["Flower", "Bow"]),
        "ring": Finger(linear([(0, "#ffffff"), (1, "#ffc6d6")]), sprig("M20 352 Q60 250 150 200",
                                                                        [(150, 200, 44, SAKURA, 15),
                                                                         (70, 260, 26, SAKURA, 50)], 7)
                       + "".join(blossom(x, y, 10, SAKURA, "#e0567f", x, False) for x, y in
                                 [(70, 70), (180, 60), (140, 120), (200, 150)]), cut=True),
        "small": Finger(fill("#c7a0b6"), blossom(128, 190, 90, "#ffe3ec", "#b23a64", 0)),
    }


WINE = "#5a0f24"
RUBY = ["#e0233c", "#ff4d5e", "#a1112a", "#ff99a3", "#ffffff"]
GILT = ["#f7c948", "#e0a82e", "#fff0b0", "#c58b1e"]


@level(20, "glitterfive", 4, 5, 2, "#f7e6ea", "ruby and gold glitter")
def glitterfive(s):
    return {
        "thumb": Finger(fill(WINE), glitter(2001, RUBY, 480, in_star(128, 196, 110)),
                        g2=True),
        "index": Finger(fill("#15121a"), glitter(2002, GILT, 440, lambda x, y, rng: math.hypot(x - 128, y - 346) < 118),
                        g2=True, stickers=["Star"]),
        "middle": Finger(glitter_nail(2003, ("#b3142e", "#e83a50"), RUBY, 750), star(128, 190, 46, GOLD, 0, 0.4, 4),
                         g1=True, stickers=["Heart", "Diamond"]),
        "ring": Finger(fill(WINE), glitter(2004, GILT, 380, lambda x, y, rng: y < 150 - abs(x - 128) * 0.9), g2=True),
        "small": Finger(fill("#15121a"), glitter(2005, RUBY, 380, lambda x, y, rng: abs((x - 128) + (y - 190) * 0.8) < 44),
                        g2=True, cut=True),
    }


SILVER = ["#d6dbe6", "#ffffff", "#a3abbd", "#eef0f7", "#c2b6e8"]


@level(21, "glittertwo", 2, 3, 3, "#f1eefb", "silver and lilac glitter")
def glittertwo(s):
    def dots(x, y, rng):
        gx, gy = (x + 20) % 64 - 32, (y + 10) % 64 - 32
        return math.hypot(gx, gy) < 19
    return {
        "thumb": Finger(fill("#c7b8f0"), glitter(2101, SILVER, 420, lambda x, y, rng: y < 110 + rng.uniform(-6, 6)),
                        g2=True, cut=True),
        "index": Finger(glitter_nail(2102, ("#c9cfdc", "#f1f3f8"), SILVER, 750), g1=True),
        "middle": Finger(fill("#b7a6e8"), glitter(2103, SILVER, 700, dots, sizes=(1.6, 3.4), sparkles=4), g2=True,
                         cut=True),
        "ring": Finger(glitter_nail(2104, ("#b9a9ea", "#e4dcff"), SILVER, 700), star(128, 190, 50, "#ffffff"), g1=True,
                       stickers=["Diamond", "Star"]),
        "small": Finger(fill("#ded4fa"), glitter(2105, SILVER, 360, lambda x, y, rng: math.hypot(x - 128, (y - 346) * 1.2) < 120),
                        g2=True),
    }


@level(22, "colorfulltwo", 1, 4, 1, "#f2f6ff", "paint splatter")
def colorfulltwo(s):
    bright = ["#ff4f8b", "#ffd23f", "#3ec1d3", "#7b61ff", "#52d273"]
    return {
        "thumb": Finger(fill("#ffffff"), splatter(2201, bright, 9, (22, 38))),
        "index": Finger(fill("#1e1b2e"), splatter(2202, bright, 8, (22, 36)), stickers=["Star", "Heart"]),
        "middle": Finger(fill("#fff4d6"), drips(70, "#ff4f8b", 2203, 80) + splatter(2206, ["#3ec1d3", "#7b61ff"], 5, (12, 20))),
        "ring": Finger(fill("#e8f7ff"), splatter(2204, ["#ff4f8b", "#ff8c42", "#ffd23f"], 9, (20, 34)), cut=True),
        "small": Finger(fill("#ffffff"), drips(60, "#3ec1d3", 2205, 70) + drips(30, "#7b61ff", 2207, 50)),
    }


@level(23, "gradientone", 2, 2, 2, "#fbefff", "aura glow")
def gradientone(s):
    return {
        "thumb": Finger(radial([(0, "#ff4fa3"), (0.45, "#ff9ecf"), (1, "#ffe6a8")], r=190)),
        "index": Finger(radial([(0, "#3ee0d0"), (0.5, "#8fd3ff"), (1, "#d9c2ff")], r=190),
                        sparkle(128, 190, 26, "#ffffff") + sparkle(80, 110, 12, "#ffffff")),
        "middle": Finger(radial([(0, "#ffd23f"), (0.5, "#ff8c42"), (1, "#c2185b")], r=200)),
        "ring": Finger(radial([(0, "#b388ff"), (0.55, "#f3a6ff"), (1, "#ffe0f0")], r=190),
                       heart(128, 200, 60, "#ffffff", 0, ' opacity="0.9"'), stickers=["Star", "Heart"]),
        "small": Finger(radial([(0, "#7ed957"), (0.5, "#c6f68d"), (1, "#fff9c4")], r=180), cut=True),
    }


@level(24, "flowertwo", 4, 3, 3, "#fffbe0", "sunflower")
def flowertwo(s):
    green = "#4f9a3f"
    return {
        "thumb": Finger(fill("#8fd0f5"), line("M128 352 L128 220", green, 12) + leaf(128, 300, 70, 50, green)
                        + sunflower(128, 170, 90), cut=True, stickers=["Flower", "Bee"]),
        "index": Finger(fill("#ffe36b"), sunflower(70, 90, 60) + sunflower(190, 200, 70) + sunflower(80, 310, 50)),
        "middle": Finger(fill("#ffffff"), "".join(sunflower(x, y, r) for x, y, r in
                                                  [(128, 70, 46), (60, 170, 40), (196, 190, 44), (120, 290, 52)]),
                         cut=True),
        "ring": Finger(fill("#3f7d3a"), sunflower(128, 346, 160)),
        "small": Finger(fill("#fff5d1"), "".join(daisy(x, y, 40, "#ffc928", "#7a4a22", 10, x)
                                                 for x, y in [(70, 80), (180, 140), (90, 220), (190, 300)])
                        + "".join(leaf(x, y, 30, a, green) for x, y, a in [(120, 110, 40), (140, 250, -50)])),
    }


MILK = "#fbf1ef"


@level(25, "colorfullthree", 3, 5, 1, "#fff5f0", "rainbow french tip")
def colorfullthree(s):
    return {
        "thumb": Finger(fill(MILK), tip_band(s, 130, "#ff5c8a", 40)),
        "index": Finger(fill(MILK), v_tip(150, "#ffb347"), cut=True),
        "middle": Finger(fill(MILK), tip_band(s, 112, "#3ec1d3", 36) + tip_band(s, 140, "none", 36,
                                                                              ' stroke="#ffe156" stroke-width="10"')),
        "ring": Finger(fill(MILK), '<path d="M-10 -10 L266 -10 L266 60 L-10 170 Z" fill="#7ed957"/>'
                       '<path d="M-10 186 L266 76" stroke="#ffffff" stroke-width="8"/>'),
        "small": Finger(fill(MILK), tip_band(s, 110, "#9b5de5", 30) + cuticle_moon(60, "#f15bb5"),
                        stickers=["Heart", "Star", "Diamond"]),
    }


@level(26, "colorfullone", 1, 1, 2, "#f6f3ee", "terrazzo")
def colorfullone(s):
    chipsc = ["#ff6b6b", "#ffd166", "#06d6a0", "#118ab2", "#f78fb3", "#1b1b1b"]
    return {
        "thumb": Finger(fill("#ffffff"), chips(2601, chipsc, 40), cut=True),
        "index": Finger(fill("#f3ece4"), chips(2602, ["#e07a5f", "#3d405b", "#81b29a", "#f2cc8f"], 36, (10, 26))),
        "middle": Finger(fill("#1f1f24"), chips(2603, ["#ffffff", "#ffd166", "#f78fb3", "#8ecae6"], 44),
                         stickers=["Diamond", "Flower"]),
        "ring": Finger(fill("#dfe7ea"), chips(2604, chipsc, 34, (12, 22)), cut=True),
        "small": Finger(fill("#fde2e4"), chips(2605, ["#ffffff", "#c9184a", "#ffb3c1", "#ff8fab"], 40, (6, 16))),
    }


@level(27, "soft", 2, 2, 3, "#fff3f6", "milky soft pastel")
def soft(s):
    def pearls(pts):
        return "".join(circle(x, y, r, "#fffaf5") + circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffff", ' opacity="0.9"')
                       for x, y, r in pts)
    return {
        "thumb": Finger(radial([(0, "#ffa9c0"), (1, "#ffeef0")], r=170),
                        heart(128, 200, 90, "#ffffff", 0, ' opacity="0.85"')),
        "index": Finger(fill("#fbd9e4"), glitter(2702, ["#ffffff", "#ffe4ec", "#f7d0ff"], 300,
                                                 lambda x, y, rng: y < 160 + rng.uniform(-40, 40), (1.2, 3), 6),
                        g2=True),
        "middle": Finger(radial([(0, "#b5d8ff"), (1, "#f4f1ff")], r=170), pearls([(128, 300, 16), (90, 306, 11),
                                                                                 (166, 306, 11), (60, 318, 8),
                                                                                 (196, 318, 8)])),
        "ring": Finger(radial([(0, "#cdb6ff"), (1, "#fbf5ff")], r=170),
                       "".join(heart(x, y, 56, "#ffffff", r) for x, y, r in [(84, 110, -15), (172, 186, 12), (96, 272, 8)]),
                       stickers=["Heart", "Bow", "Star"]),
        "small": Finger(radial([(0, "#b2ecce"), (1, "#f8fff5")], r=170), pearls([(128, 120, 14), (128, 170, 12),
                                                                                (128, 214, 10), (128, 252, 8)]),
                        cut=True),
    }


@level(28, "polkadots", 3, 4, 1, "#fff1f1", "polka dot")
def polkadots(s):
    rng = random.Random(2803)
    confetti = "".join(circle(x, y, 14, rng.choice(["#ff5c8a", "#ffd23f", "#3ec1d3", "#7ed957", "#9b5de5"]))
                       for y in range(30, 352, 52) for x in range((y // 52 % 2) * 26 + 20, 256, 52))
    return {
        "thumb": Finger(fill("#e63946"), dots_grid(48, 11, "#ffffff", x0=20, y0=30), cut=True),
        "index": Finger(fill("#ffffff"), dots_grid(44, 9, "#1d1d1d", x0=10, y0=20), stickers=["Star"]),
        "middle": Finger(fill("#fff6e5"), confetti, stickers=["Bow", "Heart"]),
        "ring": Finger(fill("#9fe0c8"), dots_grid(84, 24, "#ff8fb1", x0=40, y0=60)),
        "small": Finger(fill("#1d2b5a"), dots_grid(36, 5, GOLD, x0=18, y0=20), ),
    }


HONEY = "#f5b700"


@level(29, "bee", 4, 3, 2, "#fff8dc", "bumble bee and honeycomb")
def bees(s):
    return {
        "thumb": Finger(fill("#ffd84d"), honeycomb(34, "none", "#ffffff", 6) + drips(40, HONEY, 2901, 70)),
        "index": Finger(fill("#ffffff"), bee(128, 190, 190, -10) + line("M20 330 Q60 260 40 230 Q20 200 60 190",
                                                                        "#2b2118", 3, ' stroke-dasharray="8 8"'),
                        cut=True),
        "middle": Finger(fill("#2b2118"), stripes(44, 44, "#ffcc2e", 90),
                         stickers=["Bee", "Flower", "Heart"]),
        "ring": Finger(fill("#b86f00"), honeycomb(30, "#f7c948", "#b86f00", 6,
                                                  lambda x, y: (x - 128) ** 2 + (y - 230) ** 2 < 110 ** 2),
                       g2=True, stickers=["Bee"]),
        "small": Finger(fill("#fffbea"), daisy(80, 250, 70, "#ffffff", HONEY, 10) + bee(170, 110, 90, 15)
                        + daisy(190, 310, 44, "#ffffff", HONEY, 10), cut=True),
    }


@level(30, "shoes", 1, 5, 3, "#fff0f3", "shoe")
def shoes(s):
    rng = random.Random(3005)
    heels = "".join(shoe_heel(x, y, 72, rng.choice(["#e63946", "#ff8fab", "#1d1d1d"]), "#3b2a2a", rng.uniform(-20, 20))
                    for y in range(40, 352, 76) for x in range((y // 76 % 2) * 60 + 50, 256, 120))
    return {
        "thumb": Finger(fill("#ffe3e8"), shoe_heel(128, 168, 205, "#e63946", rot=-28)),
        "index": Finger(fill("#d4f1ff"), sneaker(124, 186, 205, "#ff8fab", "#7b61ff", rot=-30)),
        "middle": Finger(fill("#fff4d6"), boot(136, 192, 235, "#8b5a3c", "#5a3a26"), stickers=["Heel", "Heart"]),
        "ring": Finger(fill("#e9ddff"), flat(128, 196, 215, "#ffb3c7", "#e63946", rot=-32), cut=True),
        "small": Finger(fill("#ffffff"), heels, stickers=["Bow", "Diamond"]),
    }


PINKS = ["#ff6fa8", "#ff9cc4", "#ffd1e3", "#e0457f", "#ffffff"]


@level(31, "glitterone", 2, 1, 1, "#ffeef5", "pink glitter")
def glitterone(s):
    return {
        "thumb": Finger(fill("#ffd6e6"), glitter(3101, PINKS, 460, lambda x, y, rng: y < 96 - abs(x - 128) * 0.3 + 40),
                        g2=True, cut=True),
        "index": Finger(glitter_nail(3102, ("#ff7eb3", "#ffc2da"), PINKS, 760),
                        "".join(heart(x, y, 36, "#ffffff", r) for x, y, r in [(84, 110, -15), (170, 210, 12), (96, 290, 5)]),
                        g1=True),
        "middle": Finger(fill(NUDE), glitter(3103, PINKS, 420, in_heart(128, 180, 178)), g2=True,
                         stickers=["Heart", "Bow", "Star"]),
        "ring": Finger(glitter_nail(3104, ("#f4b4a4", "#ffd9cc"), ROSEGOLD, 760), bow(128, 290, 130, "#e0457f", "#a8325e"),
                       g1=True, stickers=["Diamond"]),
        "small": Finger(fill("#ffc2da"), glitter(3105, PINKS, 380, lambda x, y, rng: math.hypot(x - 128, (y - 346) * 1.1) < 110),
                        g2=True, cut=True),
    }


@level(32, "lines", 4, 2, 3, "#f1f1f1", "bold graphic line")
def lines_two(s):
    return {
        "thumb": Finger(fill("#17151c"), line("M-10 80 L266 300", GOLD, 8) + line("M-10 300 L266 120", GOLD, 5)
                        + line("M60 -10 L140 362", GOLD, 3)),
        "index": Finger(fill("#ffffff"), line("M-10 120 L266 120", "#17151c", 14) + line("M90 -10 L90 362", "#17151c", 14)
                        + line("M90 230 L266 360", "#17151c", 10) + '<path d="M97 127 L266 127 L266 350 L97 236 Z" fill="#e63946"/>',
                        stickers=["Star", "Diamond"]),
        "middle": Finger(fill("#e8cfc0"), "".join(line(f"M-10 {y} Q128 {y - 120} 266 {y}", "#17151c", 7) for y in (190, 226, 262)),
                         cut=True),
        "ring": Finger(fill("#17151c"), "".join(line(f"M{x} 362 L{x + 200} -10", c, 10) for x, c in
                                                [(-160, "#ff4fa3"), (-110, "#3ee0ff"), (-60, "#fff15c"), (-10, "#7dff8a")]),
                       stickers=["Heart"]),
        "small": Finger(fill("#ffffff"), line("M-10 90 L50 150 L110 90 L170 150 L230 90 L290 150", "#17151c", 10)
                        + line("M-10 210 L50 270 L110 210 L170 270 L230 210 L290 270", "#17151c", 10), cut=True),
    }


@level(33, "bow", 3, 4, 2, "#ffeef2", "ribbon bow")
def bows(s):
    red, dred = "#e63946", "#a4161a"
    pink, dpink = "#ff8fab", "#e05780"
    return {
        "thumb": Finger(fill("#ffe3ea"), bow(128, 200, 220, red, dred), cut=True),
        "index": Finger(fill("#ffffff"), '<rect x="104" y="-10" width="48" height="372" fill="#ff8fab"/>'
                        + bow(128, 150, 150, pink, dpink), stickers=["Bow"]),
        "middle": Finger(fill("#fdf0d5"), "".join(bow(x, y, 84, red, dred, rot=r) for x, y, r in
                                                  [(74, 76, -10), (182, 120, 12), (92, 196, 5), (184, 262, -8), (84, 310, 10)]),
                         stickers=["Bow", "Heart", "Diamond"]),
        "ring": Finger(fill("#a8dadc"), '<rect x="104" y="-10" width="48" height="372" fill="#ffffff"/>'
                       '<rect x="-10" y="166" width="276" height="48" fill="#ffffff"/>'
                       + bow(128, 190, 170, "#ffffff", "#cde8ea", "#f1faee"), cut=True),
        "small": Finger(fill("#ffc2d1"), dots_grid(40, 6, "#ffffff", x0=20, y0=20) + bow(128, 310, 110, red, dred),
                        stickers=["Bow", "Star"]),
    }


HOLO = ["#ff9ecf", "#9ee7ff", "#c6a8ff", "#fff59e", "#a8ffcf", "#ffffff"]


@level(34, "glitterfour", 1, 3, 3, "#eef0ff", "holographic glitter")
def glitterfour(s):
    return {
        "thumb": Finger(fill("#1b1f4a"), glitter(3401, HOLO, 520, lambda x, y, rng: y > 352 - x * 1.2), g2=True),
        "index": Finger(glitter_nail(3402, ("#c9c2ff", "#b5f0ff"), HOLO, 780),
                        star(90, 110, 24, "#ffffff") + star(170, 230, 30, "#ffffff"), g1=True, cut=True,
                        stickers=["Star", "Diamond", "Heart"]),
        "middle": Finger(linear([(0, "#2a1b5a"), (1, "#6b3fa0")]),
                         glitter(3403, HOLO, 520, lambda x, y, rng: abs(math.sin((y - 20) / 60) * 70 + 128 - x) < 44),
                         g2=True, cut=True),
        "ring": Finger(glitter_nail(3404, ("#ffd1f0", "#d3fff2"), HOLO, 780), star(128, 190, 56, GOLD), g1=True,
                       cut=True, stickers=["Star", "Diamond"]),
        "small": Finger(fill("#111111"), glitter(3405, HOLO, 480, lambda x, y, rng: (y // 44) % 2 == 0), g2=True,
                        stickers=["Heart"]),
    }


# --- writing ------------------------------------------------------------------------------

def nail_picture(lv, finger, k, body):
    shape = lv["shape"]
    what = (f"base layer of the {lv['theme']} design, opaque over the whole {SHAPE_NAMES[shape]} nail" if k == 1
            else f"detail layer of the {lv['theme']} design, over the base layer")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- Level {lv["name"]}, {finger}: {what}. Drawn by tools/levels/draw_matching.py. -->\n'
            f'  <defs><clipPath id="clip"><path d="{OUTLINES[shape]}"/></clipPath></defs>\n'
            f'  <g clip-path="url(#clip)">\n  {body.replace("@", "")}\n  </g>\n</svg>\n')


CARD_NAILS = [(34, 128, -12), (67, 104, -5), (100, 94, 0), (133, 104, 5), (166, 128, 12)]


def card_picture(lv):
    shape = lv["shape"]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">',
           f'  <!-- Level {lv["number"]} card ({lv["name"]}): the five nails of its design (the selection screen writes its number). -->',
           '  <rect x="5" y="8" width="190" height="188" rx="28" fill="#e8b9c6" opacity="0.35"/>',
           '  <rect x="4" y="4" width="192" height="188" rx="28" fill="#ffffff" stroke="#f3c9d4" stroke-width="3"/>',
           f'  <rect x="14" y="14" width="172" height="168" rx="20" fill="{lv["card"]}"/>']
    for i, (finger, (x, y, rot)) in enumerate(zip(FINGERS, CARD_NAILS)):
        layers = "".join(body.replace("@", f"n{i}l{k}") for k, (body, _) in enumerate(lv["fingers"][finger].layers))
        out += [f'  <g transform="translate({x} {y}) rotate({rot}) scale(0.17) translate(-128 -176)">',
                f'  <path d="{OUTLINES[shape]}" fill="none" stroke="#ffffff" stroke-width="28"/>',
                f'  <defs><clipPath id="n{i}clip"><path d="{OUTLINES[shape]}"/></clipPath></defs>',
                f'  <g clip-path="url(#n{i}clip)">', f'  {layers}', '  </g>',
                '  <path d="M42 96 Q46 64 70 52 Q60 78 60 110 L60 200 Q60 214 51 214 Q42 214 42 200 Z" '
                'fill="#ffffff" opacity="0.35"/>', '  </g>']
    out += ['</svg>', '']
    return "\n".join(out)


def recipe(lv):
    lines_ = ["{", f'  "name": "{lv["name"]}",', f'  "shape": {lv["shape"]},',
              f'  "background": {lv["background"]},', f'  "hand": {lv["hand"]},', '  "fingers": {']
    entries = []
    for finger in FINGERS:
        fg = lv["fingers"][finger]
        d = {}
        if fg.cut:
            d["cut"] = True
        d["layers"] = [f"{finger} {k + 1}" if brush == "color" else {"art": f"{finger} {k + 1}", "brush": "glitter"}
                       for k, (_, brush) in enumerate(fg.layers)]
        if fg.stickers:
            d["stickers"] = fg.stickers
        entries.append(f'    "{finger}": {json.dumps(d)}')
    lines_ += [",\n".join(entries), "  }", "}", ""]
    return "\n".join(lines_)


def write(path, text):
    """Writes only a file whose text changes: the build re-bakes what is newer, so a run
    after editing one level rebuilds that level alone."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path) as old:
            if old.read() == text:
                return
    with open(path, "w") as out:
        out.write(text)


def main():
    for lv in LEVELS:
        folder = os.path.join(ART, "Levels", lv["name"])
        layers = {f"{finger} {k + 1}.svg": nail_picture(lv, finger, k + 1, body)
                  for finger in FINGERS for k, (body, _) in enumerate(lv["fingers"][finger].layers)}
        if os.path.isdir(folder):
            for old in set(os.listdir(folder)) - set(layers):
                os.remove(os.path.join(folder, old))
        for file, text in layers.items():
            write(os.path.join(folder, file), text)
        write(os.path.join(ART, "Level Fingers", "Plain", f"{lv['number']}.svg"), card_picture(lv))
        write(os.path.join(ROOT, "content", "levels", lv["name"] + ".json"), recipe(lv))
    for name, svg in stickers.STICKERS.items():
        write(os.path.join(ART, "Stickers", name + ".svg"), svg)


if __name__ == "__main__":
    main()
