"""The page that is put online, served by serve.py as a player would serve
it: the policy as a header too, forbidding framing; nosniff; gzip for the
script, the WebAssembly and the page when the browser takes it, the same
bytes when it does not; HEAD; nothing outside the page; no start on a
missing or incomplete folder. In chromium the page then plays, without the
tests' state hook and without a complaint from its policy.

    shipped_test.py BUILD_WEB SERVE_PY
"""
import gzip
import http.client
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

from page_driver import Checks, Page, chromium

check = Checks()

FILES = {
    "/": ("index.html", "text/html; charset=utf-8", True),
    "/grindstar.js": ("grindstar.js", "text/javascript", True),
    "/grindstar.wasm": ("grindstar.wasm", "application/wasm", True),
    "/sw.js": ("sw.js", "text/javascript", True),
    "/manifest.webmanifest": ("manifest.webmanifest", "application/manifest+json", True),
    "/grindstar.svg": ("grindstar.svg", "image/svg+xml", True),
    "/icon-512.png": ("icon-512.png", "image/png", False),
}


def refuses(serve_py, folder, what):
    run = subprocess.run([sys.executable, serve_py, folder], capture_output=True, text=True,
                         timeout=20)
    check(run.returncode != 0 and "Traceback" not in run.stderr and folder in run.stderr,
          "serve.py refuses to start on %s: %r" % (what, run.stderr.strip()))


def ask(address, method, path, accept="gzip, br"):
    connection = http.client.HTTPConnection(address.hostname, address.port, timeout=10)
    connection.request(method, path, headers={"Accept-Encoding": accept} if accept else {})
    response = connection.getresponse()
    body = response.read()
    connection.close()
    return response, body


def served(build, serve_py):
    server = subprocess.Popen([sys.executable, serve_py, build], stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        found = re.search(r"http://127\.0\.0\.1:\d+/", line)
        check(found is not None, "serve.py serves on 127.0.0.1 only: %r" % line)
        return server, found.group(0)
    except Exception:
        server.kill()
        raise


def main():
    build, serve_py = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as empty:
        refuses(serve_py, os.path.join(empty, "nothing"), "a missing folder")
        for name in ("index.html", "grindstar.js", "grindstar.wasm"):
            shutil.copy(os.path.join(build, name), empty)
        refuses(serve_py, empty, "a folder with only part of the page")

    with open(os.path.join(build, "index.html"), encoding="utf-8") as f:
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"',
                           f.read()).group(1)
    server, url = served(build, serve_py)
    try:
        address = urllib.parse.urlsplit(url)
        for path, (name, kind, packed) in FILES.items():
            with open(os.path.join(build, name), "rb") as f:
                wanted = f.read()
            response, body = ask(address, "GET", path)
            headers = response.headers
            got = gzip.decompress(body) if headers["Content-Encoding"] == "gzip" else body
            check(response.status == 200 and headers["Content-Type"] == kind and got == wanted
                  and (headers["Content-Encoding"] == "gzip") == packed
                  and (not packed or len(body) < len(wanted)),
                  "%s: %s, %s" % (path, kind, "gzipped" if packed else "as it is"))
            check(headers["Content-Security-Policy"] == policy + "; frame-ancestors 'none'"
                  and headers["X-Content-Type-Options"] == "nosniff",
                  "%s: the page's policy as a header, framing forbidden, nosniff" % path)
            for accept in (None, "gzip;q=0, identity"):
                plain, plain_body = ask(address, "GET", path, accept)
                check(plain.headers["Content-Encoding"] is None and plain_body == wanted,
                      "%s: the same bytes to a browser that takes no gzip (%s)" % (path, accept))
            head, head_body = ask(address, "HEAD", path)
            check(head.status == 200 and head_body == b""
                  and head.headers["Content-Length"] == headers["Content-Length"]
                  and head.headers["Content-Type"] == kind,
                  "%s: HEAD answers as GET would, without the body" % path)
        for path in ("/CMakeCache.txt", "/testing/index.html", "/../index.html", "/build.ninja"):
            response, _ = ask(address, "GET", path)
            check(response.status == 404, "%s: not served (%d)" % (path, response.status))

        with chromium(390, 844) as driver:
            page = Page(driver, url)
            check(page.script("return typeof window.grindstarState") == "undefined",
                  "the shipped page has no state hook")
            page.play("click frmSplash Command1")
            check(page.visible_screens() == ["Form1"], "the shipped page plays")
            check(driver.execute_async_script("""
                var done = arguments[0];
                navigator.serviceWorker.ready.then(function() { done(true); });
                setTimeout(function() { done(false); }, 10000);"""),
                "its policy lets the service worker in")
            check(not page.errors(), "no errors in the page, none from its policy: %s"
                  % page.errors())
    finally:
        server.terminate()
        server.wait(timeout=10)
    sys.exit(check.status())


if __name__ == "__main__":
    main()
