"""A private session for a test that drives the running program from outside:
an X server of its own (Xvfb) when asked, a session bus that starts no service
by itself, and on it the accessibility bus with its registry, all in a runtime
directory of its own. Every process it starts leads a process group of its own
and is ended with that group, whatever happens. wait_for is the one way the
tests wait for something to come up, and run_test the one way they tell how
they went.

The AT-SPI test (tests/accessibility) and the Wayland test (tests/desktop) run
in it. Run with the system's python3: the accessibility bus is reached with the
GObject bindings that come with pyatspi.

    with Session(x_server=True) as session:
        program = session.start("the program", [path], session.env)
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
STEP_TIMEOUT = 30  # seconds: generous, for shared busy cores; what passes takes a fraction of it


class Failure(Exception):
    pass


def run_test(name, run, on_failure=None):
    """Runs a test's checks, run(), which raises a Failure for the first thing
    found wrong, and gives the test's exit status: 0 after printing "NAME: PASS",
    1 after printing "NAME: FAIL: what was wrong" on standard error and calling
    on_failure() if given (to show, say, the output of what the test started)."""
    try:
        run()
    except Failure as failure:
        print(f"{name}: FAIL: {failure}", file=sys.stderr)
        if on_failure is not None:
            on_failure()
        return 1
    print(f"{name}: PASS")
    return 0


def wait_for(what, probe, timeout=STEP_TIMEOUT, watch=None, pump=None, interval=0.02):
    """Waits until probe() gives something true, and gives it.

    probe may raise while what it looks for is not there yet. watch: a process
    (Popen) whose end fails the wait at once. pump: called before each probe,
    e.g. to hand a main loop its pending events."""
    deadline = time.monotonic() + timeout
    while True:
        if pump is not None:
            pump()
        if watch is not None and watch.poll() is not None:
            raise Failure(f"{watch.args[0]} ended (status {watch.returncode}) while waiting for {what}")
        try:
            value = probe()
        except Exception:  # not there yet, or going away
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {timeout} s")
        time.sleep(interval)


def read_line(fd, what, timeout=STEP_TIMEOUT):
    """The first line written to the pipe, or a failure naming what did not come up."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"{what} did not come up within {timeout} s")
        chunk = os.read(fd, 4096)
        if not chunk:
            raise Failure(f"{what} ended before it came up")
        data += chunk
    return data.decode().strip()


def _group_alive(process):
    process.poll()  # reaps the leader once it has ended
    try:
        os.killpg(process.pid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


class Session:
    """The session's environment (env) and the processes started in it."""

    def __init__(self, x_server=False):
        self.x_server = x_server
        self.started = []
        self.env = None
        self.work = None

    def __enter__(self):
        self.work = tempfile.mkdtemp(prefix="zorvandik-session-")
        os.chmod(self.work, 0o700)
        try:
            for tool in (["Xvfb"] if self.x_server else []) + ["dbus-daemon"]:
                if not shutil.which(tool):
                    raise Failure(f"{tool} is not installed")
            for tool in (LAUNCHER, REGISTRY):
                if not os.access(tool, os.X_OK):
                    raise Failure(f"{tool} is not installed (at-spi2-core)")
            # Everything the processes need, whatever the caller set.
            # Qt's debug output off, which the caller may have turned on: the
            # tests read what the program writes, and any qt.accessibility
            # line or other word of Qt's is then a warning.
            env = dict(os.environ, XDG_RUNTIME_DIR=self.work, QT_LOGGING_RULES="*.debug=false")
            for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DBUS_SESSION_BUS_ADDRESS",
                         "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME"):
                env.pop(name, None)
            self.env = env
            if self.x_server:
                env["DISPLAY"] = self._start_x_server()
            env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
            self._start_accessibility_bus()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        self.stop_all()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def use_in_this_process(self):
        """Points this process at the session, for pyatspi, which takes the
        buses from the environment when it is first imported. Both the program
        and pyatspi ask the session bus for the accessibility bus. (Given
        AT_SPI_BUS_ADDRESS instead, Qt 6.4 never shows up on it.)"""
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.update({name: self.env[name] for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")
                           if name in self.env})
        if "DISPLAY" not in self.env:
            os.environ.pop("DISPLAY", None)
        # pyatspi reaches the program over the accessibility bus alone. From
        # at-spi2-core 2.5x it first asks each application for a bus of its own
        # (GetApplicationBusAddress), which Qt does not offer: Qt 6.11 warns
        # of the unknown call, and pyatspi stays on the bus all the same.
        os.environ["ATSPI_DISABLE_P2P"] = "1"

    def start(self, name, argv, env=None, **kwargs):
        try:
            process = subprocess.Popen(argv, env=self.env if env is None else env, start_new_session=True, **kwargs)
        except OSError as error:
            raise Failure(f"cannot start {name} ({argv[0]}): {error}")
        self.started.append((name, process))
        return process

    def stop_all(self):
        # The latest first: the program before the buses it uses. A whole
        # group goes, with what its leader started.
        for name, process in reversed(self.started):
            for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                deadline = time.monotonic() + wait
                while time.monotonic() < deadline and _group_alive(process):
                    time.sleep(0.05)
                if not _group_alive(process):
                    break
            else:
                print(f"session: {name} (process group {process.pid}) would not end")
            if process.poll() is None:
                process.wait(timeout=5)
        self.started = []

    def _start_x_server(self):
        read_fd, write_fd = os.pipe()
        self.start("Xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        try:
            return ":" + read_line(read_fd, "the X server (Xvfb)")
        finally:
            os.close(read_fd)

    def _start_session_bus(self):
        # A bus of its own that starts no service: only what the test starts runs.
        socket = os.path.join(self.work, "session-bus")
        config = os.path.join(self.work, "session-bus.conf")
        with open(config, "w") as out:
            out.write(f"""<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        bus = self.start("the session bus", ["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the session bus (dbus-daemon)", lambda: os.path.exists(socket), watch=bus)
        return f"unix:path={socket}"

    def _start_accessibility_bus(self):
        """The accessibility bus and its registry, waited for until the session
        bus gives the bus's address and the registry owns its name there."""
        from gi.repository import Gio, GLib

        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION

        def call(connection, name, path, interface, method, arguments):
            reply = connection.call_sync(name, path, interface, method, arguments, GLib.VariantType.new("(s)"),
                                         Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            return reply.unpack()[0]

        # No --a11y=1: at-spi2-core 2.62 refuses the option. The programs under
        # test are told to be accessible by QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
        launcher = self.start("the accessibility bus", [LAUNCHER, "--launch-immediately"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session = Gio.DBusConnection.new_for_address_sync(self.env["DBUS_SESSION_BUS_ADDRESS"], flags, None, None)
        try:
            address = wait_for(f"the accessibility bus ({LAUNCHER})",
                               lambda: call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None),
                               watch=launcher)
        finally:
            session.close_sync(None)
        registry = self.start("the accessibility registry", [REGISTRY, "--use-gnome-session=false"],
                              dict(self.env, AT_SPI_BUS_ADDRESS=address),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        try:
            wait_for(f"the accessibility registry ({REGISTRY})",
                     lambda: call(bus, "org.freedesktop.DBus", "/", "org.freedesktop.DBus", "GetNameOwner",
                                  GLib.Variant("(s)", ("org.a11y.atspi.Registry",))),
                     watch=registry)
        finally:
            bus.close_sync(None)
