#!/usr/bin/env python3
"""Makes every picture of the game from its drawing, run by the build.

    tools/art/build_art.py OUT_DIR [--room FILE] [--override DIR] [--cache DIR] [--jobs N]

Each picture is written as SVG text by the drawing modules beside this file,
rendered by rsvg-convert at the pixel size the game needs and reduced to a
palette PNG by pngquant, in parallel. A picture whose SVG and size have not
changed since the last run is left as it is (a key of its content is kept
in the cache folder), so a rebuild after a small change takes seconds. A PNG of the
same path in the override folder (pictures/NAME.png) is used instead of the drawing.

Before drawing, it checks each thing's drawn box against the room's hotspots
(see checks.py) and fails, naming every mismatch, when one disagrees.
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402

QUANT = ["pngquant", "--quality=55-90", "--speed=8", "--nofs", "--strip", "--force", "--output"]


def key_of(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def render(picture, out_file, key_file, key):
    """SVG -> PNG at the picture's size -> palette PNG, then the key."""
    os.makedirs(os.path.dirname(out_file), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        svg, raw = os.path.join(tmp, "p.svg"), os.path.join(tmp, "p.png")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(picture.svg)
        subprocess.run(["rsvg-convert", "-w", str(picture.px[0]), "-h", str(picture.px[1]), "-o", raw, svg],
                       check=True, capture_output=True)
        # pngquant exits 98/99 when the result would be worse or bigger: keep the true-colour one then.
        q = subprocess.run(QUANT + [out_file + ".tmp", raw], capture_output=True)
        if q.returncode != 0:
            shutil.copyfile(raw, out_file + ".tmp")
    os.replace(out_file + ".tmp", out_file)
    with open(key_file, "w") as f:
        f.write(key)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--room", help="the room description (content/room/house.room)")
    parser.add_argument("--override", help="folder whose pictures/NAME.png replace the drawn pictures of that name")
    parser.add_argument("--cache", help="where the keys of rendered pictures are kept (default: OUT_DIR/../art-cache)")
    parser.add_argument("--jobs", type=int, default=min(len(os.sched_getaffinity(0)), 8))
    parser.add_argument("--only", help="make only the pictures whose name contains this")
    args = parser.parse_args()

    try:
        pictures = catalogue.pictures(args.room)
        mismatches = catalogue.mismatches(args.room)
    except catalogue.ContentError as e:
        sys.exit(f"build_art: {e}")
    if mismatches:
        print("\n".join(f"build_art: {m}" for m in mismatches), file=sys.stderr)
        sys.exit(f"build_art: {len(mismatches)} drawings disagree with their hotspots in the room description.")
    overrides = {}
    pictures_dir = os.path.join(args.override or "", "pictures")
    if args.override and os.path.isdir(pictures_dir):
        for root, _dirs, files in os.walk(pictures_dir):
            for f in files:
                if f.lower().endswith(".png"):
                    rel = os.path.relpath(os.path.join(root, f), args.override)
                    overrides[rel.replace(os.sep, "/")] = os.path.join(root, f)

    cache = args.cache or os.path.join(args.out, "..", "art-cache")
    os.makedirs(cache, exist_ok=True)
    todo = []
    for p in pictures:
        if args.only and args.only not in p.name:
            continue
        out_file = os.path.join(args.out, p.name)
        key_file = os.path.join(cache, p.name.replace("/", "_") + ".key")
        if p.name in overrides:
            # Its file is the hand-made one now: drawn again once that is taken away.
            if os.path.exists(key_file):
                os.remove(key_file)
            continue
        key = key_of(p.svg, p.px, QUANT)
        if read(key_file) == key.encode() and os.path.exists(out_file):
            continue
        todo.append((p, out_file, key_file, key))
    for name, src in overrides.items():
        out_file = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(out_file), exist_ok=True)
        if read(out_file) != read(src):
            shutil.copyfile(src, out_file)
    try:
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            for _ in pool.map(lambda t: render(*t), todo):
                pass
    except subprocess.CalledProcessError as e:
        sys.exit(f"build_art: {e.cmd[0]} failed on a picture: {e.stderr.decode(errors='replace').strip()}")
    except FileNotFoundError as e:
        sys.exit(f"build_art: {e.filename} is not installed (scripts/deps installs it).")
    names = sorted({p.name for p in pictures} | set(overrides))
    total = sum(os.path.getsize(os.path.join(args.out, n)) for n in names if os.path.exists(os.path.join(args.out, n)))
    with open(os.path.join(cache, "made"), "w") as f:
        f.write("\n".join(names) + "\n")
    print(f"build_art: {len(todo)} of {len(pictures)} pictures drawn, {len(overrides)} from the override folder, "
          f"{total / 1e6:.2f} MB in all")


if __name__ == "__main__":
    main()
