#!/usr/bin/env bash
# Start-up of the release build: from the start of the process (as the kernel records it) to the
# end of the splash's first frame, drawn, as `--startup-time` prints it. RUNS runs each, headless
# with the frame drawn in software, and in a window on a virtual X display when Xvfb is there.
# Prints every run and the median.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/quorvale}
runs=${2:-11}
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT
# Without a sound card SDL would wait for one; the dummy driver opens at once.
export SDL_AUDIODRIVER=dummy

times() {
    for _ in $(seq "$runs"); do
        "$bin" --startup-time --data-dir "$work/data" "$@" | sed -n 's/^first frame: \([0-9]*\) ms.*/\1/p'
    done
}

report() { # report WHAT TIMES...
    local what=$1
    shift
    local median
    median=$(printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    echo "$what: $* ms; median $median ms"
}

mkdir -p "$work/data"
# shellcheck disable=SC2046
report "headless, drawn in software" $(times --headless --frames 1 --screenshot "$work/first.png")
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(cat "$work/display")"
    # shellcheck disable=SC2046
    report "in a window on Xvfb" $(times --frames 1)
fi
