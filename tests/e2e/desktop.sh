# Sourced by the tests that drive the real executable, $program, on a virtual display and with fresh settings.
set -euo pipefail

home=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# A second start looks for an update; it is to get no further than this machine.
export http_proxy=http://127.0.0.1:1 no_proxy=

fail() {
    echo "$1" >&2
    exit 1
}

start() {
    "$program" &
    pid=$!
}

# press KEY TITLE: waits for the window and, there being no window manager, gives it the focus first.
press() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$2\$" | tail -n 1) || fail "no window '$2'"
    timeout 30 xdotool windowfocus --sync "$window" sleep 0.5 key "$1"
}

expect_exit() {
    timeout 30 tail --pid "$pid" -s 0.1 -f /dev/null || fail "the program does not exit"
    wait "$pid" || fail "exit code $?"
    pid=
}
