"""Where a drawing lies: the points an SVG path or transform reaches, so that
the art build can measure each thing's drawn box without rendering it."""
import math
import re

TOKEN = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def _arc_points(x0, y0, rx, ry, phi, large, sweep, x, y):
    """Points along an elliptical arc, from SVG's endpoint form."""
    if rx == 0 or ry == 0 or (x0, y0) == (x, y):
        return [(x, y)]
    rx, ry, c, s = abs(rx), abs(ry), math.cos(math.radians(phi)), math.sin(math.radians(phi))
    dx, dy = (x0 - x) / 2, (y0 - y) / 2
    x1, y1 = c * dx + s * dy, -s * dx + c * dy
    scale = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / (rx * rx * y1 * y1 + ry * ry * x1 * x1)))
    if large == sweep:
        k = -k
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx, cy = c * cx1 - s * cy1 + (x0 + x) / 2, s * cx1 + c * cy1 + (y0 + y) / 2
    a0 = math.atan2((y1 - cy1) / ry, (x1 - cx1) / rx)
    a1 = math.atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx)
    da = a1 - a0
    if sweep and da < 0:
        da += 2 * math.pi
    elif not sweep and da > 0:
        da -= 2 * math.pi
    pts = []
    for i in range(1, 17):
        a = a0 + da * i / 16
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + c * ex - s * ey, cy + s * ex + c * ey))
    return pts


def path_points(d):
    """The end and control points of a path (their hull holds the curve)."""
    tokens = TOKEN.findall(d)
    pts, x, y, start, cmd, i = [], 0.0, 0.0, (0.0, 0.0), "M", 0
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                x, y = start
                continue
        up, rel = cmd.upper(), cmd.islower()
        a = [float(t) for t in tokens[i:i + ARGS[up]]]
        i += ARGS[up]
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if up == "H":
            x = a[0] + ox
        elif up == "V":
            y = a[0] + oy
        elif up == "A":
            pts += _arc_points(x, y, a[0], a[1], a[2], int(a[3]), int(a[4]), a[5] + ox, a[6] + oy)
            x, y = a[5] + ox, a[6] + oy
        else:
            pts += [(a[j] + ox, a[j + 1] + oy) for j in range(0, len(a) - 2, 2)]
            x, y = a[-2] + ox, a[-1] + oy
        pts.append((x, y))
        if up == "M":
            start = (x, y)
            cmd = "l" if rel else "L"
    return pts


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def compose(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def transform_matrix(text):
    """The affine matrix of an SVG transform list (rotate, translate, scale, skewX, skewY)."""
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text):
        v = [float(t) for t in re.findall(r"-?[\d.]+", args)]
        if name == "rotate":
            r = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) == 3 else (0.0, 0.0)
            step = compose(compose((1, 0, 0, 1, cx, cy), (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)),
                        (1, 0, 0, 1, -cx, -cy))
        elif name == "translate":
            step = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0.0)
        elif name == "scale":
            step = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "skewX":
            step = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        else:
            step = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        m = compose(m, step)
    return m


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f
