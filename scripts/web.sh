#!/usr/bin/env bash
# Builds Beauty Atelier for the browser (WebAssembly) and serves it on a local
# port. The C libraries the game links are built with Debian's emscripten from
# Debian's own source packages, at exactly the versions the native build uses,
# and cached: only the first build compiles them.
#
#   scripts/web.sh                 build, then serve on http://127.0.0.1:8080/
#   scripts/web.sh --build-only    build into build/web/site and stop
#   scripts/web.sh --port N        serve on another port
#   scripts/web.sh --test          build, then play the lipstick level by touch in
#                                  headless Chromium (web/test/play_in_browser.mjs)
#   scripts/web.sh --cached        succeed only if the libraries are already cached
#
# ATELIER_WEB_CACHE sets where the libraries are cached
# (default ~/.cache/beauty-atelier/web-deps).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

serve=1
browser_test=0
only_check_cache=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --test) serve=0; browser_test=1 ;;
    --cached) only_check_cache=1 ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

[ "$only_check_cache" -eq 1 ] || scripts/install-deps.sh
# Debian's node does not search Debian's node modules by itself; emcc's
# optimiser needs acorn from there.
export NODE_PATH=/usr/share/nodejs
cache="${ATELIER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/beauty-atelier/web-deps}"
prefix="$cache/prefix"
mkdir -p "$cache/src" "$cache/stamps" "$prefix"
jobs="${ATELIER_WEB_JOBS:-6}"

log() { echo "web.sh: $*" >&2; }

# The source package and version a native -dev package was built from, as
# source=version, so the web build links the very same library versions.
native_source() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# apt-get with a source list of its own, so the machine's apt setup is untouched.
own_apt() {
  apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$cache/apt/sources" \
    -o Dir::State::Lists="$cache/apt/lists" "$@"
}

prepare_apt() {
  [ -d "$cache/apt/lists/partial" ] && return
  mkdir -p "$cache/apt/sources" "$cache/apt/lists/partial"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$cache/apt/sources/debian.sources"
  own_apt update >/dev/null 2>&1
}

# Unpacks source=version into $cache/src and prints the folder.
unpacked_source() {
  local pkg=$1 dir="$cache/src/${1/=/-}"
  if [ ! -d "$dir" ]; then
    prepare_apt
    local tmp
    tmp=$(mktemp -d "$cache/src/.fetch.XXXXXX")
    (cd "$tmp" && own_apt source --download-only "$pkg" >/dev/null 2>&1 &&
      dpkg-source -x --no-check ./*.dsc unpacked >/dev/null)
    mv "$tmp/unpacked" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

# Builds one CMake library into the prefix unless its stamp says it is there.
cmake_library() {
  local dev=$1; shift
  local pkg stamp src
  pkg=$(native_source "$dev")
  stamp="$cache/stamps/$pkg"
  [ -f "$stamp" ] && return
  src=$(unpacked_source "$pkg")
  log "building $pkg (once; cached in $cache)"
  rm -rf "$src/web-build"
  emcmake cmake -S "$src" -B "$src/web-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$src/web-build.log" 2>&1 ||
    { log "configuring $pkg failed; see $src/web-build.log"; exit 1; }
  cmake --build "$src/web-build" -j "$jobs" >>"$src/web-build.log" 2>&1 &&
    cmake --install "$src/web-build" >>"$src/web-build.log" 2>&1 ||
    { log "building $pkg failed; see $src/web-build.log"; exit 1; }
  touch "$stamp"
}

# Debian's SQLite source has no amalgamation: make it with the host tools,
# then compile that one file for the browser.
sqlite_library() {
  local pkg stamp src
  pkg=$(native_source libsqlite3-dev)
  stamp="$cache/stamps/$pkg"
  [ -f "$stamp" ] && return
  src=$(unpacked_source "$pkg")
  log "building $pkg (once; cached in $cache)"
  mkdir -p "$src/amalgamation" "$prefix/include" "$prefix/lib"
  (cd "$src/amalgamation" && ../configure >/dev/null && make sqlite3.c >/dev/null) ||
    { log "making the SQLite amalgamation failed"; exit 1; }
  emcc -O2 -c "$src/amalgamation/sqlite3.c" -o "$src/amalgamation/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$src/amalgamation/sqlite3.o"
  cp "$src/amalgamation/sqlite3.h" "$src/amalgamation/sqlite3ext.h" "$prefix/include/"
  touch "$stamp"
}

# Header-only libraries come from the native -dev packages as they are.
header_libraries() {
  mkdir -p "$prefix/include"
  # Copied with their own dates, so a second build finds nothing changed.
  for dir in nlohmann glm CLI; do
    rm -rf "${prefix:?}/include/$dir"
    cp -a "/usr/include/$dir" "$prefix/include/$dir"
  done
}

build_libraries() {
  exec 9>"$cache/lock"
  flock 9
  cmake_library libsdl2-dev -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  cmake_library libfreetype-dev -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake_library libsdl2-image-dev -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  cmake_library libsdl2-ttf-dev -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  cmake_library libsdl2-mixer-dev -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_SAMPLES=OFF
  cmake_library libbox2d-dev -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
  sqlite_library
  header_libraries
  flock -u 9
}

# The game itself, from the same CMake project as the native build. Its
# build-time tools (sounds, icons) are compiled too and run under node; the
# default emulator line of emscripten's toolchain passes a flag node 20 refuses.
build_game() {
  local dir=build/web
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DATELIER_TESTS=OFF \
      -DATELIER_PCH=OFF -DATELIER_WEB_PREFIX="$prefix" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >"$cache/configure-game.log" 2>&1 ||
      { cat "$cache/configure-game.log" >&2; log "configuring the game failed"; exit 1; }
  fi
  cmake --build "$dir" -j "$jobs" || { log "building the game failed"; exit 1; }
}

libraries_cached() {
  local dev
  for dev in libsdl2-dev libfreetype-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
    libbox2d-dev libsqlite3-dev; do
    [ -f "$cache/stamps/$(native_source "$dev")" ] || return 1
  done
}

if [ "$only_check_cache" -eq 1 ]; then
  libraries_cached
  exit
fi
build_libraries
build_game
site="$root/build/web/site"
log "built $site"
if [ "$browser_test" -eq 1 ]; then
  # The test client comes from the npm registry, pinned by its lock file; it
  # drives the system's Chromium and never downloads a browser.
  (cd web/test && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund >/dev/null; })
  exec node web/test/play_in_browser.mjs --site "$site" --shots "$root/build/web/test-shots"
fi
[ "$serve" -eq 1 ] || exit 0
echo "Beauty Atelier is served at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
