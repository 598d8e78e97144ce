#!/usr/bin/env bash
# Builds the Debian package twice from this tree and checks that both .deb
# files are the same bytes, as Debian's reproducible builds vary a build: the
# second in another build directory, with the clock days on (faketime), in
# another time zone, locale and umask, and without the tests (nocheck, which
# must not change what is built). Then what the package must hold for a
# desktop: the Russian manual page beside the English one, each shown in its
# language, and qt6-wayland recommended or required; and every member stamped
# with the changelog's time.
# Run by scripts/test (stage "package"), not by CTest: it builds the program twice.
set -euo pipefail
cd "$(dirname "$0")/../.."
first=build-package second=build-package-again

scripts/package "$first"
# The second build's locale: Russian where it is generated, else a plain one
# (the first runs in the caller's, C.UTF-8 in a fresh root).
other_locale=C
if locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then other_locale=ru_RU.UTF-8; fi
(
  umask 0002
  export TZ=UTC-14 LC_ALL=$other_locale LANG=$other_locale DEB_BUILD_OPTIONS=nocheck
  # NO_FAKE_STAT: the clock is days on for every process of the build, but
  # the times of files are what the kernel wrote. libfaketime shifts those
  # too by default, and Ninja then finds its manifest out of date however
  # often CMake makes it again, and gives up.
  NO_FAKE_STAT=1 faketime -f +3d scripts/package "$second" --build-profiles=nocheck
)
deb=$(cd "$first" && echo zorvandik_*.deb)

fail=0
problem() { echo "FAIL: $*"; fail=1; }

sums=$(sha256sum "$first/$deb" "$second/$deb")
echo "$sums"
if [ "$(awk '{print $1}' <<<"$sums" | sort -u | wc -l)" -ne 1 ]; then
  problem "two builds of one tree differ"
  # Where they differ, for the one who mends it: the members, then the files.
  ar tv "$first/$deb"; ar tv "$second/$deb"
  for directory in "$first" "$second"; do
    rm -rf "$directory/unpacked" && dpkg-deb --extract "$directory/$deb" "$directory/unpacked"
    dpkg-deb --contents "$directory/$deb" >"$directory/unpacked.contents"
  done
  diff "$first/unpacked.contents" "$second/unpacked.contents" || true
  diff -r "$first/unpacked" "$second/unpacked" || true
fi

contents=$(dpkg-deb --contents "$first/$deb")
for path in ./usr/share/man/man1/zorvandik.1.gz ./usr/share/man/ru/man1/zorvandik.1.gz; do
  grep -q " $path\$" <<<"$contents" || problem "the package lacks $path"
done
# man shows the page of the reader's language from the installed tree.
installed=$first/installed
rm -rf "$installed" && dpkg-deb --extract "$first/$deb" "$installed"
for reader in "C.UTF-8 NAME" "ru_RU.UTF-8 ИМЯ"; do
  read -r locale heading <<<"$reader"
  if [ "$locale" = ru_RU.UTF-8 ] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "note: ru_RU.UTF-8 is not generated here; the Russian page is not looked up"
    continue
  fi
  shown=$(env -u LC_ALL -u LANGUAGE LANG="$locale" MANPATH="$installed/usr/share/man" MANWIDTH=80 man zorvandik 2>&1 || true)
  grep -qx "$heading" <<<"$shown" || problem "LANG=$locale man zorvandik does not show the page headed $heading: $(head -n 5 <<<"$shown")"
done
rm -rf "$installed"
relations="$(dpkg-deb --field "$first/$deb" Depends), $(dpkg-deb --field "$first/$deb" Recommends)"
grep -qE '(^|, )qt6-wayland( |,|$)' <<<"$relations" || problem "the package neither recommends nor requires qt6-wayland"
# Every member's time is the newest changelog entry's, not the build's.
epoch=$(dpkg-parsechangelog -S Timestamp)
stamped=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
late=$(TZ=UTC dpkg-deb --contents "$first/$deb" | grep -vF " $stamped " || true)
[ -z "$late" ] || problem "files not stamped $stamped UTC: $late"

[ $fail -eq 0 ] && echo "package: two builds are the same bytes"
exit $fail
