#!/usr/bin/env python3
"""The picture build: a hand-made PNG replaces the drawn one of its name, an
unchanged drawing is not rendered twice, a drawing that disagrees with its
hotspot fails the build, and a view goes lossless where lossy WebP would
lose its detail."""
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import checks  # noqa: E402
from svg import Svg  # noqa: E402

ROOM = os.path.join(HERE, "..", "..", "content", "room", "house.room")
# A 1 x 1 PNG, as an artist's file would be.
PNG = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==")


def rgb_png(width, height, pixel):
    """A PNG of 8-bit RGB whose pixel (x, y) is pixel(x, y)."""
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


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


def measured(*things):
    """(thing, where, layer, box) rows as views.measured_entries gives them."""
    return [(t[0], t[1], t[2] if len(t) > 2 else None, t[3] if len(t) > 3 else t[1]) for t in things]


class DrawnBoxTest(unittest.TestCase):
    def test_the_box_follows_strokes_transforms_and_paths_but_not_light(self):
        s = Svg(100, 100)
        s.measure()
        s.glow(500, 500, 300)
        s.shadow(-500, 0, 100, 20)
        s.group("rotate(90 0 0)")
        s.line(0, 0, 100, 0, sw=10)
        s.end()
        s.path("M-20,0 q-10,-30 -20,0 A10,10 0 0 1 -60,0")
        x0, y0, x1, y1 = s.measure()
        self.assertAlmostEqual(x1, 5)
        self.assertAlmostEqual(y1, 105)
        self.assertLess(y0, -14)
        self.assertAlmostEqual(x0, -62, places=0)
        self.assertIsNone(s.measure())


class HotspotCheckTest(unittest.TestCase):
    SPOT = [("clock", (0, 300, 320, 320))]

    def problems(self, rows, parts=None):
        rects = {r[1]: r[1] if isinstance(r[1], tuple) else self.SPOT[0][1] for r in rows}
        return checks.spot_problems("view 1", self.SPOT, rows, rects, parts or {})

    def test_a_thing_that_fills_its_hotspot_passes(self):
        self.assertEqual(self.problems(measured(("face", "clock", None, (0, 300, 300, 310)))), [])

    def test_each_kind_of_mismatch_is_named(self):
        cases = [
            ("a face drawn above its rectangle", measured(("face", "clock", None, (0, 420, 300, 300))), "reaches"),
            ("a face far smaller than its rectangle", measured(("face", "clock", None, (0, 300, 100, 100))),
             "fills only"),
            ("a rectangle over the pendulum, the face elsewhere", measured(("case", (0, 600, 400, 300))),
             "names nothing"),
            ("a thing that draws nothing", measured(("face", "clock", None, None)), "draws nothing"),
        ]
        for what, rows, words in cases:
            with self.subTest(what):
                found = self.problems(rows)
                self.assertEqual(len(found), 1, found)
                self.assertIn(words, found[0])
                self.assertIn('"clock"', found[0])

    def test_a_hotspot_on_a_part_must_lie_on_the_drawing_it_is_part_of(self):
        on = measured(("case", (0, 200, 420, 700)))
        beside = measured(("case", (400, -200, 300, 300)))
        self.assertEqual(self.problems(on, {"clock": "case"}), [])
        self.assertIn("outside the case", self.problems(beside, {"clock": "case"})[0])


class OverlapCheckTest(unittest.TestCase):
    def test_things_drawn_over_each_other_are_reported_unless_one_stands_on_the_other(self):
        basin = ("sink", "a", None, (0, -250, 300, 300))
        second = ("sink2", "b", None, (20, -240, 300, 300))
        tap = ("tap", "c", None, (0, -120, 60, 80))
        self.assertEqual(len(checks.overlap_problems("view 167", [basin, second], set())), 1)
        self.assertEqual(checks.overlap_problems("view 167", [basin, tap], {("sink", "tap")}), [])

    def test_before_and_after_pictures_of_one_place_are_not_compared(self):
        shut = ("hatch", "k27", 27, (0, -380, 600, 220))
        opened = ("hatch_open", "k27", "base", (0, -380, 600, 220))
        self.assertEqual(checks.overlap_problems("view 140", [shut, opened], set()), [])
        other = ("crate", "x", 30, (0, -380, 600, 220))
        self.assertEqual(checks.overlap_problems("view 140", [shut, other], set()), [])


class ShippedRoomTest(unittest.TestCase):
    def test_the_shipped_room_s_drawings_agree_with_its_hotspots(self):
        import catalogue
        self.assertEqual(catalogue.mismatches(ROOM), [])

    def test_a_hotspot_moved_off_its_drawing_fails_the_build(self):
        with open(ROOM, encoding="utf-8") as f:
            text = f.read()
        with tempfile.TemporaryDirectory() as tmp:
            room = os.path.join(tmp, "house.room")
            with open(room, "w", encoding="utf-8") as f:
                f.write(text.replace("spot hole 0 -80 220 220:", "spot hole 380 500 100 100:"))
            run = subprocess.run([sys.executable, os.path.join(HERE, "build_art.py"), os.path.join(tmp, "out"),
                                  "--room", room, "--only", "slot"], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn('view 141: the hotspot "hole" lies outside the clock_dial', run.stderr)
        self.assertFalse(os.path.exists(os.path.join(tmp, "out", "pictures", "slot.png")))


@unittest.skipUnless(shutil.which("cwebp"), "needs Debian's webp")
class MakeWebpTest(unittest.TestCase):
    def webp_kinds(self, pictures):
        """Makes the WebPs of {name: png} and returns {name: 'lossy' or 'lossless'}."""
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, "pictures"))
            for name, data in pictures.items():
                with open(os.path.join(tmp, "pictures", name + ".png"), "wb") as f:
                    f.write(data)
            listing = os.path.join(tmp, "list.txt")
            with open(listing, "w") as f:
                f.write("".join(f"pictures/{name}.png\n" for name in pictures))
            subprocess.run([sys.executable, os.path.join(HERE, "make_webp.py"), tmp, "--list", listing],
                           capture_output=True, check=True)
            kinds = {}
            for name in pictures:
                with open(os.path.join(tmp, "pictures", name + ".webp"), "rb") as f:
                    kinds[name] = {b"VP8 ": "lossy", b"VP8L": "lossless"}[f.read(16)[12:16]]
            return kinds

    def test_a_view_is_lossy_only_where_its_colours_keep_40_db(self):
        # Soft shading under a little noise, which lossy WebP keeps well; red
        # and blue stripes a pixel wide under noise, whose colours lossy WebP
        # halves in resolution; and the stripes again in a picture that is not
        # a view, lossy as before. The noise makes lossless the larger.
        def noise(x, y, spread):
            return (x * 1103515245 + y * 12345 + (x * y) * 2654435761) % 4294967291 % spread

        def soft(x, y):
            n = noise(x, y, 7)
            return (60 + x // 2 + n, 90 + y // 2 + n, 120 + (x + y) // 4 + n)

        def stripes(x, y):
            n = noise(x, y, 41)
            return (180 + n, 30 + n // 4, 40) if x % 2 else (30, 40 + n // 4, 180 + n)

        kinds = self.webp_kinds({"view001": rgb_png(128, 128, soft), "view002": rgb_png(128, 128, stripes),
                                 "item1_1": rgb_png(128, 128, stripes)})
        self.assertEqual(kinds, {"view001": "lossy", "view002": "lossless", "item1_1": "lossy"})


if __name__ == "__main__":
    unittest.main()
