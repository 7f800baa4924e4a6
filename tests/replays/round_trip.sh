#!/usr/bin/env bash
# A recorded run and its replay end in the same state, whatever the run's screen, language, hero
# and preset: the recording keeps all that the run depends on.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
failures=0

runs=(
    "--preset debug --bot --bot-seed 2 --seed 3 --frames 1500"
    "--preset debug --bot --bot-seed 2 --seed 3 --frames 1500 --size 960x540 --safe-area 40,0,60,20"
    "--preset debug-on-device --bot --bot-seed 5 --seed 1 --frames 1500 --lang de --hero LEON"
    "--scene Menu --seed 9 --frames 300"
)
for args in "${runs[@]}"; do
    # shellcheck disable=SC2086 # the arguments are words of the list
    recorded=$("$bin" --headless $args --record "$work/run.qvrec" </dev/null 2>"$work/log" |
        sed -n 's/^state hash: //p')
    replayed=$("$bin" --replay "$work/run.qvrec" </dev/null 2>>"$work/log" | sed -n 's/^state hash: //p')
    if [ -z "$recorded" ] || [ "$recorded" != "$replayed" ]; then
        echo "FAIL: quorvale $args ended in ${recorded:-no hash}, its replay in ${replayed:-no hash}"
        sed 's/^/    /' "$work/log"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] && echo "round trip: all cases passed"
exit "$failures"
