"""What a screen reader is told, read from the browser's own accessibility
tree (WebDriver's computed role and label, and Chromium's own tree over the
DevTools protocol): every control of the start screens and the trick
selection has its name, each panel is a named dialog with its brief that
opens in view and in front with the focus, the message box is an alert
dialog, a click on a captionless option's label picks the option, a pick is
announced with the budget and the picks left and hands the focus to the
next trick, a run's score is announced once and can be read again, and
nothing of a hidden panel is announced. And the page's own duties: the
arrow keys go down a group in reading order, a double click never skips a
panel, the close box follows the controls in the Tab order, and leaving the
page mid-career asks first.

    accessibility_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import Checks, Page, chromium, serve

ROLES = {"button": "button", "radio": "radio", "text": "textbox"}

check = Checks()


def spoken(text):
    return " ".join(text.split())


def check_screen(page, screen):
    panel = page.panel(screen)
    check(panel.aria_role == "dialog" and panel.get_attribute("aria-modal") == "false"
          and panel.accessible_name.strip() != "",
          "%s is a named dialog region (%r)" % (screen, panel.accessible_name))
    check(page.script("var box = arguments[0].getBoundingClientRect();"
                      "return box.left >= 0 && box.top >= 0 && arguments[0].contains("
                      "document.activeElement) && arguments[0].classList.contains('front');", panel),
          "%s opens in view, in front, with the focus on one of its controls" % screen)
    controls = page.state()["screens"][screen]["controls"]
    for element in panel.find_elements(By.CSS_SELECTOR, ".client button, .client input"):
        name = element.get_attribute("data-control")
        kind = element.get_attribute("type")
        caption = controls[name].get("caption", "")
        labels = panel.find_elements(By.CSS_SELECTOR, 'label[for="%s"]' % element.get_attribute("id"))
        if caption.strip():
            expected = spoken(caption)
        elif labels:  # named by its label, with more said where the screen declares it
            expected = spoken(labels[0].text)
        else:
            expected = None
        heard = element.accessible_name
        good = heard.strip() != "" and (expected is None or heard.startswith(expected))
        check(element.aria_role == ROLES[kind] and good,
              "%s %s: %s %r" % (screen, name, element.aria_role, heard))


def announced(page):
    return page.script("return document.getElementById('announcer').textContent")


def leaving_asks(page):
    return page.script("var leave = new Event('beforeunload', {cancelable: true});"
                       "window.dispatchEvent(leave); return leave.defaultPrevented;")


def tree_names(driver):
    """Every name in Chromium's accessibility tree of the page."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return [node.get("name", {}).get("value", "") for node in nodes if not node.get("ignored")]


def main():
    folder = sys.argv[1]
    with serve(folder) as address, chromium() as driver:
        page = Page(driver, address)
        check_screen(page, "frmSplash")
        check(not leaving_asks(page), "leaving the title page asks nothing")
        page.play("click frmSplash Command1")
        check_screen(page, "Form1")
        check(page.control("Form1", "Text1").accessible_name == "Skater Name",
              "the text box is named by its label")
        page.play('type Form1 Text1 "Kim"')
        page.control("Form1", "Text1").send_keys(Keys.ENTER)
        check(page.visible_screens() == ["Form2"] and page.state()["career"]["skaterName"] == "Kim",
              "Enter in the name box presses ok")
        check_screen(page, "Form2")
        check(leaving_asks(page), "leaving in the middle of a career asks first")
        check(page.panel("Form2").get_attribute("aria-label") == "Choose a sponsor"
              and "Pick one of the four" in page.panel("Form2").find_element(
                  By.CSS_SELECTOR, "#" + page.panel("Form2").get_attribute("aria-describedby"))
              .get_attribute("textContent"),
              "the sponsor panel is named and described by its brief")
        check(page.focused() == page.control("Form2", "Option1"),
              "the sponsor panel opens on the top option")
        page.press(Keys.ARROW_DOWN)
        check(page.focused() == page.control("Form2", "Option2"), "ArrowDown goes down the group")
        page.press(Keys.ARROW_UP, Keys.ARROW_UP)
        check(page.focused() == page.control("Form2", "Option4"),
              "ArrowUp from the top goes round to the bottom")
        tab_order = []
        for _ in range(6):
            page.press(Keys.TAB)
            tab_order.append(page.script("var f = document.activeElement;"
                                         "return f.dataset.control || f.className"))
        check(tab_order == ["Option3", "Option2", "Option1", "close", "Command1", "Option4"],
              "Tab goes round the controls in the game's order, then the close box: %s" % tab_order)
        page.script("arguments[0].click()", page.panel("Form2").find_element(
            By.CSS_SELECTOR, 'label[for="%s"]' % page.control("Form2", "Option3").get_attribute("id")))
        check(page.state()["career"]["sponsorName"] == "Ewan's Decks",
              "a click on a sponsor's label picks that sponsor")
        # A double click on the sponsor's "ok" lands its second click on the
        # setup's "ok", in the same place: it goes nowhere.
        ActionChains(driver).double_click(page.control("Form2", "Command1")).perform()
        check(page.visible_screens() == ["Form3"], "a double click on ok opens the setup panel "
              "and no further: %s" % page.visible_screens())
        page.opened_at = time.monotonic()
        check_screen(page, "Form3")
        page.play("click Form3 Option1")
        page.play("click Form3 Command1")
        check_screen(page, "Form4")
        page.play("click Form4 Option1")
        page.play("click Form4 Command1")
        check_screen(page, "form5")

        page.play("click form5 cmdb", dismiss=False)
        page.message_text()  # the box comes up a moment after the click
        box = driver.find_element(By.ID, "message")
        check(box.aria_role == "dialog" and box.accessible_name == "Grindstar"
              and driver.execute_script("return arguments[0].open && document.activeElement"
                                        " === document.getElementById('message-ok')", box),
              "the message box is a modal dialog named Grindstar, its OK button focused")
        page.dismiss()

        label = page.panel("form5").find_element(
            By.CSS_SELECTOR, 'label[for="%s"]' % page.control("form5", "Option2").get_attribute("id"))
        label.click()
        check(page.state()["career"]["tricksChosen"] == 1, "a click on a trick's name picks it")
        announcer = driver.find_element(By.ID, "announcer")
        budget = page.state()["screens"]["form5"]["controls"]["Lbl"]["caption"]
        check(announcer.get_attribute("aria-live") == "polite"
              and announced(page) == "Kickflip taken. %s 4 more to pick." % budget,
              "the pick, the budget left and the picks to go are announced: %r" % announced(page))
        check(page.focused() == page.control("form5", "Option3"),
              "the focus moves on to the next trick, not back to the top")
        check(all("off" in each.get_attribute("class") for each in page.panel("form5").find_elements(
            By.CSS_SELECTOR, 'label[for="%s"]' % page.control("form5", "Option2").get_attribute("id"))),
            "a picked trick greys as a whole row")
        for option in ("Option3", "Option5", "Option6", "Option7"):
            page.play("click form5 " + option)
        page.play("click form5 cmdb")
        page.play("click Form6 Command1")
        page.play("click Form7 Command1")
        score = page.state()["screens"]["Form7"]["controls"]["run1"]["caption"]
        heard = announced(page)
        check(score != "" and heard == "run 1 score, %s." % score,
              "a run's score is announced: %r" % heard)
        check("run 1 score, " + score in tree_names(driver),
              "the score can be read again, with what it is")
        for button in ("Command2", "Command3", "Command4"):
            page.play("click Form7 " + button)
        page.play("click Form7 Command5")
        check(page.visible_screens() == ["Form11"] and announced(page) == "",
              "nothing of the competition tidying itself up is announced: %r" % announced(page))
        check(not page.errors(), "no errors in the page")
    sys.exit(check.status())


if __name__ == "__main__":
    main()
