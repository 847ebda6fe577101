#!/usr/bin/env bash
# Builds everything, starts the editor headless as a smoke test and runs all tests; the test
# summary is the last thing printed.
source "$(dirname "$0")/common.sh"
build="${PEXUM_BUILD_DIR:-$top/build}"
pexum_install_missing
pexum_build "$build" -DPEXUM_BUILD_TESTS=ON -DPEXUM_BUILD_BENCH=ON
# A machine that builds once (CI) frees the objects' disk for the tests' files.
if [ "${PEXUM_DROP_OBJECTS:-0}" = 1 ]; then find "$build" -name '*.o' -delete; fi

# The smoke start prints the whole widget tree: it goes to a file, and only its check is shown.
smoke="$(mktemp -d)"
trap 'rm -rf "$smoke"' EXIT
dump="$build/smoke-start.txt"
if ! XDG_DATA_HOME="$smoke/data" XDG_CONFIG_HOME="$smoke/config" "$build/host/pexum" --headless >"$dump" 2>&1; then
  echo "Smoke start failed; its output:" >&2
  tail -n 40 "$dump" >&2
  exit 1
fi
if ! grep -q "T_TreeView" "$dump"; then
  echo "Smoke start showed no selection tree; see $dump" >&2
  exit 1
fi
echo "Smoke start: the editor started headless and built its selection tree ($(wc -l <"$dump") lines in $dump)."

cd "$build"
# Desktop tests render offscreen; no display is needed. Finding no test is a failure.
export QT_QPA_PLATFORM=offscreen
ctest --no-tests=error --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300
