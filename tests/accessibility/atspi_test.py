#!/usr/bin/python3
"""The calculator as a screen reader sees it, through AT-SPI.

Starts the program with accessibility on in a private session (its own X
server, session bus and accessibility bus: tests/support/session.py), and
drives the window only as assistive technology does: it reads names,
descriptions and texts, sets X and Y through EditableText, presses buttons
through Action and answers the message boxes the same way; the keyboard part
moves the focus through Component and presses Enter as a key on the X server.

    atspi_test.py PROGRAM [--announces]

--announces: the program's Qt announces each new result and each clear (Qt
6.8 and later), which the test then hears; without it, the program tells of
them with a notification that comes into view (Qt 6.4), which the test hears
instead, by the labels inside it as Orca 43 reads them for braille. Any line
of the program's output that starts with "qt.accessibility" (Qt's warnings
about what it tells assistive technology) fails the test. Roles are compared by value: their names differ
between AT-SPI versions ("push button" became "button").

Run it with the system's python3: pyatspi is a Debian package.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from difflib import SequenceMatcher

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import accessible_tree  # noqa: E402
from accessible_tree import descendants  # noqa: E402
from session import STEP_TIMEOUT, Failure, Session, run_test, wait_for  # noqa: E402
from window_words import APPLICATION, CLEARED, TITLE  # noqa: E402

START_TIMEOUT = 60  # seconds; a sanitizer build on two busy cores starts slowly

# The names by which a user finds the controls that the test works.
X, Y, RESULT = "Число X", "Число Y", "Результат"
PLUS, DIVIDE, CLEAR, LEAVE = "X плюс Y", "X разделить на Y", "Очистить", "До свидания!"
DIVISION_WARNING = "Двоечник!!!На ноль делить нельзя!"
SIGNS = set("+-*/^&")  # what a caption shows and a speech synthesiser spells out or skips
LIKENESS = 0.7  # from which Orca (48 and later) takes a description for a repetition of the name


def too_like(name, description):
    """Why Orca 48 and later would leave the description out as a repetition of the name, or None. Their
    generator's rule (_strings_are_redundant): one of the two holds the other and that one has more than
    three words, or difflib's likeness of the two lowercased, rounded to two places, is LIKENESS or more."""
    for shorter, longer in ((name, description), (description, name)):
        if shorter in longer and len(shorter.split()) > 3:
            return f"holds «{shorter}» of more than three words"
    likeness = round(SequenceMatcher(None, name.lower(), description.lower()).ratio(), 2)
    return f"is {likeness} like its name, {LIKENESS} or more" if likeness >= LIKENESS else None


class ScreenReader:
    """A screen reader's view of the running program."""

    def __init__(self, program, announces):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.program = program
        self.pid = program.pid
        self.inserted = []  # (source path, text) of every text-changed insertion
        self.announces = announces
        self.announcements = []  # or the notifications that came into view
        pyatspi.Registry.registerEventListener(self._on_text_inserted, "object:text-changed:insert")
        if announces:
            pyatspi.Registry.registerEventListener(self._on_announcement, "object:announcement")
        else:
            pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")

    def _on_text_inserted(self, event):
        # Kept by the source's path, which the event carries: asking the
        # program for the source's name here, inside the handler, is a call
        # that a busy machine can time out, and the event would be lost.
        self.inserted.append((event.source.path, event.any_data))

    def inserted_into(self, node):
        """The texts inserted into node, as its text-changed events told them."""
        return [text for path, text in self.inserted if path == node.path]

    def _on_announcement(self, event):
        self.announcements.append(str(event.any_data))

    def _on_showing(self, event):
        # A notification's words are the labels inside it: what Orca 43 puts
        # on its braille line and in its list of notifications.
        try:
            if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                labels = [node.name for node in descendants(event.source) if node.getRole() == self.pyatspi.ROLE_LABEL]
                self.announcements.append(" ".join(labels))
        except Exception:  # the source may be gone
            pass

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait_for(self, what, probe, timeout=STEP_TIMEOUT):
        """Waits until probe() gives something true while the program runs, and gives it."""
        return wait_for(what, probe, timeout, watch=self.program, pump=self.pump)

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


def check_box(reader, box, title, text):
    """A box is named by its title and described by its text, which Orca 48 and later braille after the title;
    on Qt 6.4 its name holds the text too, after the title, as Orca 43 brailles an alert by its name alone."""
    name = title if reader.announces else f"{title}. {text}"
    check(box.name == name, f"the box «{title}» is named «{box.name}», not «{name}»")
    check(box.description == text, f"the box «{title}» is described as «{box.description}», not «{text}»")


def run_checks(reader, display):
    pyatspi = reader.pyatspi
    app = reader.wait_for("the program on the accessibility bus", reader.application, START_TIMEOUT)
    frames = reader.wait_for("the window as a frame", lambda: reader.windows(pyatspi.ROLE_FRAME), START_TIMEOUT)
    check(len(frames) == 1, f"{len(frames)} frames instead of one")
    frame = frames[0]
    check(frame.name == TITLE, f"the frame is named «{frame.name}», not «{TITLE}»")
    check(app.name == APPLICATION, f"the application is named «{app.name}», not «{APPLICATION}»: Orca makes its "
          f"settings path of the name's Latin letters and digits, and says nothing of an application with none")

    # Every control named, no two alike; every one described, by something
    # Orca takes for more than its name; the buttons named in words rather
    # than the caption's signs.
    controls = reader.wait_for("the 23 controls", lambda: len(accessible_tree.children(frame)) == 23 and accessible_tree.children(frame))
    by_name = {}
    for control in controls:
        check(control.name, f"a control without a name: role {control.getRoleName()}")
        check(control.name not in by_name, f"two controls named «{control.name}»")
        by_name[control.name] = control
    roles = {}
    for control in controls:
        roles.setdefault(control.getRole(), []).append(control)
    counts = {role: len(found) for role, found in roles.items()}
    check(counts == {pyatspi.ROLE_PUSH_BUTTON: 17, pyatspi.ROLE_TEXT: 5, pyatspi.ROLE_IMAGE: 1},
          f"the controls by role: {counts}")
    buttons = roles[pyatspi.ROLE_PUSH_BUTTON]
    for control in buttons + roles[pyatspi.ROLE_IMAGE] + roles[pyatspi.ROLE_TEXT]:
        description = control.description
        check(description and description != control.name, f"«{control.name}» has no description of its own: «{description}»")
        reason = too_like(control.name, description)
        check(not reason, f"«{control.name}»: its description «{description}» {reason}, which Orca 48 and later leave unsaid")
    for button in buttons:
        check(not SIGNS & set(button.name + button.description), f"the button «{button.name}» is spoken with signs")
    for name in (X, Y, RESULT, PLUS, DIVIDE, CLEAR, LEAVE):
        check(name in by_name, f"no control named «{name}»")
    print(f"atspi_test: the frame «{frame.name}» with 23 named controls, each described by more than its name, "
          f"the buttons in words")

    x, y, result = by_name[X], by_name[Y], by_name[RESULT]

    def set_operands(x_text, y_text):
        x.queryEditableText().setTextContents(x_text)
        y.queryEditableText().setTextContents(y_text)
        reader.wait_for(f"X «{x_text}» and Y «{y_text}»",
                         lambda: accessible_tree.text(x) == x_text and accessible_tree.text(y) == y_text)

    def expect_result(text, how):
        reader.wait_for(f"the result «{text}» after {how}", lambda: accessible_tree.text(result) == text)

    # X+Y through Action; the result read through Text, and its text-changed event heard.
    set_operands("2", "3")
    reader.press(by_name[PLUS])
    expect_result("5", f"«{PLUS}»")
    reader.wait_for("the result field's text-changed event with «5»", lambda: "5" in reader.inserted_into(result))
    how = "announcement" if reader.announces else "notification"
    reader.wait_for(f"the {how} «Результат 5»", lambda: "Результат 5" in reader.announcements)
    print(f"atspi_test: {how} after «{PLUS}»: {reader.announcements}")

    # X/Y with Y = 0: the warning box read and answered, the result as it was.
    set_operands("2", "0")
    reader.press(by_name[DIVIDE])
    box = reader.wait_for("the division warning box", lambda: reader.windows(pyatspi.ROLE_ALERT) and reader.windows(pyatspi.ROLE_ALERT)[0])
    check_box(reader, box, "Грубая ошибка", DIVISION_WARNING)
    texts = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL]
    check(DIVISION_WARNING in texts, f"the warning box says {texts}")
    icons = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_IMAGE]
    check(icons == ["Предупреждение"], f"the warning box's icon is named {icons}")
    ok = [node for node in descendants(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([node.name for node in ok] == ["ОК"], f"the warning box's buttons are {[node.name for node in ok]}")
    reader.press(ok[0])
    # Closed once the application no longer lists it. Only the application is
    # asked: a question to the box itself as it goes would be one about an
    # object that no longer exists, which Qt answers with a warning.
    reader.wait_for("the warning box to close",
                    lambda: box.path not in [window.path for window in accessible_tree.children(reader.application())])
    check(accessible_tree.text(result) == "5", f"after the warning the result is «{accessible_tree.text(result)}»")
    print("atspi_test: X/Y by zero: the warning read and answered")

    # Clear through Action, told as a result is; and told again on fields already empty.
    for press in (1, 2):
        reader.press(by_name[CLEAR])
        reader.wait_for(f"all three fields empty after «{CLEAR}»",
                         lambda: accessible_tree.text(x) == "" and accessible_tree.text(y) == "" and accessible_tree.text(result) == "")
        reader.wait_for(f"the {how} «{CLEARED}» after press {press} on «{CLEAR}»",
                         lambda: reader.announcements.count(CLEARED) == press)
    print(f"atspi_test: {how}s after «{CLEAR}» twice: {reader.announcements}")

    # Enter on the focused button. No window manager runs, so the window is
    # given the input focus as one would give it; the button then takes the
    # focus through Component and Enter is a key on the X server.
    set_operands("4", "3")
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(reader.pid)],
                             env=dict(os.environ, DISPLAY=display), capture_output=True, text=True).stdout.split()
    check(windows, "xdotool finds no window of the program")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=dict(os.environ, DISPLAY=display), check=True)
    reader.wait_for("the window active", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
    plus = by_name[PLUS]
    for key, x_text, expected in (("Return", "4", "7"), ("KP_Enter", "5", "8")):
        set_operands(x_text, "3")
        check(plus.queryComponent().grabFocus(), "«X плюс Y» refused the focus")
        reader.wait_for("«X плюс Y» focused", lambda: plus.getState().contains(pyatspi.STATE_FOCUSED))
        subprocess.run(["xdotool", "key", key], env=dict(os.environ, DISPLAY=display), check=True)
        expect_result(expected, f"{key} on «X плюс Y»")
        check(plus.getState().contains(pyatspi.STATE_FOCUSED), f"the focus left «X плюс Y» after {key}")
    print("atspi_test: Enter and keypad Enter pressed the focused button")

    # The end: "До свидания!", answered No, ends the program with status 0.
    reader.press(by_name[LEAVE])
    question = reader.wait_for("the leave question", lambda: reader.windows(pyatspi.ROLE_ALERT) and reader.windows(pyatspi.ROLE_ALERT)[0])
    check_box(reader, question, "Выход", "Вы покидаете меня?:-(")
    no = [node for node in descendants(question) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Нет"]
    check(no, "the leave question has no button «Нет»")
    reader.press(no[0])
    try:
        status = reader.program.wait(timeout=STEP_TIMEOUT)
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
    log = tempfile.TemporaryFile(mode="w+")

    def run():
        if not shutil.which("xdotool"):
            raise Failure("xdotool is not installed")
        with Session(x_server=True) as session:
            session.use_in_this_process()
            env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
            program = session.start("the program", [program_path], env, stdout=log, stderr=subprocess.STDOUT)
            run_checks(ScreenReader(program, announces), env["DISPLAY"])
        log.seek(0)
        warnings = accessibility_warnings(log.read())
        check(not warnings, f"the program warned {len(warnings)} times about accessibility, first: {warnings[:1]}")

    try:
        return run_test("atspi_test", run)
    finally:
        log.seek(0)
        output = log.read().strip()
        if output:
            print("atspi_test: the program's output:\n" + output, file=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
