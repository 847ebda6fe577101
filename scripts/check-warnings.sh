#!/usr/bin/env bash
# The build a user sees first (scripts/pexum.sh's, with the default compiler) prints no warning:
# it builds from nothing in a folder of its own and fails on the first warning it printed.
source "$(dirname "$0")/common.sh"
folder="${PEXUM_WARNINGS_BUILD_DIR:-$top/build-warnings}"
pexum_install_missing
rm -rf "$folder"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
pexum_build_app "$folder" 2>&1 | tee "$log"
warnings="$(grep -c -i 'warning:' "$log" || true)"
rm -rf "$folder"
if [ "$warnings" -ne 0 ]; then
  echo "The editor's build printed $warnings warning(s):" >&2
  grep -i 'warning:' "$log" | sort | uniq -c | sort -rn | head -n 20 >&2
  exit 1
fi
echo "The editor's build printed no warning."
