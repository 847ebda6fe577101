#!/usr/bin/env bash
# Builds the editor and starts it on its embedded default database.
source "$(dirname "$0")/common.sh"
pexum_install_missing
pexum_build -DPEXUM_BUILD_TESTS=OFF -DPEXUM_BUILD_BENCH=OFF
exec "$build/host/pexum" "$@"
