#!/usr/bin/env bash
# The documents describe the program as it is, and its history is git's: no
# Markdown file of the source tree and no manual page names a commit. A commit
# is named here by a word of 7 to 40 hexadecimal digits in lower case, as git
# abbreviates them, with a letter and a digit among them (a number alone, as
# "0.333333333333333", is no commit).
#
#   no_commit_ids_test.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
root=$(cd "${1:?usage: no_commit_ids_test.sh SOURCE_DIR}" && pwd)

mapfile -t documents < <(cd "$root" && find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o \
  \( -name '*.md' -o -path './packaging/*.1' \) -print | sort)
[ ${#documents[@]} -gt 0 ] || { echo "FAIL: no document under $root" >&2; exit 1; }

found=0
for document in "${documents[@]}"; do
  while IFS= read -r hit; do
    echo "FAIL: ${document#./}:$hit: a commit's id; a document says what the program does now" >&2
    found=$((found + 1))
  done < <(grep -noE '(^|[^[:alnum:]_])[0-9a-f]{7,40}([^[:alnum:]_]|$)' "$root/$document" |
    grep -E ':[^:]*[a-f][^:]*$' | grep -E ':[^:]*[0-9][^:]*$' | sed -E 's/:[^0-9a-f]*([0-9a-f]+)[^0-9a-f]*$/: \1/')
done

if [ "$found" -gt 0 ]; then
  echo "$found commit ids in ${#documents[@]} documents" >&2
  exit 1
fi
echo "PASS: no commit id in ${#documents[@]} documents"
