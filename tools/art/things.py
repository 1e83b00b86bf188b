"""Furniture and fittings of the clockmaker's house, each drawn to fill a
box (see svg.Box) in the house's style. Every drawing takes a set of state
words ("open", "lit", "empty" ...) so that one drawing serves the views
before and after a change."""
import math

from items import key_half, torch_drawing, winding_key_drawing
from locks import LOCK2_ANSWER, LOCK6_PATTERN, MINI
from parts import clock_face, colour_cell, flame, gear_shape, knob, shape_symbol, sky_symbol
from svg import INK, Box

# ---- small parts -----------------------------------------------------------------


def panel_lines(s, b, rows=1, cols=1, inset=0.12, fill="none"):
    """Raised panels of a door or drawer front."""
    gx, gy = b.w * inset, b.h * inset / max(rows, 1) * 1.2
    cw, ch = (b.w - gx * (cols + 1)) / cols, (b.h - gy * (rows + 1)) / rows
    for r in range(rows):
        for c in range(cols):
            s.rect(Box(b.left + gx + cw / 2 + c * (cw + gx), b.top + gy + ch / 2 + r * (ch + gy), cw, ch), fill,
                   sw=2.5, rx=4, opacity=None)


def candle(s, b, st=()):
    """A candle in a brass holder; b is the whole candle with holder."""
    holder = Box(b.x, b.bottom - b.h * 0.06, b.w, b.h * 0.12)
    s.ellipse(holder.x, holder.y, holder.w / 2, holder.h / 2, "brass", sw=3)
    wax = Box(b.x, b.y + b.h * 0.12, b.w * 0.42, b.h * 0.6)
    s.rect(wax, "#f4ecd8", sw=3, rx=4)
    s.path(f"M{wax.left + 3},{wax.top + 8} q{wax.w * 0.2},{wax.h * 0.15} 0,{wax.h * 0.3}", stroke="#d8ccb0", sw=3)
    s.line(wax.x, wax.top, wax.x, wax.top - b.h * 0.05, sw=3)
    if "lit" in st:
        flame(s, wax.x, wax.top - b.h * 0.04, size=b.w * 0.22)


# ---- walls, floors, openings ---------------------------------------------------------


def window_shuttered(s, b, st=()):
    s.rect(b.grow(14), "darkwood", rx=4)
    s.rect(b, "night" if "open" not in st else "night", sw=3)
    if "open" in st:
        s.circle(b.x + b.w * 0.2, b.top + b.h * 0.3, b.w * 0.1, "#f8f0c8", stroke="none")
    for side in (-1, 1):
        sh = Box(b.x + side * b.w / 4, b.y, b.w / 2 - 4, b.h - 4)
        s.rect(sh, "wood", sw=3)
        for i in range(1, 9):
            y = sh.top + sh.h * i / 9
            s.line(sh.left + 8, y, sh.right - 8, y, stroke="#5e3c22", sw=3)
    s.rect(Box(b.x, b.bottom + 16, b.w + 50, 22), "darkwood", rx=4)


def door(s, b, st=(), fill="wood", knob_side=1, beyond="#1e1612"):
    """A panelled door; "open" shows the dark room beyond."""
    s.rect(b.grow(12), "darkwood", rx=3)
    if "open" in st:
        s.rect(b, beyond, sw=3)
        leaf = [(b.left, b.top), (b.left + b.w * 0.28, b.top + b.h * 0.06), (b.left + b.w * 0.28, b.bottom - b.h * 0.03),
                (b.left, b.bottom)]
        s.poly(leaf, fill)
        return
    s.rect(b, fill, sw=3)
    panel_lines(s, b, rows=3, cols=2, inset=0.12)
    knob(s, b.x + knob_side * b.w * 0.38, b.y + b.h * 0.05, r=b.w * 0.045)


def front_door(s, b, st=()):
    """The heavy front door, its brass plate with two key-half slots."""
    s.rect(b.grow(20), "stone", rx=4)
    if "open" in st:
        s.rect(b, "sunrise", sw=4)
        s.glow(b.x, b.y + b.h * 0.2, b.w * 0.9, opacity=0.6)
        s.poly([(b.left, b.top), (b.left + b.w * 0.2, b.top + b.h * 0.05), (b.left + b.w * 0.2, b.bottom - b.h * 0.03),
                (b.left, b.bottom)], "darkwood")
        return
    s.path(f"M{b.left},{b.bottom} V{b.top + b.w / 2} A{b.w / 2},{b.w / 2} 0 0 1 {b.right},{b.top + b.w / 2} V{b.bottom} Z",
           fill="darkwood", sw=5)
    for i in range(1, 5):
        x = b.left + b.w * i / 5
        s.line(x, b.top + b.w * 0.5 - math.sqrt(max(0, (b.w / 2) ** 2 - (x - b.x) ** 2)) + b.w * 0.02 + 6, x, b.bottom,
               stroke="#3a2414", sw=3)
    for fy in (0.35, 0.8):
        s.rect(Box(b.x, b.top + b.h * fy, b.w, 18), "iron", sw=3)
        for fx in (0.08, 0.3, 0.5, 0.7, 0.92):
            s.circle(b.left + b.w * fx, b.top + b.h * fy, 6, "steel", sw=2)
    plate = Box(b.x + b.w * 0.28, b.top + b.h * 0.58, b.w * 0.26, b.h * 0.2)
    brass_plate(s, plate, st)


def brass_plate(s, plate, st=()):
    s.rect(plate, "brass", rx=10, sw=3)
    for i, fx in enumerate((0.3, 0.7)):
        x, y = plate.at(fx, 0.55)
        filled = ("both" in st) or ("one" in st and i == 0)
        s.rect(Box(x, y, plate.w * 0.22, plate.h * 0.5), "#2a1c10", sw=2.5, rx=6)
        if filled:
            s.rect(Box(x, y, plate.w * 0.16, plate.h * 0.42), "brass", sw=2, rx=4)
        s.text(x, plate.top + plate.h * 0.15, "AB"[i], plate.h * 0.13, fill="#6a4a18")


def garden_door(s, b, st=()):
    """The conservatory's garden door: wired glass onto the night garden, barred with iron and locked."""
    s.rect(b.grow(12), "darkwood", rx=3)
    s.rect(b, "darkwood", sw=3)
    glass = b.sub(0.5, 0.42, 0.78, 0.7)
    s.rect(glass, "night", sw=3)
    for k in range(1, 6):  # the wire in the glass
        s.line(glass.left, glass.top + glass.h * k / 6, glass.right, glass.top + glass.h * k / 6,
               stroke="#8a94a8", sw=1.5, opacity=0.7)
        s.line(glass.left + glass.w * k / 6, glass.top, glass.left + glass.w * k / 6, glass.bottom,
               stroke="#8a94a8", sw=1.5, opacity=0.7)
    for k in range(4):  # the bars
        x = glass.left + glass.w * (k + 0.5) / 4
        s.line(x, glass.top - 6, x, glass.bottom + 6, stroke="#2a2c30", sw=max(8, b.w * 0.05))
    bar = Box(b.x, b.y + b.h * 0.12, b.w * 1.04, max(14, b.h * 0.03))
    s.rect(bar, "iron", sw=3)
    lock = Box(b.x + b.w * 0.3, bar.bottom + b.h * 0.04, b.w * 0.14, b.h * 0.06)
    s.rect(lock, "brass", sw=3, rx=4)


def stairs(s, b, st=(), down=True, dark=False):
    """A flight of stairs seen through an opening: down into the cellar or up."""
    s.rect(b.grow(12), "darkwood", rx=3)
    s.rect(b, "#0c1020" if dark else "#3a2a20", sw=3)
    steps = 7
    for i in range(steps):
        f = i / steps
        if down:
            y = b.top + b.h * (0.35 + 0.65 * f)
            w = b.w * (0.5 + 0.5 * f)
        else:
            y = b.bottom - b.h * (0.08 + 0.9 * f) * 0.9
            w = b.w * (1 - 0.45 * f)
        fill = "#2a3350" if dark else "lightwood"
        s.rect(Box(b.x, y, w - 10, b.h / steps * 0.55), fill, sw=2.5, opacity=0.6 + 0.4 * (1 - f) if down else None)
    if down and dark:
        s.rect(b, "vignette", stroke="none")


def electric_door(s, b, st=()):
    s.rect(b.grow(14), "iron", rx=3)
    if "open" in st:
        s.rect(b, "#2a2420", sw=3)
        s.glow(b.x, b.y, b.w * 0.6, opacity=0.4)
        s.poly([(b.right, b.top), (b.right - b.w * 0.2, b.top + b.h * 0.05), (b.right - b.w * 0.2, b.bottom - b.h * 0.03),
                (b.right, b.bottom)], "steel")
        return
    s.rect(b, "steel", sw=3)
    for fy in (0.1, 0.5, 0.9):
        for fx in (0.06, 0.94):
            s.circle(*b.at(fx, fy), 7, "iron", sw=2)
    s.rect(b.sub(0.5, 0.5, 0.7, 0.02), "iron", sw=2)
    s.rect(b.sub(0.82, 0.52, 0.08, 0.14), "iron", sw=2.5, rx=4)
    lamp_on = "power" in st
    x, y = b.at(0.5, 0.12)
    s.rect(Box(x, y, b.w * 0.26, b.w * 0.2), "iron", rx=8, sw=3)
    if lamp_on:
        s.glow(x, y, b.w * 0.3, "coldglow", 0.8)
    else:
        s.glow(x, y, b.w * 0.3, "redglow", 0.8)
    s.circle(x, y, b.w * 0.07, "#7cf08a" if lamp_on else "#ff3a2a", sw=2.5)
    # lightning mark
    lx, ly = b.at(0.5, 0.3)
    s.poly([(lx + 10, ly - 26), (lx - 12, ly + 4), (lx, ly + 4), (lx - 8, ly + 28), (lx + 14, ly - 4), (lx + 2, ly - 4)],
           "#f3c440", sw=2.5)


def lever(s, b, st=()):
    s.rect(Box(b.x, b.y, b.w * 0.5, b.h * 0.5), "iron", rx=8)
    s.rect(Box(b.x, b.y, b.w * 0.12, b.h * 0.36), "#1a1a1a", sw=2, rx=4)
    up = "down" not in st
    tip = (b.x + b.w * 0.2, b.top + b.h * 0.05) if up else (b.x + b.w * 0.2, b.bottom - b.h * 0.05)
    s.line(b.x, b.y, tip[0], tip[1], sw=14)
    s.line(b.x, b.y, tip[0], tip[1], stroke="#9aa4ae", sw=7)
    s.circle(tip[0], tip[1], b.w * 0.13, "red", sw=3)
    s.circle(b.x, b.y, b.w * 0.08, "steel", sw=2.5)


# ---- furniture -----------------------------------------------------------------------


def legs(s, b, top_y, n=2, fill="darkwood", width=0.07):
    for i in range(n):
        fx = 0.08 + 0.84 * i / max(n - 1, 1)
        x = b.left + b.w * fx
        s.rect(Box(x, (top_y + b.bottom) / 2, b.w * width, b.bottom - top_y), fill, sw=3)


def desk(s, b, st=()):
    top = Box(b.x, b.top + b.h * 0.06, b.w, b.h * 0.12)
    legs(s, b, top.bottom)
    body = Box(b.x, top.bottom + b.h * 0.2, b.w * 0.9, b.h * 0.4)
    s.rect(body, "wood", sw=3)
    for fx in (0.25, 0.75):
        d = body.sub(fx, 0.5, 0.42, 0.7)
        s.rect(d, "lightwood", sw=2.5, rx=3)
        knob(s, d.x, d.y, r=8)
    s.rect(top, "lightwood", rx=4)
    s.shadow(b.x, b.bottom, b.w * 0.55, 14, 0.25)


def table(s, b, st=(), round_top=False):
    top = Box(b.x, b.top + b.h * 0.08, b.w, b.h * 0.14)
    if round_top:
        s.rect(Box(b.x, (top.bottom + b.bottom) / 2, b.w * 0.12, b.bottom - top.bottom), "darkwood", sw=3)
        s.ellipse(b.x, b.bottom - 6, b.w * 0.3, 12, "darkwood", sw=3)
        s.ellipse(top.x, top.y, top.w / 2, top.h / 2, "lightwood")
    else:
        legs(s, b, top.bottom)
        s.rect(top, "lightwood", rx=4)


def shelf_books(s, b, seed=0, gap=0.0):
    """A row of book spines filling b."""
    colors = ["#8c2f2a", "#2f5a8c", "#3d6b3a", "#a87a2a", "#5a3a6b", "#7a4a2a", "#2a6b6b", "#9c5a3a"]
    x, i = b.left + 4, seed
    while x < b.right - 12:
        w = 14 + (i * 7) % 16
        h = b.h * (0.72 + ((i * 13) % 25) / 100)
        if x + w > b.right - 4:
            break
        tilt = (i % 11 == 5)
        c = colors[(i * 5 + seed) % len(colors)]
        if tilt:
            s.group(f"rotate(-12 {x + w / 2} {b.bottom})")
        s.rect(Box(x + w / 2, b.bottom - h / 2, w, h), c, sw=2.5, rx=2)
        s.line(x + 3, b.bottom - h * 0.8, x + w - 3, b.bottom - h * 0.8, stroke="#e8c870", sw=2)
        if tilt:
            s.end()
        x += w + 1 + (gap * 30 if i % 4 == 3 else 0)
        i += 1


def bookshelf(s, b, st=(), shelves=4, seed=0):
    s.rect(b, "darkwood", rx=3)
    inner = Box(b.x, b.y, b.w * 0.9, b.h * 0.94)
    s.rect(inner, "#3a2416", sw=2.5)
    for i in range(shelves):
        row = Box(inner.x, inner.top + inner.h * (i + 0.5) / shelves, inner.w - 8, inner.h / shelves - 14)
        shelf_books(s, row, seed=seed + i * 3, gap=0.3 if i % 2 else 0)
        s.rect(Box(inner.x, row.bottom + 5, inner.w, 10), "wood", sw=2)


def cabinet_doors(s, b, st=()):
    """The study cabinet: three small locked doors stacked top to bottom."""
    s.rect(b, "wood", rx=4)
    s.rect(Box(b.x, b.top + 10, b.w + 20, 24), "darkwood", rx=3)
    for i in range(3):
        d = Box(b.x, b.top + b.h * (0.19 + 0.3 * i), b.w * 0.8, b.h * 0.24)
        compartment_door(s, d, {"open"} if f"open{i + 1}" in st else set(), lock=i + 1)


def compartment_door(s, d, st=(), lock=1):
    """One small cabinet door with a dial lock; open shows the dark inside."""
    if "open" in st:
        s.rect(d, "#2a1a10", sw=3)
        s.rect(Box(d.x, d.bottom - d.h * 0.1, d.w - 8, d.h * 0.12), "#3e2818", stroke="none")
        s.poly([(d.left, d.top), (d.left + d.w * 0.14, d.top + d.h * 0.1), (d.left + d.w * 0.14, d.bottom - d.h * 0.1),
                (d.left, d.bottom)], "lightwood", sw=3)
        return
    s.rect(d, "lightwood", sw=3, rx=3)
    s.rect(d.sub(0.5, 0.5, 0.86, 0.8), "none", sw=2, rx=3)
    lock_plate(s, d.sub(0.5, 0.5, 0.5, 0.36), lock)


def lock_plate(s, p, lock):
    """A lock's face in miniature: a brass plate with a row of dial windows."""
    s.rect(p, "brass", rx=6, sw=2.5)
    n, colour = MINI.get(lock, (3, "#2a1c10"))
    for i in range(n):
        x = p.left + p.w * (i + 0.5) / n
        s.rect(Box(x, p.y, p.w / n * 0.7, p.h * 0.6), colour, sw=1.5, rx=2)


def armchair(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.5, 16, 0.25)
    back = Box(b.x, b.top + b.h * 0.35, b.w * 0.8, b.h * 0.7)
    s.rect(back, "fabric", rx=b.w * 0.2)
    for fx in (0.3, 0.5, 0.7):
        s.circle(*back.at(fx, 0.35), 5, "#4a1a14", stroke="none")
    seat = Box(b.x, b.top + b.h * 0.72, b.w * 0.78, b.h * 0.2)
    s.rect(seat, "fabric", rx=20)
    for side in (-1, 1):
        arm = Box(b.x + side * b.w * 0.4, b.top + b.h * 0.62, b.w * 0.2, b.h * 0.42)
        s.rect(arm, "fabric", rx=b.w * 0.08)
    for fx in (0.2, 0.8):
        s.rect(Box(b.left + b.w * fx, b.bottom - b.h * 0.06, b.w * 0.07, b.h * 0.12), "darkwood", sw=2.5)


def wardrobe(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.55, 16, 0.25)
    s.rect(Box(b.x, b.top + 14, b.w + 24, 28), "darkwood", rx=4)
    body = Box(b.x, b.y + 14, b.w, b.h - 28)
    s.rect(body, "wood", rx=3)
    for side in (-1, 1):
        d = Box(b.x + side * b.w / 4, body.y - body.h * 0.04, b.w / 2 - 16, body.h * 0.84)
        s.rect(d, "wood", sw=3)
        panel_lines(s, d, rows=2, cols=1, inset=0.14)
        knob(s, b.x + side * 14, d.y, r=8)
    s.rect(Box(b.x, body.bottom - body.h * 0.05, b.w - 20, body.h * 0.07), "lightwood", sw=2.5)


def globe(s, b, st=()):
    """A globe on a stand; "turned" shows the four sky symbols in a row."""
    r = min(b.w * 0.42, b.h * 0.3)
    cx, cy = b.x, b.top + r + b.h * 0.05
    if "sphere" not in st:
        s.shadow(b.x, b.bottom, b.w * 0.4, 14, 0.25)
        s.path(f"M{b.x},{cy + r + 8} L{b.x},{b.bottom - 20}", stroke=INK, sw=14)
        s.path(f"M{b.x},{cy + r + 8} L{b.x},{b.bottom - 20}", stroke="#8a5a34", sw=8)
        s.path(f"M{b.x - b.w * 0.3},{b.bottom - 6} Q{b.x},{b.bottom - 40} {b.x + b.w * 0.3},{b.bottom - 6}",
               fill="darkwood", sw=3)
    s.circle(cx, cy, r, "blue", sw=4)
    for (dx, dy, rx, ry) in ((-0.35, -0.3, 0.3, 0.2), (0.3, 0.1, 0.25, 0.35), (-0.2, 0.45, 0.2, 0.12)):
        s.ellipse(cx + dx * r, cy + dy * r, rx * r, ry * r, "#6aa25c", sw=2)
    s.path(f"M{cx - r * 1.12},{cy} A{r * 1.12},{r * 1.12} 0 0 1 {cx + r * 1.12},{cy}", stroke="#a97a25", sw=8)
    s.ellipse(cx, cy, r, r * 0.25, "none", stroke="#e8d8a0", sw=2, opacity=0.6)
    if "turned" in st:
        band = Box(cx, cy, r * 1.7, r * 0.5)
        s.rect(band, "#f4ecd0", rx=r * 0.2, sw=2.5, opacity=0.92)
        for i, sym in enumerate((4, 1, 7, 2)):
            sky_symbol(s, band.left + band.w * (i + 0.5) / 4, cy, r * 0.2, sym)
    if "oiled" in st:
        s.circle(b.x, cy + r + 8, 8, "#d8b030", sw=2)


def case_clock(s, b, st=()):
    """The great case clock; "chime" swings the pendulum."""
    s.shadow(b.x, b.bottom, b.w * 0.6, 18, 0.3)
    hood = Box(b.x, b.top + b.h * 0.16, b.w, b.h * 0.3)
    s.rect(Box(b.x, b.top + 10, b.w * 1.1, 24), "darkwood", rx=6)
    s.rect(hood, "darkwood", rx=6)
    if "no_dial" not in st:   # a closer look draws the dial on its own, where its hotspot is
        great_clock_dial(s, hood.x, hood.y, hood.w * 0.36, st)
    trunk = Box(b.x, b.top + b.h * 0.6, b.w * 0.78, b.h * 0.6)
    s.rect(trunk, "wood", rx=4)
    glass = trunk.sub(0.5, 0.45, 0.6, 0.75)
    s.rect(glass, "#2a1c12", sw=3, rx=glass.w * 0.3)
    angle = 14 if "chime" in st else 0
    s.group(f"rotate({angle} {glass.x} {glass.top + 10})")
    s.line(glass.x, glass.top + 10, glass.x, glass.bottom - glass.h * 0.22, stroke="#c9a040", sw=5)
    s.circle(glass.x, glass.bottom - glass.h * 0.18, glass.w * 0.22, "brass", sw=3)
    s.end()
    if "chime" in st:
        for side in (-1, 1):
            for k in range(3):
                s.path(f"M{hood.x + side * (hood.w * 0.6 + k * 22)},{hood.y - 40} q{side * 16},40 0,80",
                       stroke="#f6dc8a", sw=5)
    s.rect(Box(b.x, b.bottom - b.h * 0.05, b.w * 0.95, b.h * 0.1), "darkwood", rx=4)


def great_clock_dial(s, x, y, r, st=()):
    """The great clock's face with its winding hole below the centre, clear of
    the VI; "key" has the winding key in it."""
    clock_face(s, x, y, r, hours=12, minutes=0, numerals=True)
    hole_y = y + r * 0.34
    s.circle(x, hole_y, r * 0.1, "#1a1008", sw=max(1.5, r * 0.02))
    if "key" in st:
        winding_key_drawing(s, Box(x, hole_y - r * 0.2, r * 0.6, r * 0.5))


def hatch(s, b, st=()):
    """The floor hatch in front of the case clock, seen from above at a slant."""
    pts = [(b.left + b.w * 0.1, b.top), (b.right - b.w * 0.1, b.top), (b.right, b.bottom), (b.left, b.bottom)]
    if "open" in st:
        # the lid stands up at the back of the opening, inside the hatch's own box
        hole = [(b.left + b.w * 0.06, b.top + b.h * 0.4), (b.right - b.w * 0.06, b.top + b.h * 0.4), (b.right, b.bottom),
                (b.left, b.bottom)]
        s.poly(hole, "#050608")
        s.poly(hole, "dawn", opacity=0.35)
        for k in range(3):
            f = 0.55 + k * 0.15
            s.line(b.left + b.w * 0.12, b.top + b.h * f, b.right - b.w * 0.12, b.top + b.h * f, stroke="#8a6a4a", sw=5)
        s.poly([(b.left + b.w * 0.06, b.top + b.h * 0.4), (b.right - b.w * 0.06, b.top + b.h * 0.4),
                (b.right - b.w * 0.1, b.top), (b.left + b.w * 0.1, b.top)], "wood")
        return
    s.poly(pts, "wood")
    for k in range(1, 5):
        x0 = b.left + b.w * (0.1 + 0.8 * k / 5)
        x1 = b.left + b.w * k / 5
        s.line(x0, b.top, x1, b.bottom, stroke="#5e3c22", sw=3)
    s.circle(b.x, b.y, b.h * 0.12, "none", stroke="#44474d", sw=6)


def fuse_board(s, b, st=()):
    s.rect(b, "iron", rx=6)
    inner = b.sub(0.5, 0.5, 0.9, 0.9)
    s.rect(inner, "#2e3036", sw=2.5, rx=4)
    for i in range(4):
        f = inner.sub(0.15 + 0.2 * i, 0.3, 0.12, 0.3)
        s.rect(f, "#d8d0b8", sw=2, rx=3)
        s.rect(f.sub(0.5, 0.5, 0.5, 0.6), "copper", sw=1.5)
    sw_box = inner.sub(0.5, 0.72, 0.5, 0.3)
    s.rect(sw_box, "#1c1c1e", sw=2.5, rx=6)
    on = "on" in st
    hx = sw_box.x + (sw_box.w * 0.25 if on else -sw_box.w * 0.25)
    s.line(sw_box.x, sw_box.y, hx, sw_box.top - 6, sw=12)
    s.line(sw_box.x, sw_box.y, hx, sw_box.top - 6, stroke="#b0b8c0", sw=6)
    s.circle(hx, sw_box.top - 8, 12, "red", sw=2.5)
    signal_lamp(s, inner.sub(0.88, 0.72, 0.16, 0.2), st)


def signal_lamp(s, b, st=(), glow=6):
    """The fuse board's signal lamp: a brass holder round a threaded socket, the red bulb in it once
    one is put in ("lamp"), glowing once it is lit ("lit") to `glow` times its radius."""
    r = min(b.w, b.h) * 0.45
    lit = "lit" in st
    if lit:
        s.glow(b.x, b.y - r * 0.2, r * glow, "redglow", 0.9)
    s.circle(b.x, b.y, r, "brass", sw=2.5)
    s.circle(b.x, b.y, r * 0.72, "#16161a", sw=2)
    if "lamp" in st:
        s.circle(b.x, b.y - r * 0.12, r * 0.62, "#ff6a50" if lit else "red", sw=2.5)
        return
    for k in (0.3, 0.5):  # the socket's thread
        s.circle(b.x, b.y, r * k, "none", stroke="#6a6a72", sw=max(2, r * 0.05))


def stove(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.55, 16, 0.3)
    body = Box(b.x, b.top + b.h * 0.6, b.w, b.h * 0.7)
    if "lit" in st:   # the fire's light falls on the wall behind the stove, not through its iron
        s.glow(body.x, body.y, b.w * 0.9, "glow", 0.7)
    s.rect(Box(b.x, b.top + b.h * 0.12, b.w * 0.22, b.h * 0.24), "iron")
    s.rect(body, "iron", rx=b.w * 0.12)
    s.rect(Box(b.x, body.top, b.w * 1.06, 18), "#33363c", rx=4)
    door_box = body.sub(0.5, 0.5, 0.55, 0.4)
    s.rect(door_box, "#2a2c30", rx=8)
    if "lit" in st:
        for k in range(5):
            s.line(door_box.left + door_box.w * (0.15 + 0.175 * k), door_box.top + 8, door_box.left + door_box.w * (0.15 + 0.175 * k),
                   door_box.bottom - 8, stroke="#1c1c1e", sw=5)
        s.rect(door_box.sub(0.5, 0.6, 0.8, 0.5), "#ff8a2a", stroke="none", opacity=0.85)
    else:
        for k in range(5):
            s.line(door_box.left + door_box.w * (0.15 + 0.175 * k), door_box.top + 8,
                   door_box.left + door_box.w * (0.15 + 0.175 * k), door_box.bottom - 8, stroke="#1c1c1e", sw=5)
    for fx in (0.15, 0.85):
        s.rect(Box(body.left + body.w * fx, b.bottom - 10, b.w * 0.1, 20), "iron", sw=2.5)


def jar_shelves(s, b, st=()):
    s.rect(b, "darkwood", rx=3)
    inner = b.sub(0.5, 0.5, 0.9, 0.94)
    s.rect(inner, "#2e2018", sw=2.5)
    colors = ["#c8783a", "#9ab050", "#d8b040", "#b04a3a", "#e0d0a0"]
    for r in range(3):
        row = inner.sub(0.5, (r + 0.5) / 3, 1, 1 / 3)
        n = 4
        for k in range(n):
            x = row.left + row.w * (k + 0.5) / n
            h = row.h * (0.55 + 0.1 * ((k + r) % 3))
            jar = Box(x, row.bottom - h / 2 - 8, row.w / n * 0.6, h)
            s.rect(jar, "glass", sw=2.5, rx=10, opacity=0.85)
            s.rect(jar.sub(0.5, 0.65, 0.86, 0.6), colors[(k + r * 2) % 5], stroke="none", rx=8)
            s.rect(Box(x, jar.top + 4, jar.w * 0.9, 12), "#b08850", sw=2)
        s.rect(Box(inner.x, row.bottom - 2, inner.w, 10), "wood", sw=2)


def strongbox(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.5, 12, 0.3)
    s.rect(b, "iron", rx=8)
    for fx in (0.1, 0.9):
        s.rect(b.sub(fx, 0.5, 0.06, 1), "#34363a", sw=2.5)
    if "open" in st:
        s.rect(b.sub(0.5, 0.55, 0.7, 0.6), "#141416", sw=3)
        return
    dial = b.sub(0.5, 0.5, 0.5, 0.5)
    s.circle(dial.x, dial.y, min(dial.w, dial.h) / 2, "brass", sw=3)
    for k in range(8):
        a = math.radians(k * 45)
        r = min(dial.w, dial.h) / 2
        s.line(dial.x + math.sin(a) * r * 0.7, dial.y - math.cos(a) * r * 0.7, dial.x + math.sin(a) * r * 0.9,
               dial.y - math.cos(a) * r * 0.9, sw=2.5)
    s.poly([(dial.x, dial.y - dial.h * 0.32), (dial.x - dial.w * 0.08, dial.y), (dial.x + dial.w * 0.08, dial.y)],
           "red", sw=2)


def crates(s, b, st=()):
    for (fx, fy, fw, fh) in ((0.3, 0.7, 0.55, 0.55), (0.75, 0.75, 0.45, 0.45), (0.42, 0.25, 0.45, 0.42)):
        c = b.sub(fx, fy, fw, fh)
        s.rect(c, "lightwood", sw=3)
        for k in range(1, 4):
            s.line(c.left, c.top + c.h * k / 4, c.right, c.top + c.h * k / 4, stroke="#8a6236", sw=2.5)
        s.line(c.left, c.top, c.right, c.bottom, stroke="#7a5230", sw=6)


def wine_rack(s, b, st=()):
    s.rect(b, "darkwood", rx=3)
    cols, rows = 4, 5
    for r in range(rows):
        for c in range(cols):
            x, y = b.at((c + 0.5) / cols, (r + 0.5) / rows)
            s.circle(x, y, min(b.w / cols, b.h / rows) * 0.36, "#1a1010", sw=2.5)
            s.circle(x, y, min(b.w / cols, b.h / rows) * 0.26, "#3e5a2a", sw=2)   # full: no pattern to read
            s.circle(x, y, min(b.w / cols, b.h / rows) * 0.1, "#c8a040", stroke="none")


def coat_stand(s, b, st=()):
    s.line(b.x, b.top + 20, b.x, b.bottom - 10, sw=14)
    s.line(b.x, b.top + 20, b.x, b.bottom - 10, stroke="#8a5a34", sw=8)
    for side in (-1, 1):
        s.path(f"M{b.x},{b.top + 40} q{side * b.w * 0.3},-10 {side * b.w * 0.4},-40", stroke=INK, sw=7)
        s.path(f"M{b.x},{b.bottom - 10} L{b.x + side * b.w * 0.4},{b.bottom}", stroke=INK, sw=8)
    s.path(f"M{b.x - 10},{b.top + 50} C{b.x - b.w * 0.5},{b.top + b.h * 0.2} {b.x - b.w * 0.5},{b.top + b.h * 0.55} "
           f"{b.x - b.w * 0.2},{b.top + b.h * 0.6} L{b.x + 10},{b.top + b.h * 0.58} L{b.x + 10},{b.top + 50} Z",
           fill="#4a5a6a", sw=3)
    s.ellipse(b.x + b.w * 0.25, b.top + 24, b.w * 0.28, 16, "#3a3028", sw=3)


def photo_alcove(s, b, st=()):
    """The memorial alcove: the wife's framed photo, a candle and the embroidery."""
    s.path(f"M{b.left},{b.bottom} V{b.top + b.w / 2} A{b.w / 2},{b.w / 2} 0 0 1 {b.right},{b.top + b.w / 2} V{b.bottom} Z",
           fill="#5a3a2a", sw=4)
    lit = "lit" in st
    if lit:
        s.glow(b.x, b.y, b.w * 0.8, opacity=0.5)
    frame = b.sub(0.5, 0.33, 0.5, 0.3)
    portrait(s, frame, woman=True)
    shelf = Box(b.x, b.top + b.h * 0.8, b.w, 16)
    s.rect(shelf, "wood", sw=3)
    candle(s, Box(b.x + b.w * 0.28, shelf.top - b.h * 0.1, b.w * 0.16, b.h * 0.2), {"lit"} if lit else set())
    cloth = b.sub(0.4, 0.635, 0.56, 0.29)
    s.rect(cloth, "#efe6d0", sw=2.5, rx=3)
    if lit:
        for i, v in enumerate(LOCK6_PATTERN):
            colour_cell(s, cloth.sub(0.2 + 0.3 * (i % 3), 0.2 + 0.3 * (i // 3), 0.26, 0.26), v)


def portrait(s, frame, woman=False, seed=0):
    s.rect(frame.grow(10), "brass", sw=3)
    s.rect(frame, "#d8c8a8" if woman else "#8aa0a8", sw=2.5)
    hx, hy = frame.at(0.5, 0.42)
    r = frame.w * 0.2
    s.path(f"M{frame.left + frame.w * 0.18},{frame.bottom} Q{hx},{hy + r * 0.6} {frame.right - frame.w * 0.18},{frame.bottom} Z",
           fill="#4a3a5a" if woman else "#2a3a4a", sw=2.5)
    if woman:
        s.ellipse(hx, hy - r * 0.3, r * 1.25, r * 1.3, "#5a3a24", sw=2)
    s.circle(hx, hy, r, "#f0d0b0", sw=2.5)
    if not woman:
        s.path(f"M{hx - r * 0.5},{hy + r * 0.45} q{r * 0.5},{r * 0.3} {r},0", stroke="#d8d8d8", sw=6)
        s.path(f"M{hx - r},{hy - r * 0.4} q{r},{-r * 1.2} {r * 2},0", fill="#e0e0e0", sw=2)


def sideboard(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.55, 14, 0.25)
    s.rect(Box(b.x, b.top + 10, b.w + 16, 22), "darkwood", rx=4)
    body = Box(b.x, b.y + 16, b.w, b.h - 32)
    s.rect(body, "wood", sw=3)
    for i in range(3):
        d = body.sub((i + 0.5) / 3, 0.3, 0.3, 0.3)
        if f"drawer{i + 1}" in st:
            s.rect(Box(d.x, d.y + d.h * 0.2, d.w * 1.08, d.h * 1.1), "lightwood", sw=3)
            s.rect(Box(d.x, d.y - d.h * 0.2, d.w * 0.9, d.h * 0.5), "#2a1a10", sw=2)
        else:
            s.rect(d, "lightwood", sw=2.5, rx=3)
            knob(s, d.x, d.y, r=7)
    for i in range(2):
        d = body.sub(0.25 + 0.5 * i, 0.72, 0.44, 0.42)
        s.rect(d, "lightwood", sw=2.5, rx=3)
        knob(s, d.x + (1 - 2 * i) * d.w * 0.36, d.y, r=7)
    for fx in (0.06, 0.94):
        s.rect(Box(b.left + b.w * fx, b.bottom - 8, 18, 16), "darkwood", sw=2)


def chest(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.55, 14, 0.3)
    body = Box(b.x, b.y + b.h * 0.15, b.w, b.h * 0.7)
    if "open" in st:
        s.rect(Box(b.x, b.top + b.h * 0.1, b.w, b.h * 0.3), "wood", sw=3)
        s.rect(body, "wood", sw=3)
        s.rect(body.sub(0.5, 0.12, 0.9, 0.2), "#2a1a10", sw=2)
    else:
        s.path(f"M{b.left},{body.top} Q{b.x},{b.top - b.h * 0.1} {b.right},{body.top} Z", fill="wood", sw=3)
        s.rect(body, "wood", sw=3)
        s.rect(body.sub(0.5, 0.25, 0.16, 0.3), "iron", sw=2.5, rx=3)
    for fx in (0.15, 0.85):
        s.rect(body.sub(fx, 0.5, 0.08, 1), "iron", sw=2.5)


def bed(s, b, st=()):
    s.rect(Box(b.left + b.w * 0.05, b.y, b.w * 0.08, b.h), "darkwood", sw=3, rx=6)
    mattress = Box(b.x + b.w * 0.04, b.y + b.h * 0.15, b.w * 0.9, b.h * 0.3)
    s.rect(mattress, "#e8e0d0", sw=3, rx=10)
    s.rect(Box(mattress.x + mattress.w * 0.1, mattress.y + 4, mattress.w * 0.8, mattress.h), "#6a7aa0", sw=3, rx=10)
    s.rect(Box(mattress.left + mattress.w * 0.08, mattress.top - 10, mattress.w * 0.14, mattress.h * 0.6), "#f8f4ec",
           sw=2.5, rx=12)
    s.rect(Box(b.right - b.w * 0.03, b.y + b.h * 0.2, b.w * 0.06, b.h * 0.6), "darkwood", sw=3, rx=6)


def nightstand(s, b, st=()):
    s.rect(b, "wood", sw=3, rx=3)
    d = b.sub(0.5, 0.3, 0.8, 0.3)
    s.rect(d, "lightwood", sw=2.5, rx=3)
    knob(s, d.x, d.y, r=7)


def kitchen_range(s, b, st=()):
    s.rect(b, "#d8d0c0", sw=3, rx=6)
    s.rect(Box(b.x, b.top + 12, b.w, 24), "iron", rx=4)
    for fx in (0.28, 0.72):
        s.circle(*b.at(fx, 0.06), b.w * 0.12, "#2a2a2a", sw=2.5)
    s.rect(b.sub(0.5, 0.6, 0.8, 0.5), "#b8b0a0", sw=2.5, rx=6)
    s.rect(b.sub(0.5, 0.4, 0.5, 0.05), "steel", sw=2)


def sink(s, b, st=()):
    body = b.sub(0.5, 0.6, 1, 0.8)   # the tap stands on it, inside the box
    s.rect(body, "#e8e4dc", sw=3, rx=6)
    s.rect(body.sub(0.5, 0.2, 0.8, 0.2), "#b8c4cc", sw=2.5, rx=10)
    s.path(f"M{b.x},{body.top} v-{b.h * 0.16} h{b.h * 0.16} v{b.h * 0.06}", stroke="#8d96a2", sw=10)
    panel_lines(s, body.sub(0.5, 0.68, 1, 0.6), rows=1, cols=2)


def bathtub(s, b, st=()):
    s.path(f"M{b.left},{b.top} H{b.right} V{b.y} Q{b.right},{b.bottom} {b.x},{b.bottom} Q{b.left},{b.bottom} {b.left},{b.y} Z",
           fill="#f4f2ee", sw=4)
    s.rect(Box(b.x, b.top, b.w + 16, 18), "#e0ddd6", rx=8)
    for fx in (0.15, 0.85):
        s.path(f"M{b.left + b.w * fx - 12},{b.bottom - 8} l-6,30 h20 z", fill="brass", sw=2.5)
    s.path(f"M{b.right - 40},{b.top - 10} v-60 h-40", stroke="#8d96a2", sw=10)


def mirror(s, b, st=()):
    """The round mirror, round in any box."""
    r = min(b.w, b.h) / 2 - 12
    s.circle(b.x, b.y, r + 10, "brass", sw=3)
    s.circle(b.x, b.y, r, "glass", sw=2.5)
    s.path(f"M{b.x - r * 0.5},{b.y - r * 0.4} l{r * 0.4},{-r * 0.24}", stroke="#ffffff", sw=6, opacity=0.8)


def rug(s, b, st=()):
    s.ellipse(b.x, b.y, b.w / 2, b.h / 2, "#8a3a30", sw=3)
    s.ellipse(b.x, b.y, b.w * 0.4, b.h * 0.36, "none", stroke="#d8a860", sw=5)
    s.ellipse(b.x, b.y, b.w * 0.25, b.h * 0.2, "#6a2a24", stroke="#d8a860", sw=3)


def picture_frame(s, b, st=(), kind="landscape"):
    s.rect(b.grow(10), "brass", sw=3)
    s.rect(b, "#9cc0d8", sw=2.5)
    s.path(f"M{b.left},{b.bottom - b.h * 0.3} L{b.left + b.w * 0.35},{b.top + b.h * 0.35} L{b.left + b.w * 0.6},"
           f"{b.bottom - b.h * 0.45} L{b.left + b.w * 0.8},{b.top + b.h * 0.45} L{b.right},{b.bottom - b.h * 0.3} V{b.bottom} H{b.left} Z",
           fill="#6a9a5a", sw=2.5)
    s.circle(*b.at(0.78, 0.25), b.h * 0.1, "#f8e8a0", sw=2)


def hook(s, b, st=()):
    """The iron hook on the cellar stairs; "torch" hangs the lit torch on it."""
    s.rect(b.sub(0.5, 0.15, 0.4, 0.16), "iron", sw=2.5, rx=4)
    s.path(f"M{b.x},{b.top + b.h * 0.2} V{b.y + b.h * 0.1} a{b.w * 0.18},{b.w * 0.18} 0 0 1 {-b.w * 0.36},0",
           stroke=INK, sw=10)
    s.path(f"M{b.x},{b.top + b.h * 0.2} V{b.y + b.h * 0.1} a{b.w * 0.18},{b.w * 0.18} 0 0 1 {-b.w * 0.36},0",
           stroke="#6c6f76", sw=5)
    if "torch" in st:
        s.glow(b.x, b.bottom, b.w * 4, "glow", 0.5)
        torch_drawing(s, Box(b.x, b.y + b.h * 0.35, b.w * 0.6, b.h * 0.7), uv=False, lit=True, upright=True)


def workbench(s, b, st=()):
    top = Box(b.x, b.top + 46 + b.h * 0.07, b.w, b.h * 0.14)   # the vice stands on it, inside the box
    legs(s, b, top.bottom, n=3, width=0.06)
    s.rect(Box(b.x, b.top + b.h * 0.72, b.w * 0.94, 14), "darkwood", sw=2.5)
    s.rect(top, "lightwood", rx=3)
    # a vice and scattered tools
    v = Box(b.left + b.w * 0.12, top.top - 26, b.w * 0.12, 40)
    s.rect(v, "iron", rx=4)
    s.line(v.left - 20, v.y, v.right + 20, v.y, sw=6)
    s.rect(Box(b.x + b.w * 0.3, top.top - 8, b.w * 0.18, 14), "#8a8a8a", sw=2.5, rx=3)


def gear_clock(s, b, st=()):
    """The wall clock of gears; without its missing gear it stands still. Fixed,
    its four small sub-dials point W, SE, E, SW."""
    s.rect(b, "darkwood", rx=b.w * 0.08)
    face = b.sub(0.5, 0.5, 0.9, 0.9)
    s.rect(face, "#e8dcc0", rx=b.w * 0.06, sw=3)
    fixed = "fixed" in st
    gear_shape(s, *face.at(0.3, 0.62), face.w * 0.16, 12)
    gear_shape(s, *face.at(0.72, 0.66), face.w * 0.12, 9, fill="copper")
    if fixed:
        gear_shape(s, *face.at(0.52, 0.78), face.w * 0.1, 8, fill="silver")
    else:
        x, y = face.at(0.52, 0.78)
        s.circle(x, y, face.w * 0.1, "none", stroke="#a09070", sw=3, opacity=0.8)
        s.circle(x, y, face.w * 0.025, "#2a1c10", sw=1.5)
    clock_face(s, *face.at(0.5, 0.3), face.w * 0.22, hours=12, minutes=0)
    dirs = [270, 135, 90, 225] if fixed else [0, 0, 0, 0]
    for i, (fx, fy) in enumerate(((0.14, 0.14), (0.86, 0.14), (0.14, 0.42), (0.86, 0.42))):
        x, y = face.at(fx, fy)
        r = face.w * 0.1
        s.circle(x, y, r, "#fbf6e8", sw=2.5)
        # the reading order, large and faint behind the hand, as the strongbox's dials are numbered
        s.text(x, y, str(i + 1), r * 1.3, fill="#c8b898", family="DejaVu Sans")
        a = math.radians(dirs[i])
        s.line(x, y, x + math.sin(a) * r * 0.8, y - math.cos(a) * r * 0.8, stroke="#a52a22", sw=max(4, r * 0.14))
        s.circle(x, y, max(3, r * 0.1), INK, stroke="none")


def clock_lock_box(s, b, st=()):
    """Lock 4: a box shaped like a small mantel clock, with two hand dials."""
    s.path(f"M{b.left},{b.bottom} V{b.top + b.w * 0.45} A{b.w / 2},{b.w * 0.45} 0 0 1 {b.right},{b.top + b.w * 0.45} V{b.bottom} Z",
           fill="darkwood", sw=4)
    if "open" in st:
        s.rect(b.sub(0.5, 0.55, 0.7, 0.6), "#1a100a", sw=3, rx=10)
        return
    clock_face(s, *b.at(0.5, 0.42), b.w * 0.3, ticks=True)
    s.rect(b.sub(0.5, 0.86, 0.6, 0.1), "brass", sw=2, rx=3)


def automaton(s, b, st=()):
    """The brass automaton, holding out a gear receptacle in its hands."""
    s.shadow(b.x, b.bottom, b.w * 0.4, 14, 0.3)
    s.rect(b.sub(0.5, 0.9, 0.6, 0.2), "darkwood", rx=6)
    body = b.sub(0.5, 0.55, 0.5, 0.45)
    s.rect(body, "brass", rx=body.w * 0.25)
    for k in range(3):
        s.line(body.left + 10, body.top + body.h * (0.3 + 0.2 * k), body.right - 10, body.top + body.h * (0.3 + 0.2 * k),
               stroke="#a97a25", sw=3)
    hx, hy = b.at(0.5, 0.2)
    s.rect(Box(hx, hy, b.w * 0.36, b.h * 0.2), "brass", rx=b.w * 0.1)
    for side in (-1, 1):
        s.circle(hx + side * b.w * 0.08, hy, b.w * 0.045, "#2a3a4a" if "running" not in st else "#7ce0ff", sw=2)
    s.rect(Box(hx, hy - b.h * 0.12, 8, b.h * 0.05), "brass", sw=2)
    rec = b.sub(0.5, 0.6, 0.34, 0.16)
    s.ellipse(rec.x, rec.y, rec.w / 2, rec.h / 2, "#3a2a1a", sw=3)
    if "gear" in st:
        gear_shape(s, rec.x, rec.y, rec.h * 0.6, 10, fill="silver")
    for side in (-1, 1):
        s.path(f"M{body.x + side * body.w * 0.5},{body.top + 30} Q{body.x + side * body.w * 0.7},{rec.y} {rec.x + side * rec.w * 0.45},{rec.y + 6}",
               stroke=INK, sw=16)
        s.path(f"M{body.x + side * body.w * 0.5},{body.top + 30} Q{body.x + side * body.w * 0.7},{rec.y} {rec.x + side * rec.w * 0.45},{rec.y + 6}",
               stroke="#d4a544", sw=10)


def safe(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.55, 14, 0.3)
    s.rect(b, "#3e4a44", rx=10)
    inner = b.sub(0.5, 0.52, 0.86, 0.82)
    if "open" in st:
        s.rect(inner, "#141416", sw=3)
        s.poly([(inner.right, inner.top), (inner.right + inner.w * 0.2, inner.top - 10),
                (inner.right + inner.w * 0.2, inner.bottom + 10), (inner.right, inner.bottom)], "#4e5a54", sw=3)
        return
    s.rect(inner, "#4e5a54", sw=3, rx=6)
    for i in range(4):
        x, y = inner.at(0.16 + 0.227 * i, 0.5)
        s.circle(x, y, inner.w * 0.09, "steel", sw=2.5)
        s.circle(x, y, inner.w * 0.05, "#6c3fb0", sw=2)
    s.rect(inner.sub(0.5, 0.82, 0.3, 0.08), "steel", sw=2, rx=4)
    pressure_lamp(s, Box(*inner.at(0.85, 0.15), inner.w * 0.12, inner.w * 0.12), st)


def pressure_lamp(s, b, st=()):
    """The safe's pressure lamp: red and glowing while the steam is up ("lit"), dark once the valve is eased."""
    r = min(b.w, b.h) * 0.42
    if "lit" in st:
        s.glow(b.x, b.y, r * 1.18, "redglow", 0.9)   # inside its box: the lamp is a switchable picture
    s.circle(b.x, b.y, r, "#ff3a2a" if "lit" in st else "#3a2424", sw=max(2, r * 0.12))
    s.circle(b.x - r * 0.3, b.y - r * 0.3, r * 0.22, "#ffffff", stroke="none", opacity=0.5 if "lit" in st else 0.2)


def valve(s, b, st=()):
    """The rusty steam valve on its pipe; "turned" shows it opened."""
    s.rect(Box(b.x, b.y + b.h * 0.2, b.w, b.h * 0.18), "copper", sw=3)
    s.rect(Box(b.x, b.y + b.h * 0.2, b.w * 0.2, b.h * 0.3), "#8a4a2a", sw=3, rx=6)
    s.line(b.x, b.y + b.h * 0.2, b.x, b.top + b.h * 0.25, sw=10)
    ang = 45 if "turned" in st else 0
    s.group(f"rotate({ang} {b.x} {b.top + b.h * 0.22})")
    r = b.w * 0.28
    cx, cy = b.x, b.top + b.h * 0.22
    s.circle(cx, cy, r, "none", stroke=INK, sw=14)
    s.circle(cx, cy, r, "none", stroke="#b0522a" if "oiled" not in st else "#c86a3a", sw=8)
    for k in range(4):
        a = math.radians(k * 90)
        s.line(cx, cy, cx + math.cos(a) * r, cy + math.sin(a) * r, stroke="#8a3a1a", sw=6)
    s.circle(cx, cy, r * 0.2, "copper", sw=2.5)
    s.end()
    if "oiled" not in st:
        for (dx, dy) in ((-0.2, 0.3), (0.25, 0.15), (0.05, -0.2)):
            s.circle(cx + dx * r * 2, cy + dy * r * 2, 6, "#7a3a18", stroke="none", opacity=0.8)


def hoist(s, b, st=()):
    """A chain hoist with a crank socket; "up" has raised its load."""
    s.rect(Box(b.x, b.top + 14, b.w, 28), "iron", rx=4)
    up = "up" in st
    drum = b.sub(0.3, 0.75, 0.3, 0.2)
    s.rect(drum, "iron", rx=8)
    side = drum.h * 0.4  # the crank's square socket, as its close-up draws it
    s.rect(Box(drum.x, drum.y, side, side), "#1a1a1a", sw=2)
    if "crank" in st:
        s.line(drum.x, drum.y, drum.x + drum.w * 0.6, drum.y - drum.h * 0.6, sw=10)
        s.circle(drum.x + drum.w * 0.6, drum.y - drum.h * 0.6, 10, "red", sw=2)
    load_y = b.top + b.h * (0.28 if up else 0.6)
    x = b.x + b.w * 0.25
    for k in range(int((load_y - b.top - 28) / 16)):
        s.ellipse(x, b.top + 36 + k * 16, 5, 9, "none", stroke="#6c6f76", sw=3)
    s.rect(Box(x, load_y + 40, b.w * 0.35, 80), "lightwood", sw=3)
    s.line(x - b.w * 0.17, load_y + 2, x + b.w * 0.17, load_y + 2, sw=4)


def blueprints(s, b, st=()):
    """Blueprints pinned to the wall; under the UV torch the hidden 4361 shows."""
    s.rect(b, "#2a4a7a", sw=3)
    for k in range(1, 6):
        s.line(b.left + 10, b.top + b.h * k / 6, b.right - 10, b.top + b.h * k / 6, stroke="#5a7aaa", sw=1.5)
        s.line(b.left + b.w * k / 6, b.top + 10, b.left + b.w * k / 6, b.bottom - 10, stroke="#5a7aaa", sw=1.5)
    gear = b.at(0.35, 0.45)
    s.circle(gear[0], gear[1], b.w * 0.18, "none", stroke="#e0ecff", sw=3)
    s.circle(gear[0], gear[1], b.w * 0.07, "none", stroke="#e0ecff", sw=3)
    s.rect(b.sub(0.72, 0.35, 0.3, 0.3), "none", stroke="#e0ecff", sw=3)
    for fx, fy in ((0.05, 0.05), (0.95, 0.05), (0.05, 0.95), (0.95, 0.95)):
        s.circle(*b.at(fx, fy), 8, "red", sw=2)
    if "uv" in st:
        s.rect(b, "uvglow", stroke="none", opacity=0.9)
        s.text(b.x, b.top + b.h * 0.8, "4361", b.h * 0.22, fill="#f0c8ff", family="DejaVu Sans")


def tool_wall(s, b, st=()):
    s.rect(b, "#c8a878", sw=3)
    for fy in range(1, 8):
        for fx in range(1, 10):
            s.circle(b.left + b.w * fx / 10, b.top + b.h * fy / 8, 3, "#6a5030", stroke="none")
    # hammer, saw, wrench, screwdrivers
    s.rect(Box(b.left + b.w * 0.15, b.y, 14, b.h * 0.5), "lightwood", sw=2.5)
    s.rect(Box(b.left + b.w * 0.15, b.y - b.h * 0.25, b.w * 0.12, 30), "iron", sw=2.5)
    s.path(f"M{b.left + b.w * 0.3},{b.top + b.h * 0.2} h{b.w * 0.25} l{-b.w * 0.02},{b.h * 0.5} "
           f"h{-b.w * 0.21} z", fill="steel", sw=2.5)
    s.rect(Box(b.left + b.w * 0.36, b.top + b.h * 0.15, b.w * 0.1, 30), "fabric", sw=2.5, rx=6)
    s.path(f"M{b.left + b.w * 0.7},{b.top + b.h * 0.2} v{b.h * 0.55}", stroke=INK, sw=16)
    s.path(f"M{b.left + b.w * 0.7},{b.top + b.h * 0.2} v{b.h * 0.55}", stroke="#9aa4ae", sw=9)
    s.circle(b.left + b.w * 0.7, b.top + b.h * 0.2, 20, "steel", sw=3)
    for k in range(3):
        x = b.left + b.w * (0.82 + 0.05 * k)
        s.rect(Box(x, b.top + b.h * 0.3, 12, b.h * 0.2), ["red", "blue", "green"][k], sw=2)
        s.line(x, b.top + b.h * 0.4, x, b.top + b.h * 0.65, sw=4)


def drawer_cabinet(s, b, st=()):
    """The workshop's drawer cabinet with its four-digit lock (lock 5)."""
    s.shadow(b.x, b.bottom, b.w * 0.55, 14, 0.3)
    s.rect(b, "#5a6a5a", rx=4)
    for i in range(4):
        d = b.sub(0.5, 0.13 + 0.245 * i, 0.88, 0.2)
        if i == 1 and "open" in st:
            s.rect(Box(d.x, d.y + d.h * 0.15, d.w * 1.06, d.h * 1.05), "#6a7a6a", sw=3)
            s.rect(Box(d.x, d.y - d.h * 0.15, d.w * 0.9, d.h * 0.45), "#1a1a1a", sw=2)
            continue
        s.rect(d, "#6a7a6a", sw=2.5, rx=3)
        s.rect(d.sub(0.5, 0.5, 0.3, 0.2), "steel", sw=2, rx=3)
        if i == 1:
            p = d.sub(0.82, 0.5, 0.28, 0.6)
            s.rect(p, "#222", sw=2, rx=3)
            for k in range(4):
                s.rect(p.sub((k + 0.5) / 4, 0.5, 0.2, 0.6), "#d8202a", sw=1, rx=2)


def secret_cabinet(s, b, st=()):
    """Lock 6's cabinet in the library wall, hiding the watchmaker's bench."""
    s.rect(b, "darkwood", rx=4)
    if "open" in st:
        inner = b.sub(0.5, 0.5, 0.86, 0.9)
        s.rect(inner, "#2a1c12", sw=3)
        s.glow(inner.x, inner.top + 40, inner.w * 0.7, opacity=0.35)
        bench = inner.sub(0.5, 0.72, 0.9, 0.1)
        s.rect(bench, "lightwood", sw=3)
        loupe = inner.at(0.3, 0.6)
        s.circle(loupe[0], loupe[1], 22, "glass", sw=3)
        s.line(loupe[0] + 16, loupe[1] + 16, loupe[0] + 40, loupe[1] + 40, sw=8)
        for k in range(4):
            s.line(inner.left + inner.w * (0.55 + 0.08 * k), bench.top - 40, inner.left + inner.w * (0.55 + 0.08 * k),
                   bench.top, stroke="#8d96a2", sw=4)
        return
    door_box = b.sub(0.5, 0.5, 0.86, 0.9)
    s.rect(door_box, "wood", sw=3)
    grid = door_box.sub(0.5, 0.45, 0.6, 0.4)
    s.rect(grid, "brass", rx=8, sw=3)
    for i in range(9):
        x, y = grid.at(0.2 + 0.3 * (i % 3), 0.2 + 0.3 * (i // 3))
        s.rect(Box(x, y, grid.w * 0.2, grid.h * 0.2), "#f4f0e4", sw=2, rx=3)
    s.rect(door_box.sub(0.5, 0.8, 0.5, 0.08), "brass", sw=2, rx=3)


def skylight(s, b, st=()):
    s.rect(b.grow(14), "darkwood", rx=4)
    opened = "open" in st
    s.rect(b, "night", sw=3)
    if opened:
        s.glow(b.x + b.w * 0.15, b.top + b.h * 0.35, b.w * 0.5, "coldglow", 0.9)
        s.circle(b.x + b.w * 0.15, b.top + b.h * 0.35, b.w * 0.12, "#f8f4dc", sw=2)
        s.circle(b.x + b.w * 0.2, b.top + b.h * 0.32, b.w * 0.1, "#2a3060", stroke="none")
        for (fx, fy) in ((0.2, 0.2), (0.8, 0.3), (0.6, 0.7), (0.3, 0.8)):
            s.circle(*b.at(fx, fy), 3, "#ffffff", stroke="none")
        # the pane swung up and in, hinged at the top of the frame
        s.poly([(b.left, b.top), (b.right, b.top), (b.right - b.w * 0.1, b.top + b.h * 0.3), (b.left + b.w * 0.1, b.top + b.h * 0.3)],
               "glass", sw=3, opacity=0.7)
    else:
        s.rect(b, "glass", sw=3, opacity=0.35)
        s.line(b.x, b.top, b.x, b.bottom, stroke="#5e3c22", sw=8)
        s.line(b.left, b.y, b.right, b.y, stroke="#5e3c22", sw=8)


def moonbeam(s, b, st=()):
    with s.light():
        s.poly([(b.left + b.w * 0.35, b.top), (b.left + b.w * 0.65, b.top), (b.right, b.bottom), (b.left, b.bottom)],
               "#cfe4ff", stroke="none", opacity=0.18)


def dancer_stand(s, b, st=()):
    """A music-box stand with a small dancing figure."""
    s.ellipse(b.x, b.bottom - b.h * 0.08, b.w * 0.45, b.h * 0.08, "darkwood", sw=3)
    s.rect(Box(b.x, b.bottom - b.h * 0.2, b.w * 0.8, b.h * 0.2), "wood", sw=3, rx=6)
    s.ellipse(b.x, b.bottom - b.h * 0.3, b.w * 0.4, b.h * 0.05, "brass", sw=2.5)
    x, y = b.x, b.bottom - b.h * 0.3
    ang = 20 if "dancing" in st else 0
    s.group(f"rotate({ang} {x} {y})")
    s.path(f"M{x},{y} l-{b.w * 0.16},-{b.h * 0.12} h{b.w * 0.32} z", fill="#f0a8b8", sw=2.5)
    s.line(x, y - b.h * 0.12, x, y - b.h * 0.4, sw=6)
    s.line(x, y - b.h * 0.34, x - b.w * 0.16, y - b.h * 0.46, sw=4)
    s.line(x, y - b.h * 0.34, x + b.w * 0.16, y - b.h * 0.46, sw=4)
    s.circle(x, y - b.h * 0.46, b.w * 0.07, "#f0d0b0", sw=2.5)
    s.end()


def window_seat(s, b, st=()):
    win = b.sub(0.5, 0.3, 0.8, 0.55)
    s.rect(win.grow(12), "darkwood", rx=win.w * 0.1)
    s.rect(win, "night", sw=3, rx=win.w * 0.08)
    s.circle(*win.at(0.75, 0.3), win.w * 0.08, "#f8f0c8", stroke="none")
    s.line(win.x, win.top, win.x, win.bottom, stroke="#5e3c22", sw=8)
    seat = b.sub(0.5, 0.75, 1, 0.2)
    s.rect(seat, "wood", sw=3)
    s.rect(Box(seat.x, seat.top - 12, seat.w * 0.95, 28), "greenfabric", rx=12)
    for fx in (0.2, 0.8):
        s.rect(seat.sub(fx, 0.5, 0.3, 0.6), "lightwood", sw=2, rx=4)


def portraits(s, b, st=()):
    """The clockmaker as a young man and his wife: side by side in a wide box, one above the other in a tall one."""
    for i in range(2):
        f = b.sub(0.28 + 0.44 * i, 0.5, 0.36, 0.8) if b.w >= b.h else b.sub(0.5, 0.27 + 0.46 * i, 0.76, 0.4)
        portrait(s, f, woman=(i == 1), seed=i)


def lamp_desk(s, b, st=()):
    """The desk lamp; "bulb" has a bulb in it, "lit" switches it on."""
    base = Box(b.x, b.bottom - b.h * 0.05, b.w * 0.7, b.h * 0.1)
    s.ellipse(base.x, base.y, base.w / 2, base.h / 2, "brass", sw=3)
    s.line(b.x, base.y, b.x - b.w * 0.1, b.top + b.h * 0.45, sw=10)
    s.line(b.x, base.y, b.x - b.w * 0.1, b.top + b.h * 0.45, stroke="#d4a544", sw=5)
    s.line(b.x - b.w * 0.1, b.top + b.h * 0.45, b.x + b.w * 0.2, b.top + b.h * 0.2, sw=10)
    s.line(b.x - b.w * 0.1, b.top + b.h * 0.45, b.x + b.w * 0.2, b.top + b.h * 0.2, stroke="#d4a544", sw=5)
    hx, hy = b.x + b.w * 0.2, b.top + b.h * 0.2
    if "lit" in st:
        with s.light():
            s.poly([(hx - b.w * 0.3, hy + b.h * 0.1), (hx + b.w * 0.3, hy + b.h * 0.1), (hx + b.w * 0.9, b.bottom),
                    (hx - b.w * 0.9, b.bottom)], "#fff3b0", stroke="none", opacity=0.35)
    s.path(f"M{hx - b.w * 0.35},{hy + b.h * 0.1} L{hx - b.w * 0.15},{hy - b.h * 0.12} L{hx + b.w * 0.15},{hy - b.h * 0.12} "
           f"L{hx + b.w * 0.35},{hy + b.h * 0.1} Z", fill="green", sw=3)
    if "bulb" in st or "lit" in st:
        s.circle(hx, hy + b.h * 0.12, b.w * 0.1, "#fff8d0" if "lit" in st else "glass", sw=2.5)


def luminous_symbols(s, b):
    """The six symbols the lit desk lamp reveals (lock 2's answer)."""
    s.rect(b, "#fff3b0", stroke="none", opacity=0.25, rx=20)
    for i, v in enumerate(LOCK2_ANSWER):
        shape_symbol(s, b.left + b.w * (i + 0.5) / 6, b.y, min(b.h * 0.35, b.w / 14), v, fill="#b8ff9a",
                     stroke="#5a9a3a")


def radiator(s, b, st=()):
    for k in range(8):
        s.rect(Box(b.left + b.w * (k + 0.5) / 8, b.y, b.w / 8 - 6, b.h), "steel", sw=2.5, rx=8)
    s.line(b.left, b.bottom - 10, b.right, b.bottom - 10, sw=6)


def plant(s, b, st=()):
    pot = b.sub(0.5, 0.85, 0.5, 0.3)
    for k, a in enumerate((-50, -25, 0, 25, 50)):
        r = math.radians(a)
        s.path(f"M{b.x},{pot.top} Q{b.x + math.sin(r) * b.w * 0.7},{b.y - b.h * 0.2} {b.x + math.sin(r) * b.w * 0.45},"
               f"{b.top + abs(a) * 2}", stroke=INK, sw=12)
        s.path(f"M{b.x},{pot.top} Q{b.x + math.sin(r) * b.w * 0.7},{b.y - b.h * 0.2} {b.x + math.sin(r) * b.w * 0.45},"
               f"{b.top + abs(a) * 2}", stroke="#5a9a4a", sw=7)
    s.path(f"M{pot.left},{pot.top} H{pot.right} L{pot.right - pot.w * 0.12},{pot.bottom} H{pot.left + pot.w * 0.12} Z",
           fill="copper", sw=3)


def chandelier(s, b, st=()):
    s.line(b.x, b.top, b.x, b.y, sw=4)
    s.path(f"M{b.left},{b.y} Q{b.x},{b.bottom} {b.right},{b.y}", stroke="#a97a25", sw=8)
    for fx in (0, 0.5, 1):
        x = b.left + b.w * fx
        candle(s, Box(x, b.y - 24, 24, 50), {"lit"} if "lit" in st else ())


def cupboard(s, b, st=()):
    s.rect(b, "lightwood", sw=3, rx=3)
    panel_lines(s, b, rows=2, cols=2, inset=0.1)
    for fx in (0.45, 0.55):
        knob(s, *b.at(fx, 0.5), r=7)


THINGS = {
    "window": window_shuttered, "door": door, "front_door": front_door, "garden_door": garden_door, "stairs_down": lambda s, b, st=(): stairs(s, b, st, dark="dark" in st),
    "stairs_up": lambda s, b, st=(): stairs(s, b, st, down=False), "electric_door": electric_door, "lever": lever,
    "desk": desk, "table": table, "side_table": lambda s, b, st=(): table(s, b, st, round_top=True),
    "bookshelf": bookshelf, "bookcase": bookshelf, "cabinet": cabinet_doors, "armchair": armchair,
    "wardrobe": wardrobe, "globe": globe, "case_clock": case_clock,
    "clock_dial": lambda s, b, st=(): great_clock_dial(s, b.x, b.y, min(b.w, b.h) / 2 - 6, st), "hatch": hatch, "fuse_board": fuse_board, "signal_lamp": signal_lamp,
    "stove": stove, "shelves": jar_shelves, "strongbox": strongbox, "crates": crates, "wine_rack": wine_rack,
    "coat_stand": coat_stand, "alcove": photo_alcove, "sideboard": sideboard, "chest": chest, "bed": bed,
    "nightstand": nightstand, "range": kitchen_range, "sink": sink, "bathtub": bathtub, "mirror": mirror,
    "rug": rug, "painting": picture_frame, "hook": hook, "workbench": workbench, "gear_clock": gear_clock,
    "clock_box": clock_lock_box, "automaton": automaton, "safe": safe, "pressure_lamp": pressure_lamp, "valve": valve, "hoist": hoist,
    "blueprints": blueprints, "tool_wall": tool_wall, "drawer_cabinet": drawer_cabinet,
    "secret_cabinet": secret_cabinet, "skylight": skylight, "dancer": dancer_stand, "window_seat": window_seat,
    "portraits": portraits, "lamp": lamp_desk, "candle": candle, "radiator": radiator, "plant": plant,
    "chandelier": chandelier, "cupboard": cupboard, "portrait": portrait, "moonbeam": moonbeam,
}


# ---- props of the closer looks ----------------------------------------------------------


def cobweb(s, b, st=()):
    cx, cy = b.left, b.top
    for k in range(7):
        a = math.radians(k * 15)
        s.line(cx, cy, cx + math.cos(a) * b.w, cy + math.sin(a) * b.h, stroke="#e8eef4", sw=2.5, opacity=0.8)
    for r in (0.25, 0.45, 0.65, 0.85):
        pts = [(cx + math.cos(math.radians(k * 15)) * b.w * r, cy + math.sin(math.radians(k * 15)) * b.h * r)
               for k in range(7)]
        s.poly(pts, "none", stroke="#e8eef4", sw=2, opacity=0.7, closed=False)
    s.circle(cx + b.w * 0.5, cy + b.h * 0.45, b.w * 0.04, "#1a1a1a", sw=2)


def barrel(s, b, st=()):
    s.shadow(b.x, b.bottom, b.w * 0.5, 12, 0.3)
    s.path(f"M{b.left + b.w * 0.1},{b.top} H{b.right - b.w * 0.1} Q{b.right + b.w * 0.05},{b.y} {b.right - b.w * 0.1},{b.bottom} "
           f"H{b.left + b.w * 0.1} Q{b.left - b.w * 0.05},{b.y} {b.left + b.w * 0.1},{b.top} Z", fill="wood", sw=4)
    for fy in (0.15, 0.5, 0.85):
        s.rect(b.sub(0.5, fy, 0.98 if fy == 0.5 else 0.84, 0.05), "iron", sw=2.5)
    for fx in (0.3, 0.5, 0.7):
        s.line(*b.at(fx, 0.02), *b.at(fx, 0.98), stroke="#6a4428", sw=2.5)


def vase(s, b, st=()):
    for k, a in enumerate((-30, -10, 10, 30)):
        r = math.radians(a)
        s.line(b.x, b.y, b.x + math.sin(r) * b.w * 0.4, b.top + b.h * 0.1, stroke="#8a7040", sw=4)
        s.circle(b.x + math.sin(r) * b.w * 0.4, b.top + b.h * 0.1, b.w * 0.08, ["#c89a6a", "#a06a4a", "#d8b070", "#b08060"][k],
                 sw=2)
    s.path(f"M{b.x - b.w * 0.12},{b.y} Q{b.x - b.w * 0.35},{b.y + b.h * 0.3} {b.x - b.w * 0.15},{b.bottom} H{b.x + b.w * 0.15} "
           f"Q{b.x + b.w * 0.35},{b.y + b.h * 0.3} {b.x + b.w * 0.12},{b.y} Z", fill="blue", sw=3)


def barometer(s, b, st=()):
    s.rect(b, "darkwood", rx=b.w * 0.45)
    clock_face(s, b.x, b.y - b.h * 0.12, b.w * 0.38, ticks=True)
    a = math.radians(-60)
    cx, cy = b.x, b.y - b.h * 0.12
    s.line(cx, cy, cx + math.sin(a) * b.w * 0.3, cy - math.cos(a) * b.w * 0.3, stroke="#a52a22", sw=4)
    s.rect(Box(b.x, b.y + b.h * 0.3, b.w * 0.12, b.h * 0.3), "glass", sw=2)


def ship_painting(s, b, st=()):
    s.rect(b.grow(12), "brass", sw=3)
    s.rect(b, "#3a4a6a", sw=2.5)
    s.path(f"M{b.left},{b.y + b.h * 0.2} Q{b.x - b.w * 0.2},{b.y} {b.x},{b.y + b.h * 0.2} T{b.right},{b.y + b.h * 0.2} V{b.bottom} H{b.left} Z",
           fill="#2a5a7a", sw=2)
    s.path(f"M{b.x - b.w * 0.25},{b.y + b.h * 0.1} H{b.x + b.w * 0.25} L{b.x + b.w * 0.18},{b.y + b.h * 0.22} H{b.x - b.w * 0.18} Z",
           fill="darkwood", sw=2)
    s.line(b.x, b.y + b.h * 0.1, b.x, b.top + b.h * 0.15, sw=3)
    s.poly([(b.x + 4, b.top + b.h * 0.18), (b.x + b.w * 0.2, b.y), (b.x + 4, b.y)], "#f4ecd8", sw=2)
    s.poly([(b.x - 4, b.top + b.h * 0.25), (b.x - b.w * 0.16, b.y), (b.x - 4, b.y)], "#f4ecd8", sw=2)


def snow_painting(s, b, st=()):
    s.rect(b.grow(12), "brass", sw=3)
    s.rect(b, "#9ab0c8", sw=2.5)
    s.rect(b.sub(0.5, 0.85, 1, 0.3), "#f4f8fc", stroke="none")
    s.rect(b.sub(0.5, 0.58, 0.3, 0.3), "#6a4a3a", sw=2)
    s.poly([b.at(0.3, 0.44), b.at(0.5, 0.25), b.at(0.7, 0.44)], "#f4f8fc", sw=2)
    for k in range(12):
        s.circle(*b.at(((k * 37) % 100) / 100, ((k * 61) % 60) / 100), 3, "#ffffff", stroke="none")


def letter(s, b, st=(), sketch=True):
    s.group(f"rotate(-4 {b.x} {b.y})")
    s.rect(b, "paper", sw=3)
    for k in range(6):
        y = b.top + b.h * (0.12 + 0.07 * k)
        s.path(f"M{b.left + b.w * 0.1},{y} q{b.w * 0.1},-6 {b.w * 0.2},0 t{b.w * 0.2},0 t{b.w * 0.2},0", stroke="#4a3a6a", sw=2)
    if sketch:
        key_half(s, b.sub(0.3, 0.78, 0.36, 0.2), "A")
        key_half(s, b.sub(0.62, 0.78, 0.36, 0.2), "B")
        # the great case clock, in the same ink: hood and face, the trunk's pendulum, the plinth
        c = b.sub(0.85, 0.6, 0.12, 0.5)
        ink = {"stroke": "#4a3a6a", "sw": max(2.5, b.w * 0.011)}
        s.rect(Box(c.x, c.top + c.w * 0.55, c.w, c.w * 1.1), "none", **ink)
        s.circle(c.x, c.top + c.w * 0.55, c.w * 0.36, "none", **ink)
        s.rect(Box(c.x, c.y + c.w * 0.35, c.w * 0.7, c.h - c.w * 1.9), "none", **ink)
        s.line(c.x, c.top + c.w * 1.2, c.x, c.bottom - c.w * 0.8, **ink)
        s.circle(c.x, c.bottom - c.w * 0.8, c.w * 0.12, "none", **ink)
        s.rect(Box(c.x, c.bottom - c.w * 0.2, c.w * 1.1, c.w * 0.4), "none", **ink)
    s.end()


def inkwell(s, b, st=()):
    s.rect(b.sub(0.5, 0.75, 0.6, 0.4), "#1a2a4a", sw=3, rx=10)
    s.rect(b.sub(0.5, 0.52, 0.3, 0.1), "brass", sw=2.5)
    s.line(*b.at(0.55, 0.5), *b.at(0.85, 0.05), stroke=INK, sw=6)
    s.path(f"M{b.at(0.85, 0.05)[0]},{b.at(0.85, 0.05)[1]} q{b.w * 0.15},{-b.h * 0.05} {b.w * 0.1},{b.h * 0.2} z",
           fill="#f4f4f4", sw=2)


def tin(s, b, st=()):
    """The tobacco tin in the top compartment; "open" shows what it holds."""
    if "open" in st:
        s.rect(Box(b.x, b.top + b.h * 0.2, b.w, b.h * 0.36), "#a83a2a", sw=3, rx=8)
        s.rect(b.sub(0.5, 0.7, 1, 0.5), "#c84a3a", sw=3, rx=8)
        s.rect(b.sub(0.5, 0.66, 0.9, 0.36), "#3a1a10", sw=2, rx=6)
        return
    s.rect(b.sub(0.5, 0.6, 1, 0.6), "#c84a3a", sw=3, rx=10)
    s.rect(b.sub(0.5, 0.34, 1.04, 0.14), "#a83a2a", sw=3, rx=6)
    s.circle(*b.at(0.5, 0.62), b.h * 0.14, "brass", sw=2.5)


def telescope(s, b, st=()):
    s.line(b.x, b.y, b.left + b.w * 0.15, b.bottom, sw=6)
    s.line(b.x, b.y, b.right - b.w * 0.15, b.bottom, sw=6)
    s.line(b.x, b.y, b.x, b.bottom, sw=6)
    s.group(f"rotate(-35 {b.x} {b.y})")
    s.rect(Box(b.x, b.y, b.w * 0.9, b.h * 0.1), "brass", sw=3, rx=6)
    s.rect(Box(b.x + b.w * 0.4, b.y, b.w * 0.12, b.h * 0.13), "darkwood", sw=3, rx=4)
    s.end()


def trunk(s, b, st=()):
    chest(s, b, st)


def rocking_horse(s, b, st=()):
    s.path(f"M{b.left},{b.bottom - b.h * 0.1} Q{b.x},{b.bottom + b.h * 0.05} {b.right},{b.bottom - b.h * 0.1}", stroke=INK,
           sw=12)
    for fx in (0.25, 0.75):
        s.line(*b.at(fx, 0.92), *b.at(0.5 + (fx - 0.5) * 0.5, 0.55), sw=8)
    s.ellipse(*b.at(0.5, 0.5), b.w * 0.32, b.h * 0.12, "#e8d8c0", sw=3)
    s.path(f"M{b.at(0.75, 0.45)[0]},{b.at(0.75, 0.45)[1]} L{b.at(0.85, 0.15)[0]},{b.at(0.85, 0.15)[1]} "
           f"L{b.at(0.98, 0.22)[0]},{b.at(0.98, 0.22)[1]} L{b.at(0.88, 0.45)[0]},{b.at(0.88, 0.45)[1]} Z", fill="#e8d8c0", sw=3)
    s.path(f"M{b.at(0.8, 0.2)[0]},{b.at(0.8, 0.2)[1]} q{-b.w * 0.1},{b.h * 0.1} {-b.w * 0.12},{b.h * 0.25}", stroke="#8a3a2a",
           sw=8)


def cuckoo_clock(s, b, st=()):
    s.poly([b.at(0, 0.3), b.at(0.5, 0), b.at(1, 0.3)], "darkwood", sw=3)
    s.rect(b.sub(0.5, 0.55, 0.8, 0.5), "wood", sw=3)
    clock_face(s, *b.at(0.5, 0.55), b.w * 0.22, hours=12, minutes=0)   # stopped at twelve, as every clock of the house
    s.rect(b.sub(0.5, 0.22, 0.2, 0.1), "#1a100a", sw=2)
    for fx in (0.35, 0.65):
        s.line(*b.at(fx, 0.8), *b.at(fx, 1), stroke="#6c6f76", sw=3)
        s.rect(Box(b.at(fx, 1)[0], b.at(fx, 1)[1] - 10, 14, 24), "brass", sw=2)


def pendulum(s, b, st=()):
    s.line(b.x, b.top, b.x, b.bottom - b.h * 0.2, stroke="#a97a25", sw=6)
    s.circle(b.x, b.bottom - b.h * 0.15, b.w * 0.3, "brass", sw=3)


def sundial(s, b, st=()):
    """The sundial on its pedestal; its face is the one the closer look shows."""
    s.rect(b.sub(0.5, 0.7, 0.3, 0.6), "stone", sw=3)
    sundial_face(s, b.sub(0.5, 0.3, 0.6, 0.5))


def sundial_face(s, b, st=()):
    r = min(b.w, b.h) * 0.45
    s.circle(b.x, b.y, r, "#c8c0b0", sw=max(2, r * 0.03))
    for k in range(12):
        a = math.pi * k / 11
        s.line(b.x - math.cos(a) * r * 0.67, b.y - math.sin(a) * r * 0.67, b.x - math.cos(a) * r * 0.89,
               b.y - math.sin(a) * r * 0.89, sw=max(1.5, r * 0.03))
    s.poly([(b.x, b.y), (b.x, b.y - r * 0.78), (b.x + r * 0.33, b.y)], "brass", sw=max(1.5, r * 0.02))


def orange_tree(s, b, st=()):
    s.rect(b.sub(0.5, 0.9, 0.5, 0.2), "copper", sw=3)
    s.line(*b.at(0.5, 0.8), *b.at(0.5, 0.4), stroke="#6a4428", sw=14)
    s.circle(*b.at(0.5, 0.3), b.w * 0.45, "green", sw=3)
    for fx, fy in ((0.3, 0.25), (0.65, 0.35), (0.5, 0.12)):
        s.circle(*b.at(fx, fy), b.w * 0.06, "#f0902a", sw=2)


def bird_cage(s, b, st=()):
    s.path(f"M{b.left},{b.bottom} V{b.y} A{b.w / 2},{b.h / 2} 0 0 1 {b.right},{b.y} V{b.bottom} Z", fill="none", sw=4)
    for k in range(1, 6):
        x = b.left + b.w * k / 6
        s.line(x, b.bottom, x, b.top + b.h * 0.15, stroke="#a97a25", sw=3)
    s.rect(Box(b.x, b.bottom, b.w * 1.05, 14), "brass", sw=2.5)
    s.circle(b.x, b.top, 10, "none", sw=4)


def watering_can(s, b, st=()):
    s.rect(b.sub(0.45, 0.6, 0.55, 0.55), "#6a8a6a", sw=3, rx=10)
    s.line(*b.at(0.7, 0.55), *b.at(0.98, 0.25), sw=10)
    s.path(f"M{b.at(0.2, 0.4)[0]},{b.at(0.2, 0.4)[1]} q{-b.w * 0.2},{b.h * 0.1} 0,{b.h * 0.35}", stroke=INK, sw=8)


def flower_pots(s, b, st=()):
    for k, fx in enumerate((0.25, 0.55, 0.8)):
        p = b.sub(fx, 0.75, 0.24, 0.4)
        s.path(f"M{p.left},{p.top} H{p.right} L{p.right - p.w * 0.12},{p.bottom} H{p.left + p.w * 0.12} Z", fill="copper", sw=3)
        if k == 1:
            s.line(p.x, p.top, p.x - 8, p.bottom, sw=3)
        else:
            plant(s, p.sub(0.5, -0.4, 1.2, 1.4))


def calendar(s, b, st=()):
    """A kitchen calendar: a month of blank days, nothing marked."""
    s.rect(b, "paper", sw=3)
    s.rect(b.sub(0.5, 0.1, 1, 0.2), "red", sw=3)
    grid = b.sub(0.5, 0.6, 0.9, 0.7)
    for k in range(1, 7):
        s.line(grid.left + grid.w * k / 7, grid.top, grid.left + grid.w * k / 7, grid.bottom, stroke="#c8b898", sw=2)
    for k in range(1, 5):
        s.line(grid.left, grid.top + grid.h * k / 5, grid.right, grid.top + grid.h * k / 5, stroke="#c8b898", sw=2)


def cup(s, b, st=()):
    s.ellipse(*b.at(0.5, 0.85), b.w * 0.45, b.h * 0.1, "#f4f2ee", sw=3)
    s.path(f"M{b.at(0.2, 0.35)[0]},{b.at(0.2, 0.35)[1]} H{b.at(0.8, 0.35)[0]} L{b.at(0.72, 0.8)[0]},{b.at(0.72, 0.8)[1]} "
           f"H{b.at(0.28, 0.8)[0]} Z", fill="#f4f2ee", sw=3)
    s.ellipse(*b.at(0.5, 0.36), b.w * 0.3, b.h * 0.05, "#8a5a2a", sw=2)
    s.path(f"M{b.at(0.8, 0.45)[0]},{b.at(0.8, 0.45)[1]} q{b.w * 0.15},0 0,{b.h * 0.2}", stroke=INK, sw=6)


def spice_rack(s, b, st=()):
    s.rect(b, "wood", sw=3)
    for r in range(2):
        for k in range(5):
            j = b.sub(0.12 + 0.19 * k, 0.3 + 0.45 * r, 0.12, 0.32)
            s.rect(j, "glass", sw=2, rx=4)
            s.rect(j.sub(0.5, 0.7, 0.9, 0.5), "#a8784a", stroke="none", rx=3)   # one spice brown: no colours to read
            s.rect(j.sub(0.5, 0.45, 0.8, 0.22), "paper", sw=1.5)


def diary(s, b, st=()):
    s.rect(b, "paper", sw=3)
    s.line(b.x, b.top, b.x, b.bottom, sw=3)
    d = b.sub(0.75, 0.5, 0.3, 0.7)
    s.path(f"M{d.left},{d.bottom} V{d.top + d.w / 2} A{d.w / 2},{d.w / 2} 0 0 1 {d.right},{d.top + d.w / 2} V{d.bottom} Z",
           fill="none", stroke="#4a3a6a", sw=3)
    for k in range(5):
        y = b.top + b.h * (0.2 + 0.13 * k)
        s.line(b.left + b.w * 0.08, y, b.x - b.w * 0.08, y, stroke="#4a3a6a", sw=2)


def gauge(s, b, st=()):
    r = min(b.w, b.h) * 0.45
    s.circle(b.x, b.y, r, "brass", sw=4)
    s.circle(b.x, b.y, r * 0.82, "#fbf6e8", sw=3)
    for k in range(9):
        a = math.radians(-120 + k * 30)
        s.line(b.x + math.sin(a) * r * 0.6, b.y - math.cos(a) * r * 0.6, b.x + math.sin(a) * r * 0.75,
               b.y - math.cos(a) * r * 0.75, sw=3)
    a = math.radians(-120)
    s.line(b.x, b.y, b.x + math.sin(a) * r * 0.6, b.y - math.cos(a) * r * 0.6, stroke="#a52a22", sw=5)


def pipes(s, b, st=()):
    for k, fy in enumerate((0.3, 0.6)):
        s.rect(b.sub(0.5, fy, 1, 0.14), "copper", sw=3)
        for fx in (0.2, 0.8):
            s.rect(b.sub(fx, fy, 0.06, 0.2), "#8a4a2a", sw=2.5, rx=3)


def lathe(s, b, st=()):
    s.rect(b.sub(0.5, 0.7, 1, 0.1), "iron", sw=3)
    s.rect(b.sub(0.2, 0.5, 0.3, 0.35), "steel", sw=3, rx=6)
    s.rect(b.sub(0.8, 0.55, 0.2, 0.25), "steel", sw=3, rx=6)
    s.line(*b.at(0.35, 0.5), *b.at(0.7, 0.5), sw=6)
    s.path(f"M{b.at(0.15, 0.3)[0]},{b.at(0.15, 0.3)[1]} q{b.w * 0.05},{-b.h * 0.3} {b.w * 0.1},0", stroke=INK, sw=4)
    legs(s, b.sub(0.5, 0.9, 1, 0.3), b.at(0.5, 0.75)[1], n=2)


def stool(s, b, st=()):
    s.ellipse(*b.at(0.5, 0.25), b.w * 0.4, b.h * 0.1, "lightwood", sw=3)
    for fx in (0.2, 0.5, 0.8):
        s.line(*b.at(0.5 + (fx - 0.5) * 0.5, 0.3), *b.at(fx, 0.95), sw=8)


def jar(s, b, st=()):
    s.rect(b.sub(0.5, 0.55, 0.7, 0.8), "glass", sw=3, rx=20, opacity=0.9)
    s.rect(b.sub(0.5, 0.15, 0.74, 0.1), "brass", sw=2.5)
    for k in range(5):
        x, y = b.at(0.3 + 0.1 * k, 0.5 + 0.08 * (k % 3))
        s.path(f"M{x},{y} q6,-8 12,0 t12,0 t12,0", stroke="#8d96a2", sw=3)


def gas_lamp(s, b, st=()):
    s.line(*b.at(0.1, 0.2), *b.at(0.5, 0.2), sw=6)
    s.poly([b.at(0.35, 0.3), b.at(0.65, 0.3), b.at(0.75, 0.7), b.at(0.25, 0.7)], "glass", sw=3, opacity=0.8)
    s.rect(b.sub(0.5, 0.72, 0.6, 0.06), "brass", sw=2.5)
    s.rect(b.sub(0.5, 0.26, 0.4, 0.06), "brass", sw=2.5)


def ladder(s, b, st=()):
    for fx in (0.2, 0.8):
        s.line(*b.at(fx, 0), *b.at(fx, 1), stroke=INK, sw=12)
        s.line(*b.at(fx, 0), *b.at(fx, 1), stroke="#b8844f", sw=6)
    for k in range(1, 9):
        s.line(*b.at(0.2, k / 9), *b.at(0.8, k / 9), stroke="#8a5a34", sw=8)


def clock_shelf(s, b, st=()):
    s.rect(b, "darkwood", rx=3)
    for r in range(3):
        for k in range(3):
            x, y = b.at(0.2 + 0.3 * k, 0.2 + 0.3 * r)
            s.rect(Box(x, y, b.w * 0.22, b.h * 0.2), "wood", sw=2.5, rx=8)
            clock_face(s, x, y - b.h * 0.02, b.w * 0.07, hours=12, minutes=0)   # all stopped at twelve
        s.rect(Box(b.x, b.top + b.h * (0.32 + 0.3 * r), b.w * 0.95, 10), "wood", sw=2)


def medicine_cabinet(s, b, st=()):
    s.rect(b, "#e8e4dc", sw=3, rx=4)
    inner = b.sub(0.5, 0.5, 0.86, 0.86)
    s.rect(inner, "#b8c4cc", sw=2.5)
    for r in range(2):
        for k in range(4):
            s.rect(inner.sub(0.15 + 0.23 * k, 0.3 + 0.45 * r, 0.12, 0.3), "#7a4a2a", sw=2, rx=4)   # brown bottles alike


def blanket_chair(s, b, st=()):
    armchair(s, b)
    s.path(f"M{b.at(0.3, 0.55)[0]},{b.at(0.3, 0.55)[1]} Q{b.x},{b.at(0.5, 0.9)[1]} {b.at(0.7, 0.55)[0]},{b.at(0.7, 0.55)[1]} "
           f"L{b.at(0.65, 0.9)[0]},{b.at(0.65, 0.9)[1]} H{b.at(0.35, 0.9)[0]} Z", fill="#6a8aa8", sw=3)


def bookstand(s, b, st=()):
    s.line(*b.at(0.5, 0.5), *b.at(0.5, 1), sw=10)
    s.poly([b.at(0.05, 0.5), b.at(0.95, 0.5), b.at(0.85, 0.15), b.at(0.15, 0.15)], "paper", sw=3)
    s.line(*b.at(0.5, 0.5), *b.at(0.5, 0.15), sw=3)


def star_map(s, b, st=()):
    s.rect(b, "night", sw=3)
    s.line(b.x, b.top, b.x, b.bottom, stroke="#c9a040", sw=3)
    for k in range(30):
        s.circle(*b.at(((k * 37) % 97) / 97, ((k * 53) % 89) / 89), 3 + k % 3, "#fff8d0", stroke="none")
    s.poly([b.at(0.2, 0.3), b.at(0.3, 0.2), b.at(0.42, 0.28), b.at(0.35, 0.45)], "none", stroke="#c9a040", sw=2,
           closed=False)


def moon_disc(s, b, st=()):
    s.rect(b, "#050814", stroke="none")
    s.circle(b.x, b.y, min(b.w, b.h) * 0.42, "#f4f0dc", sw=3)
    for (fx, fy, r) in ((0.4, 0.4, 0.06), (0.6, 0.55, 0.08), (0.45, 0.65, 0.04)):
        s.circle(*b.at(fx, fy), min(b.w, b.h) * r, "#d8d4c0", stroke="none")


def moon_book(s, b, st=()):
    s.rect(b, "paper", sw=3)
    s.line(b.x, b.top, b.x, b.bottom, sw=3)
    for k in range(8):
        x, y = b.at(0.15 + 0.23 * (k % 4) + (0.04 if k % 4 > 1 else 0), 0.3 + 0.4 * (k // 4))
        r = b.w * 0.06
        s.circle(x, y, r, "#2a3050", sw=2.5)
        # the lit part of the moon k/8 of the way through its month, kept inside its disc
        phase = 2 * math.pi * (k + 0.5) / 8
        rx, waxing = r * math.cos(phase), phase < math.pi
        edge = 1 if waxing else 0
        s.path(f"M{x},{y - r} A{r},{r} 0 0 {edge} {x},{y + r} A{abs(rx)},{r} 0 0 {edge if rx < 0 else 1 - edge} {x},{y - r} Z",
               fill="#f4f0dc", stroke="none")


THINGS.update({
    "cobweb": cobweb, "barrel": barrel, "vase": vase, "barometer": barometer, "ship": ship_painting,
    "snow_painting": snow_painting, "letter": letter, "inkwell": inkwell, "tin": tin, "telescope": telescope,
    "trunk": trunk, "rocking_horse": rocking_horse, "cuckoo": cuckoo_clock, "pendulum": pendulum, "sundial": sundial, "sundial_face": sundial_face,
    "orange_tree": orange_tree, "bird_cage": bird_cage, "watering_can": watering_can, "pots": flower_pots,
    "calendar": calendar, "cup": cup, "spice_rack": spice_rack, "diary": diary, "gauge": gauge, "pipes": pipes,
    "lathe": lathe, "stool": stool, "jar": jar, "gas_lamp": gas_lamp, "ladder": ladder, "clock_shelf": clock_shelf,
    "medicine": medicine_cabinet, "reading_chair": blanket_chair, "bookstand": bookstand, "star_map": star_map,
    "moon": moon_disc, "moon_book": moon_book,
})
