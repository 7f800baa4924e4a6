#!/usr/bin/env bash
# Records the committed replays anew from the runs listed in runs.txt (all, or the NAMEs given) and
# writes each one's final state hash beside it, once the replay of the new recording has ended in
# the state the run ended in.
# usage: record_replays.sh QUORVALE [NAME...]
set -euo pipefail
bin=$1
shift
dir=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=0
while read -r name args; do
    [[ -z $name || $name == \#* ]] && continue
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    found=$((found + 1))
    recording="$dir/$name.qvrec"
    # shellcheck disable=SC2086 # the arguments are words of the list
    if ! "$bin" --headless $args --record "$recording" </dev/null >"$work/out" 2>"$work/log"; then
        echo "record-replays: the run of $name failed:" >&2
        tail -n 20 "$work/log" >&2
        exit 1
    fi
    # What the run played, as the scripted player tells it.
    grep -v '^state hash: ' "$work/out" | sed 's/^/    /'
    recorded=$(sed -n 's/^state hash: \([0-9a-f]*\)$/\1/p' "$work/out")
    hash=$("$bin" --replay "$recording" </dev/null 2>/dev/null | sed -n 's/^state hash: \([0-9a-f]*\)$/\1/p')
    if [ -z "$hash" ] || [ "$hash" != "$recorded" ]; then
        echo "record-replays: the run of $name ended in ${recorded:-no state hash}, its replay in ${hash:-none}" >&2
        exit 1
    fi
    echo "$hash" >"$dir/$name.hash"
    echo "recorded $name: $(($(stat -c %s "$recording") / 1024)) KiB, state hash $hash"
done <"$dir/runs.txt"
[ "$found" -gt 0 ] || { echo "record-replays: no run named $* in $dir/runs.txt" >&2; exit 1; }
