#!/usr/bin/env bash
# Runs the program natively on Wayland, under a headless weston of its own,
# and checks that
#   - it comes up on the Wayland platform itself: there is no X display to
#     fall back on, and its own protocol trace shows its window being made;
#   - its toplevel's app_id is the desktop file's name, as desktops match them;
#   - it writes no warning;
#   - "X+Y" pressed through the accessibility bus gives the sum (headless
#     weston takes no input from outside, so an assistive tool presses it).
# Everything runs in a private XDG_RUNTIME_DIR on buses of its own; every
# process the script starts it ends by its pid.
#
# Usage: wayland_run.sh PROGRAM DESKTOP_ENTRY PYTHON PRESS_SCRIPT
set -euo pipefail
program=$1 desktop_entry=$2 python=$3 press_script=$4
app_id=$(basename "$desktop_entry" .desktop)

work=$(mktemp -d)
chmod 700 "$work"
pids=()
declare -A names
cleanup() {
  local index
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    kill "${pids[index]}" 2>/dev/null || true
    wait "${pids[index]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# start NAME COMMAND...: runs COMMAND in the background, its output in NAME.log.
start() {
  local name=$1
  shift
  "$@" >"$work/$name.log" 2>&1 &
  pids+=($!)
  names[$!]=$name
}

fail() {
  echo "FAIL: $*"
  local log
  for log in "$work"/*.log; do
    # Neither the protocol trace nor D-Bus's note that it keeps the fd limit.
    lines=$(grep -v -e '^\[ *[0-9.]*\] ' -e 'Failed to set fd limit' "$log" | tail -n 15 || true)
    [ -z "$lines" ] || printf -- '--- %s:\n%s\n' "$(basename "$log")" "$lines"
  done
  exit 1
}

# wait_for SECONDS WHAT PID COMMAND...: until COMMAND succeeds, while process PID lives.
wait_for() {
  local seconds=$1 what=$2 pid=$3
  shift 3
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || fail "${names[$pid]} ended while waiting for $what"
    [ $SECONDS -lt $deadline ] || fail "gave up after $seconds s waiting for $what"
    sleep 0.1
  done
}

unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work

# A session bus of our own, which starts no service by itself, and on it the
# accessibility bus with its registry.
cat >"$work/session-bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
start session-bus dbus-daemon --config-file="$work/session-bus.conf" --nofork
wait_for 10 "the session bus" $! test -S "$work/session-bus"
start a11y-bus /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1
a11y_address() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' '
}
wait_for 10 "the accessibility bus" $! a11y_address
a11y_bus=$(a11y_address)
start registry env AT_SPI_BUS_ADDRESS="$a11y_bus" /usr/libexec/at-spi2-registryd --use-gnome-session=false
wait_for 10 "the accessibility registry" $! \
  dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.a11y.atspi.Registry

# The compositor: headless, one output, no panel nor input method of its own.
printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$work/weston.ini"
socket=zorvandik-test
start weston weston --backend=headless-backend.so --config="$work/weston.ini" --socket=$socket --idle-time=0
wait_for 10 "weston's socket $work/$socket" $! test -S "$work/$socket"

# The program, tracing the Wayland requests it makes.
start program env WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  WAYLAND_DEBUG=1 "$program"
program_pid=$!
trace=$work/program.log
# libwayland writes an object as interface@id, or interface#id since 1.23.
object='[@#][0-9]*'
window_shown() { grep -q "xdg_toplevel$object\\.set_app_id(" "$trace" && grep -q "wl_surface$object\\.attach(" "$trace"; }
wait_for 20 "the program's Wayland window (an xdg_toplevel with a buffer attached)" $program_pid window_shown

found=$(grep -o "xdg_toplevel$object\\.set_app_id(\"[^\"]*\")" "$trace" | head -n 1 | sed 's/.*("\(.*\)")/\1/')
echo "app_id: \"$found\""
[ "$found" = "$app_id" ] || fail "the app_id is \"$found\", not \"$app_id\" as the desktop file is named"

"$python" "$press_script" $program_pid || fail "pressing X+Y through the accessibility bus"
kill -0 $program_pid 2>/dev/null || fail "the program ended after X+Y"

# Whatever the program wrote besides the protocol trace is a warning.
warnings=$(grep -v '^\[ *[0-9.]*\] ' "$trace" || true)
[ -z "$warnings" ] || fail "the program wrote on Wayland:"$'\n'"$warnings"
echo "native Wayland: window up, app_id \"$app_id\", X+Y works, no warning"
