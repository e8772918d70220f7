# Installs the Debian packages Brigade needs, only those that are missing.
# Sourced by ./play and ./test. Runs apt-get update at most once, and only when something is
# missing; works as root or through sudo; safe to run again.

BRIGADE_BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config
  libglfw3-dev libgles-dev libegl-dev libopenal-dev libsqlite3-dev
  nlohmann-json3-dev libglm-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev)  # the release preset also builds tests and benchmarks
BRIGADE_TEST_PACKAGES=(xvfb xdotool python3 libgl1-mesa-dri)
BRIGADE_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)  # libFuzzer and the sanitizers; only tools/fuzz.sh installs them

brigade_missing_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

brigade_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "brigade: need root (or sudo) to run: $*" >&2
    return 1
  fi
}

# brigade_ensure_packages PKG... : installs what is missing or fails with a clear message.
brigade_ensure_packages() {
  local missing
  missing=$(brigade_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "brigade: installing missing packages: $missing"
  # One apt-get update per run of ./play or ./test, shared with the scripts they call.
  if [ -z "${BRIGADE_APT_UPDATED:-}" ]; then
    if ! brigade_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq; then
      echo "brigade: apt-get update failed; cannot install: $missing" >&2
      return 1
    fi
    export BRIGADE_APT_UPDATED=1
  fi
  # shellcheck disable=SC2086
  if ! brigade_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing; then
    echo "brigade: could not install: $missing" >&2
    return 1
  fi
  local still
  still=$(brigade_missing_packages "$@")
  if [ -n "$still" ]; then
    echo "brigade: packages still missing after install: $still" >&2
    return 1
  fi
}
