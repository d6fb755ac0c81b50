"""The end of the program: any panel's close box and "exit" on the credits
end the game (every panel gone, the page says so, in the middle of the
window, recaps the career that ended and offers a new career), and the
credits caption scrolls on a real timer, in the panel's title bar and in the
page's title.

    ending_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import os
import sys
import time

from selenium.webdriver.common.by import By

from page_driver import Checks, Page, chromium, serve

SCROLL_TEXT = "Grindstar the Grindstar team "
TURNS = {SCROLL_TEXT[i:] + SCROLL_TEXT[:i] for i in range(len(SCROLL_TEXT))}

check = Checks()


def ended(page):
    return page.script(
        "return !document.getElementById('ended').hidden"
        " && document.querySelectorAll('.panel').length === 0"
        " && document.title === 'Grindstar'"
        " && document.activeElement.id === 'again'")


def recap(page):
    return page.script("return document.getElementById('recap').textContent")


def centred(page):
    """The end page's words and button sit in the middle of the window, and
    nothing scrolls."""
    return page.script("""
        var box = document.getElementById('again').getBoundingClientRect();
        var root = document.documentElement;
        var middle = (box.top + box.bottom) / 2, across = (box.left + box.right) / 2;
        return Math.abs(across - root.clientWidth / 2) < 2
            && middle > root.clientHeight / 3 && middle < root.clientHeight * 2 / 3
            && root.scrollHeight <= root.clientHeight && root.scrollWidth <= root.clientWidth;""")


def main():
    folder, replays = sys.argv[1], sys.argv[2]
    career = os.path.join(replays, "whole_career.script")
    with serve(folder) as address, chromium() as driver:
        # Closed before a skater has a name, there is no career to recap.
        for screen, before, said in (
                ("frmSplash", [], ""),
                ("Form2", ["click frmSplash Command1", 'type Form1 Text1 "Ann  <b>x</b> "',
                           "click Form1 Command1"], "Skater: Ann  <b>x</b> ")):
            page = Page(driver, address)
            for line in before:
                page.play(line)
            events = page.play("close " + screen)
            check(events == [{"ended": True}] and ended(page),
                  "the close box of %s ends the game" % screen)
            check(recap(page) == said and centred(page),
                  "closed on %s, the end page recaps %r in the middle: %r"
                  % (screen, said, recap(page)))
        driver.find_element(By.ID, "again").click()
        page = Page(driver, address)
        check(page.visible_screens() == ["frmSplash"], "\"Start a new career\" starts afresh")

        page.play_script(career, until="wait 200")
        check(page.visible_screens() == ["cred"], "the credits are up")
        captions = []
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            shown = page.script("return [document.querySelector('.panel[data-screen=cred]"
                                " .caption').textContent, document.title]")
            # A page's title is read with its blanks collapsed and trimmed.
            if " ".join(shown[0].split()) != shown[1]:
                check(False, "the page's title follows the credits caption: %r" % shown)
                break
            if not captions or captions[-1] != shown[0]:
                captions.append(shown[0])
            time.sleep(0.03)
        turned = [caption for caption in captions if caption in TURNS]
        # Every 200 ms: some seven turns in 1.5 s, whatever the machine's load.
        check(len(turned) >= 4 and len(captions) <= 10 and len(turned) >= len(captions) - 1,
              "the caption turns on a real timer: %r" % captions)

        final = page.state()["screens"]["bcred"]["controls"]
        events = page.play("click cred Command1")
        check(events == [{"ended": True}] and ended(page), "\"exit\" ends the game")
        told = "Skater: zorp\nFinal score: %s\nGrindstar Rank: %s" % (
            final["Label3"]["caption"], final["code"]["caption"])
        check(recap(page) == told and centred(page),
              "after the X-Games the end page recaps the skater, the final score and the"
              " rank the final score panel showed: %r" % recap(page))
        check(page.script("return document.getElementById('again').getAttribute("
                          "'aria-describedby')") == "recap",
              "a screen reader hears the recap with \"Start a new career\"")
        time.sleep(0.5)
        check(page.script("return document.title") == "Grindstar",
              "no timer runs once the game has ended")
        check(not page.errors(), "no errors in the page")
    sys.exit(check.status())


if __name__ == "__main__":
    main()
