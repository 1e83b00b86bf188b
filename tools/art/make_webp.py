#!/usr/bin/env python3
"""Makes a WebP of every built picture beside its PNG, run by the build after the drawing.

    tools/art/make_webp.py ASSETS_DIR --list FILE [--jobs N]

FILE names the pictures (pictures/NAME.png, one a line), drawn and hand-made
alike. Each gets pictures/NAME.webp when that is missing or older than the PNG
or this script: cwebp makes it twice, lossy at a quality with no visible
difference (41 to 44 dB PSNR on the views) and lossless, and the smaller is kept
(flat buttons and icons come out smaller lossless, the views lossy). The game
reads the WebP where there is one.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

LOSSY = ["-q", "80", "-m", "5", "-sharp_yuv", "-alpha_q", "100"]
LOSSLESS = ["-lossless", "-z", "6"]


def convert(png, webp):
    folder = os.path.dirname(webp)
    with tempfile.TemporaryDirectory(dir=folder) as tmp:
        made = []
        for i, options in enumerate((LOSSY, LOSSLESS)):
            out = os.path.join(tmp, f"{i}.webp")
            subprocess.run(["cwebp", "-quiet", *options, png, "-o", out], check=True, capture_output=True)
            made.append(out)
        os.replace(min(made, key=os.path.getsize), webp)


def stale(png, webp):
    """Missing, or older than its PNG or than this script's settings."""
    if not os.path.exists(webp):
        return True
    return os.path.getmtime(webp) < max(os.path.getmtime(png), os.path.getmtime(__file__))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets")
    parser.add_argument("--list", required=True)
    parser.add_argument("--jobs", type=int, default=min(len(os.sched_getaffinity(0)), 8))
    args = parser.parse_args()

    with open(args.list, encoding="utf-8") as f:
        names = [line.strip() for line in f if line.strip().endswith(".png")]
    pairs = [(os.path.join(args.assets, n), os.path.join(args.assets, n[:-4] + ".webp")) for n in names]
    todo = [p for p in pairs if os.path.exists(p[0]) and stale(*p)]
    try:
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            list(pool.map(lambda p: convert(*p), todo))
    except subprocess.CalledProcessError as e:
        sys.exit(f"make_webp: cwebp failed on {e.cmd[-3]}: {e.stderr.decode(errors='replace').strip()}")
    except FileNotFoundError as e:
        sys.exit(f"make_webp: {e.filename} is not installed (scripts/deps installs Debian's webp).")
    png = sum(os.path.getsize(p) for p, _ in pairs if os.path.exists(p))
    webp = sum(os.path.getsize(w) for _, w in pairs if os.path.exists(w))
    print(f"make_webp: {len(todo)} of {len(pairs)} pictures converted; {webp / 1e6:.2f} MB as WebP, "
          f"{png / 1e6:.2f} MB as PNG")


if __name__ == "__main__":
    main()
