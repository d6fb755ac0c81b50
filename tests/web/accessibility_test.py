"""What a screen reader is told, read from the browser's own accessibility
tree (WebDriver's computed role and label): every control of the start
screens and the trick selection has its name, each panel is a named dialog
that opens in view and in front with the focus, the message box is an alert
dialog, a click on a captionless option's label picks the option, and a
run's score is announced.

    accessibility_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import sys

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


def main():
    folder = sys.argv[1]
    with serve(folder) as address, chromium() as driver:
        page = Page(driver, address)
        check_screen(page, "frmSplash")
        page.play("click frmSplash Command1")
        check_screen(page, "Form1")
        check(page.control("Form1", "Text1").accessible_name == "Skater Name",
              "the text box is named by its label")
        page.play('type Form1 Text1 "Kim"')
        page.control("Form1", "Text1").send_keys(Keys.ENTER)
        check(page.visible_screens() == ["Form2"] and page.state()["career"]["skaterName"] == "Kim",
              "Enter in the name box presses ok")
        check_screen(page, "Form2")
        page.script("arguments[0].click()", page.panel("Form2").find_element(
            By.CSS_SELECTOR, 'label[for="%s"]' % page.control("Form2", "Option3").get_attribute("id")))
        check(page.state()["career"]["sponsorName"] == "Ewan's Decks",
              "a click on a sponsor's label picks that sponsor")
        page.play("click Form2 Command1")
        check_screen(page, "Form3")
        page.play("click Form3 Option1")
        page.play("click Form3 Command1")
        check_screen(page, "Form4")
        page.play("click Form4 Option1")
        page.play("click Form4 Command1")
        check_screen(page, "form5")

        page.play("click form5 cmdb", dismiss=False)
        box = driver.find_element(By.ID, "message")
        check(box.aria_role == "alertdialog" and box.accessible_name == "Grindstar",
              "the message box is an alert dialog named Grindstar")
        page.dismiss()

        label = page.panel("form5").find_element(
            By.CSS_SELECTOR, 'label[for="%s"]' % page.control("form5", "Option2").get_attribute("id"))
        label.click()
        check(page.state()["career"]["tricksChosen"] == 1, "a click on a trick's name picks it")
        announcer = driver.find_element(By.ID, "announcer")
        budget = page.state()["screens"]["form5"]["controls"]["Lbl"]["caption"]
        check(announcer.get_attribute("aria-live") == "polite"
              and page.script("return arguments[0].textContent", announcer) == budget,
              "the budget line is announced: %r" % budget)
        for option in ("Option3", "Option5", "Option6", "Option7"):
            page.play("click form5 " + option)
        page.play("click form5 cmdb")
        page.play("click Form6 Command1")
        page.play("click Form7 Command1")
        score = page.state()["screens"]["Form7"]["controls"]["run1"]["caption"]
        heard = page.script("return arguments[0].textContent", announcer)
        check(score != "" and heard == "run 1 score: " + score,
              "a run's score is announced: %r" % heard)
        check(not page.errors(), "no errors in the page")
    sys.exit(check.status())


if __name__ == "__main__":
    main()
