#!/usr/bin/env python3
"""Walks what a screen reader sees of every window of the desktop program and fails on a
focusable control without a name.

usage: check_screen_reader_names.py PATH-OF-trk5120-screenshot STAGE-FOLDER

Run it inside a display and a D-Bus session (ctest runs it as
`xvfb-run -a dbus-run-session -- python3 check_screen_reader_names.py ...`). The program is
started with Qt's accessibility bridge switched on and `--every --wait`: it shows each of its
windows in turn (main window, editor windows, dialogs) and waits for a line on its standard
input before the next one. For each shown window this script walks the AT-SPI tree of the
program and collects every showing, focusable control whose name is empty. Both languages
are checked. Every wait is bounded, so a hung program fails the test instead of hanging it.
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

WINDOW_TIMEOUT_S = 30      # from one window to the next
PROGRAM_APPEAR_S = 20      # until the program shows up on the accessibility bus
MAX_NODES = 20000          # a runaway tree must not hang the walk

# Roles a user can put the focus on and that a screen reader announces by name. Table cells
# are read by the row text the program gives them and are checked by the in-process test.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON,
}


def read_line(proc, timeout):
    """One line of the program's output, or None when it ended or said nothing in time."""
    deadline = time.monotonic() + timeout
    line = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        ch = os.read(proc.stdout.fileno(), 1)
        if not ch:
            return None
        if ch == b"\n":
            return line.decode("utf-8", "replace")
        line += ch
    return None


def find_program(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away while we looked
                continue
        time.sleep(0.2)
    return None


def has_caption(node, role, name):
    """Qt reads a drop-down list's value as its name; the caption that says which list it is
    comes from the label that labels it, or from its description."""
    if role != pyatspi.ROLE_COMBO_BOX:
        return bool(name.strip())
    try:
        if any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet()):
            return True
        return bool((node.description or "").strip())
    except Exception:
        return False


def unnamed_controls(app):
    """The unnamed focusable controls, and how many focusable controls were looked at."""
    found = []
    checked = 0
    stack = [(app, "")]
    seen = 0
    while stack and seen < MAX_NODES:
        node, path = stack.pop()
        seen += 1
        try:
            role = node.getRole()
            states = node.getState()
            name = node.name or ""
            role_name = node.getRoleName()
            count = node.childCount
        except Exception:
            continue
        here = f"{path}/{role_name}" + (f"[{name}]" if name else "")
        if (role in NAMED_ROLES and states.contains(pyatspi.STATE_FOCUSABLE)
                and states.contains(pyatspi.STATE_SHOWING)):
            checked += 1
            if not has_caption(node, role, name):
                found.append(here)
        if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
            continue  # the cells and items, read by their own text
        for i in range(count - 1, -1, -1):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                continue
            if child is not None:
                stack.append((child, here))
    return found, checked


def check_language(tool, stage, chinese):
    work = tempfile.mkdtemp(prefix="trk-a11y-")
    try:
        shutil.copytree(stage, os.path.join(work, "install"))
        env = dict(os.environ)
        env.update({
            "HOME": work,
            "XDG_CONFIG_HOME": os.path.join(work, "config"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        args = [tool, os.path.join(work, "install", "V200"), "--every=" + os.path.join(work, "shots"), "--wait"]
        if chinese:
            args.append("--chinese")
        proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
        problems = []
        windows = 0
        try:
            app = None
            while True:
                line = read_line(proc, WINDOW_TIMEOUT_S)
                if line is None:
                    break
                if not line.startswith("SHOWN "):
                    continue
                window = line[len("SHOWN "):]
                windows += 1
                if app is None:
                    app = find_program(proc.pid, PROGRAM_APPEAR_S)
                    if app is None:
                        problems.append("the program never appeared on the accessibility bus")
                        break
                time.sleep(0.3)  # let the bridge announce the new window
                unnamed, checked = unnamed_controls(app)
                print(f"  {window}: {checked} focusable controls")
                if checked == 0:
                    problems.append(f"{window}: the walk saw no focusable control at all")
                for control in unnamed:
                    problems.append(f"{window}: focusable control without a name: {control}")
                proc.stdin.write(b"next\n")
                proc.stdin.flush()
        finally:
            try:
                proc.stdin.close()
            except BrokenPipeError:
                pass
            try:
                proc.wait(timeout=WINDOW_TIMEOUT_S)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
                problems.append("the program did not end")
        if windows < 5:
            problems.append(f"only {windows} windows were shown; the program's window tour ended early "
                            f"(exit code {proc.returncode})")
        return windows, problems
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    tool, stage = sys.argv[1], sys.argv[2]
    failures = []
    for chinese in (False, True):
        windows, problems = check_language(tool, stage, chinese)
        language = "Chinese" if chinese else "English"
        print(f"{language}: {windows} windows walked, {len(problems)} problems")
        failures += [f"{language}: {p}" for p in problems]
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
