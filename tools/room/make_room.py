#!/usr/bin/env python3
"""Builds the room scene from its description.

    tools/room/make_room.py            write the prefabs, the map and the walk-through scripts
    tools/room/make_room.py --check    exit 1 if any written file is out of date

Reads content/room/house.room (every view, close-up, hotspot, switchable
picture, picture a flag shows and lock) and content/room/walks/*.walk
(walk-throughs written as hotspot names), and writes scenes/prefabs/RoomViews.json,
scenes/prefabs/RoomInventory.json, content/room/views.md and
content/room/walks/*.script (the walk-throughs as canvas taps).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import room_model  # noqa: E402
import walks  # noqa: E402

TOP = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
STEP = 2500
ROOM = "Canvas/Room/MovesKelo"
VIEWER = "Canvas/Inventory/MoveAboutItemsKelo"
SLOTS = "Canvas/Inventory/ItemWakuKelo"
MUSIC = "Canvas/Music/BgmManagerKelo"
SEQUENCE = "Canvas/Sequence/KeloAmime1"

# Kesi pictures that a check shows start hidden; the others start shown.
SHOWN_BY_CHECKS = {2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19}
# Items whose icon has a first-form picture over the changed one.
SWITCHED_ICONS = [1, 2, 3, 4, 5, 7, 9]
LOCK_START = {7: [8, 0, 8, 0]}


def image(picture, **extra):
    return dict({"type": "Image", "picture": picture}, **extra)


def button(*bindings):
    return {"type": "Button", "onClick": list(bindings)}


def placed(name, rect, components, **extra):
    x, y, w, h = rect
    return dict({"name": name, "position": [x, y], "size": [w, h], "components": components}, **extra)


def binding(action):
    """The operation a hotspot's action names."""
    if isinstance(action, int):
        return f"{ROOM}.STAGE{action:03d}"
    if room_model.is_close_up(action):
        return f"{VIEWER}.ITEM{action}"
    if action == "Anime1":
        return f"{SEQUENCE}.Anime1"
    return f"{ROOM}.{action}"


def unbound_name(handler):
    return ("KeloAmime1." if handler == "Anime1" else "MovesKelo.") + handler


def arrows(view, room):
    out = []
    if view.number in room.neighbours:
        left, right = room.neighbours[view.number]
        out.append(placed("Left", room_model.ARROW_LEFT, [image("pictures/arrow_left.png"), button(binding(left))]))
        out.append(placed("Right", room_model.ARROW_RIGHT, [image("pictures/arrow_right.png"), button(binding(right))]))
    if view.back is not None:
        out.append(placed("Back", room_model.ARROW_BACK, [image("pictures/arrow_back.png"), button(binding(view.back))]))
    return out


def lock_parts(view):
    lock = view.lock
    path = f"Canvas/PanelRooms/View{view.number:03d}"
    cls = f"Kelobox{lock.number}Answer"
    pictures = [f"pictures/dial{lock.number}_{v:02d}.png" for v in range(room_model.LOCK_PICTURES[lock.number])]
    start = LOCK_START.get(lock.number, [0] * len(lock.answer))
    dials = [placed(f"Dial{k + 1}", rect, [image(pictures[start[k]]), button(f"{path}/{cls}.PushBotton{k + 1}")])
             for k, rect in enumerate(room_model.dial_rects(len(lock.answer)))]
    dials.append(placed("Answer", room_model.ANSWER, [image("pictures/lock_answer.png"),
                                                      button(f"{path}/{cls}.AnswerButton")]))
    component = {"type": cls, "PanelRooms": "Canvas/PanelRooms",
                 "boxButton": [f"{path}/Dial{k + 1}" for k in range(len(lock.answer))],
                 "boxPicture": pictures, "answer": lock.answer}
    return component, dials


def overlays(place):
    out = [placed(f"PANEL{p.number}", p.rect, [image(f"pictures/panel{p.number}.png", raycastTarget=False)])
           for p in sorted(place.panels, key=lambda p: -p.number)]
    out += [placed(f"Kesi{k.number}", k.rect, [image(f"pictures/kesi{k.number:02d}.png", raycastTarget=False)],
                   active=k.number not in SHOWN_BY_CHECKS) for k in place.kesi]
    out += [placed(room_model.shown_name(o.number), o.rect,
                   [image(room_model.shown_picture(place, o.number), raycastTarget=False)], active=False)
            for o in place.shown]
    return out


# The scene component that plays a hotspot's own sound: Se_goKelo on the views, its twin Se_go2Kelo in close-ups.
SOUND_COMPONENT = {True: ("Se_goKelo", "Sego"), False: ("Se_go2Kelo", "Sego2")}


def spots(place, path):
    out = []
    for s in place.spots:
        if s.sound is None:
            out.append(placed(s.name, s.rect, [button(binding(s.action))]))
            continue
        component, operation = SOUND_COMPONENT[isinstance(place.name, int)]
        out.append(placed(s.name, s.rect, [button(binding(s.action), f"{path}/{s.name}/{component}.{operation}"),
                                           {"type": component, "noSE": s.sound}]))
    return out


def view_object(view, model):
    components = [image(f"pictures/view{view.number:03d}.png")]
    children = overlays(view) + spots(view, f"Canvas/PanelRooms/View{view.number:03d}")
    if view.lock:
        component, dials = lock_parts(view)
        components.append(component)
        children += dials
    children += arrows(view, model.room_of(view.number))
    return {"name": f"View{view.number:03d}", "position": [STEP * (view.number - 1), 0], "size": [1080, 1920],
            "components": components, "children": children}


def close_up_object(close_up, k):
    children = overlays(close_up) + spots(close_up, f"Canvas/PanelItems/Item{close_up.name}")
    if close_up.back:
        children.append(placed("Back", room_model.CLOSE_UP_BACK,
                               [image("pictures/arrow_back.png"), button(binding(close_up.back))]))
    children.append(placed("Close", room_model.CLOSE_UP_CLOSE, [image("pictures/close.png"), button(f"{SLOTS}.ITEM_CLOSE")]))
    return {"name": f"Item{close_up.name}", "position": [-STEP * k, 0], "size": list(room_model.CLOSE_UP_SIZE),
            "components": [image(f"pictures/item{close_up.name}.png")], "children": children}


def room_views(model):
    frames = {f"Waku{n}": f"Canvas/Inventory/Slot{n}/Waku{n}" for n in range(1, 11)}
    kesi = {}
    for place, path in model.places_with_paths():
        for k in place.kesi:
            kesi[f"Kesi{k.number}"] = f"{path}/Kesi{k.number}"
    panels = {f"PANEL{p.number}": f"Canvas/PanelRooms/View{v.number:03d}/PANEL{p.number}"
              for v in model.views.values() for p in v.panels}
    shown = [(f"{path}/{room_model.shown_name(o.number)}", o.number)
             for place, path in model.places_with_paths() for o in place.shown]
    return {"objects": [
        {"name": "PanelRooms", "position": [-STEP * (model.start - 1), 0],
         "children": [view_object(model.views[n], model) for n in range(1, room_model.VIEWS + 1)]},
        {"name": "PanelItems", "position": [-STEP, 0],
         "children": [close_up_object(model.close_ups[name], k) for k, name in enumerate(room_model.CLOSE_UPS)]},
        {"name": "Room", "components": [
            dict({"type": "MovesKelo", "PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems"}, **frames),
            dict({"type": "ImageDelKelo"}, **dict(sorted(kesi.items(), key=lambda kv: int(kv[0][4:])))),
            {"type": "FlagPictures", "pictures": [p for p, _ in shown], "flags": [f for _, f in shown]},
            {"type": "UnboundOperations", "operations": [unbound_name(h) for h in sorted(model.unbound)],
             "reasons": [model.unbound[h] for h in sorted(model.unbound)]},
            {"type": "UnseenFlags", "flags": sorted(model.unseen),
             "reasons": [model.unseen[n] for n in sorted(model.unseen)]}]},
        {"name": "Sequence", "components": [
            dict({"type": "KeloAmime1", "PanelRooms": "Canvas/PanelRooms"}, **panels)]},
    ]}


def slot(n):
    x = room_model.slot_x(n)
    if n in SWITCHED_ICONS:
        icon = {"name": f"Item{n}", "active": False, "size": [96, 96], "children": [
            placed(f"Icon{n}_2", (0, 0, 96, 96), [image(f"pictures/icon{n}_2.png", raycastTarget=False)]),
            placed(f"Icon{n}_1", (0, 0, 96, 96), [image(f"pictures/icon{n}_1.png", raycastTarget=False)])]}
    else:
        icon = placed(f"Item{n}", (0, 0, 96, 96), [image(f"pictures/icon{n}_1.png", raycastTarget=False)], active=False)
    frame = placed(f"Waku{n}", (0, 0, room_model.SLOT, room_model.SLOT),
                   [image("pictures/waku.png", raycastTarget=False)], active=False)
    return placed(f"Slot{n}", (x, 0, room_model.SLOT, room_model.SLOT),
                  [image("pictures/slot.png"), button(f"{SLOTS}.ITEM{n:02d}waku")], children=[icon, frame])


def room_inventory():
    frames = {f"Waku{n}": f"Canvas/Inventory/Slot{n}/Waku{n}" for n in range(1, 11)}
    icons = {f"Item{n}": f"Canvas/Inventory/Slot{n}/Item{n}" for n in range(1, 11)}
    firsts = {f"Icon{n}_1": f"Canvas/Inventory/Slot{n}/Item{n}/Icon{n}_1" for n in SWITCHED_ICONS}
    x, y, w, h = room_model.INVENTORY
    bar = {"name": "Inventory", "position": [x, y], "size": [w, h], "components": [
        image("pictures/inventory_bar.png", raycastTarget=False),
        dict({"type": "ItemWakuKelo", "PanelItems": "Canvas/PanelItems"}, **frames),
        dict({"type": "ItemIconKelo"}, **firsts),
        dict({"type": "IconShowDelKelo"}, **icons),
        {"type": "MoveAboutItemsKelo", "PanelItems": "Canvas/PanelItems"}],
        "children": [slot(n) for n in range(1, 11)]}
    top = [placed("LookButton", room_model.LOOK_BUTTON,
                  [image("pictures/magnifier.png"), button(*[f"{VIEWER}.OpenItem{n}" for n in range(1, 11)])]),
           placed("MusicButton", room_model.MUSIC_BUTTON, [image("pictures/music.png"), button(f"{MUSIC}.OpenBgmWindow")])]
    return {"objects": [bar] + top}


def dump(obj, indent):
    """One line per object, except that a long list of children gets one line per child."""
    children = obj.get("children", [])
    if len(children) <= 12:
        return indent + json.dumps(obj, separators=(", ", ": "), ensure_ascii=False)
    head = json.dumps({k: v for k, v in obj.items() if k != "children"}, separators=(", ", ": "), ensure_ascii=False)
    inner = ",\n".join(dump(child, indent + "  ") for child in children)
    return f"{indent}{head[:-1]}, \"children\": [\n{inner}\n{indent}] }}"


def prefab_text(document):
    return "{\n  \"objects\": [\n" + ",\n".join(dump(o, "    ") for o in document["objects"]) + "\n  ]\n}\n"


def outputs(model):
    files = {
        "scenes/prefabs/RoomViews.json": prefab_text(room_views(model)),
        "scenes/prefabs/RoomInventory.json": prefab_text(room_inventory()),
        "content/room/views.md": room_model.map_text(model),
    }
    for walk in sorted(os.listdir(os.path.join(TOP, "content/room/walks"))):
        if walk.endswith(".walk"):
            source = os.path.join("content/room/walks", walk)
            files[source[:-5] + ".script"] = walks.script(model, os.path.join(TOP, source))
    return files


def main(argv):
    check = "--check" in argv
    try:
        model = room_model.load(os.path.join(TOP, "content/room/house.room"))
        files = outputs(model)
    except room_model.RoomError as e:
        print(f"make_room: {e}", file=sys.stderr)
        return 1
    stale = []
    for path, text in files.items():
        full = os.path.join(TOP, path)
        old = open(full, encoding="utf-8").read() if os.path.exists(full) else None
        if old == text:
            continue
        if check:
            stale.append(path)
        else:
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
    if stale:
        print("make_room: out of date (run tools/room/make_room.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
