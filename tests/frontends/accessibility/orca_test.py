"""Plays a whole career by keyboard while the Orca screen reader runs, and
checks what Orca says, read from its debug log, against what the presenter
decides (`grindstar-replay --say` on the same career): each window's name
and brief as it opens, each result once as it happens and never again as
news, each message box once, every box of a series.

Each key waits for what Orca says to it, so nothing hangs on timing.

    orca_test.py PROGRAM REPLAY ORCA XDOTOOL
"""

import re
import subprocess
import sys

from keyboard_career import STEPS, expected_output
from orca_session import Failure, orca_running, stop


def opened_parts(text):
    """A screen's name and brief, as one line of --say joins them."""
    name, _, brief = text.partition(". ")
    return name, brief


def play(program, replay, orca, xdotool):
    expected = expected_output(replay)
    with orca_running(orca) as (log, environment):
        game = subprocess.Popen([program], env=environment)
        try:
            for (keys, line), output in zip(STEPS, expected):
                for key in keys:
                    if key.startswith("type:"):
                        subprocess.run([xdotool, "type", "--delay", "100", key[5:]], check=True)
                    else:
                        subprocess.run([xdotool, "key", "--delay", "100", key], check=True)
                for item in output:
                    hear(log, item, line, xdotool)
            game.wait(30)
        finally:
            stop(game)
            # What a blind player heard, for whoever reads the test's output.
            for said in log.spoken():
                print("  orca: " + said)
        check_said_once(log.spoken(), [item for step in expected for item in step])


def hear(log, item, line, xdotool):
    """Waits for Orca to say one thing the presenter decided."""
    if "opens" in item:
        name, brief = opened_parts(item["say"])
        log.wait_for("^" + re.escape(name) + " frame", f"{name}'s name after {line}")
        if brief:
            log.wait_for("^" + re.escape(brief) + "$", f"{name}'s brief after {line}")
    elif "say" in item:
        log.wait_for("^notification " + re.escape(item["say"]) + "$",
                     f"the news {item['say']!r} after {line}")
    elif "message" in item:
        log.wait_for(re.escape(item["message"].strip()), f"the message after {line}")
        subprocess.run([xdotool, "key", "--delay", "100", "Return"], check=True)


def check_said_once(spoken, expected):
    """Every result said exactly as often as it happened, in order, with no
    old one coming back; every message box read once."""
    heard = [s[len("notification "):] for s in spoken if s.startswith("notification ")]
    news = [item["say"] for item in expected if "say" in item and "opens" not in item]
    if heard != news:
        raise Failure(f"Orca announced {heard}, but the results were {news}")
    for message in {item["message"] for item in expected if "message" in item}:
        times = sum(1 for item in expected if item.get("message") == message)
        said = sum(1 for s in spoken if message.strip() in s)
        if said != times:
            raise Failure(f"Orca read {message!r} {said} times, not {times}")


def main():
    try:
        play(*sys.argv[1:5])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("Orca said every window's name and brief, each result once and each message box once, "
          "through a whole career")
    return 0


if __name__ == "__main__":
    sys.exit(main())
