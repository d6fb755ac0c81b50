"""The browser version's figures, measured in Debian's headless chromium
against build/web (the page that is put online):
- the transfer size of everything a first visit loads, service worker and
  manifest included, each file gzipped (target under 100 KB);
- load to the first painted title panel, as a ratio to a static page that
  draws the same panel with no engine (median of alternating pairs, target
  at most 1.3; the service worker is bypassed, as on a first visit);
- a click handled in the page, from the DOM event to the redrawn panel,
  with the CPU throttled 4 times, a slow phone (median, target under 1 ms);
- the largest panel, the competition, fitted again to a 390 px phone on a
  resize, throttled alike (median, target under 16 ms, a frame);
- the WebAssembly memory after a whole career with a 100,000-character name
  (target under 4 MiB).
Prints each figure and exits non-zero when a target is missed.

    web_bench.py BUILD_WEB REPLAY_FOLDER [PAIRS]
"""
import gzip
import os
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "frontends", "web"))
from page_driver import Page, chromium, serve  # noqa: E402

PAGE_FILES = ("index.html", "grindstar.js", "grindstar.wasm", "grindstar.svg", "sw.js",
              "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable.png")
ok = True


def verdict(good):
    global ok
    ok = ok and good
    return "met" if good else "MISSED"


def transfer_size(driver, address, folder, requests):
    """Each file a first visit asks for, until the service worker has kept
    the page's files, with its gzipped size."""
    driver.get(address)
    driver.execute_async_script("""
        var done = arguments[0];
        navigator.serviceWorker.ready.then(function() { done(); });""")
    sizes = {}
    for _, path in requests:
        name = path.split("?", 1)[0].lstrip("/") or "index.html"
        if not os.path.isfile(os.path.join(folder, name)):
            continue  # not the page's: the server said 404
        with open(os.path.join(folder, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    return sizes


def first_paint(driver, address):
    """Milliseconds from navigation to the first contentful paint: the title
    panel's text, the first thing either page paints."""
    driver.get(address)
    return driver.execute_async_script("""
        var done = arguments[0];
        function look() {
            var paint = performance.getEntriesByName('first-contentful-paint')[0];
            if (paint && document.querySelector('.panel:not([hidden])')) done(paint.startTime);
            else setTimeout(look, 5);
        }
        look();""")


def static_title(driver, address, folder):
    """The title panel as the game draws it, saved as a page without its
    script: the same markup and style, no engine."""
    Page(driver, address)
    html = driver.execute_script(
        "var copy = document.documentElement.cloneNode(true);"
        "copy.querySelectorAll('script').forEach(s => s.remove());"
        "return '<!DOCTYPE html>' + copy.outerHTML;")
    with open(os.path.join(folder, "static.html"), "w", encoding="utf-8") as f:
        f.write(html)


def click_times(page, screen, controls, batches):
    """Milliseconds a click, each the mean of a batch of ten (the page's clock
    is too coarse for one), the clicks going round the controls."""
    return page.script("""
        var panel = document.querySelector('.panel[data-screen=' + arguments[0] + ']');
        var targets = arguments[1].map(name => panel.querySelector('[data-control=' + name + ']'));
        var times = [], clicks = 0;
        for (var batch = 0; batch < arguments[2]; ++batch) {
            var start = performance.now();
            for (var i = 0; i < 10; ++i) {
                targets[clicks++ % targets.length].click();
                panel.offsetHeight;  // style and layout of the redrawn panel
            }
            times.push((performance.now() - start) / 10);
        }
        return times;""", screen, controls, batches)


def refit_times(page, batches):
    """Milliseconds the page takes to fit its panels again on a resize,
    style and layout included."""
    return page.script("""
        var times = [];
        for (var batch = 0; batch < arguments[0]; ++batch) {
            var start = performance.now();
            window.dispatchEvent(new Event('resize'));
            document.body.offsetHeight;
            times.push(performance.now() - start);
        }
        return times;""", batches)


def main():
    build, replays = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 31

    print("The browser version (build/web, headless chromium)")
    with tempfile.TemporaryDirectory() as folder:
        for name in PAGE_FILES:
            os.symlink(os.path.abspath(os.path.join(build, name)), os.path.join(folder, name))
        requests = []
        with serve(folder, requests) as address, chromium() as driver:
            sizes = transfer_size(driver, address, folder, requests)
        total = sum(sizes.values())
        print("  transfer size of a first visit, gzip  %6.1f KB   target < 100 KB: %s   (%s)" % (
            total / 1000, verdict(total < 100_000),
            ", ".join("%s %.1f" % (name, size / 1000) for name, size in sizes.items())))

        with serve(folder) as address, chromium() as driver:
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            static_title(driver, address, folder)
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            game, bare = [], []
            for _ in range(pairs):
                bare.append(first_paint(driver, address + "static.html"))
                game.append(first_paint(driver, address))
            ratio = statistics.median(g / b for g, b in zip(game, bare))
            print("  load to the painted title panel, game/static page  %5.2f   target <= 1.3: %s"
                  "   (%d pairs; game %.1f ms, static %.1f ms)" % (
                      ratio, verdict(ratio <= 1.3), pairs, statistics.median(game),
                      statistics.median(bare)))

            page = Page(driver, address)
            page.play_script(os.path.join(replays, "whole_career.script"),
                             until="click Form7 Command1", states=False)
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            refit = statistics.median(refit_times(page, 60))
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            print("  the competition panel fitted again to a 390 px phone on a resize, CPU 4x"
                  " slower  %.2f ms   target < 16 ms: %s" % (refit, verdict(refit < 16)))

            page.play_script(os.path.join(replays, "whole_career.script"),
                             start="click Form7 Command1", until="click Form11 Command4",
                             states=False)
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            cash = statistics.median(click_times(page, "Form11", ["Command4", "Command5"], 60))
            page.play("click Form11 Command8")
            option = statistics.median(click_times(page, "practice", ["Option1", "Option2"], 60))
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
            worst = max(cash, option)
            print("  a click handled in the page, event to redrawn panel, CPU 4x slower: the"
                  " office's two check buttons %.3f ms, two options %.3f ms   target < 1 ms: %s"
                  % (cash, option, verdict(worst < 1.0)))

            page = Page(driver, address)
            page.play("click frmSplash Command1")
            page.script("var box = arguments[0]; box.value = arguments[1];"
                        "box.dispatchEvent(new Event('input'));",
                        page.control("Form1", "Text1"), "x" * 100_000)
            page.play_script(os.path.join(replays, "whole_career_poor.script"),
                             start="click Form1 Command1", states=False)
            memory = page.script("return wasmMemory.buffer.byteLength") / 1024 / 1024
            ended = page.script("return !document.getElementById('ended').hidden")
            print("  WebAssembly memory after a whole career, 100,000-character name  %.2f MiB"
                  "   target < 4 MiB: %s" % (memory, verdict(memory < 4 and ended)))
    print("All browser targets met." if ok else "Some browser targets were missed.")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
