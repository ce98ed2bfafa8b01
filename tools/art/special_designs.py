#!/usr/bin/env python3
"""Writes the special designs 02-27: each one's layer pictures, its recipe and its card.

    python3 tools/art/special_designs.py          # rewrites every file it owns

Each design is a table entry below: shape, background, skin tone and per finger its layers
(layer 1 covers the nail, layer 2 holds the details over it), cut and stickers. The output is
committed; the build only bakes the SVGs. Re-running writes the same bytes.
"""
import json
import pathlib

from nailart import *  # noqa: F401,F403 - the drawing kit is this file's vocabulary

ROOT = pathlib.Path(__file__).resolve().parents[2]
FINGERS = ("thumb", "index", "middle", "ring", "small")


class Layer:
    def __init__(self, desc, *parts, glitter=False):
        self.desc, self.body, self.glitter = desc, "".join(parts), glitter


def L(desc, *parts):
    return Layer(desc, *parts)


def G(desc, *parts):
    return Layer(desc, *parts, glitter=True)


def F(*layers, cut=False, stickers=()):
    return {"layers": layers, "cut": cut, "stickers": list(stickers)}


DESIGNS = []


def design(name, shape, bg, hand, card, emblem, theme, **fingers):
    DESIGNS.append(dict(name=name, shape=shape, bg=bg, hand=hand, card=card, emblem=emblem, theme=theme,
                        fingers=fingers))


SPR = ("#ff5fa2", "#ffd23f", "#7fb8ff", "#ffffff", "#8fe0a0")
GOLD = ("#f6d67a", "#e3b24a", "#fff3c2", "#ffffff")
SILVER = ("#ffffff", "#dfe6f0", "#b9c4d6", "#f4f7ff")
PINKG = ("#ff9cc8", "#ffd1e6", "#ffffff", "#ff6fae")
RAINBOWG = ("#ff8fc4", "#ffd36e", "#8fe0a0", "#8fc8ff", "#c79cff", "#ffffff")
MANE = ("#ff9ccf", "#b69cff", "#8fe0d0")
RAINBOW = ("#ff6f91", "#ffa45c", "#ffe066", "#7fd89a", "#6fb8ff", "#b38cff")

# ---- candy -------------------------------------------------------------------------------

design("02 candyeight", 2, 3, 1, "#e3f4ff", bonbon("#ff7fab", "#ff9fc2", "#ffd0e0"), "lollipop shop",
       thumb=F(L("pastel blue to pink blend", gradient("#bfe9ff", "#ffd6ec")),
               L("a rainbow ring lollipop with sprinkles", at(128, 150, 1.45, 0, rainbow_pop(("#ff6f91", "#ffe066", "#7fd89a", "#6fb8ff", "#ffffff"))),
                 sprinkles(SPR, 8, 21, avoid=((128, 150, 90), (128, 280, 20)))), cut=True),
       index=F(L("blue and white candy stripes", stripes("#ffffff", "#7fc8ff", 22, 26, 0, fine="#d3ecff"))),
       middle=F(L("soft pink base", solid("#fff0f6")),
                L("a pink swirl lollipop", at(128, 140, 1.25, -8, lollipop("#ff5fa2", rim="#e23d85"))),
                stickers=["Lollipop"]),
       ring=F(L("lemon base with white dots", dots("#ffe6a8", "#ffffff", 8, 44)),
              L("two crossed lollipops, mint and lilac", at(92, 150, 0.85, -24, lollipop("#45c49a", rim="#2f9e78")),
                at(166, 176, 0.85, 22, lollipop("#a77bf0", rim="#8155d1")))),
       small=F(L("mint base with a mint swirl pop", solid("#c6f1e1"), at(128, 160, 1.1, 10, lollipop("#ffffff", swirl="#45c49a", rim="#45c49a")))))

design("03 candytwo", 1, 5, 2, "#ffe9ec", peppermint("#e8344e", 40), "peppermint",
       thumb=F(L("white base", solid("#ffffff")),
               L("a big peppermint swirl", at(128, 196, 1.75, 12, peppermint("#e8344e", 54)))),
       index=F(L("mint base", solid("#d9f2e4")),
               L("a red and white candy cane", at(128, 190, 1.25, -14, cane("#e8344e", 30))), cut=True),
       middle=F(L("pink and white checks", checks("#ffffff", "#ffd3da", 40)),
                L("three peppermints in a column", at(128, 90, 0.75, 0, peppermint("#e8344e", 50)),
                  at(128, 190, 0.75, 20, peppermint("#3fae6a", 50)), at(128, 290, 0.75, 40, peppermint("#e8344e", 50))),
                stickers=["Star"]),
       ring=F(L("red and white barber stripes", stripes("#ffffff", "#e8344e", 22, 22, 45, fine="#ffc2cb")), cut=True),
       small=F(L("red to white blend", gradient("#ff8a9a", "#ffffff")),
               L("a green peppermint", at(128, 210, 1.15, 0, peppermint("#3fae6a", 50)))))

design("04 candyone", 4, 4, 3, "#fff1de", donut("#ff8fc4", r=40), "donuts",
       thumb=F(L("cream base", solid("#ffe7c2")),
               L("a pink iced donut with sprinkles", at(128, 196, 1.55, 0, donut("#ff8fc4")))),
       index=F(L("pink base", solid("#f7c9e0")),
               L("chocolate icing dripping from the tip, sprinkles", drip("#7a4a2e", 90, 5, 70),
                 sprinkles(SPR, 9, 4, (20, 16, 236, 100))), cut=True),
       middle=F(L("sky base with white dots", dots("#bfe6ff", "#ffffff", 7, 40)),
                L("a chocolate donut", at(128, 196, 1.4, 20, donut("#8a5a3c", sprinkle_colours=("#ff8fc4", "#ffffff", "#8fe0a0"), seed=3))),
                stickers=["Donut", "Heart"]),
       ring=F(L("pink to peach blend with sprinkles", gradient("#ffd1e6", "#ffe9c7"), sprinkles(SPR, 16, 9))),
       small=F(L("butter base", solid("#fff5d6")),
               L("a mint iced donut", at(128, 210, 1.25, -30, donut("#8fe0c8", seed=6)))))

design("05 candythree", 1, 1, 1, "#ffeaf2", cupcake("#ff9cc2", "#8fd8ff"), "cupcakes",
       thumb=F(L("pink gingham", gingham("#ffffff", "#ffb3cf", 30)),
               L("a strawberry frosted cupcake", at(128, 200, 1.6, 0, cupcake("#ff9cc2", "#8fd8ff")))),
       index=F(L("sky base", solid("#d6f5ff")),
               L("a lilac frosted cupcake", at(128, 206, 1.45, 0, cupcake("#c9a8ff", "#ffb3cf"))), cut=True),
       middle=F(L("a frosting tip over cream", tip("#fff3d6", "#ff9cc2", 120, 40)),
                L("sprinkles over the frosting", sprinkles(("#ffffff", "#ffe35c", "#7fd3ff", "#8fe0a0"), 20, 8, (16, 16, 240, 150)),
                  at(128, 232, 1.2, 0, '<circle r="22" fill="#e8344e"/>' + gloss("M-10 -10 Q-4 -16 4 -16", 5, 0.7))),
                stickers=["Heart", "Bow"]),
       ring=F(L("blush base", solid("#ffe0ec")),
              L("a mint frosted cupcake", at(128, 206, 1.35, 0, cupcake("#9fe8cf", "#ffd36e", "#ff5fa2")))),
       small=F(L("vanilla and peach stripes", stripes("#fff3d6", "#ffd0a8", 20, 20, 0))))

design("06 candyfour", 2, 2, 2, "#eaf7ff", icecream(("#ff9cc2",)), "ice cream",
       thumb=F(L("pink to sky blend", gradient("#ffe4f0", "#d8f3ff")),
               L("a three scoop cone: strawberry, mint, chocolate", at(128, 214, 1.05, 0, icecream(("#ff9cc2", "#9fe8cf", "#8a5a3c"))))),
       index=F(L("vanilla base", solid("#fff7e0")),
               L("pink ice cream melting from the tip, sprinkles", drip("#ff9cc2", 80, 11, 80),
                 sprinkles(SPR[1:], 8, 12, (20, 16, 236, 90))), cut=True),
       middle=F(L("a waffle of checks", checks("#ffe9b8", "#f0c27a", 36, 45)),
                L("a single strawberry scoop", at(128, 220, 1.4, 0, icecream(("#ff7fab",)))),
                stickers=["Star", "Heart"]),
       ring=F(L("sky base", solid("#c9f0ff")),
              L("a lemon and lilac cone", at(128, 226, 1.15, 8, icecream(("#ffe066", "#c9a8ff")))), cut=True),
       small=F(L("pink base with white dots", dots("#ffd6e8", "#ffffff", 9, 42))))

design("07 candyseven", 4, 3, 3, "#f7efe6", macaron("#ffb3cf"), "macarons",
       thumb=F(L("almond cream base", solid("#fdf3e7")),
               L("a stack of pink, mint and lilac macarons", at(128, 112, 1.25, 0, macaron("#ffb3cf")),
                 at(128, 190, 1.25, 0, macaron("#9fe8cf")), at(128, 268, 1.25, 0, macaron("#c9a8ff")))),
       index=F(L("mint and white pinstripes", stripes("#c8f1e1", "#ffffff", 14, 18, 0)),
               L("one big mint macaron", at(128, 200, 1.6, -10, macaron("#6fd1ae", "#fff6d6"))), cut=True),
       middle=F(L("pink to lilac blend", gradient("#ffd6e6", "#e5d6ff")),
                G("gold glitter over the tip", glitter_band(GOLD, -10, 110, 7, 240, curve=40)),
                stickers=["Bow", "Diamond"]),
       ring=F(L("blush base", solid("#ffe7f0")),
              L("a raspberry macaron", at(128, 200, 1.7, 8, macaron("#ff7fab", "#ffe0ec")))),
       small=F(L("soft marble", marble("#fffaf5", ("#f3d9c8", "#e6d2ef", "#f6e3c8"), 4)),
               L("a little lilac macaron", at(128, 220, 1.2, 14, macaron("#b69cff"))), cut=True))

design("08 candysix", 3, 5, 1, "#ffe6ee", heart("#ff4f7e", 1.6, "#ffffff"), "candy hearts and chocolate",
       thumb=F(L("pink base", solid("#ffd9e4")),
               L("three candy hearts", at(96, 120, 1.9, -14, heart("#ff4f7e", 1, "#ffffff")),
                 at(170, 200, 1.6, 12, heart("#b69cff", 1, "#ffffff")), at(100, 280, 1.5, -6, heart("#ffe066", 1, "#ffffff")))),
       index=F(L("milk chocolate base", solid("#7a4a2e")),
               L("pink icing dripping over it, sprinkles", drip("#ffb3cf", 100, 8, 70),
                 sprinkles(("#ffffff", "#ffe35c", "#7fd3ff"), 8, 14, (20, 16, 236, 110))), cut=True),
       middle=F(L("rose white base", solid("#fff0f5")),
                L("a chocolate bar in gold foil", at(128, 190, 1.6, 10, choco_bar())),
                stickers=["Heart", "Candy"]),
       ring=F(L("rose ombre", gradient("#ff6f9c", "#ffc2d6")),
              G("pink glitter over the tip", glitter_band(PINKG, -10, 150, 9, 280, curve=40))),
       small=F(L("white base with rose dots", dots("#fff0f5", "#ff8fb3", 8, 40)),
               L("one big red candy heart", at(128, 200, 2.6, 0, heart("#e8344e", 1, "#ffffff"))), cut=True, stickers=["Star"]))

design("09 candyfive", 1, 2, 2, "#fff6dc", gummybear("#ff6f6f", "#c74848"), "gummies and jelly beans",
       thumb=F(L("lemon to pink blend", gradient("#fff7b8", "#ffcfe0")),
               L("a red gummy bear", at(128, 200, 1.9, 0, gummybear("#ff5c5c", "#b83a3a"))), cut=True),
       index=F(L("sky base", solid("#e4f6ff")),
               L("jelly beans in every colour", scatter(lambda r: jellybean(r.choice(("#ff6f91", "#ffd23f", "#7fd89a", "#b38cff", "#ff9f3d"))),
                                                        7, 15, spacing=62, scale=(1.1, 1.4), rot=60)),
               stickers=["Star"]),
       middle=F(L("mint checks", checks("#ffffff", "#d7f7e6", 40)),
                L("a green gummy bear", at(128, 200, 1.75, 6, gummybear("#5fd38b", "#2f9e5a"))),
                stickers=["Heart", "Bow", "Candy"]),
       ring=F(L("blush base", solid("#ffe3ef")),
              G("rainbow glitter over the tip", glitter_band(RAINBOWG, -10, 160, 11, 300, curve=30)), cut=True),
       small=F(L("peach stripes", stripes("#fff2c4", "#ffd0a8", 18, 22, 30)),
               L("an orange gummy bear with jelly beans", at(128, 210, 1.4, -8, gummybear("#ff9f3d", "#c9701e")),
                 at(70, 90, 1.1, 30, jellybean("#b38cff")), at(186, 96, 1.1, -40, jellybean("#ff6f91"))),
               stickers=["Flower"]))

# ---- fruit -------------------------------------------------------------------------------

design("10 fruitstwo", 1, 1, 3, "#ffe9ec", strawberry(), "strawberries",
       thumb=F(L("blush base", solid("#ffe3e8")),
               L("a big strawberry", at(128, 200, 1.85, 0, strawberry()))),
       index=F(L("strawberry skin: red with seeds", seeds_pattern("#ef3b4f", "#ffe9a0", 36)), cut=True),
       middle=F(L("red gingham", gingham("#ffffff", "#ff8a9a", 30)),
                L("a strawberry on the cloth", at(128, 206, 1.35, 12, strawberry())),
                stickers=["Strawberry"]),
       ring=F(L("a strawberry red tip with seeds", tip("#ffffff", "#ef3b4f", 130, 50),
                "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="5" fill="#ffe9a0"/>' for x, y in
                        [(40, 40), (90, 30), (140, 44), (190, 30), (228, 60), (64, 90), (118, 100), (170, 92), (210, 120), (30, 110)])),
              L("green leaves along the tip line", *[at(x, y, 1.1, r, leaf()) for x, y, r in
                                                     [(30, 150, -60), (80, 168, -20), (128, 178, 0), (176, 168, 20), (226, 150, 60)]])),
       small=F(L("cream base", solid("#fff4f6")),
               L("three little strawberries", at(80, 110, 0.85, -20, strawberry()), at(172, 170, 0.85, 18, strawberry()),
                 at(100, 270, 0.85, 6, strawberry()))))

design("11 fruitsthree", 2, 3, 1, "#fffbe0", citrus("#f7c22f", "#fff7d6", "#ffe066", 44), "citrus slices",
       thumb=F(L("lemon cream base", solid("#fff9c9")),
               L("a big lemon slice", at(128, 196, 1.75, 0, citrus("#f7c22f", "#fff7d6", "#ffe066")))),
       index=F(L("mint base", solid("#d8f5e3")),
               L("an orange slice", at(128, 196, 1.6, 20, citrus("#ff8a1e", "#fff1dc", "#ffa64d"))), cut=True),
       middle=F(L("lemon and lime halves", halves("#ffe066", "#9be15d", 15)), stickers=["Lemon"]),
       ring=F(L("peach cream base", solid("#fff0e0")),
              L("lime, lemon and orange slices", at(88, 100, 0.75, 0, citrus("#6bbf3a", "#f0ffd8", "#a6e06a")),
                at(170, 190, 0.75, 30, citrus("#f7c22f", "#fff7d6", "#ffe066")), at(96, 282, 0.75, 60, citrus("#ff8a1e", "#fff1dc", "#ffa64d")))),
       small=F(L("sunny ombre", gradient("#ffd54a", "#ff8a3d")),
               L("a lime slice", at(128, 210, 1.3, 0, citrus("#6bbf3a", "#f0ffd8", "#a6e06a"))), cut=True))

design("12 fruitsfour", 3, 4, 2, "#eafbe4", watermelon_slice(), "watermelon",
       thumb=F(L("watermelon: green rind at the tip, red flesh, seeds", watermelon_base()), cut=True),
       index=F(L("pale green base", solid("#d7f5c4")),
               L("a watermelon wedge", at(128, 214, 1.7, 0, watermelon_slice()))),
       middle=F(L("rind stripes", stripes("#3f9a4a", "#8fd06a", 20, 22, 0)), stickers=["Heart", "Flower"]),
       ring=F(L("blush base", solid("#ffe1e6")),
              L("two watermelon wedges", at(128, 120, 1.1, -18, watermelon_slice()), at(128, 260, 1.1, 18, watermelon_slice()))),
       small=F(L("pink with dark seeds", dots("#ff6f86", "#3b2a2a", 5, 38)),
               G("green glitter over the tip", glitter_band(("#5fd38b", "#a6f0b0", "#ffffff", "#2f9e5a"), -10, 120, 13, 260, curve=40)),
               cut=True))

design("13 fruitssix", 4, 5, 3, "#ffe8ea", cherries(), "cherries",
       thumb=F(L("red gingham", gingham("#ffffff", "#e8344e", 32)),
               L("a pair of cherries", at(128, 180, 1.65, 0, cherries()))),
       index=F(L("rose white base", solid("#fff0f2")),
               L("three cherry pairs", at(88, 90, 0.8, -16, cherries()), at(170, 180, 0.8, 14, cherries()),
                 at(96, 272, 0.8, -4, cherries())), cut=True),
       middle=F(L("cherry red with white polka dots", dots("#d81f3a", "#ffffff", 8, 40)), stickers=["Cherry", "Bow"]),
       ring=F(L("a cherry tip with a white line", tip("#fff0f2", "#d81f3a", 100, 40, "#ffffff")),
              L("cherries below the tip", at(128, 236, 1.15, 0, cherries())), cut=True),
       small=F(L("cherry ombre", gradient("#ffd1d8", "#ff8fa3")),
               L("cherries with a sparkle", at(128, 200, 1.2, 10, cherries()), at(196, 90, 1, 0, sparkle("#ffffff", 18))),
               stickers=["Star"]))

design("14 fruitsfive", 1, 3, 1, "#eef8d9", kiwi(44), "kiwi and avocado",
       thumb=F(L("pale green base", solid("#eef8d9")),
               L("a kiwi slice", at(128, 196, 1.95, 0, kiwi()))),
       index=F(L("peach base", solid("#ffe9d6")),
               L("an avocado half", at(128, 190, 1.5, 0, avocado())), cut=True),
       middle=F(L("green pinstripes", stripes("#d7f0b0", "#ffffff", 16, 16, 60)),
                L("a small kiwi slice", at(128, 200, 1.3, 0, kiwi())),
                stickers=["Flower", "Star"]),
       ring=F(L("kiwi green ombre", gradient("#9ccf4a", "#e9f7c8")),
              G("gold glitter over the tip", glitter_band(GOLD, -10, 130, 17, 260, curve=40)), cut=True),
       small=F(L("kiwi flesh close up", solid("#b5e061"), at(128, 330, 3.6, 0, kiwi()))))

design("15 fruitsseven", 2, 4, 2, "#fff5d6", pineapple(), "tropical",
       thumb=F(L("pineapple to pink sunset", gradient("#ffe27a", "#ff9ec0")),
               L("a pineapple", at(128, 220, 1.45, 0, pineapple())), cut=True),
       index=F(L("sky base", solid("#d8f5ff")),
               L("a banana", at(128, 190, 1.5, -20, banana()))),
       middle=F(L("yellow stripes", stripes("#fff3b0", "#ffd84a", 24, 24, -45)),
                L("palm leaves", at(70, 300, 2.8, 30, leaf("#3fae5a", "#2b8a45")), at(190, 320, 2.8, -30, leaf("#5dbb63", "#3f9a4a")),
                  at(128, 330, 3.0, 0, leaf("#4caf50", "#2f8a3a"))),
                stickers=["Flower", "Star"]),
       ring=F(L("hibiscus pink base", solid("#ffcfdf")),
              L("a small pineapple", at(128, 220, 1.2, 10, pineapple())), stickers=["Heart"]),
       small=F(L("yellow over green", halves("#ffd84a", "#4caf50", 90)),
               G("a gold glitter seam", glitter_band(GOLD, 130, 210, 19, 160)), cut=True))

design("16 fruitseight", 3, 2, 3, "#efeaff", grapes(), "berries and grapes",
       thumb=F(L("lilac base", solid("#e9e4ff")),
               L("a bunch of grapes", at(128, 190, 1.6, 0, grapes())), cut=True),
       index=F(L("rose white base", solid("#fff0f5")),
               L("a raspberry", at(128, 200, 2.0, 0, raspberry()))),
       middle=F(L("berry ombre", gradient("#6a4fc2", "#e0436e")),
                G("silver and pink glitter over the tip", glitter_band(SILVER + PINKG[:2], -10, 140, 23, 280, curve=40)),
                stickers=["Star", "Diamond"]),
       ring=F(L("white with blueberry dots", dots("#eaf0ff", "#4b5fb8", 6, 36)),
              L("three blueberries", at(128, 200, 1.7, 0, blueberries())), cut=True),
       small=F(L("blush base", solid("#ffe6ee")),
               L("a raspberry and blueberries", at(120, 130, 1.3, -10, raspberry()), at(128, 260, 1.1, 0, blueberries())),
               stickers=["Heart", "Flower"]))

design("17 fruitsnine", 4, 1, 2, "#fff0e6", peach(), "orchard",
       thumb=F(L("peach checks", checks("#ffffff", "#ffd6c4", 40)),
               L("a ripe peach", at(128, 200, 1.8, 0, peach())), cut=True),
       index=F(L("pale green base", solid("#e9f7e1")),
               L("a red apple", at(128, 200, 1.6, 0, apple()))),
       middle=F(L("peach ombre", gradient("#ffb08a", "#ffe2b8")),
                G("gold glitter over the tip", glitter_band(GOLD, -10, 120, 29, 240, curve=50)),
                stickers=["Flower", "Heart"]),
       ring=F(L("cream base", solid("#fff3e6")),
              L("a green apple and a peach", at(90, 130, 0.95, -10, apple("#9ccf4a")), at(160, 250, 0.95, 10, peach())),
              cut=True, stickers=["Star"]),
       small=F(L("green gingham", gingham("#ffffff", "#9ccf4a", 28)),
               L("two leaves", at(110, 240, 2.2, -30, leaf()), at(150, 250, 2.2, 30, leaf("#7fcf6a", "#4caf50"))), cut=True))

design("18 fruitsone", 2, 5, 1, "#fff2e0", at(0, 0, 0.6, 0, citrus("#ff8a1e", "#fff1dc", "#ffa64d")) + at(0, 0, 0.5, 0, strawberry()),
       "fruit salad",
       thumb=F(L("lemon to pink blend", gradient("#fff1c4", "#ffd1dc")),
               L("a strawberry on an orange slice with cherries", at(128, 150, 1.1, 0, citrus("#ff8a1e", "#fff1dc", "#ffa64d")),
                 at(128, 176, 1.1, 10, strawberry()), at(150, 280, 0.8, 0, cherries())), cut=True),
       index=F(L("sky base", solid("#dff7ff")),
               L("a watermelon wedge and a kiwi slice", at(128, 110, 1.0, 0, watermelon_slice()), at(128, 250, 1.0, 0, kiwi())),
               stickers=["Cherry"]),
       middle=F(L("cream and apricot stripes", stripes("#ffffff", "#ffe0a8", 24, 24, 30)),
                L("a pineapple", at(128, 220, 1.3, 0, pineapple())),
                stickers=["Heart", "Strawberry", "Lemon"]),
       ring=F(L("blush base", solid("#ffe3ec")),
              G("rainbow glitter over the tip", glitter_band(RAINBOWG, -10, 150, 31, 300, curve=40)), cut=True),
       small=F(L("cream with pink dots", dots("#fffbe6", "#ffb3c1", 7, 38)),
               L("a bunch of grapes", at(128, 200, 1.2, 0, grapes("#7fcf6a", "#4f9a3a"))),
               stickers=["Bow"]))

# ---- unicorn -----------------------------------------------------------------------------

design("19 unicorneight", 3, 2, 1, "#f3ecff", at(0, 0, 0.72, 0, unicorn()), "unicorn and mane",
       thumb=F(L("pink to lilac blend", gradient("#ffd6ec", "#d8d0ff")),
               L("a unicorn head with a pastel mane", at(120, 200, 1.35, 0, unicorn())), cut=True),
       index=F(L("flowing mane waves", waves(("#ff9ccf", "#b69cff", "#8fe0d0", "#fff0a8", "#ffc7e3"), 24))),
       middle=F(L("lilac base", solid("#f3ecff")),
                L("a golden horn with sparkles", at(128, 320, 2.0, 0, horn()), at(64, 110, 1, 0, sparkle("#ffd36e", 18)),
                  at(196, 150, 1, 0, sparkle("#ff9ccf", 14))),
                stickers=["Star"]),
       ring=F(L("rose white base", solid("#fff0f7")),
              G("pastel glitter over the tip", glitter_band(RAINBOWG, -10, 140, 37, 280, curve=40)),
              stickers=["Unicorn"]),
       small=F(L("sky base with white dots", dots("#e7f7ff", "#ffffff", 8, 40)),
               L("gold stars", at(90, 100, 1.3, -10, star("#ffd36e", 22)), at(170, 190, 1.5, 12, star("#ffd36e", 22)),
                 at(96, 280, 1.1, 0, star("#ffd36e", 22)))))

design("20 unicornthree", 1, 3, 2, "#e6f5ff", rainbow(RAINBOW, 60, 9), "rainbows and clouds",
       thumb=F(L("sky to pink blend", gradient("#bfe6ff", "#fff0fa")),
               L("a rainbow on two clouds", at(128, 220, 1.15, 0, rainbow(RAINBOW))), cut=True),
       index=F(L("sky blue base", solid("#a8d8ff")),
               L("three clouds", at(110, 100, 1.0, 0, cloud()), at(160, 200, 1.1, 0, cloud()), at(96, 290, 0.9, 0, cloud()))),
       middle=F(L("rainbow stripes", colour_stripes(RAINBOW, 40, 0)), stickers=["Star", "Rainbow"]),
       ring=F(L("rose white base", solid("#fff3fa")),
              L("a unicorn head", at(124, 200, 1.15, 0, unicorn(("#ff6f91", "#ffe066", "#6fb8ff"))))),
       small=F(L("pink to lilac blend", gradient("#ffd1e8", "#d0c4ff")),
               G("silver glitter over the tip", glitter_band(SILVER, -10, 130, 41, 260, curve=40)),
               cut=True, stickers=["Diamond"]))

design("21 unicornnine", 4, 4, 3, "#fff4dc", horn(), "golden horn",
       thumb=F(L("lilac base", solid("#f4e9ff")),
               G("a glittering golden horn", at(128, 330, 2.35, 0, horn()),
                 specks(GOLD, 40, 43, (3, 6), (90, 60, 166, 320))), cut=True),
       index=F(L("gold to pink blend", gradient("#ffe9a8", "#ffc2dc")),
               L("white and gold stars", at(90, 96, 1.3, -10, star("#ffffff", 22)), at(168, 170, 1.6, 14, star("#ffd36e", 22, rim="#ffffff")),
                 at(90, 260, 1.2, 0, star("#ffffff", 22)), at(184, 300, 0.9, 0, sparkle("#ffffff", 16)))),
       middle=F(L("pearl base", solid("#fbf4ff")),
                L("a unicorn head with a golden mane", at(120, 200, 1.4, 0, unicorn(("#ffd36e", "#ffb3cf", "#fff0a8"), "#f2b84a"))),
                stickers=["Star", "Diamond"]),
       ring=F(L("white and gold marble", marble("#ffffff", ("#ffd36e", "#e6d2ef", "#f2c14e"), 8)),
              G("gold glitter over the tip", glitter_band(GOLD, -10, 110, 47, 240, curve=50)), cut=True),
       small=F(L("pink base", solid("#ffd6ec")),
               L("a small horn and sparkles", at(128, 300, 1.45, 0, horn()), at(70, 100, 1, 0, sparkle("#ffffff", 18)),
                 at(190, 140, 1, 0, sparkle("#ffd36e", 14))),
               stickers=["Heart"]))

design("22 unicornone", 2, 5, 1, "#e3e0f7", moon("#f2c94c", 34), "night sky",
       thumb=F(L("midnight to violet", gradient("#2c2a5c", "#6b4fa8")),
               L("a crescent moon and stars", at(110, 140, 1.4, -20, moon("#ffe9a8", 44)),
                 at(190, 80, 1, 0, star("#ffe9a8", 14)), at(180, 250, 1, 0, star("#ffffff", 12)), at(70, 290, 1, 0, sparkle("#ffffff", 14))),
               cut=True),
       index=F(L("violet night", gradient("#3a2f7a", "#8a5fc7")),
               L("a white unicorn with a starlit mane", at(122, 200, 1.35, 0, unicorn(("#8fc8ff", "#c79cff", "#ffe9a8"), "#ffe9a8", line="#b9a8e6")))),
       middle=F(L("midnight base", solid("#2c2a5c")),
                G("silver stardust", specks(SILVER + ("#ffe9a8",), 260, 53, (2, 6))),
                stickers=["Star", "Moon"]),
       ring=F(L("violet to pink dusk", gradient("#6b4fa8", "#ff9ccf")),
              L("stars and sparkles", at(80, 90, 1, 0, star("#ffe9a8", 20)), at(170, 150, 1, 0, sparkle("#ffffff", 20)),
                at(100, 230, 1, 0, sparkle("#ffe9a8", 16)), at(180, 290, 1, 0, star("#ffffff", 16))),
              cut=True, stickers=["Heart"]),
       small=F(L("midnight base", solid("#2c2a5c")),
               L("a cloud under a small moon", at(150, 110, 0.9, -20, moon("#ffe9a8", 34)), at(118, 230, 1.3, 0, cloud("#f1ecff", "#c9c0f0"))),
               cut=True))

design("23 unicornseven", 3, 1, 2, "#fff0f7", heart("#ff7fb6", 1.4, "#ffffff"), "rainbow mane and hearts",
       thumb=F(L("a rainbow mane", waves(("#ff8fc4", "#ffb86b", "#fff07a", "#8fe0a0", "#8fc8ff", "#c79cff"), 22)),
               L("white sparkles", at(70, 90, 1, 0, sparkle("#ffffff", 20)), at(180, 170, 1, 0, sparkle("#ffffff", 16)),
                 at(100, 270, 1, 0, sparkle("#ffffff", 18))), cut=True),
       index=F(L("rose white base", solid("#fff0f7")),
               L("a unicorn with a warm mane", at(122, 200, 1.3, 0, unicorn(("#ff8fc4", "#ffb86b", "#fff07a")))),
               stickers=["Heart"]),
       middle=F(L("pink to gold blend", gradient("#ff9ccf", "#ffd36e")),
                L("white rimmed hearts", at(90, 110, 1.4, -12, heart("#ff5c9a", 1, "#ffffff")), at(170, 200, 1.6, 10, heart("#c79cff", 1, "#ffffff")),
                  at(96, 290, 1.2, 0, heart("#ff8fc4", 1, "#ffffff"))),
                stickers=["Heart", "Star", "Bow"]),
       ring=F(L("lilac base", solid("#f0e8ff")),
              G("a glitter horn", at(128, 330, 2.1, 0, horn("#ffb3dc", "#e67ab4")), specks(PINKG, 40, 59, (3, 6), (96, 80, 160, 320))),
              cut=True),
       small=F(L("pink with lilac dots", dots("#ffe3f1", "#c79cff", 8, 40)),
               G("pink glitter over the tip", glitter_band(PINKG, -10, 140, 61, 260, curve=40)),
               stickers=["Diamond"]))

design("24 unicornfive", 4, 2, 3, "#ffeef6", at(0, 0, 0.9, 0, unicorn_face(flowers=("#ff9ccf", "#ffe066"))), "flower crown",
       thumb=F(L("pink to sky blend", gradient("#ffe3ef", "#e3f3ff")),
               L("a unicorn face with a flower crown", at(128, 200, 1.7, 0, unicorn_face(flowers=("#ff9ccf", "#b69cff", "#ffe066")))),
               cut=True),
       index=F(L("cream base", solid("#fffaf0")),
               L("pastel flowers", at(80, 96, 1.5, 0, flower("#ff9ccf", r=24)), at(172, 150, 1.6, 20, flower("#b69cff", r=24)),
                 at(100, 240, 1.5, 10, flower("#ffe066", "#ff9f3d", 24)), at(190, 300, 1.2, 0, flower("#8fe0d0", r=24)))),
       middle=F(L("pastel mane waves", waves(("#ffc7e3", "#d9ccff", "#c6f1e1", "#fff0c4"), 20, angle=20)),
                G("gold glitter over the tip", glitter_band(GOLD, -10, 120, 67, 240, curve=40)),
                stickers=["Flower", "Star"]),
       ring=F(L("mint base", solid("#e8f7ef")),
              L("a unicorn face with a mint mane", at(128, 200, 1.5, 0, unicorn_face(("#8fe0d0", "#b6f0e0", "#ffe066")))),
              cut=True, stickers=["Heart", "Bow"]),
       small=F(L("pink checks", checks("#ffffff", "#ffe3ef", 36)),
               L("one big flower", at(128, 200, 2.6, 15, flower("#ff8fc4", "#ffe066", 26))), cut=True))

design("25 unicornsix", 1, 4, 1, "#eef0ff", at(0, 0, 0.8, 0, horn("#ffb3de", "#e67ab4")), "holographic",
       thumb=F(L("holographic blend", gradient("#ffd1f0", "#c4d8ff", "#c8fff0", angle=60)),
               G("silver holo glitter", specks(SILVER + ("#ffd1f0", "#c8fff0"), 280, 71, (2, 7))), cut=True),
       index=F(L("lilac base", solid("#f1e6ff")),
               L("a unicorn with an icy mane", at(122, 200, 1.3, 0, unicorn(("#8fc8ff", "#8fe0d0", "#d9ccff")))),
               stickers=["Star"]),
       middle=F(L("pastel marble", marble("#ffffff", ("#ffb3de", "#b3c8ff", "#8fe0d0"), 3)),
                L("a pink horn and sparkles", at(128, 320, 1.9, 0, horn("#ffb3de", "#e67ab4")), at(66, 110, 1, 0, sparkle("#ffffff", 18)),
                  at(196, 130, 1, 0, sparkle("#b3c8ff", 16))),
                stickers=["Diamond", "Heart"]),
       ring=F(L("blue to pink blend", gradient("#c4d8ff", "#ffd1f0")),
              L("a little rainbow and stars", at(128, 150, 0.9, 0, rainbow(RAINBOW, 80, 12, False)),
                at(80, 250, 1, 0, star("#ffffff", 18)), at(176, 280, 1, 0, star("#ffe066", 16))), cut=True),
       small=F(L("pearl base", solid("#fff7fb")),
               L("a rainbow on a cloud", at(128, 200, 0.95, 0, rainbow(RAINBOW, 80, 11))),
               stickers=["Rainbow", "Bow"]))

design("26 unicornfour", 2, 3, 2, "#e6f6ff", at(0, 0, 0.9, 0, unicorn_face()), "unicorn and rainbow",
       thumb=F(L("sky base", solid("#dff3ff")),
               L("a rainbow over clouds", at(128, 200, 1.25, 0, rainbow(RAINBOW, 90, 14))), cut=True),
       index=F(L("pink to apricot blend", gradient("#fff0fa", "#ffe0b8")),
               L("a unicorn with a rainbow mane", at(122, 200, 1.4, 0, unicorn(("#ff6f91", "#ffe066", "#6fb8ff")))),
               stickers=["Heart"]),
       middle=F(L("diagonal rainbow stripes", colour_stripes(RAINBOW, 34, -30)),
                G("white glitter over the tip", glitter_band(SILVER, -10, 150, 73, 280, curve=40)),
                stickers=["Star", "Diamond", "Unicorn"]),
       ring=F(L("lilac base", solid("#fce8ff")),
              L("a unicorn face", at(128, 200, 1.55, 0, unicorn_face(("#ff6f91", "#ffe066", "#6fb8ff")))),
              cut=True, stickers=["Bow"]),
       small=F(L("white with pink dots", dots("#ffffff", "#ffc2e0", 8, 40)),
               L("a horn and stars", at(128, 310, 1.5, 0, horn()), at(76, 110, 1, 0, star("#ffe066", 18)),
                 at(184, 140, 1, 0, star("#ff9ccf", 16))), cut=True))

design("27 unicorntwo", 4, 5, 3, "#efe6ff", at(0, 0, 0.72, 0, unicorn(("#ff6f91", "#ffe066", "#6fb8ff"))), "unicorn dreams",
       thumb=F(L("midnight to orchid dusk", gradient("#2c2a5c", "#b069c7")),
               L("a unicorn under the stars", at(122, 214, 1.3, 0, unicorn(("#ff9ccf", "#c79cff", "#8fe0d0"))),
                 at(70, 70, 1, 0, star("#ffe9a8", 14)), at(196, 90, 1, 0, sparkle("#ffffff", 16))), cut=True),
       index=F(L("a rainbow mane", waves(("#ff8fc4", "#ffb86b", "#fff07a", "#8fe0a0", "#8fc8ff", "#c79cff"), 22, angle=20)),
               G("gold glitter over the tip", glitter_band(GOLD, -10, 110, 79, 240, curve=40)),
               stickers=["Star"]),
       middle=F(L("rose white base", solid("#fff2fa")),
                L("a unicorn face with a flower crown", at(128, 200, 1.6, 0, unicorn_face(("#c79cff", "#ff9ccf", "#8fc8ff"), flowers=("#ffe066", "#ff8fc4")))),
                stickers=["Heart", "Flower", "Diamond"]),
       ring=F(L("pink to sky blend", gradient("#ffd6ec", "#c8e6ff")),
              L("a rainbow on clouds", at(128, 200, 1.1, 0, rainbow(RAINBOW, 90, 13))),
              cut=True, stickers=["Rainbow", "Star"]),
       small=F(L("lilac and gold marble", marble("#fbf6ff", ("#ffd36e", "#d2c2ff", "#ffc2e0"), 16)),
               G("a glittering horn", at(128, 330, 2.1, 0, horn()), specks(GOLD, 40, 83, (3, 6), (96, 80, 160, 320))),
               cut=True, stickers=["Heart"]))


# ---- writing -----------------------------------------------------------------------------

def layer_svg(d, finger, k, layer):
    outline = OUTLINES[d["shape"]]
    role = "base layer, opaque over the whole nail" if k == 1 else "detail layer, over the base layer"
    brush = ", painted with the glitter brush" if layer.glitter else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- Special design {d["name"]}, {finger}: {role} of the {d["theme"]} design{brush}: {layer.desc}. -->\n'
            f'  <defs><clipPath id="clip"><path d="{outline}"/></clipPath></defs>\n'
            f'  <g clip-path="url(#clip)">{layer.body}</g>\n</svg>\n')


CARD_NAILS = ((34, 116, -12), (67, 92, -5), (100, 82, 0), (133, 92, 5), (166, 116, 12))


def card_svg(d):
    number = int(d["name"][:2])
    outline = OUTLINES[d["shape"]]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">',
           f'  <!-- Special design {number} card ({d["name"]}): its five {SHAPE_NAMES[d["shape"]]} nails fanned, '
           f'a {d["theme"]} emblem below. -->',
           '  <rect x="5" y="8" width="190" height="188" rx="28" fill="#e8b9c6" opacity="0.35"/>',
           '  <rect x="4" y="4" width="192" height="188" rx="28" fill="#ffffff" stroke="#f3c9d4" stroke-width="3"/>',
           f'  <rect x="14" y="14" width="172" height="168" rx="20" fill="{d["card"]}"/>']
    for (x, y, r), finger in zip(CARD_NAILS, FINGERS):
        cid = uid("card")
        body = "".join(layer.body for layer in d["fingers"][finger]["layers"])
        out.append(f'  <g transform="translate({x} {y}) rotate({r}) scale(0.17) translate(-128 -176)">'
                   f'<path d="{outline}" fill="none" stroke="#ffffff" stroke-width="28"/>'
                   f'<defs><clipPath id="{cid}"><path d="{outline}"/></clipPath></defs>'
                   f'<g clip-path="url(#{cid})">{body}</g>'
                   '<path d="M42 96 Q46 64 70 52 Q60 78 60 110 L60 200 Q60 214 51 214 Q42 214 42 200 Z" fill="#ffffff" opacity="0.35"/></g>')
    out.append(f'  <circle cx="100" cy="164" r="15" fill="#ffffff"/>{at(100, 164, 0.2, 0, d["emblem"])}')
    out.append("</svg>\n")
    return "\n".join(out)


def recipe_json(d):
    lines = ["{", f'  "name": "{d["name"]}",', f'  "shape": {d["shape"]},', f'  "background": {d["bg"]},',
             f'  "hand": {d["hand"]},', '  "fingers": {']
    for i, finger in enumerate(FINGERS):
        f = d["fingers"][finger]
        entry = {}
        if f["cut"]:
            entry["cut"] = True
        entry["layers"] = [f"{finger} {k}" if not layer.glitter else {"art": f"{finger} {k}", "brush": "glitter"}
                           for k, layer in enumerate(f["layers"], 1)]
        if f["stickers"]:
            entry["stickers"] = f["stickers"]
        comma = "," if i < len(FINGERS) - 1 else ""
        lines.append(f'    "{finger}": {json.dumps(entry, ensure_ascii=False)}{comma}')
    lines += ["  }", "}"]
    return "\n".join(lines) + "\n"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    art = ROOT / "content/art/Lacquer"
    for d in DESIGNS:
        folder = art / "Levels" / d["name"]
        for finger in FINGERS:
            for k, layer in enumerate(d["fingers"][finger]["layers"], 1):
                write(folder / f"{finger} {k}.svg", layer_svg(d, finger, k, layer))
        write(art / "Level Fingers/Special" / f"{int(d['name'][:2])}.svg", card_svg(d))
        write(ROOT / "content/levels/Special" / f"{d['name']}.json", recipe_json(d))


if __name__ == "__main__":
    main()
