"""The eight dial locks: what each dial value looks like (dial{lock}_{value}),
the symbols that the clues share with the dials, and the answers the clues
show."""
import math

from svg import INK, Box, Svg

# Clues drawn in the rooms show these; they match the locks' answers.
LOCK1_ANSWER = "385"
LOCK2_ANSWER = [1, 0, 2, 2, 0, 1]
LOCK3_ANSWER = [4, 1, 7, 2]
LOCK5_ANSWER = "1907"
LOCK6_PATTERN = [2, 0, 1, 0, 1, 0, 1, 0, 2]
LOCK8_ANSWER = "4361"
COLOUR_OF = {0: "#f8f6f0", 1: "#3c6ed0", 2: "#d8322a"}

# Lock n: (dial count, window colour) for the small plates drawn on furniture.
MINI = {1: (3, "#2a1c10"), 2: (6, "#1c3a1c"), 3: (4, "#1c2a4a"), 4: (2, "#f4ecd8"), 5: (4, "#3a0a0a"),
        6: (9, "#f4f0e4"), 7: (4, "#2a2a2a"), 8: (4, "#2a1040")}

# Lock n: number of dial pictures.
PICTURES = {1: 10, 2: 3, 3: 9, 4: 12, 5: 10, 6: 3, 7: 16, 8: 10}


def shape_symbol(s, x, y, r, v, fill="#f4ecd0", stroke=INK):
    """0 circle, 1 triangle, 2 square."""
    if v == 0:
        s.circle(x, y, r, fill, stroke=stroke, sw=r * 0.14)
    elif v == 1:
        s.poly([(x, y - r * 1.05), (x + r * 1.05, y + r * 0.8), (x - r * 1.05, y + r * 0.8)], fill, stroke=stroke,
               sw=r * 0.14)
    else:
        s.rect(Box(x, y, r * 1.7, r * 1.7), fill, stroke=stroke, sw=r * 0.14)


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
        s.path(f"M{x + r * 0.2},{y - r * 0.95} A{r * 0.95},{r * 0.95} 0 1 0 {x + r * 0.2},{y + r * 0.95} "
               f"A{r * 0.7},{r * 0.7} 0 1 1 {x + r * 0.2},{y - r * 0.95} Z", fill="#f6e27a", sw=sw)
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
        s.path(f"M{x},{y - r} C{x + r * 0.2},{y - r * 0.5} {x + r * 0.7},{y} {x + r * 0.7},{y + r * 0.3} "
               f"A{r * 0.7},{r * 0.7} 0 0 1 {x - r * 0.7},{y + r * 0.3} C{x - r * 0.7},{y} {x - r * 0.2},{y - r * 0.5} {x},{y - r} Z",
               fill="#5aa0e8", sw=sw)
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


def dial_face(s, style="brass"):
    """The round button every dial value sits on (200 x 200)."""
    s.circle(0, 4, 92, "#000000", stroke="none", opacity=0.3)
    s.circle(0, 0, 90, "darkwood" if style == "wood" else "brass", sw=5)
    s.circle(0, 0, 74, {"brass": "#f6ecd0", "dark": "#1e1a22", "wood": "#f6ecd0", "steel": "#e8ecf0"}[style], sw=3)


def dial_picture(lock, v):
    s = Svg(200, 200)
    if lock in (1, 5, 8):
        dial_face(s, "dark" if lock in (5, 8) else "brass")
        colour = {1: "#2a1c10", 5: "#ff3a2a", 8: "#c890ff"}[lock]
        s.text(0, 4, str(v), 104, fill=colour, family="DejaVu Sans")
    elif lock == 2:
        dial_face(s, "dark")
        shape_symbol(s, 0, 6, 42, v, fill="#b8ff9a", stroke="#e8ffe0")
    elif lock == 3:
        dial_face(s, "dark")
        s.circle(0, 0, 74, "night", stroke="none")
        sky_symbol(s, 0, 0, 50, v)
    elif lock == 4:
        dial_face(s, "wood")
        from things import clock_face
        clock_face(s, 0, 0, 70, hours=None, minutes=None)
        a = math.radians(v * 30)
        s.line(0, 0, math.sin(a) * 56, -math.cos(a) * 56, stroke="#2a1c10", sw=10)
        s.circle(0, 0, 8, "brass", sw=2)
    elif lock == 6:
        s.rect(Box(0, 4, 190, 190), "#000000", stroke="none", opacity=0.3, rx=26)
        s.rect(Box(0, 0, 186, 186), "brass", rx=24, sw=5)
        s.rect(Box(0, 0, 150, 150), COLOUR_OF[v], rx=14, sw=4)
        s.rect(Box(-30, -40, 60, 20), "#ffffff", stroke="none", rx=8, opacity=0.35)
    elif lock == 7:
        dial_face(s, "steel")
        for k in range(8):
            a = math.radians(k * 45)
            s.line(math.sin(a) * 64, -math.cos(a) * 64, math.sin(a) * 72, -math.cos(a) * 72, sw=3)
        s.text(0, -56, "N", 20, fill="#a52a22", family="DejaVu Sans")
        if v < 8:
            arrow(s, 0, 0, 50, v * 45, "brass")
        else:
            arrow(s, 0, 0, 50, -(v - 8) * 45, "silver")
    return s


def dial_pictures():
    for lock, n in PICTURES.items():
        for v in range(n):
            yield f"pictures/dial{lock}_{v:02d}.png", dial_picture(lock, v)
