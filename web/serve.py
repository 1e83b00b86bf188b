#!/usr/bin/python3
"""Serves the page on 127.0.0.1: serve.py FOLDER [PORT]

Port 0, or a port in use, takes a free one; the line "The game is at URL"
says which. Every answer tells the browser not to keep it, so a reload gets
the latest build.
"""

import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    args = sys.argv[1:]
    if not 1 <= len(args) <= 2 or (len(args) == 2 and not args[1].isdigit()):
        sys.exit("usage: serve.py FOLDER [PORT]")
    folder = args[0]
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve.py: there is no page in {folder}; scripts/web --build makes it.")
    port = int(args[1]) if len(args) == 2 else 8080
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    print(f"The game is at http://127.0.0.1:{server.server_port}/ (Ctrl-C stops serving it).", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
