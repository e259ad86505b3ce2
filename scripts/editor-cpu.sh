#!/usr/bin/env bash
# Measures what the open editor costs a host: scripts/editor-cpu.sh [--span MS] [--seconds S] [--bypass] [--library DLL]
#
# Builds the library and the test host, and has the host play full-scale stereo noise in real time, S seconds (3 by
# default) with the editor closed and as long with it open, showing MS milliseconds (10 by default, the opening span)
# and bypassed or not. It prints the host process's share of a core in each phase and the difference, the editor's.
# With --library it measures that build of the library, with its data folder beside it, instead of building one.
# Run it twice, or more, back to back: on a busy machine the figures move by a few tenths of a per cent.
source "$(dirname "$0")/setup.sh"

span=10
seconds=3
bypass=0
library=
while (($#)); do
    case $1 in
    --span) span=${2:?--span needs a number of milliseconds}; shift 2 ;;
    --seconds) seconds=${2:?--seconds needs a number}; shift 2 ;;
    --bypass) bypass=1; shift ;;
    --library) library=$(realpath "${2:?--library needs a file}"); shift 2 ;;
    *) fail "unexpected argument $1; the options are --span MS, --seconds S, --bypass and --library DLL" ;;
    esac
done
[[ $span =~ ^[0-9]+$ ]] && ((span >= 1 && span <= 1000)) || fail "--span takes 1 to 1000 milliseconds"

build=$root/build/windows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Little-endian fields of a WAV header.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# Ten seconds of 16-bit stereo at 48 kHz, every sample drawn evenly from the whole range: full-scale noise.
rate=48000
bytes=$((10 * rate * 4))
{
    printf RIFF; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16
    le16 1; le16 2; le32 $rate; le32 $((rate * 4)); le16 4; le16 16
    printf data; le32 $bytes
    head -c $bytes /dev/urandom
} >"$work/noise.wav"

# The plug-in's settings as a host keeps them in a project: a version of eleven digits and a space in UTF-16, the
# length of the text with its terminating NUL, and the text, which holds the span among the skin's settings.
state="<?xml version=\"1.0\" encoding=\"utf-8\" ?><Preset version=\"3\" progName=\"Default Settings\" \
MIDIInputDefault=\"1\" MIDIOutputDefault=\"1\"><inputParams count=\"7\" p0=\"$bypass\" p1=\"0\" p2=\"0\" p3=\"0\" \
p4=\"0\" p5=\"0\" p6=\"0\" /><inputStrings /><inputCurves /><inputSurfaces /><inputCustomProperties /><model />\
<GUI version=\"1\" useDefault=\"1\" changedSincePresetLoaded=\"0\"><skin version=\"2\"><state version=\"3\">\
<params pCount=\"2\"><p0 name=\"gain\" value=\"1\" /><p1 name=\"time_span\" value=\"$span\" /></params>\
<curves cCount=\"0\" /><surfaces sCount=\"0\" /><strings sCount=\"0\" /><collectionCounts cCount=\"0\" />\
<properties pCount=\"0\" /></state></skin></GUI></Preset>"
{
    for _ in {1..11}; do printf '0\0'; done
    printf ' \0'; le32 $((${#state} + 1)); printf '%s\0' "$state"
} >"$work/state"

set_up
if [[ -z $library ]]; then
    (build_preset windows host dist) >/dev/null
    library=$root/build/dist/Parvella.dll
else
    (build_preset windows host) >/dev/null
fi

say "The editor at a span of $span ms$( ((bypass)) && echo ', bypassed'), over $seconds s"
WINEDEBUG=-all "$root/scripts/wine.sh" "$build" "$build/bin/host.exe" --library "$library" \
    "$work/noise.wav" --state "$work/state" --measure "$seconds"
