#!/usr/bin/env bash
# Builds and runs every benchmark and prints one table: goal -> times -> ratio -> pass/fail.
#   scripts/bench.sh [--scale F] [--reps N] [--lanes N]
# --scale multiplies the catalogue (1: 500 manufacturers x 20 profile groups x 20 series and
# 100,000 profiles in one group; 10: ten times that). Each goal runs both sides in turn, N times
# (default 9), and shows the fastest and the median run of each side and their ratios; a goal
# passes on its median. --lanes: how many heavy benchmarks run side by side, each on two cores
# of those the script may use (default: as many pairs as there are, at most 3; 1 runs them one
# after another). Exits non-zero when a goal fails.
source "$(dirname "$0")/common.sh"
build="${PEXUM_BUILD_DIR:-$top/build}"
scale=1
reps=9
lanes=
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale="$2"; shift 2 ;;
    --reps) reps="$2"; shift 2 ;;
    --lanes) lanes="$2"; shift 2 ;;
    *) echo "usage: scripts/bench.sh [--scale F] [--reps N] [--lanes N]" >&2; exit 2 ;;
  esac
done
pexum_install_missing
cmake -S "$top" -B "$build" -G Ninja -DPEXUM_BUILD_BENCH=ON >/dev/null
# Several builds share the machine: three jobs at most.
cmake --build "$build" -j 3 --target pexum_bench_tree pexum_bench_profile pexum_bench_chooser \
  pexum_bench_copytree pexum_bench_seriescopy pexum_bench_coatercopy pexum_bench_priceimport pexum_bench_formulas pexum_bench_glazing pexum_bench_desktop pexum_bench_longlist \
  pexum_bench_create pexum_bench_outerframe pexum_bench_compoundsash pexum_bench_sashtakeover pexum_bench_couplingtakeover pexum_bench_window pexum_bench_window_bare pexum_bench_headless_bare \
  pexum_bench_catalogue pexum_bench_finishes pexum_bench_bulkedit pexum_bench_comparison pexum_bench_printtextimport pexum_bench_exchange pexum_app >/dev/null
export PEXUM_RESOURCES="$top/resources"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
# A desktop session's own runtime folder (the private temporary folder lies below it), not the
# machine's shared /tmp with what other runs left there.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# Each catalogue size is generated once per run; the benchmarks that need it get a copy.
export PEXUM_BENCH_CACHE="$work/catalogues"

results="$work/results"
: >"$results"
failed=0
# The heavy rows (seconds per side at scale 10, each a ratio of two sides) run side by side in
# lanes of two cores each: every program on cores of its own, with its own folders. Rows that
# hold an absolute limit or measure a latency run afterwards, alone.
mapfile -t cpus < <(awk '/^Cpus_allowed_list/ {
  n = split($2, part, ","); for (i = 1; i <= n; i++) { split(part[i], r, "-"); if (r[2] == "") r[2] = r[1]; for (c = r[1]; c <= r[2]; c++) print c } }' /proc/self/status)
if [ -z "$lanes" ]; then lanes=3; fi
# Two cores a lane, out of those this script may use.
[ "$lanes" -gt $(( ${#cpus[@]} / 2 )) ] && lanes=$(( ${#cpus[@]} / 2 ))
[ "$lanes" -lt 1 ] && lanes=1
# In the table's order; NAME PROGRAM ARGUMENTS...
rows=(
  "tree pexum_bench_tree" "profile pexum_bench_profile" "chooser pexum_bench_chooser" "copytree pexum_bench_copytree"
  "seriescopy pexum_bench_seriescopy" "coatercopy pexum_bench_coatercopy" "priceimport pexum_bench_priceimport"
  "formulas pexum_bench_formulas" "glazing pexum_bench_glazing" "create pexum_bench_create"
  "outerframe pexum_bench_outerframe" "compoundsash pexum_bench_compoundsash" "sashtakeover pexum_bench_sashtakeover"
  "couplingtakeover pexum_bench_couplingtakeover" "finishes pexum_bench_finishes" "bulkedit pexum_bench_bulkedit"
  "printtextimport pexum_bench_printtextimport" "comparison pexum_bench_comparison"
  # The JSON export and import of the whole catalogue, each run a process: their peaks.
  "exchange pexum_bench_exchange"
  # The offscreen desktop through a user's steps (each step's times on stderr): the demo
  # catalogue, then the large one.
  "desktop-demo pexum_bench_desktop --demo" "desktop pexum_bench_desktop"
  # The window's longest stall while a data package of the large catalogue is installed into it.
  "desktop-install pexum_bench_desktop --install"
  # A click on the tree's node of a long list: its first rows, and the whole list, against
  # the list filled at once.
  "longlist pexum_bench_longlist"
  # The program's first window, each start a process of its own, beside a bare Qt program.
  "window pexum_bench_window"
)
# The lanes take the heavy rows longest first (seconds of a run at scale 10), so they end
# together. The rest run alone afterwards, in the table's order: the latency rows, and the rows
# whose ratio moved beyond the spread of runs one after another when they ran beside others
# (docs/benchmarks.md).
heavy=(exchange formulas priceimport printtextimport couplingtakeover sashtakeover create coatercopy)
alone=(tree profile chooser copytree seriescopy glazing outerframe compoundsash finishes bulkedit comparison
  desktop-demo desktop desktop-install longlist window)
command_of() { local r; for r in "${rows[@]}"; do [ "${r%% *}" = "$1" ] && { echo "${r#* }"; return; }; done; }
# run NAME [CORES]: one program with folders of its own; its RESULT lines, exit code and
# seconds kept under its name, its errors on stderr when it ends.
run() {
  local name="$1" cores="${2:-}" dir="$work/run/$1" t0=$SECONDS rc=0 cmd
  read -r -a cmd <<<"$(command_of "$name")"
  mkdir -p "$dir/data" "$dir/config" "$dir/tmp"
  mkdir -m 0700 "$dir/runtime"
  local pin=(); [ -n "$cores" ] && pin=(taskset -c "$cores")
  XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" TMPDIR="$dir/tmp" \
    "${pin[@]}" "$build/bench/${cmd[0]}" "${cmd[@]:1}" --scale "$scale" --reps "$reps" >"$dir/out" 2>"$dir/err" || rc=$?
  grep '^RESULT|' "$dir/out" >"$dir/results" || true
  echo "$rc" >"$dir/rc"
  echo "$(( SECONDS - t0 ))" >"$dir/seconds"
  if [ -s "$dir/err" ]; then flock "$work/stderr.lock" sed 's/^/  /' "$dir/err" >&2; fi
  rm -rf "$dir/data" "$dir/config" "$dir/tmp" "$dir/runtime"
}
queue="$work/queue"
printf '%s\n' "${heavy[@]}" >"$queue"
# next: the first name left in the queue, taken off it.
next() { flock "$queue.lock" sh -c 'head -n 1 "$1"; sed -i 1d "$1"' sh "$queue"; }
lane() {
  local cores="$1" name
  while name="$(next)" && [ -n "$name" ]; do
    run "$name" "$cores"
    [ -z "$cores" ] || echo "$name" >>"$work/lane-$cores"
  done
}
if [ "$lanes" -le 1 ]; then
  lane ""
else
  for ((l = 0; l < lanes; l++)); do lane "${cpus[2 * l]},${cpus[2 * l + 1]}" & done
  wait
fi
for name in "${alone[@]}"; do run "$name"; done
for r in "${rows[@]}"; do
  name="${r%% *}"
  if [ ! -s "$work/run/$name/rc" ]; then echo "  ${r#* } did not run" >&2; failed=1; continue; fi
  cat "$work/run/$name/results" >>"$results"
  [ "$(cat "$work/run/$name/rc")" = 0 ] || failed=1
done
# Seconds of each program and where it ran, to balance the lanes by.
for r in "${rows[@]}"; do
  name="${r%% *}" where=alone
  for f in "$work"/lane-*; do [ -e "$f" ] && grep -qx "$name" "$f" && where="cores ${f##*/lane-}"; done
  [ -s "$work/run/$name/seconds" ] && echo "  $name: $(cat "$work/run/$name/seconds") s ($where)" >&2
done

# pexum --headless on the large catalogue beside the bare read of what it prints, in turn, the
# order turned round every repetition: wall time and peak memory of each process.
"$build/bench/pexum_bench_catalogue" "$work/large.db" --scale "$scale"
# The first start walks the file and closes it cleanly: the timed starts are second starts.
"$build/host/pexum" --headless --database "$work/large.db" >"$work/print.txt"
sys_t=(); bare_t=(); sys_mem=0; bare_mem=0
# Wall time in seconds (to the microsecond) and peak memory in KB of one run; its print into
# the file named first.
measure() {
  local out="$1" t0=$EPOCHREALTIME t1 kb
  shift
  /usr/bin/time -f '%M' -o "$work/time" "$@" >"$out"
  t1=$EPOCHREALTIME
  read -r kb <"$work/time"
  awk -v a="$t0" -v b="$t1" -v k="$kb" 'BEGIN { printf "%.6f %d\n", b - a, k }'
}
for i in $(seq "$reps"); do
  for side in $( [ $((i % 2)) -eq 1 ] && echo "headless bare" || echo "bare headless"); do
    if [ "$side" = headless ]; then
      read -r secs kb < <(measure "$work/print-headless.txt" "$build/host/pexum" --headless --database "$work/large.db")
    else
      read -r secs kb < <(measure "$work/print-bare.txt" "$build/bench/pexum_bench_headless_bare" "$work/large.db")
    fi
    if [ "$side" = headless ]; then sys_t+=("$secs"); [ "$kb" -gt "$sys_mem" ] && sys_mem="$kb"
    else bare_t+=("$secs"); [ "$kb" -gt "$bare_mem" ] && bare_mem="$kb"; fi
  done
done
stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f\n", v[1] * 1000, m * 1000 }'; }
read -r s_min s_med < <(stats "${sys_t[@]}")
read -r b_min b_med < <(stats "${bare_t[@]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
r_min=$(ratio "$s_min" "$b_min"); r_med=$(ratio "$s_med" "$b_med")
mem_mb=$(( sys_mem / 1024 )); bare_mb=$(( bare_mem / 1024 ))
verdict=PASS
if awk -v r="$r_med" 'BEGIN { exit !(r > 3.0) }' || [ "$mem_mb" -ge 300 ]; then verdict=FAIL; failed=1; fi
# Both sides must print the same: a bare side that prints less compares different work.
same=identical
if ! diff -u "$work/print-headless.txt" "$work/print-bare.txt" >"$work/print.diff"; then
  same=differ; verdict=FAIL; failed=1
  head -20 "$work/print.diff" | sed 's/^/  /' >&2
fi
echo "RESULT|pexum --headless on the large catalogue (peak ${mem_mb} MB; bare ${bare_mb} MB; prints ${same}) / bare read and print|$s_min|$s_med|$b_min|$b_med|$r_min|$r_med|<= 3.0x, < 300 MB|$verdict" >>"$results"

echo
echo "scale $scale, $reps repetitions of each side (ms; ratio = system / bare)"
awk -F'|' '
  BEGIN { printf "%-78s %17s %17s %13s %-16s %s\n", "goal", "system min/med", "bare min/med", "ratio min/med", "limit", "" }
  { printf "%-78s %8s/%-8s %8s/%-8s %6s/%-6s %-16s %s\n", $2, $3, $4, $5, $6, $7, $8, $9, $10 }
' "$results"
exit "$failed"
