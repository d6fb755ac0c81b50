"""Nothing leaves the page: it loads only its own files, its Content-Security-
Policy lets nothing else in or out, and a career stores nothing in the
browser (no cookies, no storage).

    nothing_leaves_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import os
import sys

from page_driver import Checks, Page, chromium, serve

OWN_FILES = {"/", "/grindstar.js", "/grindstar.wasm", "/grindstar.svg"}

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
        caches_kept = driver.execute_async_script("caches.keys().then(k => arguments[0](k.length));")
        check(databases == 0 and caches_kept == 0, "no database and no cache")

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
