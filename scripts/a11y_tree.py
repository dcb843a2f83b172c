#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the calculator's accessibility tree through AT-SPI. With --check it also verifies what a
screen reader relies on: the names, the number labels' texts, the comment boxes' state, the
language, that a notification shows the text of what each key did while the "=" key keeps its
own description, and that a smaller size hides what it cuts off."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib


def find_app(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.2)
    return None


# pyatspi answers a query for an interface an object does not offer with NotImplementedError:
# below it means "no such interface", not unfinished code.


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def has_value(node):
    try:
        node.queryValue()
        return True
    except NotImplementedError:
        return False


def action_count(node):
    try:
        return node.queryAction().nActions
    except NotImplementedError:
        return 0


def describe(node):
    parts = [node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("(" + node.description + ")")
    text = text_of(node)
    if text:
        parts.append("text=" + repr(text))
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        parts.append("[not showing]")
    if states.contains(pyatspi.STATE_READ_ONLY):
        parts.append("[read-only]")
    return " ".join(parts)


def walk(node, depth, lines, nodes):
    lines.append("  " * depth + describe(node))
    nodes.append(node)
    for child in node:
        if child is not None:
            walk(child, depth + 1, lines, nodes)


def application_locales():
    """The locale every application on the accessibility bus reports for itself."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    apps = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                         "org.a11y.atspi.Accessible", "GetChildren", None, None, 0, 5000,
                         None).unpack()[0]
    locales = {}
    for service, path in apps:
        try:
            name = bus.call_sync(service, path, "org.freedesktop.DBus.Properties", "Get",
                                 GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                 None, 0, 5000, None).unpack()[0]
            locale = bus.call_sync(service, path, "org.a11y.atspi.Application", "GetLocale",
                                   GLib.Variant("(u)", (0,)), None, 0, 5000, None).unpack()[0]
            locales[name] = locale
        except GLib.Error:
            pass
    return locales


def main():
    app = find_app("tabulo")
    if app is None:
        print("no application named tabulo on the accessibility bus", file=sys.stderr)
        return 1
    lines, nodes = [], []
    walk(app, 0, lines, nodes)
    print("\n".join(lines))
    if "--check" not in sys.argv:
        return 0

    failures = []

    def expect(ok, what):
        if not ok:
            failures.append(what)

    def node(name, role=None):
        for n in nodes:
            if n.name == name and (role is None or n.getRole() == role):
                return n
        failures.append("missing from the tree: %r" % name)
        return None

    for name in ("コピー", "貼り付け", "メモリ6のコメント"):
        node(name)
    display = node("表示", pyatspi.ROLE_LABEL)
    equals = node("=", pyatspi.ROLE_PUSH_BUTTON)
    digit_c = node("C", pyatspi.ROLE_PUSH_BUTTON)
    clear_entry = node("入力クリア", pyatspi.ROLE_PUSH_BUTTON)
    expect(digit_c is not None and clear_entry is not None, "digit C and clear entry share a name")
    memory_group = node("メモリ", pyatspi.ROLE_PANEL)
    comment_key = node("コメント編集", pyatspi.ROLE_PUSH_BUTTON)
    if None in (display, equals, memory_group, comment_key):
        print("\n".join(failures), file=sys.stderr)
        return 1

    labels = [display] + [node("メモリ%d" % n, pyatspi.ROLE_LABEL) for n in range(1, 7)]
    for label in filter(None, labels):
        expect(text_of(label) == "0.", "%s does not offer its text" % label.name)
        expect(not has_value(label), "%s offers a numeric value" % label.name)
        expect(action_count(label) == 0, "%s offers actions" % label.name)
    for n in range(1, 7):
        box = node("メモリ%dのコメント" % n, pyatspi.ROLE_TEXT)
        if box is not None:
            states = box.getState()
            expect(states.contains(pyatspi.STATE_READ_ONLY)
                   and not states.contains(pyatspi.STATE_EDITABLE),
                   "comment box %d is editable while editing is off" % n)
    language = display.queryText().getAttributes(0)[0]
    expect("language:ja" in language, "the display's text is in the language %r" % language)
    locale = application_locales().get("Tabulo")
    expect(locale is not None and locale.startswith("ja"),
           "the application reports the locale %r" % locale)

    said = []
    shown = []

    def on_showing(e):
        shown.append((e.source.name, e.detail1))
        if e.detail1 and e.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            said.append(e.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    context = GLib.MainContext.default()

    def pump_until(condition, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline and not condition():
            while context.iteration(False):
                pass
            time.sleep(0.02)
        return condition()

    # A notification's name ends in one space, which keeps a screen reader from adding a full
    # stop of its own; a number in it is the copy icon's form ("15" for the display's "15.").
    def notified(text):
        return lambda: text + " " in said

    def showing(n):
        return n.getState().contains(pyatspi.STATE_SHOWING)

    def key(name):
        subprocess.run(["xdotool", "key", name], check=True)

    # The program hears of the new listener through the registry a while after it was
    # registered and tells nothing before: "1" is pressed until a notification tells of it.
    heard = False
    for _ in range(50):
        key("1")
        heard = pump_until(lambda: len(said) > 0, 0.2)
        if heard:
            break
    expect(heard, "no notification told of ten seconds of keys")
    key("ctrl+a")  # AC
    expect(pump_until(lambda: text_of(display) == "0.", 5.0), "AC did not clear the display")
    # One key after another, each once the display shows what the one before did.
    for name, shows in (("1", "1."), ("2", "12."), ("plus", "12."), ("3", "3."), ("equal", "15.")):
        key(name)
        pump_until(lambda: text_of(display) == shows, 5.0)
    expect(pump_until(notified("15"), 5.0),
           'no notification said "15" after 12+3= (they said %r)' % said)
    expect(equals.description == "イコール",
           'the "=" key\'s description is %r, not its own' % equals.description)
    expect(text_of(display) == "15.", "the display's text is %r, not 15." % text_of(display))
    subprocess.run(["xdotool", "key", "ctrl+u"], check=True)
    expect(pump_until(notified("メモリ1に記憶しました"), 5.0),
           "no notification announced the store (they said %r)" % said)
    subprocess.run(["xdotool", "key", "ctrl+k"], check=True)
    expect(pump_until(lambda: not showing(comment_key), 5.0),
           "the size without comments still shows Comment")
    expect(pump_until(lambda: ("コメント編集", 0) in shown, 5.0),
           "no event told that the size without comments hides Comment")
    expect(showing(display), "the size without comments hides the display")
    subprocess.run(["xdotool", "key", "ctrl+f"], check=True)
    expect(pump_until(lambda: showing(comment_key), 5.0),
           "the maximum size does not show Comment again")

    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print("names, texts, states, locale and what the notifications said are as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
