#!/usr/bin/env bash
# Runs a command on an X server of its own, and ends the server after it:
#   on_private_x.sh SCREEN COMMAND [ARGUMENT...]      e.g. 1024x768x24
# The server is scripts/common.sh's start_xvfb: Xvfb picks a free display
# itself (-displayfd), taking the first number whose socket it can bind, so it
# never collides with a server of another user, or of another root with a
# /tmp of its own, whose lock files it cannot see but whose abstract socket it
# can (xvfb-run -a goes by the lock files alone). The command gets DISPLAY,
# QT_QPA_PLATFORM=xcb and a private XDG_RUNTIME_DIR, in the caller's working
# directory; its status is this script's.
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: on_private_x.sh SCREEN COMMAND [ARGUMENT...]" >&2; exit 2; }
screen=$1
shift
# shellcheck source=../../scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
start_xvfb "$screen"
"$@"
