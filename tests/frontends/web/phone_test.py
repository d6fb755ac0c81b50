"""The page on a phone, in chromium's mobile emulation with touch: at
320x568, 390x844 and 844x390 the start of a career, a competition with its
message boxes, the office and an activity are played by taps, and after
every tap every panel fits the screen's width, nothing scrolls sideways,
every target (button, option row with its caption, text box, close box) is
at least 24x24 CSS px with no other control's target over it, no frame's
border runs through a control or a text or between the options of one
group, and the message box is inside the screen. A panel open while a
desktop window narrows from 1280 to 390 fits again, and its own layout comes
back when the window widens. A title too long for the narrowest phone is
never set under 11 px. The on-screen keyboard leaves the name box in sight.
The page then loads and plays with the server gone, and its manifest is one
a phone installs.

    phone_test.py PAGE_FOLDER REPLAY_FOLDER [SCREENSHOT_FOLDER]
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from page_driver import Checks, Page, chromium, serve

check = Checks()

PHONES = ((320, 568), (390, 844), (844, 390))
# The start of a career, a competition and its message boxes, the office and
# the practice.
UNTIL = "click Form11 Command9"

# What is wrong with the page's layout as it stands, in words.
LAYOUT_FAULTS = """
var faults = [];
var root = document.documentElement, wide = root.clientWidth, high = root.clientHeight;
if (root.scrollWidth > wide) faults.push('the page scrolls sideways: ' + root.scrollWidth);
function fault(what, box) {
  faults.push(what + ' at ' + [box.left, box.top, box.width, box.height].map(Math.round));
}
function overlap(a, b) {
  return Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
      && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
}
document.querySelectorAll('.panel:not([hidden]):not(.leaving)').forEach(function(panel) {
  var screen = panel.dataset.screen, box = panel.getBoundingClientRect();
  if (box.left < 0 || box.right > wide + 0.5) fault(screen + ' is wider than the screen', box);
  var client = panel.querySelector('.client').getBoundingClientRect();
  var targets = Array.from(panel.querySelectorAll(
      '.client button, .client input[type=text], .client .option, .client label[for]'));
  targets.push(panel.querySelector('.close'));
  var seen = targets.map(function(target) {
    var input = target.matches('.option') ? target.querySelector('input') : target;
    var control = target.htmlFor || input.id || 'close';
    var name = screen + ' ' + (document.getElementById(control) || input).dataset.control;
    var area = target.getBoundingClientRect();
    if (area.width < 23.99 || area.height < 23.99) fault(name + ' is a small target', area);
    if (target !== panel.querySelector('.close') &&
        (area.left < client.left - 0.5 || area.right > client.right + 0.5 ||
         area.top < client.top - 0.5 || area.bottom > client.bottom + 0.5)) {
      fault(name + ' is cut off by its panel', area);
    }
    return {control: control, name: name, area: area};
  });
  seen.forEach(function(a, i) {
    seen.slice(i + 1).forEach(function(b) {
      if (a.control !== b.control && overlap(a.area, b.area)) {
        fault(a.name + ' and ' + b.name + ' overlap', a.area);
      }
    });
  });
  // A frame's border runs round what it holds, never through a control or
  // a text, nor between the options of one group.
  var texts = Array.from(panel.querySelectorAll('.client .label:not([for])'))
      .filter(function(label) { return label.textContent.trim(); })
      .map(function(label) {
        var range = document.createRange();
        range.selectNodeContents(label);
        return {name: screen + ' ' + label.dataset.control, area: range.getBoundingClientRect()};
      });
  panel.querySelectorAll('.client .frame').forEach(function(frame) {
    var border = frame.getBoundingClientRect();
    var name = screen + ' ' + frame.dataset.control;
    function within(area) {
      return area.left >= border.left + 0.5 && area.right <= border.right - 0.5 &&
          area.top >= border.top + 0.5 && area.bottom <= border.bottom - 0.5;
    }
    seen.concat(texts).forEach(function(thing) {
      if (thing.control !== 'close' && overlap(thing.area, border) && !within(thing.area)) {
        fault(thing.name + ' crosses the border of ' + name, thing.area);
      }
    });
    var sides = {};
    panel.querySelectorAll('.client input[type=radio]').forEach(function(radio) {
      var side = within(radio.getBoundingClientRect());
      if (radio.name in sides && sides[radio.name] !== side) {
        fault('the border of ' + name + ' parts the options of ' + screen + ' ' +
              radio.dataset.control + "'s group", border);
      }
      sides[radio.name] = side;
    });
  });
});
var message = document.getElementById('message');
if (message.open) {
  var area = message.getBoundingClientRect();
  if (area.left < 0 || area.top < 0 || area.right > wide || area.bottom > high) {
    fault('the message box is not inside the screen', area);
  }
  var ok = document.getElementById('message-ok').getBoundingClientRect();
  if (ok.width < 24 || ok.height < 24) fault('OK is a small target', ok);
}
return faults;
"""


def emulate(driver, width, height, phone=True):
    if phone:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
    else:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": phone, "maxTouchPoints": 5 if phone else 1})


class Looker:
    """Looks at the page after each tap: the faults found, once each, and a
    screenshot of each panel and message box met, when asked."""

    def __init__(self, page, size, shots):
        self.page, self.size, self.shots = page, size, shots
        self.faults = set()
        self.met = set()

    def look(self, what):
        for fault in self.page.script(LAYOUT_FAULTS):
            self.faults.add(fault)
        if self.shots:
            key = what + ("-message" if self.page.message_text() is not None else "")
            if key not in self.met:
                self.met.add(key)
                self.page.driver.get_screenshot_as_file(os.path.join(
                    self.shots, "%dx%d-%02d-%s.png" % (*self.size, len(self.met), key)))

    def after(self, line):
        self.look(self.page.visible_screens()[-1] if self.page.visible_screens() else "none")
        while self.page.message_text() is not None:
            self.page.dismiss(touch=True)
            self.look("after-message")


def reference(driver, address, career):
    """The game's state after the same lines played by mouse in a desktop
    window: what every tap must have reached."""
    emulate(driver, 1280, 900, phone=False)
    page = Page(driver, address)
    page.play_script(career, until=UNTIL, states=False)
    return page.state()


def without_credits_caption(state):
    """The credits caption turns on a real timer: where it stands is the
    clock's, not the game's."""
    state.get("screens", {}).get("cred", {}).pop("caption", None)
    return state


def every_screen(driver, address, replays, shots):
    """All 25 screens, on the narrowest phone, to the same end as the replay
    runner's."""
    with open(os.path.join(replays, "every_screen.expected"), encoding="utf-8") as f:
        wanted = [json.loads(line)["state"] for line in f if line.startswith('{"state"')]
    emulate(driver, *PHONES[0])
    page = Page(driver, address)
    looker = Looker(page, PHONES[0], shots)
    events = page.play_script(os.path.join(replays, "every_screen.script"), touch=True,
                              after_each=looker.after)
    states = [without_credits_caption(event["state"]) for event in events if "state" in event]
    check(states == [without_credits_caption(state) for state in wanted],
          "%dx%d: all 25 screens played by taps, to the replay runner's end" % PHONES[0])
    check(not looker.faults, "%dx%d: every panel of the game fits, every target is big enough,"
          " every message box is inside: %s" % (*PHONES[0], sorted(looker.faults)))


def phones(driver, address, career, shots):
    wanted = reference(driver, address, career)
    for width, height in PHONES:
        emulate(driver, width, height)
        page = Page(driver, address)
        check(page.script("return matchMedia('(pointer: coarse)').matches"
                          " && document.documentElement.clientWidth") == width,
              "%dx%d: the page is laid out for a %d px wide touch screen" % (width, height, width))
        looker = Looker(page, (width, height), shots)
        looker.look("frmSplash")
        page.play_script(career, until=UNTIL, states=False, touch=True, after_each=looker.after)
        check(page.state() == wanted,
              "%dx%d: a career's start, a competition, the office and the practice are played by"
              " taps, to the same game as by mouse" % (width, height))
        check(not looker.faults, "%dx%d: every panel fits, every target is big enough, the message"
              " box is inside: %s" % (width, height, sorted(looker.faults)))
        check(not page.errors(), "%dx%d: no errors in the page" % (width, height))


def places(page):
    return page.script(
        "return Array.from(document.querySelectorAll('.panel[data-screen=Form7] .client > *'))"
        ".map(e => [e.style.left, e.style.top, e.style.width, e.style.height, e.style.display])")


def settled(page, width):
    """The layout's faults once the page is width wide and has had its
    resize event, which comes before the next frame is drawn."""
    deadline = time.monotonic() + 5
    while (page.script("return document.documentElement.clientWidth") != width
           and time.monotonic() < deadline):
        time.sleep(0.02)
    page.driver.execute_async_script(
        "var done = arguments[0];"
        "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
    return page.script(LAYOUT_FAULTS)


def narrowing(driver, address, career):
    emulate(driver, 1280, 900, phone=False)
    page = Page(driver, address)
    page.play_script(career, until="click Form7 Command1", states=False)
    wide = places(page)
    panel = page.panel("Form7")
    check(not page.script("return arguments[0].classList.contains('stacked')"
                          " || arguments[0].querySelector('.client').style.transform", panel)
          and page.script("return arguments[0].querySelector('.client').offsetWidth", panel) == 560,
          "a 1280 px window shows the competition panel in the game's own layout")
    for width in (1000, 600, 390):
        emulate(driver, width, 900, phone=False)
        faults = settled(page, width)
        check(not faults, "the window narrowed to %d: the open panel fits again: %s"
              % (width, faults))
    emulate(driver, 1280, 900, phone=False)
    settled(page, 1280)
    check(places(page) == wide, "widened again, the panel has its own layout back")
    page.play("click Form7 Command1")
    check(page.state()["career"]["supermarketScores"]["run1"] > 0,
          "and takes its clicks where they land: run 1 is skated")


# What a phone's on-screen keyboard leaves of the screen, by the screen.
KEYBOARD_LEAVES = {(320, 568): 260, (390, 844): 420, (844, 390): 110}


def keyboard(driver, address):
    """The on-screen keyboard never hides the name box: with the box tapped,
    the screen shrinks to what the keyboard leaves (the page asks for its
    content to be resized, as Chromium on a phone then does), and the box is
    in sight, with the name typed going into it."""
    for (width, height), left in KEYBOARD_LEAVES.items():
        emulate(driver, width, height)
        page = Page(driver, address)
        page.play("click frmSplash Command1", touch=True)
        box = page.control("Form1", "Text1")
        page.tap(box)
        emulate(driver, width, left)
        settled(page, width)
        page.driver.execute_async_script(
            "var done = arguments[0]; setTimeout(done, 100);")
        sight = page.script("""
            var box = arguments[0].getBoundingClientRect(), view = visualViewport;
            return [document.activeElement === arguments[0], box.top >= view.offsetTop,
                    box.bottom <= view.offsetTop + view.height, Math.round(box.bottom),
                    Math.round(view.offsetTop + view.height)]""", box)
        check(sight[:3] == [True, True, True],
              "%dx%d: with the keyboard up (%d px left) the name box keeps the focus and is in"
              " sight: %s" % (width, height, left, sight))
        driver.execute_cdp_cmd("Input.insertText", {"text": "zorp"})
        check(page.state()["screens"]["Form1"]["controls"]["Text1"]["text"] == "zorp",
              "%dx%d: and what the keyboard types goes into it" % (width, height))


# Gives the competition's title a new text and fits the panel again, as a
# turned phone does; returns how the title is then shown.
RETITLE = """
var label = document.querySelector('.panel[data-screen=Form7] [data-control=Label11]');
var shown = label.querySelector('[aria-hidden=true]') || label;
shown.textContent = arguments[0];
window.dispatchEvent(new Event('resize'));
var range = document.createRange();
range.selectNodeContents(shown);
var text = range.getBoundingClientRect(), box = label.getBoundingClientRect();
var panel = label.closest('.panel');
// What overflows the label is cut off: only what shows can lie over another.
text = {left: Math.max(text.left, box.left), right: Math.min(text.right, box.right),
        top: Math.max(text.top, box.top), bottom: Math.min(text.bottom, box.bottom),
        height: Math.min(text.bottom, box.bottom) - Math.max(text.top, box.top)};
var others = Array.from(panel.querySelectorAll('.client .label, .client button, .client .option'))
    .filter(e => e !== label && e.textContent.trim());
return {size: parseFloat(getComputedStyle(label).fontSize),
        whole: label.scrollWidth <= label.clientWidth + 1 &&
            label.scrollHeight <= label.clientHeight + 1,
        wrapped: text.height > 1.6 * parseFloat(getComputedStyle(label).fontSize),
        over: others.filter(function(other) {
          var area = other.getBoundingClientRect();
          return Math.min(area.right, text.right) - Math.max(area.left, text.left) > 0.5 &&
              Math.min(area.bottom, text.bottom) - Math.max(area.top, text.top) > 0.5;
        }).map(e => e.dataset.control)};
"""


def long_titles(driver, address, career):
    """A title too long for a narrow phone takes a smaller font, never one
    under 11 px: longer still, it wraps and pushes what is below it down,
    and one that would fill the screen is cut off after four times its own
    room."""
    emulate(driver, *PHONES[0])
    page = Page(driver, address)
    page.play_script(career, until="click Form7 Command1", states=False, touch=True)
    for title, wraps, whole in (("Supermarket Skate", False, True),
                                ("The Supermarket Skate Competition of the Year", True, True),
                                ("Supermarket " * 20, True, True),
                                ("Supermarket " * 200, True, False)):
        shown = page.script(RETITLE, title)
        check(shown["size"] >= 11 and shown["whole"] == whole and not shown["over"]
              and shown["wrapped"] == wraps,
              "%dx%d: a title of %d characters is shown at %s px, %s, %s, over nothing: %s"
              % (*PHONES[0], len(title), shown["size"], "wrapped" if wraps else "on one line",
                 "whole" if whole else "cut off", shown))
        faults = page.script(LAYOUT_FAULTS)
        check(not faults, "and the panel still fits: %s" % faults)


def icons_a_phone_takes(folder):
    with open(os.path.join(folder, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    sizes = set()
    for icon in manifest["icons"]:
        if icon["type"] != "image/png":
            continue
        with open(os.path.join(folder, icon["src"]), "rb") as f:
            head = f.read(24)
        width, height = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
        if head[:8] != b"\x89PNG\r\n\x1a\n" or icon["sizes"] != "%dx%d" % (width, height):
            return False
        sizes.add((width, icon.get("purpose", "any")))
    return ({(192, "any"), (512, "any"), (512, "maskable")} <= sizes
            and manifest["display"] == "standalone" and manifest["name"] == "Grindstar"
            and manifest["short_name"] and manifest["start_url"] and manifest["theme_color"])


def offline(driver, folder, career):
    with serve(folder) as address:
        emulate(driver, 390, 844)
        page = Page(driver, address)
        ready = page.driver.execute_async_script("""
            var done = arguments[0];
            navigator.serviceWorker.ready.then(function() { done(true); }, function() { done(false); });
            setTimeout(function() { done(false); }, 10000);""")
        check(ready, "the service worker is installed on the first load")
        kept = page.script("return caches.keys()")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        check(not manifest.get("errors"), "the manifest has no errors: %s" % manifest.get("errors"))
        check(icons_a_phone_takes(folder), "the manifest names the page, standalone, with icons"
              " of 192 and 512 px and a maskable one, each of its stated size")
    # The server is gone: nothing answers on its port any more.
    try:
        driver.refresh()
        page = Page(driver, address)
        page.play_script(career, until="click Form2 Option3", states=False, touch=True)
        check(page.visible_screens() == ["Form2"] and page.state()["career"]["skaterName"] == "zorp",
              "with the server gone the page reloads and plays: %s" % page.visible_screens())
    except Exception as error:  # noqa: BLE001 - the page did not come up
        check(False, "with the server gone the page reloads and plays: %s" % error)
    check(len(kept) == 1 and kept[0].startswith("grindstar-"),
          "one cache, of this build's files: %s" % kept)
    stored = page.script("return [localStorage.length, sessionStorage.length, document.cookie]")
    check(stored == [0, 0, ""], "nothing about the career is stored: %s" % stored)


WORKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "frontends", "web")


def kept(page):
    return page.driver.execute_async_script(
        "var done = arguments[0]; caches.keys().then(done);")


def new_build(driver, folder):
    """A new build put online replaces the kept one whole at a load of the
    page: its page, script and WebAssembly together, its cache alone."""
    with tempfile.TemporaryDirectory() as online:
        for name in os.listdir(folder):
            shutil.copy(os.path.join(folder, name), online)
        with serve(online) as address:
            emulate(driver, 390, 844)
            page = Page(driver, address)
            driver.execute_async_script(
                "var done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")
            old = kept(page)
            # The next build: another page and script, and the worker that
            # keeps them.
            for name, old_text, new_text in (
                    ("index.html", b"</body>", b"<!-- the next build --></body>"),
                    ("grindstar.js", b"", b"window.nextBuild = true;\n")):
                with open(os.path.join(online, name), "rb") as f:
                    text = f.read()
                with open(os.path.join(online, name), "wb") as f:
                    f.write(text.replace(old_text, new_text, 1) if old_text else new_text + text)
            subprocess.run([sys.executable, os.path.join(WORKER, "make_worker.py"),
                            os.path.join(WORKER, "sw.js"), online], check=True)
            # Written within the second the first build was put online, the
            # new files would carry the same Last-Modified, and the server
            # would answer the browser's If-Modified-Since with "not modified".
            later = time.time() + 10
            for name in ("index.html", "grindstar.js", "sw.js"):
                os.utime(os.path.join(online, name), (later, later))
            seen = []
            for _ in range(4):
                driver.refresh()
                page = Page(driver, address)
                seen.append(tuple(page.script(
                    "return [document.documentElement.outerHTML.includes('the next build'),"
                    " window.nextBuild === true]")))
                if seen[-1] == (True, True):
                    break
                # The page asks for a newer build as it loads (so may the
                # browser); once kept, it waits for the next load.
                driver.execute_async_script("""
                    var done = arguments[0], until = Date.now() + 10000;
                    navigator.serviceWorker.getRegistration().then(function(registration) {
                      registration.update().catch(function() {}).then(function look() {
                        if (registration.waiting || Date.now() > until) done();
                        else setTimeout(look, 50);
                      });
                    });""")
            new = kept(page)
            check(all(html == script for html, script in seen),
                  "every load runs one build's page and script, never one with the other's: %s"
                  % seen)
            check(seen[-1] == (True, True) and len(new) == 1 and new != old,
                  "a new build online takes over at a load, in a cache of its own: %s, %s, %s"
                  % (seen, old, new))
            check(page.script("return !!window.grindstarState && "
                              "!!document.querySelector('.panel[data-screen=frmSplash]')"),
                  "and the new build's page plays")


def main():
    folder, replays = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    career = os.path.join(replays, "whole_career.script")
    with chromium() as driver:
        with serve(folder) as address:
            every_screen(driver, address, replays, shots)
            phones(driver, address, career, shots)
            narrowing(driver, address, career)
            long_titles(driver, address, career)
            keyboard(driver, address)
        offline(driver, folder, career)
    with chromium() as driver:
        new_build(driver, folder)
    sys.exit(check.status())


if __name__ == "__main__":
    main()
