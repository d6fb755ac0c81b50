"""A message box blocks its handler as on the desktop: nothing the handler
does after its message happens until OK, nothing else in the page takes
input meanwhile, Enter, Escape and Space dismiss it, and focus returns.

    message_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import os
import sys

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_driver import Checks, Page, chromium, serve

check = Checks()


def checked(page):
    """The demo options checked in the page, and in the game itself."""
    shown = set(page.script(
        "return Array.from(document.querySelectorAll('.panel[data-screen=demo] input:checked'))"
        ".map(o => o.dataset.control)"))
    controls = page.state()["screens"]["demo"]["controls"]
    held = {name for name, control in controls.items() if control.get("value")}
    return shown, held


def press(page, key):
    ActionChains(page.driver).send_keys(key).perform()


def main():
    folder, replays = sys.argv[1], sys.argv[2]
    with serve(folder) as address, chromium() as driver:
        page = Page(driver, address)
        # To the demos with enough style points, as the whole career goes.
        page.play_script(os.path.join(replays, "whole_career.script"), until="click demo Option8")
        page.play("click demo Option8")
        page.play("click demo Option1")
        both = {"Option1", "Option8"}
        check(checked(page) == (both, both), "two demos picked")

        page.play("click demo Command1", dismiss=False)
        check(page.message_text() == "you have +10 cash ,-10 style and +10 tvs pts",
              "the first demo's message is up")
        check(checked(page) == (both, both),
              "while it is up, the handler has not cleared the first demo")
        check(page.script("return document.activeElement.id") == "message-ok",
              "OK has the focus")
        cash = page.state()["career"]["cash"]
        try:
            page.control("demo", "Command2").click()  # "go back", behind the box
        except WebDriverException:
            pass  # the box is in the way, as it should be
        check(page.visible_screens() == ["demo"] and page.message_text() is not None,
              "the panel behind the box takes no click")

        press(page, Keys.ENTER)
        check(page.message_text() == "you have +80 cash, -80 style and +80 tvs pts",
              "Enter dismisses it; the handler goes on to the second demo's message")
        check(checked(page) == ({"Option8"}, {"Option8"}),
              "the first demo is cleared only after OK, the second not yet")
        check(page.state()["career"]["cash"] == cash + 80, "the second demo is paid")

        press(page, Keys.ESCAPE)
        check(page.message_text() is None, "Escape dismisses the second")
        check(checked(page) == (set(), set()), "the handler has run to its end")
        check(page.script("return document.activeElement.dataset.control") == "Command1",
              "focus is back on \"do demo\"")

        page.play("click demo Option5")
        page.play("click demo Command1", dismiss=False)
        check(page.message_text() == "you have +50 cash,-50 style and +50 tvs pts",
              "a third demo's message")
        press(page, Keys.SPACE)
        check(page.message_text() is None and checked(page) == (set(), set()),
              "Space dismisses it")
        check(not page.errors(), "no errors in the page")
    sys.exit(check.status())


if __name__ == "__main__":
    main()
