#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: scripts/test.sh [asan] [tsan] [windows]
source "$(dirname "$0")/setup.sh"

(($#)) || set -- asan tsan windows

set_up
for preset in "$@"; do
    build_preset "$preset"
    say "Testing $preset"
    ctest --preset "$preset" || fail "Tests failed. Repeat them with: ctest --preset $preset --rerun-failed"
done
