"""Plays a whole career by keyboard in the page, in Chromium with its
accessibility on, while the Orca screen reader runs, and checks what Orca
says, read from its debug log, against what the presenter decides
(`grindstar-replay --say` on the same career): each panel's name and brief
as it opens, each result once as it happens and never again as news, each
message box once, every box of a series, and no option read as selected
after the game cleared it.

The keys are real key presses (xdotool), as a player in Orca's browse mode
plays a page: Tab to a control, Space or Enter to press it. Each step waits
for what Orca says to it, so nothing hangs on timing.

    orca_page_test.py PAGE REPLAY ORCA XDOTOOL CHROMIUM CHROMEDRIVER
"""

import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))

from keyboard_career import STEPS, expected_output  # noqa: E402
from orca_session import Failure, orca_running  # noqa: E402
import page_driver  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


def spoken_form(text):
    """A text as Orca speaks it: runs of blanks made one, the ends trimmed."""
    return " ".join(text.split())


class Player:
    """Real keys into the browser's window; the page is asked only where the
    focus is, as a sighted helper would look at the screen."""

    def __init__(self, driver, xdotool):
        self.driver = driver
        self.xdotool = xdotool
        window = subprocess.run([xdotool, "search", "--sync", "--onlyvisible", "--class",
                                 "chromium"], capture_output=True, text=True, check=True)
        subprocess.run([xdotool, "windowfocus", "--sync", window.stdout.split()[-1]], check=True)

    def key(self, name):
        subprocess.run([self.xdotool, "key", "--delay", "60", name], check=True)

    def focused(self):
        return self.driver.execute_script("return document.activeElement")

    def tab_to(self, target, line):
        for _ in range(40):
            before = self.focused()
            if before == target:
                return
            self.key("Tab")
            deadline = time.monotonic() + 2
            while self.focused() == before and time.monotonic() < deadline:
                time.sleep(0.02)
        raise Failure("Tab does not reach the control of " + line)

    def play(self, line):
        """Plays one replay line; returns the caption of the control pressed."""
        words = line.split(None, 3)
        target = self.driver.find_element(
            By.CSS_SELECTOR, '.panel[data-screen="%s"] [data-control="%s"]' % (words[1], words[2]))
        self.tab_to(target, line)
        if words[0] == "type":
            subprocess.run([self.xdotool, "type", "--delay", "80", json.loads(words[3])], check=True)
            return None
        pressed = spoken_form(target.accessible_name)
        self.key("space" if target.get_attribute("type") == "radio" else "Return")
        return pressed

    def message_up(self):
        return self.driver.execute_script("return document.getElementById('message').open")


def hear(log, player, item, line, pressed):
    """Waits for Orca to say one thing the presenter decided."""
    if "opens" in item:
        name, _, brief = item["say"].partition(". ")
        if line is None:  # the page has just loaded: Orca reads it from the top
            log.wait_for(re.escape(brief.split(". ")[-1]), "the title's brief")
            return
        # Orca leaves out a panel's name when it is the caption of the
        # button just pressed ("Television" opens "Television").
        name_part = "(?:%s )?" % re.escape(name) if name == pressed else re.escape(name) + " "
        log.wait_for("^" + name_part + "dialog " + re.escape(spoken_form(brief)) + "$",
                     f"{name}'s name and brief after {line}")
    elif "say" in item:
        log.wait_for("^" + re.escape(spoken_form(item["say"])) + "$",
                     f"the news {item['say']!r} after {line}")
    elif "message" in item:
        log.wait_for("^Grindstar dialog " + re.escape(spoken_form(item["message"])) + "$",
                     f"the message after {line}")
        log.wait_for("^OK push button", "the message box's button")
        player.key("Return")
        deadline = time.monotonic() + 10
        while player.message_up() and time.monotonic() < deadline:
            time.sleep(0.05)


def check_said_once(spoken, expected):
    """Every result said exactly as often as it happened, in order, with no
    old one coming back; every message box read once; no option the game
    cleared read as selected."""
    news = [spoken_form(item["say"]) for item in expected if "say" in item and "opens" not in item]
    heard = [said for said in spoken if said in set(news)]
    if heard != news:
        raise Failure(f"Orca announced {heard}, but the results were {news}")
    for message in {item["message"] for item in expected if "message" in item}:
        times = sum(1 for item in expected if item.get("message") == message)
        said = sum(1 for s in spoken if spoken_form(message) in s)
        if said != times:
            raise Failure(f"Orca read {message!r} {said} times, not {times}")


def play(page, replay, orca, xdotool, chromium, chromedriver):
    expected = expected_output(replay)
    page_driver.CHROMIUM, page_driver.CHROMEDRIVER = chromium, chromedriver
    with orca_running(orca) as (log, environment), page_driver.serve(page) as address, \
            page_driver.chromium(1024, 768, shown_with=environment) as driver:
        try:
            driver.get(address)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return !!document.querySelector('.panel:not([hidden])')"))
            player = Player(driver, xdotool)
            demos = []
            for (_, line), output in zip(STEPS, expected):
                pressed = player.play(line) if line else None
                for item in output:
                    hear(log, player, item, line, pressed)
                if not demos and any(item.get("opens") == "demo" for item in output):
                    demos = driver.execute_script(
                        "return Array.from(document.querySelectorAll('.panel[data-screen=demo]"
                        " input[type=radio]'), o => o.labels[0].textContent.trim())")
            if not driver.execute_script("return !document.getElementById('ended').hidden"):
                raise Failure("the career did not end")
            log.settle()
        finally:
            # Orca's whole debug log, for whoever is working out a failure.
            if os.environ.get("GRINDSTAR_ORCA_LOG"):
                with open(os.environ["GRINDSTAR_ORCA_LOG"], "w", encoding="utf-8") as f:
                    f.write("\n".join(log.lines))
            for said in log.spoken():
                print("  orca: " + said)
        check_said_once(log.spoken(), [item for step in expected for item in step])
        # Every demo clears its option once done, so a demo's option is read
        # as selected only as it is picked, never on the way past.
        spoken = log.spoken()
        if not demos:
            raise Failure("the demo panel's options were not found")
        stale = [said for said, then in zip(spoken, spoken[1:])
                 if said.rstrip(".").strip() in demos and then == "selected radio button"]
        if stale:
            raise Failure(f"Orca read {stale} as selected after the game cleared them")


def main():
    try:
        play(*sys.argv[1:7])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("In the page, Orca said every panel's name and brief, each result once and each "
          "message box once, through a whole career")
    return 0


if __name__ == "__main__":
    sys.exit(main())
