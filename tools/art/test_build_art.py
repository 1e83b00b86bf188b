#!/usr/bin/env python3
"""The picture build: a hand-made PNG replaces the drawn one of its name, and
an unchanged drawing is not rendered twice."""
import base64
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOM = os.path.join(HERE, "..", "..", "content", "room", "house.room")
# A 1 x 1 PNG, as an artist's file would be.
PNG = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==")


def build(out, *args):
    run = subprocess.run([sys.executable, os.path.join(HERE, "build_art.py"), out, "--room", ROOM, *args],
                         capture_output=True, text=True, check=True)
    return run.stdout


class BuildArtTest(unittest.TestCase):
    def test_a_png_in_the_override_folder_is_shipped_instead_of_the_drawing_until_taken_away(self):
        with tempfile.TemporaryDirectory() as tmp:
            out, override = os.path.join(tmp, "out"), os.path.join(tmp, "override")
            shipped = os.path.join(out, "pictures", "slot.png")
            build(out, "--only", "slot")
            os.makedirs(os.path.join(override, "pictures"))
            with open(os.path.join(override, "pictures", "slot.png"), "wb") as f:
                f.write(PNG)
            build(out, "--only", "slot", "--override", override)
            with open(shipped, "rb") as f:
                self.assertEqual(f.read(), PNG)
            os.remove(os.path.join(override, "pictures", "slot.png"))
            build(out, "--only", "slot", "--override", override)
            with open(shipped, "rb") as f:
                self.assertNotEqual(f.read(), PNG)

    def test_an_unchanged_drawing_is_rendered_once(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out")
            self.assertIn("3 of", build(out, "--only", "arrow_"))
            self.assertIn("0 of", build(out, "--only", "arrow_"))
            os.remove(os.path.join(out, "pictures", "arrow_left.png"))
            self.assertIn("1 of", build(out, "--only", "arrow_"))


if __name__ == "__main__":
    unittest.main()
