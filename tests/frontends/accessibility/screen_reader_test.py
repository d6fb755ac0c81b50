"""Plays the start of a career and a competition the way a screen reader
user does.

Starts the real game, finds its windows over AT-SPI, presses buttons by
their accessible action, types the skater's name through the text box's
editable-text interface and reads back what a screen reader would say:
window names, the sponsor options' names, a message box's text, and the
name that arrives on the trick selection's header. Meanwhile it listens for
the events a screen reader speaks without the focus moving: each window's
activation with its name, and the notifications that carry results (a run's
score, the total and the placing, the budget left after each trick).

    screen_reader_test.py PROGRAM
"""

import os
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
NAME = "Jo  Kickturn & Co"


class Failure(Exception):
    pass


class Heard:
    """What a screen reader would have been told: windows as they become
    active, and notifications as they appear, in order."""

    def __init__(self):
        self._lock = threading.Lock()
        self._events = []

    def __call__(self, event):
        try:
            role = event.source.getRole()
            name = event.source.name
            description = event.source.description
        except Exception:  # gone already
            return
        if event.type.startswith("window:activate"):
            self._add(("window", name, description))
        elif role == pyatspi.ROLE_NOTIFICATION and event.detail1:
            self._add(("notification", name, ""))

    def _add(self, entry):
        with self._lock:
            self._events.append(entry)

    def since(self, mark, kind):
        with self._lock:
            return [e for e in self._events[mark:] if e[0] == kind]

    def mark(self):
        with self._lock:
            return len(self._events)

    def listen(self):
        # Name and description changes keep the client's cache fresh as well.
        for kind in ("window:activate", "object:state-changed:showing",
                     "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(self, kind)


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


def heard_window(heard, mark, name, description):
    """The window of that name was activated, and said what it asks."""
    windows = wait_for(f"the {name!r} window to become active", lambda: [
        w for w in heard.since(mark, "window") if w[1] == name])
    check(windows[0][2] == description,
          f"the {name!r} window says {windows[0][2]!r}, not {description!r}")


def heard_notification(heard, mark, what, expected):
    """A notification since the mark said exactly what was expected."""
    said = wait_for(what, lambda: [n[1] for n in heard.since(mark, "notification")])
    check(said == [expected], f"after {what} the screen reader was told {said}, not {expected!r}")


def label_text(window, name):
    """What a result's label shows: it reads as what it is, then its value
    ("run 1 score, 8"), so going over the window hears it again."""
    for each in descendants(window):
        if each.getRole() == pyatspi.ROLE_LABEL and each.name.startswith(name + ", "):
            return each.name[len(name) + 2:]
    return None


def play(program, heard):
    start = heard.mark()
    game = subprocess.Popen([program], env=os.environ)
    try:
        app = wait_for("the game on the accessibility bus", lambda: the_game(game.pid))
        mark = heard.mark()

        # There is no window manager here: the game makes its first window
        # active itself, once it has been drawn, and it is heard as any other.
        heard_window(heard, start, "Grindstar", "A skateboarding career. Press Play to start.")
        title = wait_for("the title window", lambda: window(app, "Grindstar"))
        play_button = wait_for("the Play button",
                               lambda: control(title, pyatspi.ROLE_PUSH_BUTTON, "Play"))
        press(play_button)

        # The name screen says what it asks as it opens; its text box is named
        # by the label above it.
        heard_window(heard, mark, "Skater name", "Type your skater's name, then press ok.")
        name_box = wait_for("the name window", lambda: window(app, "Skater name"))
        entry = control(name_box, pyatspi.ROLE_TEXT, "Skater Name")
        entry.queryEditableText().setTextContents(NAME)
        text = entry.queryText()
        check(text.getText(0, -1) == NAME, f"the text box holds {text.getText(0, -1)!r}")
        mark = heard.mark()
        press(control(name_box, pyatspi.ROLE_PUSH_BUTTON, "ok"))

        # The sponsor screen: each option is named by its label.
        heard_window(heard, mark, "Choose a sponsor", "Pick one of the four, then press ok.")
        sponsor = wait_for("the sponsor window", lambda: window(app, "Choose a sponsor"))
        options = wait_for("the sponsor options", lambda: [
            each for each in descendants(sponsor) if each.getRole() == pyatspi.ROLE_RADIO_BUTTON])
        options.sort(key=lambda each: each.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
        names = [each.name for each in options]
        expected = ["Hals Trucks", "Zuzur Clothing", "Ewans Decks", "Kelbury Shoes"]
        check(names == expected, f"the sponsor options read {names}")
        press(options[3])
        wait_for("Kelbury Shoes selected",
                 lambda: options[3].getState().contains(pyatspi.STATE_CHECKED))
        mark = heard.mark()
        press(control(sponsor, pyatspi.ROLE_PUSH_BUTTON, "ok"))

        # The setup screen, then event selection.
        heard_window(heard, mark, "Choose a setup", "Pick one of the four, then press ok.")
        setup = wait_for("the setup window", lambda: window(app, "Choose a setup"))
        press(control(setup, pyatspi.ROLE_RADIO_BUTTON, "Green"))
        press(control(setup, pyatspi.ROLE_PUSH_BUTTON, "ok"))
        events = wait_for("the event window", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_RADIO_BUTTON, "Vert Comp")), None))

        # A message box is announced by its title and its text, which is in
        # the box once: as its label, not again as its description.
        press(control(events, pyatspi.ROLE_PUSH_BUTTON, "Check for others"))
        said = ("sorry you need atleast 40 or more hall of fame points to get more events")
        box = wait_for("the message box", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_LABEL, said)), None))
        check(box.name == "Grindstar", f"the message box is called {box.name!r}")
        check(box.description == "", f"the message box is described as {box.description!r}")
        press(control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the message box to close", lambda: not showing(box) or box not in children(app))

        press(control(events, pyatspi.ROLE_RADIO_BUTTON, "Vert Comp"))
        press(control(events, pyatspi.ROLE_PUSH_BUTTON, "ok"))

        # The name typed over AT-SPI reached the game, as typed.
        tricks = wait_for("the trick selection", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_RADIO_BUTTON, "Ollie, 1 point")), None))
        labels = [each.name for each in descendants(tricks) if each.getRole() == pyatspi.ROLE_LABEL]
        check(NAME in labels, f"the trick selection shows {labels}")
        check("Vert Comp" in labels, f"the trick selection shows {labels}")

        # Each trick is named with its cost; each pick says the trick taken,
        # the budget left and how many picks remain.
        left = 16
        remain = ["4 more to pick.", "3 more to pick.", "2 more to pick.", "1 more to pick.",
                  "That makes five: press ok."]
        for (trick, cost), after in zip((("Ollie", 1), ("Kickflip", 2), ("heelflip", 2),
                                         ("Ollie 180", 2), ("Ollie 360", 4)), remain):
            name = f"{trick}, {cost} point{'s' if cost > 1 else ''}"
            mark = heard.mark()
            press(control(tricks, pyatspi.ROLE_RADIO_BUTTON, name))
            left -= cost
            heard_notification(heard, mark, f"picking {name}",
                               f"{trick} taken. You Have {left} skill points left. {after}")
        press(control(tricks, pyatspi.ROLE_PUSH_BUTTON, "ok"))
        summary = wait_for("the summary", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_PUSH_BUTTON, "click to Go skate")), None))
        press(control(summary, pyatspi.ROLE_PUSH_BUTTON, "click to Go skate"))

        # The competition: every run's score is said as it comes, then the
        # placing and the total.
        compete = wait_for("the competition", lambda: next(
            (each for each in children(app) if showing(each)
             and control(each, pyatspi.ROLE_PUSH_BUTTON, "run 1")), None))
        for run in (1, 2, 3):
            mark = heard.mark()
            press(control(compete, pyatspi.ROLE_PUSH_BUTTON, f"run {run}"))
            score = wait_for(f"run {run}'s score",
                             lambda: label_text(compete, f"run {run} score"))
            heard_notification(heard, mark, f"run {run}", f"run {run} score, {score}.")
        mark = heard.mark()
        press(control(compete, pyatspi.ROLE_PUSH_BUTTON, "Final Score"))
        total = wait_for("the total", lambda: label_text(compete, "total"))
        placing = label_text(compete, "placing")
        heard_notification(heard, mark, "Final Score", f"placing, {placing}. total, {total}.")
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def main():
    heard = Heard()
    heard.listen()
    outcome = []

    # The events arrive on the main loop; the playing waits on them from a
    # thread of its own.
    def player():
        try:
            play(sys.argv[1], heard)
            outcome.append(None)
        except Failure as failure:
            outcome.append(failure)
        except Exception as error:  # anything else fails the test too
            outcome.append(Failure(repr(error)))
        GLib.idle_add(pyatspi.Registry.stop)

    threading.Thread(target=player, daemon=True).start()
    pyatspi.Registry.start()
    if not outcome or outcome[0] is not None:
        print(f"FAIL: {outcome[0] if outcome else 'the player never finished'}",
              file=sys.stderr)
        return 1
    print("the start of a career and a competition play over AT-SPI, and are heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
