"""Serves a build of the web page on 127.0.0.1 and drives Debian's chromium
headless over WebDriver: the shared ground of the browser tests and the
browser benchmarks."""
import contextlib
import functools
import http.server
import json
import os
import shutil
import socketserver
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = os.environ.get("GRINDSTAR_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("GRINDSTAR_CHROMEDRIVER", "/usr/bin/chromedriver")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".svg": "image/svg+xml"}
    requested = None  # every path asked for, shared with the test

    def log_message(self, *args):
        pass

    def do_GET(self):
        if QuietHandler.requested is not None:
            QuietHandler.requested.append(self.path)
        super().do_GET()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


@contextlib.contextmanager
def serve(folder):
    """Serves folder on 127.0.0.1 at a free port; yields the page's address."""
    handler = functools.partial(QuietHandler, directory=folder)
    with Server(("127.0.0.1", 0), handler) as server:
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield "http://127.0.0.1:%d/" % server.server_address[1]
        finally:
            server.shutdown()


@contextlib.contextmanager
def chromium(width=1000, height=800):
    profile = tempfile.mkdtemp(prefix="grindstar-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--user-data-dir=" + profile,
                 "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


class Page:
    """The game's page in one browser tab, addressed by screen and control
    names as the replay scripts name them."""

    def __init__(self, driver, address):
        self.driver = driver
        driver.get(address)
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return !!document.querySelector('.panel:not([hidden])')"))

    def state(self):
        return self.driver.execute_script("return window.grindstarState()")

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def panel(self, screen):
        """The panel element of a screen (by the label it bears for tests)."""
        return self.driver.find_element(By.CSS_SELECTOR, '.panel[data-screen="%s"]' % screen)

    def control(self, screen, name):
        return self.driver.find_element(
            By.CSS_SELECTOR, '.panel[data-screen="%s"] [data-control="%s"]' % (screen, name))

    def message_text(self):
        """The text of the message box that is up, or None."""
        return self.script("var box = document.getElementById('message');"
                           "return box.open ? document.getElementById('message-text').textContent"
                           " : null;")

    def dismiss(self):
        self.driver.find_element(By.ID, "message-ok").click()

    def visible_screens(self):
        return sorted(self.script(
            "return Array.from(document.querySelectorAll('.panel:not([hidden])'))"
            ".map(p => p.dataset.screen)"))

    def errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


def dumps(value):
    return json.dumps(value, sort_keys=True, ensure_ascii=False)
