"""What the art build checks of the room's pictures, from each thing's drawn
box: a hotspot's rectangle holds the thing it names and the thing stays in
it, and nothing is drawn over something else unless it stands on it.

Boxes and rectangles are room rectangles (x, y, w, h: centre, y up)."""

SPILL = 0.12   # how far a drawing may reach past its tap rectangle, as a part of the rectangle's smaller side
FILL = (0.5, 0.3)   # how much of its tap rectangle a drawing must span, one way and the other
PART = 0.5     # how much of a hotspot on a part of a bigger drawing must lie on that drawing
COVER = 0.25   # the share of the smaller box two drawings may share before they count as drawn over each other


def edges(r):
    x, y, w, h = r
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def shared_area(a, b):
    a0, a1, a2, a3 = edges(a)
    b0, b1, b2, b3 = edges(b)
    return max(0.0, min(a2, b2) - max(a0, b0)) * max(0.0, min(a3, b3) - max(a1, b1))


def spill(box, rect):
    """How far the box reaches past the rectangle, on its worst side."""
    b, r = edges(box), edges(rect)
    return max(r[0] - b[0], r[1] - b[1], b[2] - r[2], b[3] - r[3])


def fills(box, rect):
    more, less = sorted((box[2] / rect[2], box[3] / rect[3]), reverse=True)
    return more >= FILL[0] and less >= FILL[1]


def spot_problems(where, spots, measured, rects, parts):
    """Each hotspot names a thing (by its name, or by a rectangle equal to its
    own) that fills its rectangle and stays in it, or is listed in `parts`
    as a part of a bigger drawing, which then holds the rectangle.

    spots: [(name, rect)]; measured: [(thing, where, layer, box)]; rects: where -> rect;
    parts: spot name -> the thing it is part of."""
    out = []
    for name, rect in spots:
        named = [m for m in measured if m[1] is not None and (m[1] == name or rects[m[1]] == rect)]
        if name in parts:
            hosts = [m for m in measured if m[0] == parts[name] and m[3]]
            if not any(shared_area(m[3], rect) >= PART * rect[2] * rect[3] for m in hosts):
                out.append(f"{where}: the hotspot \"{name}\" lies outside the {parts[name]} it is a part of")
            continue
        if not named:
            out.append(f"{where}: the hotspot \"{name}\" names nothing that is drawn")
        for thing, _w, _layer, box in named:
            if box is None:
                out.append(f"{where}: the {thing} of the hotspot \"{name}\" draws nothing")
            elif spill(box, rect) > SPILL * min(rect[2], rect[3]):
                out.append(f"{where}: the {thing} reaches {spill(box, rect):.0f} units out of the hotspot \"{name}\"")
            elif not fills(box, rect):
                out.append(f"{where}: the {thing} fills only {box[2] / rect[2]:.0%} x {box[3] / rect[3]:.0%} "
                           f"of the hotspot \"{name}\"")
    return out


def shown_together(a, b):
    """Layers drawn at the same time: the view's own (None, "base") with each
    other, and a switchable picture's own with the view's unswitched ones."""
    base = (None, "base")
    if a in base and b in base:
        return True
    return a is None or b is None or a == b


def overlap_problems(where, measured, stands_on):
    """Pairs of things drawn over each other that `stands_on` does not list (as
    {(lower, upper)}, thing names)."""
    out = []
    for i, (t1, _w1, l1, b1) in enumerate(measured):
        for t2, _w2, l2, b2 in measured[i + 1:]:
            if not (b1 and b2 and shown_together(l1, l2)) or (t1, t2) in stands_on or (t2, t1) in stands_on:
                continue
            if t1 == t2 and l1 != l2:
                continue   # one thing in its before and after states
            share = shared_area(b1, b2) / max(1.0, min(b1[2] * b1[3], b2[2] * b2[3]))
            if share > COVER:
                out.append(f"{where}: the {t2} is drawn over the {t1} ({share:.0%} of the smaller)")
    return out
