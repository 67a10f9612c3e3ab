#!/usr/bin/env python3
"""Reads the panel's readouts of a running program through the accessibility bus (AT-SPI), by the
accessible names the panel gives its fields, and waits until they read the expected texts.

Usage: readouts.py PID TIMEOUT_S NAME=TEXT...
TEXT "?" accepts any text: the field is only read. Prints the fields' texts as read last, one "NAME=TEXT" line each. Exit status 0 when every field
read its expected text before the timeout, 1 otherwise. The program must run with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the same D-Bus session.
"""

import sys
import time

import pyatspi


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def fields_by_name(app, names):
    found = {}
    stack = [app]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.name in names and node.name not in found:
            found[node.name] = node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return found


def matches(read, expected):
    return all(name in read and text in ("?", read[name]) for name, text in expected.items())


def main():
    if len(sys.argv) < 4 or any("=" not in a for a in sys.argv[3:]):
        print(__doc__, file=sys.stderr)
        return 2
    pid = int(sys.argv[1])
    deadline = time.monotonic() + float(sys.argv[2])
    expected = dict(a.split("=", 1) for a in sys.argv[3:])
    read = {}
    fields = {}
    while True:
        try:
            if len(fields) < len(expected):
                app = find_application(pid)
                fields = fields_by_name(app, set(expected)) if app else {}
            read = {name: f.queryText().getText(0, -1) for name, f in fields.items()}
        except Exception:  # the program may still be starting, or the tree changed
            fields = {}
        if matches(read, expected) or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    for name in expected:
        print(f"{name}={read.get(name, '(not on the bus)')}")
    return 0 if matches(read, expected) else 1


if __name__ == "__main__":
    sys.exit(main())
