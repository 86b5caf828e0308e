#!/usr/bin/env python3
"""The include rules of the program's tree (docs/DESIGN.md), checked over src/:

  1. platform/ knows no subsystem: a file under src/platform, src/platform/qt
     included, includes no header of shell/, config/, devices/, recorder/,
     screens/, settings/ or app/.
  2. Qt stays in src/platform/qt and in src/app/main.cpp: no other file under
     src/ includes a Qt header (<QString>, <QtCore/...>, <qglobal.h>) or one
     of platform/qt/.
  3. A subsystem's header (src/<subsystem>/*.h) includes the headers of its
     own subsystem, of app/ and of platform/, never another subsystem's, but
     for the entries of ALLOWED below, each with its reason. An entry that no
     longer matches an include is reported too, so the list stays true.
  4. src/ includes nothing of the tree outside src/ (tests/, tools/, ...).

A quoted include is checked as the file the compiler takes: the one beside
the including file where it is there (or where the name climbs, "../x.h"),
otherwise the one under src/; so "../screens/form4.h" in src/platform/ counts
as screens/form4.h, and "qt/canvas.h" there as platform/qt/canvas.h.

  tools/check_includes.py [--root DIR]   check the tree (exit 1 on a finding)
  tools/check_includes.py --self-test    check the checker on planted trees
"""

import argparse
import os
import posixpath
import re
import sys
import tempfile

SUBSYSTEMS = ("shell", "config", "devices", "recorder", "screens", "settings")

# (header, included header): why that header may include another subsystem's.
ALLOWED = {
    ("src/devices/gps_sentences.h", "screens/form20.h"):
        "the GPS decoder's sentence tables: each row names the label of the Garmin "
        "sentence screen that its field fills; only the decoder's own .cpp files include it",
    ("src/devices/gps_sentences.h", "screens/form21.h"):
        "the GPS decoder's sentence tables: each row names the label of the NMEA "
        "sentence screen that its field fills; only the decoder's own .cpp files include it",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q\w*(/.*)?|q\w+\.h)$")


def includes(path):
    """(line number, include name, quoted) of every #include of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(2), m.group(1) == '"'


def resolve(root, path, name, quoted):
    """The included file as a path under src/ ("screens/form4.h"), as the
    compiler finds it: a quoted name beside the including file (path, under
    root) when it is there or climbs out of its folder, else under src/. A file
    outside src/ keeps its way up from there ("../tests/support/pty.h")."""
    climbs = ".." in name.split("/") or name.startswith("./")
    if quoted:
        beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
        if climbs or os.path.isfile(os.path.join(root, beside)):
            return posixpath.relpath(beside, "src")
    if climbs:
        return posixpath.relpath(posixpath.normpath(posixpath.join("src", name)), "src")
    return name


def sources(root):
    """Paths of the C++ files under root/src, relative to root, with / separators."""
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def top_folder(name):
    """The first folder of an include name ("screens" of "screens/form4.h")."""
    return name.split("/", 1)[0] if "/" in name else ""


def check(root, allowed):
    """The findings over root's src/, each "path:line: what".

    allowed is a dict like ALLOWED."""
    findings = []
    used = set()
    for path in sources(root):
        parts = path.split("/")
        in_platform = parts[1] == "platform"
        qt_side = path == "src/app/main.cpp" or path.startswith("src/platform/qt/")
        subsystem_header = len(parts) == 3 and parts[1] in SUBSYSTEMS and path.endswith(".h")
        for number, written, quoted in includes(os.path.join(root, path)):
            name = resolve(root, path, written, quoted)
            where = f"{path}:{number}: includes {written}"
            if name != written:
                where += f" (that is {name})"
            folder = top_folder(name)
            if folder == "..":
                findings.append(f"{where}: src/ includes nothing from outside src/")
            if in_platform and folder in SUBSYSTEMS + ("app",):
                findings.append(f"{where}: platform/ knows no subsystem and not app/")
            if not qt_side and (QT_HEADER.match(name) or name.startswith("platform/qt/")):
                findings.append(f"{where}: Qt is only for src/platform/qt and src/app/main.cpp")
            if subsystem_header and folder in SUBSYSTEMS and folder != parts[1]:
                if (path, name) in allowed:
                    used.add((path, name))
                else:
                    findings.append(
                        f"{where}: a subsystem's header includes no other subsystem's header "
                        "(move what needs it into the .cpp, or allow it in tools/check_includes.py "
                        "with its reason)")
    for path, name in sorted(set(allowed) - used):
        findings.append(f"{path}: allowed to include {name}, but no longer does: remove the entry")
    return findings


def self_test():
    """Plants one tree per case and compares the findings' count and words."""
    cases = [
        # (what, files {path: text}, allowed, expected finding fragments)
        ("a clean tree", {
            "src/platform/number_format.h": '#include <string>\n#include "platform/vb.h"\n',
            "src/platform/qt/view.cpp": '#include <QWidget>\n#include "platform/qt/view.h"\n',
            "src/app/main.cpp": '#include <QApplication>\n#include "shell/shell.h"\n',
            "src/devices/capture.h": '#include "app/app.h"\n#include "devices/serial_links.h"\n'
                                     '#include "platform/files.h"\n',
            "src/devices/capture.cpp": '#include "screens/form4.h"\n#include "shell/form1.h"\n',
            "src/recorder/recorder.h": '// #include "screens/form4.h" in a comment\n#include <cstdint>\n',
        }, {}, []),
        ("platform including a subsystem or app", {
            "src/platform/timer.cpp": '#include "devices/devices.h"\n',
            "src/platform/serial.h": '#  include "app/screen_id.h"\n',
        }, {}, ["src/platform/serial.h:1: includes app/screen_id.h: platform/",
                "src/platform/timer.cpp:1: includes devices/devices.h: platform/"]),
        ("Qt outside platform/qt and app", {
            "src/screens/form4.cpp": "#include <QString>\n",
            "src/platform/timer.h": "\n#include <QtCore/QTimer>\n",
            "src/config/config.cpp": '#include "platform/qt/qt_text.h"\n',
            "src/shell/shell.cpp": "#include <qglobal.h>\n",
        }, {}, ["src/config/config.cpp:1: includes platform/qt/qt_text.h: Qt",
                "src/platform/timer.h:2: includes QtCore/QTimer: Qt",
                "src/screens/form4.cpp:1: includes QString: Qt",
                "src/shell/shell.cpp:1: includes qglobal.h: Qt"]),
        ("platform/qt including a subsystem or app", {
            "src/platform/qt/screen_window.cpp": '#include <QWidget>\n#include "platform/screen.h"\n'
                                                 '#include "screens/form8.h"\n',
            "src/platform/qt/tray.h": '#include "app/app.h"\n',
        }, {}, ["src/platform/qt/screen_window.cpp:3: includes screens/form8.h: platform/",
                "src/platform/qt/tray.h:1: includes app/app.h: platform/"]),
        ("Qt in src/app outside main.cpp", {
            "src/app/main.cpp": '#include <QApplication>\n#include "platform/qt/tray.h"\n',
            "src/app/app.cpp": '#include "app/app.h"\n#include <QTimer>\n',
            "src/app/app.h": '#include "platform/qt/qt_scheduler.h"\n',
        }, {}, ["src/app/app.cpp:2: includes QTimer: Qt",
                "src/app/app.h:1: includes platform/qt/qt_scheduler.h: Qt"]),
        ("relative includes, checked as the files they name", {
            "src/platform/timer.cpp": '#include "../devices/devices.h"\n#include "timer.h"\n',
            "src/platform/timer.h": '#include "./qt/qt_text.h"\n',
            "src/platform/serial.cpp": '#include "qt/qt_text.h"\n#include "serial.h"\n',
            "src/platform/qt/qt_text.h": "#include <QString>\n",
            "src/config/config.cpp": '#include "../platform/qt/qt_text.h"\n',
            "src/screens/form4.h": '#include "form8.h"\n#include "../recorder/recorder.h"\n',
            "src/screens/form8.h": '#include "../platform/gauges.h"\n',
            "src/shell/shell.cpp": '#include "../../tests/support/pty.h"\n',
        }, {}, ["src/config/config.cpp:1: includes ../platform/qt/qt_text.h (that is platform/qt/qt_text.h): Qt",
                "src/platform/serial.cpp:1: includes qt/qt_text.h (that is platform/qt/qt_text.h): Qt",
                "src/platform/timer.cpp:1: includes ../devices/devices.h (that is devices/devices.h): platform/",
                "src/platform/timer.h:1: includes ./qt/qt_text.h (that is platform/qt/qt_text.h): Qt",
                "src/screens/form4.h:2: includes ../recorder/recorder.h (that is recorder/recorder.h): "
                "a subsystem's header",
                "src/shell/shell.cpp:1: includes ../../tests/support/pty.h (that is ../tests/support/pty.h): "
                "src/ includes nothing from outside"]),
        ("a subsystem header including another's", {
            "src/recorder/record_columns.h": '#include "app/shared_state.h"\n#include "screens/form4.h"\n'
                                             '#include "recorder/recorder.h"\n',
        }, {}, ["src/recorder/record_columns.h:2: includes screens/form4.h: a subsystem's header"]),
        ("an allowed include, and an entry no longer used", {
            "src/devices/gps_sentences.h": '#include "screens/form21.h"\n',
        }, {("src/devices/gps_sentences.h", "screens/form21.h"): "tables",
            ("src/devices/gps_sentences.h", "screens/form20.h"): "tables"},
         ["src/devices/gps_sentences.h: allowed to include screens/form20.h, but no longer does"]),
    ]
    failed = 0
    for what, files, allowed, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            found = sorted(check(root, allowed))
        ok = len(found) == len(expected) and all(f.startswith(e) for f, e in zip(found, sorted(expected)))
        print(f"{'ok  ' if ok else 'FAIL'} {what}")
        if not ok:
            failed += 1
            for f in found:
                print(f"     found:    {f}")
            for e in sorted(expected):
                print(f"     expected: {e}")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    findings = check(os.path.abspath(args.root), ALLOWED)
    for f in findings:
        print(f, file=sys.stderr)
    if findings:
        print("include rules: broken (docs/DESIGN.md says why they hold)", file=sys.stderr)
        return 1
    print("include rules: kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
