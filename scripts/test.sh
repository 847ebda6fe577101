#!/usr/bin/env bash
# Builds everything and runs all tests, then starts the editor headless as a smoke test.
source "$(dirname "$0")/common.sh"
pexum_install_missing
pexum_build
cd "$build"
# Desktop tests render offscreen; no display is needed.
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" --timeout 300
smoke="$(mktemp -d)"
XDG_DATA_HOME="$smoke/data" XDG_CONFIG_HOME="$smoke/config" "$build/host/pexum" --headless
rm -rf "$smoke"
