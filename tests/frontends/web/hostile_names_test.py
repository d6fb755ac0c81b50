"""Player text is plain text: markup, right-to-left text and a 100,000-character
name come out on the page exactly as typed, make no elements, and the page
goes on answering clicks.

    hostile_names_test.py PAGE_FOLDER REPLAY_FOLDER
"""
import os
import sys

from page_driver import Checks, Page, chromium, serve

NAMES = {
    "markup": '<b>Kim</b> <img src=x onerror=alert(1)> &amp; &lt;i&gt; <script>alert(2)</script>',
    "right to left": "\u202eevil\u202c שלום Kim مرحبا \u200f!",
    "huge": "x" * 99_990 + "<b>&amp;",
}

check = Checks()


def main():
    folder, replays = sys.argv[1], sys.argv[2]
    with serve(folder) as address, chromium() as driver:
        for kind, name in NAMES.items():
            page = Page(driver, address)
            page.play("click frmSplash Command1")
            box = page.control("Form1", "Text1")
            if len(name) < 1000:
                box.send_keys(name)
            else:  # typed all at once, as a paste would
                page.script("arguments[0].value = arguments[1];"
                            "arguments[0].dispatchEvent(new Event('input'));", box, name)
            check(page.state()["screens"]["Form1"]["controls"]["Text1"]["text"] == name,
                  kind + ": the game has the name as typed")
            page.play_script(os.path.join(replays, "start_to_summary.script"), start="click Form1 Command1",
                             until="state")
            summary = page.control("Form6", "L1")
            check(page.script("return arguments[0].textContent", summary) == name,
                  kind + ": the summary shows the name as typed")
            check(page.script("return document.querySelectorAll("
                              "'.panel b, .panel img, .panel script, .panel i').length") == 0,
                  kind + ": the name made no elements")
            check(page.script("return arguments[0].closest('.panel').offsetWidth", summary) ==
                  page.script("return arguments[0].closest('.client').offsetWidth + 2", summary),
                  kind + ": the panel keeps its size")
            page.play("click Form6 Command1")
            [competition] = page.visible_screens()
            page.play("click %s Command1" % competition)
            controls = page.state()["screens"][competition]["controls"]
            shown = page.script(
                "return Array.from(document.querySelectorAll("
                "'.panel[data-screen=' + arguments[0] + '] .label')).map(l => l.textContent)",
                competition)
            check(name in shown and controls["Command2"]["enabled"],
                  kind + ": the results table shows the name, and a run still answers")
            check(page.state()["career"]["skaterName"] == name, kind + ": the career keeps it")
            check(not page.errors(), kind + ": no errors in the page")
    sys.exit(check.status())


if __name__ == "__main__":
    main()
