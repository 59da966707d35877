# Shared steps of scripts/run and scripts/test. Source it; do not run it.
# Every step is safe to repeat: packages already present are not installed
# again and the build directory is reused.

VANTREL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VANTREL_BUILD="${VANTREL_BUILD:-$VANTREL_ROOT/build}"

vantrel_log() { printf '==> %s\n' "$*" >&2; }

vantrel_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages of scripts/packages.txt that are not installed yet.
vantrel_install_packages() {
  local wanted missing=()
  wanted=$(grep -vE '^\s*(#|$)' "$VANTREL_ROOT/scripts/packages.txt")
  for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  vantrel_log "installing: ${missing[*]}"
  # jackd2 asks about real-time priority unless told beforehand.
  echo 'jackd2 jackd/tweak_rt_limits boolean false' | vantrel_as_root debconf-set-selections 2>/dev/null || true
  vantrel_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  vantrel_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# How many compilers and test processes run at once; several work trees
# building side by side on one machine set it lower.
VANTREL_JOBS="${VANTREL_JOBS:-$(nproc)}"

# Configures (once) and builds the targets given, or everything. The build
# folder is configured the same way for both scripts (tests and benchmarks
# included), so that building only the program for scripts/run leaves what
# scripts/test built in place and up to date, and neither script
# reconfigures for the other.
vantrel_build() {
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    # Paths below the checkout are hashed relative to it, so a fresh clone
    # in another folder (CI, a second work tree) hits what an earlier build
    # of the same sources left in the cache. The compiler's working
    # directory (the build folder) stays out of the hash.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$VANTREL_ROOT}"
    export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    # Qt Test defines the test's source and build folders for QFINDTESTDATA,
    # which no test uses: left in the hash, they would make every Qt test
    # file miss in a fresh clone.
    export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:--DQT_TESTCASE_SOURCEDIR=* -DQT_TESTCASE_BUILDDIR=*}"
  fi
  # VANTREL_SANITIZE=1 configures a new build folder under AddressSanitizer
  # and UndefinedBehaviorSanitizer instead (README: "Sanitizers").
  local variant=(-DCMAKE_BUILD_TYPE="${VANTREL_BUILD_TYPE:-RelWithDebInfo}")
  if [ "${VANTREL_SANITIZE:-0}" = 1 ]; then
    variant=(-DVANTREL_SANITIZE=ON -DVANTREL_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")
  fi
  if [ ! -f "$VANTREL_BUILD/build.ninja" ]; then
    vantrel_log "configuring in $VANTREL_BUILD"
    cmake -S "$VANTREL_ROOT" -B "$VANTREL_BUILD" -G Ninja "${variant[@]}" "${launcher[@]}"
  fi
  local targets=()
  if [ $# -gt 0 ]; then
    vantrel_log "building $*"
    targets=(--target "$@")
  else
    vantrel_log "building"
  fi
  cmake --build "$VANTREL_BUILD" --parallel "$VANTREL_JOBS" "${targets[@]}"
}
