#!/usr/bin/env bash
# Writes screenshots of the main pages at the default window size, so that the look can be
# checked by eye after a change: ./scripts/tour.sh [FOLDER] [de|en] (default: build/tour, and
# both languages, each in a folder of its own below FOLDER).
source "$(dirname "$0")/common.sh"
build="${PEXUM_BUILD_DIR:-$top/build}"
folder="$(realpath -m "${1:-$build/tour}")"
languages="${2:-de en}"
pexum_install_missing
pexum_build "$build" -DPEXUM_BUILD_TESTS=ON -DPEXUM_BUILD_BENCH=ON
for language in $languages; do
  case "$language" in de|en) ;; *) echo "tour.sh: the language is de or en, not \"$language\"" >&2; exit 2 ;; esac
  into="$folder"
  [ -n "${2:-}" ] || into="$folder/$language"
  mkdir -p "$into"
  QT_QPA_PLATFORM=offscreen PEXUM_TOUR_DIR="$into" PEXUM_TOUR_LANGUAGE="$language" PEXUM_RESOURCES="$top/resources" \
    "$build/host/tests/pexum_host_tests" --gtest_filter='DesktopTour.TourWritesScreenshotsOfTheMainPages' --gtest_brief=1
  echo "Screenshots in $into:"
  ls -1 "$into"
done
