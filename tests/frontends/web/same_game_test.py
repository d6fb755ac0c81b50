"""The same game in both front ends: each replay script is played in the page
by clicking and typing, and every message, every "state" line and the end of
the program must be what grindstar-replay prints for the same script.

    same_game_test.py RUNNER PAGE_FOLDER SCRIPT...

With --keyboard the scripts are played by keyboard alone: Tab and the arrow
keys to a control, Enter to press a button, Space to pick an option, Enter
to dismiss a message.
"""
import json
import subprocess
import sys

from page_driver import Page, chromium, dumps, serve

# The credits caption scrolls on a real timer in the page, so where it stands
# after a wait depends on the clock: it may be any turn of its text.
SCROLL_TEXT = "Grindstar the Grindstar team "
SCROLL_TURNS = {SCROLL_TEXT[i:] + SCROLL_TEXT[:i] for i in range(len(SCROLL_TEXT))} | {"Grindstar "}


def runner_events(runner, script):
    with open(script, encoding="utf-8") as f:
        out = subprocess.run([runner], stdin=f, capture_output=True, check=True).stdout
    return [json.loads(line) for line in out.decode("utf-8").splitlines()]


def settle_caption(state, where):
    credits = state.get("screens", {}).get("cred")
    if credits is None:
        return state
    assert credits["caption"] in SCROLL_TURNS, "%s: credits caption %r" % (where,
                                                                           credits["caption"])
    credits["caption"] = "(scrolling)"
    return state


def main():
    arguments = sys.argv[1:]
    keyboard = "--keyboard" in arguments
    if keyboard:
        arguments.remove("--keyboard")
    runner, folder, scripts = arguments[0], arguments[1], arguments[2:]
    failures = 0
    with serve(folder) as address, chromium() as driver:
        for script in scripts:
            expected = runner_events(runner, script)
            page = Page(driver, address)
            actual = page.play_script(script, keyboard=keyboard)
            where = script
            expected = [settle_caption(e["state"], where) if "state" in e else e for e in expected]
            actual = [settle_caption(e["state"], where) if "state" in e else e for e in actual]
            if expected != actual:
                failures += 1
                print("FAIL %s: the page differs from grindstar-replay" % script)
                for i, (want, got) in enumerate(zip(expected, actual)):
                    if want != got:
                        print(" event %d\n  runner: %s\n  page:   %s" % (i, dumps(want)[:2000],
                                                                     dumps(got)[:2000]))
                        break
                print(" %d events from the runner, %d from the page" % (len(expected),
                                                                      len(actual)))
            else:
                print("ok %s: %d events alike" % (script, len(expected)))
            errors = page.errors()
            if errors:
                failures += 1
                print("FAIL %s: the page logged errors: %s" % (script, errors))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
