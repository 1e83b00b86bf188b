"""The eight dial locks: what each dial value looks like (dial{lock}_{value}),
the symbols that the clues share with the dials, and the answers the clues
show."""
import math

from parts import arrow, clock_face, colour_cell, shape_symbol, sky_symbol
from svg import Box, Svg

# Clues drawn in the rooms show these; they match the locks' answers.
LOCK1_ANSWER = "385"
LOCK2_ANSWER = [1, 0, 2, 2, 0, 1]
LOCK3_ANSWER = [4, 1, 7, 2]
LOCK5_ANSWER = "1907"
LOCK6_PATTERN = [2, 0, 1, 0, 1, 0, 1, 0, 2]
LOCK8_ANSWER = "4361"

# Lock n: (dial count, window colour) for the small plates drawn on furniture.
MINI = {1: (3, "#2a1c10"), 2: (6, "#1c3a1c"), 3: (4, "#1c2a4a"), 4: (2, "#f4ecd8"), 5: (4, "#3a0a0a"),
        6: (9, "#f4f0e4"), 7: (4, "#2a2a2a"), 8: (4, "#2a1040")}

# Lock n: number of dial pictures.
PICTURES = {1: 10, 2: 3, 3: 9, 4: 12, 5: 10, 6: 3, 7: 16, 8: 10}


def dial_face(s, style="brass"):
    """The round button every dial value sits on (200 x 200)."""
    s.circle(0, 4, 92, "#000000", stroke="none", opacity=0.3)
    s.circle(0, 0, 90, "darkwood" if style == "wood" else "brass", sw=5)
    s.circle(0, 0, 74, {"brass": "#f6ecd0", "dark": "#1e1a22", "wood": "#f6ecd0", "steel": "#e8ecf0"}[style], sw=3)


def dial_picture(lock, v):
    s = Svg(200, 200)
    if lock in (1, 5, 8):
        dial_face(s, "dark" if lock in (5, 8) else "brass")
        colour = {1: "#2a1c10", 5: "#ff8a6a", 8: "#c890ff"}[lock]   # lock 5's red light enough to read without red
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
        clock_face(s, 0, 0, 70, hours=None, minutes=None)
        a = math.radians(v * 30)
        s.line(0, 0, math.sin(a) * 56, -math.cos(a) * 56, stroke="#2a1c10", sw=10)
        s.circle(0, 0, 8, "brass", sw=2)
    elif lock == 6:
        s.rect(Box(0, 4, 190, 190), "#000000", stroke="none", opacity=0.3, rx=26)
        s.rect(Box(0, 0, 186, 186), "brass", rx=24, sw=5)
        colour_cell(s, Box(0, 0, 150, 150), v)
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
