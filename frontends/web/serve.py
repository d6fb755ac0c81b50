"""Serves the web page in build/web on 127.0.0.1, at the first free port from
8000, until Ctrl+C: only the page's own files, nothing else in the folder.

    python3 frontends/web/serve.py [FOLDER]
"""
import errno
import http.server
import os
import sys

PAGE_FILES = {
    "/": ("index.html", "text/html; charset=utf-8"),
    "/index.html": ("index.html", "text/html; charset=utf-8"),
    "/grindstar.js": ("grindstar.js", "text/javascript"),
    "/grindstar.wasm": ("grindstar.wasm", "application/wasm"),
    "/grindstar.svg": ("grindstar.svg", "image/svg+xml"),
}


def handler_for(folder):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            found = PAGE_FILES.get(self.path.split("?", 1)[0])
            if found is None:
                self.send_error(404)
                return
            with open(os.path.join(folder, found[0]), "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", found[1])
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    return PageHandler


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    for port in range(8000, 8100):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler_for(folder))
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
