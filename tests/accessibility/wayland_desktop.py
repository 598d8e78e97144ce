"""GNOME's Wayland desktop without a screen, for the Orca test: mutter as a
headless compositor with one virtual monitor, its Wayland socket in the
session's own runtime directory, and the keyboard of a user sent through
mutter's remote desktop (org.gnome.Mutter.RemoteDesktop on the session bus),
so that every key reaches the window and Orca as a real keyboard's would:
through the compositor's seat and, from Orca 48, its keyboard monitor.

mutter starts Xwayland beside it and gives its first client both
WAYLAND_DISPLAY and DISPLAY; that client only writes down the DISPLAY and
waits, so that Orca, which runs xkbcomp on $DISPLAY as it starts (Orca 43 and
48), is given the same display and Xwayland's cookie (XAUTHORITY) as in a
GNOME session.
"""

import os
import subprocess
import time

from gi.repository import Gio, GLib

from session import Failure, wait_for

WAYLAND_DISPLAY = "zorvandik-wayland"  # a socket in the session's own XDG_RUNTIME_DIR
MONITOR = "1024x768"
X_SOCKETS = "/tmp/.X11-unix"
REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
REMOTE_DESKTOP_PATH = "/org/gnome/Mutter/RemoteDesktop"
# The keysyms of the keys the test presses by name; a Latin letter or digit is
# its own keysym (X11's keysyms for Latin-1 are its code points).
KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Down": 0xFF54, "shift": 0xFFE1,
           "KP_Insert": 0xFF9E, "KP_Enter": 0xFF8D, "minus": 0x2D}
KEY_GAP = 0.012  # seconds between a key's press and its release, as xdotool leaves them


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    if len(name) == 1 and name.isascii() and name.isalnum():
        return ord(name)
    raise ValueError(f"no keysym known for the key «{name}»")


def start_mutter(session, env, work, timeout, output):
    """Starts mutter, headless, in the session; gives WAYLAND_DISPLAY and DISPLAY for its clients."""
    # mutter refuses to start Xwayland without the folder of X's sockets, which a
    # booted Debian has (systemd-tmpfiles makes it from x11.conf) and a fresh root
    # of a release has not; Xvfb makes it itself. Made here as tmpfiles makes it.
    if not os.path.isdir(X_SOCKETS):
        if os.geteuid() != 0:
            raise Failure(f"{X_SOCKETS} is missing, and only root can make it (systemd-tmpfiles does at boot)")
        os.mkdir(X_SOCKETS)
        os.chmod(X_SOCKETS, 0o1777)
    written = os.path.join(work, "mutter-client-display")
    client = ["sh", "-c", 'printf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" > "$1.part" && mv "$1.part" "$1" '
              '&& exec sleep infinity', "sh", written]
    mutter = session.start("mutter", ["mutter", "--wayland", "--headless", "--virtual-monitor", MONITOR,
                                      f"--wayland-display={WAYLAND_DISPLAY}", "--", *client],
                           env, stdout=output, stderr=subprocess.STDOUT)

    def display():
        with open(written) as given:
            return given.read().split("\n")[:2]

    x_display, authority = wait_for("mutter's first client, given its Xwayland's DISPLAY and XAUTHORITY", display,
                                    timeout, watch=mutter)
    socket = os.path.join(env["XDG_RUNTIME_DIR"], WAYLAND_DISPLAY)
    wait_for("mutter's Wayland socket", lambda: os.path.exists(socket), timeout, watch=mutter)
    given = {"WAYLAND_DISPLAY": WAYLAND_DISPLAY, "DISPLAY": x_display, "XDG_SESSION_TYPE": "wayland"}
    if authority:  # the cookie mutter made for Xwayland, which lets its clients in
        given["XAUTHORITY"] = authority
    return mutter, given


class CompositorKeyboard:
    """A keyboard of mutter's remote desktop. Its session stays open until close(): mutter takes the focus from
    the window when a remote desktop session stops."""

    def __init__(self, bus_address, mutter, timeout):
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.bus = Gio.DBusConnection.new_for_address_sync(bus_address, flags, None, None)
        wait_for("mutter's remote desktop on the session bus",
                 lambda: self._call("org.freedesktop.DBus", "/", "org.freedesktop.DBus", "GetNameOwner",
                                    GLib.Variant("(s)", (REMOTE_DESKTOP,)), "(s)"),
                 timeout, watch=mutter)
        try:
            self.path = self._call(REMOTE_DESKTOP, REMOTE_DESKTOP_PATH, REMOTE_DESKTOP, "CreateSession", None, "(o)")[0]
            self._session("Start", None)
        except GLib.Error as error:
            raise Failure(f"mutter's remote desktop gave no keyboard: {error.message}")
        # mutter drops the first key after its virtual keyboard appears: a Shift, which types nothing.
        self.press("shift")

    def _call(self, name, path, interface, method, arguments, reply=None):
        result = self.bus.call_sync(name, path, interface, method, arguments,
                                    GLib.VariantType.new(reply) if reply else None,
                                    Gio.DBusCallFlags.NO_AUTO_START, 5000, None)
        return result.unpack() if result is not None else None

    def _session(self, method, arguments):
        return self._call(REMOTE_DESKTOP, self.path, f"{REMOTE_DESKTOP}.Session", method, arguments)

    def press(self, keys):
        """Presses and releases keys named as xdotool names them ("shift+Tab": Shift held over Tab)."""
        symbols = [keysym(name) for name in keys.split("+")]
        for symbol, pressed in [(s, True) for s in symbols] + [(s, False) for s in reversed(symbols)]:
            self._session("NotifyKeyboardKeysym", GLib.Variant("(ub)", (symbol, pressed)))
            time.sleep(KEY_GAP)

    def close(self):
        self.bus.close_sync(None)

