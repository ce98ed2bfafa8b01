"""Drawing kit for nail designs: the four work-nail outlines, base coats and motifs as SVG text.

A motif is drawn around its own origin and placed with at(x, y, scale, rotation); base coats
cover the whole 256 x 352 picture and are clipped to the nail by the file that holds them.
Gradients and clips get ids from one counter, so pictures combined on a card never clash.
"""
import math
import random

W, H = 256, 352

OUTLINES = {
    1: "M8 128 A120 120 0 0 1 248 128 L248 272 Q248 346 128 346 Q8 346 8 272 Z",
    2: "M8 46 Q8 8 46 8 L210 8 Q248 8 248 46 L248 272 Q248 346 128 346 Q8 346 8 272 Z",
    3: "M114 16 Q128 4 142 16 C210 70 248 124 248 190 L248 272 Q248 346 128 346 Q8 346 8 272 "
       "L8 190 C8 124 46 70 114 16 Z",
    4: "M74 8 L182 8 Q190 8 192 16 L248 164 L248 272 Q248 346 128 346 Q8 346 8 272 L8 164 "
       "L64 16 Q66 8 74 8 Z",
}
SHAPE_NAMES = {1: "round", 2: "square", 3: "almond", 4: "coffin"}

_ids = [0]


def uid(stem):
    _ids[0] += 1
    return f"{stem}{_ids[0]}"


def at(x, y, s=1.0, r=0.0, body=""):
    return f'<g transform="translate({x:g} {y:g}) rotate({r:g}) scale({s:g})">{body}</g>'


def gloss(d, w=6, o=0.55):
    return f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round" opacity="{o}"/>'


# ---- base coats -------------------------------------------------------------------------

def solid(c):
    return f'<rect x="0" y="0" width="{W}" height="{H}" fill="{c}"/>'


def gradient(*colours, angle=90):
    """Linear blend through the colours; angle 90 runs tip to cuticle, 0 left to right."""
    gid = uid("g")
    a = math.radians(angle)
    x2, y2 = 0.5 + 0.5 * math.cos(a), 0.5 + 0.5 * math.sin(a)
    x1, y1 = 1 - x2, 1 - y2
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{c}"/>'
                    for i, c in enumerate(colours))
    return (f'<defs><linearGradient id="{gid}" x1="{x1:.3f}" y1="{y1:.3f}" x2="{x2:.3f}" y2="{y2:.3f}">'
            f'{stops}</linearGradient></defs><rect x="0" y="0" width="{W}" height="{H}" fill="url(#{gid})"/>')


def stripes(c1, c2, width=26, gap=32, angle=-30, fine=None):
    out = [solid(c1), f'<g transform="rotate({angle} 128 176)">']
    for x in range(-200, 460, width + gap):
        out.append(f'<rect x="{x}" y="-160" width="{width}" height="680" fill="{c2}"/>')
        if fine:
            out.append(f'<rect x="{x + width + gap // 2 - 3}" y="-160" width="6" height="680" fill="{fine}"/>')
    out.append("</g>")
    return "".join(out)


def dots(base, c, r=9, step=40, offset=True):
    out = [solid(base)]
    for j, y in enumerate(range(0, H + step, step)):
        for x in range(0, W + step, step):
            dx = step // 2 if offset and j % 2 else 0
            out.append(f'<circle cx="{x + dx}" cy="{y}" r="{r}" fill="{c}"/>')
    return "".join(out)


def gingham(base, c, step=32):
    out = [solid(base)]
    for x in range(0, W, step * 2):
        out.append(f'<rect x="{x}" y="0" width="{step}" height="{H}" fill="{c}" opacity="0.45"/>')
    for y in range(0, H, step * 2):
        out.append(f'<rect x="0" y="{y}" width="{W}" height="{step}" fill="{c}" opacity="0.45"/>')
    return "".join(out)


def checks(c1, c2, step=44, angle=0):
    out = [solid(c1), f'<g transform="rotate({angle} 128 176)">']
    for j, y in enumerate(range(-220, 560, step)):
        for i, x in enumerate(range(-220, 480, step)):
            if (i + j) % 2:
                out.append(f'<rect x="{x}" y="{y}" width="{step}" height="{step}" fill="{c2}"/>')
    out.append("</g>")
    return "".join(out)


def tip(base, c, depth=110, curve=50, line=None):
    """A contrasting tip over the free edge, its lower edge a smile curve."""
    out = [solid(base), f'<path d="M-10 -10 L266 -10 L266 {depth} Q128 {depth + curve} -10 {depth} Z" fill="{c}"/>']
    if line:
        out.append(f'<path d="M-10 {depth} Q128 {depth + curve} 266 {depth}" fill="none" stroke="{line}" stroke-width="8"/>')
    return "".join(out)


def halves(c1, c2, angle=0):
    return solid(c1) + f'<g transform="rotate({angle} 128 176)"><rect x="128" y="-200" width="400" height="760" fill="{c2}"/></g>'


def waves(colours, amp=26, band=None, angle=-20):
    """Flowing bands, one colour each, from the tip to the cuticle."""
    band = band or 460 / len(colours)
    out = []
    for i, c in enumerate(colours):
        y = -90 + band * (i + 1)
        out.append(f'<path d="M-200 {y:.0f} Q-120 {y - amp:.0f} -40 {y:.0f} T120 {y:.0f} T280 {y:.0f} T440 {y:.0f} '
                   f'L440 -300 L-200 -300 Z" fill="{c}"/>')
    # Each band is the area above its wave, so the last colour goes down first.
    return solid(colours[-1]) + f'<g transform="rotate({angle} 128 176)">' + "".join(reversed(out)) + "</g>"


def marble(base, veins, seed=1):
    """Soft veins that drift diagonally down the nail, each a wide haze under a fine line."""
    rnd = random.Random(seed)
    out = [solid(base)]
    for i, c in enumerate(veins):
        x = rnd.uniform(-20, 120) + i * 40
        d = f"M{x:.0f} -30"
        for y in range(-30, 400, 110):
            dx = rnd.uniform(20, 60)
            d += f" C{x + rnd.uniform(-50, 50):.0f} {y + 40} {x + dx + rnd.uniform(-50, 50):.0f} {y + 70} {x + dx:.0f} {y + 110}"
            x += dx
        w = rnd.uniform(3, 6)
        out.append(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w * 6:.1f}" stroke-linecap="round" opacity="0.18"/>'
                   f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w * 2.5:.1f}" stroke-linecap="round" opacity="0.35"/>'
                   f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w:.1f}" stroke-linecap="round" opacity="0.85"/>')
    return "".join(out)


def specks(colours, n=160, seed=1, size=(2, 6), area=(0, 0, W, H), base=None, opacity=1.0):
    """Glitter: small turned squares in a few tones, optionally over a base."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = [] if base is None else [f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{base}"/>']
    out.append(f'<g opacity="{opacity}">')
    for _ in range(n):
        s = rnd.uniform(*size)
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        out.append(f'<rect x="{x - s / 2:.1f}" y="{y - s / 2:.1f}" width="{s:.1f}" height="{s:.1f}" '
                   f'fill="{rnd.choice(colours)}" transform="rotate({rnd.randint(0, 89)} {x:.1f} {y:.1f})"/>')
    out.append("</g>")
    return "".join(out)


def glitter_band(colours, y0, y1, seed=3, n=220, base=None, curve=0):
    """Dense glitter between two rows, the lower edge curved by `curve`."""
    cid = uid("c")
    clip = f'<defs><clipPath id="{cid}"><path d="M-10 {y0} L266 {y0} L266 {y1} Q128 {y1 + curve} -10 {y1} Z"/></clipPath></defs>'
    return clip + f'<g clip-path="url(#{cid})">' + specks(colours, n, seed, (3, 8), (-10, y0, 266, y1 + max(curve, 0)), base) + "</g>"


def sprinkles(colours, n=10, seed=1, area=(24, 24, 232, 330), avoid=()):
    rnd = random.Random(seed)
    out = []
    x0, y0, x1, y1 = area
    tries = 0
    while len(out) < n and tries < n * 40:
        tries += 1
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if any((x - ax) ** 2 + (y - ay) ** 2 < ar ** 2 for ax, ay, ar in avoid):
            continue
        out.append(f'<rect x="-10" y="-3.5" width="20" height="7" rx="3.5" fill="{rnd.choice(colours)}" '
                   f'transform="translate({x:.0f} {y:.0f}) rotate({rnd.randint(0, 179)})"/>')
    return "".join(out)


def scatter(motif, n, seed, area=(30, 30, 226, 326), scale=(0.8, 1.2), spacing=60, rot=30):
    """Places copies of motif(rnd) apart from each other."""
    rnd = random.Random(seed)
    placed, out = [], []
    x0, y0, x1, y1 = area
    for _ in range(n * 60):
        if len(placed) == n:
            break
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if any((x - px) ** 2 + (y - py) ** 2 < spacing ** 2 for px, py in placed):
            continue
        placed.append((x, y))
        out.append(at(round(x), round(y), round(rnd.uniform(*scale), 2), rnd.randint(-rot, rot), motif(rnd)))
    return "".join(out)


# ---- shapes ------------------------------------------------------------------------------

def star_points(r, inner=0.45, n=5):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{rr * math.cos(a):.1f},{rr * math.sin(a):.1f}")
    return " ".join(pts)


def star(c, r=20, inner=0.45, rim=None):
    rim_s = f' stroke="{rim}" stroke-width="4" stroke-linejoin="round"' if rim else ""
    return f'<polygon points="{star_points(r, inner)}" fill="{c}"{rim_s}/>'


def sparkle(c="#ffffff", r=14):
    k = r * 0.22
    return (f'<path d="M0 {-r} Q{k} {-k} {r} 0 Q{k} {k} 0 {r} Q{-k} {k} {-r} 0 Q{-k} {-k} 0 {-r} Z" fill="{c}"/>')


def heart(c, s=1.0, rim=None):
    d = "M0 22 C-30 4 -30 -20 -15 -22 Q-5 -23 0 -12 Q5 -23 15 -22 C30 -20 30 4 0 22 Z"
    rim_s = f'<path d="{d}" fill="{rim}" stroke="{rim}" stroke-width="8" stroke-linejoin="round"/>' if rim else ""
    return f'<g transform="scale({s:g})">{rim_s}<path d="{d}" fill="{c}"/>{gloss("M-16 -12 Q-12 -18 -6 -17", 4, 0.6)}</g>'


def flower(petal, centre="#ffd75e", r=20, n=5):
    out = []
    for i in range(n):
        a = 360 * i / n
        out.append(f'<ellipse cx="0" cy="{-r * 0.62:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.62:.1f}" fill="{petal}" transform="rotate({a:g})"/>')
    out.append(f'<circle r="{r * 0.34:.1f}" fill="{centre}"/>')
    return "".join(out)


def leaf(c="#5dbb63", vein="#3f9a4a", s=1.0, r=0):
    return at(0, 0, s, r, f'<path d="M0 0 Q14 -20 0 -44 Q-14 -20 0 0 Z" fill="{c}"/><path d="M0 -4 L0 -36" stroke="{vein}" stroke-width="2.5"/>')


def cloud(c="#ffffff", shade="#dfe8ff"):
    return (f'<g><ellipse cx="0" cy="10" rx="54" ry="20" fill="{shade}"/>'
            f'<circle cx="-26" cy="0" r="22" fill="{c}"/><circle cx="4" cy="-12" r="28" fill="{c}"/>'
            f'<circle cx="30" cy="2" r="20" fill="{c}"/><rect x="-48" y="0" width="96" height="22" rx="11" fill="{c}"/></g>')


def moon(c="#ffe9a8", r=40):
    """A crescent: the disc with a smaller offset disc masked out, so any coat shows through."""
    mid = uid("m")
    return (f'<defs><mask id="{mid}" maskUnits="userSpaceOnUse" x="{-r - 2}" y="{-r - 2}" width="{2 * r + 4}" height="{2 * r + 4}">'
            f'<circle r="{r}" fill="#ffffff"/><circle cx="{r * 0.45:.0f}" cy="{-r * 0.25:.0f}" r="{r * 0.82:.0f}" fill="#000000"/></mask></defs>'
            f'<circle r="{r}" fill="{c}" mask="url(#{mid})"/>')


def rainbow(colours, r=90, band=14, clouds=True):
    out = []
    for i, c in enumerate(colours):
        rr = r - i * band
        out.append(f'<path d="M{-rr} 0 A{rr} {rr} 0 0 1 {rr} 0" fill="none" stroke="{c}" stroke-width="{band + 1}"/>')
    if clouds:
        mid = r - band * (len(colours) - 1) / 2
        out.append(at(-mid, 6, 0.5, 0, cloud()) + at(mid, 6, 0.5, 0, cloud()))
    return "".join(out)


# ---- candy -------------------------------------------------------------------------------

def lollipop(c, swirl="#ffffff", rim=None, stick="#ffffff", r=60, stick_len=130):
    rim = rim or c
    k = r / 74
    arcs = " ".join(f"a{8 * k * i:.1f} {8 * k * i:.1f} 0 0 1 {(16 if i % 2 else -16) * k * i:.1f} 0"
                    for i in range(1, 9))
    return (f'<rect x="-8" y="{r - 10}" width="16" height="{stick_len}" rx="8" fill="{stick}"/>'
            f'<circle r="{r}" fill="{c}"/>'
            f'<path d="M0 0 {arcs}" fill="none" stroke="{swirl}" stroke-width="{11 * k:.1f}" stroke-linecap="round"/>'
            f'<circle r="{r}" fill="none" stroke="{rim}" stroke-width="5"/>'
            + gloss(f"M{-r * 0.65:.0f} {-r * 0.5:.0f} Q{-r * 0.4:.0f} {-r * 0.85:.0f} 0 {-r * 0.92:.0f}", 7, 0.6))


def rainbow_pop(colours, r=56):
    out = [f'<rect x="-8" y="{r - 10}" width="16" height="120" rx="8" fill="#ffffff"/>']
    for i, c in enumerate(colours):
        out.append(f'<circle r="{r - i * r / len(colours):.1f}" fill="{c}"/>')
    out.append(gloss(f"M{-r * 0.6:.0f} {-r * 0.5:.0f} Q{-r * 0.4:.0f} {-r * 0.85:.0f} 0 {-r * 0.9:.0f}", 7, 0.6))
    return "".join(out)


def peppermint(c="#e8344e", r=50, n=8):
    out = [f'<circle r="{r + 4}" fill="#ffffff"/>']
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 0.5) / n
        out.append(f'<path d="M0 0 L{r * math.cos(a0):.1f} {r * math.sin(a0):.1f} Q{r * 0.9 * math.cos((a0 + a1) / 2 + 0.4):.1f} '
                   f'{r * 0.9 * math.sin((a0 + a1) / 2 + 0.4):.1f} {r * math.cos(a1):.1f} {r * math.sin(a1):.1f} Z" fill="{c}"/>')
    out.append(f'<circle r="{r * 0.22:.1f}" fill="#ffffff"/>')
    out.append(f'<circle r="{r + 4}" fill="none" stroke="{c}" stroke-width="3" opacity="0.4"/>')
    out.append(gloss(f"M{-r * 0.7:.0f} {-r * 0.3:.0f} Q{-r * 0.5:.0f} {-r * 0.75:.0f} {-r * 0.1:.0f} {-r * 0.85:.0f}", 6, 0.7))
    return "".join(out)


def bonbon(c, wing, stripe):
    return (f'<path d="M-38 0 L-84 -34 Q-74 -17 -88 -6 Q-74 4 -86 20 Q-72 26 -80 36 Z" fill="{wing}"/>'
            f'<path d="M38 0 L84 -34 Q74 -17 88 -6 Q74 4 86 20 Q72 26 80 36 Z" fill="{wing}"/>'
            f'<ellipse rx="46" ry="34" fill="{c}"/>'
            f'<path d="M-24 -28 Q-6 0 -24 28 M0 -34 Q18 0 0 34 M24 -28 Q42 0 24 28" fill="none" stroke="{stripe}" stroke-width="8" stroke-linecap="round"/>'
            + gloss("M-30 -16 Q-20 -26 -6 -28", 5, 0.6))


def gumdrop(c, dark):
    return (f'<path d="M-34 22 Q-38 -34 0 -36 Q38 -34 34 22 Q0 32 -34 22 Z" fill="{c}"/>'
            f'<path d="M-34 22 Q0 32 34 22 Q0 40 -34 22 Z" fill="{dark}"/>'
            '<g fill="#ffffff" opacity="0.85"><circle cx="-16" cy="-14" r="2.5"/><circle cx="8" cy="-22" r="2.5"/>'
            '<circle cx="18" cy="0" r="2.5"/><circle cx="-4" cy="4" r="2.5"/><circle cx="-22" cy="10" r="2.5"/></g>'
            + gloss("M-22 -14 Q-16 -28 -2 -30", 5, 0.55))


def cane(c="#e8344e", w=30):
    d = "M28 120 L28 -40 A36 36 0 0 0 -44 -40"
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-dasharray="14 14"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.45" transform="translate(-7 0)"/>')


def ring_path(r, hole):
    return (f"M{r} 0 A{r} {r} 0 1 0 {-r} 0 A{r} {r} 0 1 0 {r} 0 Z "
            f"M{hole} 0 A{hole} {hole} 0 1 0 {-hole} 0 A{hole} {hole} 0 1 0 {hole} 0 Z")


def donut(icing, dough="#e9b474", sprinkle_colours=("#ffffff", "#7fd3ff", "#ffe35c"), seed=2, r=62):
    rnd = random.Random(seed)
    sp = []
    for _ in range(16):
        a, rr = rnd.uniform(0, 2 * math.pi), rnd.uniform(r * 0.45, r * 0.8)
        sp.append(f'<rect x="-6" y="-2.5" width="12" height="5" rx="2.5" fill="{rnd.choice(sprinkle_colours)}" '
                  f'transform="translate({rr * math.cos(a):.0f} {rr * math.sin(a):.0f}) rotate({rnd.randint(0, 179)})"/>')
    hole = round(r * 0.28)
    wobble = "M" + " L".join(f"{(r * 0.86 + (5 if i % 2 else -3)) * math.cos(i * math.pi / 9):.0f} "
                             f"{(r * 0.86 + (5 if i % 2 else -3)) * math.sin(i * math.pi / 9):.0f}" for i in range(18)) + " Z"
    hole_d = f" M{hole + 6} 0 A{hole + 6} {hole + 6} 0 1 0 {-hole - 6} 0 A{hole + 6} {hole + 6} 0 1 0 {hole + 6} 0 Z"
    return (f'<path d="{ring_path(r, hole)}" fill="{dough}" fill-rule="evenodd"/>'
            f'<path d="{wobble}{hole_d}" fill="{icing}" fill-rule="evenodd" stroke="{icing}" stroke-width="8" stroke-linejoin="round"/>'
            + "".join(sp) +
            gloss(f"M{-r * 0.7:.0f} {-r * 0.3:.0f} Q{-r * 0.5:.0f} {-r * 0.7:.0f} {-r * 0.1:.0f} {-r * 0.8:.0f}", 6, 0.6))


def cupcake(frosting, wrapper, cherry="#e8344e"):
    return (f'<path d="M-44 10 L-32 70 L32 70 L44 10 Z" fill="{wrapper}"/>'
            f'<path d="M-30 12 L-22 68 M-10 12 L-7 68 M10 12 L7 68 M30 12 L22 68" stroke="#ffffff" stroke-width="4" opacity="0.5"/>'
            f'<path d="M-52 14 Q-60 -6 -40 -12 Q-44 -36 -16 -36 Q-8 -58 16 -44 Q42 -44 38 -18 Q60 -10 52 14 Z" fill="{frosting}"/>'
            f'<path d="M-40 -2 Q-10 8 30 -8" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.45"/>'
            f'<circle cx="4" cy="-52" r="12" fill="{cherry}"/><path d="M6 -62 Q12 -76 22 -78" fill="none" stroke="#5e8c3a" stroke-width="3"/>'
            + gloss("M-2 -56 Q0 -60 4 -60", 3, 0.8))


def icecream(scoops, cone="#f0b86a"):
    out = [f'<path d="M-34 0 L0 96 L34 0 Z" fill="{cone}"/>',
           '<path d="M-24 6 L12 66 M-4 4 L22 40 M24 6 L-12 66 M4 4 L-22 40" stroke="#c98a3c" stroke-width="3"/>']
    for i, c in enumerate(scoops):
        y = -24 - i * 42
        out.append(f'<circle cx="0" cy="{y}" r="34" fill="{c}"/>')
        out.append(f'<path d="M-34 {y + 8} Q-26 {y + 20} -18 {y + 10} Q-10 {y + 24} 0 {y + 12} Q10 {y + 24} 18 {y + 10} Q26 {y + 20} 34 {y + 8}" fill="{c}"/>')
        out.append(gloss(f"M-20 {y - 14} Q-12 {y - 26} 0 {y - 26}", 5, 0.55))
    return "".join(out)


def macaron(c, filling="#ffffff"):
    """Two domed shells with a cream filling, seen from the side."""
    return (f'<path d="M-46 -2 Q-48 -38 0 -38 Q48 -38 46 -2 Z" fill="{c}"/>'
            f'<rect x="-42" y="-6" width="84" height="16" rx="8" fill="{filling}"/>'
            f'<path d="M-46 9 Q-48 42 0 42 Q48 42 46 9 Z" fill="{c}"/>'
            f'<path d="M-44 11 L44 11 M-44 -4 L44 -4" stroke="#000000" stroke-opacity="0.12" stroke-width="4" stroke-dasharray="4 4"/>'
            + gloss("M-30 -24 Q-14 -32 6 -32", 5, 0.6))


def choco_bar(c="#7a4a2e", foil="#e0c35a"):
    out = [f'<rect x="-40" y="-60" width="80" height="120" rx="6" fill="{c}"/>']
    for i in range(2):
        for j in range(3):
            out.append(f'<rect x="{-34 + i * 36}" y="{-54 + j * 38}" width="32" height="34" rx="4" fill="#ffffff" opacity="0.12"/>')
    out.append(f'<path d="M-44 10 L-30 2 L-16 12 L0 0 L14 12 L30 2 L44 10 L44 66 L-44 66 Z" fill="{foil}"/>')
    out.append('<path d="M-44 40 L44 40" stroke="#ffffff" stroke-width="4" opacity="0.5"/>')
    return "".join(out)


def jellybean(c):
    return (f'<path d="M-22 -8 Q-26 -22 -8 -20 Q6 -18 14 -22 Q30 -26 28 -6 Q26 16 4 16 Q-22 18 -22 -8 Z" fill="{c}"/>'
            + gloss("M-14 -12 Q-6 -16 2 -14", 4, 0.6))


def gummybear(c, dark):
    return (f'<g fill="{c}"><circle cx="-14" cy="-34" r="9"/><circle cx="14" cy="-34" r="9"/><circle cx="0" cy="-22" r="18"/>'
            f'<ellipse cx="0" cy="10" rx="22" ry="24"/><circle cx="-20" cy="0" r="8"/><circle cx="20" cy="0" r="8"/>'
            f'<circle cx="-13" cy="30" r="9"/><circle cx="13" cy="30" r="9"/></g>'
            f'<circle cx="-6" cy="-24" r="2.5" fill="{dark}"/><circle cx="6" cy="-24" r="2.5" fill="{dark}"/>'
            f'<ellipse cx="0" cy="-16" rx="4" ry="3" fill="{dark}"/>' + gloss("M-12 -30 Q-8 -36 -2 -36", 4, 0.6))


def drip(c, y=70, seed=5, depth=40):
    """An icing edge over the tip, with drips running down."""
    rnd = random.Random(seed)
    d = f"M-10 -10 L266 -10 L266 {y}"
    x = 266
    while x > -10:
        w = rnd.uniform(26, 44)
        down = rnd.uniform(depth * 0.3, depth)
        d += f" L{x - 4:.0f} {y} Q{x - w / 2 + 8:.0f} {y} {x - w / 2 + 6:.0f} {y + down - 10:.0f} Q{x - w / 2:.0f} {y + down + 6:.0f} {x - w / 2 - 6:.0f} {y + down - 10:.0f} Q{x - w / 2 - 8:.0f} {y} {x - w + 4:.0f} {y}"
        x -= w
    d += " Z"
    return f'<path d="{d}" fill="{c}"/>' + f'<path d="M20 {y - 20} Q80 {y - 30} 140 {y - 22}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'


# ---- fruit -------------------------------------------------------------------------------

def strawberry(c="#ef3b4f", seed="#ffe9a0", leaf_c="#4caf50"):
    pts = [(-16, -14), (2, -18), (18, -10), (-24, 6), (-6, 0), (12, 4), (26, 8), (-14, 22), (4, 20), (18, 26),
           (-4, 40), (8, 44), (-24, -2)]
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="4" fill="{seed}"/>' for x, y in pts)
    return (f'<path d="M0 62 C-30 50 -44 16 -40 -10 Q-36 -30 0 -30 Q36 -30 40 -10 C44 16 30 50 0 62 Z" fill="{c}"/>'
            + seeds +
            f'<path d="M-30 -28 L-16 -34 L-10 -46 L0 -36 L10 -46 L16 -34 L30 -28 L14 -22 L0 -26 L-14 -22 Z" fill="{leaf_c}"/>'
            f'<path d="M0 -36 L2 -54" stroke="{leaf_c}" stroke-width="5" stroke-linecap="round"/>'
            + gloss("M-28 -4 Q-28 -18 -18 -22", 5, 0.5))


def citrus(rind, pith, pulp, r=60):
    out = [f'<circle r="{r}" fill="{rind}"/><circle r="{r * 0.88:.1f}" fill="{pith}"/>']
    for i in range(8):
        a = 360 * i / 8
        out.append(f'<path d="M0 -6 L{-r * 0.3:.1f} {-r * 0.72:.1f} Q0 {-r * 0.86:.1f} {r * 0.3:.1f} {-r * 0.72:.1f} Z" fill="{pulp}" transform="rotate({a:g})"/>')
    out.append(f'<circle r="{r * 0.08:.1f}" fill="{pith}"/>')
    out.append(gloss(f"M{-r * 0.5:.0f} {-r * 0.4:.0f} Q{-r * 0.3:.0f} {-r * 0.55:.0f} {-r * 0.1:.0f} {-r * 0.58:.0f}", 4, 0.6))
    return "".join(out)


def watermelon_slice():
    return ('<path d="M-60 -30 A60 60 0 0 0 60 -30 Z" fill="#3f9a4a" transform="translate(0 4)"/>'
            '<path d="M-60 -30 A60 60 0 0 0 60 -30 Z" fill="#bff0a8"/>'
            '<path d="M-52 -30 A52 52 0 0 0 52 -30 Z" fill="#ff5c73"/>'
            '<g fill="#3b2a2a"><ellipse cx="-22" cy="-14" rx="3" ry="5"/><ellipse cx="0" cy="-6" rx="3" ry="5"/>'
            '<ellipse cx="22" cy="-14" rx="3" ry="5"/><ellipse cx="-10" cy="4" rx="3" ry="5"/><ellipse cx="12" cy="4" rx="3" ry="5"/></g>')


def watermelon_base():
    """Red flesh with seeds under a green rind at the free edge."""
    out = [solid("#ff5c73")]
    for x, y in [(60, 130), (128, 112), (196, 130), (92, 190), (164, 190), (46, 250), (128, 246), (210, 250), (90, 310), (170, 306)]:
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="9" fill="#3b2a2a"/><ellipse cx="{x - 1}" cy="{y - 3}" rx="1.5" ry="3.5" fill="#ffffff" opacity="0.6"/>')
    out.append('<path d="M-10 -10 L266 -10 L266 78 Q128 98 -10 78 Z" fill="#c9f2b0"/>')
    out.append('<path d="M-10 -10 L266 -10 L266 60 Q128 80 -10 60 Z" fill="#3f9a4a"/>')
    out.append('<path d="M20 -10 Q30 30 24 64 M80 -10 Q92 30 84 70 M150 -10 Q160 30 152 72 M216 -10 Q226 30 220 66" '
               'fill="none" stroke="#2f7a38" stroke-width="8" stroke-linecap="round"/>')
    return "".join(out)


def seeds_pattern(base, seed_c, step=36):
    out = [solid(base)]
    for j, y in enumerate(range(10, H + step, step)):
        for x in range(10, W + step, step):
            dx = step // 2 if j % 2 else 0
            out.append(f'<ellipse cx="{x + dx}" cy="{y}" rx="3.5" ry="6" fill="{seed_c}"/>')
    return "".join(out)


def colour_stripes(colours, width=40, angle=0):
    """Bands of several colours side by side, repeated across the nail."""
    out = [solid(colours[0]), f'<g transform="rotate({angle} 128 176)">']
    x, i = -220, 0
    while x < 480:
        out.append(f'<rect x="{x}" y="-220" width="{width + 1}" height="800" fill="{colours[i % len(colours)]}"/>')
        x += width
        i += 1
    out.append("</g>")
    return "".join(out)


def cherries(c="#d81f3a", stem="#5e8c3a"):
    return (f'<path d="M-22 20 Q-14 -20 10 -50 M22 26 Q20 -12 10 -50" fill="none" stroke="{stem}" stroke-width="5" stroke-linecap="round"/>'
            + at(10, -50, 1, 30, f'<path d="M0 0 Q22 -16 38 -4 Q20 10 0 0 Z" fill="#5dbb63"/>') +
            f'<circle cx="-24" cy="34" r="22" fill="{c}"/><circle cx="24" cy="40" r="22" fill="{c}"/>'
            + gloss("M-36 26 Q-34 18 -26 16", 5, 0.6) + gloss("M12 32 Q14 24 22 22", 5, 0.6))


def kiwi(r=58):
    rnd = random.Random(4)
    seeds = "".join(f'<ellipse cx="0" cy="{-r * 0.42:.0f}" rx="2.5" ry="5" fill="#2b2218" transform="rotate({i * 18 + rnd.randint(-4, 4)})"/>'
                    for i in range(20))
    return (f'<circle r="{r}" fill="#8a6a3a"/><circle r="{r - 5}" fill="#9ccf4a"/><circle r="{r * 0.7:.0f}" fill="#b5e061"/>'
            + seeds + f'<ellipse rx="{r * 0.22:.0f}" ry="{r * 0.3:.0f}" fill="#f2f7d6"/>')


def pineapple():
    out = ['<g fill="#4caf50"><path d="M0 -44 L-10 -96 L0 -70 L8 -104 L10 -66 L28 -92 L12 -44 Z"/>'
           '<path d="M-4 -44 L-30 -84 L-8 -56 Z"/></g>',
           '<ellipse cx="0" cy="10" rx="40" ry="58" fill="#f7c22f"/>']
    cid = uid("c")
    out.append(f'<defs><clipPath id="{cid}"><ellipse cx="0" cy="10" rx="40" ry="58"/></clipPath></defs><g clip-path="url(#{cid})" stroke="#d9941e" stroke-width="4">')
    for k in range(-80, 100, 20):
        out.append(f'<path d="M-60 {k} L60 {k + 60} M60 {k} L-60 {k + 60}"/>')
    out.append("</g>")
    out.append(gloss("M-26 -20 Q-28 0 -24 20", 5, 0.5))
    return "".join(out)


def banana():
    return ('<path d="M-60 -30 Q-50 40 40 40 Q60 38 62 30 Q20 26 -8 6 Q-34 -14 -46 -40 Z" fill="#ffd84a"/>'
            '<path d="M-46 -40 L-54 -50 L-60 -30 Z" fill="#7a5a2a"/><circle cx="62" cy="32" r="4" fill="#7a5a2a"/>'
            '<path d="M-50 -20 Q-36 24 20 32" fill="none" stroke="#e0b12a" stroke-width="4"/>')


def grapes(c="#8b5fc7", dark="#6a3fa6"):
    pts = [(-24, -20), (0, -22), (24, -20), (-12, 0), (12, 0), (-24, 20), (0, 20), (24, 20), (-12, 40), (12, 40), (0, 60)]
    out = [f'<path d="M0 -36 Q4 -54 16 -60" fill="none" stroke="#7a5a2a" stroke-width="5" stroke-linecap="round"/>',
           at(6, -44, 1, 60, '<path d="M0 0 Q22 -18 40 -4 Q20 12 0 0 Z" fill="#5dbb63"/>')]
    for x, y in pts:
        out.append(f'<circle cx="{x}" cy="{y}" r="13" fill="{c}"/><circle cx="{x}" cy="{y}" r="13" fill="none" stroke="{dark}" stroke-width="2"/>'
                   f'<circle cx="{x - 4}" cy="{y - 5}" r="3.5" fill="#ffffff" opacity="0.6"/>')
    return "".join(out)


def apple(c="#e8344e"):
    return (f'<path d="M0 -30 C-20 -46 -54 -40 -54 -2 C-54 34 -26 58 0 48 C26 58 54 34 54 -2 C54 -40 20 -46 0 -30 Z" fill="{c}"/>'
            '<path d="M0 -30 Q2 -46 10 -54" fill="none" stroke="#7a5a2a" stroke-width="5" stroke-linecap="round"/>'
            + at(6, -44, 1, 70, '<path d="M0 0 Q18 -16 34 -4 Q18 10 0 0 Z" fill="#5dbb63"/>')
            + gloss("M-38 -10 Q-36 -26 -22 -30", 6, 0.55))


def peach(c="#ffb08a", blush="#ff7f7f"):
    return (f'<path d="M0 -40 C-40 -44 -54 -10 -50 14 C-44 44 -16 56 0 54 C16 56 44 44 50 14 C54 -10 40 -44 0 -40 Z" fill="{c}"/>'
            f'<ellipse cx="18" cy="12" rx="26" ry="32" fill="{blush}" opacity="0.45"/>'
            f'<path d="M0 -38 Q-10 6 2 52" fill="none" stroke="{blush}" stroke-width="3" opacity="0.6"/>'
            + at(4, -40, 1, 60, '<path d="M0 0 Q18 -16 36 -4 Q18 10 0 0 Z" fill="#5dbb63"/>')
            + gloss("M-36 -8 Q-34 -24 -20 -30", 6, 0.5))


def blueberries():
    out = []
    for x, y, r in [(-20, 0, 20), (18, -8, 18), (2, 24, 19)]:
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4b5fb8"/>'
                   f'<polygon points="{x - 5},{y - r + 6} {x},{y - r + 2} {x + 5},{y - r + 6} {x},{y - r + 10}" fill="#2f3e86"/>'
                   f'<circle cx="{x - r / 2}" cy="{y - 2}" r="3" fill="#ffffff" opacity="0.45"/>')
    return "".join(out)


def raspberry(c="#e0436e"):
    out = [at(0, -30, 1, 0, '<path d="M-16 0 L0 -12 L16 0 L0 -4 Z" fill="#4caf50"/>')]
    for x, y in [(-12, -18), (0, -20), (12, -18), (-18, -4), (-6, -6), (6, -6), (18, -4), (-12, 10), (0, 8), (12, 10), (-6, 22), (6, 22)]:
        out.append(f'<circle cx="{x}" cy="{y}" r="8" fill="{c}"/><circle cx="{x - 2}" cy="{y - 3}" r="2" fill="#ffffff" opacity="0.5"/>')
    return "".join(out)


def avocado():
    return ('<path d="M0 -60 C-24 -60 -30 -30 -40 0 C-54 40 -30 66 0 66 C30 66 54 40 40 0 C30 -30 24 -60 0 -60 Z" fill="#3f7a34"/>'
            '<path d="M0 -52 C-18 -52 -24 -26 -32 0 C-44 34 -24 58 0 58 C24 58 44 34 32 0 C24 -26 18 -52 0 -52 Z" fill="#d8ec8e"/>'
            '<circle cx="0" cy="22" r="22" fill="#a0652e"/>' + gloss("M-10 12 Q-8 4 0 2", 4, 0.6))


# ---- unicorn -----------------------------------------------------------------------------

def horn(c="#ffd36e", line="#e8a93a", h=120, w=34):
    out = [f'<path d="M{-w / 2:.0f} 0 L0 {-h} L{w / 2:.0f} 0 Q0 8 {-w / 2:.0f} 0 Z" fill="{c}"/>']
    for i in range(1, 5):
        y = -h * i / 5
        hw = w / 2 * (1 - i / 5)
        out.append(f'<path d="M{-hw - 3:.1f} {y + 10:.1f} L{hw + 3:.1f} {y - 4:.1f}" stroke="{line}" stroke-width="4" stroke-linecap="round"/>')
    out.append(gloss(f"M{-w / 4:.0f} -10 L-3 {-h * 0.6:.0f}", 4, 0.6))
    return "".join(out)


def unicorn(mane=("#ff9ccf", "#b69cff", "#8fe0d0"), horn_c="#ffd36e", body="#ffffff", line="#c9b3e6"):
    """A unicorn head in profile looking left: mane curls, golden horn, closed lashed eye."""
    m = mane
    curls = (f'<circle cx="24" cy="-36" r="20" fill="{m[0]}"/><circle cx="40" cy="-10" r="22" fill="{m[1]}"/>'
             f'<circle cx="48" cy="20" r="22" fill="{m[2]}"/><circle cx="52" cy="50" r="20" fill="{m[0]}"/>'
             f'<circle cx="54" cy="78" r="18" fill="{m[1]}"/><circle cx="6" cy="-46" r="16" fill="{m[2]}"/>')
    head = (f'<path d="M38 96 C44 60 40 20 22 -8 C8 -30 -20 -36 -44 -26 C-66 -16 -76 6 -70 20 '
            f'C-64 34 -46 36 -32 30 C-20 26 -10 32 -6 46 C0 64 -6 82 -10 96 Z" fill="{body}" stroke="{line}" stroke-width="4"/>')
    ear = f'<path d="M6 -30 L14 -62 L26 -26 Z" fill="{body}" stroke="{line}" stroke-width="4" stroke-linejoin="round"/><path d="M11 -34 L15 -52 L21 -32 Z" fill="{m[0]}"/>'
    fringe = f'<path d="M-6 -34 Q10 -48 24 -40 Q10 -20 -14 -18 Z" fill="{m[1]}"/>'
    face = (f'<path d="M-40 -6 Q-32 2 -22 -6" fill="none" stroke="#5a3a5a" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M-38 -2 L-42 4 M-32 0 L-33 7 M-26 -2 L-24 4" stroke="#5a3a5a" stroke-width="3" stroke-linecap="round"/>'
            f'<ellipse cx="-38" cy="14" rx="9" ry="6" fill="#ffb3c8" opacity="0.8"/>'
            f'<ellipse cx="-62" cy="12" rx="3" ry="4" fill="#d6a3c0"/>')
    return curls + head + ear + at(-16, -26, 0.62, -28, horn(horn_c)) + fringe + face


def unicorn_face(mane=("#ff9ccf", "#b69cff", "#8fe0d0"), horn_c="#ffd36e", flowers=None):
    """A unicorn seen from the front: round face, two ears, horn, sleepy eyes, a flower crown."""
    m = mane
    out = [f'<circle cx="-46" cy="-10" r="22" fill="{m[0]}"/><circle cx="46" cy="-10" r="22" fill="{m[1]}"/>'
           f'<circle cx="-52" cy="22" r="18" fill="{m[2]}"/><circle cx="52" cy="22" r="18" fill="{m[0]}"/>',
           '<path d="M-30 -40 L-40 -70 L-14 -48 Z M30 -40 L40 -70 L14 -48 Z" fill="#ffffff" stroke="#c9b3e6" stroke-width="4" stroke-linejoin="round"/>',
           '<ellipse cx="0" cy="0" rx="46" ry="50" fill="#ffffff" stroke="#c9b3e6" stroke-width="4"/>',
           at(0, -42, 0.5, 0, horn(horn_c)),
           '<ellipse cx="0" cy="30" rx="30" ry="18" fill="#ffe3ef"/>',
           '<ellipse cx="-10" cy="30" rx="3" ry="4" fill="#d6a3c0"/><ellipse cx="10" cy="30" rx="3" ry="4" fill="#d6a3c0"/>',
           '<path d="M-28 0 Q-20 8 -12 0 M12 0 Q20 8 28 0" fill="none" stroke="#5a3a5a" stroke-width="4" stroke-linecap="round"/>',
           '<path d="M-26 4 L-29 9 M-20 6 L-20 11 M26 4 L29 9 M20 6 L20 11" stroke="#5a3a5a" stroke-width="3" stroke-linecap="round"/>',
           '<ellipse cx="-30" cy="16" rx="8" ry="5" fill="#ffb3c8"/><ellipse cx="30" cy="16" rx="8" ry="5" fill="#ffb3c8"/>']
    if flowers:
        for i, (x, y) in enumerate([(-30, -34), (-12, -44), (12, -44), (30, -34)]):
            out.append(at(x, y, 1, 0, flower(flowers[i % len(flowers)], "#ffe27a", 14)))
    return "".join(out)
