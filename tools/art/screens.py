"""Everything that is not a room: the boot, splash, title and ending screens,
the windows' backgrounds, buttons, the inventory slot and its frame, and
the small control icons."""
from items import key_joined, watch_drawing
from svg import Box, Svg
from parts import clock_face, gear_shape
from things import front_door, hatch

SLOT_FILL = "#efe2c4"   # the inside of an inventory slot; icons with an opaque back use it too


def stars(s, box, n=40, seed=3):
    for k in range(n):
        x = box.left + ((k * 7919 + seed * 31) % 997) / 997 * box.w
        y = box.top + ((k * 104729 + seed * 17) % 991) / 991 * box.h
        s.circle(x, y, 2 + (k % 3), "#fff8e0", stroke="none", opacity=0.5 + 0.15 * (k % 3))


def house(s, b, lit=True, door_open=False):
    """The clockmaker's house: a tall gabled front with a clock in the gable."""
    body = Box(b.x, b.y + b.h * 0.18, b.w * 0.8, b.h * 0.64)
    s.shadow(b.x, b.bottom, b.w * 0.6, 30, 0.4)
    s.poly([(b.left, body.top + 10), (b.x, b.top), (b.right, body.top + 10)], "#4a2e2a", sw=6)
    s.rect(body, "#6a4a3a", sw=6)
    s.rect(Box(b.x + b.w * 0.28, b.top + b.h * 0.2, b.w * 0.08, b.h * 0.16), "#4a2e2a", sw=5)
    clock_face(s, b.x, b.top + b.h * 0.22, b.w * 0.1, hours=10, minutes=10, numerals=False)
    rows, cols = 3, 3
    for r in range(rows):
        for c in range(cols):
            if r == rows - 1 and c == 1:
                continue
            w = body.sub(0.2 + 0.3 * c, 0.17 + 0.3 * r, 0.16, 0.17)
            glowing = lit and (r + c) % 2 == 0
            if glowing:
                s.glow(w.x, w.y, w.w * 1.3, opacity=0.6)
            s.rect(w, "#ffd877" if glowing else "#1c2440", sw=4)
            s.line(w.x, w.top, w.x, w.bottom, sw=3)
            s.line(w.left, w.y, w.right, w.y, sw=3)
    d = body.sub(0.5, 0.85, 0.2, 0.3)
    if door_open:
        s.glow(d.x, d.y, d.w * 1.5, opacity=0.8)
        s.rect(d, "#ffe08a", sw=4)
    else:
        s.path(f"M{d.left},{d.bottom} V{d.top + d.w / 2} A{d.w / 2},{d.w / 2} 0 0 1 {d.right},{d.top + d.w / 2} V{d.bottom} Z",
               fill="darkwood", sw=4)
    s.rect(Box(b.x, body.bottom - 6, d.w * 1.6, 14), "stone", sw=3)


def trees(s, y, w, h, count=5, fill="#1a2a24"):
    for k in range(count):
        x = -w / 2 + w * (k + 0.5) / count
        th = h * (0.7 + 0.3 * ((k * 37) % 5) / 5)
        s.path(f"M{x - 70},{y} Q{x - 60},{y - th * 0.6} {x},{y - th} Q{x + 60},{y - th * 0.6} {x + 70},{y} Z", fill=fill,
               stroke="none")


def night_scene(s, w=1080, h=1920, door_open=False):
    s.rect(Box(0, 0, w, h), "night", stroke="none")
    stars(s, Box(0, -h * 0.3, w, h * 0.35), 60)
    s.glow(300, -700, 260, "coldglow", 0.6)
    s.circle(300, -700, 80, "#f8f2d8", sw=3)
    s.circle(330, -720, 70, "#1e2850", stroke="none", opacity=0.25)
    trees(s, 420, w + 200, 420, 6)
    house(s, Box(0, 60, 640, 760), lit=True, door_open=door_open)
    s.rect(Box(0, 760, w, 420), "#5a3e28", stroke="none")
    s.path(f"M{-60},{440} L{60},{440} L{220},{h / 2} L{-220},{h / 2} Z", fill="#b88a58", stroke="none")
    s.glow(0, 500, 420, "glow", 0.35)
    s.rect(Box(0, 0, w, h), "vignette", stroke="none")


def title_plaques(s):
    """The parchment banner the title's text lies on, and the small plate of
    the privacy link at the foot; the texts themselves are the scene's."""
    s.group(opacity="0.93")
    s.path("M-520,-610 L-470,-500 L-520,-390 L520,-390 L470,-500 L520,-610 Z", fill="paper", sw=5)
    s.end()
    s.path("M-470,-600 H470 M-470,-400 H470", stroke="#b8944a", sw=3)
    for x in (-430, 430):
        s.circle(x, -500, 16, "brass", sw=3)
    s.rect(Box(0, 800, 520, 96), "paper", sw=4, rx=40, opacity=0.9)


def title():
    s = Svg(1080, 1920)
    night_scene(s)
    title_plaques(s)
    return s


def title_cover():
    s = Svg(1080, 1920)
    night_scene(s, door_open=True)
    # a lantern's circle of light where the player taps to begin
    s.glow(0, 250, 300, "glow", 0.5)
    title_plaques(s)
    return s


def parchment(s, w, h, fill="paper", frame="darkwood"):
    s.rect(Box(0, 0, w, h), frame, stroke="none")
    s.rect(Box(0, 0, w - 60, h - 60), fill, sw=5, rx=24)
    s.rect(Box(0, 0, w - 90, h - 90), "none", stroke="#b8944a", sw=3, rx=18)


def corner_gears(s, w, h, fill="brass", opacity=0.5):
    for (sx, sy) in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        s.group(opacity=f"{opacity}")
        gear_shape(s, sx * (w / 2 - 70), sy * (h / 2 - 70), 60, 10, fill=fill)
        gear_shape(s, sx * (w / 2 - 150), sy * (h / 2 - 40), 34, 8, fill=fill)
        s.end()


def boot():
    s = Svg(1080, 1920)
    s.rect(Box(0, 0, 1080, 1920), "#141018", stroke="none")
    s.glow(0, -240, 340, "glow", 0.25)
    gear_shape(s, -60, -250, 110, 12, fill="brass")
    gear_shape(s, 90, -150, 70, 9, fill="copper")
    clock_face(s, -60, -250, 58, hours=10, minutes=10, ticks=False)
    return s


def splash():
    s = Svg(1080, 1920)
    s.rect(Box(0, 0, 1080, 1920), "#2a1c16", stroke="none")
    s.rect(Box(0, 0, 1000, 1500), "paper", sw=5, rx=30)
    s.rect(Box(0, 0, 960, 1460), "none", stroke="#b8944a", sw=3, rx=24)
    corner_gears(s, 1000, 1500, opacity=0.45)
    # the house in a medallion above the title
    s.circle(0, -520, 250, "night", sw=6)
    s.group("translate(0 -520) scale(0.42)")
    house(s, Box(0, 40, 640, 760))
    s.end()
    s.circle(0, -520, 250, "none", stroke="#c9a040", sw=14)
    return s


def now_loading():
    s = Svg(700, 300)
    s.rect(Box(0, 0, 690, 290), "#fbf3df", sw=4, rx=30, opacity=0.85)
    return s


def load_icon():
    s = Svg(90, 90)
    gear_shape(s, 0, 0, 40, 8, fill="brass", sw=3)
    return s


def load_bar():
    s = Svg(500, 40)
    s.rect(Box(0, 0, 496, 36), "brass", sw=3, rx=18)
    return s


def indicator(kind):
    s = Svg(120, 60)
    s.rect(Box(0, 0, 116, 56), "#2a2a30", sw=3, rx=14)
    if kind == "batt":
        s.rect(Box(-6, 0, 70, 30), "none", stroke="#f4ecd0", sw=4, rx=5)
        s.rect(Box(34, 0, 8, 14), "#f4ecd0", stroke="none")
        s.rect(Box(-14, 0, 48, 20), "#7ce07a", stroke="none", rx=3)
    else:
        for k in range(4):
            s.rect(Box(-30 + k * 20, 12 - k * 7, 12, 12 + k * 14), "#7cd8f0", stroke="none", rx=2)
    return s


def button():
    """A light raised button; the scene tints it (blue, brand colours...)."""
    s = Svg(600, 150)
    s.rect(Box(0, 6, 592, 138), "#000000", stroke="none", rx=40, opacity=0.35)
    s.rect(Box(0, 0, 588, 136), "#f2f2f2", stroke="#505050", sw=5, rx=40)
    s.rect(Box(0, -30, 540, 50), "#ffffff", stroke="none", rx=24, opacity=0.6)
    s.rect(Box(0, 30, 560, 50), "#c8c8c8", stroke="none", rx=24, opacity=0.5)
    return s


def social(kind):
    """The social buttons: a white mark on a light disc, tinted with the brand colour by the scene."""
    s = Svg(160, 160)
    s.circle(0, 4, 76, "#000000", stroke="none", opacity=0.3)
    s.circle(0, 0, 74, "#f6f6f6", stroke="#505050", sw=5)
    if kind == "twitter":
        s.path("M-40,30 C-10,40 30,20 32,-20 L44,-34 L28,-30 C20,-42 -2,-40 -4,-18 C-20,-18 -34,-28 -40,-34 "
               "C-46,-14 -38,-2 -30,4 C-36,4 -40,2 -42,0 C-40,14 -30,20 -22,22 C-28,28 -34,30 -40,30 Z",
               fill="#303030", stroke="none")
    elif kind == "facebook":
        s.path("M12,52 V8 H30 L33,-12 H12 V-26 C12,-32 15,-36 22,-36 H34 V-54 C30,-55 22,-56 16,-56 "
               "C0,-56 -10,-46 -10,-30 V-12 H-28 V8 H-10 V52 Z", fill="#303030", stroke="none")
    else:
        s.rect(Box(0, 0, 100, 70), "#303030", stroke="none", rx=20)
        s.poly([(-14, -20), (22, 0), (-14, 20)], "#f6f6f6", stroke="none")
    return s


def window_background(kind):
    """The full-screen windows: a dark wooden board with a brass frame; texts
    and buttons lie on it (white text reads on it)."""
    s = Svg(1080, 1920)
    fills = {"menu": "#2c2218", "links": "#1e2a34", "hint": "#1e2a1e", "titleback": "#2e2218",
             "howto": "#1e2620", "story": "#141826"}
    s.rect(Box(0, 0, 1080, 1920), fills[kind], stroke="none")
    s.rect(Box(0, 0, 1080, 1920), "vignette", stroke="none", opacity=0.8)
    s.rect(Box(0, 0, 1000, 1700), "none", stroke="#c9a040", sw=8, rx=30)
    s.rect(Box(0, 0, 976, 1676), "none", stroke="#6a5020", sw=3, rx=24)
    s.line(-320, -620, 320, -620, stroke="#c9a040", sw=4)
    corner_gears(s, 1000, 1700, opacity=0.35)
    motif = Box(0, -620, 60, 60)
    if kind == "hint":
        s.glow(0, -620, 80, "glow", 0.6)
        s.circle(0, -620, 26, "#ffd877", sw=3)
    elif kind == "story":
        s.circle(0, -620, 26, "#f8f0c8", sw=3)
        s.circle(12, -630, 22, fills[kind], stroke="none")
    else:
        gear_shape(s, motif.x, motif.y, 26, 8, fill="brass", sw=2.5)
    return s


def dialog(kind):
    s = Svg(900, 600)
    s.rect(Box(0, 6, 892, 592), "#000000", stroke="none", rx=40, opacity=0.4)
    s.rect(Box(0, 0, 888, 588), "#2c2218", stroke="#c9a040", sw=8, rx=40)
    s.rect(Box(0, 0, 860, 560), "none", stroke="#6a5020", sw=3, rx=32)
    return s


def slot():
    s = Svg(104, 104)
    s.rect(Box(0, 0, 100, 100), "#6a4a2a", sw=3, rx=12)
    s.rect(Box(0, 0, 96, 96), SLOT_FILL, stroke="none", rx=10)
    s.rect(Box(0, 0, 96, 96), "none", stroke="#c8b48a", sw=2, rx=10)
    return s


def waku():
    """The frame around the selected slot: a glowing gold ring, clear inside."""
    s = Svg(104, 104)
    s.rect(Box(0, 0, 96, 96), "none", stroke="#ffcf3a", sw=8, rx=12)
    s.rect(Box(0, 0, 96, 96), "none", stroke="#fff6c8", sw=3, rx=12)
    for (x, y) in ((-48, -48), (48, -48), (-48, 48), (48, 48)):
        s.circle(x, y, 7, "#ffcf3a", sw=2)
    return s


def arrow_button(direction):
    """A brass arrow on a dark round plate; left, right or back (pointing down)."""
    w, h = (160, 120) if direction != "back" else (160, 120)
    s = Svg(w, h)
    s.rect(Box(0, 4, 148, 108), "#000000", stroke="none", rx=40, opacity=0.35)
    s.rect(Box(0, 0, 144, 104), "#2c2218", stroke="#c9a040", sw=5, rx=40)
    pts = [(-34, -30), (26, 0), (-34, 30), (-20, 0)]
    angle = {"left": 180, "right": 0, "back": 90}[direction]
    s.group(f"rotate({angle})")
    s.poly(pts, "brass", sw=4)
    s.end()
    return s


def close_button():
    s = Svg(120, 120)
    s.circle(0, 4, 54, "#000000", stroke="none", opacity=0.35)
    s.circle(0, 0, 52, "#2c2218", stroke="#c9a040", sw=5)
    for a in (45, -45):
        s.group(f"rotate({a})")
        s.rect(Box(0, 0, 64, 14), "#f4ecd0", sw=2.5, rx=6)
        s.end()
    return s


def wide_control(symbol):
    """The 180 x 90 controls under the inventory: magnifier, music, menu."""
    s = Svg(180, 90)
    s.rect(Box(0, 4, 172, 84), "#000000", stroke="none", rx=30, opacity=0.35)
    s.rect(Box(0, 0, 168, 80), "#2c2218", stroke="#c9a040", sw=5, rx=30)
    if symbol == "magnifier":
        s.line(8, 8, 30, 28, stroke="#f4ecd0", sw=10)
        s.circle(-6, -6, 22, "glass", stroke="#f4ecd0", sw=7)
    elif symbol == "music":
        s.path("M-16,22 V-24 L22,-30 V14", stroke="#f4ecd0", sw=6)
        s.ellipse(-24, 22, 11, 8, "#f4ecd0", stroke="none")
        s.ellipse(14, 15, 11, 8, "#f4ecd0", stroke="none")
    else:
        for y in (-18, 0, 18):
            s.rect(Box(0, y, 60, 9), "#f4ecd0", stroke="none", rx=4)
    return s


def lock_answer():
    """The button that tries a lock's setting: a brass push button with a key hole."""
    s = Svg(360, 140)
    s.rect(Box(0, 6, 350, 128), "#000000", stroke="none", rx=60, opacity=0.35)
    s.rect(Box(0, 0, 346, 124), "brass", sw=5, rx=60)
    s.rect(Box(0, 0, 310, 92), "none", stroke="#a97a25", sw=3, rx=46)
    s.circle(0, -12, 18, "#2a1c10", stroke="none")
    s.poly([(-10, -4), (10, -4), (16, 32), (-16, 32)], "#2a1c10", stroke="none")
    return s


def inventory_bar():
    """The shelf the ten slots stand on."""
    s = Svg(1080, 120)
    s.rect(Box(0, 0, 1080, 120), "darkwood", stroke="none")
    s.rect(Box(0, -56, 1080, 8), "#c9a040", stroke="none")
    s.rect(Box(0, 56, 1080, 8), "#2a1a10", stroke="none")
    return s


def ending_background(n):
    s = Svg(1080, 1920)
    s.rect(Box(0, 0, 1080, 1920), "dawn" if n == 1 else "sunrise", stroke="none")
    s.rect(Box(0, 0, 1080, 1920), "#1a1410", stroke="none", opacity=0.45)
    s.rect(Box(0, -350, 940, 740), "#2c2218", stroke="#c9a040", sw=8, rx=20)
    corner_gears(s, 1040, 1880, opacity=0.3)
    return s


def ending1_scene():
    """Crawling out of the cellar tunnel into the garden at dawn."""
    s = Svg(900, 700)
    s.rect(Box(0, 0, 900, 700), "dawn", stroke="none")
    s.glow(250, 40, 260, "glow", 0.8)
    s.circle(250, 60, 60, "#ffe8a8", stroke="none")
    s.rect(Box(0, 260, 900, 200), "#4a6a3a", stroke="none")
    trees(s, 170, 1000, 220, 5, fill="#2a3a30")
    s.group("translate(-220 0) scale(0.3)")
    house(s, Box(0, 200, 640, 760), lit=False)
    s.end()
    hatch(s, Box(120, 260, 260, 90), {"open"})
    # the player climbing out, seen from behind
    s.ellipse(120, 190, 46, 60, "#3a5a8a", sw=4)
    s.circle(120, 118, 30, "#6a4a30", sw=4)
    s.line(80, 200, 40, 250, sw=14)
    s.line(160, 200, 200, 250, sw=14)
    for k in range(6):
        s.path(f"M{-400 + k * 150},{340} q10,-30 20,0 q10,-26 20,0", fill="#6a9a4a", sw=2)
    return s


def ending2_scene():
    """Out through the front door at sunrise, the pocket watch ticking."""
    s = Svg(900, 700)
    s.rect(Box(0, 0, 900, 700), "sunrise", stroke="none")
    s.glow(0, -40, 420, "glow", 0.7)
    front_door(s, Box(-120, 60, 300, 520), {"open"})
    s.rect(Box(0, 330, 900, 60), "stone", stroke="none")
    watch_drawing(s, Box(250, 40, 300, 360), running=True)
    key_joined(s, Box(250, 260, 240, 80))
    return s


def screens():
    yield "pictures/boot.png", boot()
    yield "pictures/splash.png", splash()
    yield "pictures/title.png", title()
    yield "pictures/title_cover.png", title_cover()
    yield "pictures/now_loading.png", now_loading()
    yield "pictures/load_icon.png", load_icon()
    yield "pictures/load_bar.png", load_bar()
    yield "pictures/indicator_batt.png", indicator("batt")
    yield "pictures/indicator_network.png", indicator("network")
    yield "pictures/button.png", button()
    for kind in ("twitter", "facebook", "youtube"):
        yield f"pictures/{kind}.png", social(kind)
    for kind in ("menu", "links", "hint", "titleback", "howto", "story"):
        yield f"pictures/window_{kind}.png", window_background(kind)
    yield "pictures/dialog_title.png", dialog("title")
    yield "pictures/dialog_quit.png", dialog("quit")
    yield "pictures/slot.png", slot()
    yield "pictures/lock_answer.png", lock_answer()
    yield "pictures/inventory_bar.png", inventory_bar()
    yield "pictures/waku.png", waku()
    for d in ("left", "right", "back"):
        yield f"pictures/arrow_{d}.png", arrow_button(d)
    yield "pictures/close.png", close_button()
    for symbol in ("magnifier", "music", "menu"):
        yield f"pictures/{symbol}.png", wide_control(symbol)
    for n in (1, 2):
        yield f"pictures/ending{n}.png", ending_background(n)
    yield "pictures/ending1_scene.png", ending1_scene()
    yield "pictures/ending2_scene.png", ending2_scene()

