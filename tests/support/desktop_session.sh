#!/usr/bin/env bash
# Runs a command in the environment that a desktop user's session has:
#   desktop_session.sh COMMAND [ARGUMENT...]
# A Russian locale, GNOME as the desktop (Qt then loads its GTK theme), a dark
# GTK theme, scaling and a font resolution of a large screen, an input
# method, accessibility on, a style chosen by the user, Qt's debug output on,
# and a HOME of its own whose fontconfig prefers another sans-serif family
# than the system's. The command's status is this script's.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: desktop_session.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
home=$(mktemp -d "${TMPDIR:-/tmp}/zorvandik-desktop-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/fontconfig"
cat >"$home/.config/fontconfig/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias><family>sans-serif</family><prefer><family>Cantarell</family></prefer></alias>
  <alias><family>serif</family><prefer><family>Liberation Serif</family></prefer></alias>
</fontconfig>
CONF
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME FONTCONFIG_FILE FONTCONFIG_PATH
export HOME=$home
unset LC_ALL LANGUAGE
export LANG=ru_RU.UTF-8
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
export QT_SCALE_FACTOR=1.5 QT_FONT_DPI=120
export QT_IM_MODULE=ibus GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus
export QT_ACCESSIBILITY=1
export QT_STYLE_OVERRIDE=Fusion
export QT_LOGGING_RULES='*.debug=true'
"$@"
