"""The 210 views, 41 close-ups, 30 switchable pictures and the chime's two
frames, drawn from the room description (content/room/house.room).

Each view is a background (a wall of its room, or a closer look at one)
and a list of things, each placed in a hotspot's rectangle by the hotspot's
name, so that a tap on a drawn thing hits its hotspot wherever the room
description moves it. A thing may belong to one picture only:

  "base"   drawn on the view itself only
  N        drawn on switchable picture N only
  "sF"     drawn on the picture that flag F shows (a "shown" line) only
  "uF"     drawn on the view until flag F is set: the picture that flag F
           shows is then the view drawn without it (an item taken away)

A Kesi that starts shown is the "before" state laid over a view that shows
the "after" state: its picture is the view drawn with its own things instead
of the base ones, cut to its rectangle, so that it lines up. A Kesi that
starts hidden, and a picture that a flag shows, is an overlay: only its own
things, on a clear background.
"""
import math
import os
import sys

import checks
from items import item_drawing, key_half, music_box_drawing, torch_drawing, watch_back, watch_drawing
from locks import LOCK5_ANSWER, LOCK8_ANSWER
from parts import arrow, bulb, clock_face, flame, gear_shape, knob, sky_symbol, star
from svg import INK, Box, Svg, room_rect
import things
from things import THINGS

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "room"))
import make_room  # noqa: E402
import room_model  # noqa: E402

RoomError = room_model.RoomError
W, H = 1080, 1920
FLOOR = 330          # SVG y of the line where a wall meets the floor


def read_room(path):
    return room_model.load(path)


# ---- rooms' looks ----------------------------------------------------------------

STYLES = {
    # wall, wall pattern, wainscot, floor, light
    "Study": ("#c8a26a", "#b8925c", "darkwood", "#7a4e2e", "glow"),
    "Hall": ("#9a3a32", "#8a322c", "darkwood", "#6a4426", "glow"),
    "Cellar": ("#4a5a72", "#3e4c62", "stone", "#2e3646", "coldglow"),
    "Workshop": ("#a0583a", "#8c4c32", "iron", "#5a5048", "glow"),
    "Library": ("#3e5a44", "#34503a", "darkwood", "#6a4426", "glow"),
    "Landing": ("#8a6a4a", "#7a5c40", "darkwood", "#6a4426", "glow"),
    "Bedroom": ("#6a7ea0", "#5e7294", "lightwood", "#8a6a48", "glow"),
    "Bathroom": ("#d8dcd8", "#c8ccc8", "#b8c4cc", "#8a9aa8", "glow"),
    "Kitchen": ("#d8c090", "#c8b080", "#b88a58", "#8a5a3a", "glow"),
    "Attic": ("#8a6a48", "#7a5c3e", "darkwood", "#5a4028", "glow"),
    "Conservatory": ("#2a4050", "#24384a", "stone", "#5a5a50", "coldglow"),
}


def room_name(model, n):
    """The room a view belongs to: its own wall's, or the one it is a closer look in."""
    seen = set()
    while n not in seen:
        seen.add(n)
        room = model.room_of(n)
        if room.name:
            return room.name
        if n in (115,):
            return "Landing"
        back = model.views[n].back
        if not isinstance(back, int):
            break
        n = back
    return "Landing"


def wallpaper(s, style, top=-H / 2, bottom=FLOOR):
    wall, pattern = style[0], style[1]
    s.rect(Box(0, (top + bottom) / 2, W, bottom - top), wall, stroke="none")
    for k in range(-6, 7):
        x = k * 90
        s.rect(Box(x, (top + bottom) / 2, 26, bottom - top), pattern, stroke="none", opacity=0.6)


def wall_view(s, style, name):
    wallpaper(s, style)
    if name == "Cellar":
        for r in range(12):
            for c in range(-1, 8):
                x = -540 + c * 160 + (80 if r % 2 else 0)
                s.rect(Box(x, -660 + r * 90, 150, 80), "#3a4860", stroke="#2a3448", sw=3, rx=6, opacity=0.9)
    elif name == "Workshop":
        for r in range(14):
            for c in range(-1, 10):
                x = -540 + c * 120 + (60 if r % 2 else 0)
                s.rect(Box(x, -660 + r * 70, 112, 62), "#a85c3c", stroke="#7a3e26", sw=3, opacity=0.85)
    elif name in ("Bathroom", "Kitchen"):
        for r in range(6):
            for c in range(-1, 10):
                s.rect(Box(-540 + c * 120, FLOOR - 60 - r * 120, 116, 116), "#ffffff", stroke="#b8b8b0", sw=2,
                       opacity=0.25)
    elif name == "Conservatory":
        s.rect(Box(0, -200, W, 1060), "night", stroke="none")
        for c in range(-4, 5):
            s.line(c * 140, -730, c * 140, FLOOR - 120, stroke="#1a2a24", sw=10)
        for r in range(5):
            s.line(-540, -730 + r * 180, 540, -730 + r * 180, stroke="#1a2a24", sw=10)
    elif name == "Attic":
        s.poly([(-540, -960), (-540, -420), (0, -760), (540, -420), (540, -960)], "darkwood", stroke="none")
        for k in range(-4, 5):
            s.line(k * 130, -760 + abs(k) * 60, k * 130 * 1.6, -960, stroke="#3a2414", sw=8)
    # ceiling moulding and wainscot
    s.rect(Box(0, -740, W, 30), style[2], stroke=INK, sw=3)
    s.rect(Box(0, FLOOR - 70, W, 140), style[2], stroke=INK, sw=3, opacity=0.95)
    for k in range(-5, 6):
        s.rect(Box(k * 200, FLOOR - 70, 160, 100), "none", stroke="#00000040", sw=3)
    floor(s, style)
    s.rect(Box(0, 0, W, H), style[4], stroke="none", opacity=0.18)


def floor(s, style, top=FLOOR):
    s.rect(Box(0, (top + H / 2) / 2, W, H / 2 - top), style[3], stroke="none")
    for k in range(1, 9):
        y = top + (H / 2 - top) * (k / 9) ** 1.4
        s.line(-540, y, 540, y, stroke="#00000030", sw=3)
    for k in range(-8, 9):
        s.line(k * 60, top, k * 200, H / 2, stroke="#00000022", sw=3)
    s.rect(Box(0, top + 8, W, 16), "#00000040", stroke="none")


def close_view(s, style, surface=None):
    """A closer look: the wall fills the picture, a surface (a shelf or a
    table top) at SVG y `surface` if the subject stands on one."""
    wallpaper(s, style, bottom=H / 2)
    if surface is not None:
        s.rect(Box(0, (surface + H / 2) / 2, W, H / 2 - surface), "wood", stroke="none")
        s.rect(Box(0, surface + 10, W, 20), "lightwood", stroke=INK, sw=3)
        s.rect(Box(0, surface + 200, W, 400), "#00000030", stroke="none")
    s.glow(0, -100, 900, style[4], 0.25)
    s.rect(Box(0, 0, W, H), "vignette", stroke="none", opacity=0.6)


def dark(s, strength=0.55):
    """The cellar before it is lit, or a place in shadow: a cold blue dusk."""
    s.rect(Box(0, 0, W, H), "#0a1430", stroke="none", opacity=strength)


# ---- things only some views need -----------------------------------------------

def item_thing(n, form=1):
    def draw(s, b, st=()):
        s.shadow(b.x, b.bottom - b.h * 0.05, b.w * 0.4, b.h * 0.06, 0.25)
        item_drawing(s, b, n, form)
    return draw


def sphere_box(b):
    """The box for which the globe on its stand draws its sphere centred in b."""
    r = min(b.w, b.h) * 0.45
    w, h = r / 0.42, r / 0.3
    return Box(b.x, b.y - r - 0.05 * h + h / 2, w, h)


def globe_sphere(s, b, st=()):
    things.globe(s, sphere_box(b), {"turned", "sphere"} | set(st))


def flame_overlay(s, b, st=()):
    """The flame alone, its halo kept inside the box so the overlay has no edge."""
    x, y = b.x, b.bottom - b.h * 0.15
    size = min(b.w * 0.3, b.h * 0.25)
    s.glow(x, y - size, min(b.w, b.h) / 2, opacity=0.7)
    s.path(f"M{x},{y - size * 1.5} C{x + size * 0.6},{y - size * 0.7} {x + size * 0.45},{y} {x},{y} "
           f"C{x - size * 0.45},{y} {x - size * 0.6},{y - size * 0.7} {x},{y - size * 1.5} Z",
           fill="#ffcf4a", stroke="#e07a1a", sw=2)
    s.path(f"M{x},{y - size * 0.8} C{x + size * 0.25},{y - size * 0.4} {x + size * 0.2},{y} {x},{y} "
           f"C{x - size * 0.2},{y} {x - size * 0.25},{y - size * 0.4} {x},{y - size * 0.8} Z", fill="#fff7d0", stroke="none")


def lit_bulb(s, b, st=()):
    """The bulb screwed into the lamp's socket, hanging from the top of the box, lit."""
    base_y, size = b.top + b.h * 0.05, b.h * 0.9 / 1.4
    s.glow(b.x, base_y + size * 0.9, min(b.w, b.h) / 2, "glow", 0.9)
    s.group(f"rotate(180 {b.x} {base_y})")
    bulb(s, b.x, base_y, size, "clear")
    s.end()
    s.circle(b.x, base_y + size * 0.9, size * 0.25, "#fffbe0", stroke="none", opacity=0.9)


def red_lamp(s, b, st=()):
    lit = "lit" in st
    if lit:
        s.glow(b.x, b.y, min(b.w, b.h) / 2, "redglow", 0.9)
    s.rect(Box(b.x, b.y + b.h * 0.25, b.w * 0.5, b.h * 0.2), "iron", sw=2.5, rx=4)
    s.circle(b.x, b.y, min(b.w, b.h) * 0.22, "#ff3a2a" if lit else "#4a2020", sw=3)


def stencil(s, b, st=()):
    """The brass stencil plate, seen edge-on: what its cut-outs spell shows only in its shadow."""
    s.line(b.x, b.top, b.x, b.top + b.h * 0.2, sw=3)
    s.group(f"skewY(-12) translate(0 {b.x * 0.21:.1f})")
    p = b.sub(0.5, 0.6, 0.5, 0.8)
    s.rect(p, "brass", sw=3, rx=6)
    for k in range(9):
        s.rect(Box(p.left + p.w * (0.2 + 0.3 * (k % 3)), p.top + p.h * (0.2 + 0.3 * (k // 3)), p.w * 0.12, p.h * 0.12),
               "#3a2a14", stroke="none", opacity=0.6)
    s.end()


def shadow_digits(s, b, st=()):
    s.glow(b.x, b.y, min(b.w, b.h * 1.4) / 2, "glow", 0.5)
    s.text(b.x, b.y, "3  8  5", b.h * 0.55, fill="#2a1a0a", family="DejaVu Sans", opacity=0.8)


def luminous(s, b, st=()):
    things.luminous_symbols(s, b)


def lamp_socket(s, b, st=()):
    """The desk lamp close: the shade and its empty socket."""
    shade = b.sub(0.5, 0.3, 1, 0.5)
    s.path(f"M{shade.left},{shade.bottom} L{shade.left + shade.w * 0.25},{shade.top} H{shade.right - shade.w * 0.25} "
           f"L{shade.right},{shade.bottom} Z", fill="green", sw=4)
    sock = b.sub(0.5, 0.62, 0.3, 0.22)
    s.rect(sock, "brass", sw=3, rx=6)
    s.rect(sock.sub(0.5, 0.8, 0.7, 0.4), "#2a1c10", sw=2, rx=4)


def brass_plate_thing(st):
    def draw(s, b, _st=()):
        things.brass_plate(s, b, st)
    return draw


def chime_chain(s, b, st=()):
    """The chime chain: its weight high until it is pulled ("pulled": down at the bottom)."""
    length = b.h - 60 if "pulled" in st else b.h * 0.55
    for k in range(int(length / 24)):
        s.ellipse(b.x, b.top + 20 + k * 24, 7, 13, "none", stroke="#a97a25", sw=4)
    s.circle(b.x, b.top + length + 20, b.w * 0.22, "brass", sw=3)


def spinning_face(hours):
    def draw(s, b, st=()):
        s.rect(b, "darkwood", sw=4, rx=30)
        clock_face(s, b.x, b.y - b.h * 0.1, min(b.w, b.h) * 0.42, hours=hours, minutes=(hours * 60) % 60,
                   numerals=True)
        for k in range(3):
            s.path(f"M{b.x + 260},{b.y - 200 + k * 30} q40,-60 0,-120", stroke="#f6dc8a", sw=6, opacity=0.8)
    return draw


def tunnel(s, b, st=()):
    s.rect(b, "#0a0806", sw=4, rx=b.w * 0.2)
    for k in range(5, 0, -1):
        f = k / 5
        s.ellipse(b.x, b.y - b.h * 0.1, b.w * 0.45 * f, b.h * 0.4 * f, "#2a2018" if k % 2 else "#1a140e", stroke="none")
    s.glow(b.x, b.y - b.h * 0.1, b.w * 0.2, "glow", 1)
    s.ellipse(b.x, b.y - b.h * 0.1, b.w * 0.06, b.h * 0.05, "#fff4c8", stroke="none")


def digits_on_wall(text, colour):
    def draw(s, b, st=()):
        s.text(b.x, b.y, "  ".join(text), b.h * 0.5, fill=colour, family="DejaVu Sans", opacity=0.9)
    return draw


def chalk_drawing(s, b, st=()):
    s.rect(b, "#1a1a1e", sw=3)
    c = "#f4f4f0"
    s.poly([(b.left + b.w * 0.55 + k * 40, b.bottom - 20 - k * 40) for k in range(6)], "none", stroke=c, sw=4,
           closed=False)
    s.path(f"M{b.x - b.w * 0.2},{b.top + b.h * 0.3} v{b.h * 0.2} a20,20 0 0 1 -40,0", stroke=c, sw=4)
    s.rect(Box(b.x - b.w * 0.2, b.top + b.h * 0.62, b.w * 0.1, b.h * 0.25), "none", stroke=c, sw=4)
    s.glow(b.x - b.w * 0.2, b.top + b.h * 0.82, 40, "glow", 0.3)


def alcove_close(lit):
    def draw(s, b, st=()):
        things.photo_alcove(s, b, {"lit"} if lit else set())
    return draw


def dancer_with_box(s, b, st=()):
    things.dancer_stand(s, b, {"dancing"})
    music_box_drawing(s, b.sub(0.5, 0.95, 0.5, 0.3))


def watch_on_bench(s, b, st=()):
    s.rect(b.sub(0.5, 0.8, 1, 0.2), "lightwood", sw=3)
    watch_back(s, b.sub(0.35, 0.5, 0.5, 0.6))
    gear_shape(s, *b.at(0.75, 0.35), b.w * 0.12, 12, fill="silver")
    s.line(*b.at(0.75, 0.1), *b.at(0.75, 0.22), stroke="#8d96a2", sw=4)


def cradle(s, b, st=()):
    """The watchmaker's cradle: a velvet pad with a pocket watch's outline stitched in gold, its bow at the top,
    so that it reads as the place a watch is laid."""
    s.rect(b.sub(0.5, 0.7, 1, 0.3), "lightwood", sw=3, rx=8)
    x, y = b.at(0.5, 0.55)
    s.ellipse(x, y, b.w * 0.3, b.h * 0.14, "#6a1a24", sw=3)
    rx, ry = b.w * 0.13, b.h * 0.1
    stitch = {"stroke": "#e0b850", "sw": 3}
    for k in range(16):  # a stitched outline: short dashes round the watch's shape
        a0, a1 = 2 * math.pi * k / 16, 2 * math.pi * (k + 0.55) / 16
        s.line(x + rx * math.cos(a0), y + ry * math.sin(a0), x + rx * math.cos(a1), y + ry * math.sin(a1), **stitch)
    s.ellipse(x, y - ry * 1.25, rx * 0.22, ry * 0.22, "none", **stitch)


def gear_clock_open(s, b, st=()):
    s.rect(b, "#e8dcc0", sw=4, rx=30)
    gear_shape(s, *b.at(0.25, 0.3), b.w * 0.16, 12)
    gear_shape(s, *b.at(0.78, 0.7), b.w * 0.12, 9, fill="copper")
    s.circle(b.x, b.y, b.w * 0.08, "#6c6f76", sw=3)
    s.circle(b.x, b.y, b.w * 0.03, INK, stroke="none")
    s.circle(b.x, b.y, b.w * 0.2, "none", stroke="#a09070", sw=3, opacity=0.7)


def four_dials(s, b, st=()):
    """The gear clock running: its four sub-dials point W, SE, E, SW."""
    things.gear_clock(s, b, {"fixed"})


def blueprint_uv(s, b, st=()):
    things.blueprints(s, b, {"uv"})


# ---- what a lock needs besides its code, drawn on a brass plate above its dials

def stove_icon(s, b):
    """The cellar's stove, burning."""
    body = b.sub(0.5, 0.6, 0.7, 0.7)
    s.rect(b.sub(0.5, 0.15, 0.16, 0.3), "iron", sw=3)
    s.rect(body, "iron", sw=3, rx=6)
    s.rect(body.sub(0.5, 0.55, 0.6, 0.5), "#2a0a04", sw=3, rx=4)
    flame(s, body.x, body.y + body.h * 0.28, size=body.h * 0.28)


def skylight_icon(s, b):
    """The library's skylight, its pane swung open to the moon."""
    frame = b.sub(0.5, 0.55, 0.9, 0.8)
    s.rect(frame, "night", stroke="#5e3c22", sw=8)
    sky_symbol(s, frame.x + frame.w * 0.15, frame.y + frame.h * 0.08, frame.h * 0.3, 1)
    s.poly([(frame.left, frame.top), (frame.right, frame.top), (frame.right - frame.w * 0.1, frame.top - b.h * 0.16),
            (frame.left + frame.w * 0.1, frame.top - b.h * 0.16)], "glass", sw=3, opacity=0.8)


def hoist_icon(s, b):
    """The workshop's hoist, its hook cranked up."""
    s.line(b.x - b.w * 0.15, b.top + b.h * 0.1, b.x - b.w * 0.15, b.y + b.h * 0.1, stroke="#6c6f76", sw=8)
    s.path(f"M{b.x - b.w * 0.15},{b.y + b.h * 0.1} v{b.h * 0.15} a{b.w * 0.12},{b.w * 0.12} 0 1 1 {-b.w * 0.24},0",
           stroke=INK, sw=10)
    arrow(s, b.x + b.w * 0.25, b.y, b.h * 0.4, 0, "brass")


def valve_icon(s, b):
    """The steam valve with a drop of oil on it."""
    x, y, r = b.x - b.w * 0.1, b.y + b.h * 0.08, min(b.w, b.h) * 0.32
    s.circle(x, y, r, "none", stroke="#a52a22", sw=9)
    s.line(x - r, y, x + r, y, stroke="#a52a22", sw=8)
    s.line(x, y - r, x, y + r, stroke="#a52a22", sw=8)
    sky_symbol(s, b.x + b.w * 0.3, b.y - b.h * 0.18, b.h * 0.24, 6)


def wound_watch_icon(s, b):
    """The pocket watch with the winding key in its back: it must be wound."""
    watch_back(s, b.sub(0.4, 0.5, 1.1, 1.1), key=True)
    s.path(f"M{b.x + b.w * 0.22},{b.top + b.h * 0.3} a{b.h * 0.22},{b.h * 0.22} 0 1 1 0,{b.h * 0.44}", stroke=INK, sw=8)
    s.poly([(b.x + b.w * 0.22, b.top + b.h * 0.74), (b.x + b.w * 0.3, b.top + b.h * 0.64),
            (b.x + b.w * 0.3, b.top + b.h * 0.84)], INK, sw=2)


CONDITIONS = {4: [wound_watch_icon], 6: [stove_icon, skylight_icon], 8: [hoist_icon, valve_icon]}


def condition_plate(lock):
    """The plate over lock `lock`: what must be done in the house before its code opens it."""
    def draw(s, b, st=()):
        s.rect(b, "brass", sw=3, rx=8)
        icons = CONDITIONS[lock]
        for i, icon in enumerate(icons):
            icon(s, b.sub((i + 0.5) / len(icons), 0.5, 0.9 / len(icons), 0.8))
    return draw


def detail_plaque(s, b, st=()):
    """A round brass plaque with a magnifier: "look closer" inside a close-up."""
    r = min(b.w, b.h) * 0.42
    s.circle(b.x, b.y + 4, r, "#000000", stroke="none", opacity=0.3)
    s.circle(b.x, b.y, r, "brass", sw=4)
    s.circle(b.x - r * 0.15, b.y - r * 0.15, r * 0.42, "glass", sw=4)
    s.line(b.x + r * 0.15, b.y + r * 0.15, b.x + r * 0.5, b.y + r * 0.5, sw=9)


def condition_lamp(s, b, st=()):
    """A jewel lamp on a lock's plate, over one of its icons: dark green glass until that is done, then lit."""
    r = min(b.w, b.h) / 2
    lit = "lit" in st
    if lit:
        s.glow(b.x, b.y, r, "#b8ff9a", 0.55)
    s.circle(b.x, b.y, r * 0.66, "brass", sw=2.5)
    s.circle(b.x, b.y, r * 0.46, "#6cf25a" if lit else "#1e2a1a", sw=2)
    s.circle(b.x - r * 0.16, b.y - r * 0.16, r * 0.13, "#ffffff" if lit else "#5a6a56", stroke="none")


def lamps(*flags):
    """The plate's lamp for each flag: dark on the view, lit in the picture the flag shows."""
    return [T("condition_lamp", f"s{f}", states, layer) for f in flags
            for states, layer in (((), "base"), ({"lit"}, f"s{f}"))]


def set_gear(s, b, st=()):
    """The silver gear set in the automaton's socket, its teeth in the recess's."""
    r = min(b.w, b.h) * 0.46
    gear_shape(s, b.x, b.y, r * 0.86, teeth=14, fill="silver", hole=0.2, sw=3)
    s.circle(b.x, b.y, r * 0.3, "silver", sw=3)
    s.circle(b.x, b.y, r * 0.12, "steel", sw=2.5)


def socket_plate(s, b, st=()):
    s.rect(b, "iron", sw=3, rx=10)
    s.rect(b.sub(0.5, 0.5, 0.3, 0.3), "#111111", sw=3)


def gear_socket(s, b, st=()):
    """The automaton's socket: a round recess with the teeth of the large gear it takes."""
    r = min(b.w, b.h) * 0.46
    s.circle(b.x, b.y, r, "iron", sw=3)
    gear_shape(s, b.x, b.y, r * 0.86, teeth=14, fill="#1a1a1c", hole=0.2, sw=3)
    s.circle(b.x, b.y, r * 0.12, "steel", sw=2.5)


def lit_signal_lamp(s, b, st=()):
    """The fuse board's signal lamp at the board's own size, its red bulb in and lit, the glow kept
    inside the picture that shows it."""
    things.signal_lamp(s, b.sub(0.5, 0.5, 0.46, 0.46), {"lamp", "lit"}, glow=2.3)


def crank_in_socket(s, b, st=()):
    socket_plate(s, b)
    THINGS["crank_handle"](s, b.sub(0.6, 0.4, 0.9, 0.9))


def key_slot_piece(part):
    def draw(s, b, st=()):
        s.shadow(b.x, b.bottom - 10, b.w * 0.4, 12, 0.25)
        key_half(s, b, part)
    return draw


def torch_under(s, b, st=()):
    torch_drawing(s, b)


THINGS.update({
    "globe_sphere": globe_sphere, "flame": flame_overlay, "lit_bulb": lit_bulb, "red_lamp": red_lamp,
    "stencil": stencil, "shadow_digits": shadow_digits, "luminous": luminous, "lamp_socket": lamp_socket,
    "chime_chain": chime_chain, "tunnel": tunnel, "chalk": chalk_drawing,
    "dancer_box": dancer_with_box, "watch_bench": watch_on_bench, "cradle": cradle, "gear_clock_open": gear_clock_open,
    "four_dials": four_dials, "blueprint_uv": blueprint_uv, "lock6_plate": condition_plate(6),
    "detail": detail_plaque, "socket": socket_plate, "gear_socket": gear_socket, "lit_signal_lamp": lit_signal_lamp, "crank_in_socket": crank_in_socket,
    "condition_lamp": condition_lamp, "set_gear": set_gear,
    "red_digits": digits_on_wall(LOCK5_ANSWER, "#2a0604"),   # dark in the red glow: no red needed to read them
    "uv_digits": digits_on_wall(LOCK8_ANSWER, "#f0c8ff"),
    "piece_a": key_slot_piece("A"), "piece_b": key_slot_piece("B"), "winding_key": item_thing(8),
    "crank_handle": item_thing(6), "torch_lying": torch_under,
})
for _n in range(1, 11):
    for _f in (1, 2):
        THINGS[f"item{_n}_{_f}"] = item_thing(_n, _f)


# ---- what each view shows --------------------------------------------------------
# view: (background, [(thing, where, states, layer), ...])
# background: "wall", ("close", surface_svg_y or None), or a callable(s, style).
# where: a hotspot name, "kN" (Kesi N's rectangle), "pN" (panel N's), "sF" (the picture flag F shows)
# or a room rectangle (x, y, w, h).

def T(thing, where, states=(), layer=None):
    return (thing, where, set(states) if not isinstance(states, set) else states, layer)


def cabinet_view2():
    out = [T("cabinet_body", (-170, -40, 440, 760))]
    for closed, opened, lock in ((8, 9, 1), (12, 13, 2), (16, 17, 3)):
        out += [T("cdoor", f"k{opened}", {"open"}, "base"), T("cdoor", f"k{closed}", {f"lock{lock}"}, closed),
                T("cdoor", f"k{opened}", {"open"}, opened)]
    return out


def cabinet_view3():
    out = []
    for closed, opened, lock in ((10, 11, 1), (14, 15, 2), (18, 19, 3)):
        out += [T("bigdoor", f"k{opened}", {"open", f"lock{lock}"}, "base"),
                T("bigdoor", f"k{closed}", {f"lock{lock}"}, closed),
                T("bigdoor", f"k{opened}", {"open", f"lock{lock}"}, opened)]
    return out


DESK_TOP = -180   # room y of the desk's top on view 1
HALL_LATCH = (200, -270, 110, 100)   # the chest's latch on the hall's wall, inside Kesi 22 with the lever


ART = {
    # the study
    1: ("wall", [T("window", "window"), T("desk", "desk"), T("books", (-200, -165, 170, 30)),
                 T("books", (210, -150, 170, 60)), T("inkwell", (60, -140, 70, 80)), T("candle", "candle"),
                 T("lamp", "lamp"),
                 T("flame", "k2", (), 2), T("lamp", "lamp", {"lit"}, 4), T("wall_clock", "clock")]),
    2: ("wall", cabinet_view2() + [T("bookshelf", "shelf")]),
    3: (("close", None), cabinet_view3()),
    8: (("close", 380), [T("stencil", (-330, 160, 170, 120)), T("inkwell", "inkwell"), T("drawer_front", "drawer")]),
    9: (("close", 420), [T("candle", (0, 113, 250, 420)), T("stencil", (230, 330, 170, 120)),
                         T("flame", (0, 300, 160, 220), (), 3), T("shadow_digits", (0, 540, 600, 180), (), 3)]),
    10: (("close", None), [T("compartment", (0, 0, 760, 620)), T("tin", "tin")]),
    11: (("close", None), [T("compartment", (0, 0, 760, 620)), T("tin", (0, -20, 420, 300), {"open"}),
                           T("item3_2", "matchbox")]),
    12: (("close", None), [T("compartment", (0, 0, 760, 620)), T("tin", (0, -20, 420, 300), {"open"})]),
    13: (("close", None), [T("lamp_socket", (0, 150, 420, 460)), T("lit_bulb", (0, -25, 340, 190), (), 5),
                           T("luminous", (0, -250, 760, 170), (), 5)]),
    14: (("close", None), [T("compartment", (0, 0, 760, 620)), T("item10_1", "musicbox")]),
    15: (("close", None), [T("compartment", (0, 0, 760, 620))]),
    16: (("close", None), [T("drawer_open", (0, -60, 760, 520)), T("letter", "letter")]),
    17: (("close", None), [T("compartment", (0, 0, 760, 620)), T("item5_2", "oilcan")]),
    18: (("close", None), [T("compartment", (0, 0, 760, 620))]),
    19: ("wall", [T("portrait_watch", "portrait"), T("armchair", "armchair"), T("wardrobe", "wardrobe"), T("rug", "rug")]),
    4: ("wall", [T("snow_painting", "painting"), T("globe_stand", (-280, -67, 238, 505)), T("globe_sphere", "k7", (), 7),
                 T("side_table", "table"), T("item5_1", (20, -158, 56, 100), (), "u86"), T("door", "door")]),
    29: (("close", None), [T("letter_sketch", (0, 0, 760, 900))]),
    31: (("close", None), [T("globe_big", "k6"), T("globe_sphere", "k6", (), 6)]),
    32: (("close", None), [T("window", (0, 60, 600, 800))]),
    33: (("close", 60), [T("item5_1", "bottle")]),
    34: (("close", 60), []),
    35: (("close", None), [T("portrait_watch", (0, 40, 600, 800))]),
    37: (("close", 100), [T("inkwell", (0, 200, 400, 400))]),
    55: (("close", None), [T("wardrobe_inside", (0, 0, 760, 1100)), T("item4_1", "bulb")]),
    56: (("close", None), [T("wardrobe_inside", (0, 0, 760, 1100))]),
    75: (("close", None), [T("armchair", (0, -40, 800, 760)), T("torch_lying", "torch")]),
    76: (("close", None), [T("armchair", (0, 40, 800, 760)), T("under_dark", "under")]),
    132: (("close", None), [T("chalk", (0, 0, 800, 600))]),
    152: (("close", None), [T("shelf_close", (0, 0, 900, 1100)), T("item3_1", "match")]),
    153: (("close", None), [T("shelf_close", (0, 0, 900, 1100))]),
    27: (("close", None), [T("shelf_close", (0, 0, 900, 1100))]),
    78: (("close", None), [T("snow_painting", (0, 40, 640, 480))]),
    79: (("floor", None), [T("rug_gears", (0, 0, 800, 560))]),
    80: (("close", None), [T("wall_clock", (0, 40, 300, 600))]),
    # the hall
    20: ("wall", [T("front_door", "door"), T("coat_stand", "coat"), T("barred_window", "window")]),
    21: ("wall", [T("alcove", "alcove"), T("stairs_down", "cellar", {"dark"}), T("barometer", "barometer"),
                  T("alcove", "s118", {"lit"}, "s118"), T("stairs_down", "s121", (), "s121")]),
    22: ("wall", [T("ship", "painting"), T("lever", "lever", {"down"}, "base"), T("lever", "lever", (), 22),
                  T("sideboard", "sideboard"), T("vase", (-220, -40, 90, 130)), T("chest", "chest"),
                  T("latch", HALL_LATCH, {"open"}, "base"), T("latch", HALL_LATCH, (), 22),
                  T("raised_door", "kitchen")]),
    24: ("wall", [T("door", "study"), T("steel_door", "steeldoor", {"open"}, "base"),
                  T("steel_door", "k25", (), 25), T("red_lamp", "k26", (), "base"), T("red_lamp", "k26", {"lit"}, 26),
                  T("stairs_up", "stairs")]),
    23: (("close", None), [T("lever_plate", (0, 40, 300, 520)), T("lever_arm", "k20", {"down"}, "base"),
                           T("lever_arm", "k20", {"up"}, 20)]),
    25: (("close", None), [T("barred_window", (0, 40, 600, 900))]),
    26: (("close", None), [T("steel_door", "door", {"open"}, "base"), T("steel_door", "k29", (), 29)]),
    30: (("close", None), [T("workshop_beyond", "enter")]),
    36: (("close", None), [T("coat", (0, 100, 600, 1000)), T("item9_1", "watch")]),
    42: (("close", None), [T("coat", (0, 100, 600, 1000))]),
    38: (("close", None), [T("photo_wife", (0, 60, 560, 720))]),
    58: (("close", None), [T("chest_big", "lid"), T("latch", "k21", {"open"}, "base"), T("latch", "k21", (), 21)]),
    64: (("close", None), [T("chest_open", (0, -20, 760, 560)), T("item6_1", "crank")]),
    65: (("close", None), [T("chest_open", (0, -20, 760, 560))]),
    67: (("close", None), [T("alcove_dark", (0, 60, 760, 1100))]),
    68: (("close", None), [T("alcove_lit", (0, 60, 760, 1100))]),
    69: (("close", None), [T("drawer_open", (0, -40, 760, 520)), T("winding_key", "key")]),
    70: (("close", None), [T("vase", "vase"), T("drawer_open", (0, -300, 760, 420))]),
    39: (("close", 200), [T("vase", (0, -40, 360, 480))]),
    72: (("close", None), [T("door_wood", (0, 0, 900, 1200)), T("plate0", "slots")]),
    73: (("close", None), [T("door_wood", (0, 0, 900, 1200)), T("plate1", "slots")]),
    74: (("close", None), [T("front_door_open", "door")]),
    97: ("stairs_dark", [T("hook", "hook")]),
    96: ("stairs_lit", [T("hook", (-200, 200, 220, 220), {"torch"}), T("beam", "down"),
                        T("way_down", (0, -300, 180, 130))]),
    98: ("stairs_lit", [T("hook", (-200, 200, 220, 220), {"torch"}), T("way_down", (0, -300, 180, 130))]),
    198: ("wall", [T("pots", "plants"), T("garden_door", "door")]),
    203: (("close", None), [T("garden_door", (0, 60, 330, 940))]),
    # the cellar
    99: ("wall", [T("case_clock", "clock"), T("cobweb", "cobweb"), T("barrel", "barrel")]),
    140: (("close", None), [T("case_clock", (0, 69, 428, 679), {"no_dial"}), T("clock_dial", "face"),
                            T("hatch", "k27", {"open"}, "base"),
                            T("hatch", "k27", (), 27)]),
    141: (("close", None), [T("clock_dial", (0, 19, 604, 604))]),
    142: (("close", None), [T("clock_dial", (0, 19, 604, 604), {"key"}), T("chime_chain", "chain", {"pulled"}, "base"),
                            T("chime_chain", "chain", (), 30)]),
    143: (("close", None), [T("spin8", "p1", (), "base"), T("spin12", "p1", (), "p1"), T("spin4", "p2", (), "p2")]),
    139: (("close", None), [T("tunnel", "tunnel")]),
    100: ("wall", [T("fuse_board", "board"), T("stove", "stove"), T("stovepipe", "pipe")]),
    43: (("close", None), [T("fuse_big", (0, 60, 760, 900))]),
    44: (("close", None), [T("fuse_big", (0, 60, 760, 900), {"on"}), T("lit_signal_lamp", "s115", (), "s115")]),
    45: (("close", None), [T("signal_lamp", "socket")]),
    46: (("close", None), [T("red_glow_wall", (0, 0, 900, 1100)), T("red_digits", (0, 300, 700, 200)),
                           T("signal_lamp", (0, -100, 300, 300), {"lamp", "lit"})]),
    104: (("close", None), [T("stove_big", (0, 0, 700, 900)), T("firebox", "firebox")]),
    105: (("close", None), [T("stove_big", (0, 0, 700, 900), {"lit"})]),
    101: ("wall", [T("stairs_up", "stairs"), T("shelves", "shelves"), T("strongbox", "strongbox"), T("gas_lamp", "lamp")]),
    112: (("close", None), [T("strongbox_open", (0, -40, 760, 560)), T("item1_2", "uvtorch")]),
    113: (("close", None), [T("strongbox_open", (0, -40, 760, 560))]),
    114: (("close", None), [T("shelves", (0, 40, 700, 1000))]),
    106: ("wall", [T("crates", "crates"), T("wine_rack", "rack")]),
    116: (("close", None), [T("crates", (0, 40, 800, 800))]),
    117: (("close", None), [T("wine_rack", (0, 40, 600, 1000))]),
    # the workshop
    47: ("wall", [T("gear_clock", "gearclock"), T("workbench", "bench"), T("clock_box", "clockbox"), T("lathe", "lathe")]),
    49: (("close", None), [T("clock_box_open", (0, 0, 700, 800)), T("piece_a", "piece")]),
    50: (("close", None), [T("clock_box_open", (0, 0, 700, 800))]),
    81: (("close", None), [T("gear_clock_open", (0, 0, 760, 760))]),
    82: (("close", None), [T("four_dials", (0, 0, 760, 900))]),
    61: (("close", 200), [T("bench_tools", (0, 100, 800, 300))]),
    51: ("wall", [T("automaton", "automaton"), T("safe", "safe"), T("gear_shelf", "shelf")]),
    54: (("close", None), [T("automaton_chest", (0, 0, 800, 1100)), T("gear_socket", "socket"),
                           T("set_gear", "s120", (), "s120")]),
    63: (("close", None), [T("automaton_face", (0, 40, 600, 700))]),
    90: (("close", None), [T("hands", (0, -40, 700, 400), {"open"}), T("piece_b", "piece")]),
    91: (("close", None), [T("hands", (0, -40, 700, 400), {"open"})]),
    136: (("close", None), [T("safe_open", (0, 0, 800, 800)), T("item2_2", "gear")]),
    137: (("close", None), [T("safe_open", (0, 0, 800, 800))]),
    52: ("wall", [T("pipes", "pipes"), T("valve", "valve"), T("hoist", "hoist"), T("steel_door", "door", {"open"})]),
    149: (("close", None), [T("valve", "valve")]),
    150: (("close", None), [T("valve", (0, 0, 400, 400), {"turned", "oiled"}), T("pipes", "pipe")]),
    146: (("close", None), [T("socket", "socket"), T("rope", (-300, 160, 200, 700)), T("hook_low", (-300, -300, 300, 200))]),
    147: (("close", None), [T("crank_in_socket", (0, -100, 300, 300)), T("rope", "rope")]),
    66: (("close", None), [T("rope", (0, 100, 300, 900))]),
    53: ("wall", [T("tool_wall", "tools"), T("drawer_cabinet", "drawers"), T("blueprints", "blueprint"),
                  T("stool", "stool")]),
    60: (("close", None), [T("tool_wall", (0, 0, 900, 1000))]),
    77: (("close", 200), [T("pliers", (0, 0, 500, 300))]),
    86: (("close", None), [T("drawer_open", (0, -40, 760, 520)), T("item2_1", "gear")]),
    87: (("close", None), [T("drawer_open", (0, -40, 760, 520)), T("labels", "labels")]),
    71: (("close", None), [T("labels", (0, 40, 800, 400))]),
    57: (("close", None), [T("blueprints", "ink")]),
    102: (("close", None), [T("blueprint_uv", (0, 0, 700, 900))]),
    # the library and upstairs
    115: ("wall", [T("door", "library"), T("door_side", "bedroom"), T("door_side", "bathroom"), T("ladder_up", "ladder")]),
    123: ("wall", [T("bookshelf", (-330, 0, 300, 800)), T("library_door", "enter"),
                   T("secret_cabinet", "k24", {"open"}, "base"), T("secret_cabinet", "k24", (), 24)]),
    118: ("wall", [T("skylight", "skylight"), T("skylight", "s123", {"open"}, "s123"), T("bookshelf", "books"),
                   T("socket", "crank"), T("ladder", "ladder")]),
    107: (("close", None), [T("skylight", (0, 450, 600, 300)), T("socket", "socket")]),
    108: (("close", None), [T("skylight", (0, 450, 600, 300), {"open"}), T("crank_in_socket", (0, -100, 300, 300)),
                            T("moonbeam", (0, -200, 900, 900))]),
    122: (("close", None), [T("shelf_close", (0, 0, 900, 1100)), T("moon_book", "book")]),
    126: (("close", None), [T("moon_book", (0, 0, 800, 600))]),
    128: (("close", None), [T("skylight", "s123"), T("skylight", "s123", {"open"}, "s123")]),
    119: ("wall", [T("secret_cabinet", "cabinet", {"open"}, "base"), T("secret_cabinet", "k23", (), 23),
                   T("lock6_plate", (0, 530, 320, 150)), T("reading_lamp", "lamp")] + lamps(122, 123)),
    103: (("close", None), [T("secret_cabinet", (0, 0, 800, 1000), {"open"}), T("cradle", "cradle")]),
    110: (("close", None), [T("secret_cabinet", (0, 0, 800, 1000), {"open"}), T("cradle", "cradle")]),
    28: (("close", None), [T("watch_bench", (0, 0, 800, 700))]),
    177: ("wall", [T("table", "table"), T("cup", (-80, -95, 70, 70)), T("chair", "chair"), T("calendar", "calendar"),
                   T("glass_door", "glassdoor")]),
    120: ("wall", [T("door", "door"), T("reading_chair", "armchair"), T("dancer", "stand"), T("rug", "rug")]),
    59: (("close", None), [T("dancer_box", (0, 0, 500, 800))]),
    127: (("close", None), [T("reading_chair", (0, 0, 700, 700))]),
    121: ("wall", [T("window_seat", "window"), T("portraits", "portraits"), T("bookstand", "bookstand")]),
    124: (("close", None), [T("window_seat", (0, 0, 800, 900))]),
    125: (("close", None), [T("portraits", (0, 60, 900, 600))]),
    129: (("close", None), [T("ladder", (0, 0, 400, 1100))]),
    130: (("close", None), [T("reading_lamp", (0, 0, 300, 900))]),
    131: (("floor", None), [T("rug", (0, 0, 800, 500))]),
    133: (("close", 100), [T("bookstand", "atlas")]),
    134: (("close", None), [T("star_map", (0, 40, 800, 600))]),
    209: (("close", None), [T("sundial", (0, -20, 500, 600))]),
    175: ("wall", [T("barred_window", "window"), T("sink", "sink"), T("cup", (-90, -75, 80, 80)), T("cupboard", "cupboard")]),
}

# Plain navigation rooms and the closer looks that only decorate: the thing a
# hotspot name stands for, and the subject of each closer look.
BY_SPOT = {
    "table": "nightstand", "pillow": "pillow", "under": "under_dark", "mirror": "mirror", "wardrobe": "wardrobe",
    "door": "door", "window": "barred_window", "picture": "painting", "diary": "diary", "tap": "tap",
    "drain": "sink", "cabinet": "medicine_shut", "oven": "range", "spices": "spice_rack", "sink": "sink",
    "cupboard": "cupboard", "chair": "chair", "calendar": "calendar", "glassdoor": "glass_door",
    "telescope": "telescope", "trunk": "trunk", "horse": "rocking_horse", "hatch": "hatch", "cuckoo": "cuckoo",
    "shelves": "clock_shelf", "pendulum": "pendulum", "eyepiece": "eyepiece", "plants": "pots", "pots": "pots",
    "can": "watering_can", "cage": "bird_cage", "tree": "orange_tree", "bench": "garden_bench",
    "sundial": "sundial", "jar": "jar", "gauge": "gauge", "case": "broken_case",
    "eyes": "eyes", "hand": "hands", "pliers": "pliers", "labels": "labels", "rope": "rope",
}
WALL_EXTRAS = {154: [T("bed", (-100, -230, 560, 400))], 166: [T("bathtub", (0, -250, 700, 300))]}
SUBJECTS = {
    158: "nightstand", 159: "pillow", 160: "under_bed", 161: "mirror", 162: "wardrobe_inside", 163: "barred_window",
    164: "painting", 165: "diary_sketch", 170: "tap", 171: "mirror_fog", 172: "medicine", 173: "drain", 178: "range",
    179: "barred_window", 180: "cup", 181: "cup", 182: "chair", 183: "spice_rack", 184: "cupboard_open",
    185: "calendar", 190: "round_window", 191: "trunk_open", 192: "cuckoo", 193: "clock_shelf", 194: "rocking_horse",
    195: "telescope", 196: "moon", 197: "pendulum", 40: "barometer", 41: "ship", 62: "lathe", 83: "gear_shelf",
    84: "jar", 88: "hands", 89: "eyes", 144: "pipes", 145: "gauge", 148: "stool", 151: "pipes", 92: "stovepipe",
    93: "cobweb", 94: "barrel", 95: "broken_case", 138: "gas_lamp", 202: "pots", 204: "pots",
    205: "watering_can", 206: "bird_cage", 207: "orange_tree", 208: "garden_bench", 210: "sundial_face",
}


# ---- the extra things the table names ---------------------------------------------

def _cabinet_body(s, b, st=()):
    s.rect(Box(b.x, b.top + 12, b.w + 20, 28), "darkwood", rx=4)
    s.rect(Box(b.x, b.y + 14, b.w, b.h - 28), "wood", rx=4)
    s.shadow(b.x, b.bottom, b.w * 0.55, 14, 0.25)


def lock_of(st):
    """The lock number a "lockN" state word names."""
    return next((int(w[4:]) for w in st if w.startswith("lock")), 1)


def _cdoor(s, b, st=()):
    things.compartment_door(s, b, st, lock=lock_of(st))


def _bigdoor(s, b, st=()):
    lock = lock_of(st)
    if "open" in st:
        s.rect(b, "wood", sw=4)
        inner = b.sub(0.5, 0.5, 0.92, 0.86)
        s.rect(inner, "#24160c", sw=3)
        s.rect(inner.sub(0.5, 0.85, 1, 0.3), "#3a2616", stroke="none")
        s.poly([(b.left, b.top), (b.left + b.w * 0.12, b.top + b.h * 0.1), (b.left + b.w * 0.12, b.bottom - b.h * 0.1),
                (b.left, b.bottom)], "lightwood", sw=3)
        return
    s.rect(b, "wood", sw=4)
    d = b.sub(0.5, 0.5, 0.96, 0.9)
    s.rect(d, "lightwood", sw=3, rx=4)
    s.rect(d.sub(0.4, 0.5, 0.7, 0.75), "none", sw=2.5, rx=4)
    things.lock_plate(s, d.sub(0.82, 0.5, 0.24, 0.5), lock)


def _books(s, b, st=()):
    things.shelf_books(s, b, seed=int(b.x) % 7)


def _wall_clock(s, b, st=()):
    s.rect(b, "darkwood", rx=b.w * 0.3)
    clock_face(s, b.x, b.top + b.w * 0.5, b.w * 0.4, hours=12, minutes=0)
    g = b.sub(0.5, 0.7, 0.5, 0.4)
    s.rect(g, "#2a1c12", sw=2.5, rx=g.w * 0.4)
    s.line(g.x, g.top + 6, g.x, g.bottom - 20, stroke="#c9a040", sw=3)
    s.circle(g.x, g.bottom - 16, g.w * 0.25, "brass", sw=2)


def _drawer_front(s, b, st=()):
    s.rect(b, "wood", sw=3)
    s.rect(b.sub(0.5, 0.5, 0.9, 0.7), "lightwood", sw=2.5, rx=4)
    knob(s, b.x, b.y, r=12)


def _compartment(s, b, st=()):
    s.rect(b, "wood", sw=5)
    inner = b.sub(0.5, 0.5, 0.9, 0.9)
    s.rect(inner, "#2a1a10", sw=3)
    s.rect(inner.sub(0.5, 0.85, 1, 0.3), "#3e2818", stroke="none")
    s.glow(inner.x, inner.top + 60, inner.w * 0.5, "glow", 0.25)


def _drawer_open(s, b, st=()):
    s.poly([(b.left, b.top), (b.right, b.top), (b.right - b.w * 0.06, b.bottom - b.h * 0.2),
            (b.left + b.w * 0.06, b.bottom - b.h * 0.2)], "#3a2414", sw=4)
    s.rect(b.sub(0.5, 0.9, 1.02, 0.2), "lightwood", sw=4)
    knob(s, *b.at(0.5, 0.9), r=14)


def _letter_sketch(s, b, st=()):
    things.letter(s, b)


def _globe_stand(s, b, st=()):
    """The globe on view 4: its sphere sits where Kesi 7 lies."""
    things.globe(s, b, st)


def _globe_big(s, b, st=()):
    things.globe(s, sphere_box(b), {"sphere"} | set(st))


def _portrait_watch(s, b, st=()):
    things.portrait(s, b)
    watch_drawing(s, b.sub(0.5, 0.82, 0.3, 0.3), face_only=True)


def _wardrobe_inside(s, b, st=()):
    s.rect(b, "wood", sw=5)
    inner = b.sub(0.5, 0.5, 0.9, 0.94)
    s.rect(inner, "#3a2414", sw=3)
    s.line(inner.left, inner.top + 80, inner.right, inner.top + 80, stroke="#8d96a2", sw=8)
    for k, c in enumerate(("#4a5a6a", "#6a3a2a", "#3a4a3a")):
        x = inner.left + inner.w * (0.2 + 0.15 * k)
        s.path(f"M{x},{inner.top + 80} l-60,60 v300 h120 v-300 z", fill=c, sw=3)
    s.rect(Box(inner.x, inner.y + inner.h * 0.18, inner.w, 20), "lightwood", sw=3)
    s.rect(Box(inner.x + inner.w * 0.25, inner.y + inner.h * 0.3, inner.w * 0.3, inner.h * 0.2), "#d8c8a0", sw=3)


def _under_dark(s, b, st=()):
    s.rect(b, "#0c0806", stroke="none", rx=20, opacity=0.85)


def _shelf_close(s, b, st=()):
    things.bookshelf(s, b, shelves=3, seed=5)


def _rug_gears(s, b, st=()):
    things.rug(s, b)
    for fx, fy, r in ((0.35, 0.5, 0.12), (0.58, 0.42, 0.09), (0.62, 0.64, 0.07)):
        gear_shape(s, *b.at(fx, fy), b.w * r, 10, fill="#d8a860", sw=2.5)


def _barred_window(s, b, st=()):
    s.rect(b.grow(14), "darkwood", rx=4)
    s.rect(b, "night", sw=3)
    s.circle(*b.at(0.7, 0.25), b.w * 0.08, "#f8f0c8", stroke="none")
    for k in range(1, 5):
        s.line(b.left + b.w * k / 5, b.top, b.left + b.w * k / 5, b.bottom, stroke="#2a2a2a", sw=10)
    s.line(b.left, b.y, b.right, b.y, stroke="#2a2a2a", sw=10)


def _latch(s, b, st=()):
    if "open" in st:
        s.rect(b.sub(0.5, 0.3, 0.6, 0.3), "iron", sw=2.5, rx=4)
        s.rect(b.sub(0.5, 0.8, 0.3, 0.25), "iron", sw=2.5, rx=4)
        return
    s.rect(b.sub(0.5, 0.5, 0.7, 0.8), "iron", sw=3, rx=6)
    s.circle(*b.at(0.5, 0.55), min(b.w, b.h) * 0.12, "#111", stroke="none")


def _raised_door(s, b, st=()):
    for k in range(3):
        s.rect(Box(b.x, b.bottom - 22 - (2 - k) * 44, b.w * (0.8 + 0.1 * k), 44), "stone", sw=3)
    things.door(s, b.sub(0.5, 0.37, 0.8, 0.72))


def _steel_door(s, b, st=()):
    things.electric_door(s, b.sub(0.5, 0.5, 0.9, 0.96), st)


def _lever_plate(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.8, 0.9), "iron", rx=20)
    s.rect(b.sub(0.5, 0.5, 0.16, 0.6), "#111", sw=2, rx=8)


def _lever_arm(s, b, st=()):
    up = "up" in st
    tip = (b.x, b.top + b.h * 0.1) if up else (b.x, b.bottom - b.h * 0.1)
    px, py = (b.x, b.bottom - b.h * 0.1) if up else (b.x, b.top + b.h * 0.1)
    s.line(px, py, tip[0], tip[1], sw=26)
    s.line(px, py, tip[0], tip[1], stroke="#9aa4ae", sw=14)
    s.circle(tip[0], tip[1], b.w * 0.15, "red", sw=4)
    s.circle(px, py, b.w * 0.1, "steel", sw=3)


def _workshop_beyond(s, b, st=()):
    s.rect(b, "#3a2a20", sw=5)
    s.glow(b.x, b.y, b.w * 0.6, "glow", 0.5)
    things.workbench(s, b.sub(0.5, 0.75, 0.8, 0.35))
    gear_shape(s, *b.at(0.7, 0.3), b.w * 0.1, 10)


def _coat(s, b, st=()):
    s.path(f"M{b.x - b.w * 0.15},{b.top} C{b.left},{b.top + b.h * 0.1} {b.left},{b.bottom} {b.left + b.w * 0.1},{b.bottom} "
           f"H{b.right - b.w * 0.1} C{b.right},{b.bottom} {b.right},{b.top + b.h * 0.1} {b.x + b.w * 0.15},{b.top} Z",
           fill="#4a5a6a", sw=4)
    s.line(b.x, b.top + b.h * 0.1, b.x, b.bottom, stroke="#2a3a4a", sw=4)
    s.rect(b.sub(0.5, 0.66, 0.5, 0.14), "#3a4a5a", sw=3, rx=6)
    for fy in (0.3, 0.45, 0.6):
        s.circle(*b.at(0.44, fy), 10, "brass", sw=2)


def _photo_wife(s, b, st=()):
    things.portrait(s, b, woman=True)


def _chest_big(s, b, st=()):
    things.chest(s, b)


def _chest_open(s, b, st=()):
    things.chest(s, b, {"open"})
    s.rect(b.sub(0.5, 0.62, 0.86, 0.5), "#2a1a10", sw=3)


def _alcove_dark(s, b, st=()):
    things.photo_alcove(s, b)
    s.rect(b.sub(0.42, 0.64, 0.5, 0.24), "#000000", stroke="none", opacity=0.35)


def _door_wood(s, b, st=()):
    s.rect(b, "darkwood", sw=4)
    for k in range(1, 6):
        s.line(b.left + b.w * k / 6, b.top, b.left + b.w * k / 6, b.bottom, stroke="#3a2414", sw=4)


def _front_door_open(s, b, st=()):
    things.front_door(s, b, {"open"})


def _stairs_view(lit):
    def bg(s, style):
        wallpaper(s, STYLES["Hall"])
        floor(s, STYLES["Hall"])
        things.stairs(s, Box(0, 60, 760, 1100), down=True, dark=not lit)
        if not lit:
            dark(s, 0.5)
        else:
            s.glow(-200, 100, 700, "glow", 0.5)
    return bg


def _beam(s, b, st=()):
    s.poly([(b.left + b.w * 0.3, b.top), (b.right - b.w * 0.3, b.top), (b.right, b.bottom), (b.left, b.bottom)],
           "#fff3b0", stroke="none", opacity=0.4)


def _way_down(s, b, st=()):
    """A brass chevron on a dark plate pointing into the picture, as the side arrows are drawn: the way on,
    down the lit stairs (the arrow at the bottom edge goes back)."""
    s.rect(b.sub(0.5, 0.53, 0.92, 0.9), "#000000", stroke="none", rx=40, opacity=0.35)
    s.rect(b.sub(0.5, 0.5, 0.9, 0.87), "#2c2218", stroke="#c9a040", sw=5, rx=40)
    s.poly([(b.x - b.w * 0.19, b.y + b.h * 0.28), (b.x, b.y - b.h * 0.22), (b.x + b.w * 0.19, b.y + b.h * 0.28),
            (b.x, b.y + b.h * 0.16)], "brass", sw=4)


def _fuse_big(s, b, st=()):
    things.fuse_board(s, b, st)


def _red_glow_wall(s, b, st=()):
    s.rect(b, "redglow", stroke="none", opacity=0.6)


def _stove_big(s, b, st=()):
    things.stove(s, b, st)


def _firebox(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.8, 0.7), "#141416", sw=4, rx=12)
    for k in range(4):
        s.line(*b.at(0.2 + k * 0.2, 0.8), *b.at(0.25 + k * 0.2, 0.6), stroke="#6a4a30", sw=10)


def _stovepipe(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.3, 1), "iron", sw=3)
    for fy in (0.2, 0.6):
        s.rect(b.sub(0.5, fy, 0.36, 0.05), "#33363c", sw=2)


def _strongbox_open(s, b, st=()):
    things.strongbox(s, b, {"open"})


def _clock_box_open(s, b, st=()):
    things.clock_lock_box(s, b, {"open"})


def _bench_tools(s, b, st=()):
    for k, fx in enumerate((0.2, 0.4, 0.6)):
        s.rect(b.sub(fx, 0.5, 0.04, 0.7), "steel", sw=2.5)
    s.circle(*b.at(0.82, 0.45), b.h * 0.25, "glass", sw=4)
    s.rect(b.sub(0.82, 0.85, 0.05, 0.3), "darkwood", sw=3)


def _gear_shelf(s, b, st=()):
    s.rect(b.sub(0.5, 0.9, 1, 0.1), "wood", sw=3)
    for k in range(3):
        j = b.sub(0.2 + 0.3 * k, 0.5, 0.22, 0.7)
        s.rect(j, "glass", sw=3, rx=10, opacity=0.9)
        gear_shape(s, j.x, j.y + j.h * 0.1, j.w * 0.3, 8, fill="brass", sw=2)


def _automaton_chest(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.8, 0.9), "brass", rx=80)
    for k in range(6):
        s.line(*b.at(0.18, 0.15 + 0.14 * k), *b.at(0.82, 0.15 + 0.14 * k), stroke="#a97a25", sw=4)
    s.circle(*b.at(0.5, 0.1), b.w * 0.14, "brass", sw=3)


def _automaton_face(s, b, st=()):
    s.rect(b, "brass", rx=b.w * 0.3)
    for fx in (0.3, 0.7):
        s.circle(*b.at(fx, 0.4), b.w * 0.1, "glass", sw=3)
        s.circle(*b.at(fx, 0.4), b.w * 0.04, "#2a3a4a", stroke="none")
    s.rect(b.sub(0.5, 0.72, 0.4, 0.06), "#6a4a18", stroke="none", rx=6)
    s.circle(*b.at(0.2, 0.62), b.w * 0.05, "#e08a7a", stroke="none", opacity=0.7)
    s.circle(*b.at(0.8, 0.62), b.w * 0.05, "#e08a7a", stroke="none", opacity=0.7)


def _hands(s, b, st=()):
    for side in (-1, 1):
        s.path(f"M{b.x + side * b.w * 0.5},{b.top} Q{b.x + side * b.w * 0.4},{b.bottom} {b.x + side * b.w * 0.05},{b.bottom - b.h * 0.1}",
               fill="brass", sw=4)
    s.ellipse(b.x, b.bottom - b.h * 0.15, b.w * 0.35, b.h * 0.12, "#a97a25", sw=3)


def _safe_open(s, b, st=()):
    things.safe(s, b, {"open"})


def _hook_low(s, b, st=()):
    s.line(b.x, b.top, b.x, b.top + 20, stroke="#6c6f76", sw=6)
    s.path(f"M{b.x},{b.top + 20} v{b.h * 0.4} a{b.w * 0.15},{b.w * 0.15} 0 1 1 {-b.w * 0.3},0", stroke=INK, sw=10)


def _rope(s, b, st=()):
    s.circle(b.x, b.top + b.w * 0.3, b.w * 0.3, "steel", sw=4)
    s.circle(b.x, b.top + b.w * 0.3, b.w * 0.08, INK, stroke="none")
    s.line(b.x - b.w * 0.28, b.top + b.w * 0.3, b.x - b.w * 0.28, b.bottom, stroke="#b08850", sw=10)
    s.line(b.x + b.w * 0.28, b.top + b.w * 0.3, b.x + b.w * 0.28, b.bottom, stroke="#b08850", sw=10)


def _pliers(s, b, st=()):
    s.line(*b.at(0.1, 0.4), *b.at(0.9, 0.55), sw=16)
    s.line(*b.at(0.1, 0.6), *b.at(0.9, 0.45), sw=16)
    s.line(*b.at(0.5, 0.4), *b.at(0.9, 0.55), stroke="#a6443a", sw=8)
    s.circle(*b.at(0.45, 0.5), 12, "steel", sw=3)


def _labels(s, b, st=()):
    for k in range(4):
        p = b.sub(0.14 + 0.24 * k, 0.5, 0.2, 0.6)
        s.rect(p, "paper", sw=3)
        if k % 2:
            gear_shape(s, p.x, p.y, p.w * 0.3, 8, fill="#d8c8a0", sw=2)
        else:
            s.path(f"M{p.left + 10},{p.y} q10,-20 20,0 t20,0 t20,0 t20,0", stroke=INK, sw=3)


def _door_side(s, b, st=()):
    things.door(s, b.sub(0.5, 0.5, 0.9, 1), fill="lightwood")


def _ladder_up(s, b, st=()):
    s.rect(b, "#2a1a10", sw=4)
    things.ladder(s, b.sub(0.5, 0.5, 0.5, 1.0))


def _library_door(s, b, st=()):
    s.rect(b, "#2a3a2c", sw=4)
    things.bookshelf(s, b.sub(0.5, 0.45, 0.8, 0.7), shelves=3)
    s.rect(b.sub(0.5, 0.92, 1, 0.16), "#6a4426", stroke="none")


def _reading_lamp(s, b, st=()):
    s.line(b.x, b.top + b.h * 0.3, b.x, b.bottom - 10, stroke=INK, sw=10)
    s.ellipse(b.x, b.bottom - 10, b.w * 0.4, 12, "brass", sw=3)
    s.path(f"M{b.left},{b.top + b.h * 0.3} L{b.left + b.w * 0.2},{b.top} H{b.right - b.w * 0.2} L{b.right},{b.top + b.h * 0.3} Z",
           fill="#e8d8a8", sw=3)


def _dancer(s, b, st=()):
    things.dancer_stand(s, b)


def _pillow(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.9, 0.6), "#f8f4ec", sw=3, rx=40)


def _medicine_shut(s, b, st=()):
    s.rect(b, "#e8e4dc", sw=3, rx=4)
    s.rect(b.sub(0.5, 0.45, 0.8, 0.7), "glass", sw=2.5)


def _chair(s, b, st=()):
    s.rect(b.sub(0.5, 0.3, 0.7, 0.5), "wood", sw=3, rx=10)
    s.rect(b.sub(0.5, 0.6, 0.9, 0.1), "lightwood", sw=3)
    things.legs(s, b.sub(0.5, 0.8, 0.9, 0.4), b.at(0.5, 0.65)[1])


def _glass_door(s, b, st=()):
    """The garden door: up two steps, as the hall's kitchen door is, glazed onto the conservatory's green."""
    for k in range(2):
        s.rect(Box(b.x, b.bottom - 22 - (1 - k) * 44, b.w * (0.85 + 0.15 * k), 44), "stone", sw=3)
    door = b.sub(0.5, 0.4, 0.8, 0.78)
    s.rect(door, "darkwood", sw=4)
    glass = door.sub(0.5, 0.36, 0.76, 0.56)
    s.rect(glass, "#3e6a44", sw=3)
    s.line(glass.x, glass.top, glass.x, glass.bottom, stroke="#5e3c22", sw=6)
    s.line(glass.left, glass.y, glass.right, glass.y, stroke="#5e3c22", sw=6)
    s.rect(glass, "glass", stroke="none", opacity=0.3)
    knob(s, door.right - door.w * 0.14, door.y + door.h * 0.12, r=10)


def _garden_bench(s, b, st=()):
    s.rect(b.sub(0.5, 0.45, 1, 0.12), "lightwood", sw=3)
    s.rect(b.sub(0.5, 0.2, 1, 0.1), "lightwood", sw=3)
    things.legs(s, b.sub(0.5, 0.75, 1, 0.5), b.at(0.5, 0.5)[1])
    s.rect(b.sub(0.3, 0.36, 0.3, 0.06), "paper", sw=2)


def _broken_case(s, b, st=()):
    s.rect(b.sub(0.5, 0.8, 1, 0.3), "#d8b878", stroke="none")
    s.group(f"rotate(-20 {b.x} {b.y})")
    things.case_clock(s, b.sub(0.5, 0.45, 0.35, 0.8))
    s.end()
    for k in range(20):
        s.line(*b.at((k * 37 % 100) / 100, 0.7 + (k % 5) / 20), *b.at((k * 37 % 100) / 100 + 0.08, 0.68 + (k % 3) / 20),
               stroke="#e8c880", sw=3)


def _eyes(s, b, st=()):
    for fx in (0.28, 0.72):
        s.circle(*b.at(fx, 0.5), b.h * 0.4, "glass", sw=4)
        s.circle(*b.at(fx, 0.5), b.h * 0.15, "#2a3a4a", stroke="none")


def _tap(s, b, st=()):
    s.path(f"M{b.x - 100},{b.y - 100} h100 v140", stroke="#8d96a2", sw=30)
    s.ellipse(b.x, b.y + 80, 14, 22, "#8ac8f0", sw=2)


def _mirror_fog(s, b, st=()):
    things.mirror(s, b)
    s.ellipse(b.x, b.y, b.w * 0.45, b.h * 0.45, "#ffffff", stroke="none", opacity=0.5)


def _drain(s, b, st=()):
    s.ellipse(b.x, b.y, b.w * 0.45, b.h * 0.3, "#d8dcd8", sw=4)
    s.circle(b.x, b.y, b.w * 0.12, "steel", sw=3)


def _cupboard_open(s, b, st=()):
    s.rect(b, "lightwood", sw=4)
    for r in range(3):
        s.rect(b.sub(0.5, 0.3 + 0.3 * r, 0.9, 0.03), "wood", sw=2)
        for k in range(4):
            s.ellipse(*b.at(0.2 + 0.2 * k, 0.22 + 0.3 * r), b.w * 0.08, b.h * 0.06, "#f4f2ee", sw=2.5)


def _round_window(s, b, st=()):
    s.circle(b.x, b.y, min(b.w, b.h) * 0.48, "darkwood", sw=4)
    s.circle(b.x, b.y, min(b.w, b.h) * 0.4, "night", sw=3)
    for k in range(14):
        s.circle(b.x + ((k * 37) % 60 - 30) * b.w / 150, b.y + ((k * 53) % 60 - 30) * b.h / 150, 3, "#fff8d0",
                 stroke="none")


def _trunk_open(s, b, st=()):
    things.chest(s, b, {"open"})
    s.path(f"M{b.at(0.2, 0.45)[0]},{b.at(0.2, 0.45)[1]} q{b.w * 0.3},{-b.h * 0.15} {b.w * 0.6},0", fill="#8a6a9a", sw=3)


def _eyepiece(s, b, st=()):
    s.circle(b.x, b.y, min(b.w, b.h) * 0.4, "brass", sw=4)
    s.circle(b.x, b.y, min(b.w, b.h) * 0.25, "#111", sw=3)


def _under_bed(s, b, st=()):
    s.rect(b, "#1a1210", stroke="none")
    s.ellipse(*b.at(0.6, 0.7), b.w * 0.15, b.h * 0.08, "#8a3a4a", sw=3)


def _diary_sketch(s, b, st=()):
    things.diary(s, b)


def _medicine(s, b, st=()):
    things.medicine_cabinet(s, b)


THINGS.update({
    "cabinet_body": _cabinet_body, "cdoor": _cdoor, "bigdoor": _bigdoor, "books": _books, "wall_clock": _wall_clock,
    "drawer_front": _drawer_front, "compartment": _compartment, "drawer_open": _drawer_open,
    "letter_sketch": _letter_sketch, "globe_stand": _globe_stand, "globe_big": _globe_big,
    "portrait_watch": _portrait_watch, "wardrobe_inside": _wardrobe_inside, "under_dark": _under_dark,
    "shelf_close": _shelf_close, "rug_gears": _rug_gears, "barred_window": _barred_window, "latch": _latch,
    "raised_door": _raised_door, "steel_door": _steel_door, "lever_plate": _lever_plate, "lever_arm": _lever_arm,
    "workshop_beyond": _workshop_beyond, "coat": _coat, "photo_wife": _photo_wife, "chest_big": _chest_big,
    "chest_open": _chest_open, "alcove_dark": _alcove_dark, "alcove_lit": alcove_close(True), "door_wood": _door_wood,
    "plate0": brass_plate_thing(set()), "plate1": brass_plate_thing({"one"}), "front_door_open": _front_door_open,
    "beam": _beam, "way_down": _way_down, "spin8": spinning_face(8), "spin12": spinning_face(12),
    "spin4": spinning_face(4), "fuse_big": _fuse_big, "red_glow_wall": _red_glow_wall, "stove_big": _stove_big,
    "firebox": _firebox, "stovepipe": _stovepipe, "strongbox_open": _strongbox_open, "clock_box_open": _clock_box_open,
    "bench_tools": _bench_tools, "gear_shelf": _gear_shelf, "automaton_chest": _automaton_chest,
    "automaton_face": _automaton_face, "hands": _hands, "safe_open": _safe_open, "hook_low": _hook_low,
    "rope": _rope, "pliers": _pliers, "labels": _labels, "door_side": _door_side, "ladder_up": _ladder_up,
    "library_door": _library_door, "reading_lamp": _reading_lamp, "dancer": _dancer,
    "pillow": _pillow, "medicine_shut": _medicine_shut, "chair": _chair,
    "glass_door": _glass_door, "garden_bench": _garden_bench,
    "broken_case": _broken_case, "eyes": _eyes, "tap": _tap, "mirror_fog": _mirror_fog, "drain": _drain,
    "cupboard_open": _cupboard_open, "round_window": _round_window, "trunk_open": _trunk_open,
    "eyepiece": _eyepiece, "under_bed": _under_bed, "diary_sketch": _diary_sketch, "medicine": _medicine,
})


# ---- composing ---------------------------------------------------------------------

def rect_of(place, where):
    if isinstance(where, tuple):
        return where
    if where[0] in "kps" and where[1:].isdigit():
        table = {"k": place.kesi, "p": place.panels, "s": place.shown}[where[0]]
        for o in table:
            if o.number == int(where[1:]):
                return o.rect
        raise RoomError(f"view {place.name}: the drawing names {where}, which the room description does not have")
    for spot in place.spots:
        if spot.name == where:
            return spot.rect
    raise RoomError(f"view {place.name}: the drawing names the hotspot \"{where}\", which the room description does not have")


# Things on a lock's face besides its dials: lock 8's pressure lamp, lit until the valve is eased, and
# the lamps of the plates that say what a lock needs besides its code.
LOCK_THINGS = {135: [T("pressure_lamp", "k28", {"lit"}, 28), T("pressure_lamp", "k28", (), "base")] + lamps(125, 126),
               109: lamps(122, 123), 48: lamps(104)}


def composition(place, model):
    """(background, entries) for a view, from the table or from its hotspots."""
    n = place.name
    if n in ART:
        return ART[n]
    if place.lock:
        return ("lock", LOCK_THINGS.get(n, []))
    entries = [T(BY_SPOT[s.name], s.name) for s in place.spots if s.name in BY_SPOT]
    if model.room_of(n).name:
        return ("wall", WALL_EXTRAS.get(n, []) + entries)
    subject = SUBJECTS.get(n)
    if subject:
        return (("close", None), [T(subject, (0, 40, 700, 800))] + entries)
    return (("close", None), entries)


def background(s, bg, style, name):
    if callable(bg):
        bg(s, style)
    elif bg == "wall":
        wall_view(s, style, name)
    elif bg == "floor":
        floor(s, style, top=-H / 2)
        s.rect(Box(0, 0, W, H), "vignette", stroke="none", opacity=0.6)
    elif bg in ("stairs_dark", "stairs_lit"):
        _stairs_view(bg == "stairs_lit")(s, style)
    elif bg == "lock":
        close_view(s, style)
    else:
        close_view(s, style, bg[1] if isinstance(bg, tuple) else None)


def draw_entries(s, place, entries, keep):
    """Draws the entries `keep` lets through; yields each with its drawn box
    as a room rectangle (x, y, w, h), or None when it drew nothing."""
    for thing, where, states, layer in entries:
        if not keep(layer):
            continue
        s.measure()
        THINGS[thing](s, room_rect(*rect_of(place, where)), states)
        box = s.measure()
        yield (thing, where, layer, box and ((box[0] + box[2]) / 2, -(box[1] + box[3]) / 2, box[2] - box[0],
                                             box[3] - box[1]))


def measured_entries(place, model):
    """Every entry of a view or close-up, each layer included, with its drawn box."""
    entries = composition(place, model)[1] if isinstance(place.name, int) else close_up_entries(place)
    size = (W, H) if isinstance(place.name, int) else room_model.CLOSE_UP_SIZE
    return list(draw_entries(Svg(*size), place, entries, lambda layer: True))


LOCK_BODY = {1: "brass", 2: "darkwood", 3: "darkwood", 4: "darkwood", 5: "#5a6a5a", 6: "wood", 7: "iron", 8: "#3e4a44"}


def turn_arrow(s, x, y, r, clockwise, color, sw):
    """Three quarters of a circle round (x, y) ending in an arrowhead, turning the way it says."""
    sign = 1 if clockwise else -1  # SVG angles grow clockwise on screen
    start = math.radians(-90 - sign * 45)
    end = start + sign * math.radians(270)
    x0, y0 = x + r * math.cos(start), y + r * math.sin(start)
    x1, y1 = x + r * math.cos(end), y + r * math.sin(end)
    s.path(f"M{x0:.1f},{y0:.1f} A{r:.1f},{r:.1f} 0 1 {1 if clockwise else 0} {x1:.1f},{y1:.1f}", stroke=color, sw=sw)
    tx, ty = -math.sin(end) * sign, math.cos(end) * sign  # the way the arc runs at its end
    nx, ny = math.cos(end), math.sin(end)
    head = sw * 2.2
    s.poly([(x1 + tx * head, y1 + ty * head), (x1 + nx * head * 0.8, y1 + ny * head * 0.8),
            (x1 - nx * head * 0.8, y1 - ny * head * 0.8)], color, stroke="none")


def lock_face(s, place):
    """A lock seen close: its plate, a socket behind every dial and the answer
    button's place; the dials and the button draw themselves on top."""
    n = place.lock.number
    rects = room_model.dial_rects(len(place.lock.answer))
    xs = [r[0] for r in rects]
    ys = [r[1] for r in rects]
    plate = room_rect((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2 - 60, min(1000, max(xs) - min(xs) + 380),
                      max(ys) - min(ys) + 560)
    s.rect(plate.grow(30), "#00000055", stroke="none", rx=60)
    s.rect(plate, LOCK_BODY[n], sw=6, rx=50)
    s.rect(plate.grow(-24), "none", stroke="#f6dc8a" if n != 1 else "#a97a25", sw=4, rx=36, opacity=0.7)
    for r in rects:
        b = room_rect(*r)
        s.circle(b.x, b.y, b.w * 0.56, "#1a1008", sw=4, opacity=0.9)
    for fx in (0.06, 0.94):
        for fy in (0.06, 0.94):
            s.circle(*plate.at(fx, fy), 10, "brass", sw=2.5)
    a = room_rect(*room_model.ANSWER)
    s.rect(a.grow(16), "#1a1008", stroke="none", rx=40, opacity=0.7)
    dials_top = max(y + r[3] / 2 for y, r in zip(ys, rects))
    clue = room_rect(0, max(470, dials_top + 110), 420, 140)
    below = [room_rect(x, y - r[3] / 2 - 70, 110, 110) for x, y, r in zip(xs, ys, rects)]
    if n in CONDITIONS:
        condition_plate(n)(s, clue)
    if n == 4:
        # the first dial sets the short hand, the second the long one
        for k, b in enumerate(below):
            clock_face(s, b.x, b.y, b.w * 0.45, hours=None if k else 0, minutes=0 if k else None, ticks=False,
                       hand=INK)
    elif n == 7:
        # a compass rose: the dials are compass needles, gold turning one way and silver the other;
        # they are numbered as the gear clock's sub-dials are
        r = clue.h * 0.48
        s.circle(clue.x, clue.y, r, "brass", sw=3)
        s.poly(star(4, clue.x, clue.y, r * 0.9, 0.3), "#f4ecd0", sw=2)
        # dials 1 and 3 step round against the clock, 2 and 4 with it: an arrow round each number says which
        for k, b in enumerate(below):
            s.text(b.x, b.y, str(k + 1), b.h * 0.8, fill="#f4ecd0", family="DejaVu Sans")
            turn_arrow(s, b.x, b.y, b.w * 0.62, clockwise=k % 2 == 1, color="#f4ecd0", sw=8)
    elif n == 3:
        # every symbol the dials turn through, in the dials' order
        # wide enough that the sun's rays and the lightning at its ends stay inside it
        strip = Box(0, clue.y, 980, 130)
        s.rect(strip, "night", rx=20, sw=3)
        for k in range(9):
            sky_symbol(s, strip.left + strip.w * (k + 0.5) / 9, strip.y, strip.h * 0.3, k)


def draw_place(place, model, keep, crop=None, clear=False):
    """The SVG of a view or close-up, with the things `keep` lets through;
    cut to the room rectangle `crop` if given; with no background if `clear`."""
    is_view = isinstance(place.name, int)
    size = (W, H) if is_view else room_model.CLOSE_UP_SIZE
    s = Svg(*size)
    if is_view:
        name = room_name(model, place.name)
        style = STYLES[name]
        bg, entries = composition(place, model)
        if not clear:
            background(s, bg, style, name)
            if place.lock:
                lock_face(s, place)
    else:
        entries = close_up_entries(place)
        if not clear:
            close_up_background(s)
    list(draw_entries(s, place, entries, keep))
    if not clear and is_view and name == "Cellar" and place.name not in (46,):
        dark(s, 0.25)
    if crop:
        x, y, w, h = crop
        s.w, s.h = w, h
        s.view = (x - w / 2, -y - h / 2, w, h)
    return s


# ---- close-ups ----------------------------------------------------------------------

def close_up_background(s):
    w, h = room_model.CLOSE_UP_SIZE
    s.rect(Box(0, 0, w, h), "#1e1410", stroke="none")
    s.rect(Box(0, 0, w - 40, h - 40), "#6a2a30", stroke="#c9a040", sw=8, rx=30)
    s.glow(0, -60, 620, "glow", 0.3)
    s.rect(Box(0, 0, w - 40, h - 40), "vignette", stroke="none", opacity=0.5, rx=30)


CENTRE = (0, 60, 860, 860)

CLOSE_UPS = {
    "1_1": [T("item1_1", CENTRE)], "1_2": [T("item1_2", CENTRE)],
    "1_3": [T("maker_mark", (0, 40, 560, 560))],
    "2_1": [T("item2_1", CENTRE)], "2_2": [T("item2_2", CENTRE)], "2_3": [T("gear_teeth", (0, 40, 800, 800))],
    "3_1": [T("item3_1", CENTRE)], "3_2": [T("item3_2", CENTRE)], "3_3": [T("tower_label", (0, 40, 600, 700))],
    "4_1": [T("item4_1", CENTRE)], "4_2": [T("item4_2", CENTRE)], "4_3": [T("bulb_base", (0, 40, 500, 700))],
    "5_1": [T("item5_1", CENTRE)], "5_2": [T("item5_2", CENTRE)], "5_3": [T("oil_label", (0, 40, 600, 600))],
    "6_1": [T("item6_1", CENTRE)], "6_2": [T("grip", (0, 40, 700, 400))], "6_3": [T("square_end", (0, 40, 500, 500))],
    "7_1": [T("item7_1", CENTRE)], "7_2": [T("item7_2", (0, 60, 900, 500))],
    "7_3": [T("key_engraving", (0, 40, 700, 500))],
    "8_1": [T("item8_1", CENTRE)], "8_2": [T("key_bow", (0, 60, 700, 600))], "8_3": [T("key_shaft", (0, 40, 300, 800))],
    "8_4": [T("bow_engraving", (0, 40, 600, 700))],
    "9_1": [T("watch_running", "k1"), T("watch_stopped", "k1", (), 1), T("turn_over", "back")],
    "9_2": [T("watch_back", (0, 0, 800, 800)), T("clock_first", (0, 470, 620, 140))], "9_3": [T("chain", (0, 40, 700, 800))],
    "9_4": [T("watch_back_key", (0, 0, 800, 800))],
    "10_1": [T("music_box_closed", (-60, 60, 800, 900))],
    "10_2": [T("music_box_open", (0, 40, 800, 700)), T("red_bulb_in_box", "bulb")],
    "10_3": [T("music_box_open", (0, 40, 800, 700))], "10_4": [T("box_bottom", (0, 0, 800, 600))],
    "10_5": [T("lid_painting", (0, 40, 700, 800))], "10_6": [T("comb_drum", (0, 40, 800, 500))],
    "10_7": [T("box_wall", (-280, 0, 240, 480)), T("box_crank", (0, 0, 400, 400), {"rusty"})],
    "10_8": [T("box_wall", (-280, 0, 240, 480)), T("box_crank", (0, 0, 400, 400))],
    "10_9": [T("box_side", (0, 40, 800, 500))], "10_10": [T("box_side", (0, 40, 800, 500), {"right"})],
    "10_11": [T("box_side", (0, 40, 800, 500), {"back"})], "10_12": [T("heart_label", (0, 0, 500, 400))],
}


def close_up_entries(place):
    entries = list(CLOSE_UPS.get(place.name, []))
    for spot in place.spots:
        if room_model.is_close_up(spot.action):
            entries.append(T("detail", spot.name))
    return entries


def _turn_over(s, b, st=()):
    """A plaque with a curved arrow: turn the thing over."""
    r = min(b.w, b.h) * 0.42
    s.circle(b.x, b.y + 4, r, "#000000", stroke="none", opacity=0.3)
    s.circle(b.x, b.y, r, "brass", sw=4)
    s.path(f"M{b.x - r * 0.5},{b.y + r * 0.2} A{r * 0.5},{r * 0.5} 0 1 1 {b.x + r * 0.45},{b.y + r * 0.25}", stroke=INK, sw=7)
    s.poly([(b.x + r * 0.25, b.y + r * 0.1), (b.x + r * 0.6, b.y + r * 0.05), (b.x + r * 0.5, b.y + r * 0.45)], INK, sw=2)


def _maker_mark(s, b, st=()):
    torch_drawing(s, Box(b.x, b.y, b.w * 1.6, b.h * 0.9))
    s.circle(b.x - b.w * 0.2, b.y, b.h * 0.14, "#f6ecd0", sw=3)
    clock_face(s, b.x - b.w * 0.2, b.y, b.h * 0.11, hours=12, minutes=0, ticks=False)   # a maker's mark, not a time to read


def _gear_teeth(s, b, st=()):
    """The brass gear closer: its nine teeth, the same gear as in the bar, whole inside the frame."""
    gear_shape(s, b.x, b.y, min(b.w, b.h) * 0.47, 9, sw=6)


def _tower_label(s, b, st=()):
    s.rect(b, "#2f5a8c", sw=5, rx=10)
    t = b.sub(0.5, 0.55, 0.3, 0.7)
    s.rect(t, "#f4ecd0", sw=4)
    s.poly([(t.left - 10, t.top), (t.x, t.top - t.h * 0.25), (t.right + 10, t.top)], "red", sw=4)
    clock_face(s, t.x, t.top + t.w * 0.5, t.w * 0.35)


def _bulb_base(s, b, st=()):
    bulb(s, b.x, b.bottom, b.h * 0.9, "red")


def _oil_label(s, b, st=()):
    s.rect(b, "#f4ecd0", sw=5, rx=16)
    s.path(f"M{b.x - b.w * 0.15},{b.y - b.h * 0.3} c{b.w * 0.1},{b.h * 0.2} {b.w * 0.2},{b.h * 0.3} 0,{b.h * 0.45} "
           f"c{-b.w * 0.2},{-b.h * 0.15} {-b.w * 0.1},{-b.h * 0.25} 0,{-b.h * 0.45} Z", fill="#d8a830", sw=4)
    gear_shape(s, b.x + b.w * 0.2, b.y + b.h * 0.1, b.w * 0.16, 10, sw=3)


def _grip(s, b, st=()):
    s.rect(b.sub(0.55, 0.5, 0.8, 0.5), "wood", sw=5, rx=60)
    for k in range(5):
        s.line(*b.at(0.25 + 0.12 * k, 0.28), *b.at(0.25 + 0.12 * k, 0.72), stroke="#6a4428", sw=4)
    s.rect(b.sub(0.08, 0.5, 0.16, 0.2), "iron", sw=4)


def _square_end(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.7, 0.7), "iron", sw=5, rx=20)
    s.rect(b.sub(0.5, 0.5, 0.3, 0.3), "#1a1a1a", sw=4)


def _key_engraving(s, b, st=()):
    key_half(s, b, "A")
    d = b.sub(0.3, 0.5, 0.1, 0.2)
    s.rect(d, "none", stroke="#6a4a18", sw=3)
    sky_symbol(s, b.x + b.w * 0.15, b.y, b.h * 0.06, 0)


def _key_bow(s, b, st=()):
    THINGS["winding_key"](s, Box(b.x, b.y + b.h * 0.4, b.w, b.h * 1.6))


def _key_shaft(s, b, st=()):
    s.rect(b.sub(0.5, 0.5, 0.4, 0.9), "brass", sw=5)
    s.rect(b.sub(0.5, 0.92, 0.3, 0.1), "#2a1c10", sw=3)


def _bow_engraving(s, b, st=()):
    s.circle(b.x, b.y, min(b.w, b.h) * 0.45, "brass", sw=5)
    things.case_clock(s, b.sub(0.5, 0.5, 0.25, 0.6))


def _watch_running(s, b, st=()):
    watch_drawing(s, b, running=True, face_only=True)


def _watch_stopped(s, b, st=()):
    watch_drawing(s, b, running=False, face_only=True)


def _chain(s, b, st=()):
    for k in range(8):
        s.ellipse(b.x + (k % 2) * 6, b.top + 20 + k * b.h / 9, b.w * 0.08, b.h / 14, "none", stroke="#9aa4ae", sw=6)


def _watch_back(s, b, st=()):
    watch_back(s, b)


def _watch_back_key(s, b, st=()):
    watch_back(s, b, key=True)


def _music_box_closed(s, b, st=()):
    music_box_drawing(s, b)


def _music_box_open(s, b, st=()):
    music_box_drawing(s, b, lid_open=True, bulb_inside=False)


def _red_bulb_in_box(s, b, st=()):
    bulb(s, b.x, b.bottom - b.h * 0.1, b.h * 0.7, "red")


def _box_bottom(s, b, st=()):
    s.rect(b, "wood", sw=5, rx=10)
    s.rect(b.sub(0.5, 0.5, 0.4, 0.5), "paper", sw=3)


def _lid_painting(s, b, st=()):
    s.rect(b, "#8a2a34", sw=5, rx=10)
    things.dancer_stand(s, b.sub(0.5, 0.5, 0.5, 0.8), {"dancing"})


def _comb_drum(s, b, st=()):
    s.rect(b.sub(0.5, 0.35, 0.9, 0.3), "brass", sw=4, rx=30)
    for k in range(20):
        s.circle(*b.at(0.1 + 0.04 * k, 0.3 + 0.1 * (k % 3)), 5, "#8a6a2a", stroke="none")
    for k in range(14):
        s.rect(Box(b.left + b.w * (0.1 + 0.057 * k), b.y + b.h * 0.2, b.w * 0.04, b.h * (0.2 + 0.01 * k)), "steel",
               sw=2)


def _clock_first(s, b, st=()):
    """An engraving on the watch's back: the great clock first, then the watch, for one key winds them in turn.
    Each is numbered, so that the order reads even to a player who takes the arrow for decoration."""
    s.rect(b, "silver", sw=3, rx=16)
    for fx, number in ((0.08, "1"), (0.6, "2")):
        x, y = b.at(fx, 0.5)
        s.circle(x, y, b.h * 0.3, "#3a2a1a", stroke="none")
        s.text(x, y, number, b.h * 0.46, fill="#f4ecd0", family="DejaVu Sans")
    things.case_clock(s, b.sub(0.24, 0.5, 0.11, 0.86))
    arrow(s, b.x - b.w * 0.08, b.y, b.h * 0.32, 90, "brass")
    watch_drawing(s, b.sub(0.8, 0.5, 0.18, 0.8), face_only=True)


def _box_wall(s, b, st=()):
    s.rect(b, "wood", sw=5)


def _box_crank(s, b, st=()):
    s.line(b.x - b.w * 0.4, b.y, b.x, b.y, sw=24)
    s.line(b.x, b.y, b.x, b.y - b.h * 0.4, sw=24)
    s.line(b.x, b.y, b.x, b.y - b.h * 0.4, stroke="#d4a544", sw=12)
    s.rect(Box(b.x + 30, b.y - b.h * 0.4, 60, 36), "darkwood", sw=3, rx=12)
    if "rusty" in st:
        for fx, fy in ((-0.2, 0.05), (0.0, -0.2), (-0.05, 0.1)):
            s.circle(b.x + fx * b.w, b.y + fy * b.h, 10, "#7a3a18", stroke="none", opacity=0.8)
    else:
        s.circle(b.x - b.w * 0.38, b.y, 14, "#d8b030", sw=2.5)


def _box_side(s, b, st=()):
    s.rect(b, "wood", sw=5, rx=10)
    s.rect(b.sub(0.5, 0.5, 0.85, 0.7), "none", stroke="#d4a544", sw=4, rx=6)
    if "right" in st:
        s.circle(*b.at(0.5, 0.5), 20, "brass", sw=3)
    elif "back" in st:
        for k in range(3):
            s.circle(*b.at(0.3 + 0.2 * k, 0.5), 8, "brass", sw=2)


def _heart_label(s, b, st=()):
    s.rect(b, "paper", sw=4)
    clock_face(s, b.x - b.w * 0.2, b.y, b.h * 0.25)
    x, y, r = b.x + b.w * 0.2, b.y, b.h * 0.2
    s.path(f"M{x},{y + r} C{x - r * 2},{y - r * 0.2} {x - r * 0.6},{y - r * 1.6} {x},{y - r * 0.5} "
           f"C{x + r * 0.6},{y - r * 1.6} {x + r * 2},{y - r * 0.2} {x},{y + r} Z", fill="red", sw=3)


THINGS.update({
    "maker_mark": _maker_mark, "turn_over": _turn_over, "gear_teeth": _gear_teeth, "tower_label": _tower_label, "bulb_base": _bulb_base,
    "oil_label": _oil_label, "grip": _grip, "square_end": _square_end, "key_engraving": _key_engraving,
    "key_bow": _key_bow, "key_shaft": _key_shaft, "bow_engraving": _bow_engraving, "watch_running": _watch_running,
    "watch_stopped": _watch_stopped, "chain": _chain, "watch_back": _watch_back, "watch_back_key": _watch_back_key,
    "music_box_closed": _music_box_closed, "music_box_open": _music_box_open, "red_bulb_in_box": _red_bulb_in_box,
    "box_bottom": _box_bottom, "lid_painting": _lid_painting, "comb_drum": _comb_drum, "box_crank": _box_crank,
    "box_side": _box_side, "box_wall": _box_wall, "clock_first": _clock_first, "heart_label": _heart_label,
})


# ---- the pictures ----------------------------------------------------------------

def starts_shown(k):
    return k not in make_room.SHOWN_BY_CHECKS


def overlay_pictures(place, model):
    """The Kesi, panel and flag-shown pictures that lie on a view or close-up."""
    for o in place.kesi:
        if starts_shown(o.number):
            s = draw_place(place, model, lambda layer, k=o.number: layer is None or layer == k, crop=o.rect)
        else:
            s = draw_place(place, model, lambda layer, k=o.number: layer == k, crop=o.rect, clear=True)
        yield f"pictures/kesi{o.number:02d}.png", s, o.rect
    for p in place.panels:
        s = draw_place(place, model, lambda layer, k=p.number: layer is None or layer == f"p{k}", crop=p.rect)
        yield f"pictures/panel{p.number}.png", s, p.rect
    for o in place.shown:
        if takes_away(place, model, o.number):
            s = draw_place(place, model, lambda layer, f=o.number: base_keep(layer) and layer != f"u{f}", crop=o.rect)
        else:
            s = draw_place(place, model, lambda layer, f=o.number: layer == f"s{f}", crop=o.rect, clear=True)
        yield room_model.shown_picture(place, o.number), s, o.rect


def takes_away(place, model, flag):
    """Whether the picture that `flag` shows is the view without its "u" things rather than an overlay."""
    return any(layer == f"u{flag}" for _thing, _where, _states, layer in composition(place, model)[1])


def base_keep(layer):
    return layer is None or layer == "base" or str(layer).startswith("u")


def close_ups(model):
    if model is None:
        return
    for name in room_model.CLOSE_UPS:
        yield f"pictures/item{name}.png", draw_place(model.close_ups[name], model, base_keep)


def room_pictures(model):
    """Views, then every Kesi and panel: (name, svg) with the svg sized in canvas units."""
    if model is None:
        return
    for n in range(1, room_model.VIEWS + 1):
        yield f"pictures/view{n:03d}.png", draw_place(model.views[n], model, base_keep)
    for place in list(model.views.values()) + list(model.close_ups.values()):
        for name, s, _rect in overlay_pictures(place, model):
            yield name, s


# ---- what the art build checks ------------------------------------------------------

# Hotspots on a part of a bigger drawing: (view or close-up, hotspot) -> that drawing.
PARTS = {
    (3, "lock1"): "bigdoor", (3, "inside1"): "bigdoor", (3, "lock2"): "bigdoor", (3, "inside2"): "bigdoor",
    (3, "lock3"): "bigdoor", (3, "inside3"): "bigdoor", (13, "socket"): "lamp_socket", (31, "axis"): "globe_big",
    (152, "books"): "shelf_close", (153, "books"): "shelf_close", (67, "candle"): "alcove_dark",
    (67, "photo"): "alcove_dark", (68, "photo"): "alcove_lit", (98, "down"): "stairs", (97, "stairs"): "stairs", (141, "hole"): "clock_dial",
    (142, "key"): "clock_dial", (43, "switch"): "fuse_big", (44, "lamp"): "fuse_big", (116, "case"): "crates", (81, "axle"): "gear_clock_open",
    (54, "face"): "automaton_chest", (54, "hand"): "automaton_chest", (63, "eyes"): "automaton_face",
    (60, "pliers"): "tool_wall", ("9_2", "hole"): "watch_back", ("10_1", "crank"): "music_box_closed",
    (209, "face"): "sundial", (105, "fire"): "stove_big", (4, "globe"): "globe_stand", (9, "wick"): "candle",
}

# Things drawn over others by design: (the lower, the one on or in it).
STANDS_ON = {
    ("side_table", "item5_1"),
    ("beam", "way_down"),
    ("cabinet_body", "cdoor"), ("compartment", "tin"), ("compartment", "item3_2"), ("tin", "item3_2"),
    ("compartment", "item10_1"), ("compartment", "item5_2"), ("globe_stand", "globe_sphere"),
    ("drawer_open", "letter"), ("globe_big", "globe_sphere"), ("wardrobe_inside", "item4_1"),
    ("armchair", "torch_lying"), ("shelf_close", "item3_1"), ("chest", "latch"), ("lever_plate", "lever_arm"),
    ("coat", "item9_1"), ("chest_big", "latch"), ("chest_open", "item6_1"), ("drawer_open", "winding_key"),
    ("door_wood", "plate0"), ("door_wood", "plate1"), ("red_glow_wall", "red_digits"),
    ("red_glow_wall", "signal_lamp"), ("stove_big", "firebox"), ("strongbox_open", "item1_2"),
    ("clock_box_open", "piece_a"), ("automaton_chest", "gear_socket"), ("hands", "piece_b"), ("safe_open", "item2_2"), ("fuse_big", "lit_signal_lamp"),
    ("gear_socket", "set_gear"), ("automaton_chest", "set_gear"), ("lock6_plate", "condition_lamp"),
    ("drawer_open", "item2_1"), ("shelf_close", "moon_book"), ("secret_cabinet", "cradle"), ("bed", "pillow"),
    ("nightstand", "diary"), ("bathtub", "tap"), ("telescope", "eyepiece"), ("gear_shelf", "jar"),
    ("pipes", "gauge"), ("watch_running", "watch_stopped"), ("music_box_open", "red_bulb_in_box"),
    ("case_clock", "hatch"), ("case_clock", "clock_dial"), ("lamp_socket", "lit_bulb"), ("armchair", "under_dark"),
    ("bed", "under_dark"), ("box_wall", "box_crank"), ("desk", "inkwell"), ("sideboard", "vase"), ("sink", "cup"), ("table", "cup"),
}


def art_problems(model):
    """Every mismatch of the pictures with the hotspots, one sentence each."""
    out = []
    for place in list(model.views.values()) + list(model.close_ups.values()):
        where = f"view {place.name}" if isinstance(place.name, int) else f"close-up {place.name}"
        measured = measured_entries(place, model)
        rects = {m[1]: rect_of(place, m[1]) for m in measured}
        # the stairs are the background of their views; a hotspot may lie on them
        stairs = ([("stairs", None, None, (0, 0, W, H))]
                  if composition(place, model)[0] in ("stairs_lit", "stairs_dark") else [])
        parts = {spot: thing for (name, spot), thing in PARTS.items() if name == place.name}
        out += checks.spot_problems(where, [(s.name, s.rect) for s in place.spots], measured + stairs, rects, parts)
        out += checks.overlap_problems(where, [m for m in measured if m[0] != "detail"], STANDS_ON)
    return out
