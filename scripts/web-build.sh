#!/usr/bin/env bash
# Builds the browser version and writes its static site: index.html, page.js, lacquer.js,
# lacquer.wasm, content.js and content.data (the baked art, scenes, levels, sounds and the
# font, packed). Prints what the page downloads, raw and gzip-compressed as a server sends it,
# and writes the same figures to build/web/size.json.
# Usage: scripts/web-build.sh [SITE_DIR]   (default build/web/site)
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(realpath -m "${1:-build/web/site}")
export NODE_PATH=/usr/share/nodejs

scripts/web-packages.sh
scripts/setup.sh dev lq_content >/dev/null  # the content is baked natively, once for both builds
scripts/web-libs.sh
if [ ! -f build/web/build.ninja ]; then
  cmake --preset web >build/web-configure.log 2>&1 || { tail -30 build/web-configure.log; exit 1; }
fi
cmake --build --preset web --target lacquer

mkdir -p "$site"
cp src/app/web/index.html src/app/web/page.js build/web/src/lacquer.js build/web/src/lacquer.wasm "$site/"
# Everything the program reads at run time; the art's sources are baked into generated/.
font=/usr/share/fonts/truetype/comfortaa
preload=()
for dir in content/*/; do
  name=$(basename "$dir")
  [ "$name" = art ] || preload+=(--preload "$dir@/lacquer/content/$name")
done
python3 /usr/share/emscripten/tools/file_packager.py "$site/content.data" --js-output="$site/content.js" \
  "${preload[@]}" --preload "build/dev/generated/resources@/lacquer/generated" --preload "$font@$font" \
  2>/dev/null >/dev/null

raw=0 packed=0
for f in "$site"/*; do
  raw=$((raw + $(stat -c %s "$f")))
  packed=$((packed + $(gzip -9 -c "$f" | wc -c)))
done
levels=$(find build/dev/generated/resources -name '*.prefab' -path '*03 Level*' | wc -l)
printf '{"raw": %d, "gzip": %d, "levels": %d}\n' "$raw" "$packed" "$levels" >build/web/size.json
awk -v r="$raw" -v g="$packed" -v n="$levels" -v s="$site" \
  'BEGIN { printf "web: %s: the page downloads %.2f MB, %.2f MB gzip-compressed (%d levels)\n", s, r / 1e6, g / 1e6, n }'
