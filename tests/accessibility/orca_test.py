"""Plays the start of a career, a competition and the office by keyboard
while the Orca screen reader runs, and reads what Orca says from its debug
log: each window's name and what it asks, a trick's cost, the budget left,
every run's score, the placing and the total, and the office's cash.

Each key waits for what Orca says to it, so nothing hangs on timing.

    orca_test.py PROGRAM ORCA XDOTOOL
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

TIMEOUT = 30.0


class Failure(Exception):
    pass


class OrcaLog:
    """What Orca has spoken so far, read from its debug output.

    Orca writes its log to a terminal of the test's own, so each line comes
    as it is written, not when a file buffer happens to fill."""

    def __init__(self):
        self._master, self._terminal = os.openpty()
        tty.setraw(self._terminal)
        self.path = os.ttyname(self._terminal)
        self._lock = threading.Lock()
        self._said = []
        self.read = 0
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                found = re.search(r"SPEECH OUTPUT: '(.*)'", line.decode("utf-8", "replace"))
                if found:
                    with self._lock:
                        self._said.append(found.group(1))

    def spoken(self):
        with self._lock:
            return list(self._said)

    def wait_for(self, pattern, what):
        """Waits until Orca says something matching the pattern after what it
        said before; returns the match."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + TIMEOUT
        while True:
            said = self.spoken()
            for index in range(self.read, len(said)):
                found = wanted.search(said[index])
                if found:
                    self.read = index + 1
                    return found
            if time.monotonic() > deadline:
                heard = said[self.read:]
                raise Failure(f"Orca did not say {what} ({pattern!r}); it said {heard}")
            time.sleep(0.1)


def play(program, orca, xdotool):
    home = tempfile.mkdtemp()
    log = OrcaLog()
    # A home of its own: Orca starts with its own settings, whatever the
    # user's. No speech synthesiser is started (the machine may have no sound):
    # Orca logs what it would say all the same.
    environment = dict(os.environ, HOME=home, SPEECHD_CMD="/bin/false")
    reader = subprocess.Popen([orca, "--replace", "--debug-file=" + log.path],
                              env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    game = None
    try:
        log.wait_for(r"^Screen reader on\.", "that it is on")
        game = subprocess.Popen([program], env=environment)

        def key(*keys):
            subprocess.run([xdotool, "key", "--delay", "100", *keys], check=True)

        def step(keys, pattern, what):
            if keys:
                key(*keys)
            return log.wait_for(pattern, what)

        step([], r"^Play push button", "the title screen's button")
        step(["space"], r"^Skater name frame", "the name window's name")
        step([], r"^Type your skater's name, then press ok\.", "what the name window asks")
        step(["Tab"], r"^Skater Name text", "the name box")
        subprocess.run([xdotool, "type", "--delay", "100", "zorp"], check=True)
        step(["Return"], r"^Choose a sponsor frame", "the sponsor window's name")
        step(["Tab"], r"^Kelbury Shoes", "a sponsor")
        step(["space"], r"^selected", "the sponsor chosen")
        step(["shift+Tab"], r"^ok push button", "the sponsor's ok")
        step(["Return"], r"^Choose a setup frame", "the setup window's name")
        step(["Tab"], r"^Green", "a setup")
        step(["space"], r"^selected", "the setup chosen")
        step(["shift+Tab"], r"^ok push button", "the setup's ok")
        step(["Return"], r"^Supermarket Skate Comp", "the first event")
        step(["space"], r"^selected", "the event chosen")
        for _ in range(4):
            key("Tab")
        step([], r"^ok push button", "the event selection's ok")
        step(["Return"], r"^no trick", "the trick selection")
        step(["Tab"], r"^Ollie, 1 point", "a trick with its cost")
        left = 16
        for cost in (1, 2, 2, 2, 4):
            left -= cost
            step(["space"], rf"^notification You Have {left} skill points left\.",
                 f"the budget left, {left}")
        for _ in range(3):
            key("Tab")
        step([], r"^ok push button", "the trick selection's ok")
        step(["Return"], r"^click to Go skate push button", "the summary")
        step(["Return"], r"^run 1 push button", "run 1")
        for run in (1, 2, 3):
            step(["Return"], rf"^notification run {run} score, \d+", f"run {run}'s score")
        step([], r"^Final Score push button", "Final Score")
        step(["Return"], r"^notification placing, .+\. total, \d+", "the placing and the total")
        step(["Return"], r"^Office frame", "the office")
        for _ in range(6):
            key("Tab")
        step([], r"^Check Grindstar Cash push button", "the cash button")
        step(["Return"], r"^notification You  have £ \d+ in your bank account", "the cash")
    finally:
        for process in (game, reader):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    try:
        play(*sys.argv[1:4])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("Orca said every window's name, a trick's cost, the budget, each run's score, "
          "the placing and the cash")
    return 0


if __name__ == "__main__":
    sys.exit(main())
