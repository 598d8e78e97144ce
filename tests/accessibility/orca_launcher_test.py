#!/usr/bin/python3
"""orca_launcher.py, which runs Orca for one test session only: its check for
other Orcas sees the Orcas of its own session and no others, it refuses the
options that kill other Orcas, no signal of its process reaches outside the
session, it finds the functions it replaces under the names that each Orca
release gives them and refuses a launcher that looks for Orcas elsewhere, and
it fits this system's /usr/bin/orca.

The stand-in Orcas are sleeping processes given a name and a marker; none is
ever named "orca", which a real Orca's launcher on this machine would take
for one of its own. The test ends them, by their pids.

    orca_launcher_test.py

Run it with Debian's /usr/bin/python3.
"""

import os
import signal
import subprocess
import sys
import tempfile
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import orca_launcher  # noqa: E402

SLEEPER = ("import ctypes, sys, time\n"
           "ctypes.CDLL(None).prctl(15, sys.argv[1].encode(), 0, 0, 0)\n"
           "print('named', flush=True)\n"
           "time.sleep(120)\n")

# Under the launcher's guard of signals: for each pid given, after the marker,
# a signal (its number) sent by os.kill or os.killpg; prints what went through.
GUARDED = ("import os, sys\n"
           "sys.path.insert(0, sys.argv[1])\n"
           "import orca_launcher\n"
           "orca_launcher.keep_signals_in_session(sys.argv[2].encode())\n"
           "def send(call, pid, sig):\n"
           "    try:\n"
           "        getattr(os, call)(int(pid), int(sig))\n"
           "        return 'sent'\n"
           "    except PermissionError:\n"
           "        return 'refused'\n"
           "print(' '.join(send(*request.split(':')) for request in sys.argv[3:]), flush=True)\n")

# Launchers as Orca's releases write them, cut down to the functions that count:
# camelCase names up to Orca 48, snake_case ones from then on.
CAMEL_CASE = """
def setProcessName(name): pass
def otherOrcas(): return subprocess.Popen('pgrep -u %s -x orca' % os.getuid(), shell=True)
def cleanup(sigval): pass
def main(): return 0
"""
SNAKE_CASE = """
def set_process_name(name: str) -> bool: pass
def other_orcas() -> list[int]:
    with subprocess.Popen(["pgrep", "-u", str(os.getuid()), "-x", "orca"]) as proc: pass
def cleanup(sigval: int) -> None: pass
def main() -> int: return 0
"""
# (what the case is, launcher text, a part of load_launcher's refusal, or None where it fits)
LAUNCHERS = [("camelCase", CAMEL_CASE, None),
             ("snake_case", SNAKE_CASE, None),
             ("no check for other Orcas", SNAKE_CASE.replace("def other_orcas", "def find_orcas"),
              "looks for other Orcas (otherOrcas or other_orcas)"),
             ("no main()", CAMEL_CASE.replace("def main", "def start"), "main()"),
             ("a search for Orcas elsewhere", SNAKE_CASE + "def wait_for_orcas():\n    return ['pgrep', 'orca']\n",
              "in wait_for_orcas too"),
             ("a search for Orcas at load", "PIDS = 'pgrep orca'\n" + CAMEL_CASE, "in module code too")]


def main():
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    marker, other = uuid.uuid4().hex, uuid.uuid4().hex
    # (process name, marker or None, whether this session's check must see it)
    cases = [(orca_launcher.PROCESS_NAME, marker, True),
             (orca_launcher.PROCESS_NAME, other, False),  # another session's Orca
             (orca_launcher.PROCESS_NAME, None, False),   # no session's
             ("zorvandik-orcb", marker, False)]          # this session's, but not an Orca
    sleepers = []
    try:
        for name, mark, _ in cases:
            env = {key: value for key, value in os.environ.items() if key != orca_launcher.MARKER}
            if mark:
                env[orca_launcher.MARKER] = mark
            sleeper = subprocess.Popen([sys.executable, "-c", SLEEPER, name], env=env, stdout=subprocess.PIPE,
                                       text=True, start_new_session=True)
            sleepers.append(sleeper)
            check(sleeper.stdout.readline().strip() == "named", f"the stand-in {name} did not start")
        seen = orca_launcher.orcas_of_this_session(marker.encode())
        for (name, mark, expected), sleeper in zip(cases, sleepers):
            check((sleeper.pid in seen) == expected,
                  f"the check {'missed' if expected else 'saw'} {name} with marker {mark}")
        check(os.getpid() not in seen, "the check saw its own process")

        # Signals: to this session's processes they go; to any other, however
        # sent, they are refused, and the process lives on.
        same, other_session, no_session = sleepers[0], sleepers[1], sleepers[2]
        requests = [("kill", same.pid, 0, "sent"), ("killpg", same.pid, 0, "sent"),
                    ("kill", other_session.pid, signal.SIGTERM, "refused"),
                    ("killpg", no_session.pid, signal.SIGKILL, "refused"), ("kill", 0, signal.SIGTERM, "refused"),
                    ("kill", -no_session.pid, signal.SIGTERM, "refused")]
        guarded = subprocess.run([sys.executable, "-c", GUARDED, HERE, marker,
                                  *(f"{call}:{pid}:{int(sig)}" for call, pid, sig, _ in requests)],
                                 capture_output=True, text=True, timeout=60, start_new_session=True)
        outcomes = guarded.stdout.split()
        expected = [outcome for *_, outcome in requests]
        check(outcomes == expected,
              f"under the guard, {[request[:3] for request in requests]} gave {outcomes or guarded.stderr}, expected {expected}")
        check(other_session.poll() is None and no_session.poll() is None, "a refused signal reached its process")
        own = subprocess.run([sys.executable, "-c", GUARDED + "import signal; os.kill(os.getpid(), signal.SIGTERM)\n",
                              HERE, marker], capture_output=True, timeout=60)
        check(own.returncode == -signal.SIGTERM, f"the guard kept a process from ending itself: {own.returncode}")
    finally:
        for sleeper in sleepers:
            sleeper.send_signal(signal.SIGTERM)
            sleeper.wait(timeout=10)

    # Refused before Orca is loaded: every spelling of --replace and --setup, or no marker.
    launcher = os.path.join(HERE, "orca_launcher.py")
    for arguments, mark in ((["--replace"], marker), (["--repl"], marker), (["-r"], marker), (["-dr"], marker),
                            (["--setup"], marker), (["-s"], marker), (["--debug"], None)):
        env = {key: value for key, value in os.environ.items() if key != orca_launcher.MARKER}
        if mark:
            env[orca_launcher.MARKER] = mark
        run = subprocess.run([sys.executable, launcher, *arguments], env=env, capture_output=True, text=True, timeout=60)
        check(run.returncode == 2, f"orca_launcher {' '.join(arguments)} (marker {mark}) ended with {run.returncode}: {run.stderr}")
    check(not orca_launcher.kills_others("--debug-file") and not orca_launcher.kills_others("-e"),
          "orca_launcher refuses options that kill nothing")

    # Each release's spelling is found; a launcher that does not fit is refused.
    with tempfile.TemporaryDirectory(prefix="zorvandik-orca-launcher-") as work:
        for what, text, refusal in LAUNCHERS:
            path = os.path.join(work, "orca")
            with open(path, "w", encoding="utf-8") as out:
                out.write("import os, subprocess\n" + text)
            try:
                wrapped, names = orca_launcher.load_launcher(path)
                check(refusal is None, f"a launcher with {what} was taken; expected a refusal naming «{refusal}»")
                check(all(names[role] and all(callable(wrapped[name]) for name in names[role])
                          for role in orca_launcher.REPLACED), f"a launcher with {what}: a function not found: {names}")
            except LookupError as error:
                check(refusal is not None and refusal in str(error), f"a launcher with {what} was refused: {error}")

    # The installed launcher has the functions this one replaces, and no search elsewhere.
    try:
        wrapped, names = orca_launcher.load_launcher()
        check(all(callable(wrapped[name]) for found in names.values() for name in found) and callable(wrapped["main"]),
              "a replaced function is missing")
        print(f"orca_launcher_test: {orca_launcher.LAUNCHER} replaced in {names}")
    except (LookupError, OSError) as error:
        failures.append(f"this system's Orca launcher does not fit: {error}")

    for failure in failures:
        print(f"orca_launcher_test: FAIL: {failure}", file=sys.stderr)
    if not failures:
        print("orca_launcher_test: PASS")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
