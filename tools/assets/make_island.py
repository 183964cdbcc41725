#!/usr/bin/env python3
"""Draws the island ぽむぽむじま for the main menu and the map.

Reads the route from tools/data/places.csv, writes the drawing as
tools/assets/island.svg and renders it into data/Morepo1.bmp (1296 x 976,
24-bit BMP, twice the window's pixel size). The stepping stones are put
where the places are, so the picture always matches place1.dat.

    python3 tools/assets/make_island.py            # SVG and BMP
    python3 tools/assets/make_island.py --svg-only # SVG only

Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert for the BMP.
"""
import math
import pathlib
import random
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "tools" / "data"))
import make_data  # noqa: E402  (the one reader of places.csv)

W, H = 1296, 976
TWIPS_PER_PX = 7.5          # 9720 twips over 1296 pixels
HALF_PIECE = 240            # the piece is 480 twips square, placed by its corner

# Screen areas that carry labels and buttons; the drawing keeps them plain sea.
CALM = [(0, 0, 440, 153),          # title
        (973, 0, W, H),            # menu buttons, map button and texts
        (773, 0, W, 147),          # map lines at the top right
        (773, 720, W, H)]          # credits, map message

OUTLINE = "#3d2f24"


def px(x_twips, y_twips):
    return ((x_twips + HALF_PIECE) / TWIPS_PER_PX, (y_twips + HALF_PIECE) / TWIPS_PER_PX)


def catmull_rom(points, closed=True, steps=12):
    """Points along a smooth curve through the given points."""
    n = len(points)
    out = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t
                                    + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t * t
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t ** 3)
                             for k in range(2)))
    if not closed:
        out.append(points[-1])
    return out


def smooth_path(points, closed=True):
    """An SVG path of cubic Béziers through the points (Catmull-Rom tangents)."""
    n = len(points)
    d = [f"M{points[0][0]:.1f} {points[0][1]:.1f}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}")
    if closed:
        d.append("Z")
    return " ".join(d)


# The coast, clockwise from the foot of the start pier. The beach reaches
# BEACH pixels beyond this line.
COAST = [(496, 262), (560, 256), (640, 262), (720, 272), (790, 286), (842, 302),
         (868, 340), (874, 400), (878, 470), (868, 540), (842, 590), (800, 624),
         (736, 652), (680, 688), (630, 728), (584, 776), (532, 796), (500, 826),
         (474, 836), (452, 818), (406, 804), (332, 812), (262, 804), (212, 780),
         (172, 744), (146, 700), (132, 640), (126, 560), (128, 480), (134, 400),
         (150, 330), (182, 286), (232, 262), (300, 254), (370, 258), (432, 264)]
BEACH = 14
LANDMARKS = {5: "cake shop", 9: "amusement park", 13: "lighthouse",
             17: "bridge", 21: "big tree", 25: "goal"}


def distance_to_polyline(p, line):
    best = float("inf")
    for a, b in zip(line, line[1:] + line[:1]):
        ax, ay, bx, by = *a, *b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.dist(p, (ax + t * dx, ay + t * dy)))
    return best


def inside(p, poly):
    x, y = p
    result = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            result = not result
    return result


def check_route(centres, coast_line):
    """Every stone in open water, clear of the beach by more than half a piece."""
    faults = []
    for n, c in enumerate(centres, start=1):
        gap = distance_to_polyline(c, coast_line) - BEACH
        if inside(c, coast_line) or gap < 34:
            faults.append(f"place {n} at {c[0]:.0f},{c[1]:.0f} px is {gap:.0f} px from the beach")
    return faults


# ---------------------------------------------------------------- drawing parts

def tree(x, y, r, dark="#3f9a3a", light="#66c24a"):
    return (f'<rect x="{x - r * 0.18:.1f}" y="{y:.1f}" width="{r * 0.36:.1f}" height="{r * 0.9:.1f}" '
            f'fill="#8a5a2b" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<circle cx="{x:.1f}" cy="{y - r * 0.2:.1f}" r="{r:.1f}" fill="{dark}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.5:.1f}" r="{r * 0.45:.1f}" fill="{light}"/>')


def house(x, y, wall, roof):
    return (f'<rect x="{x - 16}" y="{y - 14}" width="32" height="24" fill="{wall}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{x - 21} {y - 12} L{x} {y - 32} L{x + 21} {y - 12} Z" fill="{roof}" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<rect x="{x - 5}" y="{y - 2}" width="10" height="12" fill="#8a5a2b" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<rect x="{x + 6}" y="{y - 9}" width="7" height="7" fill="#bfeaff" stroke="{OUTLINE}" stroke-width="1.5"/>')


def start_pier(cx, cy, foot):
    """A wooden pier from the beach out to a platform round the start point."""
    top = cy - 20
    planks = "".join(f'<line x1="{cx - 13}" y1="{y}" x2="{cx + 13}" y2="{y}" stroke="#9a6232" stroke-width="2"/>'
                     for y in range(int(top) + 48, int(foot), 9))
    boards = "".join(f'<line x1="{cx - 28 + 8 * i}" y1="{top + 2}" x2="{cx - 28 + 8 * i}" y2="{top + 40}" '
                     f'stroke="#9a6232" stroke-width="2"/>' for i in range(1, 7))
    posts = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#7a4e22" stroke="{OUTLINE}" stroke-width="2"/>'
                    for x in (cx - 30, cx + 30) for y in (top, top + 42))
    return (f'<g id="start-pier">'
            f'<rect x="{cx - 15}" y="{top + 30}" width="30" height="{foot - top - 30}" fill="#e0a862" '
            f'stroke="{OUTLINE}" stroke-width="3"/>'
            f'{planks}'
            f'<rect x="{cx - 30}" y="{top}" width="60" height="42" rx="4" fill="#e0a862" stroke="{OUTLINE}" stroke-width="3"/>'
            f'{boards}{posts}'
            f'<line x1="{cx + 24}" y1="{foot - 2}" x2="{cx + 24}" y2="{foot - 40}" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="M{cx + 26} {foot - 40} L{cx + 48} {foot - 33} L{cx + 26} {foot - 26} Z" fill="#3fc24a" '
            f'stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'</g>')


def cake_shop(x, y):
    """A pink shop with a chocolate roof and a strawberry on top."""
    return (f'<g id="cake-shop">'
            f'<rect x="{x - 42}" y="{y - 30}" width="84" height="58" fill="#ffc7dc" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M{x - 50} {y - 28} C{x - 50} {y - 62} {x + 50} {y - 62} {x + 50} {y - 28} Z" fill="#8a4a22" '
            f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{x - 48} {y - 36} C{x - 30} {y - 30} {x - 36} {y - 22} {x - 26} {y - 24} C{x - 16} {y - 26} {x - 14} {y - 34} '
            f'{x} {y - 30} C{x + 12} {y - 26} {x + 16} {y - 22} {x + 26} {y - 26} C{x + 36} {y - 30} {x + 40} {y - 26} {x + 48} {y - 36} '
            f'L{x + 50} {y - 28} L{x - 50} {y - 28} Z" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{x} {y - 58} C{x - 12} {y - 60} {x - 12} {y - 78} {x} {y - 84} C{x + 12} {y - 78} {x + 12} {y - 60} {x} {y - 58} Z" '
            f'fill="#ee2a3c" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{x - 7} {y - 80} L{x} {y - 76} L{x + 7} {y - 80} L{x + 3} {y - 86} L{x - 3} {y - 86} Z" fill="#49b83a" '
            f'stroke="{OUTLINE}" stroke-width="1.5" stroke-linejoin="round"/>'
            + "".join(f'<path d="M{x - 42 + 12 * i} {y - 14} L{x - 30 + 12 * i} {y - 14} L{x - 30 + 12 * i} {y - 6} '
                      f'C{x - 33 + 12 * i} {y - 2} {x - 39 + 12 * i} {y - 2} {x - 42 + 12 * i} {y - 6} Z" '
                      f'fill="{"#ff5a8a" if i % 2 == 0 else "#ffffff"}" stroke="{OUTLINE}" stroke-width="1.5"/>'
                      for i in range(7)) +
            f'<rect x="{x - 10}" y="{y + 2}" width="20" height="26" fill="#8a4a22" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="{x - 34}" y="{y + 2}" width="18" height="16" fill="#bfeaff" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="{x + 16}" y="{y + 2}" width="18" height="16" fill="#bfeaff" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{x - 31} {y + 15} L{x - 19} {y + 15} L{x - 21} {y + 8} L{x - 29} {y + 8} Z" fill="#fff6e0"/>'
            f'<circle cx="{x + 25}" cy="{y + 10}" r="4" fill="#ee2a3c"/>'
            f'</g>')


def ferris_wheel(x, y, r):
    colours = ["#ff4a4a", "#ffb02e", "#ffe23b", "#52d152", "#3aa8ff", "#a86bff", "#ff7ac0", "#ffffff"]
    spokes = "".join(f'<line x1="{x}" y1="{y}" x2="{x + r * math.cos(a):.1f}" y2="{y + r * math.sin(a):.1f}" '
                     f'stroke="#5a6272" stroke-width="2.5"/>'
                     for a in (i * math.pi / 4 for i in range(8)))
    cars = "".join(f'<rect x="{x + r * math.cos(a) - 8:.1f}" y="{y + r * math.sin(a) - 2:.1f}" width="16" height="14" rx="4" '
                   f'fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                   for c, a in zip(colours, (i * math.pi / 4 + math.pi / 8 for i in range(8))))
    return (f'<g id="ferris-wheel">'
            f'<path d="M{x - r * 0.55:.1f} {y + r + 22:.1f} L{x} {y} L{x + r * 0.55:.1f} {y + r + 22:.1f}" fill="none" '
            f'stroke="#8a93a6" stroke-width="7" stroke-linejoin="round"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#ff5a8a" stroke-width="6"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="none" stroke="#ffb02e" stroke-width="3"/>'
            f'{spokes}{cars}'
            f'<circle cx="{x}" cy="{y}" r="7" fill="#ffe23b" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<rect x="{x - r * 0.75:.1f}" y="{y + r + 18:.1f}" width="{r * 1.5:.1f}" height="8" rx="3" fill="#c9b08a" '
            f'stroke="{OUTLINE}" stroke-width="2"/>'
            f'</g>')


def circus_tent(x, y):
    return (f'<path d="M{x - 30} {y} L{x - 30} {y - 18} L{x} {y - 44} L{x + 30} {y - 18} L{x + 30} {y} Z" fill="#ffffff" '
            f'stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{x - 20} {y} L{x - 20} {y - 27} L{x - 10} {y - 35} L{x - 10} {y} Z M{x} {y} L{x} {y - 44} L{x + 10} {y - 35} '
            f'L{x + 10} {y} Z M{x + 20} {y} L{x + 20} {y - 27} L{x + 30} {y - 18} L{x + 30} {y} Z" fill="#ff4a4a"/>'
            f'<path d="M{x - 30} {y} L{x - 30} {y - 18} L{x} {y - 44} L{x + 30} {y - 18} L{x + 30} {y} Z" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<line x1="{x}" y1="{y - 44}" x2="{x}" y2="{y - 58}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{x} {y - 58} L{x + 14} {y - 54} L{x} {y - 50} Z" fill="#ffe23b" stroke="{OUTLINE}" stroke-width="1.5"/>')


def lighthouse(x, base):
    top = base - 96
    bands = "".join(f'<path d="M{x - 17 + 4 * f0:.1f} {base - 30 * (i + 1) + 6:.1f} L{x + 17 - 4 * f0:.1f} {base - 30 * (i + 1) + 6:.1f} '
                    f'L{x + 17 - 4 * f1:.1f} {base - 30 * (i + 1) + 18:.1f} L{x - 17 + 4 * f1:.1f} {base - 30 * (i + 1) + 18:.1f} Z" fill="#f03a3a"/>'
                    for i, (f0, f1) in enumerate([(0.9, 0.7), (1.7, 1.5), (2.5, 2.3)]))
    return (f'<g id="lighthouse">'
            + "".join(f'<line x1="{x + side * 20}" y1="{top + dy * 0.4:.1f}" x2="{x + side * 40}" y2="{top + dy:.1f}" '
                      f'stroke="#ffd21f" stroke-width="4" stroke-linecap="round"/>'
                      for side in (-1, 1) for dy in (-14, 0, 14)) +
            f'<ellipse cx="{x - 4}" cy="{base + 4}" rx="36" ry="12" fill="#9a9488" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{x - 17} {base} L{x - 12} {top + 14} L{x + 12} {top + 14} L{x + 17} {base} Z" fill="#ffffff" '
            f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'{bands}'
            f'<path d="M{x - 17} {base} L{x - 12} {top + 14} L{x + 12} {top + 14} L{x + 17} {base} Z" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="{x - 16}" y="{top + 10}" width="32" height="6" fill="#3a3f4a" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="{x - 11}" y="{top - 8}" width="22" height="18" fill="#ffe23b" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{x - 15} {top - 8} L{x} {top - 24} L{x + 15} {top - 8} Z" fill="#f03a3a" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<rect x="{x - 5}" y="{base - 18}" width="10" height="16" rx="4" fill="#3f7ad6" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'</g>')


def bridge(x, y, length, angle):
    """A plank bridge seen from above, centred on (x, y), its deck along the angle."""
    half = length / 2
    planks = "".join(f'<line x1="{-half + 6 + 8 * i:.1f}" y1="-11" x2="{-half + 6 + 8 * i:.1f}" y2="11" '
                     f'stroke="#9a6232" stroke-width="2"/>' for i in range(int((length - 8) / 8) + 1))
    posts = "".join(f'<circle cx="{-half + 4 + i * (length - 8) / 4:.1f}" cy="{side}" r="4" fill="#ff4a3a" '
                    f'stroke="{OUTLINE}" stroke-width="2"/>' for i in range(5) for side in (-14, 14))
    return (f'<g id="bridge" transform="translate({x} {y}) rotate({angle})">'
            f'<rect x="{-half}" y="-13" width="{length}" height="26" fill="#e0a862" stroke="{OUTLINE}" stroke-width="3"/>'
            f'{planks}'
            f'<rect x="{-half}" y="-17" width="{length}" height="6" rx="3" fill="#e8443a" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="{-half}" y="11" width="{length}" height="6" rx="3" fill="#e8443a" stroke="{OUTLINE}" stroke-width="2"/>'
            f'{posts}'
            f'</g>')


def big_tree(x, y):
    blobs = [(-34, -10, 30), (34, -10, 30), (-18, -40, 32), (20, -42, 32), (0, -16, 34), (0, -64, 26)]
    canopy = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="{r}" fill="#2f8a36" stroke="{OUTLINE}" stroke-width="3"/>'
                     for dx, dy, r in blobs)
    fill = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="{r - 2.5}" fill="#2f8a36"/>' for dx, dy, r in blobs)
    lights = "".join(f'<circle cx="{x + dx - 8}" cy="{y + dy - 8}" r="{r * 0.4:.1f}" fill="#4fb24a"/>' for dx, dy, r in blobs)
    fruit = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="5" fill="#ff4a4a" stroke="{OUTLINE}" stroke-width="1.5"/>'
                    for dx, dy in [(-30, -2), (26, -20), (-10, -48), (14, 0), (34, 4), (4, -70)])
    return (f'<g id="big-tree">'
            f'<path d="M{x - 12} {y + 50} C{x - 8} {y + 30} {x - 8} {y + 10} {x - 10} {y - 10} L{x + 10} {y - 10} '
            f'C{x + 8} {y + 10} {x + 8} {y + 30} {x + 14} {y + 50} Z" fill="#9a6232" stroke="{OUTLINE}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'{canopy}{fill}{lights}{fruit}'
            f'</g>')


def goal_arch(x, y):
    checks = "".join(f'<rect x="{x - 46 + 8 * i}" y="{y - 62 + 8 * j}" width="8" height="8" '
                     f'fill="{"#222222" if (i + j) % 2 == 0 else "#ffffff"}"/>' for i in range(12) for j in range(2))
    return (f'<g id="goal-arch">'
            f'<rect x="{x - 50}" y="{y - 66}" width="10" height="70" fill="#ff4a4a" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<rect x="{x + 40}" y="{y - 66}" width="10" height="70" fill="#ff4a4a" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'{checks}'
            f'<rect x="{x - 46}" y="{y - 62}" width="96" height="16" fill="none" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<line x1="{x - 45}" y1="{y - 66}" x2="{x - 45}" y2="{y - 92}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M{x - 44} {y - 92} L{x - 20} {y - 84} L{x - 44} {y - 76} Z" fill="#ffe23b" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<line x1="{x + 45}" y1="{y - 66}" x2="{x + 45}" y2="{y - 92}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M{x + 46} {y - 92} L{x + 70} {y - 84} L{x + 46} {y - 76} Z" fill="#3aa8ff" stroke="{OUTLINE}" stroke-width="2"/>'
            f'</g>')


def stone(c, n):
    x, y = c
    if n == 25:
        star = " ".join(f"{x + (19 if k % 2 == 0 else 8.5) * math.sin(k * math.pi / 5):.1f},"
                        f"{y - (19 if k % 2 == 0 else 8.5) * math.cos(k * math.pi / 5):.1f}" for k in range(10))
        return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="24" fill="#ffd21f" stroke="{OUTLINE}" stroke-width="3.5"/>'
                f'<polygon points="{star}" fill="#ffffff" stroke="#c07a00" stroke-width="2" stroke-linejoin="round"/>')
    if n in LANDMARKS:
        return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="20" fill="#ff7a3a" stroke="{OUTLINE}" stroke-width="3.5"/>'
                f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="#fff3c8" stroke="{OUTLINE}" stroke-width="2"/>')
    return (f'<ellipse cx="{x:.1f}" cy="{y + 2:.1f}" rx="20" ry="16" fill="#e9dcc0" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<ellipse cx="{x - 5:.1f}" cy="{y - 3:.1f}" rx="8" ry="5" fill="#fffaf0"/>')


def in_calm_zone(x, y, margin=0):
    return any(x0 - margin <= x <= x1 + margin and y0 - margin <= y <= y1 + margin for x0, y0, x1, y1 in CALM)


# ---------------------------------------------------------------- the picture

def island_svg(places):
    centres = [px(x, y) for x, y, _ in places]
    start = px(*make_data.START_POINT)
    coast_line = catmull_rom(COAST)
    faults = check_route(centres, coast_line)
    if faults:
        sys.exit("\n".join(faults))

    rnd = random.Random(5)
    coast = smooth_path(COAST)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             '<defs>'
             '<radialGradient id="sea" cx="500" cy="540" r="900" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#3fb1e6"/><stop offset="0.55" stop-color="#6cc8ef"/>'
             '<stop offset="1" stop-color="#b9e8f9"/></radialGradient>'
             '<linearGradient id="calm" x1="900" y1="0" x2="1010" y2="0" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#e6f8ff" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#e6f8ff" stop-opacity="0.55"/></linearGradient>'
             '<radialGradient id="grass" cx="500" cy="480" r="420" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#9ee36a"/><stop offset="1" stop-color="#6fcb4e"/></radialGradient>'
             '</defs>',
             f'<rect width="{W}" height="{H}" fill="url(#sea)"/>',
             f'<rect x="900" y="0" width="{W - 900}" height="{H}" fill="url(#calm)"/>']

    # gentle waves, away from the route, the island and the label zones
    route_line = catmull_rom([start] + centres)
    waves = []
    for _ in range(4000):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(20, H - 20)
        if in_calm_zone(x, y, 20) or inside((x, y), coast_line):
            continue
        if distance_to_polyline((x, y), route_line) < 44 or distance_to_polyline((x, y), coast_line) < 44:
            continue
        if any(math.dist((x, y), w) < 80 for w in waves):
            continue
        waves.append((x, y))
    parts += [f'<path d="M{x - 14:.0f} {y:.0f} C{x - 9:.0f} {y - 7:.0f} {x - 3:.0f} {y - 7:.0f} {x:.0f} {y:.0f} '
              f'C{x + 3:.0f} {y - 7:.0f} {x + 9:.0f} {y - 7:.0f} {x + 14:.0f} {y:.0f}" fill="none" stroke="#ffffff" '
              f'stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>' for x, y in waves]

    # shallows, beach, grass
    parts += [f'<path d="{coast}" fill="#a6ecfb" stroke="#a6ecfb" stroke-width="{2 * BEACH + 26}" stroke-linejoin="round"/>',
              f'<path d="{coast}" fill="#ffe3a1" stroke="#ffe3a1" stroke-width="{2 * BEACH}" stroke-linejoin="round"/>',
              f'<path d="{coast}" fill="none" stroke="#e8c47a" stroke-width="3" stroke-dasharray="1 9" stroke-linecap="round"/>',
              f'<path d="{coast}" fill="url(#grass)" stroke="#4e9a3a" stroke-width="3"/>']

    # hills and a mountain in the middle; only their tops are outlined
    for top, fill, line in [("M360 560 C400 470 470 470 520 560", "#5cb848", "#3f8a34"),
                            ("M470 560 C540 370 640 370 700 560", "#7a9a5a", "#4e6a3a"),
                            ("M640 560 C670 500 730 500 760 560", "#5cb848", "#3f8a34")]:
        parts += [f'<path d="{top} Z" fill="{fill}"/>',
                  f'<path d="{top}" fill="none" stroke="{line}" stroke-width="3.5" stroke-linecap="round"/>']
    parts += ['<path d="M560 430 C575 400 605 395 622 430 C612 422 600 440 590 428 C580 440 570 424 560 430 Z" '
              'fill="#ffffff" stroke="#4e6a3a" stroke-width="2.5" stroke-linejoin="round"/>']

    # a river from the pond down to the bridge and the sea at the lower left
    river = smooth_path([(372, 600), (330, 640), (280, 666), (232, 698), (198, 730), (168, 766), (146, 792)], closed=False)
    parts += [f'<path d="{river}" fill="none" stroke="#2f8fd8" stroke-width="24" stroke-linecap="round"/>',
              f'<path d="{river}" fill="none" stroke="#6fd0f5" stroke-width="14" stroke-linecap="round"/>',
              '<ellipse cx="392" cy="598" rx="46" ry="24" fill="#6fd0f5" stroke="#2f8fd8" stroke-width="5"/>',
              '<ellipse cx="380" cy="592" rx="14" ry="5" fill="#ffffff" fill-opacity="0.7"/>']

    # a sandy road round the inside of the island
    road = smooth_path([(500, 290), (640, 300), (760, 340), (790, 420), (790, 520), (720, 610), (600, 700),
                        (480, 760), (330, 774), (250, 768), (226, 752), (200, 726), (176, 700), (166, 640),
                        (170, 540), (180, 460), (215, 360), (300, 300)])
    parts += [f'<path d="{road}" fill="none" stroke="#f2d38c" stroke-width="10" stroke-linejoin="round"/>']

    # the village and the woods
    parts += [house(450, 400, "#fff0c8", "#ff7a4a"), house(500, 420, "#d8f0ff", "#3a8ad6"),
              house(400, 430, "#ffe0ee", "#a86bff"), house(300, 660, "#fff0c8", "#e8443a")]
    woods = [(300, 400), (330, 470), (270, 520), (560, 330), (620, 340), (700, 320), (330, 350),
             (560, 640), (620, 640), (520, 700), (430, 700), (270, 760), (740, 420), (680, 450),
             (250, 600), (400, 500), (220, 440), (360, 740)]
    parts += [tree(x, y, 15 + (i % 3) * 3, dark="#3f9a3a" if i % 2 else "#4aa63a") for i, (x, y) in enumerate(woods)]
    flowers = [(350, 310), (640, 390), (560, 760), (240, 330), (450, 480), (710, 360)]
    for x, y in flowers:
        for k, col in enumerate(["#ff5a8a", "#ffe23b", "#ffffff"]):
            parts.append(f'<circle cx="{x + 10 * k}" cy="{y + (k % 2) * 5}" r="4.5" fill="{col}" stroke="{OUTLINE}" stroke-width="1"/>')

    # landmarks beside their places
    parts += [cake_shop(800, 366),
              circus_tent(800, 560),
              ferris_wheel(702, 560, 58),
              lighthouse(472, 808),
              bridge(201, 727, 76, 45),
              big_tree(216, 392),
              goal_arch(398, 310)]

    # the route: a dotted line through the sea and one stone for every place
    loop = smooth_path([start] + centres)
    parts += [f'<path d="{loop}" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="0.1 16" '
              f'stroke-linecap="round" stroke-opacity="0.95"/>']
    parts += [stone(c, n) for n, c in enumerate(centres, start=1)]
    parts += [start_pier(start[0], start[1], 270)]
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def render(svg_path, bmp_path):
    with tempfile.TemporaryDirectory() as tmp:
        png = pathlib.Path(tmp) / "island.png"
        subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), "-o", str(png), str(svg_path)], check=True)
        subprocess.run(["convert", str(png), "-background", "#6cc8ef", "-flatten", "-alpha", "off",
                        "-type", "TrueColor", f"BMP3:{bmp_path}"], check=True)
    header = bmp_path.read_bytes()[:30]
    width, height, bits = int.from_bytes(header[18:22], "little"), int.from_bytes(header[22:26], "little"), \
        int.from_bytes(header[28:30], "little")
    if header[:2] != b"BM" or (width, height, bits) != (W, H, 24):
        sys.exit(f"{bmp_path}: {width} x {height}, {bits} bits; {W} x {H}, 24 bits expected")


def main():
    places = make_data.read_places()
    svg_path = HERE / "island.svg"
    svg_path.write_text(island_svg(places), encoding="utf-8")
    print(f"wrote {svg_path}")
    if "--svg-only" not in sys.argv:
        bmp_path = ROOT / "data" / "Morepo1.bmp"
        render(svg_path, bmp_path)
        print(f"wrote {bmp_path}")


if __name__ == "__main__":
    main()
