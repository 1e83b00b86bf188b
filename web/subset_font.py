#!/usr/bin/python3
"""Writes the page's font: the game font cut down to the characters that the
scene files' texts use, with printable ASCII for the game's own labels.

    subset_font.py FONT[#FACE] SCENES_DIR OUT.ttf

Every string in every scene file counts, so a text that a scene adds is
covered on the next build. Characters the font lacks are named on stderr:
the desktop cannot draw them either.
"""

import json
import logging
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings(item)


def scene_characters(folder):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(pathlib.Path(folder).rglob("*.json")):
        try:
            with open(path, encoding="utf-8") as f:
                scene = json.load(f)
        except (OSError, ValueError) as e:
            sys.exit(f"subset_font.py: {path} cannot be read as JSON: {e}.")
        for text in strings(scene):
            chars.update(text)
    return {c for c in chars if c not in "\n\r\t"}


def main(font_arg, scenes, out):
    path, _, face = font_arg.partition("#")
    font = TTFont(path, fontNumber=int(face or 0))
    chars = scene_characters(scenes)
    missing = sorted(c for c in chars if ord(c) not in font.getBestCmap())
    if missing:
        names = " ".join(f"U+{ord(c):04X}" for c in missing)
        print(f"subset_font.py: the font has no glyph for {names}.", file=sys.stderr)
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are none the game uses
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    font.save(out)
    print(f"subset_font.py: {len(chars)} characters, {pathlib.Path(out).stat().st_size} bytes.")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: subset_font.py FONT[#FACE] SCENES_DIR OUT.ttf")
    main(*sys.argv[1:])
