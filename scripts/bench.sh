#!/usr/bin/env bash
# Builds and runs every benchmark and prints one table: goal -> times -> ratio -> pass/fail.
#   scripts/bench.sh [--scale F] [--reps N]
# --scale multiplies the catalogue (1: 500 manufacturers x 20 profile groups x 20 series and
# 100,000 profiles in one group; 10: ten times that). Each goal runs both sides in turn, N times
# (default 9), and shows the fastest and the median run of each side and their ratios; a goal
# passes on its median. Exits non-zero when a goal fails.
source "$(dirname "$0")/common.sh"
build="${PEXUM_BUILD_DIR:-$top/build}"
scale=1
reps=9
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale="$2"; shift 2 ;;
    --reps) reps="$2"; shift 2 ;;
    *) echo "usage: scripts/bench.sh [--scale F] [--reps N]" >&2; exit 2 ;;
  esac
done
pexum_install_missing
cmake -S "$top" -B "$build" -G Ninja -DPEXUM_BUILD_BENCH=ON >/dev/null
# Several builds share the machine: three jobs at most.
cmake --build "$build" -j 3 --target pexum_bench_tree pexum_bench_profile pexum_bench_chooser \
  pexum_bench_copytree pexum_bench_seriescopy pexum_bench_start pexum_bench_priceimport pexum_bench_formulas pexum_bench_desktop \
  pexum_bench_create pexum_bench_outerframe \
  pexum_bench_catalogue pexum_app >/dev/null
export PEXUM_RESOURCES="$top/resources"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"

results="$work/results"
: >"$results"
failed=0
run() {
  local out
  if ! out="$("$@" --scale "$scale" --reps "$reps" 2>"$work/err")"; then failed=1; fi
  grep '^RESULT|' <<<"$out" >>"$results" || true
  if [ -s "$work/err" ]; then sed 's/^/  /' "$work/err" >&2; fi
}
run "$build/bench/pexum_bench_tree"
run "$build/bench/pexum_bench_profile"
run "$build/bench/pexum_bench_chooser"
run "$build/bench/pexum_bench_copytree"
run "$build/bench/pexum_bench_seriescopy"
run "$build/bench/pexum_bench_priceimport"
run "$build/bench/pexum_bench_start"
run "$build/bench/pexum_bench_formulas"
run "$build/bench/pexum_bench_create"
run "$build/bench/pexum_bench_outerframe"
# The offscreen desktop through a user's steps (each step's times on stderr): the demo
# catalogue, then the large one.
run "$build/bench/pexum_bench_desktop" --demo
run "$build/bench/pexum_bench_desktop"

# pexum --headless on the large catalogue: wall time and peak memory of the whole process.
"$build/bench/pexum_bench_catalogue" "$work/large.db" --scale "$scale"
times=()
mem=0
for _ in $(seq "$reps"); do
  /usr/bin/time -f '%e %M' -o "$work/time" "$build/host/pexum" --headless --database "$work/large.db" >/dev/null
  read -r secs kb <"$work/time"
  times+=("$secs")
  [ "$kb" -gt "$mem" ] && mem="$kb"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -g))
min_ms=$(awk -v s="${sorted[0]}" 'BEGIN { printf "%.0f", s * 1000 }')
med_ms=$(awk -v s="${sorted[$(( ${#sorted[@]} / 2 ))]}" 'BEGIN { printf "%.0f", s * 1000 }')
mem_mb=$(( mem / 1024 ))
verdict=PASS
if [ "$med_ms" -ge 1000 ] || [ "$mem_mb" -ge 300 ]; then verdict=FAIL; failed=1; fi
echo "RESULT|pexum --headless on the large catalogue (peak ${mem_mb} MB)|$min_ms|$med_ms|||||< 1000 ms, < 300 MB|$verdict" >>"$results"

echo
echo "scale $scale, $reps repetitions of each side (ms; ratio = system / bare)"
awk -F'|' '
  BEGIN { printf "%-78s %17s %17s %13s %-16s %s\n", "goal", "system min/med", "bare min/med", "ratio min/med", "limit", "" }
  { printf "%-78s %8s/%-8s %8s/%-8s %6s/%-6s %-16s %s\n", $2, $3, $4, $5, $6, $7, $8, $9, $10 }
' "$results"
exit "$failed"
