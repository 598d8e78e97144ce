#!/usr/bin/env bash
# The program's command line as a user meets it in a shell: every case runs
# with an empty environment (env -i), so there is no display unless the case
# gives one, but for the UTF-8 locale that a user's session has (LANG=C.UTF-8;
# given none, Qt 6.8 and later warn that they switch to one).
#   command_line_test.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check NAME STATUS STDOUT STDERR LINES -- ENV-AND-ARGUMENTS...
# STDOUT and STDERR are extended regular expressions that the whole output
# must match somewhere ("" for no output at all); LINES is the number of
# lines on standard error, or "-" for any. A status of 124 means the program
# was still running after two seconds, having taken its arguments.
check() {
  local name=$1 status=$2 out=$3 err=$4 lines=$5
  shift 6
  local limit=10
  [ "$status" = 124 ] && limit=2
  timeout "$limit" env -i LANG=C.UTF-8 "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  [ "$got" = "$status" ] || fail "$name: status $got, expected $status"
  if [ -z "$out" ]; then [ ! -s "$work/out" ] || fail "$name: unexpected standard output: $(cat "$work/out")"
  else grep -Eq -- "$out" "$work/out" || fail "$name: standard output does not match '$out': $(cat "$work/out")"; fi
  if [ -z "$err" ]; then [ ! -s "$work/err" ] || fail "$name: unexpected standard error: $(cat "$work/err")"
  else grep -Eq -- "$err" "$work/err" || fail "$name: standard error does not match '$err': $(cat "$work/err")"; fi
  if [ "$lines" != - ] && [ "$(wc -l <"$work/err")" != "$lines" ]; then
    fail "$name: $(wc -l <"$work/err") lines on standard error, expected $lines: $(cat "$work/err")"
  fi
  # Whatever came from the command line or from Qt, nothing reaches the
  # terminal that it would act on: no control character but line ends and tabs.
  if tr -d '\n\t' <"$work/err" | LC_ALL=C grep -q '[[:cntrl:]]'; then
    fail "$name: a control character on standard error: $(od -c "$work/err" | head -n 3)"
  fi
}

mkdir -m 700 "$work/runtime"
run=XDG_RUNTIME_DIR=$work/runtime
x11_none=DISPLAY=:$((RANDOM % 1000 + 5000))  # a display that no server answers

check "version"             0 '^Зорвандик 1\.00$' ''  0 -- "$program" --version
check "help"                0 '^Использование: zorvandik' '' 0 -- "$program" --help
check "help, short"         0 '^Использование: zorvandik' '' 0 -- "$program" -h
check "help with Qt options before it" 0 '^Использование' '' 0 -- "$program" -platform xcb -style Fusion --help
check "an option's value is no option" 124 '' '' - -- "$run" "$program" -platform offscreen -qwindowtitle --help
check "unknown option"      2 '' '^zorvandik: неизвестный параметр «--bogus»' 1 -- "$run" QT_QPA_PLATFORM=offscreen "$program" --bogus
check "unknown short option" 2 '' 'неизвестный параметр «-x»' 1 -- "$run" "$program" -platform offscreen -x
check "argument left over"  2 '' '^zorvandik: лишний аргумент «7»' 1 -- "$run" "$program" -platform offscreen 7
# Read in order, as GNU tools read their options: the first argument that
# settles it wins, an error or an answer.
check "an unknown option before --version" 2 '' '^zorvandik: неизвестный параметр «--bogus»' 1 -- "$program" --bogus --version
check "--version before an unknown option" 0 '^Зорвандик 1\.00$' '' 0 -- "$program" --version --bogus
check "an argument left over before --help" 2 '' '^zorvandik: лишний аргумент «extra»' 1 -- "$program" extra --help
check "--help before a missing value" 0 '^Использование' '' 0 -- "$program" --help -style
# The same errors where no display could be opened: the arguments are checked first.
check "unknown option, no display" 2 '' '^zorvandik: неизвестный параметр «--bogus»' 1 -- "$program" --bogus
check "argument left over, no display" 2 '' '^zorvandik: лишний аргумент «7»' 1 -- "$x11_none" "$program" 7
check "a Qt option without its value" 2 '' '^zorvandik: у параметра «-style» нет значения' 1 -- "$program" -style
check "no option after --"  2 '' '^zorvandik: лишний аргумент «--bogus»' 1 -- "$program" -- --bogus
check "Qt's options need their own spelling" 2 '' 'неизвестный параметр «-platform=offscreen»' 1 -- "$run" "$program" -platform=offscreen

# Arguments in a message: escapes and invalid UTF-8 shown escaped, a long one
# shortened, always one line (check also looks for control characters).
check "terminal escapes and a new line" 2 '' '^zorvandik: лишний аргумент «\\e\[2J\\nx»' 1 -- "$program" $'\e[2J\nx'
check "a title sequence and a bell" 2 '' '«\\e\]0;pwned\\a\\e\[2J\\nsecond line»' 1 -- "$program" $'\e]0;pwned\a\e[2J\nsecond line'
check "invalid UTF-8, C1 and bidirectional controls" 2 '' '«\\xFF\\xC3\(\\u009B\\u202Eабв\\\\»' 1 -- "$program" $'\xff\xc3(\xc2\x9b\xe2\x80\xaeабв\\'
check "Qt's own warning repeats an argument" 124 '' "invalid style override '\\\\e\\[2Jx'" - -- \
  "$run" "$program" -platform offscreen -style $'\e[2Jx'
check "Qt's own warning repeats a zero-width no-break space" 124 '' "invalid style override 'X\\\\uFEFFY'" - -- \
  "$run" "$program" -platform offscreen -style $'X\xef\xbb\xbfY'
# Qt's own quoting, where its warning repeats an argument through its debug
# stream: an escape as \u001B, a byte that is no UTF-8 read as U+FFFD, the
# argument whole however long.
check "Qt's own quoting of an escape and a byte that is no UTF-8" 124 '' '"/nonexistent/\\u001B\[2J�\.qss"' - -- \
  "$run" "$program" -platform offscreen -stylesheet $'/nonexistent/\e[2J\xff.qss'
long_path=/nonexistent/$(printf 'a%.0s' $(seq 5000))
check "Qt's warning repeats a long argument whole" 124 '' "\"$long_path\"" - -- \
  "$run" "$program" -platform offscreen "-stylesheet=$long_path"
long=$(printf 'z%.0s' $(seq 131000))
check "a long argument"     2 '' '^zorvandik: лишний аргумент «z{79}…»; список параметров' 1 -- "$program" "$long"

check "no display"          1 '' '^zorvandik: нет дисплея, окну негде открыться: не заданы ни DISPLAY, ни WAYLAND_DISPLAY \(Qt: could not connect to display\)$' 1 -- "$program"
check "no display, X asked for" 1 '' '^zorvandik: нет дисплея' 1 -- "$program" -platform xcb
check "a display nobody answers" 1 '' "^zorvandik: не удалось подключиться к дисплею: ${x11_none} \\(Qt: could not connect to display ${x11_none#DISPLAY=}\\)\$" 1 -- "$x11_none" "$program"
# The locale that a bare environment has, which is not UTF-8: the message
# comes out the same (Qt may add a line of its own about the locale).
check "no display, no locale set" 1 '' '^zorvandik: нет дисплея, окну негде открыться' - -- LANG= "$program"
check "Wayland without a compositor" 1 '' '^zorvandik: нет дисплея.*\(Qt: Failed to create wl_display' 1 -- "$run" QT_QPA_PLATFORM=wayland "$program"
# Platforms that do not start: Qt's reason in one line, status 1, no abort.
check "an unknown platform" 1 '' '^zorvandik: не удалось запустить графическую платформу \(Qt: Could not find the Qt platform plugin "nosuch".*\); есть платформы: .*offscreen' 1 -- \
  "$run" "$program" -platform nosuch
check "a platform whose plug-in is missing" 1 '' '^zorvandik: не удалось запустить графическую платформу \(Qt: Could not find the Qt platform plugin "windows"' 1 -- \
  "$run" QT_QPA_PLATFORM=windows "$program"
check "an escape in the platform's name" 1 '' 'plugin "\\e\[2j"' 1 -- "$run" "$program" -platform $'\e[2J'
plugins=$(dirname "$(find /usr/lib /usr/local/lib -path '*/qt6/plugins/platforms/libqoffscreen.so' -print -quit 2>/dev/null)")
if [ -e "$plugins/libqlinuxfb.so" ]; then
  check "linuxfb without a frame buffer" 1 '' '^zorvandik: графическая платформа «linuxfb» не нашла ни одного экрана, окну негде открыться \(Qt: Failed to open framebuffer /nonexistent/fb0' 1 -- \
    "$run" QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 "$program"
fi
if [ -e "$plugins/libqeglfs.so" ] && ! ls /dev/dri/card* >/dev/null 2>&1; then
  check "eglfs without a DRM device" 1 '' '^zorvandik: не удалось запустить графическую платформу \(Qt: .*Could not find DRM device!\)$' 1 -- \
    "$run" QT_QPA_PLATFORM=eglfs "$program"
fi
check "Qt's own options"    124 '' '' 0 -- "$run" "$program" -platform offscreen -style Fusion -reverse \
  -qwindowgeometry 600x400+20+30 -qwindowtitle Калькулятор -session s1 --platformtheme none -stylesheet=/dev/null \
  -style=Fusion -widgetcount -nograb -name zorvandik  # the last two X11's, left unread elsewhere

# On a real X server: -display picks it (DISPLAY is not set), -qwindowgeometry
# sizes the window; a -display that nobody answers is named.
check "-display nobody answers" 1 '' "^zorvandik: не удалось подключиться к дисплею: -display ${x11_none#DISPLAY=} \\(Qt: could not connect to display ${x11_none#DISPLAY=}\\)\$" 1 -- \
  "$program" -display "${x11_none#DISPLAY=}"
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  cat >"$work/on_x.sh" <<'SCRIPT'
set -u
display=$DISPLAY
env -i LANG=C.UTF-8 XDG_RUNTIME_DIR="$2" XAUTHORITY="${XAUTHORITY:-}" "$1" -display "$display" -qwindowgeometry 600x400+20+30 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no window of the program was mapped on $display within 20 s"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
kill "$pid" 2>/dev/null
[ "$WIDTH" = 600 ] && [ "$HEIGHT" = 400 ] || { echo "window $WIDTH x $HEIGHT, expected 600 x 400 from -qwindowgeometry"; exit 1; }
SCRIPT
  env -u QT_QPA_PLATFORM bash "$(dirname "$0")/../support/on_private_x.sh" 1024x768x24 bash "$work/on_x.sh" "$program" "$work/runtime" \
    || fail "-display and -qwindowgeometry on an X server"
else
  echo "Xvfb or xdotool missing: -display not tried"
fi

[ "$failures" = 0 ] && echo "all command-line cases passed"
exit $((failures > 0))
