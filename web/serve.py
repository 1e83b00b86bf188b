#!/usr/bin/python3
"""Serves the page on 127.0.0.1 as a static host would: serve.py FOLDER [PORT]

Port 0, or a port in use, takes a free one; the line "The game is at URL"
says which. A file with a compressed copy beside it (NAME.br, NAME.gz) is
sent as that copy to a browser that accepts it. Files under a name with a
hash of their content (kelo.0123456789.wasm) may be kept for a year; the
page, its service worker and its manifest are asked for again each visit.
"""

import functools
import http.server
import os
import re
import sys

HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class Handler(http.server.SimpleHTTPRequestHandler):
    # Connections are kept open between requests, as a host's would be.
    protocol_version = "HTTP/1.1"
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".webp": "image/webp",
                      ".pack": "application/octet-stream", ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, sent = None, path
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                encoding, sent = name, path + suffix
                break
        f = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if HASHED.search(path) else "no-cache")
        self.end_headers()
        return f

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # A page asks for many pictures at once; the default backlog of 5
    # connections drops the rest, which the browser sends again only after
    # a timeout (hundreds of milliseconds to a second), as no host would.
    request_queue_size = 128
    daemon_threads = True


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
        server = Server(("127.0.0.1", port), handler)
    except OSError:
        server = Server(("127.0.0.1", 0), handler)
    print(f"The game is at http://127.0.0.1:{server.server_port}/ (Ctrl-C stops serving it).", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
