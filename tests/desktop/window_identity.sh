#!/usr/bin/env bash
# Starts the program on the current X display and checks that its window
# carries what a desktop uses to group it with its launcher: the window class
# named by StartupWMClass, the launcher's name as its title, and an icon.
set -euo pipefail
program=$1 desktop_entry=$2

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
class=$(xprop -id "$window" WM_CLASS)
title=$(xprop -id "$window" _NET_WM_NAME)
icon=$(xprop -id "$window" _NET_WM_ICON | head -c 200)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
name=$(sed -n 's/^Name=//p' "$desktop_entry" | head -n 1)

echo "$class"
echo "$title"
fail=0
case "$class" in *"\"$wm_class\""*) ;; *) echo "WM_CLASS does not contain \"$wm_class\""; fail=1 ;; esac
case "$title" in *"\"$name\""*) ;; *) echo "the title is not \"$name\""; fail=1 ;; esac
case "$icon" in *"_NET_WM_ICON(CARDINAL) = "*) ;; *) echo "the window has no icon"; fail=1 ;; esac
exit $fail
