#!/usr/bin/env bash
# Builds the libraries the program links for WebAssembly, from Debian's own source packages,
# into build/web-libs/prefix (static libraries, headers, CMake and pkg-config files). Each
# library is built once: its stamp in build/web-libs/stamps names the Debian version it came
# from and a hash of its recipe below, and a later run with the same ones does nothing.
# Usage: scripts/web-libs.sh   (scripts/setup.sh web calls it)
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/web-libs
prefix=$root/prefix
mkdir -p "$root/src" "$root/obj" "$root/stamps" "$prefix"
export NODE_PATH=/usr/share/nodejs
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}  # a shared machine sets it lower

# Source packages in build order, with the options each needs for a static browser build.
libs=(zlib libpng1.6 pixman box2d nlohmann-json3 cli11 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-mixer)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt source needs deb-src lines; a fresh Debian 12 has only binary ones.
ensure_sources() {
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  echo "web-libs: adding Debian source package entries"
  # The main archive's stanzas only: security mirrors often carry no sources.
  awk -v RS= -v ORS='\n\n' '!/security/ { sub(/Types: deb/, "Types: deb-src"); print }' \
    /etc/apt/sources.list.d/debian.sources | $sudo tee /etc/apt/sources.list.d/lacquer-deb-src.sources >/dev/null
  $sudo apt-get update -qq
}

version_of() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }

# Unpacks the source package into build/web-libs/src/NAME and prints that folder.
unpack() {
  local name=$1 dir=$root/src/$1
  if [ ! -d "$dir" ]; then
    local tmp
    tmp=$(mktemp -d "$root/src/.get-XXXXXX")
    (cd "$tmp" && apt-get source -qq --download-only --only-source "$name" >"$tmp.log" 2>&1) || true
    # Some mirrors lack a package's Debian diff; the upstream tarball alone then serves.
    if ! (cd "$tmp" && dpkg-source -x ./*.dsc >>"$tmp.log" 2>&1) &&
       ! (cd "$tmp" && tar -xf ./*.orig.tar.* >>"$tmp.log" 2>&1); then
      echo "web-libs: cannot fetch the source of $name:" >&2
      tail -3 "$tmp.log" >&2
      return 1
    fi
    mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

cmake_lib() {
  local src=$1; shift
  local out=$root/obj/$(basename "$src")
  rm -rf "$out"
  emcmake cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$out.log" 2>&1 ||
    { tail -30 "$out.log" >&2; return 1; }
  cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 && cmake --install "$out" >>"$out.log" 2>&1 ||
    { tail -30 "$out.log" >&2; return 1; }
}

build_zlib() {
  (cd "$1" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)
}
build_libpng1.6() {
  cmake_lib "$1" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
}
# pixman's SSE2 code runs on WebAssembly SIMD through Emscripten's SSE2 headers (about three
# times the speed of its plain C on the game's scaled pictures). The browser has no CPU to
# ask for its features, so pixman-x86.c is told SSE2 is there; the MMX header pixman's
# configure check includes is an empty one.
build_pixman() {
  local shim=$root/shim
  mkdir -p "$shim" && : >"$shim/mmintrin.h"
  grep -q __EMSCRIPTEN__ "$1/pixman/pixman-x86.c" || {
    sed -i '/#include "pixman-private.h"/a \
#ifdef __EMSCRIPTEN__\
pixman_implementation_t *\
_pixman_x86_get_implementations (pixman_implementation_t *imp)\
{\
    return _pixman_implementation_create_sse2 (imp);\
}\
#else' "$1/pixman/pixman-x86.c" && echo '#endif' >>"$1/pixman/pixman-x86.c"
  }
  (cd "$1" && { [ ! -f Makefile ] || make distclean >/dev/null 2>&1 || true; } &&
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
    --disable-openmp --disable-gtk --disable-libpng --disable-mmx --enable-sse2 --disable-ssse3 \
    --disable-vmx --disable-arm-simd --disable-arm-neon --disable-mips-dspr2 --disable-gcc-inline-asm \
    CFLAGS="-O3 -msimd128 -msse2 -I$shim" >/dev/null &&
    emmake make -j "$jobs" -C pixman >/dev/null && emmake make -C pixman install >/dev/null &&
    emmake make install-pkgconfigDATA >/dev/null)
}
build_box2d() { cmake_lib "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF; }
build_nlohmann-json3() { cmake_lib "$1" -DJSON_BuildTests=OFF; }
build_cli11() { cmake_lib "$1" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF; }
build_freetype() {
  cmake_lib "$1" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
}
build_harfbuzz() {
  cmake_lib "$1" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF
}
build_libsdl2() {
  cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
build_libsdl2-ttf() {
  cmake_lib "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}
build_libsdl2-mixer() {
  cmake_lib "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_OGG=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
}

ensure_sources
for lib in "${libs[@]}"; do
  # The Debian version and this script's recipe for it: a changed recipe builds it again.
  version="$(version_of "$lib") $(declare -f "build_$lib" | md5sum | cut -c1-12)"
  stamp=$root/stamps/$lib
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && continue
  echo "web-libs: building $lib $version for the browser"
  start=$SECONDS
  src=$(unpack "$lib") || exit 1
  "build_$lib" "$src" || { echo "web-libs: $lib failed" >&2; exit 1; }
  echo "$version" >"$stamp"
  echo "web-libs: $lib done in $((SECONDS - start)) s"
done
