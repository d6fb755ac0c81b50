"""Serves the web page in build/web on 127.0.0.1, at the first free port from
8000, until Ctrl+C: only the page's own files, nothing else in the folder.

    python3 frontends/web/serve.py [FOLDER]

Every answer carries the page's Content-Security-Policy as a header too,
where it can also forbid framing the game; the page's files are read and
compressed once, at start, and sent gzipped to a browser that accepts it.
"""
import errno
import gzip
import http.server
import os
import re
import sys

PAGE_FILES = {
    "/": ("index.html", "text/html; charset=utf-8"),
    "/index.html": ("index.html", "text/html; charset=utf-8"),
    "/grindstar.js": ("grindstar.js", "text/javascript"),
    "/grindstar.wasm": ("grindstar.wasm", "application/wasm"),
    "/grindstar.svg": ("grindstar.svg", "image/svg+xml"),
    "/sw.js": ("sw.js", "text/javascript"),
    "/manifest.webmanifest": ("manifest.webmanifest", "application/manifest+json"),
    "/icon-192.png": ("icon-192.png", "image/png"),
    "/icon-512.png": ("icon-512.png", "image/png"),
    "/icon-maskable.png": ("icon-maskable.png", "image/png"),
}
# What gains from gzip (the PNG icons are compressed already).
COMPRESSED_TYPES = ("text/", "application/wasm", "application/manifest+json", "image/svg+xml")


class Page:
    """The page's files as served: each body, gzipped where it gains, and
    the headers every answer carries."""

    def __init__(self, folder):
        if not os.path.isdir(folder):
            raise SystemExit("No web page in %s: build it first (cmake --preset web && "
                             "cmake --build --preset web)." % folder)
        missing = sorted({name for name, _ in PAGE_FILES.values()
                          if not os.path.isfile(os.path.join(folder, name))})
        if missing:
            raise SystemExit("The web page in %s is incomplete (no %s): build it again."
                             % (folder, ", ".join(missing)))
        self.files = {}
        for path, (name, content_type) in PAGE_FILES.items():
            with open(os.path.join(folder, name), "rb") as f:
                body = f.read()
            packed = gzip.compress(body, 9, mtime=0) if content_type.startswith(
                COMPRESSED_TYPES) else None
            self.files[path] = (body, packed, content_type)
        policy = re.search(rb'http-equiv="Content-Security-Policy" content="([^"]*)"',
                           self.files["/"][0])
        if policy is None:
            raise SystemExit("%s/index.html has no Content-Security-Policy." % folder)
        # A meta tag cannot say frame-ancestors; a header can.
        self.headers = [
            ("Content-Security-Policy", policy.group(1).decode("ascii") +
             "; frame-ancestors 'none'"),
            ("X-Content-Type-Options", "nosniff"),
            ("Referrer-Policy", "no-referrer"),
            ("Cache-Control", "no-cache"),
        ]


def accepts_gzip(header):
    for part in (header or "").split(","):
        coding, _, rest = part.strip().partition(";")
        if coding.strip().lower() in ("gzip", "*"):
            quality = rest.strip()
            return not re.fullmatch(r"q\s*=\s*0(\.0*)?", quality)
    return False


def handler_for(page):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        def answer(self, with_body):
            found = page.files.get(self.path.split("?", 1)[0])
            if found is None:
                self.send_error(404)
                return
            body, packed, content_type = found
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            if packed is not None:
                self.send_header("Vary", "Accept-Encoding")
                if accepts_gzip(self.headers.get("Accept-Encoding")):
                    body = packed
                    self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            for name, value in page.headers:
                self.send_header(name, value)
            self.end_headers()
            if with_body:
                self.wfile.write(body)

        def do_GET(self):
            self.answer(True)

        def do_HEAD(self):
            self.answer(False)

        def log_message(self, *args):
            pass

    return PageHandler


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    handler = handler_for(Page(folder))
    for port in range(8000, 8100):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
            break
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                raise
    else:
        sys.exit("No free port from 8000 to 8099 on 127.0.0.1.")
    print("Grindstar is served at http://127.0.0.1:%d/ : open it in a browser. "
          "Ctrl+C stops it." % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
