#!/usr/bin/python3
"""Writes the page's font for one language: that language's face cut down to
the characters of the scene files' texts it shows, with printable ASCII for
the game's own labels.

    subset_font.py FONT[#FACE] SCENES_DIR LANGUAGE OUT.ttf

FACE picks a face of a collection (.ttc) by its family name ("Noto Sans CJK
JP", the name the desktop asks fontconfig for) or its number. LANGUAGE is ja, ko, zh-Hant, zh-Hans or latin. A language sees the strings of
the fields named after it (JapaneseText, japaneseHints, ...) and every string
of no language's field (the default texts, which it shows where a text has no
version of its own), so a text that a scene adds is covered on the next
build. Characters the font lacks are named on stderr: the desktop cannot
draw them either.
"""

import json
import logging
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


# The start of the field names that hold a language's own texts.
FIELD_PREFIXES = {"ja": "japanese", "ko": "korean", "zh-Hant": "chinese"}


def strings(value, language, field_language=None):
    """The strings of `value` that `language` shows."""
    if isinstance(value, str):
        if field_language in (None, language):
            yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings(item, language, field_language)
    elif isinstance(value, dict):
        for key, item in value.items():
            own = next((lang for lang, prefix in FIELD_PREFIXES.items() if key.lower().startswith(prefix)), None)
            yield from strings(item, language, own or field_language)


def scene_characters(folder, language):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(pathlib.Path(folder).rglob("*.json")):
        try:
            with open(path, encoding="utf-8") as f:
                scene = json.load(f)
        except (OSError, ValueError) as e:
            sys.exit(f"subset_font.py: {path} cannot be read as JSON: {e}.")
        for text in strings(scene, language):
            chars.update(text)
    return {c for c in chars if c not in "\n\r\t"}


def open_face(path, face):
    if not face or face.isdigit():
        return TTFont(path, fontNumber=int(face or 0))
    for number, font in enumerate(TTCollection(path).fonts):
        if font["name"].getDebugName(1) == face:
            return TTFont(path, fontNumber=number)
    sys.exit(f"subset_font.py: {path} has no face of the family {face!r}.")


def main(font_arg, scenes, language, out):
    path, _, face = font_arg.partition("#")
    font = open_face(path, face)
    if language not in (*FIELD_PREFIXES, "zh-Hans", "latin"):
        sys.exit(f"subset_font.py: there is no language {language!r} (ja, ko, zh-Hant, zh-Hans, latin).")
    chars = scene_characters(scenes, language)
    missing = sorted(c for c in chars if ord(c) not in font.getBestCmap())
    if missing:
        names = " ".join(f"U+{ord(c):04X}" for c in missing)
        print(f"subset_font.py: the font has no glyph for {names}.", file=sys.stderr)
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are none the game uses
    options = subset.Options()
    # The game draws glyph by glyph, unhinted at any scale: layout features
    # and hints would only be bytes before the first scene.
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    font.save(out)
    print(f"subset_font.py: {language}: {len(chars)} characters, {pathlib.Path(out).stat().st_size} bytes.")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("usage: subset_font.py FONT[#FACE] SCENES_DIR LANGUAGE OUT.ttf")
    main(*sys.argv[1:])
