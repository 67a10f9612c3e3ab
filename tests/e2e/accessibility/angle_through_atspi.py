#!/usr/bin/env python3
"""Drags marker A of the running program with xdotool and reads the angle readouts back through
the accessibility bus (AT-SPI), by the accessible names the panel gives its fields.

Usage: angle_through_atspi.py PROGRAM [--xft-dpi DPI]
With --xft-dpi the desktop's font resolution is set in the X resources before the program starts:
the panel must then be drawn at that scale (its fields' widths say so), and the readouts must be
the very same, since positions and distances are device pixels at any scale.
Needs an X display with a window manager and a D-Bus session bus (dbus-run-session).
Exit status 0 on success, 1 on failure (python3-pyatspi not installed is one).
"""

import argparse
import contextlib
import os
import re
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("FAIL: python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(1)

# Marker centres at start-up, in the window's client pixels.
O = (407, 206)
A_START = (407, 15)
# A moved up and to the right of O by 100 pixels each way: atan2 gives -pi/4 for A and pi for B,
# so the angle AOB is (-pi/4 - pi) in degrees + 360 = 135 exactly, and 360 - 135 = 225.
A_TARGET = (507, 106)

EXPECTED_AFTER_DRAG = {
    "角度（度）": "135",  # Edit1
    "角度（整数、度）": "135",  # Edit3
    "360-角度（度）": "225",  # Edit10
    "360-角度（整数、度）": "225",  # Edit9
    "座標A x": "507",  # zah1x
    "座標A y": "106",  # zah1y
    "距離OA（整数、ピクセル）": "141",  # Edit4: round(100 * sqrt(2))
}

# The x field of A: its designed width at 96 dpi, and its accessible name.
FIELD_WIDTH_AT_96_DPI = 37
FIELD_NAME = "座標A x"

START_DEADLINE_S = 40
READOUT_DEADLINE_S = 15
POLL_INTERVAL_S = 0.1


class Failed(Exception):
    pass


def poll(what, deadline_s, probe):
    """Returns the first true result of probe() before the deadline; fails naming `what`."""
    deadline = time.monotonic() + deadline_s
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # the bus or the program may still be starting
            last_error = error
        time.sleep(POLL_INTERVAL_S)
    raise Failed(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def fields_by_name(app, names):
    """Maps each wanted accessible name to its object, searching the whole tree once."""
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


@contextlib.contextmanager
def started(program, environment, arguments=()):
    """Starts the program with screen-reader support on; yields its process and its application on
    the accessibility bus; fails if it ended meanwhile; ends it afterwards."""
    process = subprocess.Popen([program, *arguments], env=dict(
        environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb"))
    try:
        app = poll("the program on the accessibility bus", START_DEADLINE_S,
                   lambda: process.poll() is None and find_application(process.pid))
        yield process, app
        if process.poll() is not None:
            raise Failed(f"the program ended with status {process.returncode}")
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def named_fields(app, names):
    """Waits until every named field is on the bus and maps each name to it."""
    return poll("the panel's named fields", START_DEADLINE_S,
                lambda: (lambda f: f if len(f) == len(names) else None)(fields_by_name(app, names)))


def wait_for_readouts(what, fields, expected, deadline_s=READOUT_DEADLINE_S):
    """Polls until the fields named in `expected` read its texts; fails naming both."""
    watched = {name: fields[name] for name in expected}
    try:
        poll(what, deadline_s, lambda: read_all(watched) == expected)
    except Failed as error:
        raise Failed(f"{error}: expected {expected}, read {read_all(watched)}")


def outcome(test, passed):
    """Runs the test; prints PASS with `passed`, or FAIL with the reason. Returns the exit status."""
    try:
        test()
    except Failed as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    print(f"PASS: {passed}")
    return 0


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def read_all(fields):
    return {name: text_of(field) for name, field in fields.items()}


def window_origin(pid):
    """Screen position of the program's top-level window, which the markers are relative to."""
    output = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True, check=False).stdout.split()
    for window in output:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True, check=False).stdout
        values = dict(re.findall(r"^(\w+)=(-?\d+)$", geometry, re.MULTILINE))
        if int(values.get("WIDTH", 0)) > A_TARGET[0] and int(values.get("HEIGHT", 0)) > O[1]:
            return int(values["X"]), int(values["Y"])
    return None


def drag(origin, start, target, steps=20):
    """Presses the left button at start, moves in even steps to target, releases there."""
    x0, y0 = origin[0] + start[0], origin[1] + start[1]
    x1, y1 = origin[0] + target[0], origin[1] + target[1]
    command = ["xdotool", "mousemove", "--sync", str(x0), str(y0), "sleep", "0.05", "mousedown", "1"]
    for step in range(1, steps + 1):
        x = x0 + (x1 - x0) * step // steps
        y = y0 + (y1 - y0) * step // steps
        command += ["mousemove", str(x), str(y), "sleep", "0.01"]
    command += ["mouseup", "1"]
    subprocess.run(command, check=True)


def panel_scale(xft_dpi):
    """The scale the program draws its panel at for this Xft.dpi: the nearest quarter, at least 1."""
    return max(1.0, int(xft_dpi / 96 * 4 + 0.5) / 4)


def set_xft_dpi(xft_dpi):
    subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {xft_dpi}\n", text=True,
                   check=True)


def run(program, xft_dpi):
    if xft_dpi is not None:
        set_xft_dpi(xft_dpi)
    with started(program, os.environ) as (process, app):
        names = set(EXPECTED_AFTER_DRAG)
        fields = named_fields(app, names)
        if xft_dpi is not None:
            expected = int(FIELD_WIDTH_AT_96_DPI * panel_scale(xft_dpi) + 0.5)
            width = fields[FIELD_NAME].queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
            if width != expected:
                raise Failed(f"{FIELD_NAME} is {width} pixels wide at Xft.dpi {xft_dpi}, "
                             f"not {expected}")
        # The start-up repaint writes the readouts of the designed positions.
        poll("the start-up angle 90", START_DEADLINE_S,
             lambda: text_of(fields["角度（度）"]) == "90")
        origin = poll("the program's window", START_DEADLINE_S, lambda: window_origin(process.pid))

        drag(origin, A_START, A_TARGET)
        wait_for_readouts("the readouts after the drag", fields, EXPECTED_AFTER_DRAG)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("program")
    parser.add_argument("--xft-dpi", type=int)
    arguments = parser.parse_args()
    return outcome(lambda: run(arguments.program, arguments.xft_dpi),
                   "the angle read through AT-SPI after dragging A is 135")


if __name__ == "__main__":
    sys.exit(main())
