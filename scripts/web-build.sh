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
  cmake --preset web >build/web-configure.log 2>&1 || { tail -30 build/web-configure.log >&2; exit 1; }
fi
cmake --build --preset web --target lacquer

# The baked art and sounds, made smaller for the download: pictures on 256-colour palettes
# where that keeps them close to the original (pngquant's quality floor; below it the file is
# kept as it is), sounds as IMA ADPCM (4 bits a sample, which SDL's WAV reader decodes). Only
# files changed since the last build are redone.
baked=build/dev/generated/resources
pack=build/web/pack
shrink() {  # PACK BAKED FILE
  local out=$1/$3 in=$2/$3
  mkdir -p "$(dirname "$out")"
  case $3 in
    *.png) pngquant --quality 70-95 --speed 3 --strip --force --output "$out" -- "$in" 2>/dev/null || cp "$in" "$out" ;;
    *.wav) sox "$in" -e ima-adpcm "$out" ;;
    *) cp "$in" "$out" ;;
  esac
}
export -f shrink
mkdir -p "$pack"
(cd "$pack" && find . -type f) | while read -r f; do [ -e "$baked/$f" ] || rm "$pack/$f"; done
(cd "$baked" && find . -type f) | while read -r f; do [ "$pack/$f" -nt "$baked/$f" ] || printf '%s\0' "$f"; done |
  xargs -0 -r -n 1 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" bash -c 'shrink "$@"' shrink "$pack" "$baked"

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
  "${preload[@]}" --preload "$pack@/lacquer/generated" --preload "$font@$font" \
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
