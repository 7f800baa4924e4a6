#!/usr/bin/env bash
# Sets up, builds, tests and runs Quorvale. Every command first installs the Debian packages the
# project needs, when they are missing.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format clang libclang-rt-14-dev python3)
# Only the web build needs these; dpkg-dev fetches the libraries' sources.
WEB_PACKAGES=(emscripten nodejs dpkg-dev)

usage() {
    cat <<'USAGE'
usage: ./quorvale.sh COMMAND [ARGS...]
  play [ARGS]        build the release preset and start the game (ARGS go to the game)
  test [CTEST ARGS]  build the debug preset (sanitizers on) and run every test; without
                     CTEST ARGS also build the fuzz preset and fuzz each target for 5 seconds
  tsan               build the tsan preset and run the tests of the threaded parts
  fuzz [SECONDS]     build the fuzz preset (clang) and run every fuzz target for SECONDS (60)
  bench [FILTER]     build the release preset and run the benchmarks
  headless [ARGS]    build release and run the game without a window, e.g. --frames 300
  soak [HOURS]       build the debug preset (sanitizers on) and let the scripted player play
                     headless for HOURS of game time (2); fails on a sanitizer report, a bot
                     error or objects or memory growing from round to round
  screenshot FILE    build release and write a headless screenshot of the start scene
  stall-check [SEEDS]
                     build release and play the long survival round for each seed (1-16, or
                     e.g. 1-64 or 3,7,11); fails when a wave makes no progress for 60 s
  replays            build release and replay every committed recording against its state hash
  record-replays [NAME...]
                     build release and record the committed replays anew (all, or those NAMEd in
                     tests/replays/runs.txt) with their new state hashes
  format             run clang-format over the sources
  check              fail on clang-format differences and on includes that break the layering
  web [--host ADDR] [--port N] [--no-serve]
                     build the game for the browser, with and without threads (libraries from
                     Debian's sources, cached in build/web-deps), and serve build/web/site on
                     127.0.0.1:8080
  web-check          build the web version and load it in headless Chromium as a phone
  web-bench [MONSTERS] [FRAMES]
                     build the web version and measure it in headless Chromium: download sizes,
                     time to the first frame, frame work on the level with MONSTERS (100) added
USAGE
}

ensure_packages() {
    install_missing "${PACKAGES[@]}"
}

# The browser's tools are big; what they only recommend stays out.
ensure_web_packages() {
    install_missing --no-install-recommends "$@"
}

# install_missing [APT OPTION...] PACKAGE...: installs those that are not installed yet.
install_missing() {
    local options=() missing=()
    while [ $# -gt 0 ] && [[ $1 == -* ]]; do
        options+=("$1")
        shift
    done
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "quorvale.sh: installing missing packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${options[@]}" "${missing[@]}"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo "$@"
    else
        echo "quorvale.sh: cannot install packages without root. Run:" >&2
        echo "  sudo $*" >&2
        exit 1
    fi
}

# apt-get source needs a deb-src entry; it is the machine's Debian entry with the type changed.
ensure_source_entries() {
    local entry=/etc/apt/sources.list.d/quorvale-sources.sources
    [ -e "$entry" ] && return 0
    grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
    [ -e /etc/apt/sources.list.d/debian.sources ] || {
        echo "quorvale.sh: no Debian sources entry to copy; add a deb-src line for apt-get source" >&2
        exit 1
    }
    echo "quorvale.sh: adding a deb-src entry for the libraries' sources"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$entry" >/dev/null
    as_root apt-get update -qq
}

# Builds the web version into build/web/site: the native baker for the assets, the libraries from
# Debian's sources (once), then the game.
build_web() {
    ensure_packages
    ensure_web_packages "${WEB_PACKAGES[@]}"
    compgen -G "build/web-deps/src/libsdl2-[0-9]*/" >/dev/null || ensure_source_entries
    build release --target quorvale_asset_baker
    tools/web/build_deps.sh st mt
    build web
    build web-threads
    node tools/web/finish_site.js build/web/site
}

# Debian's chromium and puppeteer-core from npm, which must never download a browser of its own.
ensure_browser_check() {
    # Debian's nodejs comes without npm; a node from elsewhere brings its own.
    command -v npm >/dev/null || ensure_web_packages npm
    ensure_web_packages chromium
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
}

# Debian's Box2D source, which the native presets build with the patches in third_party/box2d.
# Without a sources entry or a network it stays missing, and Debian's libbox2d-dev is used.
ensure_box2d_source() {
    local dir=build/box2d-src
    compgen -G "$dir/box2d-[0-9]*/" >/dev/null && return 0
    if ! (ensure_source_entries && mkdir -p "$dir.tmp" && cd "$dir.tmp" && apt-get source -qq box2d) ||
        ! compgen -G "$dir.tmp/box2d-[0-9]*/" >/dev/null; then
        echo "quorvale.sh: no Box2D source; building with Debian's libbox2d-dev (crowds step more slowly)" >&2
        rm -rf "$dir.tmp"
        return 0
    fi
    mv "$dir.tmp" "$dir"
}

build() {
    local preset=$1
    shift
    [[ $preset == web* ]] || ensure_box2d_source
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "$@"
}

# Runs every fuzz target at once for the given seconds from its committed corpus; what a target
# finds on the way stays under build/fuzz/run/. Fails when any target hits a fault.
run_fuzzers() {
    local seconds=$1 out=build/fuzz/run failed=0
    local names=() pids=()
    rm -rf "$out/crashes" "$out/logs"
    for dir in tests/fuzz/corpus/*/; do
        local name
        name=$(basename "$dir")
        mkdir -p "$out/corpus/$name" "$out/crashes/$name" "$out/logs"
        build/fuzz/tests/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=300 -rss_limit_mb=1536 \
            -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$out/crashes/$name/" \
            "$out/corpus/$name" "$dir" >"$out/logs/$name.log" 2>&1 &
        names+=("$name")
        pids+=($!)
    done
    for i in "${!names[@]}"; do
        local name=${names[$i]} result=ok runs
        wait "${pids[$i]}" || { result="FAULT, see $out/logs/$name.log"; failed=1; }
        runs=$(grep -ao 'number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' || echo '?')
        printf '%-20s %10s runs  %s\n' "$name" "$runs" "$result"
    done
    return $failed
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
play)
    ensure_packages
    build release --target quorvale
    exec build/release/app/quorvale "$@"
    ;;
headless)
    ensure_packages
    build release --target quorvale
    exec build/release/app/quorvale --headless "$@"
    ;;
screenshot)
    [ $# -ge 1 ] || { usage; exit 2; }
    ensure_packages
    build release --target quorvale
    out=$1
    shift
    exec build/release/app/quorvale --headless --frames 60 --screenshot "$out" "$@"
    ;;
test)
    ensure_packages
    build debug
    ctest --preset debug -j "$(nproc)" "$@"
    # The whole suite (no ctest arguments) also gives each fuzz target a few seconds.
    if [ $# -eq 0 ]; then
        build fuzz
        run_fuzzers 5
    fi
    ;;
fuzz)
    ensure_packages
    build fuzz
    run_fuzzers "${1:-60}"
    ;;
soak)
    ensure_packages
    build debug --target quorvale
    mkdir -p build/soak
    tools/soak/soak.py "${1:-2}" --binary build/debug/app/quorvale \
        --log "build/soak/soak-$(date -u +%Y%m%d-%H%M%S).log"
    ;;
tsan)
    ensure_packages
    build tsan
    ctest --preset tsan -j "$(nproc)" -R "${1:-Pathfinding|Thread|Worker}"
    ;;
bench)
    ensure_packages
    build release
    for b in build/release/bench/bench_*; do
        [ -x "$b" ] || continue
        echo "== $(basename "$b")"
        "$b" --benchmark_filter="${1:-.}"
    done
    ;;
stall-check)
    ensure_packages
    build release --target stall_check
    seeds=$(tools/seed_list.sh "${1:-1-16}")
    # One process per seed, as many at once as there are cores; every seed runs even after a stall.
    printf '%s\n' $seeds | xargs -P "$(nproc)" -n 1 build/release/tests/stall/stall_check
    ;;
replays)
    ensure_packages
    build release --target quorvale
    tests/replays/check_replays.sh build/release/app/quorvale tests/replays/*.qvrec
    ;;
record-replays)
    ensure_packages
    build release --target quorvale
    tests/replays/record_replays.sh build/release/app/quorvale "$@"
    ;;
format)
    git ls-files '*.h' '*.cpp' | xargs clang-format -i
    ;;
check)
    ensure_packages
    git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror
    cmake --preset debug >/dev/null
    tools/check_layers.sh build/debug/layers.txt
    echo "quorvale.sh: formatting and layering are clean"
    ;;
web)
    host=127.0.0.1 port=8080 serve=1
    while [ $# -gt 0 ]; do
        case "$1" in
        --host) host=${2:?--host needs an address}; shift 2 ;;
        --port) port=${2:?--port needs a number}; shift 2 ;;
        --no-serve) serve=0; shift ;;
        *) usage; exit 2 ;;
        esac
    done
    build_web
    if [ "$serve" -eq 1 ]; then
        exec node tools/web/serve.js build/web/site "$port" "$host"
    fi
    ;;
web-check)
    build_web
    ensure_browser_check
    node tests/web/phone_check.js build/web/site
    ;;
web-bench)
    build_web
    ensure_browser_check
    node tests/web/browser_figures.js build/web/site "${1:-100}" "${2:-600}"
    ;;
-h | --help | help)
    usage
    ;;
*)
    usage
    exit 2
    ;;
esac
