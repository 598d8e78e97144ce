#!/usr/bin/env bash
# The program ends when its window does, on a real X server (run by
# tests/support/on_private_x.sh, no window manager): a close request (WM_DELETE_WINDOW) and a
# click on "X/Y" with Y empty, which opens a box, sent back to back through
# one connection in both orders; and the window destroyed by another client.
#   window_end_test.sh PROGRAM X_REQUESTS
set -uo pipefail
program=$1 x_requests=$2
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

x_over_y='click:452,132'  # the middle of "X/Y" (416, 120, 73 x 25) in the client area

# Titles of the program's visible windows, one a line.
visible_titles() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xprop -id "$window" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
  done
}

# trial NAME STATUS LINE REQUEST...: starts the program, sends the requests
# once its window is up, answers a box that is up, and expects the program to
# end within 5 s with STATUS and LINE on standard error ("" for none). At no
# time may a box be on screen without the window.
trial() {
  local name=$1 status=$2 line=$3
  shift 3
  # The UTF-8 locale of a user's session: given none, Qt 6.8 and later warn.
  env -i LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
    "$program" -platform xcb 2>"$work/err" &
  pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  [ -n "$window" ] || { fail "$name: no window within 20 s"; kill "$pid"; wait "$pid"; pid=; return; }
  sleep 0.3  # the window has painted and takes input
  "$x_requests" "$window" "$@" || fail "$name: the requests were not sent"
  local titles answered=0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    titles=$(visible_titles)
    if [ -n "$titles" ] && ! grep -qx 'Зорвандик' <<<"$titles"; then
      fail "$name: a box without the window: $(tr '\n' ' ' <<<"$titles")"
      break
    fi
    if [ "$answered" = 0 ] && grep -qx 'Грубая ошибка' <<<"$titles"; then
      sleep 0.2
      xdotool key Return  # the box has the keyboard: "ОК"
      answered=1
    fi
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$name: still running 5 s later, showing: $(visible_titles | tr '\n' ' ')"
    kill "$pid"
  fi
  wait "$pid"
  local got=$?
  pid=
  [ "$got" = "$status" ] || fail "$name: status $got, expected $status"
  if [ -z "$line" ]; then [ ! -s "$work/err" ] || fail "$name: unexpected standard error: $(cat "$work/err")"
  elif [ "$(wc -l <"$work/err")" != 1 ] || ! grep -q -- "$line" "$work/err"; then
    fail "$name: standard error is not the one line '$line': $(cat "$work/err")"
  fi
}

for attempt in 1 2 3 4 5; do
  trial "close, then a click (trial $attempt)" 0 '' close "$x_over_y"
  trial "a click, then close (trial $attempt)" 0 '' "$x_over_y" close
done
trial "the window destroyed by another client" 1 '^zorvandik: другая программа уничтожила окно' destroy
trial "a click, then the window destroyed" 1 '^zorvandik: другая программа уничтожила окно' "$x_over_y" destroy

[ "$failures" = 0 ] && echo "the program ended with its window in every trial"
exit $((failures > 0))
