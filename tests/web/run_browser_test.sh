#!/usr/bin/env sh
# Runs the browser test of the web build (web/browser_test.mjs); exit 77 (skipped) when the web
# build, node, Chromium or playwright-core is missing. Usage: run_browser_test.sh ROOT DIST
root="$1"
dist="$2"
if ! command -v node >/dev/null 2>&1; then
  echo "SKIPPED: no node (apt-get install -y emscripten brings it)"
  exit 77
fi
# The screenshot goes to a temporary folder; docs/web_screenshot.png is refreshed by hand:
#   node web/browser_test.mjs --screenshot docs/web_screenshot.png
shots=$(mktemp -d)
node "$root/web/browser_test.mjs" --dist "$dist" --screenshot "$shots/web_screenshot.png"
status=$?
rm -rf "$shots"
exit $status
