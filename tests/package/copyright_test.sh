#!/usr/bin/env bash
# debian/copyright, written by hand in Debian's machine-readable format,
# carries LICENSE as it is: the copyright line of its "Files: *" paragraph is
# LICENSE's, and its Expat licence text is LICENSE's after that line, word for
# word and line for line (indented by one blank, an empty line written " .").
# A licence changed in one place and not the other fails here.
#
#   copyright_test.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
root=${1:?usage: copyright_test.sh SOURCE_DIR}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

holder=$(sed -n 's/^Copyright (c) //p' "$root/LICENSE")
[ -n "$holder" ] || fail "LICENSE has no line \"Copyright (c) ...\""
# The paragraph that covers every file, from "Files: *" to the empty line after it.
everything=$(awk '/^Files: \*$/ { inside = 1 } inside && /^$/ { exit } inside' "$root/debian/copyright")
grep -qxF "Copyright: $holder" <<<"$everything" ||
  fail "debian/copyright's \"Files: *\" says $(grep '^Copyright:' <<<"$everything" || echo 'no Copyright:'), not \"Copyright: $holder\""
grep -qx 'License: Expat' <<<"$everything" || fail "debian/copyright's \"Files: *\" is not under the Expat licence"

# LICENSE's text after its copyright line, leading and trailing empty lines dropped.
expected=$(sed '1,/^Copyright (c) /d' "$root/LICENSE" | sed '/./,$!d')
# The continuation lines of the licence paragraph "License: Expat".
written=$(awk '/^License: Expat$/ { inside = 1; next } inside && !/^ / { exit } inside' "$root/debian/copyright" |
  sed -e 's/^ \.$//' -e 's/^ //')
[ -n "$written" ] || fail "debian/copyright has no paragraph \"License: Expat\" with its text"
if [ "$written" != "$expected" ]; then
  fail "debian/copyright's Expat text is not LICENSE's:"
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$written") || true
fi

[ $failures -eq 0 ] || exit 1
echo "debian/copyright carries LICENSE"
