#!/usr/bin/env bash
# Installs what is missing, builds, and shows the plug-in at work in a small host: scripts/run.sh [FILE.wav] [options]
# Without a display it saves a picture of the editor instead. For the options, see scripts/run.sh --help.
source "$(dirname "$0")/setup.sh"

build=$root/build/windows
screenshot=
help=false

previous=
for argument in "$@"; do
    [[ $previous != --screenshot ]] || screenshot=$argument
    [[ $argument != --help ]] || help=true
    previous=$argument
done

options=(--library "$root/build/dist/Parvella.dll")
if [[ -n ${DISPLAY:-} ]]; then
    export WINE_DISPLAY=$DISPLAY
elif [[ -z $screenshot ]]; then
    screenshot=$root/build/screenshot.png
    options+=(--screenshot "$screenshot")
fi

[[ -z $screenshot ]] || mkdir -p "$(dirname "$screenshot")"

set_up
(build_preset windows host dist) # In a subshell, as file names are relative to the caller's folder.

$help || say "Starting the host"
WINEDEBUG=${WINEDEBUG:--all} "$root/scripts/wine.sh" "$build" "$build/bin/host.exe" "${options[@]}" "$@"

if [[ -n $screenshot ]] && ! $help; then
    echo "A picture of the editor is in $screenshot"
fi
