#!/usr/bin/env python3
"""Starts the program in a locale whose decimal separator is U+066B ARABIC DECIMAL SEPARATOR
(Pashto, Afghanistan: ps_AF.UTF-8), drags marker A with xdotool and reads the decimal readouts
back through the accessibility bus (AT-SPI): each shows the separator as one character, and the
whole angle, which the program reads back from the angle's text, is right.

Usage: separator_through_atspi.py PROGRAM
Needs an X display with a window manager, a D-Bus session bus (dbus-run-session) and localedef
with the system's locale definitions (package "locales").
Exit status 0 on success, 1 on failure (python3-pyatspi not installed is one).
"""

import os
import subprocess
import sys
import tempfile

from angle_through_atspi import (A_START, O, START_DEADLINE_S, READOUT_DEADLINE_S, Failed, drag,
                                 outcome, poll, text_of, wait_for_readouts, window_origin,
                                 started, named_fields)

LOCALE = "ps_AF.UTF-8"
SEPARATOR = "\u066b"

# At start-up the distance AB is sqrt(59585).
EXPECTED_AT_START = {"距離AB（ピクセル）": f"244{SEPARATOR}10038918445"}  # Edit2

# A moved to 100 pixels right of O and 150 above it.
A_TARGET = (507, 56)
EXPECTED_AFTER_DRAG = {
    "角度（度）": f"123{SEPARATOR}69006752598",  # Edit1
    "角度（整数、度）": "124",  # Edit3, read back from Edit1's text
    "360-角度（度）": f"236{SEPARATOR}30993247402",  # Edit10
    "360-角度（整数、度）": "236",  # Edit9
    "距離OA（ピクセル）": f"180{SEPARATOR}277563773199",  # Edit5
    "距離AB（ピクセル）": f"293{SEPARATOR}264385836399",  # Edit2
}


def compile_locale(directory):
    """Builds LOCALE from the system's definition into directory, for LOCPATH."""
    language, charset = LOCALE.split(".")
    subprocess.run(["localedef", "-f", charset, "-i", language, os.path.join(directory, LOCALE)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    if not os.path.exists(os.path.join(directory, LOCALE, "LC_NUMERIC")):
        raise Failed(f"localedef could not build {LOCALE} (is the package 'locales' installed?)")


def run(program, locales):
    environment = {name: value for name, value in os.environ.items() if name != "LANGUAGE"}
    environment.update(LOCPATH=locales, LANG=LOCALE, LC_ALL=LOCALE)
    with started(program, environment) as (process, app):
        names = set(EXPECTED_AT_START) | set(EXPECTED_AFTER_DRAG) | {"座標A x"}
        fields = named_fields(app, names)
        wait_for_readouts("the start-up readouts", fields, EXPECTED_AT_START, START_DEADLINE_S)
        origin = poll("the program's window", START_DEADLINE_S, lambda: window_origin(process.pid))

        drag(origin, A_START, A_TARGET)
        poll("A at its new place", READOUT_DEADLINE_S,
             lambda: text_of(fields["座標A x"]) == str(A_TARGET[0]))
        wait_for_readouts("the readouts after the drag", fields, EXPECTED_AFTER_DRAG)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    def test():
        with tempfile.TemporaryDirectory() as locales:
            compile_locale(locales)
            run(sys.argv[1], locales)

    return outcome(test, f"the readouts in {LOCALE} show {SEPARATOR} as their decimal separator")


if __name__ == "__main__":
    sys.exit(main())
