#!/usr/bin/env python3
"""Makes a WebP of every built picture beside its PNG, run by the build after the drawing.

    tools/art/make_webp.py ASSETS_DIR --list FILE [--jobs N]

FILE names the pictures (pictures/NAME.png, one a line), drawn and hand-made
alike. Each gets pictures/NAME.webp when that is missing or older than the PNG
or this script: cwebp makes it lossless and lossy, and the smallest is kept
(flat buttons and icons come out smaller lossless, most views lossy). A view
(pictures/viewNNN.png) is tried lossy at two qualities, and a lossy one is kept
only where its red, green and blue keep 40 dB PSNR or more against the PNG:
fine red and blue detail, which lossy WebP halves in resolution, drops about
one view in ten below that, and those go lossless. The other pictures are
lossy at the higher quality. The game reads the WebP where there is one.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

LOSSY = ["-m", "6", "-sharp_yuv", "-alpha_q", "100", "-print_psnr"]
LOSSLESS = ["-lossless", "-z", "9", "-quiet"]
VIEW = re.compile(r"(^|/)view\d+\.png$")
VIEW_QUALITIES = [70, 80]
OTHER_QUALITIES = [80]
LEAST_PSNR = 40.0  # dB, over red, green and blue, for a view kept lossy


def rgb_psnr(report):
    """The PSNR over the three colours, from cwebp's per-channel figures (its
    total also counts the alpha channel, exact here, and reads too high)."""
    found = re.search(r"PSNR: B:([\d.]+) G:([\d.]+) R:([\d.]+)", report)
    if not found:
        return None
    mean_square = sum(255**2 / 10 ** (float(db) / 10) for db in found.groups()) / 3
    return 10 * math.log10(255**2 / mean_square) if mean_square else math.inf


def convert(png, webp):
    folder = os.path.dirname(webp)
    view = bool(VIEW.search(png))
    with tempfile.TemporaryDirectory(dir=folder) as tmp:
        out = os.path.join(tmp, "lossless.webp")
        subprocess.run(["cwebp", *LOSSLESS, png, "-o", out], check=True, capture_output=True)
        made = [out]
        for quality in VIEW_QUALITIES if view else OTHER_QUALITIES:
            out = os.path.join(tmp, f"q{quality}.webp")
            report = subprocess.run(["cwebp", "-q", str(quality), *LOSSY, png, "-o", out], check=True,
                                    capture_output=True).stderr.decode(errors="replace")
            psnr = rgb_psnr(report)
            if not view or (psnr is not None and psnr >= LEAST_PSNR):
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
