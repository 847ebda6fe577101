#!/usr/bin/env bash
# Writes screenshots of the main pages at the default window size, so that the look can be
# checked by eye after a change: ./scripts/tour.sh [FOLDER] (default: build/tour).
source "$(dirname "$0")/common.sh"
build="${PEXUM_BUILD_DIR:-$top/build}"
folder="$(realpath -m "${1:-$build/tour}")"
pexum_install_missing
pexum_build "$build" -DPEXUM_BUILD_TESTS=ON -DPEXUM_BUILD_BENCH=ON
mkdir -p "$folder"
QT_QPA_PLATFORM=offscreen PEXUM_TOUR_DIR="$folder" PEXUM_RESOURCES="$top/resources" \
  "$build/host/tests/pexum_host_tests" --gtest_filter='DesktopProgram.TourWritesScreenshotsOfTheMainPages' --gtest_brief=1
echo "Screenshots in $folder:"
ls -1 "$folder"
