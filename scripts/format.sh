#!/usr/bin/env bash
# Formats all C++ sources in place. With --check it changes nothing, and fails if one needs formatting.
set -euo pipefail
cd "$(dirname "$0")/.."

# The version is fixed because versions differ, and older ones garble requires-clauses.
options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)

if ! find . \( -path ./build -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 100 -P 4 clang-format-16 "${options[@]}"; then
    echo "error: run scripts/format.sh to format the files above." >&2
    exit 1
fi
