#!/usr/bin/env bash
# Installs a built tree into a staging folder and checks the installed game:
# it validates its scenes and plays a short script from there (finding its
# assets beside its binary, not in the source tree), and its desktop entry
# and AppStream metadata pass the validators made for them.
# Usage: scripts/check-install.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$build/stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
share="$stage/share"

"$stage/bin/atelier" --check-scenes >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$stage/bin/atelier" --headless --data-dir "$data" --scene Consent \
  --script "$share/beauty-atelier/assets/scripts/smoke.jsonl"

for f in "$share/applications/beauty-atelier.desktop" \
         "$share/metainfo/io.github.beauty_atelier.BeautyAtelier.metainfo.xml" \
         "$share/icons/hicolor/scalable/apps/beauty-atelier.svg" \
         "$share/icons/hicolor/256x256/apps/beauty-atelier.png"; do
  [ -s "$f" ] || { echo "check-install: $f was not installed" >&2; exit 1; }
done
desktop-file-validate "$share/applications/beauty-atelier.desktop"
appstreamcli validate --no-net --explain \
  "$share/metainfo/io.github.beauty_atelier.BeautyAtelier.metainfo.xml" >/dev/null
echo "installed tree checked: $stage"
