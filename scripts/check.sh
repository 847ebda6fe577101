#!/usr/bin/env bash
# Every test under AddressSanitizer and UndefinedBehaviorSanitizer (clang), in build-asan/.
source "$(dirname "$0")/common.sh"
pexum_install_missing
asan="${PEXUM_ASAN_BUILD_DIR:-$top/build-asan}"
cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPEXUM_SANITIZE=ON -DPEXUM_BUILD_BENCH=OFF
# Parallel levels the user set (as CMake and CTest read them) win.
cmake --build "$asan" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_odr_violation=2"
export LSAN_OPTIONS="suppressions=$top/.ci/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$asan"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600
