"""Drawing helpers for nail art: each returns SVG markup in the 256 x 352 nail picture.

Ids inside defs carry "@", which the writer replaces per picture, so one design can be
drawn several times in one file (the level cards draw all five nails side by side).
"""
import math
import os
import random
import sys

# The four work-nail outlines and the picture's size are the art kit's: one table for both.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from nailart import H, OUTLINES, SHAPE_NAMES, W  # noqa: E402,F401

CX, CY = 128, 190

# Where the free tip begins: a tip band drawn from y=0 to this line follows each outline.
TIP_TOP = {1: 8, 2: 8, 3: 4, 4: 8}


def f(v):
    return f"{v:.3f}".rstrip("0").rstrip(".") if abs(v) < 10 else f"{v:.1f}".rstrip("0").rstrip(".")


def fill(colour):
    return f'<rect x="0" y="0" width="{W}" height="{H}" fill="{colour}"/>'


def linear(stops, x1=0, y1=0, x2=0, y2=H, name="lg"):
    """A gradient fill over the whole picture; stops are (offset, colour)."""
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><linearGradient id="@{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
            f'gradientUnits="userSpaceOnUse">{s}</linearGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#@{name})"/>')


def radial(stops, cx=CX, cy=CY, r=200, name="rg"):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><radialGradient id="@{name}" cx="{cx}" cy="{cy}" r="{r}" '
            f'gradientUnits="userSpaceOnUse">{s}</radialGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#@{name})"/>')


def group(body, tx=0, ty=0, rot=0, scale=1, extra=""):
    return (f'<g transform="translate({f(tx)} {f(ty)}) rotate({f(rot)}) scale({f(scale)})"{extra}>'
            f'{body}</g>')


# --- shapes -------------------------------------------------------------------------------

def star_points(cx, cy, r, points=5, inner=0.45, rot=0):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot - 90 + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}")
    return " ".join(pts)


def star(cx, cy, r, colour, rot=0, inner=0.45, points=5, extra=""):
    return (f'<polygon points="{star_points(cx, cy, r, points, inner, rot)}" fill="{colour}" '
            f'stroke="{colour}" stroke-width="{f(r * 0.12)}" stroke-linejoin="round"{extra}/>')


def star_outline(cx, cy, r, colour, width=4, rot=0):
    return (f'<polygon points="{star_points(cx, cy, r, 5, 0.45, rot)}" fill="none" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linejoin="round"/>')


def sparkle(cx, cy, r, colour, opacity=1):
    return (f'<path d="M{f(cx)} {f(cy - r)} Q{f(cx)} {f(cy)} {f(cx + r)} {f(cy)} Q{f(cx)} {f(cy)} '
            f'{f(cx)} {f(cy + r)} Q{f(cx)} {f(cy)} {f(cx - r)} {f(cy)} Q{f(cx)} {f(cy)} {f(cx)} {f(cy - r)} Z" '
            f'fill="{colour}" opacity="{opacity}"/>')


def heart(cx, cy, s, colour, rot=0, extra=""):
    # s is the width; the point is at the bottom.
    body = ('<path d="M0 0.35 C-0.1 0.25 -0.5 0.02 -0.5 -0.2 C-0.5 -0.42 -0.2 -0.5 0 -0.28 '
            f'C0.2 -0.5 0.5 -0.42 0.5 -0.2 C0.5 0.02 0.1 0.25 0 0.35 Z" fill="{colour}"{extra}/>')
    return group(body, cx, cy, rot, s)


def heart_outline(cx, cy, s, colour, width=4, rot=0):
    body = ('<path d="M0 0.35 C-0.1 0.25 -0.5 0.02 -0.5 -0.2 C-0.5 -0.42 -0.2 -0.5 0 -0.28 '
            f'C0.2 -0.5 0.5 -0.42 0.5 -0.2 C0.5 0.02 0.1 0.25 0 0.35 Z" fill="none" stroke="{colour}" '
            f'stroke-width="{f(width / s)}" stroke-linejoin="round"/>')
    return group(body, cx, cy, rot, s)


def circle(cx, cy, r, colour, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{colour}"{extra}/>'


def cloud(cx, cy, s, colour, shade=None):
    """A fluffy cloud s wide, flat underneath."""
    parts = [(-0.28, 0.02, 0.2), (-0.06, -0.12, 0.26), (0.2, -0.04, 0.22), (0.36, 0.07, 0.14),
             (-0.42, 0.1, 0.1)]
    out = []
    if shade:
        out.append(f'<rect x="{f(cx - 0.42 * s)}" y="{f(cy + 0.03 * s)}" width="{f(0.84 * s)}" height="{f(0.2 * s)}" '
                   f'rx="{f(0.1 * s)}" fill="{shade}"/>')
    for dx, dy, r in parts:
        out.append(circle(cx + dx * s, cy + dy * s, r * s, colour))
    out.append(f'<rect x="{f(cx - 0.5 * s)}" y="{f(cy)}" width="{f(s)}" height="{f(0.17 * s)}" '
               f'rx="{f(0.085 * s)}" fill="{colour}"/>')
    return "".join(out)


def moon(cx, cy, r, colour, rot=-20):
    body = (f'<path d="M0 {f(-r)} A{f(r)} {f(r)} 0 1 0 0 {f(r)} A{f(r * 0.55)} {f(r)} 0 0 1 0 {f(-r)} Z" '
            f'fill="{colour}"/>')
    return group(body, cx, cy, rot)


def leaf(cx, cy, length, rot, colour, vein=None):
    w = length * 0.32
    body = f'<path d="M0 0 Q{f(w)} {f(-length / 2)} 0 {f(-length)} Q{f(-w)} {f(-length / 2)} 0 0 Z" fill="{colour}"/>'
    if vein:
        body += (f'<path d="M0 {f(-length * 0.08)} L0 {f(-length * 0.85)}" stroke="{vein}" '
                 f'stroke-width="{f(length * 0.04)}" stroke-linecap="round"/>')
    return group(body, cx, cy, rot)


def daisy(cx, cy, r, petal, centre, n=12, rot=0, dot=None):
    out = []
    for i in range(n):
        a = rot + i * 360 / n
        out.append(f'<ellipse cx="0" cy="{f(-r * 0.55)}" rx="{f(r * 0.2)}" ry="{f(r * 0.46)}" '
                   f'fill="{petal}" transform="rotate({f(a)})"/>')
    out.append(circle(0, 0, r * 0.3, centre))
    if dot:
        out.append(circle(-r * 0.08, -r * 0.08, r * 0.1, dot, ' opacity="0.8"'))
    return group("".join(out), cx, cy)


def blossom(cx, cy, r, petal, centre, rot=0, heart_petal=True):
    """Five notched petals, a cherry blossom."""
    out = []
    for i in range(5):
        a = rot + i * 72
        if heart_petal:
            p = (f'<path d="M0 0 C{f(-r * 0.55)} {f(-r * 0.35)} {f(-r * 0.5)} {f(-r * 1.02)} {f(-r * 0.16)} {f(-r * 1.02)} '
                 f'L0 {f(-r * 0.86)} L{f(r * 0.16)} {f(-r * 1.02)} C{f(r * 0.5)} {f(-r * 1.02)} {f(r * 0.55)} {f(-r * 0.35)} 0 0 Z" '
                 f'fill="{petal}" transform="rotate({f(a)})"/>')
        else:
            p = (f'<ellipse cx="0" cy="{f(-r * 0.52)}" rx="{f(r * 0.36)}" ry="{f(r * 0.5)}" fill="{petal}" '
                 f'transform="rotate({f(a)})"/>')
        out.append(p)
    out.append(circle(0, 0, r * 0.22, centre))
    for i in range(5):
        a = math.radians(rot + 36 + i * 72 - 90)
        out.append(circle(r * 0.34 * math.cos(a), r * 0.34 * math.sin(a), r * 0.06, centre))
    return group("".join(out), cx, cy)


def rose(cx, cy, r, dark, mid, light):
    out = [circle(0, 0, r, mid)]
    out.append(f'<path d="M{f(-r * 0.95)} {f(r * 0.1)} Q{f(-r * 0.6)} {f(r * 0.95)} {f(r * 0.2)} {f(r * 0.95)}" '
               f'fill="none" stroke="{dark}" stroke-width="{f(r * 0.12)}" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(r * 0.9)} {f(-r * 0.3)} Q{f(r * 0.95)} {f(r * 0.6)} {f(r * 0.35)} {f(r * 0.78)}" '
               f'fill="none" stroke="{dark}" stroke-width="{f(r * 0.1)}" stroke-linecap="round"/>')
    spiral = (f'M0 0 Q{f(r * 0.22)} {f(-r * 0.2)} {f(r * 0.3)} {f(r * 0.05)} Q{f(r * 0.32)} {f(r * 0.42)} '
              f'{f(-r * 0.05)} {f(r * 0.45)} Q{f(-r * 0.55)} {f(r * 0.4)} {f(-r * 0.55)} {f(-r * 0.05)} '
              f'Q{f(-r * 0.5)} {f(-r * 0.6)} {f(r * 0.1)} {f(-r * 0.62)} Q{f(r * 0.65)} {f(-r * 0.55)} {f(r * 0.7)} {f(-r * 0.1)}')
    out.append(f'<path d="{spiral}" fill="none" stroke="{dark}" stroke-width="{f(r * 0.12)}" '
               f'stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{f(-r * 0.35)}" cy="{f(-r * 0.55)}" rx="{f(r * 0.22)}" ry="{f(r * 0.12)}" '
               f'fill="{light}" opacity="0.7" transform="rotate(-30 {f(-r * 0.35)} {f(-r * 0.55)})"/>')
    return group("".join(out), cx, cy)


def tulip(cx, cy, s, colour, dark, stem="#5aa35a"):
    body = (f'<path d="M0 0.1 Q0.02 0.6 -0.04 1.1" fill="none" stroke="{stem}" stroke-width="0.07" stroke-linecap="round"/>'
            + leaf(0, 0.95, 0.6, -35, stem) +
            f'<path d="M-0.32 -0.3 Q-0.36 0.18 0 0.22 Q0.36 0.18 0.32 -0.3 L0.16 -0.12 L0 -0.36 L-0.16 -0.12 Z" fill="{colour}"/>'
            f'<path d="M0 -0.36 L-0.16 -0.12 Q-0.1 0.14 0 0.22 Q0.1 0.14 0.16 -0.12 Z" fill="{dark}" opacity="0.6"/>')
    return group(body, cx, cy, 0, s)


def sunflower(cx, cy, r, petal="#ffc928", petal2="#f5a623", centre="#7a4a22", seeds="#5a3416"):
    out = []
    for i in range(16):
        a = i * 22.5
        out.append(f'<ellipse cx="0" cy="{f(-r * 0.66)}" rx="{f(r * 0.17)}" ry="{f(r * 0.38)}" '
                   f'fill="{petal2 if i % 2 else petal}" transform="rotate({f(a + (11 if i % 2 else 0))})"/>')
    out.append(circle(0, 0, r * 0.42, centre))
    for i in range(14):
        a = math.radians(i * 137.5)
        d = r * 0.34 * math.sqrt((i + 0.5) / 14)
        out.append(circle(d * math.cos(a), d * math.sin(a), r * 0.045, seeds))
    return group("".join(out), cx, cy)


def bow(cx, cy, s, colour, dark, knot=None, rot=0):
    """A ribbon bow s wide."""
    k = knot or colour
    body = (f'<path d="M-0.04 0 L-0.26 0.34 L-0.12 0.3 L-0.06 0.44 L0.06 0.04 Z" fill="{dark}"/>'
            f'<path d="M0.04 0 L0.26 0.34 L0.12 0.3 L0.06 0.44 L-0.06 0.04 Z" fill="{dark}"/>'
            f'<path d="M0 0 C-0.18 -0.22 -0.46 -0.3 -0.48 -0.1 C-0.5 0.12 -0.24 0.2 0 0 Z" fill="{colour}"/>'
            f'<path d="M0 0 C0.18 -0.22 0.46 -0.3 0.48 -0.1 C0.5 0.12 0.24 0.2 0 0 Z" fill="{colour}"/>'
            f'<path d="M-0.08 -0.06 C-0.2 -0.14 -0.34 -0.16 -0.38 -0.08" fill="none" stroke="{dark}" stroke-width="0.03" stroke-linecap="round"/>'
            f'<path d="M0.08 -0.06 C0.2 -0.14 0.34 -0.16 0.38 -0.08" fill="none" stroke="{dark}" stroke-width="0.03" stroke-linecap="round"/>'
            f'<rect x="-0.08" y="-0.09" width="0.16" height="0.17" rx="0.06" fill="{k}"/>'
            f'<path d="M-0.4 -0.14 Q-0.36 -0.22 -0.28 -0.22" fill="none" stroke="#ffffff" stroke-width="0.035" '
            f'stroke-linecap="round" opacity="0.6"/>')
    return group(body, cx, cy, rot, s)


def bee(cx, cy, s, rot=0, wing="#ffffff"):
    """A round cartoon bee s long, flying to the right."""
    body = (f'<ellipse cx="-0.08" cy="-0.3" rx="0.16" ry="0.24" fill="{wing}" opacity="0.9" transform="rotate(-25 -0.08 -0.3)"/>'
            f'<ellipse cx="0.12" cy="-0.28" rx="0.13" ry="0.2" fill="{wing}" opacity="0.9" transform="rotate(20 0.12 -0.28)"/>'
            '<path d="M-0.46 0 L-0.58 0 " stroke="#2b2118" stroke-width="0.07" stroke-linecap="round"/>'
            '<ellipse cx="0" cy="0" rx="0.46" ry="0.3" fill="#ffcc2e"/>'
            '<path d="M-0.2 -0.27 Q-0.26 0 -0.2 0.27 L-0.06 0.3 Q-0.12 0 -0.06 -0.3 Z" fill="#2b2118"/>'
            '<path d="M0.06 -0.3 Q0 0 0.06 0.3 L0.2 0.26 Q0.14 0 0.2 -0.26 Z" fill="#2b2118"/>'
            '<circle cx="0.33" cy="-0.06" r="0.05" fill="#2b2118"/>'
            '<path d="M0.3 -0.26 Q0.36 -0.44 0.46 -0.46 M0.38 -0.22 Q0.5 -0.36 0.6 -0.34" fill="none" '
            'stroke="#2b2118" stroke-width="0.035" stroke-linecap="round"/>'
            '<ellipse cx="-0.1" cy="-0.18" rx="0.16" ry="0.05" fill="#ffffff" opacity="0.45"/>')
    return group(body, cx, cy, rot, s)


def hexagon(cx, cy, r, colour, stroke=None, width=4):
    pts = " ".join(f"{f(cx + r * math.cos(math.radians(60 * i)))},{f(cy + r * math.sin(math.radians(60 * i)))}"
                   for i in range(6))
    if stroke:
        return f'<polygon points="{pts}" fill="{colour}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"/>'
    return f'<polygon points="{pts}" fill="{colour}"/>'


def honeycomb(r, colour, stroke, width=5, keep=lambda x, y: True):
    out = []
    dx, dy = r * 1.5, r * math.sqrt(3)
    for i in range(-1, int(W / dx) + 2):
        for j in range(-1, int(H / dy) + 2):
            x, y = i * dx, j * dy + (dy / 2 if i % 2 else 0)
            if keep(x, y):
                out.append(hexagon(x, y, r - width / 2, colour, stroke, width))
    return "".join(out)


def gem(cx, cy, r, colour, light, dark, cut="round"):
    """A faceted rhinestone with a glint, set in a thin pale rim."""
    if cut == "round":
        out = [circle(cx, cy, r + r * 0.14, "#f5efe6"), circle(cx, cy, r, colour)]
        oct_ = " ".join(f"{f(cx + r * 0.55 * math.cos(math.radians(22.5 + 45 * i)))},"
                        f"{f(cy + r * 0.55 * math.sin(math.radians(22.5 + 45 * i)))}" for i in range(8))
        out.append(f'<polygon points="{oct_}" fill="{light}"/>')
        for i in range(8):
            a1, a2 = math.radians(22.5 + 45 * i), math.radians(67.5 + 45 * i)
            if i % 2:
                out.append(f'<polygon points="{f(cx + r * 0.55 * math.cos(a1))},{f(cy + r * 0.55 * math.sin(a1))} '
                           f'{f(cx + r * math.cos(a1 + 0.39))},{f(cy + r * math.sin(a1 + 0.39))} '
                           f'{f(cx + r * 0.55 * math.cos(a2))},{f(cy + r * 0.55 * math.sin(a2))}" fill="{dark}" opacity="0.55"/>')
    else:
        # marquise (long) or tear: a pointed oval standing upright
        top = r * (1.6 if cut == "marquise" else 1.4)
        bottom = r * (1.6 if cut == "marquise" else 0.9)
        path = (f'M{f(cx)} {f(cy - top)} Q{f(cx + r * 1.25)} {f(cy)} {f(cx)} {f(cy + bottom)} '
                f'Q{f(cx - r * 1.25)} {f(cy)} {f(cx)} {f(cy - top)} Z')
        out = [f'<path d="{path}" fill="#f5efe6" stroke="#f5efe6" stroke-width="{f(r * 0.28)}" stroke-linejoin="round"/>',
               f'<path d="{path}" fill="{colour}"/>',
               f'<path d="M{f(cx)} {f(cy - top * 0.6)} Q{f(cx + r * 0.6)} {f(cy)} {f(cx)} {f(cy + bottom * 0.6)} '
               f'Q{f(cx - r * 0.6)} {f(cy)} {f(cx)} {f(cy - top * 0.6)} Z" fill="{light}"/>',
               f'<path d="M{f(cx)} {f(cy - top)} L{f(cx + r * 0.3)} {f(cy)} L{f(cx)} {f(cy + bottom)} Z" fill="{dark}" opacity="0.4"/>']
    out.append(sparkle(cx - r * 0.3, cy - r * 0.35, r * 0.45, "#ffffff", 0.95))
    return "".join(out)


def pebble(cx, cy, rx, ry, colour, vein, rot=0, seed=1):
    rng = random.Random(seed)
    body = f'<ellipse cx="0" cy="0" rx="{f(rx)}" ry="{f(ry)}" fill="{colour}"/>'
    body += (f'<path d="M{f(-rx * 0.7)} {f(ry * rng.uniform(-0.3, 0.3))} Q0 {f(ry * rng.uniform(-0.8, 0.8))} '
             f'{f(rx * 0.7)} {f(ry * rng.uniform(-0.3, 0.3))}" fill="none" stroke="{vein}" stroke-width="2.5" '
             f'stroke-linecap="round" opacity="0.7"/>')
    body += (f'<ellipse cx="{f(-rx * 0.3)}" cy="{f(-ry * 0.45)}" rx="{f(rx * 0.35)}" ry="{f(ry * 0.16)}" '
             f'fill="#ffffff" opacity="0.35"/>')
    return group(body, cx, cy, rot)


def shoe_heel(cx, cy, s, colour, sole="#3b2a2a", rot=0):
    """A high-heeled pump s long, toe to the right."""
    body = (f'<path d="M-0.48 -0.12 Q-0.44 -0.3 -0.34 -0.3 Q-0.1 0.02 0.16 0.02 Q0.42 0.0 0.48 0.14 Q0.5 0.22 0.4 0.22 '
            f'L-0.08 0.22 Q-0.26 0.08 -0.36 0.02 L-0.4 0.42 L-0.46 0.42 Z" fill="{colour}"/>'
            f'<path d="M-0.36 0.02 L-0.4 0.42 L-0.47 0.42 L-0.48 -0.1" fill="{sole}"/>'
            f'<path d="M-0.08 0.22 L0.4 0.22 Q0.5 0.22 0.49 0.16" fill="none" stroke="{sole}" stroke-width="0.035"/>'
            f'<path d="M-0.3 -0.2 Q-0.1 0 0.14 -0.02" fill="none" stroke="#ffffff" stroke-width="0.03" '
            f'stroke-linecap="round" opacity="0.6"/>')
    return group(body, cx, cy, rot, s)


def sneaker(cx, cy, s, colour, accent, rot=0):
    body = (f'<path d="M-0.46 0.16 L-0.44 -0.22 Q-0.42 -0.3 -0.32 -0.28 L-0.12 -0.22 Q0.04 -0.04 0.26 0.0 '
            f'Q0.46 0.04 0.48 0.16 Z" fill="{colour}"/>'
            f'<rect x="-0.48" y="0.14" width="0.98" height="0.12" rx="0.05" fill="#ffffff"/>'
            f'<path d="M-0.48 0.22 L0.5 0.22" stroke="#d8d0d0" stroke-width="0.02"/>'
            f'<path d="M-0.3 0.06 Q-0.02 -0.02 0.14 0.1" fill="none" stroke="{accent}" stroke-width="0.07" stroke-linecap="round"/>'
            f'<path d="M-0.16 -0.14 L-0.06 -0.2 M-0.1 -0.08 L0.0 -0.14 M-0.03 -0.02 L0.07 -0.08" stroke="#ffffff" '
            f'stroke-width="0.03" stroke-linecap="round"/>'
            f'<path d="M-0.46 -0.22 L-0.34 -0.26" stroke="{accent}" stroke-width="0.05" stroke-linecap="round"/>')
    return group(body, cx, cy, rot, s)


def boot(cx, cy, s, colour, dark, rot=0):
    body = (f'<path d="M-0.3 -0.5 L0.06 -0.5 L0.06 0.02 Q0.34 0.06 0.42 0.2 Q0.46 0.3 0.36 0.3 L-0.22 0.3 '
            f'L-0.22 0.42 L-0.32 0.42 Z" fill="{colour}"/>'
            f'<rect x="-0.33" y="-0.54" width="0.42" height="0.1" rx="0.04" fill="{dark}"/>'
            f'<path d="M-0.22 0.3 L0.36 0.3 Q0.46 0.3 0.44 0.22" fill="none" stroke="{dark}" stroke-width="0.04"/>'
            f'<rect x="-0.34" y="0.3" width="0.13" height="0.13" fill="{dark}"/>'
            f'<path d="M-0.2 -0.4 L-0.2 0.1" stroke="#ffffff" stroke-width="0.03" stroke-linecap="round" opacity="0.5"/>')
    return group(body, cx, cy, rot, s)


def flat(cx, cy, s, colour, bowc, rot=0):
    body = (f'<path d="M-0.48 0.0 Q-0.48 -0.14 -0.34 -0.14 Q-0.06 -0.06 0.2 -0.08 Q0.46 -0.08 0.48 0.06 '
            f'Q0.48 0.16 0.3 0.16 L-0.38 0.16 Q-0.48 0.14 -0.48 0.0 Z" fill="{colour}"/>'
            f'<path d="M-0.38 0.0 Q0.0 0.08 0.3 0.02" fill="none" stroke="#ffffff" stroke-width="0.03" opacity="0.5"/>'
            + bow(0.22, -0.1, 0.3, bowc, bowc))
    return group(body, cx, cy, rot, s)


# --- textures -----------------------------------------------------------------------------

def stripes(width, gap, colour, angle=0, opacity=1, offset=0):
    """Parallel bands over the whole picture, turned about its centre."""
    out = []
    x = -300 + offset
    while x < 560:
        out.append(f'<rect x="{f(x)}" y="-300" width="{f(width)}" height="950" fill="{colour}"/>')
        x += width + gap
    return (f'<g transform="rotate({f(angle)} {CX} {CY})" opacity="{opacity}">' + "".join(out) + "</g>")


def pattern_fill(name, w, h, tile, angle=0):
    return (f'<defs><pattern id="@{name}" width="{f(w)}" height="{f(h)}" patternUnits="userSpaceOnUse" '
            f'patternTransform="rotate({f(angle)})">{tile}</pattern></defs>'
            f'<rect x="-100" y="-100" width="456" height="552" fill="url(#@{name})"/>')


def houndstooth_tile(cell, colour):
    """One 8 x 8 repeat of houndstooth: a 2/2 twill of four dark and four light threads each way."""
    out = []
    for j in range(8):
        for i in range(8):
            warp_up = (i + j) % 4 < 2
            if (i % 8 < 4) if warp_up else (j % 8 < 4):
                out.append(f'<rect x="{i * cell}" y="{j * cell}" width="{cell + 0.6}" height="{cell + 0.6}" fill="{colour}"/>')
    return "".join(out)


def dots_grid(step, r, colour, offset_rows=True, jitter=0, seed=0, x0=0, y0=0):
    rng = random.Random(seed)
    out = []
    row = 0
    y = y0
    while y < H + step:
        x = x0 + (step / 2 if offset_rows and row % 2 else 0)
        while x < W + step:
            out.append(circle(x + rng.uniform(-jitter, jitter), y + rng.uniform(-jitter, jitter), r, colour))
            x += step
        y += step * (0.87 if offset_rows else 1)
        row += 1
    return "".join(out)


def in_polygon(pts, x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def in_star(cx, cy, r):
    """A keep() for glitter: inside a five-pointed star."""
    pts = [tuple(map(float, p.split(","))) for p in star_points(cx, cy, r).split()]
    return lambda x, y, rng: in_polygon(pts, x, y)


def in_heart(cx, cy, size):
    """A keep() for glitter: inside a heart size wide, centred on (cx, cy)."""
    def keep(x, y, rng):
        u, v = (x - cx) / (size * 0.45), -(y - cy) / (size * 0.45)
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 < 0
    return keep


def glitter(seed, colours, count, keep=lambda x, y, rng: True, sizes=(1.6, 4.2), sparkles=8,
            sparkle_colour="#ffffff"):
    """Specks of a few shades with bright glints, dense where keep() says so."""
    rng = random.Random(seed)
    out = []
    placed = 0
    tries = 0
    while placed < count and tries < count * 20:
        tries += 1
        x, y = rng.uniform(-4, W + 4), rng.uniform(-4, H + 4)
        if not keep(x, y, rng):
            continue
        placed += 1
        r = rng.uniform(*sizes)
        c = rng.choice(colours)
        if rng.random() < 0.35:
            out.append(hexagon(x, y, r * 1.1, c))
        else:
            out.append(circle(x, y, r, c))
    for _ in range(sparkles):
        for _ in range(40):
            x, y = rng.uniform(10, W - 10), rng.uniform(10, H - 10)
            if keep(x, y, rng):
                out.append(sparkle(x, y, rng.uniform(5, 10), sparkle_colour, 0.95))
                break
    return "".join(out)


def glitter_nail(seed, base, colours, count=650, keep=lambda x, y, rng: True):
    """A whole nail of glitter: a shimmering base under dense specks."""
    return (linear([(0, base[0]), (0.5, base[1]), (1, base[0])], 0, 0, W, H, name="gl")
            + glitter(seed, colours, count, keep, sparkles=10))


def splatter(seed, colours, count, big=(10, 26)):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(10, W - 10), rng.uniform(20, H - 10)
        c = rng.choice(colours)
        r = rng.uniform(*big)
        pts = []
        n = 9
        for i in range(n):
            a = 2 * math.pi * i / n
            rr = r * rng.uniform(0.7, 1.15)
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        def mid(a, b):
            return f"{f((a[0] + b[0]) / 2)} {f((a[1] + b[1]) / 2)}"
        segs = [f"M{mid(pts[0], pts[1])}"]
        for i in range(1, n + 1):
            p1, p2 = pts[i % n], pts[(i + 1) % n]
            segs.append(f"Q{f(p1[0])} {f(p1[1])} {mid(p1, p2)}")
        out.append(f'<path d="{" ".join(segs)} Z" fill="{c}"/>')
        for _ in range(rng.randint(2, 4)):
            a = rng.uniform(0, 2 * math.pi)
            d2 = r * rng.uniform(1.3, 2.0)
            out.append(circle(x + d2 * math.cos(a), y + d2 * math.sin(a), r * rng.uniform(0.12, 0.25), c))
    return "".join(out)


def chips(seed, colours, count, size=(8, 20)):
    """Terrazzo: flat stone chips of several colours."""
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(*size)
        n = rng.randint(4, 6)
        a0 = rng.uniform(0, 6.3)
        pts = " ".join(f"{f(x + r * rng.uniform(0.55, 1) * math.cos(a0 + 6.283 * i / n))},"
                       f"{f(y + r * rng.uniform(0.55, 1) * math.sin(a0 + 6.283 * i / n))}" for i in range(n))
        out.append(f'<polygon points="{pts}" fill="{rng.choice(colours)}" stroke-linejoin="round"/>')
    return "".join(out)


def shards(seed, colours, step=64):
    """A mosaic of triangles over the whole picture."""
    rng = random.Random(seed)
    out = []
    pts = {}
    for i in range(-1, int(W / step) + 3):
        for j in range(-1, int(H / step) + 3):
            pts[i, j] = (i * step + rng.uniform(-step * 0.3, step * 0.3), j * step + rng.uniform(-step * 0.3, step * 0.3))
    for i in range(-1, int(W / step) + 2):
        for j in range(-1, int(H / step) + 2):
            a, b, c, d = pts[i, j], pts[i + 1, j], pts[i, j + 1], pts[i + 1, j + 1]
            for tri in ((a, b, d), (a, d, c)):
                p = " ".join(f"{f(x)},{f(y)}" for x, y in tri)
                out.append(f'<polygon points="{p}" fill="{rng.choice(colours)}" stroke="#ffffff" stroke-width="3" '
                           f'stroke-linejoin="round"/>')
    return "".join(out)


def tip_band(shape, depth, colour, curve=40, extra=""):
    """A french tip: everything above a curved smile line depth px from the top."""
    top = TIP_TOP[shape]
    y = top + depth
    return (f'<path d="M-10 -10 L266 -10 L266 {f(y - curve)} Q{CX} {f(y + curve)} -10 {f(y - curve)} Z" '
            f'fill="{colour}"{extra}/>')


def v_tip(depth, colour):
    return f'<path d="M-10 -10 L266 -10 L266 {f(depth * 0.4)} L128 {f(depth)} L-10 {f(depth * 0.4)} Z" fill="{colour}"/>'


def cuticle_moon(r, colour, y=346, extra=""):
    return f'<ellipse cx="128" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.8)}" fill="{colour}"{extra}/>'


def drips(y, colour, seed, deep=60):
    """A band from the top edge down to y with rounded drips hanging off it."""
    rng = random.Random(seed)
    d = f"M-10 -10 L266 -10 L266 {y}"
    x = 266
    while x > -10:
        nx = x - rng.uniform(24, 44)
        if rng.random() < 0.55:
            dl = rng.uniform(deep * 0.4, deep)
            w = (x - nx) * 0.5
            d += (f" L{f(x - 2)} {y} Q{f(x - w * 0.4)} {y} {f(x - w * 0.5)} {f(y + dl - w * 0.5)} "
                  f"A{f(w * 0.5)} {f(w * 0.5)} 0 0 0 {f(x - w * 1.5)} {f(y + dl - w * 0.5)} "
                  f"Q{f(x - w * 1.6)} {y} {f(nx)} {y}")
        else:
            d += f" Q{f((x + nx) / 2)} {f(y + rng.uniform(-6, 10))} {f(nx)} {y}"
        x = nx
    return f'<path d="{d} L-10 -10 Z" fill="{colour}"/>'


def line(d, colour, width=4, extra="", cap="round"):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" stroke-linecap="{cap}" '
            f'stroke-linejoin="round"{extra}/>')


def rainbow(cx, cy, r, colours, width):
    out = []
    for i, c in enumerate(colours):
        rr = r - i * width
        out.append(line(f"M{f(cx - rr)} {f(cy)} A{f(rr)} {f(rr)} 0 0 1 {f(cx + rr)} {f(cy)}", c, width, cap="butt"))
    return "".join(out)


def gloss(opacity=0.3):
    """The soft vertical highlight the work nails carry, for layers that stand alone."""
    return (f'<path d="M42 96 Q46 64 70 52 Q60 78 60 110 L60 236 Q60 250 51 250 Q42 250 42 236 Z" '
            f'fill="#ffffff" opacity="{opacity}"/>')
