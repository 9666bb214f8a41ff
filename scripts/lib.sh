# Shared by scripts/run and scripts/test: installs what a fresh Debian 12 machine lacks, configures and builds.

PLOVIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PLOVIX_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev rapidjson-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libicu-dev
  clang-14 libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev fonts-dejavu-core fonts-droid-fallback fonts-nanum
  xvfb xauth xdotool
)

plovix_install_packages() {
  local missing=()
  for package in "${PLOVIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The sanitizer build: clang with AddressSanitizer + UndefinedBehaviorSanitizer, holding both the tests
# (scripts/test --sanitize) and the fuzz programs (scripts/fuzz).
PLOVIX_SANITIZE_DIR="$PLOVIX_ROOT/build-sanitize"
PLOVIX_SANITIZE_ARGS=(RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DPLOVIX_SANITIZER=address
                      -DPLOVIX_BUILD_FUZZERS=ON -DPLOVIX_BUILD_BENCHMARKS=OFF -DPLOVIX_DEBUG_CONSOLE=ON)

# plovix_build <build dir> <build type> [extra cmake arguments...] -- [targets...]
plovix_build() {
  local dir="$1" type="$2"
  shift 2
  local cmake_args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  cmake -S "$PLOVIX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${cmake_args[@]}" >/dev/null
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" --target "${targets[@]}"
  else
    cmake --build "$dir"
  fi
}
