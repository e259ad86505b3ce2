#!/usr/bin/env bash
# Runs a Windows program in a build folder's own Wine prefix: scripts/wine.sh BUILD_FOLDER PROGRAM [ARGUMENT...]
#
# The program gets a private, invisible display, unless WINE_DISPLAY names a real one.
# WINE_WRAP is a command to put before "wine", such as a script that takes a picture of the display.
set -euo pipefail

if (($# < 2)); then
    echo "Usage: $0 BUILD_FOLDER PROGRAM [ARGUMENT...]" >&2
    exit 2
fi

if [[ -z ${WINE_DISPLAY:-} ]]; then
    export WINE_DISPLAY=private
    exec xvfb-run --auto-servernum --server-num=$((100 + $$ % 5000)) --server-args='-screen 0 1600x1200x24' "$0" "$@"
fi
[[ $WINE_DISPLAY == private ]] || export DISPLAY=$WINE_DISPLAY

WINEPREFIX=$(realpath "$1")/wine
shift
export WINEPREFIX
export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe=' # No dialog on set-up or on a crash.
export WINEDEBUG=${WINEDEBUG:--all,warn+heap}                             # Freed memory reads 0xFEEEFEEE.
[[ $WINE_DISPLAY != private ]] || WINEDLLOVERRIDES+=';winealsa.drv,winepulse.drv=' # Unseen, so unheard too.

# A prefix's desktop belongs to one display, so runs take turns and each takes its Wine server with it.
exec 9>"$WINEPREFIX.lock"
flock 9
trap 'wineserver -k 2>/dev/null && wineserver -w || true' EXIT

if [[ ! -f $WINEPREFIX/ready ]]; then
    wine wineboot --init >"$WINEPREFIX.log" 2>&1 9>&-
    wineserver -w
    # Wine links these to the user's real folders, where no test may write.
    for folder in "$WINEPREFIX"/drive_c/users/*/*; do
        if [[ -L $folder ]]; then
            rm "$folder"
            mkdir "$folder"
        fi
    done
    touch "$WINEPREFIX/ready"
fi

# The private display has no window manager, for which Wine would wait two seconds each time that a window closes.
[[ $WINE_DISPLAY == private ]] && managed=N || managed=Y
if ! grep -qs "^\"Managed\"=\"$managed\"" "$WINEPREFIX/user.reg"; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f >/dev/null 2>&1 9>&-
    wineserver -w
fi

${WINE_WRAP:-} wine "$@" 9>&-
