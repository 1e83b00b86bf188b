"""Walk-throughs written as hotspot names, turned into timed canvas taps.

A .walk file has one step a line:

    wait S            let S seconds pass
    tap X Y           tap a canvas point (title and window buttons)
    at VIEW NAME      tap hotspot NAME of view VIEW (also Left, Right, Back)
    in A_B NAME       tap hotspot NAME of close-up A_B (also Back, Close)
    slot N            tap inventory slot N
    look              tap the look button (opens the selected item's close-up)
    solve VIEW        set the lock of view VIEW to its solution and press its answer button
    save              open the menu, save, close the menu
    screenshot FILE   a picture of the frame

The script gives each tap its own time, far enough apart for the slides.
"""
import room_model

TAP_GAP = 0.4
DIAL_GAP = 0.15
# The menu's buttons (scenes/prefabs/RoomWindows.json) and its slide time.
MENU_BUTTON = (430, room_model.TOP_ROW_Y)
MENU_SAVE = (0, -410)
MENU_CLOSE = (0, -690)
SLIDE = 0.9


def spot_centre(model, place, name, where):
    for tap_name, rect in room_model.tappables(place, model):
        if tap_name == name:
            return rect[0], rect[1]
    raise room_model.RoomError(f"{where}: no hotspot \"{name}\" there")


def lock_taps(model, view, where):
    place = model.views.get(view)
    if not place or not place.lock:
        raise room_model.RoomError(f"{where}: view {view} holds no lock")
    lock = place.lock
    taps = []
    for k, (target, values) in enumerate(zip(lock.answer, room_model.LOCK_RANGES[lock.number])):
        steps = (target - values.start) % len(values)
        rect = room_model.dial_rects(len(lock.answer))[k]
        taps += [(rect[0], rect[1])] * steps
    return taps, (room_model.ANSWER[0], room_model.ANSWER[1])


def script(model, path):
    lines = [f"# Written by tools/room/make_room.py from {path.split('/')[-1]}; do not edit by hand."]
    t = 0.0

    def emit(event, gap=TAP_GAP):
        nonlocal t
        lines.append(f"{t:.2f} {event}")
        t += gap

    with open(path, encoding="utf-8") as f:
        source = f.read().splitlines()
    for number, raw in enumerate(source, 1):
        where = f"{path.split('/')[-1]}:{number}"
        words = raw.split("#")[0].split()
        if not words:
            continue
        kind, args = words[0], words[1:]
        if kind == "wait":
            t += float(args[0])
        elif kind == "tap":
            emit(f"tap {args[0]} {args[1]}")
        elif kind == "at":
            view = int(args[0])
            if view not in model.views:
                raise room_model.RoomError(f"{where}: no view {view}")
            x, y = spot_centre(model, model.views[view], args[1], where)
            emit(f"tap {x} {y}")
        elif kind == "in":
            if args[0] not in model.close_ups:
                raise room_model.RoomError(f"{where}: no close-up {args[0]}")
            x, y = spot_centre(model, model.close_ups[args[0]], args[1], where)
            emit(f"tap {x} {y}")
        elif kind == "slot":
            emit(f"tap {room_model.slot_x(int(args[0]))} {room_model.INVENTORY[1]}")
        elif kind == "look":
            emit(f"tap {room_model.LOOK_BUTTON[0]} {room_model.LOOK_BUTTON[1]}")
        elif kind == "solve":
            dials, answer = lock_taps(model, int(args[0]), where)
            for x, y in dials:
                emit(f"tap {x} {y}", DIAL_GAP)
            emit(f"tap {answer[0]} {answer[1]}")
        elif kind == "save":
            emit(f"tap {MENU_BUTTON[0]} {MENU_BUTTON[1]}", SLIDE)
            emit(f"tap {MENU_SAVE[0]} {MENU_SAVE[1]}", TAP_GAP)
            emit(f"tap {MENU_CLOSE[0]} {MENU_CLOSE[1]}", SLIDE)
        elif kind == "screenshot":
            emit(f"screenshot {args[0]}", 0)
        else:
            raise room_model.RoomError(f"{where}: unknown step \"{kind}\"")
    return "\n".join(lines) + "\n"
