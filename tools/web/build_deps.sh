#!/usr/bin/env bash
# Builds the libraries of the web build for WebAssembly from Debian's sources, offline, into
# build/web-deps/<variant> (st: no threads, mt: -pthread). A library already installed there is
# not built again; delete its folder to rebuild it. Usage: build_deps.sh VARIANT...
set -euo pipefail
cd "$(dirname "$0")/../.."

[ $# -gt 0 ] || { echo "usage: build_deps.sh st|mt..." >&2; exit 2; }
root=$PWD/build/web-deps
src=$root/src
jobs=${QUORVALE_WEB_JOBS:-6}
export NODE_PATH=/usr/share/nodejs
export EM_CACHE=$root/em-cache

# The sources, once, through apt-get source from the deb-src entry that quorvale.sh adds.
fetch_sources() {
    mkdir -p "$src"
    local missing=()
    for package in libsdl2 libsdl2-mixer libsdl2-image box2d; do
        compgen -G "$src/$package-[0-9]*/" >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    (cd "$src" && apt-get source -qq "${missing[@]}")
}

# Emscripten's own cache is read-only; the build writes into a copy of it.
prepare_cache() {
    [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
}

# Box2D builds from a copy of its source with the patches in third_party/box2d.
source_dir() {
    if [ "$1" = box2d ]; then
        echo "$root/patched/box2d"
        return
    fi
    compgen -G "$src/$1-[0-9]*/" | head -n 1
}

patch_box2d() {
    third_party/box2d/patched_tree.sh "$(compgen -G "$src/box2d-[0-9]*/" | head -n 1)" "$root/patched/box2d"
}

# A variant's Box2D built before the patches changed is built again.
forget_stale_box2d() {
    local prefix=$root/$1 stamp=$root/$1/share/quorvale-box2d-patches
    cmp -s "$root/patched/box2d/.quorvale-patches" "$stamp" && return 0
    rm -rf "$root/work-$1/box2d" "$prefix/lib/libbox2d.a"
}

# build_library VARIANT NAME INSTALLED_FILE CMAKE_ARGS...
build_library() {
    local variant=$1 name=$2 marker=$3
    shift 3
    local prefix=$root/$variant work=$root/work-$variant flags=""
    [ "$variant" = mt ] && flags="-pthread"
    [ -e "$prefix/$marker" ] && return 0
    echo "build_deps: building $name ($variant)"
    mkdir -p "$work"
    emcmake cmake -S "$(source_dir "$name")" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
        "$@" >"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log"; return 1; }
    cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log"; return 1; }
    cmake --install "$work/$name" >>"$work/$name.log" 2>&1
}

build_variant() {
    local variant=$1 prefix=$root/$1 threads=OFF
    [ "$variant" = mt ] && threads=ON
    build_library "$variant" libsdl2 lib/libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_PTHREADS=$threads
    forget_stale_box2d "$variant"
    build_library "$variant" box2d lib/libbox2d.a -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
    mkdir -p "$prefix/share"
    cp "$root/patched/box2d/.quorvale-patches" "$prefix/share/quorvale-box2d-patches"
    build_library "$variant" libsdl2-mixer lib/libSDL2_mixer.a -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF
    # Its own stb decoder reads the baked PNG files, so neither libpng nor zlib is needed.
    build_library "$variant" libsdl2-image lib/libSDL2_image.a -DBUILD_SHARED_LIBS=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF
    # JSON is headers only: Debian's package is copied in, so the prefix holds every dependency.
    if [ ! -d "$prefix/share/cmake/nlohmann_json" ]; then
        mkdir -p "$prefix/include" "$prefix/share/cmake"
        cp -r /usr/include/nlohmann "$prefix/include/"
        cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    fi
    echo "build_deps: libraries ready in $prefix"
}

fetch_sources
patch_box2d
prepare_cache
# SDL's configure runs its checks one after another, so the variants build side by side.
pids=()
for variant in "$@"; do
    build_variant "$variant" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
