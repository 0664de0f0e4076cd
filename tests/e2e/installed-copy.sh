#!/usr/bin/env bash
# Usage: xvfb-run -a installed-copy.sh CMAKE BUILD_FOLDER. Installs the program, starts it as the desktop entry says,
# and opens a sample, the help and the user guide. Both of those must come from the installed copy.
source "$(dirname "$0")/desktop.sh"

prefix=$(realpath "$home")/my\ programs
"$1" --install "$2" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/tarvix.desktop
program=$(sed -n 's/^Exec="\(.*\)" %f$/\1/p' "$entry")
[ "$program" = "$prefix/bin/tarvix" ] || fail "the desktop entry starts '$program'"
[ -s "$prefix/share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$entry").png" ] || fail "no icon"

# In place of the desktop's browser and viewer.
mkdir "$home/desktop"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$home/opened" >"$home/desktop/xdg-open"
chmod +x "$home/desktop/xdg-open"
export PATH=$home/desktop:$PATH

# expect_opened FILE TEXT: waits until that file of the installed resources, which holds the text, is opened.
expect_opened() {
    timeout 30 bash -c 'until grep -qs "$0" "$1"; do sleep 0.1; done' "$1" "$home/opened" || fail "$1 is not opened"
    local path
    path=$(realpath "$(tail -n 1 "$home/opened" | sed 's|^file://||; s|%20| |g')")
    [ "$path" = "$prefix/lib/tarvix/Resources/$1" ] || fail "opened $path"
    grep -q "$2" "$path" || fail "$path does not hold '$2'"
}

start
press Return "Tarvix - Select Terminology"
press Return "Tarvix - Welcome"
press Return "Sample Pedigrees"
press F1 "Tarvix - Example"
expect_opened help/index.html "Tarvix help"
press alt+h "Tarvix - Example"
xdotool sleep 0.5 key Down Down Return
expect_opened userguide.pdf "%PDF"
press ctrl+q "Tarvix - Example"
expect_exit
