"""Presses "X+Y" in a running calculator through the accessibility bus
(AT-SPI), as an assistive tool would, and checks the sum in the result field.

Usage: press_x_plus_y.py PID. The program of that process must have its
window up; its controls are found by their accessible names, as a screen
reader's user finds them.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_tree import application, named, press, text  # noqa: E402

X, Y, SUM = "1,5", "2,25", "3.75"


def waitFor(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # the bus or the program not ready yet
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"gave up after {seconds} s waiting for {what}")
        time.sleep(0.1)


def main():
    import pyatspi

    pid = int(sys.argv[1])
    app = waitFor(f"process {pid} on the accessibility bus", 20, lambda: application(pid))
    x = waitFor('the text box "Число X"', 10, lambda: named(app, pyatspi.ROLE_TEXT, "Число X"))
    y = waitFor('the text box "Число Y"', 10, lambda: named(app, pyatspi.ROLE_TEXT, "Число Y"))
    result = waitFor('the text box "Результат"', 10, lambda: named(app, pyatspi.ROLE_TEXT, "Результат"))
    plus = waitFor('the button "X+Y", named "X плюс Y"', 10,
                   lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "X плюс Y"))

    x.queryEditableText().setTextContents(X)
    y.queryEditableText().setTextContents(Y)
    waitFor(f'X = "{X}" and Y = "{Y}"', 5, lambda: text(x) == X and text(y) == Y)
    press(plus)
    try:
        waitFor(f'the result "{SUM}"', 5, lambda: text(result) == SUM)
    except SystemExit:
        sys.exit(f'X+Y with X = "{X}", Y = "{Y}" gave "{text(result)}", not "{SUM}"')
    print(f'X+Y pressed: "{X}" + "{Y}" = "{text(result)}"')


if __name__ == "__main__":
    main()
