#!/usr/bin/env bash
# Nothing a run touches is lost: a replay that presses the level editor's save key changes no file
# of the game, and a screenshot or a recording that the disk cannot hold leaves the old file whole.
set -u
bin=$1
corpus=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Every file beside the binary (its data folder, whose Resources lead to the committed assets) and
# the baked assets of the build, with their checksums.
game_files() {
    local build
    build=$(dirname "$(dirname "$bin")")
    find -L "$(dirname "$bin")" "$build/assets" -path '*/CMakeFiles' -prune -o -type f -print0 |
        sort -z | xargs -0 sha256sum
}

# Replays that paint, save, clear, save and reload in the level and in the scenes built on it.
game_files >"$work/before"
for recording in "$corpus"/editor_save_*.rec; do
    name=$(basename "$recording" .rec)
    "$bin" --replay "$recording" >"$work/$name.1" 2>&1 || fail "$name: the replay failed"
    "$bin" --replay "$recording" >"$work/$name.2" 2>&1
    grep -q '^state hash: ' "$work/$name.1" && cmp -s "$work/$name.1" "$work/$name.2" ||
        fail "$name: two replays differ or print no hash"
    grep -q 'Not saved' "$work/$name.1" || fail "$name: the recording does not reach the save key"
done
game_files >"$work/after"
cmp -s "$work/before" "$work/after" || {
    fail "a replay changed the game's files:"
    diff "$work/before" "$work/after" | sed 's/^/    /'
}

# A replay draws its last frame for a screenshot, and ends in the same state as without one.
"$bin" --replay "$corpus/editor_save_Level.rec" --screenshot "$work/replayed.png" >"$work/shot.out" 2>&1 ||
    fail "a replay with a screenshot failed: $(cat "$work/shot.out")"
[ "$(grep '^state hash' "$work/shot.out")" = "$(grep '^state hash' "$work/editor_save_Level.1")" ] ||
    fail "the screenshot changed the replay's state"
head -c 8 "$work/replayed.png" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' ||
    fail "the replay's screenshot is no PNG"

# A disk that takes only 16 KiB more per file: the write fails part way, with the reason said, and
# the file written before stays as it was. A file-size limit stands in for a full disk because it
# needs no privileges; the write fails the same way (EFBIG instead of ENOSPC).
limited() { # limited ARGS...: the game under the limit, its output in $work/out
    (
        trap '' XFSZ
        ulimit -f 16
        exec "$bin" "$@"
    ) >"$work/out" 2>&1
}
whole_png() { # the last chunk of a whole PNG file is IEND
    tail -c 12 "$1" | od -An -c | tr -d ' \n' | grep -q 'IEND'
}

"$bin" --headless --frames 2 --size 64x64 --screenshot "$work/shot.png" >/dev/null 2>&1
cp "$work/shot.png" "$work/shot-before.png"
limited --headless --frames 2 --size 1280x720 --scene Level --screenshot "$work/shot.png"
status=$?
[ "$status" -eq 1 ] && grep -q "could not write the screenshot $work/shot.png" "$work/out" ||
    fail "a screenshot the disk cannot hold: wanted exit 1 and the reason, got $status: $(cat "$work/out")"
cmp -s "$work/shot.png" "$work/shot-before.png" && whole_png "$work/shot.png" ||
    fail "a screenshot the disk cannot hold changed the old one"
ls "$work"/*.tmp >/dev/null 2>&1 && fail "a failed screenshot left its temporary file"

"$bin" --headless --frames 2 --seed 3 --record "$work/run.qvrec" >"$work/first" 2>&1
cp "$work/run.qvrec" "$work/run-before.qvrec"
limited --headless --frames 3000 --seed 3 --record "$work/run.qvrec"
status=$?
[ "$status" -eq 1 ] && grep -q "cannot write $work/run.qvrec.tmp" "$work/out" ||
    fail "a recording the disk cannot hold: wanted exit 1 and the reason, got $status: $(cat "$work/out")"
cmp -s "$work/run.qvrec" "$work/run-before.qvrec" || fail "a recording the disk cannot hold changed the old one"
"$bin" --replay "$work/run.qvrec" >"$work/again" 2>&1
[ "$(grep '^state hash' "$work/again")" = "$(grep '^state hash' "$work/first")" ] ||
    fail "the old recording no longer replays to its hash"
ls "$work"/*.tmp >/dev/null 2>&1 && fail "a failed recording left its temporary file"

# What replaces a file by renaming must not rename over a device.
expect_refused() { # expect_refused PATTERN ARGS...
    local pattern=$1
    shift
    "$bin" "$@" >"$work/out" 2>&1
    local status=$?
    [ "$status" -eq 1 ] && grep -qE "$pattern" "$work/out" && [ "$(wc -l <"$work/out")" -eq 1 ] ||
        fail "quorvale $*: wanted exit 1 and one line matching $pattern, got $status: $(cat "$work/out")"
}
expect_refused "^quorvale: cannot write the recording /dev/null: it is not a file$" \
    --headless --frames 1 --record /dev/null
ln -s /dev/full "$work/full.png"
expect_refused "^quorvale: cannot write the screenshot $work/full.png: it is not a file$" \
    --headless --frames 1 --screenshot "$work/full.png"

[ "$failures" -eq 0 ] && echo "outputs: all cases passed"
exit "$failures"
