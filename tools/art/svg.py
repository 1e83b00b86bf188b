"""The drawing vocabulary of every picture: an SVG document in canvas units,
the house's palette and gradients, and a few shapes that carry the style
(dark outline, gentle top-lit gradient, soft shadow).

Coordinates here are SVG's (y down), in canvas units; a document's view box
is its size centred on the origin, so a room-file rectangle "x y w h"
(centre, y up) is Box(x, -y, w, h).
"""
from contextlib import contextmanager
from dataclasses import dataclass

import extent

INK = "#3b2a1f"          # the outline of everything
LINE = 4                 # outline width at view scale


@dataclass(frozen=True)
class Box:
    x: float   # centre
    y: float
    w: float
    h: float

    @property
    def left(self): return self.x - self.w / 2

    @property
    def right(self): return self.x + self.w / 2

    @property
    def top(self): return self.y - self.h / 2

    @property
    def bottom(self): return self.y + self.h / 2

    def at(self, fx, fy):
        """The point at fractions of the box (0, 0 top left; 1, 1 bottom right)."""
        return self.left + fx * self.w, self.top + fy * self.h

    def sub(self, fx, fy, fw, fh):
        """A box centred at fractions of this one, sized in fractions of it."""
        x, y = self.at(fx, fy)
        return Box(x, y, self.w * fw, self.h * fh)

    def grow(self, d):
        return Box(self.x, self.y, self.w + 2 * d, self.h + 2 * d)


def room_rect(x, y, w, h):
    """A rectangle of the room file (centre, y up) as a Box."""
    return Box(x, -y, w, h)


# Gradients every document may use: name -> (kind, angle or centre, stops).
# "v" runs top to bottom, "h" left to right, "r" radial from the centre.
GRADIENTS = {
    "wood": ("v", [("#b07a48", 0), ("#8a5a34", 1)]),
    "darkwood": ("v", [("#7a4e2e", 0), ("#55331d", 1)]),
    "lightwood": ("v", [("#d9aa72", 0), ("#b8844f", 1)]),
    "brass": ("v", [("#f6dc8a", 0), ("#d4a544", 0.55), ("#a97a25", 1)]),
    "silver": ("v", [("#f4f6f8", 0), ("#bcc3cc", 0.6), ("#8d96a2", 1)]),
    "iron": ("v", [("#6c6f76", 0), ("#44474d", 1)]),
    "steel": ("v", [("#9aa4ae", 0), ("#6b7580", 1)]),
    "copper": ("v", [("#e59a62", 0), ("#a95a2c", 1)]),
    "glass": ("v", [("#ffffff", 0), ("#d8eef6", 0.5), ("#a8cfe0", 1)]),
    "red": ("v", [("#e0584a", 0), ("#a52a22", 1)]),
    "green": ("v", [("#6fa36a", 0), ("#3f6d3c", 1)]),
    "blue": ("v", [("#6f9bd0", 0), ("#3c5f94", 1)]),
    "violet": ("v", [("#b58ae8", 0), ("#6c3fb0", 1)]),
    "paper": ("v", [("#fbf3df", 0), ("#eadcba", 1)]),
    "fabric": ("v", [("#a6443a", 0), ("#712a24", 1)]),
    "greenfabric": ("v", [("#5e8a5c", 0), ("#3c5e3b", 1)]),
    "stone": ("v", [("#9c968c", 0), ("#77726a", 1)]),
    "glow": ("r", [("#fff6c8", 0, 0.95), ("#ffd877", 0.35, 0.55), ("#ffb347", 1, 0)]),
    "redglow": ("r", [("#ffd0c0", 0, 0.95), ("#ff5a3c", 0.4, 0.6), ("#ff2a10", 1, 0)]),
    "uvglow": ("r", [("#f0d8ff", 0, 0.9), ("#a060ff", 0.4, 0.5), ("#6020c0", 1, 0)]),
    "coldglow": ("r", [("#e8f4ff", 0, 0.8), ("#9cc8ff", 0.4, 0.4), ("#4a78c0", 1, 0)]),
    "shade": ("r", [("#000000", 0, 0.35), ("#000000", 1, 0)]),
    "vignette": ("r", [("#000000", 0.55, 0), ("#000000", 1, 0.45)]),
    "night": ("v", [("#101a38", 0), ("#28305a", 0.6), ("#4a3f66", 1)]),
    "dawn": ("v", [("#2a3a6a", 0), ("#c27a7a", 0.55), ("#ffd59a", 1)]),
    "sunrise": ("v", [("#7fb0e0", 0), ("#ffd9a0", 0.7), ("#ffefc8", 1)]),
}


def _gradient(name, spec):
    kind, stops = spec
    body = "".join(
        f'<stop offset="{s[1]}" stop-color="{s[0]}"' + (f' stop-opacity="{s[2]}"' if len(s) > 2 else "") + "/>"
        for s in stops)
    if kind == "r":
        return f'<radialGradient id="{name}">{body}</radialGradient>'
    x2, y2 = ("0", "1") if kind == "v" else ("1", "0")
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{body}</linearGradient>'


def _num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def _attrs(attrs):
    out = []
    for k, v in attrs.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{_num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def _pad(stroke, sw):
    return 0.0 if stroke == "none" else sw / 2


def _ellipse_points(x, y, rx, ry):
    return [(x - rx, y - ry), (x + rx, y + ry)]


def paint(fill):
    """A palette name of GRADIENTS as url(#name); a colour as it is."""
    return f"url(#{fill})" if fill in GRADIENTS else fill


class Svg:
    """One picture: a list of SVG elements over a view box of w x h canvas
    units centred on the origin."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.parts = []
        self.extra_defs = []
        self.view = (-w / 2, -h / 2, w, h)   # the part drawn: x, y of the top left corner, width, height
        self.inked = None                    # the box of what was drawn since measure(), light and shadow left out
        self.matrices = [extent.IDENTITY]
        self.unlit = 0                       # > 0 while drawing light or shadow, which no thing's box holds

    def measure(self):
        """Starts a new drawn box; returns the one before (x0, y0, x1, y1, SVG y down) or None."""
        box, self.inked = self.inked, None
        return box

    def _ink(self, points, pad=0.0):
        if self.unlit:
            return
        m = self.matrices[-1]
        for px, py in points:
            x, y = extent.apply(m, px, py)
            b = self.inked or (x, y, x, y)
            self.inked = (min(b[0], x - pad), min(b[1], y - pad), max(b[2], x + pad), max(b[3], y + pad))

    def add(self, text):
        self.parts.append(text)
        return self

    def el(self, tag, **attrs):
        return self.add(f"<{tag} {_attrs(attrs)}/>")

    def rect(self, b, fill, stroke=INK, sw=LINE, rx=0, opacity=None):
        self._ink([(b.left, b.top), (b.right, b.bottom), (b.left, b.bottom), (b.right, b.top)], _pad(stroke, sw))
        return self.el("rect", x=b.left, y=b.top, width=b.w, height=b.h, rx=rx or None, fill=paint(fill),
                       stroke=stroke, stroke_width=sw if stroke != "none" else None, opacity=opacity)

    def circle(self, x, y, r, fill, stroke=INK, sw=LINE, opacity=None):
        self._ink(_ellipse_points(x, y, r, r), _pad(stroke, sw))
        return self.el("circle", cx=x, cy=y, r=r, fill=paint(fill), stroke=stroke,
                       stroke_width=sw if stroke != "none" else None, opacity=opacity)

    def ellipse(self, x, y, rx, ry, fill, stroke=INK, sw=LINE, opacity=None):
        self._ink(_ellipse_points(x, y, rx, ry), _pad(stroke, sw))
        return self.el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint(fill), stroke=stroke,
                       stroke_width=sw if stroke != "none" else None, opacity=opacity)

    def path(self, d, fill="none", stroke=INK, sw=LINE, opacity=None, join="round", cap="round"):
        self._ink(extent.path_points(d), _pad(stroke, sw))
        return self.el("path", d=d, fill=paint(fill), stroke=stroke, stroke_width=sw if stroke != "none" else None,
                       stroke_linejoin=join, stroke_linecap=cap, opacity=opacity)

    def poly(self, points, fill, stroke=INK, sw=LINE, opacity=None, closed=True):
        d = "M" + " L".join(f"{_num(float(x))},{_num(float(y))}" for x, y in points) + (" Z" if closed else "")
        return self.path(d, fill, stroke, sw, opacity)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=LINE, opacity=None):
        self._ink([(x1, y1), (x2, y2)], _pad(stroke, sw))
        return self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap="round",
                       opacity=opacity)

    def text(self, x, y, s, size, fill=INK, weight="bold", family="DejaVu Serif", anchor="middle", opacity=None):
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        # centred on y: rsvg-convert ignores dominant-baseline, so the baseline goes down by the digits' half height
        half = {"middle": 0.5, "start": 0.0, "end": 1.0}[anchor] * len(s) * size * 0.6
        self._ink([(x - half, y - size * 0.5), (x - half + len(s) * size * 0.6, y + size * 0.5)])
        y = y + size * 0.36
        return self.add(f'<text {_attrs(dict(x=x, y=y, font_size=size, fill=fill, font_weight=weight, opacity=opacity))} '
                        f'font-family="{family}" text-anchor="{anchor}">{s}</text>')

    def group(self, transform=None, opacity=None):
        """Starts a group; end it with end()."""
        self.matrices.append(extent.compose(self.matrices[-1], extent.transform_matrix(transform or "")))
        return self.add(f"<g {_attrs(dict(transform=transform, opacity=opacity))}>")

    def end(self):
        self.matrices.pop()
        return self.add("</g>")

    @contextmanager
    def light(self):
        """Light and shadow drawn inside this block belong to no thing's box."""
        self.unlit += 1
        yield self
        self.unlit -= 1

    def glow(self, x, y, r, kind="glow", opacity=1.0):
        with self.light():
            return self.circle(x, y, r, kind, stroke="none", opacity=opacity)

    def shadow(self, x, y, rx, ry, opacity=0.35):
        with self.light():
            return self.ellipse(x, y, rx, ry, "#000000", stroke="none", opacity=opacity)

    def document(self):
        defs = "".join(_gradient(n, s) for n, s in GRADIENTS.items()) + "".join(self.extra_defs)
        body = "".join(self.parts)
        x, y, w, h = self.view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="{x} {y} {w} {h}"><defs>{defs}</defs>{body}</svg>\n')
