# Shared by the two set-up commands: install what is missing, configure and build.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

pexum_install_missing() {
  local missing=()
  for p in $(cat "$top/.ci/packages"); do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
}

# pexum_build FOLDER OPTIONS...: every option the caller depends on is given each time, so a
# cache left by an earlier configuration never decides what is built.
pexum_build() {
  local folder="$1"
  shift
  cmake -S "$top" -B "$folder" -G Ninja "$@"
  # A parallel level the user set (CMAKE_BUILD_PARALLEL_LEVEL, as CMake reads it) wins.
  cmake --build "$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# The build scripts/pexum.sh starts the editor from: without tests and benchmarks.
pexum_build_app() {
  pexum_build "$1" -DPEXUM_BUILD_TESTS=OFF -DPEXUM_BUILD_BENCH=OFF
}
