#!/usr/bin/env bash
# Exit codes and messages of the binary, and a recording that replays to one hash every time.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The player's own data directory, kept inside the test's.
export XDG_DATA_HOME="$work/xdg"
players="$XDG_DATA_HOME/Quorvale/Quorvale"
long_run=100000000 # frames enough that a run only ends soon when it stops before running

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect() { # expect CODE PATTERN -- ARGS...
    local code=$1 pattern=$2
    shift 3
    timeout 120 "$bin" "$@" >"$work/out" 2>&1
    local got=$?
    if [ "$got" -ne "$code" ] || { [ -n "$pattern" ] && ! grep -qE "$pattern" "$work/out"; }; then
        fail "quorvale $* exited $got (wanted $code) with:"
        sed 's/^/    /' "$work/out"
    fi
}

expect_one_line() { # a refusal is the reason alone, without the usage or a flood of warnings
    if [ "$(wc -l <"$work/out")" -ne 1 ]; then
        fail "wanted one line, got:"
        sed 's/^/    /' "$work/out"
    fi
}

expect 0 '' -- --headless --frames 300
expect 0 '' -- --headless --frames 30 --preset debug --seed 7 --lang de --data-dir "$work/data"
expect 2 'unknown option: --bogus' -- --bogus
expect 2 'usage: quorvale' -- --bogus
expect 2 'unknown scene: Nowhere' -- --headless --frames 1 --scene Nowhere
expect 2 'the scene Gallery needs a development preset \(--preset debug\)' -- --headless --frames 1 --scene Gallery
expect 0 '' -- --headless --frames 1 --scene Gallery --preset debug
expect 2 'frames' -- --headless --frames zero
expect 2 'unknown preset' -- --preset fast
expect 2 'unknown language' -- --lang fr
expect 2 'needs a value' -- --seed
expect 0 'usage: quorvale' -- --help
expect 0 '' -- --headless --frames 30 --safe-area 0,0,120,40
for bad in 10,20,30 10,20,30,40,50 -1,0,0,0 a,b,c,d 10,,30,40; do
    expect 2 "^quorvale: --safe-area needs LEFT,TOP,RIGHT,BOTTOM in pixels, not $bad$" -- --safe-area "$bad"
done

# An option given twice is refused rather than left to whichever comes last.
for twice in "--seed 1 --seed 2" "--headless --frames 1 --headless" "--lang en --frames 3 --lang de" "-h --help"; do
    # shellcheck disable=SC2086
    expect 2 "^quorvale: (--seed|--headless|--lang|--help) is given more than once$" -- $twice
    expect_one_line
done

# The measuring options: the first wave for the development presets, the start-up time for any.
expect 2 '^quorvale: --wave is for the development presets$' -- --headless --frames 1 --wave 20
expect 2 'needs a wave from 1 to 1000, not 0' -- --wave 0
expect 2 'cannot be recorded' -- --preset debug --wave 5 --headless --frames 1 --record "$work/w.qvrec"
expect 0 '^first frame: [0-9]+ ms after the process started$' -- --headless --frames 1 --startup-time
expect 0 '^first frame: [0-9]+ ms after the process started$' -- --headless --frames 3 --startup-time \
    --screenshot "$work/first.png"
[ -s "$work/first.png" ] || fail "a timed run with frames after the first wrote no screenshot"
expect 0 '' -- --headless --frames 30 --preset debug --scene Level --wave 20

# Files that cannot be read or written are refused before the run, with the reason.
mkdir "$work/folder"
touch "$work/file"
expect 1 "^quorvale: cannot replay $work/folder: it is not a file$" -- --replay "$work/folder"
expect_one_line
expect 1 "^quorvale: cannot replay $work/missing.qvrec: No such file or directory$" -- --replay "$work/missing.qvrec"
expect 1 "^quorvale: cannot use $work/file as the data directory: it is not a directory$" -- \
    --headless --frames 1 --data-dir "$work/file"
expect_one_line
expect 1 "^quorvale: cannot use $work/file/sub as the data directory: Not a directory$" -- \
    --headless --frames 1 --data-dir "$work/file/sub"
expect 1 "^quorvale: cannot write the recording $work/missing/run.qvrec: No such file or directory$" -- \
    --headless --frames $long_run --record "$work/missing/run.qvrec"
expect_one_line
expect 1 "^quorvale: cannot write the recording $work/folder: it is a directory$" -- \
    --headless --frames $long_run --record "$work/folder"
expect 1 "^quorvale: cannot write the screenshot $work/missing/shot.png: No such file or directory$" -- \
    --headless --frames $long_run --screenshot "$work/missing/shot.png"
expect_one_line
expect 2 'the screenshot is written as PNG: .*/shot.jpg needs the extension .png' -- \
    --headless --frames 1 --screenshot "$work/shot.jpg"
[ -e "$work/shot.jpg" ] && fail "a refused screenshot was written"
expect 0 '' -- --headless --frames 2 --screenshot "$work/shot.PNG"
[ -s "$work/shot.PNG" ] || fail "no screenshot written"
ls "$work/missing" >/dev/null 2>&1 && fail "a check left a directory behind"

# A development run keeps its data beside the player's and wipes only its own.
mkdir -p "$players"
echo "the player's progress" >"$players/preferences.dat"
cp "$players/preferences.dat" "$work/progress"
# The menu writes the store at once (its welcome is shown once).
expect 0 '' -- --headless --frames 30 --preset debug --scene Menu
expect 0 '' -- --headless --frames 30 --preset debug-on-device --scene Menu
cmp -s "$players/preferences.dat" "$work/progress" || fail "a development run changed the player's store"
[ -e "$players/preferences.dat.bak" ] && fail "a development run rotated the player's store"
[ -s "$XDG_DATA_HOME/Quorvale/debug/preferences.dat" ] || fail "a development run wrote no store of its own"

expect 0 '' -- --headless --frames 120 --seed 5 --record "$work/run.qvrec"
"$bin" --replay "$work/run.qvrec" >"$work/first" 2>&1
"$bin" --replay "$work/run.qvrec" >"$work/second" 2>&1
if ! grep -qE '^state hash: [0-9a-f]{16}$' "$work/first" || ! cmp -s "$work/first" "$work/second"; then
    fail "two replays of one recording differ or print no hash:"
    cat "$work/first" "$work/second"
fi
head -c 40 "$work/run.qvrec" >"$work/cut.qvrec"
expect 1 'cannot replay .*cut.qvrec: the recording is (damaged|cut short)' -- --replay "$work/cut.qvrec"
echo "not a recording" >"$work/text.qvrec"
expect 1 'not a Quorvale recording' -- --replay "$work/text.qvrec"
expect 2 'takes its scene' -- --replay "$work/run.qvrec" --seed 3

# A headless run stopped by a signal still saves its recording. Job control keeps SIGINT from being
# ignored by the background run.
set -m
for signal in INT TERM; do
    recording="$work/stopped-$signal.qvrec"
    "$bin" --headless --frames $long_run --seed 3 --record "$recording" >"$work/out" 2>&1 &
    pid=$!
    mask=$((1 << ($(kill -l "$signal") - 1)))
    for _ in $(seq 600); do
        caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
        [ -n "$caught" ] && [ $((0x$caught & mask)) -ne 0 ] && break
        sleep 0.05
    done
    kill -"$signal" "$pid"
    wait "$pid"
    code=$?
    [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: exited $code"
    expect 0 '^state hash: ' -- --replay "$recording"
done
set +m

[ "$failures" -eq 0 ] && echo "command line: all cases passed"
exit "$failures"
