#!/usr/bin/env python3
"""The distance readouts in a unit, read back through the accessibility bus (AT-SPI).

Usage: units_through_atspi.py PROGRAM CASE
  scale      `--scale 0.5mm`: OA (191 pixels at start) reads 95.5, and "mm" is shown beside it
  unit-mm    `--unit mm` on the 1920 x 1080 virtual display (508 x 286 mm): OA reads about 50.58
  calibrate  the panel's menu, opened with a right click and driven with the keyboard, calibrates
             OA to 10 units in the dialog; OB (152 pixels) then reads 10 x 152 / 191
  english    `--language en`: the panel's fields and labels are named in English, readouts as ever
Needs an X display with a window manager and a D-Bus session bus (dbus-run-session).
Exit status 0 on success, 1 on failure.
"""

import os
import subprocess
import sys

from angle_through_atspi import (START_DEADLINE_S, READOUT_DEADLINE_S, Failed, fields_by_name,
                                 named_fields, outcome, poll, started, text_of, window_origin)

OA_FULL = "距離OA（ピクセル）"
OB_FULL = "距離OB（ピクセル）"
# A bare spot of the panel's background, between the title row's left end and the "?" button, in
# the window's client pixels: the panel stands at (8, 8).
PANEL_BACKGROUND = (8 + 60, 8 + 10)


def description_of(accessible):
    return accessible.description or ""


def wait_text(fields, name, expected):
    try:
        poll(f"{name} reading {expected}", READOUT_DEADLINE_S,
             lambda: text_of(fields[name]) == expected)
    except Failed as error:
        raise Failed(f"{error}: it reads {text_of(fields[name])!r}")


def unit_captions(app, unit):
    return [node for node in fields_by_name(app, {unit}).values() if node is not None]


def case_scale(program):
    with started(program, os.environ, ["--scale", "0.5mm"]) as (_, app):
        fields = named_fields(app, {OA_FULL})
        wait_text(fields, OA_FULL, "95.5")
        poll("a caption reading mm on the panel", START_DEADLINE_S, lambda: unit_captions(app, "mm"))
        if "mm" not in description_of(fields[OA_FULL]):
            raise Failed(f"OA's description {description_of(fields[OA_FULL])!r} names no unit")


def case_unit_mm(program):
    with started(program, os.environ, ["--unit", "mm"]) as (_, app):
        fields = named_fields(app, {OA_FULL})
        poll("OA in millimetres", START_DEADLINE_S, lambda: text_of(fields[OA_FULL]) != "0")
        value = float(text_of(fields[OA_FULL]).replace(",", "."))
        if abs(value - 50.58) > 0.01:
            raise Failed(f"OA reads {value} mm, not about 50.58")


def case_calibrate(program):
    with started(program, os.environ) as (process, app):
        fields = named_fields(app, {OA_FULL, OB_FULL})
        wait_text(fields, OB_FULL, "152")
        origin = poll("the program's window", START_DEADLINE_S, lambda: window_origin(process.pid))
        x, y = origin[0] + PANEL_BACKGROUND[0], origin[1] + PANEL_BACKGROUND[1]
        # Units is the first item; its submenu opens with Right; Up from its first item wraps to
        # the last, the calibration.
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "sleep", "0.2",
                        "click", "3", "sleep", "0.8", "key", "Down", "sleep", "0.2", "key",
                        "Right", "sleep", "0.5", "key", "Up", "sleep", "0.2", "key", "Return"],
                       check=True)
        length = poll("the calibration dialog's length field", START_DEADLINE_S,
                      lambda: fields_by_name(app, {"長さ:"}).get("長さ:"))
        del length
        subprocess.run(["xdotool", "sleep", "0.5", "type", "--delay", "80", "10"], check=True)
        subprocess.run(["xdotool", "sleep", "0.3", "key", "Return"], check=True)
        wait_text(fields, OA_FULL, "10")
        wait_text(fields, OB_FULL, "7.95811518324607")


def case_english(program):
    with started(program, os.environ, ["--language", "en"]) as (_, app):
        fields = named_fields(app, {"Angle (degrees)", "Distance OA", "A x"})
        wait_text(fields, "Angle (degrees)", "90")
        wait_text(fields, "Distance OA", "191")
        wait_text(fields, "A x", "407")
        poll("the label OA", START_DEADLINE_S, lambda: fields_by_name(app, {"OA"}).get("OA"))
        if fields_by_name(app, {"距離OA"}):
            raise Failed("a Japanese label is left on the English panel")


CASES = {"scale": case_scale, "unit-mm": case_unit_mm, "calibrate": case_calibrate,
         "english": case_english}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    return outcome(lambda: CASES[sys.argv[2]](sys.argv[1]), f"units: {sys.argv[2]}")


if __name__ == "__main__":
    sys.exit(main())
