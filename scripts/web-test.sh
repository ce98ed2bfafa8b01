#!/usr/bin/env bash
# The browser test: builds the site (scripts/web-build.sh), installs the test's driver from the
# npm registry into build/web-test once, and runs tests/web/browser_test.mjs in Debian's
# Chromium (never a browser of the driver's own). Writes build/web/measured.json and
# build/web/web-finished-hand.png; ends with "web: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web-packages.sh
mkdir -p build
scripts/web-build.sh >build/web-build.log 2>&1 || { tail -40 build/web-build.log; echo "web: 0 passed, 1 failed (the build)"; exit 1; }
grep '^web:' build/web-build.log
scripts/setup.sh dev lacquer >/dev/null

driver=build/web-test
if ! cmp -s tests/web/package.json "$driver/package.json" || [ ! -d "$driver/node_modules/playwright-core" ]; then
  mkdir -p "$driver"
  cp tests/web/package.json "$driver/"
  (cd "$driver" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
cp tests/web/browser_test.mjs "$driver/"
node "$driver/browser_test.mjs" "$PWD/build/web/site" "$PWD/build/dev/src/lacquer" "$PWD/build/web"
