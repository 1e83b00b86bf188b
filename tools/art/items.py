"""The ten items, each in its forms, drawn to fill a box: for the slot icons
(icon{n}_1 over icon{n}_2), for the close-ups (item{a}_{b}) and for the
rooms where they lie."""
import math

from svg import INK, Box, Svg
from parts import bulb, clock_face, gear_shape


def torch_drawing(s, b, uv=False, lit=False, upright=False):
    """An old brass torch (flashlight) lying left to right; the UV one is violet."""
    if upright:
        s.group(f"rotate(-90 {b.x} {b.y})")
        b = Box(b.x, b.y, b.h, b.w)
    body = Box(b.x - b.w * 0.1, b.y, b.w * 0.6, b.h * 0.32)
    head = Box(b.x + b.w * 0.3, b.y, b.w * 0.22, b.h * 0.55)
    if lit:
        colour = "#c890ff" if uv else "#fff3b0"
        s.poly([(head.right, head.top + 4), (head.right + b.w * 0.8, b.y - b.h * 1.2), (head.right + b.w * 0.8, b.y + b.h * 1.2),
                (head.right, head.bottom - 4)], colour, stroke="none", opacity=0.4)
    fill = "violet" if uv else "brass"
    s.rect(body, fill, rx=body.h * 0.3)
    for k in range(4):
        x = body.left + body.w * (0.15 + 0.12 * k)
        s.line(x, body.top + 4, x, body.bottom - 4, stroke="#00000055" if uv else "#a97a25", sw=3)
    s.path(f"M{body.right - 2},{body.top} L{head.left},{head.top} H{head.right} V{head.bottom} H{head.left} "
           f"L{body.right - 2},{body.bottom} Z", fill=fill, sw=3)
    s.ellipse(head.right, head.y, head.w * 0.16, head.h * 0.46, "#e8d0ff" if uv else "#fffbe0", sw=3)
    s.rect(Box(body.x + body.w * 0.2, body.top - b.h * 0.06, body.w * 0.12, b.h * 0.1), "red" if not uv else "#3a1a6a",
           sw=2.5, rx=3)
    if upright:
        s.end()


def gear_drawing(s, b, large=False):
    r = min(b.w, b.h) * (0.46 if large else 0.34)
    gear_shape(s, b.x, b.y, r, teeth=14 if large else 9, fill="silver" if large else "brass", sw=max(2.5, r * 0.05))


def match_drawing(s, b):
    """One match, lying at a slant."""
    s.group(f"rotate(-35 {b.x} {b.y})")
    stick = Box(b.x, b.y, b.w * 0.8, b.h * 0.09)
    s.rect(stick, "#f0d6a0", sw=max(2, b.h * 0.015), rx=3)
    s.ellipse(stick.right, stick.y, b.w * 0.07, b.h * 0.085, "#c8302a", sw=max(2, b.h * 0.015))
    s.end()


def matchbox_drawing(s, b):
    box = Box(b.x, b.y + b.h * 0.1, b.w * 0.8, b.h * 0.5)
    tray = Box(box.x + box.w * 0.2, box.y - box.h * 0.15, box.w * 0.8, box.h * 0.45)
    s.rect(tray, "#d8c09a", sw=3)
    for k in range(7):
        x = tray.left + tray.w * (k + 0.5) / 7
        s.rect(Box(x, tray.top, tray.w / 9, tray.h * 0.4), "#f0d6a0", sw=1.5, rx=2)
        s.circle(x, tray.top - tray.h * 0.2, tray.w / 16, "#c8302a", sw=1.5)
    s.rect(Box(box.x - box.w * 0.1, box.y + box.h * 0.1, box.w * 0.8, box.h * 0.6), "#2f5a8c", sw=3, rx=4)
    s.rect(Box(box.x - box.w * 0.1, box.y + box.h * 0.1, box.w * 0.5, box.h * 0.3), "#f4ecd0", sw=2, rx=3)
    s.poly([(box.x - box.w * 0.2, box.y + box.h * 0.2), (box.x - box.w * 0.1, box.y), (box.x, box.y + box.h * 0.2)],
           "#c8302a", sw=2)


def oil_bottle_drawing(s, b):
    x, y = b.x, b.bottom - b.h * 0.12
    w, h = b.w * 0.38, b.h * 0.5
    s.path(f"M{x - w / 2},{y} V{y - h * 0.6} Q{x - w / 2},{y - h * 0.8} {x - w * 0.18},{y - h * 0.85} V{y - h} "
           f"H{x + w * 0.18} V{y - h * 0.85} Q{x + w / 2},{y - h * 0.8} {x + w / 2},{y - h * 0.6} V{y} Z",
           fill="glass", sw=max(2.5, b.w * 0.02))
    s.rect(Box(x, y - h * 0.3, w * 0.96, h * 0.55), "#d8a830", stroke="none", opacity=0.85)
    s.rect(Box(x, y - h * 0.35, w * 0.7, h * 0.25), "#f4ecd0", sw=2)
    s.rect(Box(x, y - h * 1.06, w * 0.45, h * 0.15), "#5a3a1a", sw=2.5, rx=3)


def oil_can_drawing(s, b):
    body = Box(b.x - b.w * 0.12, b.y + b.h * 0.15, b.w * 0.46, b.h * 0.42)
    s.path(f"M{body.left},{body.bottom} V{body.top + body.h * 0.3} Q{body.x},{body.top - body.h * 0.3} {body.right},"
           f"{body.top + body.h * 0.3} V{body.bottom} Z", fill="red", sw=3)
    s.rect(Box(body.x, body.bottom, body.w * 1.05, 12), "iron", sw=2.5, rx=4)
    s.line(body.x + body.w * 0.2, body.top + body.h * 0.1, b.right - b.w * 0.05, b.top + b.h * 0.15, sw=14)
    s.line(body.x + body.w * 0.2, body.top + body.h * 0.1, b.right - b.w * 0.05, b.top + b.h * 0.15, stroke="#d4a544",
           sw=7)
    s.path(f"M{body.left},{body.top + body.h * 0.4} q{-body.w * 0.4},0 {-body.w * 0.3},{body.h * 0.5} l{body.w * 0.3},0",
           stroke=INK, sw=10)


def crank_drawing(s, b):
    """The iron crank handle: an L with a wooden grip."""
    x0, y0 = b.left + b.w * 0.18, b.top + b.h * 0.2
    x1, y1 = b.right - b.w * 0.2, b.bottom - b.h * 0.25
    sw = max(10, b.w * 0.08)
    s.path(f"M{x0},{y0} L{x0},{y1} L{x1},{y1}", stroke=INK, sw=sw + 8)
    s.path(f"M{x0},{y0} L{x0},{y1} L{x1},{y1}", stroke="#6c6f76", sw=sw)
    s.rect(Box(x0, y0 + b.h * 0.05, sw * 0.9, sw * 0.9), "#2a2a2a", sw=3)
    s.rect(Box(x1 + b.w * 0.05, y1, b.w * 0.22, sw * 1.6), "wood", rx=sw * 0.6, sw=3)


def key_half(s, b, part):
    """Part "A" is the bow half, "B" the bit half, both in brass."""
    sw = max(2.5, b.w * 0.02)
    if part == "A":
        cx, cy, r = b.left + b.w * 0.3, b.y, min(b.w, b.h) * 0.26
        s.circle(cx, cy, r, "brass", sw=sw)
        s.circle(cx, cy, r * 0.45, "#2a1c10", sw=sw)
        s.rect(Box(cx + r + b.w * 0.16, cy, b.w * 0.34, b.h * 0.13), "brass", sw=sw)
        s.poly([(cx + r + b.w * 0.33, cy - b.h * 0.065), (cx + r + b.w * 0.4, cy - b.h * 0.02),
                (cx + r + b.w * 0.36, cy + b.h * 0.02), (cx + r + b.w * 0.33, cy + b.h * 0.065)], "brass", sw=sw)
    else:
        x0 = b.left + b.w * 0.1
        s.poly([(x0, b.y - b.h * 0.065), (x0 + b.w * 0.06, b.y - b.h * 0.02), (x0 + b.w * 0.02, b.y + b.h * 0.02),
                (x0, b.y + b.h * 0.065), (b.right - b.w * 0.2, b.y + b.h * 0.065), (b.right - b.w * 0.2, b.y - b.h * 0.065)],
               "brass", sw=sw)
        bit = Box(b.right - b.w * 0.27, b.y + b.h * 0.14, b.w * 0.14, b.h * 0.22)
        s.path(f"M{bit.left},{bit.top - 4} V{bit.bottom} H{bit.x} V{bit.y} H{bit.right} V{bit.top - 4} Z", fill="brass",
               sw=sw)


def key_joined(s, b):
    key_half(s, Box(b.x - b.w * 0.22, b.y, b.w * 0.56, b.h), "A")
    key_half(s, Box(b.x + b.w * 0.22, b.y, b.w * 0.56, b.h), "B")
    s.line(b.x + b.w * 0.02, b.y - b.h * 0.08, b.x + b.w * 0.02, b.y + b.h * 0.08, stroke="#8a6a2a", sw=3)


def winding_key_drawing(s, b):
    sw = max(2.5, b.w * 0.02)
    cx, cy = b.x, b.top + b.h * 0.32
    w = b.w * 0.3
    for side in (-1, 1):
        s.path(f"M{cx},{cy} C{cx + side * w * 0.6},{cy - w * 0.9} {cx + side * w * 1.5},{cy - w * 0.4} {cx + side * w * 1.2},"
               f"{cy + w * 0.2} C{cx + side * w},{cy + w * 0.6} {cx + side * w * 0.4},{cy + w * 0.3} {cx},{cy} Z",
               fill="brass", sw=sw)
        s.circle(cx + side * w * 0.8, cy - w * 0.1, w * 0.18, "#2a1c10", sw=sw * 0.8)
    s.rect(Box(cx, cy + b.h * 0.3, b.w * 0.12, b.h * 0.5), "brass", sw=sw)
    s.rect(Box(cx, b.bottom - b.h * 0.08, b.w * 0.16, b.h * 0.1), "#a97a25", sw=sw)
    s.rect(Box(cx, b.bottom - b.h * 0.08, b.w * 0.06, b.h * 0.06), "#2a1c10", stroke="none")


def watch_drawing(s, b, running=False, face_only=False):
    """The silver pocket watch on its chain: 12:00 stopped, 10:10 running."""
    r = min(b.w, b.h) * (0.46 if face_only else 0.34)
    cx, cy = b.x, b.y + (0 if face_only else b.h * 0.08)
    sw = max(2.5, r * 0.04)
    if not face_only:
        for k in range(9):
            a = math.radians(200 + k * 14)
            s.ellipse(cx + math.cos(a) * r * 1.4 + r * 0.6, cy - r * 1.2 + math.sin(a) * r * 0.6, r * 0.07, r * 0.045,
                      "none", stroke="#9aa4ae", sw=sw)
        s.rect(Box(cx, cy - r * 1.12, r * 0.28, r * 0.22), "silver", sw=sw, rx=4)
        s.circle(cx, cy - r * 1.3, r * 0.14, "none", stroke="#9aa4ae", sw=sw * 1.5)
    s.circle(cx, cy, r, "silver", sw=sw * 1.2)
    clock_face(s, cx, cy, r * 0.86, hours=10.17 if running else 0, minutes=10 if running else 0, numerals=True)
    if running:
        for k in range(3):
            s.path(f"M{cx + r * (1.1 + 0.12 * k)},{cy - r * 0.3} q{r * 0.1},{r * 0.3} 0,{r * 0.6}", stroke="#7a8a9a",
                   sw=sw)


def watch_back(s, b, key=False):
    """The back of the watch, its winding arbor in the middle."""
    r = min(b.w, b.h) * 0.36
    cx, cy = b.x, b.y
    s.circle(cx, cy, r, "silver", sw=5)
    for k in range(1, 4):
        s.circle(cx, cy, r * k / 4, "none", stroke="#aab2bc", sw=3)
    s.rect(Box(cx, cy, r * 0.16, r * 0.16), "#2a2a2a", sw=3)
    if key:
        winding_key_drawing(s, Box(cx, cy - r * 0.5, r * 0.9, r * 1.1))


def music_box_drawing(s, b, lid_open=False, bulb_inside=True, oiled=False):
    box = Box(b.x - b.w * 0.04, b.y + b.h * 0.15, b.w * 0.72, b.h * 0.42)
    s.shadow(box.x, box.bottom + 6, box.w * 0.55, box.h * 0.08, 0.25)
    s.rect(box, "wood", sw=4, rx=6)
    s.rect(box.sub(0.5, 0.5, 0.8, 0.6), "none", stroke="#d4a544", sw=3, rx=4)
    s.circle(box.x, box.y + box.h * 0.05, box.h * 0.08, "brass", sw=2.5)
    lid_h = box.h * 0.28
    if lid_open:
        s.rect(Box(box.x, box.top + 8, box.w * 0.92, 18), "#6a1a24", sw=2.5)
        s.poly([(box.left, box.top), (box.right, box.top), (box.right - box.w * 0.05, box.top - box.h * 0.9),
                (box.left + box.w * 0.05, box.top - box.h * 0.9)], "lightwood", sw=4)
        s.poly([(box.left + box.w * 0.1, box.top - 10), (box.right - box.w * 0.1, box.top - 10),
                (box.right - box.w * 0.13, box.top - box.h * 0.8), (box.left + box.w * 0.13, box.top - box.h * 0.8)],
               "#8a2a34", sw=2.5)
        if bulb_inside:
            bulb(s, box.x, box.top + 14, box.h * 0.5, "red")
    else:
        s.rect(Box(box.x, box.top - lid_h / 2 + 4, box.w * 1.04, lid_h), "lightwood", sw=4, rx=8)
    crank_x = box.right + b.w * 0.14
    s.line(box.right, box.y, crank_x, box.y, sw=10)
    s.line(crank_x, box.y, crank_x, box.y - box.h * 0.35, sw=10)
    s.line(crank_x, box.y, crank_x, box.y - box.h * 0.35, stroke="#d4a544", sw=5)
    s.rect(Box(crank_x + 14, box.y - box.h * 0.35, 28, 18), "darkwood", sw=2.5, rx=6)
    if oiled:
        s.circle(box.right + 6, box.y, 9, "#d8b030", sw=2)


def item_drawing(s, b, n, form=1):
    """Item n in form 1 or 2 (item 7: 1 = piece A, 2 = both joined, 3 = piece B;
    item 9: 2 = running)."""
    if n == 1:
        torch_drawing(s, b, uv=form == 2)
    elif n == 2:
        gear_drawing(s, b, large=form == 2)
    elif n == 3:
        (match_drawing if form == 1 else matchbox_drawing)(s, b)
    elif n == 4:
        bulb(s, b.x, b.bottom - b.h * 0.12, b.h * 0.62, "clear" if form == 1 else "red")
    elif n == 5:
        (oil_bottle_drawing if form == 1 else oil_can_drawing)(s, b)
    elif n == 6:
        crank_drawing(s, b)
    elif n == 7:
        if form == 2:
            key_joined(s, b)
        else:
            key_half(s, b, "A" if form == 1 else "B")
    elif n == 8:
        winding_key_drawing(s, b)
    elif n == 9:
        watch_drawing(s, b, running=form == 2)
    elif n == 10:
        music_box_drawing(s, b)


def icon_picture(n, layer):
    """Slot icon: layer 1 the first form (over layer 2, the changed form).
    Item 7's layer 2 shows both halves side by side, its layer 1 one half."""
    s = Svg(100, 100)
    b = Box(0, 0, 88, 88)
    if n == 7 and layer == 2:
        key_half(s, Box(0, -18, 88, 50), "A")
        key_half(s, Box(0, 20, 88, 50), "B")
        return s
    if n == 7:
        # one piece: drawn on an opaque slot-coloured disc so the two halves beneath do not show
        s.rect(Box(0, 0, 96, 96), "#efe2c4", stroke="none", rx=10)
        key_half(s, b, "A")
        return s
    if n in (1, 2, 3, 4, 5, 9) and layer == 1:
        s.rect(Box(0, 0, 96, 96), "#efe2c4", stroke="none", rx=10)
    if n in (5, 10):
        b = Box(-4, 0, 76, 76)   # the spout and the crank reach beyond the box
    item_drawing(s, b, n, 1 if layer == 1 else 2)
    return s


ICON_LAYERS = {1: (1, 2), 2: (1, 2), 3: (1, 2), 4: (1, 2), 5: (1, 2), 6: (1,), 7: (1, 2), 8: (1,), 9: (1, 2),
               10: (1,)}


def icon_pictures():
    for n, layers in ICON_LAYERS.items():
        for layer in layers:
            yield f"pictures/icon{n}_{layer}.png", icon_picture(n, layer)
