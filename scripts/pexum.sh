#!/usr/bin/env bash
# Builds the editor and starts it on its embedded default database. It builds in a folder of its
# own, so that it never changes what the test command builds and runs.
source "$(dirname "$0")/common.sh"
build="${PEXUM_APP_BUILD_DIR:-$top/build-app}"
pexum_install_missing
pexum_build_app "$build"
exec "$build/host/pexum" "$@"
