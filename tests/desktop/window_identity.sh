#!/usr/bin/env bash
# Starts the program on the current X display and checks that its window
# carries what a desktop uses to group it with its launcher: the window class
# named by StartupWMClass, the launcher's name as its title, and an icon.
set -euo pipefail
program=$1 desktop_entry=$2

log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -f "$log"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
if [ -z "$window" ]; then
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: gave up after 20 s waiting for a visible window of process $pid on display $DISPLAY"
  else
    echo "FAIL: the program ended before it showed a window on display $DISPLAY"
  fi
  echo "QT_QPA_PLATFORM=${QT_QPA_PLATFORM-(unset)}; the program wrote:"
  cat "$log"
  exit 1
fi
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
