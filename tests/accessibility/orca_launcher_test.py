#!/usr/bin/python3
"""orca_launcher.py, which runs Orca for one test session only: its check for
other Orcas sees the Orcas of its own session and no others, it refuses the
options that kill other Orcas, and it fits this system's /usr/bin/orca.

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
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import orca_launcher  # noqa: E402

SLEEPER = ("import ctypes, sys, time\n"
           "ctypes.CDLL(None).prctl(15, sys.argv[1].encode(), 0, 0, 0)\n"
           "print('named', flush=True)\n"
           "time.sleep(120)\n")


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
            sleeper = subprocess.Popen([sys.executable, "-c", SLEEPER, name], env=env, stdout=subprocess.PIPE, text=True)
            sleepers.append(sleeper)
            check(sleeper.stdout.readline().strip() == "named", f"the stand-in {name} did not start")
        seen = orca_launcher.orcas_of_this_session(marker.encode())
        for (name, mark, expected), sleeper in zip(cases, sleepers):
            check((sleeper.pid in seen) == expected,
                  f"the check {'missed' if expected else 'saw'} {name} with marker {mark}")
        check(os.getpid() not in seen, "the check saw its own process")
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

    # The installed launcher has the functions this one replaces.
    try:
        wrapped = orca_launcher.load_launcher()
        check(all(callable(wrapped[name]) for name in orca_launcher.REPLACED), "a replaced function is missing")
    except (LookupError, OSError) as error:
        failures.append(f"this system's Orca launcher does not fit: {error}")

    for failure in failures:
        print(f"orca_launcher_test: FAIL: {failure}", file=sys.stderr)
    if not failures:
        print("orca_launcher_test: PASS")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
