#!/usr/bin/env bash
# Starts the program on the current X display and checks that its window
# carries what a desktop uses to group it with its launcher: the window class,
# instance and class both the launcher's StartupWMClass and desktop file name,
# in ASCII, so that a search by class finds it; the launcher's name as its
# title and icon name, in UTF-8; and an icon.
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
icon_name=$(xprop -id "$window" _NET_WM_ICON_NAME)
# Its first line, which names the property when there is an icon. head leaves
# before xprop has written a large icon (Qt may give it in many sizes), and
# xprop's end by SIGPIPE is no failure.
icon=$(xprop -id "$window" _NET_WM_ICON | head -n 1) || true
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
desktop_name=$(basename "$desktop_entry" .desktop)
name=$(sed -n 's/^Name=//p' "$desktop_entry" | head -n 1)

echo "$class"
echo "$title"
echo "$icon_name"
fail=0
if [ "$wm_class" != "$desktop_name" ]; then echo "StartupWMClass=$wm_class is not the desktop file's name $desktop_name"; fail=1; fi
expected="WM_CLASS(STRING) = \"$desktop_name\", \"$wm_class\""
if [ "$class" != "$expected" ]; then echo "WM_CLASS is not $expected"; fail=1; fi
for search in --class --classname; do
  found=$(xdotool search "$search" "^$wm_class\$" 2>/dev/null | grep -cx "$window" || true)
  if [ "$found" != 1 ]; then echo "xdotool search $search $wm_class does not find the window"; fail=1; fi
done
if [ "$title" != "_NET_WM_NAME(UTF8_STRING) = \"$name\"" ]; then echo "the title is not \"$name\" in UTF-8"; fail=1; fi
if [ "$icon_name" != "_NET_WM_ICON_NAME(UTF8_STRING) = \"$name\"" ]; then echo "the icon name is not \"$name\" in UTF-8"; fail=1; fi
case "$icon" in *"_NET_WM_ICON(CARDINAL) = "*) ;; *) echo "the window has no icon"; fail=1 ;; esac
exit $fail
