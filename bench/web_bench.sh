#!/usr/bin/env bash
# What a phone downloads for the browser build, and how soon it shows the
# game in headless Chromium. Run scripts/web.sh --build-only first.
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web/site
[ -f "$site/atelier.wasm" ] || { echo "no web build: run scripts/web.sh --build-only" >&2; exit 1; }
kib() { echo "$(( ($1 + 512) / 1024 )) KiB"; }
total=0
gzipped=0
printf '%-22s %12s %12s\n' file size gzip-9
for f in index.html manifest.webmanifest atelier.js atelier.wasm atelier.data icon-192.png icon-512.png; do
  size=$(stat -c %s "$site/$f")
  gz=$(gzip -9 -c "$site/$f" | wc -c)
  total=$((total + size))
  gzipped=$((gzipped + gz))
  printf '%-22s %12s %12s\n' "$f" "$(kib "$size")" "$(kib "$gz")"
done
printf '%-22s %12s %12s\n' total "$(kib "$total")" "$(kib "$gzipped")"
(cd web/test && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund >/dev/null; })
node web/test/first_frame.mjs "$site" "${1:-5}"
