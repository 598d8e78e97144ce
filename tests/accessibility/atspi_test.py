#!/usr/bin/python3
"""The calculator as a screen reader sees it, through AT-SPI.

Starts its own X server (Xvfb), session bus and accessibility bus, then the
program with accessibility on, and drives the window only as assistive
technology does: it reads names, descriptions and texts, sets X and Y through
EditableText, presses buttons through Action and answers the message boxes
the same way; the keyboard part moves the focus through Component and presses
Enter as a key on the X server. Every process it starts runs in a process
group of its own and is ended by it, whatever happens.

    atspi_test.py PROGRAM [--announces]

--announces: the program's Qt announces each new result (Qt 6.8 and later),
which the test then hears too. Any line of the program's output that starts
with "qt.accessibility" (Qt's warnings about what it tells assistive
technology) fails the test.

Run it with the system's python3: pyatspi is a Debian package.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import accessible_tree  # noqa: E402
from accessible_tree import descendants  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_TIMEOUT = 60  # seconds; a sanitizer build on two busy cores starts slowly
STEP_TIMEOUT = 15

# The expected names, written out here rather than taken from the program.
TITLE = "Зорвандик"
FIELDS = ["Число X", "Число Y", "Результат",
          "Заголовок: тригонометрические функции", "Заголовок: перевод чисел"]
BUTTONS = ["X плюс Y", "X минус Y", "X умножить на Y", "X разделить на Y", "1 разделить на X",
           "Квадратный корень", "Синус", "Косинус", "Тангенс", "2,7 в степени X", "Факториал",
           "Из десятичной в шестнадцатеричную", "Из десятичной в восьмеричную",
           "Из шестнадцатеричной в десятичную", "Из восьмеричной в десятичную",
           "Очистить", "До свидания!"]
PICTURE = "Рисунок"


class Failure(Exception):
    pass


class Processes:
    """The processes this test starts, each the leader of its own group."""

    def __init__(self):
        self.started = []

    def start(self, name, argv, env, **kwargs):
        try:
            process = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
        except OSError as error:
            raise Failure(f"cannot start {name} ({argv[0]}): {error}")
        self.started.append((name, process))
        return process

    def stop_all(self):
        # The latest first: the program before the buses it uses. A whole
        # group goes, with what its leader started (the accessibility bus and
        # its registry daemon belong to the launcher's group).
        for name, process in reversed(self.started):
            for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                deadline = time.monotonic() + wait
                while time.monotonic() < deadline and group_alive(process):
                    time.sleep(0.05)
                if not group_alive(process):
                    break
            else:
                print(f"atspi_test: {name} (process group {process.pid}) would not end", file=sys.stderr)
            if process.poll() is None:
                process.wait(timeout=5)


def group_alive(process):
    process.poll()  # reaps the leader once it has ended
    try:
        os.killpg(process.pid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def read_line(stream_fd, what, timeout=STEP_TIMEOUT):
    """The first line written to the pipe, or a failure naming what did not come up."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream_fd], [], [], left)[0]:
            raise Failure(f"{what} did not come up within {timeout} s")
        chunk = os.read(stream_fd, 4096)
        if not chunk:
            raise Failure(f"{what} ended before it came up")
        data += chunk
    return data.decode().strip()


def start_display(processes, env):
    read_fd, write_fd = os.pipe()
    processes.start("Xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], env, pass_fds=[write_fd],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    try:
        return ":" + read_line(read_fd, "the X server (Xvfb)")
    finally:
        os.close(read_fd)


def start_session_bus(processes, env):
    read_fd, write_fd = os.pipe()
    processes.start("the session bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                        f"--print-address={write_fd}"], env, pass_fds=[write_fd],
                    stderr=subprocess.DEVNULL)
    os.close(write_fd)
    try:
        return read_line(read_fd, "the session bus (dbus-daemon --session)")
    finally:
        os.close(read_fd)


def start_accessibility_bus(processes, env):
    """Starts the launcher and waits until the session bus knows the accessibility bus."""
    from gi.repository import Gio, GLib

    processes.start("the accessibility bus", [LAUNCHER, "--launch-immediately"], env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session = Gio.DBusConnection.new_for_address_sync(
        env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        try:
            reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            if reply.unpack()[0]:
                session.close_sync(None)
                return
        except GLib.Error:
            pass
        if time.monotonic() > deadline:
            raise Failure(f"the accessibility bus ({LAUNCHER}) did not come up within {STEP_TIMEOUT} s")
        time.sleep(0.1)


class Session:
    """A screen reader's view of the running program."""

    def __init__(self, program, announces):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.program = program
        self.pid = program.pid
        self.result_events = []
        self.announces = announces
        self.announcements = []
        pyatspi.Registry.registerEventListener(self._on_text_inserted, "object:text-changed:insert")
        if announces:
            pyatspi.Registry.registerEventListener(self._on_announcement, "object:announcement")

    def _on_text_inserted(self, event):
        try:
            if event.source.name == "Результат":
                self.result_events.append(event.any_data)
        except Exception:  # the source may be gone
            pass

    def _on_announcement(self, event):
        self.announcements.append(str(event.any_data))

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait_for(self, what, probe, timeout=STEP_TIMEOUT):
        """Waits until probe() gives something true, and gives it."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            if self.program.poll() is not None:
                raise Failure(f"the program ended (status {self.program.returncode}) while waiting for {what}")
            try:
                value = probe()
            except Exception:  # an object that is not there yet, or going away
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"{what}: not within {timeout} s")
            time.sleep(0.02)

    def application(self):
        return accessible_tree.application(self.pid)

    def windows(self, role):
        return [window for window in accessible_tree.children(self.application()) if window.getRole() == role]

    def press(self, node):
        try:
            accessible_tree.press(node)
        except LookupError as error:
            raise Failure(str(error))


def check(condition, message):
    if not condition:
        raise Failure(message)


def run_checks(session, display):
    pyatspi = session.pyatspi
    app = session.wait_for("the program on the accessibility bus", session.application, START_TIMEOUT)
    frames = session.wait_for("the window as a frame", lambda: session.windows(pyatspi.ROLE_FRAME), START_TIMEOUT)
    check(len(frames) == 1, f"{len(frames)} frames instead of one")
    frame = frames[0]
    check(frame.name == TITLE, f"the frame is named «{frame.name}», not «{TITLE}»")
    check(app.name == TITLE, f"the application is named «{app.name}»")

    # Every control named; every button described, by something other than its name.
    controls = session.wait_for("the 23 controls", lambda: len(accessible_tree.children(frame)) == 23 and accessible_tree.children(frame))
    by_name = {}
    for control in controls:
        check(control.name, f"a control without a name: role {control.getRoleName()}")
        check(control.name not in by_name, f"two controls named «{control.name}»")
        by_name[control.name] = control
    # Roles by their values: their names differ between AT-SPI versions.
    roles = {}
    for control in controls:
        roles.setdefault(control.getRole(), []).append(control.name)
    buttons, texts, images = (roles.get(role, []) for role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT,
                                                                 pyatspi.ROLE_IMAGE))
    check(sorted(buttons) == sorted(BUTTONS), f"the buttons are {buttons}")
    check(sorted(texts) == sorted(FIELDS), f"the text boxes are {texts}")
    check(images == [PICTURE], f"the images are {images}; the roles are {roles}")
    for name in BUTTONS + [PICTURE] + FIELDS:
        description = by_name[name].description
        check(description and description != name, f"«{name}» has no description of its own: «{description}»")
    print(f"atspi_test: the frame «{frame.name}» with 23 named controls, each button described")

    x, y, result = by_name["Число X"], by_name["Число Y"], by_name["Результат"]

    def set_operands(x_text, y_text):
        x.queryEditableText().setTextContents(x_text)
        y.queryEditableText().setTextContents(y_text)
        session.wait_for(f"X «{x_text}» and Y «{y_text}»",
                         lambda: accessible_tree.text(x) == x_text and accessible_tree.text(y) == y_text)

    def expect_result(text, how):
        session.wait_for(f"the result «{text}» after {how}", lambda: accessible_tree.text(result) == text)

    # X+Y through Action; the result read through Text, and its text-changed event heard.
    set_operands("2", "3")
    session.press(by_name["X плюс Y"])
    expect_result("5", "«X плюс Y»")
    session.wait_for("the result field's text-changed event with «5»", lambda: "5" in session.result_events)
    if session.announces:
        session.wait_for("the announcement «Результат: 5»", lambda: "Результат: 5" in session.announcements)
        print(f"atspi_test: announced after «X плюс Y»: {session.announcements}")

    # X/Y with Y = 0: the warning box read and answered, the result as it was.
    set_operands("2", "0")
    session.press(by_name["X разделить на Y"])
    box = session.wait_for("the division warning box", lambda: session.windows(pyatspi.ROLE_ALERT) and session.windows(pyatspi.ROLE_ALERT)[0])
    check(box.name == "Грубая ошибка", f"the warning box is titled «{box.name}»")
    texts = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL]
    check("Двоечник!!!На ноль делить нельзя!" in texts, f"the warning box says {texts}")
    icons = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_IMAGE]
    check(icons == ["Предупреждение"], f"the warning box's icon is named {icons}")
    ok = [node for node in descendants(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([node.name for node in ok] == ["ОК"], f"the warning box's buttons are {[node.name for node in ok]}")
    session.press(ok[0])
    # Closed once the application no longer lists it. Only the application is
    # asked: a question to the box itself as it goes would be one about an
    # object that no longer exists, which Qt answers with a warning.
    session.wait_for("the warning box to close",
                     lambda: box.path not in [window.path for window in accessible_tree.children(session.application())])
    check(accessible_tree.text(result) == "5", f"after the warning the result is «{accessible_tree.text(result)}»")
    print("atspi_test: X/Y by zero: the warning read and answered")

    # Clear through Action.
    session.press(by_name["Очистить"])
    session.wait_for("all three fields empty after «Очистить»",
                     lambda: accessible_tree.text(x) == "" and accessible_tree.text(y) == "" and accessible_tree.text(result) == "")

    # Enter on the focused button. No window manager runs, so the window is
    # given the input focus as one would give it; the button then takes the
    # focus through Component and Enter is a key on the X server.
    set_operands("4", "3")
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(session.pid)],
                             env=dict(os.environ, DISPLAY=display), capture_output=True, text=True).stdout.split()
    check(windows, "xdotool finds no window of the program")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=dict(os.environ, DISPLAY=display), check=True)
    session.wait_for("the window active", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
    plus = by_name["X плюс Y"]
    for key, x_text, expected in (("Return", "4", "7"), ("KP_Enter", "5", "8")):
        set_operands(x_text, "3")
        check(plus.queryComponent().grabFocus(), "«X плюс Y» refused the focus")
        session.wait_for("«X плюс Y» focused", lambda: plus.getState().contains(pyatspi.STATE_FOCUSED))
        subprocess.run(["xdotool", "key", key], env=dict(os.environ, DISPLAY=display), check=True)
        expect_result(expected, f"{key} on «X плюс Y»")
        check(plus.getState().contains(pyatspi.STATE_FOCUSED), f"the focus left «X плюс Y» after {key}")
    print("atspi_test: Enter and keypad Enter pressed the focused button")

    # The end: "До свидания!", answered No, ends the program with status 0.
    session.press(by_name["До свидания!"])
    question = session.wait_for("the leave question", lambda: session.windows(pyatspi.ROLE_ALERT) and session.windows(pyatspi.ROLE_ALERT)[0])
    check(question.name == "Выход", f"the leave question is titled «{question.name}»")
    no = [node for node in descendants(question) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Нет"]
    check(no, "the leave question has no button «Нет»")
    session.press(no[0])
    try:
        status = session.program.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after «До свидания!» and «Нет»")
    check(status == 0, f"the program ended with status {status}")
    print("atspi_test: «До свидания!», «Нет»: the program ended with status 0")


def accessibility_warnings(output):
    return [line for line in output.splitlines() if line.startswith("qt.accessibility")]


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--announces"]):
        print(__doc__, file=sys.stderr)
        return 2
    program_path = os.path.abspath(sys.argv[1])
    announces = sys.argv[2:] == ["--announces"]
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if not shutil.which(tool):
            print(f"atspi_test: FAIL: {tool} is not installed", file=sys.stderr)
            return 1
    if not os.access(LAUNCHER, os.X_OK):
        print(f"atspi_test: FAIL: {LAUNCHER} is not installed (at-spi2-core)", file=sys.stderr)
        return 1

    processes = Processes()
    runtime_dir = tempfile.mkdtemp(prefix="zorvandik-atspi-")
    log = tempfile.TemporaryFile(mode="w+")
    try:
        # Everything this test and its processes need, whatever the caller set.
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME"):
            env.pop(name, None)
        env["DISPLAY"] = start_display(processes, env)
        env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, env)
        # Both the program and pyatspi ask the session bus for the accessibility
        # bus. (Given AT_SPI_BUS_ADDRESS instead, Qt 6.4 never shows up on it.)
        start_accessibility_bus(processes, env)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.update({name: env[name] for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        program = processes.start("the program", [program_path], env, stdout=log, stderr=subprocess.STDOUT)
        run_checks(Session(program, announces), env["DISPLAY"])
        log.seek(0)
        warnings = accessibility_warnings(log.read())
        check(not warnings, f"the program warned {len(warnings)} times about accessibility, first: {warnings[:1]}")
        print("atspi_test: PASS")
        return 0
    except Failure as failure:
        print(f"atspi_test: FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        processes.stop_all()
        log.seek(0)
        output = log.read().strip()
        if output:
            print("atspi_test: the program's output:\n" + output, file=sys.stderr)
        shutil.rmtree(runtime_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
