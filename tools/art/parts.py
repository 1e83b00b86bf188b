"""Small drawings shared by the furniture, the items, the locks and the views:
knobs, flames, bulbs, clock faces, gears and the symbols the locks and their
clues have in common. It imports nothing of the art but svg, so any drawing
module may use it."""
import math

from svg import INK, Box


def knob(s, x, y, r=9, fill="brass"):
    s.circle(x, y, r, fill, sw=2.5)


def flame(s, x, y, size=30):
    """A candle flame with its halo; (x, y) is the wick."""
    s.glow(x, y - size * 0.6, size * 5, opacity=0.55)
    s.path(f"M{x},{y - size * 1.5} C{x + size * 0.6},{y - size * 0.7} {x + size * 0.45},{y} {x},{y} "
           f"C{x - size * 0.45},{y} {x - size * 0.6},{y - size * 0.7} {x},{y - size * 1.5} Z",
           fill="#ffcf4a", stroke="#e07a1a", sw=2)
    s.path(f"M{x},{y - size * 0.8} C{x + size * 0.25},{y - size * 0.4} {x + size * 0.2},{y} {x},{y} "
           f"C{x - size * 0.2},{y} {x - size * 0.25},{y - size * 0.4} {x},{y - size * 0.8} Z",
           fill="#fff7d0", stroke="none")


def bulb(s, x, y, size, color="clear", lit=False):
    """A light bulb standing on its screw base at (x, y)."""
    fill = {"clear": "glass", "red": "red"}[color]
    if lit:
        s.glow(x, y - size * 0.75, size * 2.6, "redglow" if color == "red" else "glow", opacity=0.8)
    s.rect(Box(x, y - size * 0.12, size * 0.42, size * 0.26), "silver", sw=2.5, rx=3)
    for i in range(3):
        s.line(x - size * 0.21, y - size * 0.2 + i * size * 0.08, x + size * 0.21, y - size * 0.16 + i * size * 0.08,
               sw=1.5)
    s.path(f"M{x - size * 0.2},{y - size * 0.25} C{x - size * 0.2},{y - size * 0.45} {x - size * 0.5},{y - size * 0.6} "
           f"{x - size * 0.5},{y - size * 0.9} A{size * 0.5},{size * 0.5} 0 1 1 {x + size * 0.5},{y - size * 0.9} "
           f"C{x + size * 0.5},{y - size * 0.6} {x + size * 0.2},{y - size * 0.45} {x + size * 0.2},{y - size * 0.25} Z",
           fill=fill, sw=3, opacity=0.95)
    s.path(f"M{x - size * 0.1},{y - size * 0.3} L{x - size * 0.12},{y - size * 0.75} L{x},{y - size * 0.65} "
           f"L{x + size * 0.12},{y - size * 0.75} L{x + size * 0.1},{y - size * 0.3}", stroke="#8a6a3a", sw=2)
    s.ellipse(x - size * 0.22, y - size * 1.0, size * 0.1, size * 0.18, "#ffffff", stroke="none", opacity=0.7)


def clock_face(s, x, y, r, hours=None, minutes=None, fill="#fbf6e8", ticks=True, numerals=False, hand="#2a1c10"):
    s.circle(x, y, r, fill, sw=max(2, r * 0.06))
    if ticks:
        for k in range(12):
            a = math.radians(k * 30)
            s.line(x + math.sin(a) * r * 0.78, y - math.cos(a) * r * 0.78, x + math.sin(a) * r * 0.9,
                   y - math.cos(a) * r * 0.9, sw=max(1.5, r * (0.06 if k % 3 == 0 else 0.03)))
    if numerals:
        for k, txt in ((0, "XII"), (3, "III"), (6, "VI"), (9, "IX")):
            a = math.radians(k * 30)
            s.text(x + math.sin(a) * r * 0.62, y - math.cos(a) * r * 0.62, txt, r * 0.16, family="DejaVu Serif")
    if hours is not None:
        a = math.radians(hours * 30)
        s.line(x, y, x + math.sin(a) * r * 0.5, y - math.cos(a) * r * 0.5, stroke=hand, sw=max(3, r * 0.09))
    if minutes is not None:
        a = math.radians(minutes * 6)
        s.line(x, y, x + math.sin(a) * r * 0.78, y - math.cos(a) * r * 0.78, stroke=hand, sw=max(2, r * 0.05))
    s.circle(x, y, max(2, r * 0.06), "brass", sw=1.5)


def gear_shape(s, x, y, r, teeth=10, fill="brass", hole=0.3, sw=3):
    pts = []
    for k in range(teeth * 2):
        a = math.pi * k / teeth
        rr = r if k % 2 == 0 else r * 0.8
        for da in (-0.35, 0.35):
            aa = a + da * math.pi / teeth
            pts.append((x + math.cos(aa) * rr, y + math.sin(aa) * rr))
    s.poly(pts, fill, sw=sw)
    s.circle(x, y, r * 0.6, "none", stroke="#8a6a2a" if fill == "brass" else "#7a828c", sw=sw * 0.7)
    s.circle(x, y, r * hole, "#2a1c10", sw=sw * 0.7)


def shape_symbol(s, x, y, r, v, fill="#f4ecd0", stroke=INK):
    """0 circle, 1 triangle, 2 square."""
    if v == 0:
        s.circle(x, y, r, fill, stroke=stroke, sw=r * 0.14)
    elif v == 1:
        s.poly([(x, y - r * 1.05), (x + r * 1.05, y + r * 0.8), (x - r * 1.05, y + r * 0.8)], fill, stroke=stroke,
               sw=r * 0.14)
    else:
        s.rect(Box(x, y, r * 1.7, r * 1.7), fill, stroke=stroke, sw=r * 0.14)


def drop(s, x, y, r, fill, sw):
    """A falling drop of water or oil, its tip up."""
    s.path(f"M{x},{y - r} C{x + r * 0.2},{y - r * 0.5} {x + r * 0.7},{y} {x + r * 0.7},{y + r * 0.3} "
           f"A{r * 0.7},{r * 0.7} 0 0 1 {x - r * 0.7},{y + r * 0.3} C{x - r * 0.7},{y} {x - r * 0.2},{y - r * 0.5} {x},{y - r} Z",
           fill=fill, sw=sw)


# Lock 6's colours: white, blue, red.
COLOUR_OF = {0: "#f8f6f0", 1: "#3c6ed0", 2: "#d8322a"}


def colour_mark(s, x, y, r, v):
    """The mark each colour of lock 6 carries, so that it reads without colour:
    white a ring, blue a drop, red a flame."""
    sw = max(3, r * 0.16)
    if v == 0:
        s.circle(x, y, r * 0.75, "none", stroke=INK, sw=sw)
    elif v == 1:
        drop(s, x, y, r * 0.9, "#ffffff", sw * 0.6)
    else:
        pts = [(-0.6, 0.4), (-0.7, -0.2), (-0.35, -0.55), (-0.3, -0.1), (-0.1, -0.15), (-0.2, -0.6), (0.05, -0.95),
               (0.15, -0.4), (0.3, -0.3), (0.35, -0.6), (0.5, -0.62), (0.75, -0.1), (0.6, 0.4), (0.45, 0.9),
               (0, 0.9), (-0.45, 0.9)]
        d = f"M{x + pts[0][0] * r},{y + pts[0][1] * r}"
        for k in range(1, len(pts), 2):
            (cx, cy), (ex, ey) = pts[k], pts[(k + 1) % len(pts)]
            d += f" Q{x + cx * r},{y + cy * r} {x + ex * r},{y + ey * r}"
        s.path(d + " Z", fill="#ffd84a", stroke=INK, sw=sw * 0.6)   # a flame of three tongues


def colour_cell(s, b, v):
    """One cell of lock 6's pattern: its colour and its mark."""
    s.rect(b, COLOUR_OF[v], sw=max(2, b.w * 0.03), rx=b.w * 0.08)
    colour_mark(s, b.x, b.y, min(b.w, b.h) * 0.45, v)


def star(points, x, y, r, inner):
    pts = []
    for k in range(points * 2):
        a = math.pi * k / points - math.pi / 2
        rr = r if k % 2 == 0 else r * inner
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    return pts


def sky_symbol(s, x, y, r, v):
    """0 sun, 1 crescent moon, 2 star, 3 comet, 4 ringed planet, 5 cloud,
    6 rain drop, 7 snowflake, 8 lightning."""
    sw = max(2, r * 0.12)
    if v == 0:
        for k in range(8):
            a = math.radians(k * 45)
            s.line(x + math.cos(a) * r * 0.7, y + math.sin(a) * r * 0.7, x + math.cos(a) * r * 1.05,
                   y + math.sin(a) * r * 1.05, stroke="#e08a1a", sw=sw)
        s.circle(x, y, r * 0.55, "#ffc93a", sw=sw)
    elif v == 1:
        # a broad crescent, pale with a dark rim, that reads on a night sky at phone size
        s.path(f"M{x + r * 0.35},{y - r * 0.88} A{r * 0.95},{r * 0.95} 0 1 0 {x + r * 0.35},{y + r * 0.88} "
               f"A{r * 1.1},{r * 1.1} 0 0 1 {x + r * 0.35},{y - r * 0.88} Z", fill="#fff4b0", stroke=INK, sw=sw * 1.4)
    elif v == 2:
        s.poly(star(5, x, y + r * 0.08, r, 0.45), "#ffd84a", sw=sw)
    elif v == 3:
        s.path(f"M{x + r * 0.35},{y - r * 0.35} L{x - r},{y - r * 0.2} L{x + r * 0.1},{y + r * 0.1} L{x - r * 0.7},{y + r * 0.7} "
               f"L{x + r * 0.35},{y + r * 0.35} Z", fill="#a8d8ff", sw=sw * 0.7)
        s.circle(x + r * 0.45, y - r * 0.35, r * 0.38, "#ffffff", sw=sw)
    elif v == 4:
        s.circle(x, y, r * 0.55, "#e0a060", sw=sw)
        s.ellipse(x, y, r * 1.05, r * 0.3, "none", stroke=INK, sw=sw * 1.6)
        s.ellipse(x, y, r * 1.05, r * 0.3, "none", stroke="#f0d090", sw=sw * 0.8)
        s.path(f"M{x - r * 0.55},{y} A{r * 0.55},{r * 0.55} 0 0 1 {x + r * 0.55},{y}", fill="#e0a060", sw=sw)
    elif v == 5:
        s.path(f"M{x - r * 0.9},{y + r * 0.45} A{r * 0.35},{r * 0.35} 0 0 1 {x - r * 0.6},{y - r * 0.15} "
               f"A{r * 0.5},{r * 0.5} 0 0 1 {x + r * 0.25},{y - r * 0.35} A{r * 0.4},{r * 0.4} 0 0 1 {x + r * 0.9},{y + r * 0.45} Z",
               fill="#f4f8fc", sw=sw)
    elif v == 6:
        drop(s, x, y, r, "#5aa0e8", sw)
    elif v == 7:
        for k in range(6):
            a = math.radians(k * 60)
            ex, ey = x + math.cos(a) * r, y + math.sin(a) * r
            s.line(x, y, ex, ey, stroke="#2a6aa8", sw=sw * 1.3)
            mx, my = x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6
            for d in (-0.6, 0.6):
                s.line(mx, my, mx + math.cos(a + d) * r * 0.3, my + math.sin(a + d) * r * 0.3, stroke="#2a6aa8", sw=sw)
    else:
        s.poly([(x + r * 0.3, y - r), (x - r * 0.5, y + r * 0.1), (x, y + r * 0.1), (x - r * 0.3, y + r),
                (x + r * 0.5, y - r * 0.15), (x, y - r * 0.15)], "#ffd84a", sw=sw)


def arrow(s, x, y, r, degrees, fill):
    a = math.radians(degrees)

    def rot(px, py):
        return x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a)
    pts = [(0, -r), (r * 0.55, -r * 0.2), (r * 0.2, -r * 0.2), (r * 0.2, r * 0.9), (-r * 0.2, r * 0.9),
           (-r * 0.2, -r * 0.2), (-r * 0.55, -r * 0.2)]
    s.poly([rot(px, py) for px, py in pts], fill, sw=r * 0.09)
