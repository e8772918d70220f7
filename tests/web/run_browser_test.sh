#!/usr/bin/env sh
# Runs the browser test of the web build (web/browser_test.mjs); exit 77 (skipped) when the web
# build, node, Chromium or playwright-core is missing. Usage: run_browser_test.sh ROOT DIST SIM
root="$1"
dist="$2"
sim="$3"
if ! command -v node >/dev/null 2>&1; then
  echo "SKIPPED: no node (apt-get install -y emscripten brings it)"
  exit 77
fi
# The screenshots of every screen shape, their contact sheet and the recorded runs stay in a
# temporary folder for a look after the run; the pictures in docs/ are refreshed by hand:
#   node web/browser_test.mjs --contact-sheet docs/web_viewports.png
shots="${TMPDIR:-/tmp}/brigade-web-test"
rm -rf "$shots"
exec node "$root/web/browser_test.mjs" --dist "$dist" --sim "$sim" --shots "$shots"
