#!/usr/bin/python3
"""Lists the calculator's accessibility tree through AT-SPI, and with --check also types a digit
and waits for the display to announce its new value."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_app(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.2)
    return None


def describe(node):
    parts = [node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("(" + node.description + ")")
    try:
        value = node.queryValue().currentValue
        parts.append("value=" + repr(value))
    except Exception:  # a node without a value
        pass
    return " ".join(parts)


def walk(node, depth, lines):
    lines.append("  " * depth + describe(node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, lines)


def main():
    app = find_app("tabulo")
    if app is None:
        print("no application named tabulo on the accessibility bus", file=sys.stderr)
        return 1
    lines = []
    walk(app, 0, lines)
    print("\n".join(lines))
    if "--check" not in sys.argv:
        return 0

    missing = [name for name in ("'表示'", "'メモリ1'", "'メモリ6のコメント'", "'コピー'", "'貼り付け'")
               if not any(name in line for line in lines)]
    if missing:
        print("missing from the tree: " + ", ".join(missing), file=sys.stderr)
        return 1
    changes = []
    pyatspi.Registry.registerEventListener(
        lambda e: changes.append(e.source.name), "object:property-change:accessible-value")
    context = GLib.MainContext.default()

    def pump(seconds):
        deadline = time.time() + seconds
        while time.time() < deadline and "表示" not in changes:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    pump(1.0)  # the program learns of the new listener
    subprocess.run(["xdotool", "type", "7"], check=True)
    pump(5.0)
    if "表示" not in changes:
        print("the display announced no change of value", file=sys.stderr)
        return 1
    print("the display announced its new value")
    return 0


if __name__ == "__main__":
    sys.exit(main())
