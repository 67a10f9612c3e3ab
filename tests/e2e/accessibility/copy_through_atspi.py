#!/usr/bin/env python3
"""Drags marker A, presses Ctrl+Shift+C and reads the clipboard with xclip: one line per panel row,
the row's label and its fields tab-separated, exactly as the fields read through the accessibility
bus (AT-SPI). The copy moves nothing: the fields read the same afterwards.

Usage: copy_through_atspi.py PROGRAM
Needs an X display with a window manager, a D-Bus session bus (dbus-run-session) and xclip.
Exit status 0 on success, 1 on failure.
"""

import os
import subprocess
import sys

from angle_through_atspi import (A_START, A_TARGET, START_DEADLINE_S, READOUT_DEADLINE_S, Failed,
                                 drag, outcome, poll, read_all, text_of, window_origin, started,
                                 named_fields)

ROWS = [
    ("角度", "角度（整数、度）", "角度（度）"),
    ("360-角度", "360-角度（整数、度）", "360-角度（度）"),
    ("座標O", "座標O x", "座標O y"),
    ("座標A", "座標A x", "座標A y"),
    ("座標B", "座標B x", "座標B y"),
    ("距離OA", "距離OA（整数、ピクセル）", "距離OA（ピクセル）"),
    ("距離OB", "距離OB（整数、ピクセル）", "距離OB（ピクセル）"),
    ("距離AB", "距離AB（整数、ピクセル）", "距離AB（ピクセル）"),
]


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            check=False)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def run(program):
    with started(program, os.environ) as (process, app):
        names = {name for row in ROWS for name in row[1:]}
        fields = named_fields(app, names)
        poll("the start-up angle 90", START_DEADLINE_S,
             lambda: text_of(fields["角度（度）"]) == "90")
        origin = poll("the program's window", START_DEADLINE_S, lambda: window_origin(process.pid))
        drag(origin, A_START, A_TARGET)
        poll("A at its new place", READOUT_DEADLINE_S,
             lambda: text_of(fields["座標A x"]) == str(A_TARGET[0]))
        before = read_all(fields)
        # The overlay has the keyboard after the drag's click on it.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+shift+c"], check=True)
        expected = "".join(f"{label}\t{before[left]}\t{before[right]}\n"
                           for label, left, right in ROWS)
        try:
            poll("the readouts on the clipboard", READOUT_DEADLINE_S,
                 lambda: clipboard() == expected)
        except Failed as error:
            raise Failed(f"{error}: expected {expected!r}, read {clipboard()!r}")
        if read_all(fields) != before:
            raise Failed(f"the copy changed the fields: {before} became {read_all(fields)}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return outcome(lambda: run(sys.argv[1]),
                   "Ctrl+Shift+C put the readouts on the clipboard as the fields read")


if __name__ == "__main__":
    sys.exit(main())
