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

Orca's releases spell those functions differently (setProcessName up to
Orca 48, set_process_name from then on), so each is looked for under every
name it has had, and a launcher that searches for processes anywhere else
is refused rather than run. Whatever the code does, no signal leaves this
process but for itself and the processes of its own session: os.kill and
os.killpg refuse any other.

Orca itself runs as a user of the release has it: nothing of what it does
with an application is changed. The launcher only writes Orca's debug log
(--debug-file) a line at a time, where older Orcas leave it to the file's
buffer, so that a test sees each line as it is made.

    ZORVANDIK_ORCA_TEST=<marker> orca_launcher.py [ORCA OPTIONS]

Run it with Debian's /usr/bin/python3, which has Orca's modules.
"""

import ast
import ctypes
import errno
import os
import sys

LAUNCHER = "/usr/bin/orca"
MARKER = "ZORVANDIK_ORCA_TEST"
PROCESS_NAME = "zorvandik-orca"  # at most 15 bytes: the kernel's limit for a process name
PR_SET_NAME = 15
# The functions of /usr/bin/orca that this launcher replaces, each under the
# names that Orca's releases have given it, and the one it calls.
REPLACED = {"names the process": ("setProcessName", "set_process_name"),
            "looks for other Orcas": ("otherOrcas", "other_orcas"),
            "kills other Orcas": ("cleanup",)}
ENTRY = "main"
# What a launcher runs to find other Orcas: only the functions replaced may hold it.
PROCESS_SEARCH = "pgrep"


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


def keep_signals_in_session(marker):
    """Replaces os.kill and os.killpg, for all of this process, by ones that
    signal only this process and the processes carrying the session's marker
    (what Orca itself starts); any other target fails as not permitted."""
    kill, killpg = os.kill, os.killpg

    def allowed(pid):
        return pid == os.getpid() or (pid > 0 and marker_of(pid) == marker)

    def refuse(call, target):
        raise PermissionError(errno.EPERM, f"orca_launcher: {call}({target}) reaches outside the test session; refused")

    def session_kill(pid, signal):
        return kill(pid, signal) if allowed(pid) else refuse("kill", pid)

    def session_killpg(group, signal):
        return killpg(group, signal) if allowed(group) else refuse("killpg", group)

    os.kill, os.killpg = session_kill, session_killpg


def searches_outside(tree, allowed):
    """The top-level functions (or "module code") of the launcher's syntax tree
    that mention PROCESS_SEARCH but are not among the allowed ones."""
    found = set()
    for statement in tree.body:
        owner = statement.name if isinstance(statement, (ast.FunctionDef, ast.AsyncFunctionDef)) else "module code"
        for node in ast.walk(statement):
            if isinstance(node, ast.Constant) and isinstance(node.value, str) and PROCESS_SEARCH in node.value:
                if owner not in allowed:
                    found.add(owner)
    return sorted(found)


def load_launcher(path=LAUNCHER):
    """The functions of Orca's launcher, defined but not run: its __name__ is not "__main__".
    Gives them and, for each of REPLACED, the names under which this one has it."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    tree = ast.parse(text, path)
    defined = {statement.name for statement in tree.body if isinstance(statement, ast.FunctionDef)}
    names = {role: [name for name in spellings if name in defined] for role, spellings in REPLACED.items()}
    missing = [f"a function that {role} ({' or '.join(REPLACED[role])})" for role, found in names.items() if not found]
    if ENTRY not in defined:
        missing.append(f"{ENTRY}()")
    if missing:
        raise LookupError(f"{path} has no {', '.join(missing)}: not the launcher this one wraps")
    elsewhere = searches_outside(tree, {name for found in names.values() for name in found})
    if elsewhere:
        raise LookupError(f"{path} looks for other Orcas in {', '.join(elsewhere)} too, which this one "
                          f"does not replace: not the launcher this one wraps")
    launcher = {"__name__": "orca_launcher_wrapped", "__file__": path}
    exec(compile(tree, path, "exec"), launcher)
    return launcher, names


def line_buffered_open(file, mode="r", *arguments, **keywords):
    """open(), a line at a time unless the caller gives a buffering of its own."""
    if not arguments:
        keywords["buffering"] = 1
    return open(file, mode, *arguments, **keywords)


def main():
    marker = os.environ.get(MARKER, "").encode()
    if not marker:
        print(f"orca_launcher: {MARKER} is not set: it names the test session whose Orcas count", file=sys.stderr)
        return 2
    arguments = sys.argv[1:]
    if any(kills_others(argument) for argument in arguments):
        print("orca_launcher: --replace and --setup kill other Orcas; refused", file=sys.stderr)
        return 2

    keep_signals_in_session(marker)
    try:
        launcher, names = load_launcher()
    except LookupError as error:
        print(f"orca_launcher: {error}", file=sys.stderr)
        return 2

    def refuse_to_kill(*_):
        raise RuntimeError("orca_launcher: Orca asked to kill other Orcas")

    replacements = {"names the process": lambda _name: name_this_process() or True,
                    "looks for other Orcas": lambda: orcas_of_this_session(marker),
                    "kills other Orcas": refuse_to_kill}
    # main() looks these up among the launcher's globals when it calls them.
    for role, replacement in replacements.items():
        for name in names[role]:
            launcher[name] = replacement
    # The only file main() opens is the debug log.
    launcher["open"] = line_buffered_open

    name_this_process()
    sys.argv = [PROCESS_NAME] + arguments
    return launcher[ENTRY]()


if __name__ == "__main__":
    sys.exit(main())
