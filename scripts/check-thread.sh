#!/usr/bin/env bash
# The tests that run work on threads under ThreadSanitizer (clang), in build-tsan/: the worker,
# the job runner and its progress dialog, the database's own threads, the long list fill, and the
# desktop's imports, exports, long work and cancels. Only the targets these tests need are built.
source "$(dirname "$0")/common.sh"
pexum_install_missing
tsan="${PEXUM_TSAN_BUILD_DIR:-$top/build-tsan}"
targets=(pexum_widgets_tests pexum_framework_tests pexum_data_tests pexum_kit_tests pexum_comparison_tests
         pexum_host_tests pexum_host_export_stream_tests pexum_host_exchange_tests pexum_host_cancelled_work_tests pexum_host_worker_tests)
cmake -S "$top" -B "$tsan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPEXUM_TSAN=ON -DPEXUM_SANITIZE=OFF \
  -DPEXUM_BUILD_TESTS=ON -DPEXUM_BUILD_BENCH=OFF
cmake --build "$tsan" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]}"
# Qt is not built with the sanitizer: what happens inside its libraries is left out (.ci/tsan.supp),
# the project's own code never.
export TSAN_OPTIONS="halt_on_error=1:abort_on_error=1:second_deadlock_stack=1:history_size=4:suppressions=$top/.ci/tsan.supp"
cd "$tsan"
# The tests of the groups that start threads: the worker and the job runner, the progress and its
# dialog, the database's walks and waits, the long lists, and the desktop's work under a dialog.
pattern='Worker|Handoff|RefusedImports|Job|Progress|Thread|Background|Cancel|Long|LangeListe|Export|Import|Exchange|WaitCursor|PageWalk|Busy|Lock|Diff|Comparison'
# A job whose log opens in the viewer starts xdg-open; clang 14's checker fails its own check on
# that fork ("tsan_rtl.cpp:234"), so those tests run in the other builds only.
viewer='DesktopGlazingBulk'
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 900 -R "$pattern" -E "$viewer"
