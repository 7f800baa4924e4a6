#!/usr/bin/env bash
# Exit codes and messages of the binary, and a recording that replays to one hash every time.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() { # expect CODE PATTERN -- ARGS...
    local code=$1 pattern=$2
    shift 3
    "$bin" "$@" >"$work/out" 2>&1
    local got=$?
    if [ "$got" -ne "$code" ] || { [ -n "$pattern" ] && ! grep -qE "$pattern" "$work/out"; }; then
        echo "FAIL: quorvale $* exited $got (wanted $code) with:"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    fi
}

expect 0 '' -- --headless --frames 300
expect 0 '' -- --headless --frames 30 --preset debug --seed 7 --lang de --data-dir "$work/data"
expect 2 'unknown option: --bogus' -- --bogus
expect 2 'usage: quorvale' -- --bogus
expect 2 'unknown scene: Nowhere' -- --headless --frames 1 --scene Nowhere
expect 2 'frames' -- --headless --frames zero
expect 2 'unknown preset' -- --preset fast
expect 2 'unknown language' -- --lang fr
expect 2 'needs a value' -- --seed
expect 0 'usage: quorvale' -- --help

expect 0 '' -- --headless --frames 120 --seed 5 --record "$work/run.qvrec"
"$bin" --replay "$work/run.qvrec" >"$work/first" 2>&1
"$bin" --replay "$work/run.qvrec" >"$work/second" 2>&1
if ! grep -qE '^state hash: [0-9a-f]{16}$' "$work/first" || ! cmp -s "$work/first" "$work/second"; then
    echo "FAIL: two replays of one recording differ or print no hash:"
    cat "$work/first" "$work/second"
    failures=$((failures + 1))
fi
head -c 40 "$work/run.qvrec" >"$work/cut.qvrec"
expect 1 'cannot replay .*cut.qvrec: the recording is (damaged|cut short)' -- --replay "$work/cut.qvrec"
echo "not a recording" >"$work/text.qvrec"
expect 1 'not a Quorvale recording' -- --replay "$work/text.qvrec"
expect 2 'takes its scene' -- --replay "$work/run.qvrec" --seed 3

[ "$failures" -eq 0 ] && echo "command line: all cases passed"
exit "$failures"
