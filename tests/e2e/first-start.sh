#!/usr/bin/env bash
# Usage: xvfb-run -a first-start.sh PROGRAM. Uses the real program as a new user would, with the keyboard: accepts
# the species, opens the first sample and exits; then sees the second start go straight to the welcome window.
source "$(dirname "$0")/desktop.sh"
program=$1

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
