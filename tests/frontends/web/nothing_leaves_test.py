"""Nothing leaves the page: it loads only its own files, its Content-Security-
Policy lets nothing else in or out, and a career stores nothing in the
browser (no cookies, no storage, no database); the one cache holds the
page's own files, as they are on the server.

    nothing_leaves_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import hashlib
import os
import sys

from page_driver import Checks, Page, chromium, serve

OWN_FILES = {"/", "/grindstar.js", "/grindstar.wasm", "/grindstar.svg", "/sw.js",
             "/manifest.webmanifest"}
KEPT = {"/": "index.html", "/grindstar.js": "grindstar.js", "/grindstar.wasm": "grindstar.wasm",
        "/grindstar.svg": "grindstar.svg", "/manifest.webmanifest": "manifest.webmanifest"}

check = Checks()


def main():
    folder, replays = sys.argv[1], sys.argv[2]
    requests = []
    with serve(folder, requests) as address, chromium() as driver:
        page = Page(driver, address)
        page.play_script(os.path.join(replays, "whole_career.script"), until="click Form11 Command8")
        asked = {path for method, path in requests}
        check(all(method == "GET" for method, path in requests) and asked <= OWN_FILES,
              "only the page's own files are asked for: %s" % sorted(asked))
        loaded = page.script("return performance.getEntriesByType('resource').map(e => e.name)")
        check(all(name.startswith(address) for name in loaded), "nothing from elsewhere: %s" % loaded)
        stored = page.script(
            "return [document.cookie, localStorage.length, sessionStorage.length]")
        check(stored == ["", 0, 0], "no cookie and no storage: %s" % stored)
        databases = driver.execute_async_script(
            "indexedDB.databases().then(d => arguments[0](d.length));")
        check(databases == 0, "no database")
        kept = driver.execute_async_script("""
            var done = arguments[0], kept = {};
            navigator.serviceWorker.ready.then(() => caches.keys())
                .then(names => Promise.all(names.map(name => caches.open(name)
                .then(cache => cache.keys())
                .then(requests => Promise.all(requests.map(request => caches.match(request)
                    .then(response => response.arrayBuffer())
                    .then(body => crypto.subtle.digest('SHA-256', body))
                    .then(digest => { kept[name + ' ' + new URL(request.url).pathname] =
                        Array.from(new Uint8Array(digest), b => b.toString(16).padStart(2, '0'))
                            .join(''); })))))))
                .then(() => done(kept));""")
        names = {key.split(" ")[0] for key in kept}
        files = {}
        for path, name in KEPT.items():
            with open(os.path.join(folder, name), "rb") as f:
                files[path] = hashlib.sha256(f.read()).hexdigest()
        check(len(names) == 1 and {key.split(" ", 1)[1]: body for key, body in kept.items()} == files,
              "one cache, of the page's own files as the server has them: %s" % sorted(kept))

        # The policy itself: the page's own scripts only, and nothing fetched
        # or shown from elsewhere.
        policy = page.script("return document.querySelector("
                             "'meta[http-equiv=Content-Security-Policy]').content")
        check(policy.startswith("default-src 'none'; script-src 'self' 'wasm-unsafe-eval';"),
              "the page's policy allows its own scripts only")
        refused = driver.execute_async_script("""
            var done = arguments[0], refused = [];
            document.addEventListener('securitypolicyviolation', e => refused.push(e.violatedDirective));
            var image = new Image(); image.src = 'http://127.0.0.2:9/x.png';
            fetch('http://127.0.0.2:9/').catch(() => {}).finally(() => setTimeout(() => done(refused), 300));
        """)
        check({"img-src", "connect-src"} <= set(refused),
              "the page's policy refuses the rest: %s" % refused)
        check(not [e for e in page.errors() if "Content Security Policy" not in e["message"]
                   and "127.0.0.2" not in e["message"]],
              "no other errors in the page")
    sys.exit(check.status())


if __name__ == "__main__":
    main()
