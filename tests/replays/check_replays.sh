#!/usr/bin/env bash
# Replays each committed recording given and compares the final state hash with the one committed
# beside it (NAME.qvrec, NAME.hash). Fails on the first difference of any of them.
# usage: check_replays.sh QUORVALE RECORDING.qvrec...
set -u
bin=$1
shift
export SDL_AUDIODRIVER=dummy
failures=0
for recording in "$@"; do
    name=$(basename "$recording" .qvrec)
    expected=$(cat "${recording%.qvrec}.hash" 2>/dev/null)
    output=$("$bin" --replay "$recording" </dev/null 2>&1)
    status=$?
    actual=$(sed -n 's/^state hash: \([0-9a-f]*\)$/\1/p' <<<"$output")
    if [ "$status" -eq 0 ] && [ -n "$expected" ] && [ "$actual" = "$expected" ]; then
        echo "replay $name: $actual"
        continue
    fi
    failures=$((failures + 1))
    echo "FAIL: replay $name (exit $status)"
    echo "    expected state hash: ${expected:-none committed}"
    echo "    actual state hash:   ${actual:-none printed}"
    if [ "$status" -ne 0 ] || [ -z "$actual" ]; then
        tail -n 20 <<<"$output" | sed 's/^/    /'
    fi
    echo "    When the game is meant to play differently now, record the replays anew:"
    echo "    ./quorvale.sh record-replays $name   (and commit tests/replays/)"
done
exit "$failures"
