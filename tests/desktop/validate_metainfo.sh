#!/usr/bin/env bash
# Validates the software-centre metadata, a file or an installed tree (its
# usr/share/metainfo, with the launchers and icons that it names): fails on
# every error and warning that appstreamcli reports, whichever version it
# is, but one.
#
# The one is url-homepage-missing (a warning since appstream 1.0): the
# calculator has no homepage, and an address made up to quiet the validator
# would send users nowhere. Every other check keeps its severity; warnings
# fail here even where the validator itself would pass them (appstream
# before 1.0 fails only on errors).
#
# Usage: validate_metainfo.sh APPSTREAMCLI METAINFO|TREE
set -uo pipefail
appstreamcli=$1 metainfo=$2
accepted=url-homepage-missing

command=validate
[ ! -d "$metainfo" ] || command=validate-tree
report=$("$appstreamcli" "$command" --no-net "$metainfo" 2>&1)
status=$?
printf '%s\n' "$report"
# Each issue starts a line "E: COMPONENT:LINE: TAG [HINT]" (E error, W warning,
# I info, P pedantic), indented under its file's name by validate-tree.
grep -Eq '^ *[EWIP]: |Validation was successful' <<<"$report" ||
  { echo "FAIL: appstreamcli gave no report (status $status)"; exit 1; }
failing=$(awk -v accepted="$accepted" '/^ *[EW]: / && $3 != accepted { print }' <<<"$report")
[ -z "$failing" ] || { echo "FAIL: $failing"; exit 1; }
# A failed validation must be the accepted warning's doing.
if [ "$status" != 0 ] && ! grep -Eq "^ *W: [^ ]+ $accepted( |\$)" <<<"$report"; then
  echo "FAIL: appstreamcli failed (status $status) with no error or warning listed"
  exit 1
fi
echo "metadata valid (${accepted} accepted: there is no homepage)"
