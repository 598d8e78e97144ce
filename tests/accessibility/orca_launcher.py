#!/usr/bin/python3
"""Runs Debian's Orca for one test session only.

Orca's own launcher (/usr/bin/orca) names its process "orca" and, on start,
looks for every other process of that name of the same user on the whole
machine: it refuses to start beside one, and with --replace or --setup kills
them all. On a shared machine those are other people's screen readers. This
launcher runs the code of /usr/bin/orca with three of its functions replaced:

- its process is named PROCESS_NAME, never "orca", so no Orca elsewhere sees
  it and no launcher elsewhere kills it;
- its check for other Orcas looks only at processes of PROCESS_NAME whose
  environment carries the same ZORVANDIK_ORCA_TEST marker as this one, that
  is, at Orcas of the same test session;
- it kills nothing: --replace and --setup are refused.

It also writes Orca's debug log (--debug-file) a line at a time, where Orca
leaves it to the file's buffer, so that a test sees each line as it is made.

    ZORVANDIK_ORCA_TEST=<marker> orca_launcher.py [ORCA OPTIONS]

Run it with Debian's /usr/bin/python3, which has Orca's modules.
"""

import ctypes
import os
import sys

LAUNCHER = "/usr/bin/orca"
MARKER = "ZORVANDIK_ORCA_TEST"
PROCESS_NAME = "zorvandik-orca"  # at most 15 bytes: the kernel's limit for a process name
PR_SET_NAME = 15
# The functions of /usr/bin/orca that this launcher replaces, and the one it calls.
REPLACED = ("setProcessName", "otherOrcas", "cleanup")
ENTRY = "main"


def name_this_process():
    sys.argv[0] = PROCESS_NAME
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_NAME, ctypes.c_char_p(PROCESS_NAME.encode()), 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_NAME) failed")


def marker_of(pid):
    """The pid's marker, or None when it has none or cannot be read (another user's process)."""
    try:
        with open(f"/proc/{pid}/environ", "rb") as environ:
            entries = environ.read().split(b"\0")
    except OSError:
        return None
    prefix = MARKER.encode() + b"="
    return next((entry[len(prefix):] for entry in entries if entry.startswith(prefix)), None)


def name_of(pid):
    try:
        with open(f"/proc/{pid}/comm", "rb") as comm:
            return comm.read().rstrip(b"\n").decode(errors="replace")
    except OSError:
        return None


def orcas_of_this_session(marker):
    own = os.getpid()
    pids = [int(entry) for entry in os.listdir("/proc") if entry.isdigit() and int(entry) != own]
    return [pid for pid in pids if name_of(pid) == PROCESS_NAME and marker_of(pid) == marker]


def kills_others(argument):
    """Whether the argument may ask Orca for --replace or --setup: abbreviated
    ("--repl"), or an r or s anywhere in a cluster of short options ("-dr"),
    even where it would be another option's value."""
    if argument.startswith("--"):
        return len(argument) > 2 and any(option.startswith(argument) for option in ("--replace", "--setup"))
    return argument.startswith("-") and bool(set(argument[1:]) & {"r", "s"})


def load_launcher():
    """The functions of /usr/bin/orca, defined but not run: its __name__ is not "__main__"."""
    with open(LAUNCHER, encoding="utf-8") as source:
        code = compile(source.read(), LAUNCHER, "exec")
    launcher = {"__name__": "orca_launcher_wrapped", "__file__": LAUNCHER}
    exec(code, launcher)
    missing = [name for name in REPLACED + (ENTRY,) if not callable(launcher.get(name))]
    if missing:
        raise LookupError(f"{LAUNCHER} has no {', '.join(missing)}: not the launcher this one wraps")
    return launcher


def main():
    marker = os.environ.get(MARKER, "").encode()
    if not marker:
        print(f"orca_launcher: {MARKER} is not set: it names the test session whose Orcas count", file=sys.stderr)
        return 2
    arguments = sys.argv[1:]
    if any(kills_others(argument) for argument in arguments):
        print("orca_launcher: --replace and --setup kill other Orcas; refused", file=sys.stderr)
        return 2

    try:
        launcher = load_launcher()
    except LookupError as error:
        print(f"orca_launcher: {error}", file=sys.stderr)
        return 2

    def refuse_to_kill(*_):
        raise RuntimeError("orca_launcher: Orca asked to kill other Orcas")

    # main() looks these up among the launcher's globals when it calls them.
    launcher["setProcessName"] = lambda _name: name_this_process() or True
    launcher["otherOrcas"] = lambda: orcas_of_this_session(marker)
    launcher["cleanup"] = refuse_to_kill
    # The only file main() opens is the debug log.
    launcher["open"] = lambda path, mode="r", **kwargs: open(path, mode, buffering=1, **kwargs)

    name_this_process()
    sys.argv = [PROCESS_NAME] + arguments
    return launcher[ENTRY]()


if __name__ == "__main__":
    sys.exit(main())
