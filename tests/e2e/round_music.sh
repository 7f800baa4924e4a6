#!/usr/bin/env bash
# A round played in a window with SDL's disk audio driver: the sound device's own output, written
# to a file, must carry music through every second from the level's start to the hero's death, and
# fall silent after it. No hand is on the controls, so the monsters of a later wave end the round.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/round.raw" \
    timeout 300 "$bin" --preset debug --scene Level --wave 6 --seed 1 --frames 1800 >"$work/out" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the round exited $status:"
    tail -20 "$work/out" | sed 's/^/    /'
    exit 1
fi
exec /usr/bin/python3 "$(dirname "$0")/audible_seconds.py" "$work/round.raw"
