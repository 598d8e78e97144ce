#!/usr/bin/env bash
# Starts the program on the current X display twice, with its fields empty:
# on the machine's own font set as its system configures it (with a desktop's
# fonts installed, as the desktop stage of scripts/test does: Noto, Cantarell,
# the CJK fallback, emoji and the rest), and on the tests' font set of the
# window's own fonts alone; no user's fontconfig enters either. The two
# windows must be the same pixel for pixel (ImageMagick's compare -metric AE
# counts the pixels that differ).
#   window_look_on_machine_fonts.sh PROGRAM TESTS_FONTCONFIG_FILE
set -euo pipefail
program=$1 own_fonts=$2
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/home"

# pictures NAME VARIABLE=VALUE...: PNGs of the window started with those
# variables, eight taken a quarter of a second apart once it is up (the first
# paint may still be under way, a text cursor may blink), NAME.1.png to 8.
pictures() {
  local name=$1 window shot
  shift
  env "$@" "$program" >"$work/$name.log" 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
  if [ -z "$window" ]; then
    echo "FAIL: no window of the program on the $name fonts within 20 s; it wrote:"
    cat "$work/$name.log"
    exit 1
  fi
  for shot in 1 2 3 4 5 6 7 8; do
    sleep 0.25
    import -window "$window" "$work/$name.$shot.png"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

pictures machine --unset=FONTCONFIG_FILE HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
pictures own FONTCONFIG_FILE="$own_fonts"
# The window is the same when the last picture on the machine's fonts is one
# of the pictures on the tests' own, pixel for pixel; else the nearest says
# how many pixels differ, and where.
# differing A B [DIFFERENCE]: the number of pixels that differ, as compare
# counts them (ImageMagick 7 adds the share in brackets: "5 (0.0001)", and
# from 7.1.2 the count may have a fraction: "394.256"; rounded up, so that any
# difference counts).
differing() {
  local count
  count=$(compare -metric AE -compose src -highlight-color white -lowlight-color black "$1" "$2" "${3:-null:}" 2>&1) || true
  count=${count%% *}
  [[ $count =~ ^([0-9]+)(\.([0-9]*))?$ ]] || { echo "FAIL: compare of $1 and $2 said \"$count\"" >&2; exit 1; }
  local whole=$((10#${BASH_REMATCH[1]})) fraction=${BASH_REMATCH[3]}
  if [[ $fraction =~ [1-9] ]]; then echo $((whole + 1)); else echo "$whole"; fi
}
least=""
for shot in 1 2 3 4 5 6 7 8; do
  count=$(differing "$work/machine.8.png" "$work/own.$shot.png" "$work/difference.$shot.png")
  if [ "$count" = 0 ]; then
    echo "the window on the machine's fonts and on the tests' own: 0 pixels differ"
    exit 0
  fi
  if [ -z "$least" ] || [ "$count" -lt "${least%% *}" ]; then least="$count $shot"; fi
done
changing=$(differing "$work/machine.1.png" "$work/machine.8.png")
echo "FAIL: the window on the machine's fonts differs from every picture on the tests' own, by ${least%% *} pixels at the least," \
     "within $(convert "$work/difference.${least#* }.png" -format '%@' info: 2>/dev/null)" \
     "(its own first and last pictures: $changing pixels apart)"
exit 1
