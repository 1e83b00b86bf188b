"""The room description (content/room/house.room): its parser, its layout
rules and the map written from it."""
import re
from dataclasses import dataclass, field

VIEWS = 210
CLOSE_UP_COUNTS = [3, 3, 3, 3, 3, 3, 3, 4, 4, 12]
CLOSE_UPS = [f"{a}_{b}" for a, n in enumerate(CLOSE_UP_COUNTS, 1) for b in range(1, n + 1)]
LOCK_PICTURES = {1: 10, 2: 3, 3: 9, 4: 12, 5: 10, 6: 3, 7: 16, 8: 10}
LOCK_DIALS = {1: 3, 2: 6, 3: 4, 4: 2, 5: 4, 6: 9, 7: 4, 8: 4}
# The values each dial steps through (lock 7's odd dials run 8 to 15).
LOCK_RANGES = {n: [range(LOCK_PICTURES[n])] * LOCK_DIALS[n] for n in LOCK_PICTURES}
LOCK_RANGES[7] = [range(8, 16), range(8), range(8, 16), range(8)]

# The layout of a phone screen. Banners cover the top and the bottom 150
# units; the row below the top banner holds the menu, look and music
# buttons; the inventory bar sits above the bottom banner.
BANNER = 150
TOP_ROW_Y = 735
LOOK_BUTTON = (-190, TOP_ROW_Y, 180, 100)
MUSIC_BUTTON = (-420, TOP_ROW_Y, 180, 100)
INVENTORY = (0, -700, 1080, 120)
SLOT = 104
ARROW_LEFT = (-480, 0, 110, 220)
ARROW_RIGHT = (480, 0, 110, 220)
ARROW_BACK = (0, -560, 240, 110)
CLOSE_UP_SIZE = (1080, 1300)
CLOSE_UP_CLOSE = (430, 560, 120, 120)
CLOSE_UP_BACK = (-430, 560, 120, 120)
ANSWER = (0, -380, 360, 140)
MIN_TAP = 100
CONTENT_TOP = 670   # nothing tappable of a view above this
CONTENT_BOTTOM = -620

# Every handler of the room controller, in the order of its tables.
ROOM_HANDLER_ORDER = (
    ["LRbox1kelo"] + [f"Idou{n:02d}kelo" for n in range(1, 33)] + [f"Idou{n}Kelo" for n in range(33, 38)] +
    ("Item1get1kelo Item1get2kelo Item1use1kelo Item1use2kelo Item1use3kelo "
     "Item2get1kelo Item2get2kelo Item2use1kelo Item2use2kelo "
     "Item3get1kelo Item3get2kelo Item3use1kelo Item3use2kelo Item3use3kelo "
     "Item4get1kelo Item4get2kelo Item4use1kelo Item4use2kelo "
     "Item5get1kelo Item5get2kelo Item5use1kelo Item5use2kelo Item5use3kelo "
     "Item6get1kelo Item6use1kelo Item6use2kelo "
     "Item7get1kelo Item7get2kelo Item7use1kelo Item7use2kelo "
     "Item8get1kelo Item8get2kelo Item8use1kelo Item8use2kelo "
     "Item9get1kelo Item9use1darv Item9use2darv Item10get1kelo Item10use1darv "
     "GameEnding1 GameEnding2 Save").split())
ROOM_HANDLERS = set(ROOM_HANDLER_ORDER)
SEQUENCE_HANDLERS = {"Anime1"}


class RoomError(Exception):
    pass


FLAGS = 256


def shown_name(flag):
    """The object of the picture on a view or close-up that flag `flag` shows."""
    return f"Shown{flag}"


def shown_picture(place, flag):
    where = f"{place.name:03d}" if isinstance(place.name, int) else place.name
    return f"pictures/shown{where}_{flag}.png"


def slot_x(n):
    return -486 + 108 * (n - 1)


def is_close_up(action):
    return isinstance(action, str) and re.fullmatch(r"\d+_\d+", action) is not None


def dial_rects(count):
    """Dials in one row, or a 3 x 3 grid for nine."""
    if count == 9:
        return [(-230 + 230 * (k % 3), 330 - 230 * (k // 3), 200, 200) for k in range(9)]
    size, pitch = {2: (260, 320), 3: (220, 270), 4: (200, 240), 6: (150, 165)}[count]
    return [(int(-pitch * (count - 1) / 2 + pitch * k), 120, size, size) for k in range(count)]


@dataclass
class Spot:
    name: str
    rect: tuple
    action: object
    line: int
    sound: int = None   # a sound effect the tap plays besides its action's own


@dataclass
class Overlay:
    number: int
    rect: tuple
    text: str
    line: int


@dataclass
class Lock:
    number: int
    answer: list
    line: int


@dataclass
class Place:
    name: object      # a view number or a close-up "a_b"
    back: object
    text: str
    line: int
    spots: list = field(default_factory=list)
    kesi: list = field(default_factory=list)
    panels: list = field(default_factory=list)
    shown: list = field(default_factory=list)   # pictures shown while a flag is set, by flag (Overlay.number)
    lock: Lock = None

    @property
    def number(self):
        return self.name


@dataclass
class Room:
    name: str
    walls: list
    neighbours: dict


NO_ROOM = Room("", [], {})


@dataclass
class Model:
    start: int = 1
    views: dict = field(default_factory=dict)
    close_ups: dict = field(default_factory=dict)
    rooms: list = field(default_factory=list)
    unbound: dict = field(default_factory=dict)
    unseen: dict = field(default_factory=dict)  # flag -> why no picture shows it

    def room_of(self, view):
        return next((r for r in self.rooms if view in r.neighbours), NO_ROOM)

    def places_with_paths(self):
        for n, v in sorted(self.views.items()):
            yield v, f"Canvas/PanelRooms/View{n:03d}"
        for name in CLOSE_UPS:
            if name in self.close_ups:
                yield self.close_ups[name], f"Canvas/PanelItems/Item{name}"


def parse_target(text, where):
    if text.isdigit():
        return int(text)
    if is_close_up(text) or text in ROOM_HANDLERS or text in SEQUENCE_HANDLERS:
        return text
    raise RoomError(f"{where}: \"{text}\" is neither a view, a close-up nor a handler of the room")


def parse_sound(text, where):
    """The N of ", sound N" after a hotspot's action, or None."""
    if not text:
        return None
    words = text.split()
    if len(words) != 2 or words[0] != "sound" or not words[1].isdigit():
        raise RoomError(f"{where}: after the action write \", sound N\" with N a sound effect number")
    return int(words[1])


def parse_rect(fields, where):
    try:
        return tuple(int(f) for f in fields)
    except ValueError:
        raise RoomError(f"{where}: a rectangle is four whole numbers \"X Y W H\"") from None


LINE = re.compile(r"(\w+)\s+([^:]*?)\s*(?::\s*(.*))?$")


def parse(path):
    model = Model()
    place = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f"{path.split('/')[-1]}:{number}"
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        m = LINE.match(text)
        if not m:
            raise RoomError(f"{where}: cannot read \"{text}\"")
        kind, head, tail = m.group(1), m.group(2).split(), (m.group(3) or "").strip()
        if kind == "start":
            model.start = int(head[0])
        elif kind == "room":
            walls = [int(w) for w in tail.split()]
            neighbours = {w: (walls[i - 1], walls[(i + 1) % len(walls)]) for i, w in enumerate(walls)}
            model.rooms.append(Room(head[0], walls, neighbours))
        elif kind in ("view", "closeup"):
            name = int(head[0]) if kind == "view" else head[0]
            back = parse_target(head[2], where) if len(head) == 3 and head[1] == "<" else None
            if len(head) not in (1, 3):
                raise RoomError(f"{where}: write \"{kind} N\" or \"{kind} N < BACK\"")
            table = model.views if kind == "view" else model.close_ups
            if name in table:
                raise RoomError(f"{where}: {kind} {name} is described twice (first on line {table[name].line})")
            place = table[name] = Place(name, back, tail, number)
        elif place is None:
            raise RoomError(f"{where}: \"{kind}\" must follow a view or a close-up")
        elif kind == "spot":
            if len(head) != 5:
                raise RoomError(f"{where}: write \"spot NAME X Y W H: ACTION\" or \"...: ACTION, sound N\"")
            action, _, sound = tail.partition(",")
            place.spots.append(Spot(head[0], parse_rect(head[1:], where), parse_target(action.strip(), where), number,
                                    parse_sound(sound, where)))
        elif kind in ("kesi", "panel", "shown"):
            if len(head) != 5 or not head[0].isdigit():
                raise RoomError(f"{where}: write \"{kind} N X Y W H: WHAT IT SHOWS\"")
            overlay = Overlay(int(head[0]), parse_rect(head[1:], where), tail, number)
            {"kesi": place.kesi, "panel": place.panels, "shown": place.shown}[kind].append(overlay)
        elif kind == "lock":
            place.lock = Lock(int(head[0]), [int(v) for v in tail.split()], number)
        elif kind == "unbound":
            model.unbound[head[0]] = tail
        elif kind == "unseen":
            flag = int(head[0])
            if not 0 <= flag <= 255:
                raise RoomError(f"{where}: a flag is a number from 0 to 255")
            model.unseen[flag] = tail
        else:
            raise RoomError(f"{where}: unknown line \"{kind}\"")
    return model


def inside(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox - ow / 2 <= ix - iw / 2 and ix + iw / 2 <= ox + ow / 2 and \
        oy - oh / 2 <= iy - ih / 2 and iy + ih / 2 <= oy + oh / 2


def overlap(a, b):
    return abs(a[0] - b[0]) * 2 < a[2] + b[2] and abs(a[1] - b[1]) * 2 < a[3] + b[3]


def tappables(place, model):
    """Every tappable rectangle of a view or close-up, with its name."""
    out = [(s.name, s.rect) for s in place.spots]
    if place.lock:
        out += [(f"Dial{k + 1}", r) for k, r in enumerate(dial_rects(len(place.lock.answer)))]
        out.append(("Answer", ANSWER))
    if isinstance(place.name, int):
        if place.name in model.room_of(place.name).neighbours:
            out += [("Left", ARROW_LEFT), ("Right", ARROW_RIGHT)]
        if place.back is not None:
            out.append(("Back", ARROW_BACK))
    else:
        if place.back:
            out.append(("Back", CLOSE_UP_BACK))
        out.append(("Close", CLOSE_UP_CLOSE))
    return out


def layout_problems(place, model, where):
    problems = []
    area = (0, (CONTENT_TOP + CONTENT_BOTTOM) / 2, 1080, CONTENT_TOP - CONTENT_BOTTOM) if isinstance(place.name, int) \
        else (0, 0) + CLOSE_UP_SIZE
    taps = tappables(place, model)
    for i, (name, rect) in enumerate(taps):
        if rect[2] < MIN_TAP or rect[3] < MIN_TAP:
            problems.append(f"{where}: {name} is smaller than {MIN_TAP} x {MIN_TAP}")
        if not inside(rect, area):
            problems.append(f"{where}: {name} lies outside the part of the screen a player can tap")
        for other, other_rect in taps[i + 1:]:
            if overlap(rect, other_rect):
                problems.append(f"{where}: {name} overlaps {other}")
    return problems


def validate(model):
    problems = []
    for n in range(1, VIEWS + 1):
        if n not in model.views:
            problems.append(f"view {n} is not described")
    for name in CLOSE_UPS:
        if name not in model.close_ups:
            problems.append(f"close-up {name} is not described")
    for name in model.close_ups:
        if name not in CLOSE_UPS:
            problems.append(f"close-up {name} is not one of the 41 of the item strip")
    bound, kesi, panels, locks = set(), {}, {}, {}
    for place, _ in model.places_with_paths():
        where = f"house.room:{place.line} ({'view' if isinstance(place.name, int) else 'close-up'} {place.name})"
        problems += layout_problems(place, model, where)
        names = [s.name for s in place.spots]
        for s in place.spots:
            if names.count(s.name) > 1:
                problems.append(f"house.room:{s.line}: two hotspots named {s.name} here")
            if isinstance(s.action, int) and s.action not in model.views:
                problems.append(f"house.room:{s.line}: {s.name} leads to view {s.action}, which is not described")
            if is_close_up(s.action) and s.action not in CLOSE_UPS:
                problems.append(f"house.room:{s.line}: {s.name} leads to close-up {s.action}, which does not exist")
            bound.add(s.action)
        for k in place.kesi:
            if k.number in kesi:
                problems.append(f"house.room:{k.line}: Kesi{k.number} is placed twice")
            kesi[k.number] = place
        for p in place.panels:
            panels[p.number] = place
        for i, o in enumerate(place.shown):
            if o.number >= FLAGS:
                problems.append(f"house.room:{o.line}: {o.number} is not a flag (0 to {FLAGS - 1})")
            if any(earlier.number == o.number for earlier in place.shown[:i]):
                problems.append(f"house.room:{o.line}: two pictures shown by flag {o.number} here")
        if place.lock:
            lock = place.lock
            if lock.number in locks:
                problems.append(f"house.room:{lock.line}: lock {lock.number} is placed twice")
            locks[lock.number] = place
            ranges = LOCK_RANGES.get(lock.number)
            if ranges is None or len(lock.answer) != len(ranges):
                problems.append(f"house.room:{lock.line}: lock {lock.number} needs {LOCK_DIALS.get(lock.number)} values")
            elif any(v not in r for v, r in zip(lock.answer, ranges)):
                problems.append(f"house.room:{lock.line}: a value of lock {lock.number}'s solution is out of its dial's range")
    for n in range(1, 31):
        if n not in kesi:
            problems.append(f"Kesi{n} is on no view")
    for n in (1, 2):
        if n not in panels:
            problems.append(f"PANEL{n} is on no view")
    for n in LOCK_DIALS:
        if n not in locks:
            problems.append(f"lock {n} is on no view")
    for handler in sorted(ROOM_HANDLERS | SEQUENCE_HANDLERS):
        if handler not in bound and handler not in model.unbound:
            problems.append(f"{handler} is bound to no hotspot (list it as \"unbound {handler}: WHY\" if meant)")
        if handler in bound and handler in model.unbound:
            problems.append(f"{handler} is listed as unbound but a hotspot calls it")
    return problems


def load(path):
    model = parse(path)
    problems = validate(model)
    if problems:
        raise RoomError("the room description has problems:\n  " + "\n  ".join(problems))
    return model


def describe(action):
    if isinstance(action, int):
        return f"view {action}"
    if is_close_up(action):
        return f"close-up {action}"
    return f"`{action}`"


def map_text(model):
    out = ["# The Clockmaker's House: every view and close-up",
           "",
           "Written by `tools/room/make_room.py` from `house.room`; do not edit by hand.",
           "Each row gives the view, what it shows, its way back and its hotspots (name: what a tap calls).",
           "Switchable pictures (Kesi, and Shown N: shown while flag N is set) and locks are listed with the view "
           "they lie on.",
           "",
           "| view | shows | back | hotspots |",
           "|---|---|---|---|"]

    def row(name, place, room_walls):
        spots = [f"{s.name}: {describe(s.action)}" + (f" (sound {s.sound})" if s.sound is not None else "")
                 for s in place.spots]
        spots += [f"Kesi{k.number} ({k.text})" for k in place.kesi]
        spots += [f"PANEL{p.number} ({p.text})" for p in place.panels]
        spots += [f"{shown_name(o.number)} ({o.text}, while flag {o.number} is set)" for o in place.shown]
        if place.lock:
            spots.append(f"lock {place.lock.number}, solution {' '.join(map(str, place.lock.answer))}")
        back = describe(place.back) if place.back is not None else room_walls
        return f"| {name} | {place.text} | {back} | {'; '.join(spots) or '—'} |"

    for n in range(1, VIEWS + 1):
        room = model.room_of(n)
        walls = f"{room.name}: arrows to views {room.neighbours[n][0]} and {room.neighbours[n][1]}" \
            if n in room.neighbours else "—"
        out.append(row(str(n), model.views[n], walls))
    out += ["", "| close-up | shows | back | hotspots |", "|---|---|---|---|"]
    for name in CLOSE_UPS:
        out.append(row(name, model.close_ups[name], "close button"))
    if model.unbound:
        out += ["", "Handlers bound to no hotspot, on purpose:", ""]
        out += [f"- `{h}`: {why}" for h, why in sorted(model.unbound.items())]
    if model.unseen:
        out += ["", "Flags no picture shows, on purpose:", ""]
        out += [f"- flag {n}: {why}" for n, why in sorted(model.unseen.items())]
    return "\n".join(out) + "\n"
