#!/usr/bin/env bash
# The documents point at what is there: in every Markdown file of the source
# tree, each relative link names a file or folder that exists (and, with
# "#part", a heading of that file), and each path of the tree that it names
# exists: every word of a backtick span or of a code block that begins with
# one of the tree's folders (`src/…`, `tests/…`, `scripts/…`, `.ci/…`, …), a
# command's arguments too. A pattern (`src/window/debian12/*.h`) must match a
# file; a part in capitals or "…" stands for any name
# (`tests/fuzz/corpus/TARGET`) and is not looked up. Files move; a page that
# still names the old place fails here.
#
#   links_test.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
root=$(cd "${1:?usage: links_test.sh SOURCE_DIR}" && pwd)
failures=0

fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

# The anchor that a heading gets: lower case, punctuation dropped, blanks as "-".
slug() {
  local text=${1,,}
  text=$(printf '%s' "$text" | sed -E 's/[^[:alnum:] _-]//g; s/ /-/g')
  printf '%s' "$text"
}

has_heading() {
  local file=$1 anchor=$2 heading
  while IFS= read -r heading; do
    [ "$(slug "$heading")" = "$anchor" ] && return 0
  done < <(sed -n -E 's/^#+ +(.*)$/\1/p' "$file")
  return 1
}

mapfile -t documents < <(cd "$root" && find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -name '*.md' -print | sort)
[ ${#documents[@]} -gt 0 ] || fail "no Markdown file under $root"

for document in "${documents[@]}"; do
  document=${document#./}
  dir=$(dirname "$root/$document")
  # Code blocks hold commands, not links.
  text=$(awk '/^```/ { code = !code; next } !code' "$root/$document")

  while IFS= read -r target; do
    [ -n "$target" ] || continue
    case $target in http://* | https://* | mailto:*) continue ;; esac
    file=${target%%#*}
    anchor=
    [[ $target == *"#"* ]] && anchor=${target#*#}
    if [ -z "$file" ]; then path="$root/$document"; else path="$dir/$file"; fi
    if [ ! -e "$path" ]; then
      fail "$document: the link ($target) names no file"
    elif [ -n "$anchor" ] && ! has_heading "$path" "$anchor"; then
      fail "$document: the link ($target) names no heading of ${file:-itself}"
    fi
  done < <(printf '%s\n' "$text" | grep -o -E '\]\([^) ]+\)' | sed -E 's/^\]\((.*)\)$/\1/')

  # The words of the backtick spans and of the code blocks, one a line, with
  # the punctuation of the sentence around them left off.
  # shellcheck disable=SC2016  # the backticks are the text's own
  words=$( {
    printf '%s\n' "$text" | grep -o -E '`[^`]+`' | tr -d '`'
    awk '/^```/ { code = !code; next } code' "$root/$document"
  } | sed -E 's/[[:blank:]=]+/\n/g' | sed -E 's/[,;:)]+$//')
  while IFS= read -r path; do
    [[ $path =~ (^|/)([A-Z][A-Z_]*|…)(/|$) ]] && continue
    if [[ $path == *[*?[]* ]]; then
      compgen -G "$root/$path" >/dev/null || fail "$document: \`$path\` matches nothing in the tree"
    else
      [ -e "$root/$path" ] || fail "$document: \`$path\` is not in the tree"
    fi
  done < <(printf '%s\n' "$words" | grep -E '^(src|tests|bench|scripts|packaging|assets|cmake|docs|\.ci)/' | sort -u)
done

if [ "$failures" -gt 0 ]; then
  echo "$failures broken in ${#documents[@]} documents" >&2
  exit 1
fi
echo "PASS: the links and paths of ${#documents[@]} documents resolve"
