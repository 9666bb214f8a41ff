# Shared by the scripts and CI: installs what a fresh Debian 12 machine lacks, configures, builds and tests.

PLOVIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PLOVIX_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev rapidjson-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libicu-dev
  clang-14 libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev libpixman-1-dev fonts-dejavu-core fonts-droid-fallback fonts-nanum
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

# The three build trees every test runs in: "normal" (build/, GCC), "sanitize" (the sanitizer build above)
# and "tsan" (build-tsan/, clang, under ThreadSanitizer; clang compiles the test programs in a third less
# time than GCC). plovix_tree <kind> names the tree's folder and build arguments in PLOVIX_TREE_DIR and
# PLOVIX_TREE_ARGS.
plovix_tree() {
  case "$1" in
    normal) PLOVIX_TREE_DIR="$PLOVIX_ROOT/build" PLOVIX_TREE_ARGS=(RelWithDebInfo) ;;
    sanitize) PLOVIX_TREE_DIR="$PLOVIX_SANITIZE_DIR" PLOVIX_TREE_ARGS=("${PLOVIX_SANITIZE_ARGS[@]}") ;;
    tsan) PLOVIX_TREE_DIR="$PLOVIX_ROOT/build-tsan"
      PLOVIX_TREE_ARGS=(RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DPLOVIX_SANITIZER=thread
                        -DPLOVIX_BUILD_BENCHMARKS=OFF) ;;
    *) echo "no build tree '$1'" >&2; return 2 ;;
  esac
}

plovix_build_tree() {
  plovix_tree "$1"
  plovix_build "$PLOVIX_TREE_DIR" "${PLOVIX_TREE_ARGS[@]}"
}

# Every test of a built tree. Two tests a core: each test is a process of its own, and they spend about
# half their time starting and waiting on their local servers and timers (the normal tree's tests on 3
# cores: 137 s one a core, 84 s two).
plovix_test_tree() (
  plovix_tree "$1"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PLOVIX_ROOT/scripts/lsan.supp"
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PLOVIX_ROOT/scripts/tsan.supp"
  plovix_timed "tests ${PLOVIX_TREE_DIR##*/}" ctest --test-dir "$PLOVIX_TREE_DIR" --output-on-failure -j "$((2 * $(nproc)))"
)

# Parallel build jobs: one per core, fewer where memory is short (a sanitized test file takes up to
# about 1 GiB to compile or link); a container's memory limit counts as the machine's memory.
plovix_build_jobs() {
  local available limit per_job=$((1536 * 1024)) jobs
  available="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)"
  limit="$(cat /sys/fs/cgroup/memory.max 2>/dev/null || echo max)"
  [ "$limit" != max ] && [ $((limit / 1024)) -lt "$available" ] && available=$((limit / 1024))
  jobs=$((available / per_job))
  [ "$jobs" -gt "$(nproc)" ] && jobs="$(nproc)"
  [ "$jobs" -lt 1 ] && jobs=1
  echo "$jobs"
}

# plovix_build <build dir> <build type> [extra cmake arguments...] -- [targets...]
# A compiler killed for memory leaves no message; the build is tried once more with half the jobs, so
# such a kill costs time, not the run (a real error fails again).
plovix_build() {
  local dir="$1" type="$2"
  shift 2
  local cmake_args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  plovix_timed "configure ${dir##*/}" cmake -S "$PLOVIX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    "${cmake_args[@]}" >/dev/null
  local build=(cmake --build "$dir") jobs
  [ ${#targets[@]} -gt 0 ] && build+=(--target "${targets[@]}")
  jobs="$(plovix_build_jobs)"
  plovix_timed "build ${dir##*/} ($jobs jobs)" "${build[@]}" --parallel "$jobs" && return 0
  echo "Build failed with $jobs jobs; trying once more with $(((jobs + 1) / 2))" >&2
  plovix_timed "build ${dir##*/} again" "${build[@]}" --parallel $(((jobs + 1) / 2))
}

# plovix_timed <label> <command...>: runs the command and says on stderr how long it took.
plovix_timed() {
  local label="$1" start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "[time] $label: $((SECONDS - start)) s" >&2
  return "$status"
}
