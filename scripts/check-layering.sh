#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder that it does not stand on.
# What a folder stands on is read from the nuvrel_add_layer call in its CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Prints a layer and everything beneath it.
stack() {
    echo "$1"
    for lower in $(sed -n 's/^nuvrel_add_layer(.* STANDS_ON \(.*\))$/\1/p' "$1/CMakeLists.txt"); do
        stack "$lower"
    done
}

layers=$(printf '%s\n' */ | tr -d / | paste -sd '|')
status=0
for layer in ${layers//|/ }; do
    allowed=$(stack "$layer" | sort -u | paste -sd '|')
    if grep -rnE "^\s*#\s*include\s*(\"|<($layers)/)" "$layer" | grep -vE "include\s*[\"<]($allowed)/[^.]"; then
        echo "error: $layer may include only from ${allowed//|/, }, by the path from src/. Move what it needs down."
        status=1
    fi
done
exit $status
