"""Orca, the screen reader, run for a test: a copy of its launcher under a
process name of the test's own, its speech read from its debug log.

Orca names its process "orca", and at start-up it refuses to run beside (or,
told to replace, kills) any other process of the user named "orca". A test
must never stop a screen reader somebody is using, so it runs a copy of the
launcher that calls itself, and looks only for, a name unique to the test.
"""

import contextlib
import os
import re
import shutil
import stat
import subprocess
import tempfile
import threading
import time
import tty

TIMEOUT = 30.0
# A line of Orca's debug log that says what it speaks: the text is quoted,
# and the voice it uses follows.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=|\s*\{|\s*$)")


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
        self.lines = []  # the whole log, for a failure's report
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
                line = line.decode("utf-8", "replace")
                self.lines.append(line)
                found = SPEECH.search(line)
                if found:
                    with self._lock:
                        self._said.append(found.group(1))

    def spoken(self):
        with self._lock:
            return list(self._said)

    def wait_for(self, pattern, what, timeout=TIMEOUT):
        """Waits until Orca says something matching the pattern after what it
        said before; returns the match."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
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
            time.sleep(0.05)

    def settle(self, quiet=1.0):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        count = len(self.spoken())
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            time.sleep(quiet)
            now = len(self.spoken())
            if now == count:
                return
            count = now


def renamed_launcher(orca, folder):
    """A copy of Orca's launcher that names its process, and looks for other
    instances by, a name of its own (at most 15 characters, as the kernel
    keeps them)."""
    name = "gs-orca-%d" % (os.getpid() % 100000)
    with open(orca, encoding="utf-8") as f:
        source = f.read()
    renamed = source.replace("setProcessName('orca')", "setProcessName('%s')" % name)
    renamed = renamed.replace("-x orca'", "-x %s'" % name)
    if renamed.count(name) != 2:
        raise Failure(f"{orca} does not name its process as this test expects; "
                      "running it could stop a screen reader in use")
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(renamed)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


@contextlib.contextmanager
def orca_running(orca):
    """Starts Orca on this display and bus with a home and settings of its
    own; yields (its log, the environment it runs in)."""
    home = tempfile.mkdtemp(prefix="grindstar-orca-")
    log = OrcaLog()
    launcher = renamed_launcher(orca, home)
    # No speech synthesiser is started (the machine may have no sound): Orca
    # logs what it would say all the same.
    environment = dict(os.environ, HOME=home, SPEECHD_CMD="/bin/false",
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    reader = subprocess.Popen([launcher, "--debug-file=" + log.path], env=environment,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        log.wait_for(r"^Screen reader on\.", "that it is on")
        yield log, environment
    finally:
        stop(reader)
        shutil.rmtree(home, ignore_errors=True)


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
