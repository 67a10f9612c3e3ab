#!/usr/bin/env python3
"""Checks the layering of src/: includes, namespaces and sizes.

    check_includes.py SOURCE_DIR         exit 1 and list every break of the rules
    check_includes.py --self-check SOURCE_DIR
                                         plant faults in a copy of the sources and expect each
                                         to be reported, and the copy to pass without them

The rules:
- Only the platform folders (qt/, win32/) include a Qt, X11, xcb or Windows header; the portable
  folders include the standard library and the project's portable headers, each folder those of
  the folders ALLOWED names. The two platforms never include each other.
- Every file under src/NAME/ declares its code in namespace NAME or one nested in it; a file may
  leave only a program's entry point (main, wWinMain) outside.
- No source file is longer than MAX_FILE_LINES lines, and no function body longer than
  MAX_FUNCTION_LINES unless the comment just above it gives a reason starting "Long:".

SOURCE_DIR is the folder that holds the layers (src/). tests/, bench/ and fuzz/ are not checked.
"""
import pathlib
import re
import shutil
import sys
import tempfile

PORTABLE = {"core", "i18n", "raster", "platform", "toolkit", "figure", "interaction", "panel",
            "units", "loupe", "app"}
PLATFORMS = {"qt", "win32"}
EVERY_PORTABLE = set(PORTABLE)

# What each folder may include besides the standard library: project folders, and for the
# platforms the kinds of system header ("Qt", "X11", "xcb", "Windows", "system").
ALLOWED = {
    "core": {"core"},
    "i18n": {"core", "i18n"},
    "raster": {"core", "raster"},
    "platform": {"core", "platform"},
    "toolkit": {"core", "raster", "platform", "toolkit"},
    "figure": {"core", "raster", "units", "figure"},
    "interaction": {"core", "platform", "toolkit", "interaction"},
    "panel": {"core", "i18n", "platform", "toolkit", "units", "panel"},
    "units": {"core", "i18n", "platform", "toolkit", "panel", "units"},
    "loupe": {"core", "i18n", "raster", "platform", "toolkit", "loupe"},
    "app": EVERY_PORTABLE,
    "qt": EVERY_PORTABLE | {"qt", "Qt", "X11", "xcb", "system"},
    "win32": EVERY_PORTABLE | {"win32", "Windows", "system"},
}
# The C headers a portable folder may use, where the C++ standard library has no wrapper.
PORTABLE_SYSTEM = set()

MAX_FILE_LINES = 350
MAX_FUNCTION_LINES = 60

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

WINDOWS_HEADERS = {"windows.h", "windowsx.h", "commctrl.h", "commdlg.h", "shellapi.h",
                   "shellscalingapi.h", "winuser.h", "wingdi.h", "winver.h", "uiautomation.h",
                   "objbase.h", "oleacc.h", "dwmapi.h", "shlobj.h", "winnls.h", "imm.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
NAMESPACE = re.compile(r'^namespace\s+([A-Za-z_][\w:]*)\s*\{')
ENTRY_POINT = re.compile(r'^\s*(int|auto)\s+(main|wWinMain|WinMain)\s*\(')
FUNCTION_START = re.compile(r'^[A-Za-z].*\)\s*(const)?\s*(noexcept)?\s*(override)?\s*\{\s*$')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".in"}
FOLDERS = PORTABLE | PLATFORMS


def kind_of(bracket, name):
    """The kind of an included header; "standard" for the standard library."""
    if bracket == "<":
        if name in STANDARD_HEADERS:
            return "standard"
        if name.startswith("X11/"):
            return "X11"
        if name.startswith("xcb/"):
            return "xcb"
        if name.startswith("Q"):
            return "Qt"
        if name.lower() in WINDOWS_HEADERS:
            return "Windows"
        return "system"
    folder = name.split("/", 1)[0]
    if "/" in name and folder in FOLDERS:
        return folder
    return "unknown"


def describe(allowed):
    return ", ".join(["the standard library"] + sorted(allowed))


def sources(root):
    for folder in sorted(FOLDERS):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield folder, path


def include_faults(folder, path, lines, root):
    allowed = ALLOWED[folder]
    for number, line in enumerate(lines, start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        kind = kind_of(*match.groups())
        if kind == "standard" or kind in allowed:
            continue
        yield (f"{path.relative_to(root)}:{number}: {line.strip()}  "
               f"[{kind}; {folder}/ may include {describe(allowed)}]")


def only_forward_declarations(lines, start):
    """Whether the namespace opened at lines[start] holds nothing but declarations of classes."""
    declared = 0
    for line in lines[start + 1:]:
        if line.startswith("}"):
            return declared > 0
        if re.match(r"^\s*(class|struct)\s+\w+;\s*$", line):
            declared += 1
        elif line.strip():
            return False
    return False


def namespace_faults(folder, path, lines, root):
    named = []
    inside_own = False
    for number, line in enumerate(lines):
        match = NAMESPACE.match(line)
        if match:
            name = match.group(1)
            named.append(name)
            own = name == folder or name.startswith(folder + "::")
            if own:
                inside_own = True
            elif not inside_own and not only_forward_declarations(lines, number):
                yield (f"{path.relative_to(root)}: namespace {name} "
                       f"[files under {folder}/ are in {folder}]")
        elif line.startswith(f"}}  // namespace {folder}"):
            inside_own = False
    if not named and any(line.strip() and not line.startswith(("#", "//")) for line in lines):
        if not any(ENTRY_POINT.match(line) for line in lines):
            yield f"{path.relative_to(root)}: no namespace [files under {folder}/ are in {folder}]"


def size_faults(path, lines, root):
    if len(lines) > MAX_FILE_LINES:
        yield f"{path.relative_to(root)}: {len(lines)} lines [at most {MAX_FILE_LINES}]"
    start = None
    for number, line in enumerate(lines):
        if start is None and FUNCTION_START.match(line):
            start = number
        elif start is not None and line == "}":
            length = number - start - 1
            comment = "\n".join(lines[max(0, start - 6):start])
            if length > MAX_FUNCTION_LINES and "Long:" not in comment:
                yield (f"{path.relative_to(root)}:{start + 1}: a function of {length} lines "
                       f"[at most {MAX_FUNCTION_LINES}, or a reason starting 'Long:' above it]")
            start = None


def violations(root):
    """Every break of the rules, as printable lines."""
    found = []
    for folder, path in sources(root):
        lines = path.read_text(encoding="utf-8").splitlines()
        found += include_faults(folder, path, lines, root)
        found += namespace_faults(folder, path, lines, root)
        found += size_faults(path, lines, root)
    return found


def check(root):
    found = violations(root)
    if found:
        print(f"{len(found)} break(s) of the layering:")
        print("\n".join(found))
        return 1
    print("Every folder keeps to its includes, its namespace and its sizes.")
    return 0


# Faults planted by the self-check, each at the end of the first source file of a folder (a .cpp
# where there is one), with the text that must then be reported for that file.
LONG_BODY = "void PlantedLong() {\n" + "  ;\n" * (MAX_FUNCTION_LINES + 1) + "}\n"
PLANTED = [
    ("core", "#include <QString>\n", "#include <QString>"),
    ("core", '#include "toolkit/canvas.h"\n', '#include "toolkit/canvas.h"'),
    ("figure", '#include "app/main_window.h"\n', '#include "app/main_window.h"'),
    ("figure", '#include "qt/overlay/overlay_window.h"\n', '#include "qt/overlay/overlay_window.h"'),
    ("interaction", '#include "figure/paint_pass.h"\n', '#include "figure/paint_pass.h"'),
    ("interaction", "#include <QWidget>\n", "#include <QWidget>"),
    ("panel", '#include "interaction/interaction.h"\n', '#include "interaction/interaction.h"'),
    ("toolkit", "#include <X11/Xlib.h>\n", "#include <X11/Xlib.h>"),
    ("toolkit", "#include <xcb/xcb.h>\n", "#include <xcb/xcb.h>"),
    ("raster", "#include <windows.h>\n", "#include <windows.h>"),
    ("app", "#include <QApplication>\n", "#include <QApplication>"),
    ("platform", '#include "toolkit/dispatcher.h"\n', '#include "toolkit/dispatcher.h"'),
    ("qt", '#include "win32/main_window.h"\n', '#include "win32/main_window.h"'),
    ("loupe", "namespace toolkit {\nvoid Planted();\n}  // namespace toolkit\n", "namespace toolkit"),
    ("units", "namespace qt {\nvoid Planted();\n}  // namespace qt\n", "namespace qt"),
    ("figure", LONG_BODY, "a function of"),
]


def self_check(root):
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        copy = pathlib.Path(temp)
        for folder in FOLDERS:
            if (root / folder).is_dir():
                shutil.copytree(root / folder, copy / folder)
            else:
                (copy / folder).mkdir()
        if violations(copy):
            failures.append("the unchanged sources already break the layering")
        planted = []
        for folder, text, reported_as in PLANTED:
            candidates = sorted((copy / folder).rglob("*.cpp")) or sorted((copy / folder).rglob("*"))
            path = candidates[0]
            path.write_text(path.read_text(encoding="utf-8") + text, encoding="utf-8")
            planted.append((path.relative_to(copy).as_posix(), reported_as))
        reported = violations(copy)
        for file, reported_as in planted:
            if not any(line.startswith(f"{file}") and reported_as in line for line in reported):
                failures.append(f"not reported: {file}: {reported_as}")
        if len(reported) != len(PLANTED):
            failures.append(f"{len(reported)} reports for {len(PLANTED)} planted faults:\n"
                            + "\n".join(reported))
    if failures:
        print("The layering check misses faults:")
        print("\n".join(failures))
        return 1
    print(f"The layering check reports each of {len(PLANTED)} planted faults.")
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
