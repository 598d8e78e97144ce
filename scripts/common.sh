# shellcheck shell=bash
# The part that scripts/bench, scripts/bench-startup, scripts/run,
# scripts/screenshot and tests/support/on_private_x.sh share; sourced, not run.
# It leaves the working directory as it is and gives:
#
#   top                           the source tree's top directory, absolute.
#   build_targets DIR TARGET...   configures DIR (relative to the working
#                                 directory, or absolute) when it holds no
#                                 build yet (the top's build/ by scripts/setup,
#                                 which also installs the packages; any other
#                                 by CMake alone) and builds the targets there.
#   start_xvfb SCREEN [ARG...]    starts a private X server on a free display
#                                 (Xvfb picks it: -displayfd, safe beside the
#                                 servers of other users and other roots) with one screen of SCREEN
#                                 (e.g. 1280x1024x24), and exports DISPLAY,
#                                 QT_QPA_PLATFORM=xcb and a private
#                                 XDG_RUNTIME_DIR for what the script starts.
#   at_exit COMMAND               runs COMMAND when the script ends, before
#                                 what was registered earlier.
#   work                          a private directory, removed at the end.
top=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

exit_commands=()
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }
run_exit_commands() {
  local command
  for command in "${exit_commands[@]}"; do eval "$command" || true; done
}
trap run_exit_commands EXIT

work=$(mktemp -d)
at_exit "rm -rf '$work'"

build_targets() {
  local build=$1
  shift
  if [ ! -f "$build/build.ninja" ]; then
    if [ "$(realpath -m "$build")" = "$top/build" ]; then
      "$top/scripts/setup"
    else
      cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
  fi
  cmake --build "$build" -j "${JOBS:-2}" --target "$@"
}

start_xvfb() {
  local screen=$1
  shift
  # Xvfb writes the display's number once it takes clients.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$work/display" >/dev/null 2>&1 &
  local pid=$! tries=0
  at_exit "kill $pid 2>/dev/null"
  until [ -s "$work/display" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }
    # 30 s: a server starts in a fraction of a second, but on busy shared cores it may take long.
    [ $((tries += 1)) -le 300 ] || { echo "$(basename "$0"): Xvfb gave no display within 30 s" >&2; exit 1; }
    sleep 0.1
  done
  mkdir -m 700 "$work/runtime"
  local display
  display=$(head -n 1 "$work/display")
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
  unset WAYLAND_DISPLAY
}
