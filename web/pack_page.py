#!/usr/bin/python3
"""Lays out the page's files for a static host, run by the browser build.

    pack_page.py PROGRAM_DIR OUT_DIR --web DIR --scenes DIR --assets DIR --fonts DIR --icon SVG

The game's files come in parts, each under a name with a hash of its
content, so that a host may keep them for a year and a new build changes
only the names of what changed:
  - first: the scene files, the font and the pictures that the boot, the
    splash and the title show; the program starts once it is there;
  - sounds: the sound effects and the title's music, fetched next;
  - music: the music of the room and the endings;
  - every other picture on its own, fetched once a tap can lead to its view.
index.html names them all (the catalogue web/pre.js reads), and the service
worker (sw.js) keeps them under the build's version for offline play. Each
file that compresses is also written brotli- and gzip-compressed (NAME.br,
NAME.gz) for serve.py or a host to send as they are.
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

FIRST_SCENES = ["boot", "splash", "kelotitle"]
# The title's music plays 7 s after the first frame: it comes with the sounds.
EARLY_MUSIC = {"music/title.ogg"}
COMPRESSED = {".js", ".wasm", ".pack", ".html", ".webmanifest"}
ICON_SIZES = [192, 512]


def digest(data):
    return hashlib.sha256(data).hexdigest()[:10]


def hashed(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest(data)}{ext}"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def named_pictures(scenes, scene):
    """The pictures a scene file names, with those of the shared object lists it uses."""
    found, seen = set(), set()

    def visit(value):
        if isinstance(value, str) and value.startswith("pictures/"):
            found.add(value)
        elif isinstance(value, dict):
            if isinstance(value.get("prefab"), str) and value["prefab"] not in seen:
                seen.add(value["prefab"])
                visit(json.loads(read(os.path.join(scenes, "prefabs", value["prefab"] + ".json"))))
            for v in value.values():
                visit(v)
        elif isinstance(value, list):
            for v in value:
                visit(v)

    visit(json.loads(read(os.path.join(scenes, scene + ".json"))))
    return found


def shipped_picture(assets, name):
    """The file the game reads for a picture the scenes name (platform/asset_file.cpp)."""
    webp = name[:-4] + ".webp" if name.endswith(".png") else name
    return webp if os.path.exists(os.path.join(assets, webp)) or not os.path.exists(os.path.join(assets, name)) else name


def tree(folder, prefix):
    """Every file under the folder, as (path in the game's files, path on disk)."""
    out = []
    for root, _dirs, files in os.walk(folder):
        for f in sorted(files):
            if f.startswith("."):
                continue
            disk = os.path.join(root, f)
            out.append((prefix + os.path.relpath(disk, folder).replace(os.sep, "/"), disk))
    return sorted(out)


def small_png(png):
    """The icon in a palette of 256 colours where pngquant keeps it close to
    the drawing (it exits 99 where it cannot), else as drawn."""
    try:
        run = subprocess.run(["pngquant", "--quality=90-100", "--speed=1", "--strip", "-"], input=png,
                             capture_output=True)
    except FileNotFoundError:
        return png
    return run.stdout if run.returncode == 0 and len(run.stdout) < len(png) else png


class Page:
    def __init__(self, out):
        self.out = out
        self.written = []
        self.by_content = {}

    def write(self, name, data):
        """Writes the file under its hashed name and returns that name; a
        content written before under another name (two views drawn alike)
        is not written again, and its first name is returned."""
        key = (os.path.splitext(name)[1], digest(data))
        if key in self.by_content:
            return self.by_content[key]
        self.by_content[key] = hashed(name, data)
        self.put(self.by_content[key], data)
        return self.by_content[key]

    def put(self, name, data):
        path = os.path.join(self.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        self.written.append(name)

    def pack(self, label, files):
        """One part: the files one after another, and where each lies in it."""
        data, index = bytearray(), []
        for path, disk in files:
            content = read(disk)
            index.append([path, len(data), len(content)])
            data += content
        return {"url": self.write(label + ".pack", bytes(data)), "size": len(data), "files": index}

    def compress(self):
        for name in list(self.written):
            if os.path.splitext(name)[1] not in COMPRESSED:
                continue
            path = os.path.join(self.out, name)
            data = read(path)
            with open(path + ".gz", "wb") as f:
                f.write(gzip.compress(data, 9, mtime=0))
            subprocess.run(["brotli", "--best", "--force", "--output=" + path + ".br", path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("out")
    for option in ("--web", "--scenes", "--assets", "--fonts", "--icon"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    page = Page(args.out)

    first_pictures = set()
    for scene in FIRST_SCENES:
        first_pictures |= {shipped_picture(args.assets, n) for n in named_pictures(args.scenes, scene)}
    # Each WebP, and a PNG only where there is no WebP beside it.
    every = tree(os.path.join(args.assets, "pictures"), "pictures/")
    names = {p for p, _ in every}
    pictures = [(p, d) for p, d in every if not (p.endswith(".png") and p[:-4] + ".webp" in names)]
    sounds = tree(os.path.join(args.assets, "sounds"), "sounds/")
    music = tree(os.path.join(args.assets, "music"), "music/")
    asset = lambda files: [("/assets/" + p, d) for p, d in files]

    parts = [
        page.pack("first", tree(args.scenes, "/scenes/") + tree(args.fonts, "/fonts/") +
                  asset([f for f in pictures if f[0] in first_pictures])),
        page.pack("sounds", asset(sounds + [m for m in music if m[0] in EARLY_MUSIC])),
        page.pack("music", asset([m for m in music if m[0] not in EARLY_MUSIC])),
    ]
    late = {}
    for path, disk in asset([f for f in pictures if f[0] not in first_pictures]):
        data = read(disk)
        late[path] = [page.write(path[len("/assets/"):], data), len(data)]

    wasm = read(os.path.join(args.program, "kelo.wasm"))
    catalogue = {
        "program": page.write("kelo.js", read(os.path.join(args.program, "kelo.js"))),
        "wasm": {"url": page.write("kelo.wasm", wasm), "size": len(wasm)},
        "parts": parts,
        "late": late,
    }
    icons = {}
    for size in ICON_SIZES:
        png = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), args.icon],
                             check=True, capture_output=True).stdout
        png = small_png(png)
        icons[size] = page.write(f"icon-{size}.png", png)
    manifest = json.loads(read(os.path.join(args.web, "manifest.webmanifest")))
    manifest["icons"] = [{"src": icons[s], "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"}
                         for s in ICON_SIZES]
    page.put("manifest.webmanifest", json.dumps(manifest, indent=1).encode())
    script = page.write("page.js", read(os.path.join(args.web, "page.js")))

    html = read(os.path.join(args.web, "index.html")).decode()
    first = parts[0]["url"]
    fills = {
        "catalogue": json.dumps(catalogue, separators=(",", ":")).replace("</", "<\\/"),
        "page": script, "program": catalogue["program"], "wasm": catalogue["wasm"]["url"],
        "first": first, "icon": icons[192],
    }
    html = re.sub(r"\{\{(\w+)\}\}", lambda m: fills[m.group(1)], html)
    page.put("index.html", html.encode())

    # What a visit needs besides the pictures, which the page fetches one by
    # one and the worker keeps as they come.
    core = ["./", "manifest.webmanifest", script, catalogue["program"], catalogue["wasm"]["url"],
            *icons.values(), *(p["url"] for p in parts)]
    worker = read(os.path.join(args.web, "sw.js")).decode()
    version = digest(json.dumps(core).encode() + html.encode() + worker.encode())
    worker = worker.replace("{{version}}", json.dumps("kelo-" + version)).replace("{{core}}", json.dumps(core))
    page.put("sw.js", worker.encode())
    page.compress()

    sizes = {p["url"]: p["size"] for p in parts}
    print(f"pack_page: the first part {sizes[first] / 1e6:.2f} MB, the program {len(wasm) / 1e6:.2f} MB, "
          f"{len(late)} pictures fetched on their own; version {version}")


if __name__ == "__main__":
    sys.exit(main())
