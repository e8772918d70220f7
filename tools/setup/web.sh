#!/usr/bin/env bash
# The browser build of Brigade: set-up, build and a local server. Called by ./play --web.
#   tools/setup/web.sh [serve] [--port N] [--local]
#                                          installs emscripten if missing, builds the web preset
#                                          (build/web/dist) and serves it on this machine's
#                                          addresses (127.0.0.1 only with --local), printing them
#   tools/setup/web.sh build               installs emscripten (and the Closure compiler, npm) if
#                                          missing and builds only
#   tools/setup/web.sh test-deps           installs what the browser test needs: chromium, npm
#                                          and playwright-core in web/node_modules (no browser
#                                          download: the test drives the system's chromium)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/packages.sh

BRIGADE_WEB_PACKAGES=(emscripten python3 python3-fonttools brotli fonts-dejavu-core)
BRIGADE_WEB_TEST_PACKAGES=(chromium)

# npm packages of web/package.json into web/node_modules: the build's Closure compiler and the
# browser test's playwright-core (no browser download: the test drives the system's chromium).
brigade_web_node_modules() {
  # Some machines have npm inside their nodejs package; Debian's own npm package only when none.
  command -v npm >/dev/null 2>&1 || brigade_ensure_packages npm
  echo "brigade: installing web/package.json's packages into web/node_modules"
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error)
}

brigade_web_build() {
  brigade_ensure_packages "${BRIGADE_BUILD_PACKAGES[@]}" "${BRIGADE_WEB_PACKAGES[@]}"
  [ -x web/node_modules/.bin/google-closure-compiler ] || brigade_web_node_modules
  # emscripten's JavaScript tools look for their modules here (the preset sets it as well).
  export NODE_PATH=/usr/share/nodejs
  cmake --preset web >/dev/null
  cmake --build --preset web -j "${BRIGADE_JOBS:-$(nproc)}"
  # The build prints this when it relinks; print it on every run so the figure is always seen.
  python3 web/dist_size.py build/web/dist --not-initial icons/ | tail -n 1
}

brigade_web_test_deps() {
  brigade_ensure_packages "${BRIGADE_WEB_TEST_PACKAGES[@]}"
  [ -f web/node_modules/playwright-core/package.json ] || brigade_web_node_modules
}

# Serves the build on every address of this machine (a phone on the same network reaches it),
# or on 127.0.0.1 only with --local, and prints each address. Only this static folder is served,
# compressed as a site's server would (web/serve_dist.py).
brigade_web_serve() {
  local port=8000 bind=0.0.0.0
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) port="${2:?--port needs a number}"; shift 2 ;;
      --local) bind=127.0.0.1; shift ;;
      *) echo "tools/setup/web.sh: unknown option '$1'" >&2; exit 2 ;;
    esac
  done
  source tools/setup/addresses.sh
  echo "brigade: serving the browser game (Ctrl+C stops the server) on"
  echo "  http://127.0.0.1:${port}/      this machine: plays, installs to the home screen and plays offline"
  if [ "$bind" = 0.0.0.0 ]; then
    local address
    for address in $(brigade_network_addresses); do
      echo "  http://${address}:${port}/   a phone on the same network: plays (installing needs https)"
    done
  fi
  # Each file goes out as its brotli or gzip copy (web/precompress.py made them) to browsers that take it.
  exec python3 web/serve_dist.py build/web/dist --port "$port" --bind "$bind"
}

case "${1:-serve}" in
  build) brigade_web_build ;;
  test-deps) brigade_web_test_deps ;;
  serve) shift || true; brigade_web_build; brigade_web_serve "$@" ;;
  --port|--local) brigade_web_build; brigade_web_serve "$@" ;;
  *) echo "usage: tools/setup/web.sh [serve [--port N] [--local] | build | test-deps]" >&2; exit 2 ;;
esac
