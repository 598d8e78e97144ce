#!/usr/bin/env bash
# Starts the program on the current X display twice, with its fields empty:
# on the machine's own font set as its system configures it (with a desktop's
# fonts installed, as the desktop stage of scripts/test does: Noto, Cantarell,
# the CJK fallback, emoji and the rest), and on the tests' font set of the
# window's own fonts alone; no user's fontconfig enters either. The two
# windows must be the same pixel for pixel (ImageMagick's compare -metric AE
# counts the pixels that differ).
#   window_look_on_desktop_fonts.sh PROGRAM TESTS_FONTCONFIG_FILE
set -euo pipefail
program=$1 own_fonts=$2
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/home"

# picture NAME VARIABLE=VALUE...: a PNG of the window started with those
# variables, once two pictures taken a moment apart agree (the first paint done).
picture() {
  local name=$1 window tries
  shift
  env "$@" "$program" >"$work/$name.log" 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
  if [ -z "$window" ]; then
    echo "FAIL: no window of the program on the $name fonts within 20 s; it wrote:"
    cat "$work/$name.log"
    exit 1
  fi
  import -window "$window" "$work/$name.png"
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.3
    import -window "$window" "$work/$name.again.png"
    [ "$(compare -metric AE "$work/$name.png" "$work/$name.again.png" null: 2>&1)" != 0 ] || break
    mv "$work/$name.again.png" "$work/$name.png"
    [ "$tries" -lt 10 ] || { echo "FAIL: the window on the $name fonts does not stop changing"; exit 1; }
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

picture machine --unset=FONTCONFIG_FILE HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
picture own FONTCONFIG_FILE="$own_fonts"
differing=$(compare -metric AE "$work/machine.png" "$work/own.png" null: 2>&1) || true
echo "the window on the machine's fonts and on the tests' own: $differing pixels differ"
[ "$differing" = 0 ]
