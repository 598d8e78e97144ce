#!/usr/bin/env bash
# The manual pages as man and groff show them: no troff warning in any locale
# or width, no option name broken across lines, and the Russian page's
# Cyrillic kept wherever the terminal can show it (transliterated where it
# cannot, an ASCII terminal under LANG=C).
#   manual_pages.sh ENGLISH_PAGE RUSSIAN_PAGE
set -euo pipefail
english=$1 russian=$2

locales=(C C.UTF-8)
if locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then locales+=(ru_RU.UTF-8); else echo "note: ru_RU.UTF-8 is not generated here"; fi
options=(--help --version -platform -display -qwindowgeometry -style -reverse)
# Names that must never be split by a hyphen at a line's end: the options and
# what a user types after them or sets.
names=("${options[@]}" xcb wayland offscreen DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_NUMERIC LANG zorvandik)
# A line that ends in the beginning of one of them and a hyphen (groff's
# hyphen is U+2010 in UTF-8): one pattern of every such beginning.
beginnings=()
for name in "${names[@]}"; do
  for ((cut = 2; cut < ${#name}; cut++)); do beginnings+=("${name:0:cut}"); done
done
split_name="(^|[^[:alnum:]_-])($(IFS='|'; echo "${beginnings[*]}"))(-|‐)\$"

fail=0
problem() { echo "FAIL: $*"; fail=1; }

for page in "$english" "$russian"; do
  for device in utf8 ascii; do
    warnings=$(groff -ww -Kutf8 -mandoc -T"$device" "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || problem "groff -T$device $page: $warnings"
  done
  for locale in "${locales[@]}"; do
    for width in 60 80 120; do
      what="LANG=$locale MANWIDTH=$width man -l $page"
      shown=$(env -u LANGUAGE LC_ALL="$locale" LANG="$locale" MANWIDTH=$width MAN_KEEP_FORMATTING= \
              man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/manual_pages.$$") || problem "$what failed"
      warnings=$(cat "${TMPDIR:-/tmp}/manual_pages.$$"); rm -f "${TMPDIR:-/tmp}/manual_pages.$$"
      [ -z "$warnings" ] || problem "$what: $warnings"
      broken=$(grep -E -- "$split_name" <<<"$shown" || true)
      [ -z "$broken" ] || problem "$what breaks a name: $broken"
      for option in "${options[@]}"; do
        grep -qE -- "(^|[[:space:],])$option([[:space:],.]|$)" <<<"$shown" || problem "$what does not show $option whole"
      done
      if [ "$page" = "$russian" ]; then
        case $locale in
          *UTF-8) grep -q 'ОПИСАНИЕ' <<<"$shown" || problem "$what has lost its Cyrillic" ;;
          *) grep -q 'OPISANIE' <<<"$shown" || problem "$what has neither Cyrillic nor its transliteration" ;;
        esac
      else
        grep -q 'DESCRIPTION' <<<"$shown" || problem "$what lacks its DESCRIPTION"
      fi
    done
  done
done
[ $fail -eq 0 ] && echo "both pages render cleanly in ${locales[*]} at 60, 80 and 120 columns"
exit $fail
