#!/usr/bin/env bash
# Usage: xvfb-run -a first-start.sh PROGRAM. Uses the real program as a new user would, with the keyboard: accepts
# the species, opens the first sample and exits; then sees the second start go straight to the welcome window.
set -euo pipefail

program=$1
home=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# The second start looks for an update; it is to get no further than this machine.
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

start
press Return "Tarvix - Select Terminology"
press Return "Tarvix - Welcome"
press Return "Sample Pedigrees"
press ctrl+q "Tarvix - Example"
expect_exit

start
press Escape "Tarvix - Welcome"
press ctrl+q "Tarvix"
expect_exit
