#!/usr/bin/env python3
"""Checks every layer folder's #include lines against the layering rules.

    check_includes.py SOURCE_DIR         exit 1 and list every include a folder may not use
    check_includes.py --self-check SOURCE_DIR
                                         plant forbidden includes in a copy of the sources and
                                         expect each to be reported, and the copy to pass without them

SOURCE_DIR is the folder that holds the layers (src/). app/ may include anything; tests/, bench/ and
fuzz/ are not checked.
"""
import pathlib
import re
import shutil
import sys
import tempfile

# The service interfaces of platform/: header-only, free of X11 and Qt. The layers above use only
# these; the X11 and null implementations and the loader are for app/ and the tests.
PLATFORM_INTERFACES = {
    "platform/cursor_position.h",
    "platform/dialogs.h",
    "platform/font_resolution.h",
    "platform/keyboard_state.h",
    "platform/monitor.h",
    "platform/screen_reader.h",
    "platform/shared_images.h",
    "platform/version_source.h",
    "platform/window_system.h",
}

# What each checked folder may include: the standard library always, plus these kinds.
# "system" is the C and POSIX headers (<unistd.h>, <sys/stat.h>, ...).
ALLOWED = {
    "core": {"core"},
    "platform": {"core", "platform", "platform interface", "system", "X11", "Qt"},
    "toolkit": {"core", "platform interface", "toolkit", "Qt"},
    "window": {"core", "platform interface", "toolkit", "window", "Qt"},
    "figure": {"core", "platform interface", "toolkit", "figure"},
    "panel": {"core", "platform interface", "toolkit", "panel", "Qt"},
    "interaction": {"core", "platform interface", "toolkit", "interaction"},
}
PROJECT_FOLDERS = {"core", "platform", "toolkit", "window", "figure", "panel", "interaction",
                   "app"}

STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
exception execution expected filesystem format forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
stop_token streambuf string string_view syncstream system_error thread tuple type_traits
typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".in"}


def kind_of(bracket, name):
    """The kind of an included header, as ALLOWED names it; "standard" for the standard library."""
    if bracket == "<":
        if name in STANDARD_HEADERS:
            return "standard"
        if name.startswith("X11/"):
            return "X11"
        if name.startswith("Q"):
            return "Qt"
        return "system"
    if name in PLATFORM_INTERFACES:
        return "platform interface"
    folder = name.split("/", 1)[0]
    if "/" in name and folder in PROJECT_FOLDERS:
        return folder
    return "unknown"


def describe(allowed):
    return ", ".join(["the standard library"] + sorted(allowed))


def violations(root):
    """Every include of a checked folder that its rules do not allow, as printable lines."""
    found = []
    for folder, allowed in ALLOWED.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind = kind_of(*match.groups())
                if kind == "standard" or kind in allowed:
                    continue
                found.append(f"{path.relative_to(root)}:{number}: {line.strip()}  "
                             f"[{kind}; {folder}/ may include {describe(allowed)}]")
    return found


def check(root):
    found = violations(root)
    if found:
        print(f"{len(found)} include(s) break the layering:")
        print("\n".join(found))
        return 1
    print("Every layer includes only what its rules allow.")
    return 0


# Forbidden includes planted by the self-check, each at the end of the folder's first source file.
PLANTED = [
    ("core", "#include <QString>"),
    ("core", '#include "toolkit/canvas.h"'),
    ("figure", '#include "app/main_window.h"'),
    ("figure", '#include "panel/panel_builder.h"'),
    ("figure", '#include "window/overlay_window.h"'),
    ("interaction", '#include "figure/paint_pass.h"'),
    ("interaction", '#include "window/paint_box.h"'),
    ("interaction", "#include <QWidget>"),
    ("panel", '#include "interaction/interaction.h"'),
    ("panel", '#include "platform/x11_window_system.h"'),
    ("toolkit", "#include <X11/Xlib.h>"),
    ("toolkit", '#include "platform/load_services.h"'),
    ("toolkit", '#include "window/overlay_window.h"'),
    ("window", '#include "panel/panel_controls.h"'),
    ("window", "#include <X11/Xlib.h>"),
    ("platform", '#include "toolkit/canvas.h"'),
]


def self_check(root):
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        copy = pathlib.Path(temp)
        for folder in ALLOWED:
            shutil.copytree(root / folder, copy / folder)
        if violations(copy):
            failures.append("the unchanged sources already break the layering")
        planted = []
        for folder, include in PLANTED:
            path = min((copy / folder).glob("*.cpp"))
            path.write_text(path.read_text(encoding="utf-8") + include + "\n", encoding="utf-8")
            planted.append((path.relative_to(copy).as_posix(), include))
        reported = violations(copy)
        for file, include in planted:
            if not any(line.startswith(f"{file}:") and include in line for line in reported):
                failures.append(f"not reported: {file}: {include}")
        if len(reported) != len(PLANTED):
            failures.append(f"{len(reported)} reports for {len(PLANTED)} planted includes:\n"
                            + "\n".join(reported))
    if failures:
        print("The layering check misses faults:")
        print("\n".join(failures))
        return 1
    print(f"The layering check reports each of {len(PLANTED)} planted includes.")
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-check":
        return self_check(pathlib.Path(argv[2]))
    if len(argv) == 2:
        return check(pathlib.Path(argv[1]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
