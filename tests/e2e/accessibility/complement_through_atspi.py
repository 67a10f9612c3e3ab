#!/usr/bin/env python3
"""Types the three markers' coordinates into the panel, nudges O one pixel with an arrow key and
reads the angle and 360 minus it back through the accessibility bus (AT-SPI). 360 minus the angle
is one formula carried in extended precision: for OA = (-37, 1001) and OB = (2024, 833) it reads
290.253305543482, where a complement rounded to a double first would end in ...481.

Usage: complement_through_atspi.py PROGRAM
Needs an X display with a window manager and a D-Bus session bus (dbus-run-session).
Exit status 0 on success, 1 on failure (also when python3-pyatspi is not installed).
"""

import os
import subprocess
import sys

from angle_through_atspi import (START_DEADLINE_S, READOUT_DEADLINE_S, Failed, outcome, poll,
                                 text_of, wait_for_readouts, started, named_fields)
import pyatspi

# O is typed one pixel right of its place and nudged back with Left, so that the readouts are
# written by a key step; A and B lie off the screen, where typed coordinates may put them.
O_TYPED = (201, 300)
O = (200, 300)
A = (O[0] - 37, O[1] + 1001)
B = (O[0] + 2024, O[1] + 833)
EXPECTED = {
    "角度（度）": "69.7466944565185",  # Edit1
    "360-角度（度）": "290.253305543482",  # Edit10
    "360-角度（整数、度）": "290",  # Edit9
}
COORDINATE_FIELDS = {"座標O x": O_TYPED[0], "座標O y": O_TYPED[1], "座標A x": A[0],
                     "座標A y": A[1], "座標B x": B[0], "座標B y": B[1]}


def centre_of(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def type_into(field, value):
    x, y = centre_of(field)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1",
                    "key", "ctrl+a", "type", "--delay", "20", str(value)], check=True)
    poll(f"{field.name} to read {value}", READOUT_DEADLINE_S, lambda: text_of(field) == str(value))


def run(program):
    with started(program, os.environ) as (process, app):
        names = set(EXPECTED) | set(COORDINATE_FIELDS)
        fields = named_fields(app, names)
        poll("the start-up angle 90", START_DEADLINE_S,
             lambda: text_of(fields["角度（度）"]) == "90")
        for name, value in COORDINATE_FIELDS.items():
            type_into(fields[name], value)
        # A click on O's cross selects it; Left then moves it one pixel and writes the readouts.
        subprocess.run(["xdotool", "mousemove", "--sync", str(O_TYPED[0]), str(O_TYPED[1]),
                        "click", "1", "sleep", "0.2", "key", "Left"], check=True)
        wait_for_readouts("the readouts after the step", fields, EXPECTED)
        if text_of(fields["座標O x"]) != str(O[0]):
            raise Failed(f"O's x reads {text_of(fields['座標O x'])}, not {O[0]}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return outcome(lambda: run(sys.argv[1]), "360 minus the angle reads 290.253305543482")


if __name__ == "__main__":
    sys.exit(main())
