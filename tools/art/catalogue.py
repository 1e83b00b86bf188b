"""Every picture the game loads, with the pixel size it is rendered at."""
from dataclasses import dataclass

import house_ads
import items
import locks
import screens
import views


class ContentError(Exception):
    """A room description the pictures cannot be drawn from; the message is one sentence."""


@dataclass
class Picture:
    name: str
    svg: str
    px: tuple


# Pixels per canvas unit. Full-screen pictures are drawn at half the canvas
# (540 x 960), which the phone's scaling keeps smooth; small controls and
# dials at full size, where their edges must stay crisp.
SCALE = {"view": 0.5, "item": 0.5, "kesi": 0.5, "panel": 0.5, "shown": 0.5, "screen": 0.5, "window": 0.5,
         "control": 1.0}


def kind_of(name):
    base = name.split("/")[-1]
    for prefix, kind in (("view", "view"), ("item", "item"), ("kesi", "kesi"), ("panel", "panel"),
                         ("shown", "shown"), ("window_", "window")):
        if base.startswith(prefix):
            return kind
    if base.startswith(("title", "splash", "boot", "ending")):
        return "screen"
    return "control"


def picture(name, svg, scale=None):
    scale = scale or SCALE[kind_of(name)]
    return Picture(name, svg.document(), (max(1, round(svg.w * scale)), max(1, round(svg.h * scale))))


def read_room(room_path):
    try:
        return views.read_room(room_path) if room_path else None
    except views.RoomError as e:
        raise ContentError(str(e)) from e


def mismatches(room_path):
    """Where the room's pictures and its hotspots disagree, one sentence each."""
    room = read_room(room_path)
    return views.art_problems(room) if room else []


def pictures(room_path=None):
    room = read_room(room_path)
    out = [picture(n, s) for n, s in screens.screens()]
    out += [picture(n, s) for n, s in items.icon_pictures()]
    out += [picture(n, s) for n, s in locks.dial_pictures()]
    out += [picture(n, s) for n, s in views.close_ups(room)]
    out += [picture(n, s) for n, s in views.room_pictures(room)]
    out += [picture(n, s, scale) for n, s, scale in house_ads.pictures()]
    return out
