#!/usr/bin/python3
"""The program natively on Wayland, under a weston of its own.

Checks that
  - it comes up on the Wayland platform itself: there is no X display to fall
    back on, and its own protocol trace shows its window being made;
  - its toplevel's app_id is the desktop file's name, as desktops match them;
  - it writes no warning;
  - "X+Y" pressed through the accessibility bus gives the sum, the controls
    found by their accessible names, as a screen reader's user does.
Everything runs in a private session (tests/support/session.py). Weston runs
on the session's Xvfb (its X11 back end, drawing with pixman), which gives it
a seat, a keyboard and a pointer, as a desktop's compositor has: its headless
back end has none, and GTK, which Qt's GTK platform theme starts on a GNOME
desktop, fails an assertion on a display without a seat.

    wayland_test.py PROGRAM DESKTOP_ENTRY

Run it with the system's python3: pyatspi is a Debian package.
"""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_tree import application, named, press, text  # noqa: E402
from session import Failure, Session, run_test, wait_for  # noqa: E402

X, Y, SUM = "1,5", "2,25", "3.75"
# A line of WAYLAND_DEBUG's trace: "[1234567.890] ", or "[19:00:20.190336] " in newer libwayland.
PROTOCOL_LINE = re.compile(r"^\[ *[0-9:.]+\] ")
# libwayland writes an object as interface@id, or interface#id from 1.23 on.
APP_ID = re.compile(r'xdg_toplevel[@#][0-9]+\.set_app_id\("([^"]*)"\)')
ATTACH = re.compile(r"wl_surface[@#][0-9]+\.attach\(")
NO_PORTAL = re.compile(r'^qt\.qpa\.(theme\.gnome|services): .*"The name org\.freedesktop\.portal\.Desktop was not provided '
                       r'by any \.service files"')


def press_x_plus_y(pid, program):
    import pyatspi

    app = wait_for(f"process {pid} on the accessibility bus", lambda: application(pid), 20, watch=program)
    x = wait_for('the text box "Число X"', lambda: named(app, pyatspi.ROLE_TEXT, "Число X"), 10, watch=program)
    y = wait_for('the text box "Число Y"', lambda: named(app, pyatspi.ROLE_TEXT, "Число Y"), 10, watch=program)
    result = wait_for('the text box "Результат"', lambda: named(app, pyatspi.ROLE_TEXT, "Результат"), 10, watch=program)
    plus = wait_for('the button "X+Y", named "X плюс Y"', lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "X плюс Y"), 10,
                    watch=program)
    x.queryEditableText().setTextContents(X)
    y.queryEditableText().setTextContents(Y)
    wait_for(f'X = "{X}" and Y = "{Y}"', lambda: text(x) == X and text(y) == Y, 5, watch=program)
    press(plus)
    try:
        wait_for(f'the result "{SUM}"', lambda: text(result) == SUM, 5, watch=program)
    except Failure:
        raise Failure(f'X+Y with X = "{X}", Y = "{Y}" gave "{text(result)}", not "{SUM}"')
    print(f'X+Y pressed: "{X}" + "{Y}" = "{text(result)}"')


def run(program_path, app_id, session):
    weston_ini = os.path.join(session.work, "weston.ini")
    with open(weston_ini, "w") as out:
        out.write("[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n")  # no panel, no input method
    socket = "zorvandik-test"
    logs = {}

    def log(name):
        logs[name] = os.path.join(session.work, f"{name}.log")
        return open(logs[name], "w")

    # Weston 12 and later name the renderer; 10 and 11 have a switch for pixman.
    help_text = subprocess.run(["weston", "--help"], capture_output=True, text=True).stdout
    pixman = "--renderer=pixman" if "--renderer" in help_text else "--use-pixman"
    weston = session.start("weston", ["weston", "--backend=x11-backend.so", pixman, f"--config={weston_ini}",
                                      f"--socket={socket}", "--idle-time=0"], stdout=log("weston"), stderr=subprocess.STDOUT)
    wait_for(f"weston's socket {socket}", lambda: os.path.exists(os.path.join(session.work, socket)), 10, watch=weston)

    # The program, tracing the Wayland requests it makes; no X display to fall back on.
    env = dict(session.env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               WAYLAND_DEBUG="1")
    env.pop("DISPLAY")
    program = session.start("the program", [program_path], env, stdout=log("program"), stderr=subprocess.STDOUT)

    def trace():
        with open(logs["program"], errors="replace") as lines:
            return lines.read()

    try:
        wait_for("the program's Wayland window (an xdg_toplevel with a buffer attached)",
                 lambda: APP_ID.search(trace()) and ATTACH.search(trace()), 20, watch=program)
        found = APP_ID.search(trace()).group(1)
        print(f'app_id: "{found}"')
        if found != app_id:
            raise Failure(f'the app_id is "{found}", not "{app_id}" as the desktop file is named')
        press_x_plus_y(program.pid, program)
        if program.poll() is not None:
            raise Failure("the program ended after X+Y")
        # Whatever the program wrote besides the protocol trace is a warning,
        # but Qt's (6.11 on) that the session's bus has no desktop portal: on
        # GNOME Qt asks the portal for the colour scheme and registers with it,
        # and the test's bus starts no service, where a desktop's has one.
        warnings = [line for line in trace().splitlines()
                    if not PROTOCOL_LINE.match(line) and not NO_PORTAL.match(line)]
        if warnings:
            raise Failure("the program wrote on Wayland:\n" + "\n".join(warnings))
    except Failure:
        for name, path in logs.items():
            with open(path, errors="replace") as lines:
                # Neither the protocol trace nor D-Bus's note that it keeps the fd limit.
                tail = [line.rstrip() for line in lines
                        if not PROTOCOL_LINE.match(line) and "Failed to set fd limit" not in line][-15:]
            if tail:
                print(f"--- {name}:\n" + "\n".join(tail))
        raise
    print(f'native Wayland: window up, app_id "{app_id}", X+Y works, no warning')


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program_path, desktop_entry = os.path.abspath(sys.argv[1]), sys.argv[2]
    app_id = os.path.basename(desktop_entry).removesuffix(".desktop")

    def run_in_session():
        if not shutil.which("weston"):
            raise Failure("weston is not installed")
        with Session(x_server=True) as session:
            session.use_in_this_process()
            run(program_path, app_id, session)

    return run_test("wayland_test", run_in_session)


if __name__ == "__main__":
    sys.exit(main())
