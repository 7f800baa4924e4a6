#!/usr/bin/env bash
# Recordings and replays start from an empty store of their own: they neither read nor change the
# player's store or the development presets' one, and leave nothing in the temporary folder.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg" TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
stores=("$XDG_DATA_HOME/Quorvale/Quorvale/preferences.dat" "$XDG_DATA_HOME/Quorvale/debug/preferences.dat")
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

replay_hash() {
    "$bin" --replay "$1" 2>/dev/null | sed -n 's/^state hash: \([0-9a-f]*\)$/\1/p'
}

# The menu writes the store at once, and its welcome shows only while the store has not seen it.
for preset in release debug; do
    "$bin" --headless --frames 60 --seed 4 --scene Menu --preset $preset --record "$work/$preset.qvrec" \
        >/dev/null 2>&1 || fail "the $preset recording failed"
done
for store in "${stores[@]}"; do
    [ -e "$store" ] && fail "a recording wrote $store"
done
declare -A clean
for preset in release debug; do
    clean[$preset]=$(replay_hash "$work/$preset.qvrec")
    [ -n "${clean[$preset]}" ] || fail "the $preset replay printed no hash"
done

# Now the player and the developer have stores of their own.
"$bin" --headless --frames 60 --scene Menu >/dev/null 2>&1
"$bin" --headless --frames 60 --scene Menu --preset debug >/dev/null 2>&1
for i in "${!stores[@]}"; do
    [ -s "${stores[$i]}" ] || fail "no store at ${stores[$i]} to keep apart"
    cp "${stores[$i]}" "$work/before-$i"
done
for preset in release debug; do
    again=$(replay_hash "$work/$preset.qvrec")
    [ "$again" = "${clean[$preset]}" ] ||
        fail "the $preset replay hashed ${clean[$preset]} without stores and $again beside them"
done
for i in "${!stores[@]}"; do
    cmp -s "${stores[$i]}" "$work/before-$i" || fail "a replay changed ${stores[$i]}"
done
[ -z "$(ls -A "$TMPDIR")" ] || fail "runs left behind in the temporary folder: $(ls -A "$TMPDIR")"

"$bin" --headless --frames 1 --record "$work/other.qvrec" --data-dir "$work" >"$work/out" 2>&1
[ $? -eq 2 ] && grep -q 'empty store of their own' "$work/out" || fail "--data-dir with --record was not refused"

[ "$failures" -eq 0 ] && echo "fresh store: all cases passed"
exit "$failures"
