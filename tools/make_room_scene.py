#!/usr/bin/env python3
"""Writes the room scene's prefabs: the two strips with every view and
close-up, the handlers' hotspots, the eight lock views, the switchable
pictures, the inventory bar and the music window.

    tools/make_room_scene.py [SCENES_DIR]   (default: scenes/ of this tree)

The pictures are only named here; their placeholders are made at build time
from the names in the scenes.
"""
import json
import os
import sys

STEP = 2500
VIEWS = 210
ITEM_VIEWS = [3, 3, 3, 3, 3, 3, 3, 4, 4, 12]
ROOM = "Canvas/Room/MovesKelo"
VIEWER = "Canvas/Inventory/MoveAboutItemsKelo"
SLOTS = "Canvas/Inventory/ItemWakuKelo"
MUSIC = "Canvas/Music/BgmManagerKelo"

CONDITIONAL_MOVES = ["LRbox1kelo"] + [f"Idou{n:02d}kelo" for n in range(1, 33)] + \
    [f"Idou{n}Kelo" for n in range(33, 38)]
ITEM_HANDLERS = (
    "Item1get1kelo Item1get2kelo Item1use1kelo Item1use2kelo Item1use3kelo "
    "Item2get1kelo Item2get2kelo Item2use1kelo Item2use2kelo "
    "Item3get1kelo Item3get2kelo Item3use1kelo Item3use2kelo Item3use3kelo "
    "Item4get1kelo Item4get2kelo Item4use1kelo Item4use2kelo "
    "Item5get1kelo Item5get2kelo Item5use1kelo Item5use2kelo Item5use3kelo "
    "Item6get1kelo Item6use1kelo Item6use2kelo "
    "Item7get1kelo Item7get2kelo Item7use1kelo Item7use2kelo "
    "Item8get1kelo Item8get2kelo Item8use1kelo Item8use2kelo "
    "Item9get1kelo Item9use1darv Item9use2darv Item10get1kelo Item10use1darv").split()

# Lock n: (view it lies on, dial count, pictures, target view, answer).
LOCKS = {
    1: (5, 3, 10, [3, 1, 4]),
    2: (6, 6, 3, [1, 0, 2, 2, 0, 1]),
    3: (7, 4, 9, [2, 7, 1, 8]),
    4: (47, 2, 12, [5, 11]),
    5: (84, 4, 10, [1, 9, 8, 4]),
    6: (101, 9, 3, [0, 1, 2, 2, 1, 0, 1, 2, 0]),
    7: (114, 4, 16, [10, 3, 13, 6]),
    8: (134, 4, 10, [2, 0, 2, 6]),
}

# Kesi n: the view it lies on, and whether the scene shows it at the start
# (a picture that a check shows starts hidden, one that it hides starts shown).
SHOWN_BY_CHECKS = {2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19}
KESI_VIEWS = {1: 62, 2: 66, 3: 66, 4: 57, 5: 57, 6: 19, 7: 19, 20: 58, 21: 58, 22: 58, 23: 103, 24: 103,
              25: 44, 26: 44, 29: 44, 27: 139, 30: 139, 28: 150}
KESI_VIEWS.update({n: 3 for n in range(8, 20)})  # the three lock doors, seen from view 3

# Items whose icon has a first-form picture over the changed one.
SWITCHED_ICONS = [1, 2, 3, 4, 5, 7, 9]


def image(picture, **extra):
    return dict({"type": "Image", "picture": picture}, **extra)


def button(*bindings):
    return {"type": "Button", "onClick": list(bindings)}


def label(text, size=(1000, 120), position=(0, 0), font=60):
    return {"name": "Label", "position": list(position), "size": list(size),
            "components": [{"type": "Text", "text": text, "fontSize": font}]}


def hotspot(name, position, *bindings, size=(170, 90), text=None):
    return {"name": name, "position": list(position), "size": list(size),
            "components": [{"type": "Image", "color": "#d8c8a8"}, button(*bindings)],
            "children": [dict(label(text or name, size, font=22), name="Label")]}


def item_views():
    for a, count in enumerate(ITEM_VIEWS, 1):
        for b in range(1, count + 1):
            yield a, b


def hotspot_board():
    """Every handler of the room controller, and the sequence, on view 1."""
    names = [(h, f"{ROOM}.{h}") for h in CONDITIONAL_MOVES + ITEM_HANDLERS]
    names += [("GameEnding1", f"{ROOM}.GameEnding1"), ("GameEnding2", f"{ROOM}.GameEnding2"),
              ("Save", f"{ROOM}.Save"), ("Anime1", "Canvas/Sequence/KeloAmime1.Anime1")]
    spots = []
    for i, (name, binding) in enumerate(names):
        col, row = i % 6, i // 6
        spots.append(hotspot(name, (-450 + 180 * col, 800 - 100 * row), binding))
    spots.append({"name": "SE2", "position": [-450, -850], "size": [170, 90],
                  "components": [{"type": "Image", "color": "#c8d8a8"}, {"type": "Se_goKelo", "noSE": 2},
                                 button("Canvas/PanelRooms/View001/Hotspots/SE2/Se_goKelo.Sego")]})
    spots.append({"name": "SE14", "position": [-270, -850], "size": [170, 90],
                  "components": [{"type": "Image", "color": "#c8d8a8"}, {"type": "Se_go2Kelo", "noSE": 14},
                                 button("Canvas/PanelRooms/View001/Hotspots/SE14/Se_go2Kelo.Sego2")]})
    return {"name": "Hotspots", "children": spots}


def lock(n, view):
    _, dials, pictures, answer = LOCKS[n]
    path = f"Canvas/PanelRooms/View{view:03d}"
    cls = f"Kelobox{n}Answer"
    names = [f"pictures/dial{n}_{v:02d}.png" for v in range(pictures)]
    start = [8, 0, 8, 0] if n == 7 else [0] * dials
    children = []
    for k in range(dials):
        col, row = k % 5, k // 5
        children.append({"name": f"Dial{k + 1}", "position": [-440 + 220 * col, 200 - 240 * row], "size": [200, 200],
                         "components": [image(names[start[k]]), button(f"{path}/{cls}.PushBotton{k + 1}")]})
    children.append({"name": "Answer", "position": [0, -500], "size": [400, 140],
                     "components": [{"type": "Image", "color": "#a0c090"}, button(f"{path}/{cls}.AnswerButton")],
                     "children": [label("Answer", (400, 140))]})
    component = {"type": cls, "PanelRooms": "Canvas/PanelRooms",
                 "boxButton": [f"{path}/Dial{k + 1}" for k in range(dials)],
                 "boxPicture": names, "answer": answer}
    return component, children


def view(n):
    prev_view = VIEWS if n == 1 else n - 1
    next_view = 1 if n == VIEWS else n + 1
    children = [label(f"View {n}", position=(0, 880)),
                {"name": "Prev", "position": [-440, -880], "size": [160, 120],
                 "components": [image("pictures/arrow_left.png"), button(f"{ROOM}.STAGE{prev_view:03d}")]},
                {"name": "Next", "position": [440, -880], "size": [160, 120],
                 "components": [image("pictures/arrow_right.png"), button(f"{ROOM}.STAGE{next_view:03d}")]}]
    components = [image(f"pictures/view{n:03d}.png")]
    if n == 1:
        children.append(hotspot_board())
    for k, v in sorted(KESI_VIEWS.items()):
        if v == n:
            children.append({"name": f"Kesi{k}", "active": k not in SHOWN_BY_CHECKS,
                             "position": [-450 + 75 * ((k - 1) % 12), 400 - 150 * ((k - 1) // 12)],
                             "size": [70, 140], "components": [image(f"pictures/kesi{k:02d}.png", raycastTarget=False)]})
    if n == 143:
        children += [{"name": "PANEL1", "position": [-250, 0], "size": [500, 800],
                      "components": [image("pictures/panel1.png", raycastTarget=False)]},
                     {"name": "PANEL2", "position": [250, 0], "size": [500, 800],
                      "components": [image("pictures/panel2.png", raycastTarget=False)]}]
    for lock_number, (lock_view, *_rest) in LOCKS.items():
        if lock_view == n:
            component, dials = lock(lock_number, n)
            components.append(component)
            children += dials
    return {"name": f"View{n:03d}", "position": [STEP * (n - 1), 0], "size": [1080, 1920],
            "components": components, "children": children}


def close_up(a, b, k):
    ids = list(item_views())
    prev_a, prev_b = ids[k - 1]
    next_a, next_b = ids[(k + 1) % len(ids)]
    return {"name": f"Item{a}_{b}", "position": [-STEP * k, 0], "size": [1080, 1300],
            "components": [image(f"pictures/item{a}_{b}.png")],
            "children": [label(f"Item {a}-{b}", position=(0, 560)),
                         {"name": "Prev", "position": [-440, -560], "size": [160, 120],
                          "components": [image("pictures/arrow_left.png"), button(f"{VIEWER}.ITEM{prev_a}_{prev_b}")]},
                         {"name": "Next", "position": [440, -560], "size": [160, 120],
                          "components": [image("pictures/arrow_right.png"), button(f"{VIEWER}.ITEM{next_a}_{next_b}")]},
                         {"name": "Close", "position": [440, 560], "size": [120, 120],
                          "components": [image("pictures/close.png"), button(f"{SLOTS}.ITEM_CLOSE")]}]}


def room_views():
    frames = {f"Waku{n}": f"Canvas/Inventory/Slot{n}/Waku{n}" for n in range(1, 11)}
    kesi = {f"Kesi{n}": f"Canvas/PanelRooms/View{v:03d}/Kesi{n}" for n, v in sorted(KESI_VIEWS.items())}
    return {"objects": [
        {"name": "PanelRooms", "children": [view(n) for n in range(1, VIEWS + 1)]},
        {"name": "PanelItems", "position": [-STEP, 0],
         "children": [close_up(a, b, k) for k, (a, b) in enumerate(item_views())]},
        {"name": "Room", "components": [
            dict({"type": "MovesKelo", "PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems"}, **frames),
            dict({"type": "ImageDelKelo"}, **kesi)]},
        {"name": "Sequence", "components": [
            {"type": "KeloAmime1", "PanelRooms": "Canvas/PanelRooms",
             "PANEL1": "Canvas/PanelRooms/View143/PANEL1", "PANEL2": "Canvas/PanelRooms/View143/PANEL2"}]},
    ]}


def slot(n):
    icon_children = []
    if n in SWITCHED_ICONS:
        icon_children = [{"name": f"Icon{n}_2", "size": [100, 100],
                          "components": [image(f"pictures/icon{n}_2.png", raycastTarget=False)]},
                         {"name": f"Icon{n}_1", "size": [100, 100],
                          "components": [image(f"pictures/icon{n}_1.png", raycastTarget=False)]}]
        icon = {"name": f"Item{n}", "active": False, "size": [100, 100], "children": icon_children}
    else:
        icon = {"name": f"Item{n}", "active": False, "size": [100, 100],
                "components": [image(f"pictures/icon{n}_1.png", raycastTarget=False)]}
    return {"name": f"Slot{n}", "position": [-486 + 108 * (n - 1), 0], "size": [104, 104],
            "components": [image("pictures/slot.png"), button(f"{SLOTS}.ITEM{n:02d}waku")],
            "children": [icon, {"name": f"Waku{n}", "active": False, "size": [104, 104],
                                "components": [image("pictures/waku.png", raycastTarget=False)]}]}


def room_inventory():
    frames = {f"Waku{n}": f"Canvas/Inventory/Slot{n}/Waku{n}" for n in range(1, 11)}
    icons = {f"Item{n}": f"Canvas/Inventory/Slot{n}/Item{n}" for n in range(1, 11)}
    firsts = {f"Icon{n}_1": f"Canvas/Inventory/Slot{n}/Item{n}/Icon{n}_1" for n in SWITCHED_ICONS}
    return {"objects": [
        {"name": "Inventory", "position": [0, -700], "size": [1080, 120], "components": [
            dict({"type": "ItemWakuKelo", "PanelItems": "Canvas/PanelItems"}, **frames),
            dict({"type": "ItemIconKelo"}, **firsts),
            dict({"type": "IconShowDelKelo"}, **icons),
            {"type": "MoveAboutItemsKelo", "PanelItems": "Canvas/PanelItems"}],
         "children": [slot(n) for n in range(1, 11)] + [
             {"name": "Open", "position": [-440, -110], "size": [180, 90],
              "components": [image("pictures/magnifier.png"),
                             button(*[f"{VIEWER}.OpenItem{n}" for n in range(1, 11)])]},
             {"name": "MusicButton", "position": [440, -110], "size": [180, 90],
              "components": [image("pictures/music.png"), button(f"{MUSIC}.OpenBgmWindow")]}]},
    ]}


def room_music():
    def choice(name, x, op):
        return {"name": name, "position": [x, -150], "size": [260, 120],
                "components": [{"type": "Image", "color": "#a0b0c0"}, button(f"{MUSIC}.{op}")],
                "children": [label(name, (260, 120), font=48)]}
    return {"objects": [
        {"name": "BgmWindow", "position": [-4500, 0], "size": [900, 700],
         "components": [{"type": "Image", "color": "#303848"}],
         "children": [
             label("Music", (900, 120), (0, 250)),
             {"name": "Slider", "position": [0, 60], "size": [700, 60],
              "components": [{"type": "Slider", "value": 1, "minValue": 0, "maxValue": 1,
                              "onValueChanged": [f"{MUSIC}.click_slider"]}]},
             choice("On", -300, "BgmPlay"), choice("Off", 0, "BgmStop"), choice("Close", 300, "CloseBgmWindow")]},
        {"name": "BGM", "components": [{"type": "MusicPlayer", "clip": "music/room.ogg", "volume": 0.6,
                                        "loop": True}]},
        {"name": "Music", "components": [{"type": "BgmManagerKelo", "BgmWindow": "Canvas/BgmWindow",
                                          "BgmPlayer": "Canvas/BGM", "slider3": "Canvas/BgmWindow/Slider"}]},
    ]}


def dump(obj, indent):
    """One line per object, except that a long list of children gets one line per child."""
    children = obj.get("children", [])
    if len(children) <= 12:
        return indent + json.dumps(obj, separators=(", ", ": "))
    head = json.dumps({k: v for k, v in obj.items() if k != "children"}, separators=(", ", ": "))
    inner = ",\n".join(dump(child, indent + "  ") for child in children)
    return f"{indent}{head[:-1]}, \"children\": [\n{inner}\n{indent}] }}"


def write(folder, name, document):
    with open(os.path.join(folder, "prefabs", name + ".json"), "w", encoding="utf-8") as out:
        out.write("{\n  \"objects\": [\n")
        out.write(",\n".join(dump(obj, "    ") for obj in document["objects"]))
        out.write("\n  ]\n}\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "scenes")
    write(folder, "RoomViews", room_views())
    write(folder, "RoomInventory", room_inventory())
    write(folder, "RoomMusic", room_music())


if __name__ == "__main__":
    main()
