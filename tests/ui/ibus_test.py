#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the calculator with ibus and mozc running: xdotool types and clicks, mozc's input mode
is set through its property as its panel menu does, the display is read through the clipboard
and the comment boxes through AT-SPI. A fresh calculator for each group of scenarios; prints a
table and exits 1 on any failure, the input method failing to engage too."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("IBus", "1.0")
from gi.repository import GLib, IBus  # noqa: E402
import pyatspi  # noqa: E402

TABULO = sys.argv[1] if len(sys.argv) > 1 else "./tabulo"
LOGS = os.environ.get("TABULO_LOGS", "/tmp")

# The controls clicked, by their accessible names, with their places in the client area as laid
# out should assistive technology not tell them.
COPY_ICON = ("コピー", (144, 16))
COMMENT_BUTTON = ("コメント編集", (416, 20))
TEXT1 = ("メモリ1のコメント", (416, 53))


def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.strip()


def pump(seconds):
    """Waits while answering the input method's calls to the panel."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= deadline:
            return
        time.sleep(0.02)


def eventually(getter, expected, seconds=5.0):
    """What getter gives once it gives expected, or after seconds."""
    poll(lambda: getter() == expected, seconds)
    return getter()


def settle():
    """Keys go through the input method, which answers the program in its own time; what it
    composed is not in the accessible text and shows nowhere outside the program. A short wait
    lets it land before the next click, which the program handles at once. What the keys did is
    then checked by polling wherever it shows."""
    pump(0.15)


def poll(condition, seconds=5.0):
    deadline = time.time() + seconds
    while True:
        value = condition()
        if value or time.time() > deadline:
            return value
        pump(0.05)


class Calculator:
    def __init__(self, name):
        self.log = open(os.path.join(LOGS, name + ".log"), "w")
        self.proc = subprocess.Popen([TABULO], stdout=self.log, stderr=subprocess.STDOUT)
        found = poll(lambda: self._search(), 20.0)
        if not found:
            raise RuntimeError("the main window did not show")
        self.wid = found
        xdo("windowmove", "--sync", self.wid, "100", "100")
        xdo("windowfocus", "--sync", self.wid)
        height = int(dict(line.split("=") for line in
                          xdo("getwindowgeometry", "--shell", self.wid).splitlines())["HEIGHT"])
        self.bar = height - 230
        self.app = poll(self._app, 20.0)
        self.editing = False
        self.last_click = (None, 0.0)
        poll(lambda: xdo("getwindowfocus") == self.wid, 5.0)

    def _search(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"^Tabulo\[[DH]\]$"],
                           capture_output=True, text=True)
        ids = r.stdout.split()
        return ids[0] if ids else None

    def _app(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.proc.pid:
                    return app
            except Exception:
                pass
        return None

    def alive(self):
        return self.proc.poll() is None

    def click(self, control, until=None):
        """Clicks a control, then waits until what it does shows, where until tells it."""
        if not self.alive():
            return
        # Two clicks on one control far enough apart never make a double click: the double-click
        # interval runs on the program's clock, which shows nowhere.
        if self.last_click[0] == control:
            pump(max(0.0, self.last_click[1] + 0.5 - time.time()))
        self.last_click = (control, time.time())
        node = self.find(control[0])
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) if node else None
        if extents and extents.width > 0:
            xdo("mousemove", str(extents.x + extents.width // 2),
                str(extents.y + extents.height // 2))
        else:
            point = control[1]
            xdo("mousemove", "--window", self.wid, str(point[0]), str(point[1] + self.bar))
        xdo("click", "1")
        if until is not None:
            poll(until, 5.0)

    def box_state(self, state):
        node = self.find(TEXT1[0])
        return node is not None and node.getState().contains(state)

    def switch_editing(self):
        """Clicks "Comment", which switches comment editing on or off, and waits until comment
        box 1 shows it."""
        if not self.alive():
            return
        self.editing = not self.editing
        self.click(COMMENT_BUTTON,
                   lambda: self.box_state(pyatspi.STATE_READ_ONLY) != self.editing)

    def focus_box(self):
        """Clicks comment box 1 and waits until it has the focus."""
        self.click(TEXT1, lambda: self.box_state(pyatspi.STATE_FOCUSED))

    def type(self, text):
        if not self.alive():
            return
        xdo("type", "--delay", "25", text)
        settle()

    def key(self, *keys):
        if not self.alive():
            return
        for k in keys:
            xdo("key", k)
        settle()

    def title(self):
        if not self.alive():
            return "(dead)"
        return subprocess.run(["xdotool", "getwindowname", self.wid], capture_output=True,
                              text=True).stdout.strip()

    def copy(self):
        """The display's text as its copy icon puts it on the clipboard."""
        if not self.alive():
            return "(dead)"
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"])
        self.click(COPY_ICON)
        return poll(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                           capture_output=True, text=True).stdout, 3.0)

    def display(self, expected):
        """The display's text, copied again for up to 5 s while it is not yet the expected one:
        keys on their way through the input method may still change it."""
        deadline = time.time() + 5.0
        while True:
            got = self.copy()
            if got == expected or got == "(dead)" or time.time() > deadline:
                return got

    def find(self, name):
        """The first control whose accessible name begins with name. The announcements are
        no controls: one may begin with a control's name (a click into a box says it)."""
        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.name.startswith(name) and \
                        child.getRole() != pyatspi.ROLE_NOTIFICATION:
                    return child
                found = walk(child)
                if found:
                    return found
            return None
        return walk(self.app) if self.app else None

    def box(self):
        """The text of comment box 1, as assistive technology reads it."""
        if not self.alive():
            return "(dead)"
        node = self.find(TEXT1[0])
        if node is None:
            return "(no box)"
        return node.queryText().getText(0, -1)

    def close(self):
        if self.alive():
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.log.close()


class Panel(IBus.PanelService):
    """Stands in for ibus's panel, whose menu sets mozc's input mode through its properties, and
    follows the input mode mozc reports through them."""

    def __init__(self, bus):
        super().__init__(connection=bus.get_connection(), object_path=IBus.PATH_PANEL)
        self.bus = bus
        self.mode = None
        bus.request_name(IBus.SERVICE_PANEL, 0)
        pump(0)

    def _follow(self, prop):
        key = prop.get_key()
        if key.startswith("InputMode.") and prop.get_state() == IBus.PropState.CHECKED:
            self.mode = key[len("InputMode."):]
        self._follow_all(prop.get_sub_props())

    def _follow_all(self, props):
        i = 0
        while props and props.get(i):
            self._follow(props.get(i))
            i += 1

    def do_register_properties(self, props):
        self.mode = None
        self._follow_all(props)

    def do_update_property(self, prop):
        self._follow(prop)

    def activate(self, prop):
        self.property_activate(prop, IBus.PropState.CHECKED)


PANEL = None


class NotEngaged(Exception):
    pass


def mozc_is_the_engine():
    return subprocess.run(["ibus", "engine"], capture_output=True,
                          text=True).stdout.strip() == "mozc-jp"


def engage(calc, mode):
    """Switches mozc on in comment box 1 of this calculator and sets its input mode there, with
    editing on so that the box certainly takes the input method; leaves editing on. Raises
    NotEngaged unless mozc reports that mode."""
    if not calc.alive():
        raise NotEngaged("the calculator is not running")
    if not calc.editing:
        calc.switch_editing()
    for _ in range(4):
        calc.focus_box()
        calc.key("End")
        for _ in range(20):  # the engine can fail to start just after the daemon did
            subprocess.run(["ibus", "engine", "mozc-jp"], capture_output=True)
            if poll(mozc_is_the_engine, 0.3):
                break
        else:
            raise NotEngaged("ibus could not switch to mozc")
        PANEL.mode = None  # what mozc reports from here on, not what it reported before
        PANEL.activate("InputMode." + mode)
        if poll(lambda: PANEL.mode == mode, 2.0):
            return
    raise NotEngaged("mozc did not report input mode %s" % mode)


failures = []
rows = []


def check(scenario, what, got, expected):
    if callable(expected):
        ok = expected(got)
        expected = expected.__doc__
    else:
        ok = got == expected
    rows.append((scenario, what, repr(got), "ok" if ok else "FAIL (expected %r)" % (expected,)))
    if not ok:
        failures.append(scenario + ": " + what)


def crash(calc):
    """Editing off, hiragana: type into a focused box and press Return."""
    engage(calc, "Hiragana")
    calc.switch_editing()  # editing off
    calc.focus_box()
    calc.type("12+3=")
    calc.key("Return")
    check("crash", "alive", calc.alive(), True)
    check("crash", "display", calc.display("15"), "15")
    check("crash", "Text1", calc.box(), "")


def keys_in_box(calc):
    """Editing off, each input mode: letter keys in a focused box act on the calculator."""
    calc.type("42")
    calc.key("ctrl+u")  # store into memory 1
    for mode in ("Hiragana", "Latin", "Direct"):
        label = "keys in Text1, " + mode
        engage(calc, mode)
        calc.switch_editing()  # editing off
        calc.key("ctrl+a")
        calc.focus_box()
        calc.type("u")
        check(label, "u recalls memory 1", calc.display("42"), "42")
        calc.focus_box()
        calc.type("h")
        check(label, "h: title", eventually(calc.title, "Tabulo[H]"), "Tabulo[H]")
        calc.type("d")
        check(label, "d: title", eventually(calc.title, "Tabulo[D]"), "Tabulo[D]")
        check(label, "alive", calc.alive(), True)
        check(label, "Text1", calc.box(), "")


def japanese(text):
    "Japanese text only, 漢字 or a kin"
    return bool(text) and all(ord(c) >= 0x3000 for c in text)


def editing(calc):
    """Editing on: a conversion lands in the box; then editing is switched off while
    something is still composed."""
    engage(calc, "Hiragana")
    calc.type("kanji")
    calc.key("space", "Return")
    poll(lambda: japanese(calc.box()))
    committed = calc.box()
    check("editing on, commit", "Text1", committed, japanese)
    check("editing on, commit", "display", calc.display("0"), "0")
    for mode, typed, composed in (("Latin", "12+3=", "12+3="), ("Hiragana", "kanji", "かんじ")):
        label = "editing off composing, " + mode
        engage(calc, mode)
        before = calc.box()
        calc.type(typed)
        calc.switch_editing()  # editing off while composing
        box = calc.box()
        check(label, "Text1 gets it once", box, before + composed)
        check(label, "display", calc.display("0"), "0")
        calc.type("7+8=")
        check(label, "then 7+8=", calc.display("15"), "15")
        calc.key("ctrl+a")
        check(label, "Text1 after", calc.box(), box)


def main():
    global PANEL
    PANEL = Panel(IBus.Bus())
    for name, body in (("crash", crash), ("keys", keys_in_box), ("editing", editing)):
        started = time.time()
        try:
            calc = Calculator(name)
        except RuntimeError as e:
            check(name, "starts", str(e), "started")
            continue
        up = time.time() - started
        try:
            body(calc)
        except NotEngaged as e:
            check(name, "mozc engaged", str(e), "engaged")
        finally:
            # The exit status where it died: negative for the signal that ended it.
            check(name, "alive at the end", calc.alive() or calc.proc.returncode, True)
            calc.close()
        print("%s: started in %.1f s, ran in %.1f s" % (name, up, time.time() - started - up))

    width = max(len(r[0]) for r in rows)
    for r in rows:
        print("%-*s | %-22s | %-14s | %s" % (width, r[0], r[1], r[2], r[3]))
    if failures:
        print("FAILED: " + "; ".join(failures))
        for name in os.listdir(LOGS):
            with open(os.path.join(LOGS, name), errors="replace") as f:
                tail = f.read()[-2000:]
            if tail.strip():
                print("--- " + name + "\n" + tail)
        sys.exit(1)
    print("all scenarios passed")


if __name__ == "__main__":
    main()
