#!/usr/bin/python3
"""What a blind user hears and a deaf-blind user reads: the calculator with the
Orca screen reader.

Runs the real Orca in a private desktop: an X server, session bus and
accessibility bus of its own (tests/support/session.py), the openbox window
manager so that the window takes the focus as on a desktop, speech-dispatcher
with espeak-ng writing its sound into a file (there is no sound card), and
Orca itself through orca_launcher.py, under a process name of its own and
limited to this session. Everything lives under a scratch HOME: Orca's and
speech-dispatcher's settings and logs, so nothing of the user's is read or
changed. Orca runs in Russian, as the program's user would have it.

With --wayland the desktop is GNOME's Wayland session instead: a headless
mutter in place of the X server and openbox, the program native on Wayland,
and the keys sent through mutter's remote desktop (wayland_desktop.py); the
checks are the same.

The test then works the program from the keyboard (xdotool) and checks what
Orca says and what it shows on a braille display, from the lines
"SPEECH OUTPUT: '…'" and "BRAILLE LINE: '…'" of its debug log (Orca writes
the braille line whether or not a display or BRLTTY is there):

- the window is told by its title "Зорвандик" as it comes up and for Orca's
  title key (Orca+KP_Enter), and the application's Latin name never; the
  braille line shows the title and the focused button;
- Enter on "X плюс Y" and on "X разделить на Y" speaks the result
  ("Результат 7"), and Enter on "Очистить" that the fields are empty, with no
  key after it; a braille line shows the same words within the same time;
- landing on a button speaks its description after its name (Orca 48 and
  later leave out one too like the name);
- landing on a field speaks its whole text, the headings' included, and says
  "выделен" once, never "не выделен"; the braille line shows its name and
  whole text;
- no utterance of our own names and descriptions holds a colon, semicolon,
  quote or bracket, which the synthesizer reads out as a word ("двоеточие");
  the message boxes' texts are the program's and are left out of that;
- a failed press (the square root of a negative X, X/Y by zero) speaks the
  box's title and text, each once, and a braille line shows both (Orca 48
  and later braille the box's description, Orca 43 its name, which holds the
  text on Qt before 6.8);
- "До свидания!" asks the leave question, its title and text spoken and
  brailled as a failed press's box; Enter on its "Да" speaks the farewell's
  title and text and brailles its button, and Enter on the farewell's "ОК"
  ends the program, status 0;
- without --announces (the program's Qt tells a result by a notification,
  Qt before 6.8): Orca's list of notifications holds the three answers in
  order, read back by Orca's keys for the latest and for the list, which the
  test binds in Orca's settings as a user would (Orca leaves them unbound).

    orca_test.py PROGRAM [--announces] [--wayland]

--announces: the program's Qt announces each result and each clear (Qt 6.8
and later, CMake passes it); Orca presents an announcement without keeping it
in its list of notifications.

Every tool it needs is checked first; a missing one fails the test, naming
the Debian package. Run it with Debian's /usr/bin/python3, which has pyatspi
and speechd. ZORVANDIK_ORCA_VERBOSE=1 prints every utterance and braille line
as it comes; ZORVANDIK_ORCA_KEEP=1 keeps the scratch directory (Orca's debug
log, the speech-dispatcher logs and the sound) and prints where it is.
"""

import glob
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from session import Failure, Session, run_test, wait_for  # noqa: E402
from window_words import APPLICATION, CLEARED, TITLE  # noqa: E402

LAUNCHER = os.path.join(HERE, "orca_launcher.py")
START_TIMEOUT = 120  # seconds: Orca, speech and the program on busy shared cores
SPEECH_TIMEOUT = 30  # for what a key makes Orca say
PRESS_LIMIT = 10  # seconds from Enter to the spoken result, no key between
QUIET = 1.0  # seconds without a new utterance that end what a key made Orca say
QUIET_MOVE = 0.3  # the same where nothing is counted: onto a button, the echo of a key
LOCALE = "ru_RU.UTF-8"
# The utterance, then the voice it is said in: on the same line up to Orca 48,
# from Orca 51 a dict that runs on over the lines after it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*)?$")
# What a braille display shows, whether or not one is attached (BRLTTY runs or not).
BRAILLED = re.compile(r"BRAILLE LINE:\s+'(.*)'$")

# What the test needs, and the Debian package that brings each: on both desktops, and on X11 or Wayland alone.
PROGRAMS = {"dbus-daemon": "dbus-daemon", "speech-dispatcher": "speech-dispatcher", "orca": "orca"}
DESKTOP_PROGRAMS = {False: {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "xprop": "x11-utils"},
                    True: {"mutter": "mutter", "Xwayland": "xwayland"}}
FILES = {"/usr/bin/orca": "orca",
         "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
         "/etc/speech-dispatcher/modules/espeak-ng.conf": "speech-dispatcher-espeak-ng"}
# Qt's Wayland platform plugin (qt6-wayland), in the folder of Qt's plugins of any architecture:
# libqwayland-generic.so up to Qt 6.9, libqwayland.so from Qt 6.10.
WAYLAND_PLUGIN = "/usr/lib/*/qt6/plugins/platforms/libqwayland*.so"
SPEECH_MODULE = "sd_espeak-ng"  # speech-dispatcher-espeak-ng, in speech-dispatcher's module folder
MODULES = {"pyatspi": "python3-pyatspi", "speechd": "python3-speechd", "orca": "orca"}

# Orca's keys for its list of notifications, which Orca 43 leaves unbound, as a
# user binds them: Orca+N the latest, Orca+M the list (Down to each older one,
# Escape to leave it). Orca 43's masks: the modifiers looked at (all but the
# locks) and the Orca key's.
NOTIFICATION_KEYS = {"repeatLastNotificationMessageHandler": "n", "enableNotificationMessageListModeHandler": "m"}
DEFAULT_MODIFIER_MASK, ORCA_MODIFIER_MASK = 365, 256

# The box texts: the program's own words, punctuation and all.
BOX_TEXTS = ("Двоечник!!!На ноль делить нельзя!", "Корней нет!", "Вы покидаете меня?:-(")
FAREWELL, OK = "До скорой встречи!", "ОК"
READ_OUT = set(':;"«»„“()[]{}')  # what espeak-ng reads out as words at Orca's usual punctuation level
SPEECH, BRAILLE = "said", "brailled"
SELECTED = re.compile(r"(?<!не )\bвыделен\w*", re.IGNORECASE)
UNSELECTED = re.compile(r"\bне выделен\w*", re.IGNORECASE)


def missing_packages(wayland):
    programs = dict(PROGRAMS, **DESKTOP_PROGRAMS[wayland])
    missing = [package for program, package in programs.items() if not shutil.which(program)]
    if wayland and not glob.glob(WAYLAND_PLUGIN):
        missing.append("qt6-wayland")
    missing += [package for path, package in FILES.items() if not os.path.exists(path)]
    modules = [path for path in ("/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules",
                                 "/usr/lib/speech-dispatcher-modules", "/usr/libexec/speech-dispatcher-modules")
               if os.path.exists(os.path.join(path, SPEECH_MODULE))]
    if not modules:
        missing.append("speech-dispatcher-espeak-ng")
    missing += [package for module, package in MODULES.items() if importlib.util.find_spec(module) is None]
    if not any(name.lower().replace("-", "") in ("ru_ru.utf8",) for name in locales()):
        missing.append(f"locales (with {LOCALE} generated)")
    return sorted(set(missing))


def locales():
    try:
        return subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    except OSError:
        return []


class OrcaLog:
    """What Orca says and what it shows on the braille line, read from its debug log as it is written."""

    def __init__(self, path, orca):
        self.path = path
        self.watched = [("Orca", orca)]  # whose end fails any wait
        self.lines = []  # (SPEECH or BRAILLE, the text, when it was read), every one so far
        self._offset = 0
        self._partial = b""
        self.verbose = bool(os.environ.get("ZORVANDIK_ORCA_VERBOSE"))

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        lines = (self._partial + data).split(b"\n")
        self._partial = lines.pop()
        for line in lines:
            line = line.decode(errors="replace").rstrip()
            for kind, pattern in ((SPEECH, SPOKEN), (BRAILLE, BRAILLED)):
                found = pattern.search(line)
                if found:
                    self.lines.append((kind, found.group(1).strip(), time.monotonic()))
                    if self.verbose:
                        print(f"orca_test: {kind} «{self.lines[-1][1]}»")

    def mark(self):
        self._read()
        return len(self.lines)

    def since(self, mark, kind=SPEECH):
        """The utterances (or the braille lines) since mark."""
        self._read()
        return [text for line_kind, text, _ in self.lines[mark:] if line_kind == kind]

    def first_time(self, mark, kind, probe):
        """When the first line of that kind since mark that probe([line]) takes was read."""
        return next(when for line_kind, text, when in self.lines[mark:] if line_kind == kind and probe([text]))

    def wait_for(self, what, probe, mark, timeout=SPEECH_TIMEOUT, kind=SPEECH):
        """Waits until probe(the utterances, or the braille lines, since mark) is true; gives those."""
        def ended():
            return next((f"{name} ended (status {process.returncode}) while the test waited for {what}"
                         for name, process in self.watched if process.poll() is not None), None)

        def seen():
            return ended() or probe(self.since(mark, kind))

        try:
            wait_for(what, seen, timeout, interval=0.05)
        except Failure:
            verb = "say" if kind == SPEECH else "braille"
            raise Failure(f"Orca did not {verb} {what} within {timeout:.1f} s; it {kind} {self.since(mark, kind)}")
        if ended():
            raise Failure(ended())
        return self.since(mark, kind)

    def settle(self, quiet=QUIET, timeout=SPEECH_TIMEOUT):
        """Waits until Orca has said and brailled nothing new for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
        raise Failure(f"Orca kept talking for {timeout} s: {self.since(0)[-10:]}")


def contains(*parts):
    """A probe: some utterance holds each part."""
    return lambda heard: all(any(part in line for line in heard) for part in parts)


def spoken_whole(text, heard):
    """Whether an utterance (or a braille line) holds the text as a whole word, nothing cut off or run on."""
    pattern = re.compile(rf"(?<![\w,]){re.escape(text)}(?![\w,])")
    return any(pattern.search(line) for line in heard)


class Desktop:
    """The program under Orca, worked from the keyboard."""

    def __init__(self, log, keyboard):
        self.log = log
        self.keyboard = keyboard  # press(keys), keys named as xdotool names them
        self.heard = []  # every utterance since the window came up, for the punctuation check

    def key(self, name, what, probe, quiet=QUIET):
        """Presses a key and waits until Orca has said what probe looks for and then paused; gives the log's
        mark from before the key."""
        mark = self.log.mark()
        self.keyboard.press(name)
        self.log.wait_for(what, probe, mark)
        self.log.settle(quiet)
        self.heard += self.log.since(mark)
        return mark

    def brailled(self, what, words, mark, timeout=SPEECH_TIMEOUT):
        """Checks that a braille line since mark holds each of words whole, as the speech has them."""
        return self.log.wait_for(f"{what} ({' and '.join(f'«{w}»' for w in words)} on one line)",
                                 lambda lines: any(all(spoken_whole(w, [line]) for w in words) for line in lines),
                                 mark, timeout, BRAILLE)

    def box(self, button, title, text):
        """Enter on the focused button, which shows a box: its title and its text are each spoken once, and one
        braille line shows both; Enter on the box's button closes it, the focus back on the button."""
        self.show_box(button, title, text)
        self.move("Return", button)

    def show_box(self, button, title, text):
        """Enter on the focused button, which shows a box: its title and its text are each spoken once, and one
        braille line shows both."""
        mark = self.log.mark()
        self.keyboard.press("Return")
        what = f"the box «{title}» with its text «{text}» after Enter on «{button}»"
        self.log.wait_for(what, lambda heard: spoken_whole(title, heard) and spoken_whole(text, heard), mark)
        self.log.settle()
        heard = self.log.since(mark)
        self.heard += heard
        for words in (title, text):
            said = sum(line.count(words) for line in heard)
            if said != 1:
                raise Failure(f"Orca said «{words}» {said} times for the box: {heard}")
        brailled = self.brailled(what, [title, text], mark)
        print(f"orca_test: Enter on «{button}»: {heard}, brailled {brailled}")

    def farewell(self, button, title, text):
        """Enter on the leave question's button, which shows the farewell: its title and text are spoken and its
        button brailled. Less is asked than of a box shown from the window: as the question closes, the window
        takes the focus back while the farewell comes up, so Orca can say the window between the two boxes or the
        farewell again after the window (under mutter with every Orca, on X11 with Orca 48), and Orca 48, having
        met the farewell while it handled the key, can take its activation for no change and braille its button
        alone (docs/accessibility.md)."""
        mark = self.log.mark()
        self.keyboard.press("Return")
        what = f"the farewell «{title}» with its text «{text}» after Enter on «{button}»"
        self.log.wait_for(what, lambda heard: spoken_whole(title, heard) and spoken_whole(text, heard), mark)
        self.log.wait_for(f"the farewell's button «{OK}»", lambda lines: spoken_whole(OK, lines), mark, kind=BRAILLE)
        self.log.settle()
        heard = self.log.since(mark)
        self.heard += heard
        print(f"orca_test: Enter on «{button}»: {heard}, brailled {self.log.since(mark, BRAILLE)}")

    def move(self, key, name):
        """Moves onto a button; checks that Orca says something after its name, its description."""
        mark = self.key(key, f"«{name}» after {key}", contains(name), QUIET_MOVE)
        heard = self.log.since(mark)
        named = next(i for i, line in enumerate(heard) if name in line)
        if not heard[named + 1:]:
            raise Failure(f"«{name}» was heard without its description after {key}: {heard}")
        return mark

    def type(self, character):
        self.key(character, f"the echo of «{character}»", contains(character), QUIET_MOVE)

    def land(self, key, name, description, text):
        """Moves onto a field; checks that its text is spoken whole, "выделен" once (for a filled field) and never
        "не выделен", and that the braille line shows its name and whole text."""
        mark = self.key(key, f"the field «{name}» after {key}", contains(description))
        heard = self.log.since(mark)
        if text:
            if not spoken_whole(text, heard):
                raise Failure(f"landing on «{name}», Orca did not say its whole text «{text}»: {heard}")
            selected = sum(len(SELECTED.findall(line)) for line in heard)
            if selected != 1:
                raise Failure(f"landing on «{name}», Orca said «выделен» {selected} times: {heard}")
        unselected = [line for line in heard if UNSELECTED.search(line)]
        if unselected:
            raise Failure(f"landing on «{name}», Orca said {unselected}: {heard}")
        brailled = self.brailled(f"the field «{name}» after {key}", [f"{name} {text}" if text else name], mark)
        print(f"orca_test: {key} onto «{name}»: {heard}; brailled {brailled}")

    def press(self, button, words):
        """Enter on the focused button; its answer (the result's words) is spoken whole and shown on the braille
        line, each within PRESS_LIMIT of the key, with no key after it."""
        mark = self.log.mark()
        pressed = time.monotonic()
        self.keyboard.press("Return")
        said = f"«{words}» after Enter on «{button}»"
        self.log.wait_for(said, lambda heard: spoken_whole(words, heard), mark, PRESS_LIMIT - (time.monotonic() - pressed))
        self.brailled(said, [words], mark, PRESS_LIMIT - (time.monotonic() - pressed))
        delays = [self.log.first_time(mark, kind, lambda lines: spoken_whole(words, lines)) - pressed
                  for kind in (SPEECH, BRAILLE)]
        self.log.settle()
        self.heard += self.log.since(mark)
        print(f"orca_test: Enter on «{button}»: {self.log.since(mark)}, brailled {self.log.since(mark, BRAILLE)}; "
              f"said {delays[0]:.2f} s and brailled {delays[1]:.2f} s after the key")
        return mark


X = ("Число X", "Первое число")
Y = ("Число Y", "Второе число")
RESULT = ("Результат", "Сюда кнопки пишут результат")
TRIGONOMETRY = ("Заголовок тригонометрических функций", "Над кнопками Синус, Косинус и Тангенс")
CONVERSION = ("Заголовок перевода чисел", "Над кнопками Из восьмеричной")


def read_notifications(desktop, words):
    """Orca's list of notifications read back by its keys (NOTIFICATION_KEYS): the latest alone, then the list from
    the latest down to the earliest; each holds the words of the notifications, latest first."""
    latest = words[-1]
    mark = desktop.key("KP_Insert+n", f"the latest notification «{latest}» after Orca+N",
                       lambda heard: spoken_whole(latest, heard))
    desktop.brailled(f"the latest notification «{latest}» after Orca+N", [latest], mark)
    for key, said in zip(["KP_Insert+m"] + ["Down"] * (len(words) - 1), reversed(words)):
        mark = desktop.key(key, f"the notification «{said}» after {key} in Orca's list",
                           lambda heard: spoken_whole(said, heard))
        desktop.brailled(f"the notification «{said}» after {key} in Orca's list", [said], mark)
    desktop.key("Escape", "the end of Orca's list after Escape", lambda heard: heard)
    print(f"orca_test: Orca's list of notifications read back, latest first: {list(reversed(words))}")


def run_checks(log, keyboard, program, notified):
    desktop = Desktop(log, keyboard)
    log.wait_for(f"the window «{TITLE}» and its focused button «До свидания!»", contains(TITLE, "До свидания!"), 0,
                 START_TIMEOUT)
    log.settle()
    desktop.heard += log.since(0)
    for words in (TITLE, "До свидания!"):
        desktop.brailled("the window as it comes up", [words], 0)
    print(f"orca_test: the window came up: {log.since(0)}, brailled {log.since(0, BRAILLE)}")
    # Orca+KP_Enter, the title in Orca's desktop layout (Orca's key is Insert).
    mark = desktop.key("KP_Insert+KP_Enter", f"the title «{TITLE}» after Orca+KP_Enter",
                       lambda heard: spoken_whole(TITLE, heard))
    desktop.brailled("the title after Orca+KP_Enter", [TITLE], mark)
    print(f"orca_test: Orca+KP_Enter: {log.since(mark)}, brailled {log.since(mark, BRAILLE)}")

    # X = 4, Y = 3, then Enter on "X плюс Y" and on "X разделить на Y".
    desktop.land("Tab", *X, "")
    desktop.type("4")
    desktop.land("Tab", *Y, "")
    desktop.type("3")
    desktop.land("Tab", *RESULT, "")
    desktop.move("Tab", "X плюс Y")
    desktop.press("X плюс Y", f"{RESULT[0]} 7")
    for button in ("Квадратный корень", "X минус Y", "X разделить на Y"):
        desktop.move("Tab", button)
    quotient = "1,33333333333333"  # the decimal comma of the Russian desktop
    desktop.press("X разделить на Y", f"{RESULT[0]} {quotient}")

    # Back onto the filled fields: each spoken whole, with one "выделен".
    for button in ("X минус Y", "Квадратный корень", "X плюс Y"):
        desktop.move("shift+Tab", button)
    desktop.land("shift+Tab", *RESULT, quotient)
    desktop.land("shift+Tab", *Y, "3")
    desktop.type("0")  # over the selected "3"
    desktop.land("shift+Tab", *X, "4")
    desktop.key("minus", "the echo of «-»", lambda heard: heard, QUIET_MOVE)  # over the selected "4": X = -4
    desktop.type("4")
    desktop.land("Tab", *Y, "0")
    desktop.land("Tab", *RESULT, quotient)

    # The boxes, read as alerts: the square root of X < 0 ("Корней нет!", titled by the program), and X/Y by zero.
    for button in ("X плюс Y", "Квадратный корень"):
        desktop.move("Tab", button)
    desktop.box("Квадратный корень", TITLE, BOX_TEXTS[1])
    for button in ("X минус Y", "X разделить на Y"):
        desktop.move("Tab", button)
    desktop.box("X разделить на Y", "Грубая ошибка", BOX_TEXTS[0])

    # "Очистить" answered, then the headings, reached by Tab.
    for button in ("X умножить на Y", "Синус", "Косинус", "Тангенс", "1 разделить на X", "Очистить"):
        desktop.move("Tab", button)
    desktop.press("Очистить", CLEARED)
    desktop.land("Tab", *TRIGONOMETRY, "тригонометрические функции")
    for button in ("Факториал", "Из восьмеричной в десятичную", "Из шестнадцатеричной в десятичную",
                   "Из десятичной в восьмеричную", "Из десятичной в шестнадцатеричную"):
        desktop.move("Tab", button)
    desktop.land("Tab", *CONVERSION, "перевод чисел")
    if notified:
        read_notifications(desktop, [f"{RESULT[0]} 7", f"{RESULT[0]} {quotient}", CLEARED])

    # The goodbye: the question, answered by Enter on its "Да", then the farewell, whose "ОК" ends the program.
    for button in ("2,7 в степени X", "До свидания!"):
        desktop.move("Tab", button)
    desktop.show_box("До свидания!", "Выход", BOX_TEXTS[2])
    desktop.farewell("Да", TITLE, FAREWELL)
    log.watched.remove(("the program", program))
    keyboard.press("Return")
    wait_for("the program's end after Enter on «ОК» of the farewell", lambda: program.poll() is not None,
             SPEECH_TIMEOUT)
    if program.returncode != 0:
        raise Failure(f"the program ended with status {program.returncode} after the farewell")
    print("orca_test: the program ended after the farewell")

    # The window is heard by its title, never by the application's Latin name.
    latin = [line for line in desktop.heard if APPLICATION in line.lower()]
    if latin:
        raise Failure(f"Orca said the application's name «{APPLICATION}» in {latin}")
    # Our own words carry no punctuation that is read out; the boxes' texts are the program's.
    ours = [line for line in desktop.heard if not any(text in line for text in BOX_TEXTS)]
    punctuated = [line for line in ours if READ_OUT & set(line)]
    if punctuated:
        raise Failure(f"Orca read out punctuation in {punctuated}")


def write_orca_settings(env):
    """Orca's settings under the scratch HOME, as Orca writes them at its first start but for NOTIFICATION_KEYS.
    The settings file of Orca 43 (its JSON backend)."""
    folder = os.path.join(env["XDG_DATA_HOME"], "orca")
    os.makedirs(folder)
    bindings = {handler: [[key, str(DEFAULT_MODIFIER_MASK), str(ORCA_MODIFIER_MASK), "1"]]
                for handler, key in NOTIFICATION_KEYS.items()}
    settings = {"general": {}, "pronunciations": {}, "keybindings": {},
                "profiles": {"default": {"profile": ["Default", "default"], "keybindings": bindings}}}
    with open(os.path.join(folder, "user-settings.conf"), "w") as out:
        json.dump(settings, out, indent=4)


def write_speech_settings(home, work):
    """speech-dispatcher's own configuration under the scratch HOME: espeak-ng
    in Russian, its sound written through ALSA into a file."""
    config = os.path.join(home, ".config", "speech-dispatcher")
    logs = os.path.join(work, "speech-logs")
    os.makedirs(os.path.join(config, "modules"))
    os.makedirs(logs)  # speech-dispatcher hangs at start when its log folder is missing
    with open(os.path.join(config, "speechd.conf"), "w") as out:
        out.write(f"""LogLevel 3
LogDir "{logs}"
DefaultModule espeak-ng
DefaultLanguage "ru"
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "espeak-ng" "{SPEECH_MODULE}" "espeak-ng.conf"
""")
    shutil.copy(next(path for path, package in FILES.items() if path.endswith("espeak-ng.conf")),
                os.path.join(config, "modules"))
    sound = os.path.join(work, "speech.raw")
    with open(os.path.join(home, ".asoundrc"), "w") as out:
        out.write(f"""pcm.!default {{
  type file
  slave.pcm "null"
  file "{sound}"
  format "raw"
}}
""")
    return config, sound


def start_speech(session, env, work):
    config, sound = write_speech_settings(env["HOME"], work)
    socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    os.makedirs(os.path.dirname(socket))
    speech = session.start("speech-dispatcher",
                           ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                            "--socket-path", socket, "--pid-file", os.path.join(work, "speechd.pid")],
                           env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), START_TIMEOUT, watch=speech)
    env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
    return sound


def start_window_manager(session, env):
    manager = session.start("openbox", ["openbox", "--sm-disable"], env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def managing():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True)
        return root.returncode == 0 and "window id" in root.stdout

    wait_for("openbox managing the screen", managing, START_TIMEOUT, watch=manager)


def scratch_environment(work):
    """A HOME and its folders of the test's own, Russian, and the marker of this session's Orca."""
    home = os.path.join(work, "home")
    os.makedirs(home, mode=0o700)
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "GSETTINGS_BACKEND": "memory",  # settings kept in memory: no dconf, nothing written
            "LANG": LOCALE, "LC_ALL": LOCALE, "LANGUAGE": "ru",
            "ZORVANDIK_ORCA_TEST": uuid.uuid4().hex}


class XdotoolKeyboard:
    """The keyboard of the X server, through xdotool."""

    def __init__(self, env):
        self.env = env

    def press(self, keys):
        subprocess.run(["xdotool", "key", keys], env=self.env, check=True)

    def close(self):
        pass


def check_program_under_orca(session, env, work, program_path, wayland, keyboard, notified, output):
    """Starts speech, Orca and the program on the session's desktop, and checks what Orca says and brailles."""
    sound = start_speech(session, env, work)
    debug_log = os.path.join(work, "orca-debug.out")
    orca = session.start("Orca", ["/usr/bin/python3", LAUNCHER, "--debug-file", debug_log], env,
                         stdout=output, stderr=subprocess.STDOUT)
    log = OrcaLog(debug_log, orca)
    log.wait_for("that it is on", lambda heard: heard, 0, START_TIMEOUT)
    # Orca runs under the launcher's name, which no other Orca looks for.
    with open(f"/proc/{orca.pid}/comm") as comm:
        name = comm.read().strip()
    if name != "zorvandik-orca":
        raise Failure(f"Orca runs as «{name}», a name other Orcas look for")
    program_env = dict(env, QT_QPA_PLATFORM="wayland" if wayland else "xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    program = session.start("the program", [program_path], program_env, stdout=output, stderr=subprocess.STDOUT)
    log.watched.append(("the program", program))
    run_checks(log, keyboard, program, notified)
    if not os.path.getsize(sound):
        raise Failure("speech-dispatcher made no sound: nothing was spoken")


def main():
    arguments = sys.argv[2:]
    if len(sys.argv) < 2 or len(set(arguments)) != len(arguments) or set(arguments) - {"--announces", "--wayland"}:
        print(__doc__, file=sys.stderr)
        return 2
    program_path = os.path.abspath(sys.argv[1])
    notified = "--announces" not in arguments
    wayland = "--wayland" in arguments
    work = tempfile.mkdtemp(prefix="zorvandik-orca-")
    os.chmod(work, 0o700)
    keep = bool(os.environ.get("ZORVANDIK_ORCA_KEEP"))
    output = tempfile.TemporaryFile(mode="w+")

    def run():
        missing = missing_packages(wayland)
        if missing:
            raise Failure(f"not installed: {', '.join(missing)} (scripts/setup installs them)")
        # Everything, the buses included, runs with the scratch HOME.
        os.environ.update(scratch_environment(work))
        if notified:
            write_orca_settings(os.environ)
        with Session(x_server=not wayland) as session:
            env = session.env
            if wayland:
                from wayland_desktop import CompositorKeyboard, start_mutter  # GObject's bindings, checked above
                mutter, desktop = start_mutter(session, env, work, START_TIMEOUT, output)
                env.update(desktop)
                keyboard = CompositorKeyboard(env["DBUS_SESSION_BUS_ADDRESS"], mutter, START_TIMEOUT)
            else:
                start_window_manager(session, env)
                keyboard = XdotoolKeyboard(env)
            try:
                check_program_under_orca(session, env, work, program_path, wayland, keyboard, notified, output)
            finally:
                keyboard.close()

    def show_output():
        output.seek(0)
        text = output.read().strip()
        if text:
            print("orca_test: the output of Orca and the program:\n" + text[-4000:], file=sys.stderr)

    try:
        return run_test("orca_test", run, show_output)
    finally:
        if keep:
            print(f"orca_test: kept {work}", file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
