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
import time

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = os.environ.get("GRINDSTAR_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("GRINDSTAR_CHROMEDRIVER", "/usr/bin/chromedriver")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".svg": "image/svg+xml"}

    def __init__(self, *args, requests, **kwargs):
        self.requests = requests
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def handle_one_request(self):
        super().handle_one_request()
        if getattr(self, "command", None):
            self.requests.append((self.command, self.path))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


@contextlib.contextmanager
def serve(folder, requests=None):
    """Serves folder on 127.0.0.1 at a free port; yields the page's address.
    Every request's method and path is added to requests."""
    handler = functools.partial(QuietHandler, directory=folder,
                                requests=requests if requests is not None else [])
    with Server(("127.0.0.1", 0), handler) as server:
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield "http://127.0.0.1:%d/" % server.server_address[1]
        finally:
            server.shutdown()


@contextlib.contextmanager
def chromium(width=1000, height=800, shown_with=None):
    """Chromium with a profile that is thrown away: headless, or, given the
    environment of a display and a bus (shown_with), in a window there with
    its accessibility on, for a screen reader."""
    profile = tempfile.mkdtemp(prefix="grindstar-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    shown = ("--force-renderer-accessibility", "--password-store=basic",
             "--window-position=0,0") if shown_with else ("--headless",)
    for flag in shown + ("--no-sandbox", "--disable-gpu", "--disable-quic",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", "--user-data-dir=" + profile,
                         "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER, env=shown_with), options=options)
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

    # A press within this long of the press that brought a panel up goes
    # nowhere: it would be the second half of a double click.
    DOUBLE_CLICK = 0.5
    opened_at = None

    def settle_after_opening(self):
        """Waits out the double-click guard, as a player reading the new panel
        would, before clicking on it."""
        if self.opened_at is not None:
            time.sleep(max(0.0, self.opened_at + self.DOUBLE_CLICK + 0.05 - time.monotonic()))
            self.opened_at = None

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
        """The text of the message box that is up, or None. A dismissed box's
        handler goes on a moment later, and may bring up the next box."""
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "return !(Page.waiting && !document.getElementById('message').open)"))
        return self.script("var box = document.getElementById('message');"
                           "return box.open ? document.getElementById('message-text').textContent"
                           " : null;")

    def dismiss(self, touch=False):
        """Presses OK, and waits for the handler to go on from its message."""
        ok = self.driver.find_element(By.ID, "message-ok")
        if touch:
            self.tap(ok)
        else:
            ok.click()
        self.message_text()

    def tap(self, element):
        """A finger's tap in the middle of the element, brought into sight
        first; the page must have touch emulated. Fails when something else
        lies on top of the element there."""
        point = self.script("""
            var element = arguments[0];
            element.scrollIntoView({block: 'nearest', inline: 'nearest'});
            var box = element.getBoundingClientRect();
            var x = box.left + box.width / 2, y = box.top + box.height / 2;
            var hit = document.elementFromPoint(x, y);
            return hit && (element.contains(hit) || hit.contains(element)) ? [x, y] : null;""",
            element)
        if point is None:
            raise AssertionError("something lies over %s" % element.get_attribute("outerHTML")[:80])
        touch = [{"x": point[0], "y": point[1]}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": touch})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def visible_screens(self):
        return sorted(self.script(
            "return Array.from(document.querySelectorAll('.panel:not([hidden]):not(.leaving)'))"
            ".map(p => p.dataset.screen)"))

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def focused(self):
        return self.script("return document.activeElement")

    def reach_by_keys(self, target):
        """Moves the focus to target as a player would: the arrow keys within
        a group of options, Tab otherwise."""
        for _ in range(80):
            focused = self.focused()
            if focused == target:
                return
            same_group = self.script(
                "var a = arguments[0], b = arguments[1];"
                "return a.type === 'radio' && b.type === 'radio' && a.name === b.name;",
                focused, target)
            self.press(Keys.ARROW_DOWN if same_group else Keys.TAB)
        raise AssertionError("the keyboard cannot reach %s" % target.get_attribute("data-control"))

    def play(self, line, dismiss=True, keyboard=False, touch=False):
        """Plays one replay script line as a player would, by mouse, by
        keyboard alone or by taps; returns what the page showed, as the
        runner prints it: messages (dismissed with OK, or Enter, unless told
        not to), the state, the end of the program."""
        words = line.split(None, 3)
        command = words[0]
        if command == "click" and keyboard:
            target = self.control(words[1], words[2])
            self.reach_by_keys(target)
            self.press(Keys.SPACE if target.get_attribute("type") == "radio" else Keys.ENTER)
        elif command == "click":
            self.settle_after_opening()
            before = self.visible_screens()
            target = self.control(words[1], words[2])
            if touch:
                self.tap(target)
            else:
                target.click()
            if self.visible_screens() != before:
                self.opened_at = time.monotonic()
        elif command == "type":
            box = self.control(words[1], words[2])
            if keyboard:
                self.reach_by_keys(box)
            elif touch:
                self.tap(box)
            else:
                box.click()
            if touch:  # as an on-screen keyboard types: no Ctrl+A
                self.script("arguments[0].select()", box)
                self.driver.execute_cdp_cmd("Input.insertText", {"text": json.loads(words[3])})
            else:
                ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(
                    Keys.CONTROL).send_keys(json.loads(words[3])).perform()
        elif command == "wait":
            time.sleep(int(words[1]) / 1000)
        elif command == "close":
            close = self.panel(words[1]).find_element(By.CSS_SELECTOR, ".close")
            if touch:
                self.tap(close)
            else:
                close.click()
        elif command == "state":
            return [{"state": self.state()}]
        else:
            raise ValueError("no such command: " + line)
        events = []
        while dismiss and (text := self.message_text()) is not None:
            events.append({"message": text})
            if keyboard:
                self.press(Keys.ENTER)
            else:
                self.dismiss(touch)
        if self.script("return !document.getElementById('ended').hidden"):
            events.append({"ended": True})
        return events

    def play_script(self, path, until=None, start=None, keyboard=False, states=True, touch=False,
                    after_each=None):
        """Plays a replay script's lines, from the first line equal to start
        up to the first line equal to until; "state" lines only if asked.
        after_each, if given, is called with each line played, any message
        box it brought still up: it looks, then dismisses them."""
        events = []
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line == until:
                    break
                if start is not None:
                    if line != start:
                        continue
                    start = None
                if line == "state" and not states:
                    continue
                if line and not line.startswith("#"):
                    try:
                        events.extend(self.play(line, keyboard=keyboard, touch=touch,
                                                dismiss=after_each is None))
                        if after_each is not None:
                            after_each(line)
                    except Exception as error:
                        raise AssertionError("%s: %s" % (line, str(error).splitlines()[0]))
        return events

    def errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


def dumps(value):
    return json.dumps(value, sort_keys=True, ensure_ascii=False)


class Checks:
    """Prints each check as it is made and remembers the failed ones, so one
    run of a test reports every fault it finds."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            self.failures.append(what)

    def status(self):
        return 1 if self.failures else 0
