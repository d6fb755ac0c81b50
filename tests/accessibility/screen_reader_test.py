"""Plays the start of a career the way a screen reader user does.

Starts the real game, finds its windows over AT-SPI, presses buttons by
their accessible action, types the skater's name through the text box's
editable-text interface and reads back what a screen reader would say:
window names, the sponsor options' names, a message box's text, and the
name that arrives on the trick selection's header.

    screen_reader_test.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20.0
NAME = "Jo  Kickturn & Co"


class Failure(Exception):
    pass


def wait_for(what, find, timeout=TIMEOUT):
    """Polls find() until it returns something, or fails saying what."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def descendants(accessible):
    for child in children(accessible):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def the_game(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, name):
    """The shown top-level window of that accessible name."""
    for each in children(app):
        if each is not None and each.name == name and showing(each):
            return each
    return None


def control(parent, role, name):
    for each in descendants(parent):
        if each.getRole() == role and each.name == name:
            return each
    return None


def press(accessible):
    """Runs the control's press action, as a screen reader's "activate" does."""
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for wanted in ("Press", "Toggle"):
        if wanted in names:
            actions.doAction(names.index(wanted))
            return
    raise Failure(f"{accessible.name!r} offers no press action, only {names}")


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(program):
    game = subprocess.Popen([program], env=os.environ)
    try:
        app = wait_for("the game on the accessibility bus", lambda: the_game(game.pid))

        title = wait_for("the title window", lambda: window(app, "Grindstar"))
        play_button = wait_for("the Play button",
                               lambda: control(title, pyatspi.ROLE_PUSH_BUTTON, "Play"))
        press(play_button)

        # The name screen: its text box is named by the label above it.
        name_box = wait_for("the Skater Name text box", lambda: next(
            (each for each in children(app) if showing(each) and each.name == "Grindstar"
             and control(each, pyatspi.ROLE_TEXT, "Skater Name")), None))
        entry = control(name_box, pyatspi.ROLE_TEXT, "Skater Name")
        entry.queryEditableText().setTextContents(NAME)
        text = entry.queryText()
        check(text.getText(0, -1) == NAME, f"the text box holds {text.getText(0, -1)!r}")
        press(control(name_box, pyatspi.ROLE_PUSH_BUTTON, "ok"))

        # The sponsor screen: each option is named by its label.
        sponsor = wait_for("the sponsor window", lambda: window(app, "Grindstar "))
        options = wait_for("the sponsor options", lambda: [
            each for each in descendants(sponsor) if each.getRole() == pyatspi.ROLE_RADIO_BUTTON])
        options.sort(key=lambda each: each.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
        names = [each.name for each in options]
        expected = ["Hals Trucks", "Zuzur Clothing", "Ewans Decks", "Kelbury Shoes"]
        check(names == expected, f"the sponsor options read {names}")
        press(options[3])
        wait_for("Kelbury Shoes selected",
                 lambda: options[3].getState().contains(pyatspi.STATE_CHECKED))
        press(control(sponsor, pyatspi.ROLE_PUSH_BUTTON, "ok"))

        # The setup screen, then event selection.
        setup = wait_for("the setup window", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_RADIO_BUTTON, "Green")), None))
        press(control(setup, pyatspi.ROLE_PUSH_BUTTON, "ok"))
        events = wait_for("the event window", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_RADIO_BUTTON, "Vert Comp")), None))

        # A message box is announced by its title and its text.
        press(control(events, pyatspi.ROLE_PUSH_BUTTON, "Check for others"))
        said = ("sorry you need atleast 40 or more hall of fame points to get more events")
        box = wait_for("the message box", lambda: next(
            (each for each in children(app) if showing(each) and each.description == said),
            None))
        check(box.name == "Grindstar", f"the message box is called {box.name!r}")
        press(control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the message box to close", lambda: not showing(box) or box not in children(app))

        press(control(events, pyatspi.ROLE_RADIO_BUTTON, "Vert Comp"))
        press(control(events, pyatspi.ROLE_PUSH_BUTTON, "ok"))

        # The name typed over AT-SPI reached the game, as typed.
        tricks = wait_for("the trick selection", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_RADIO_BUTTON, "Ollie")), None))
        labels = [each.name for each in descendants(tricks) if each.getRole() == pyatspi.ROLE_LABEL]
        check(NAME in labels, f"the trick selection shows {labels}")
        check("Vert Comp" in labels, f"the trick selection shows {labels}")
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def main():
    try:
        play(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("the start of a career plays over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
