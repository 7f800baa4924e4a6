#!/usr/bin/env bash
# The scripted player on the real binary: it plays rounds to their end and back to the menu, buys
# what the coins pay for, stops on a screen it does not know, and repeats a run from its seeds.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The development preset keeps its store under the data home; this one is the test's.
export XDG_DATA_HOME="$work/xdg"

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

play() { # play NAME ARGS...: runs the bot headless, stdout to NAME.out and stderr to NAME.err
    local name=$1
    shift
    timeout 300 "$bin" --preset debug --headless --bot "$@" >"$work/$name.out" 2>"$work/$name.err"
}

show() {
    sed 's/^/    /' "$work/$1.out" "$work/$1.err" | tail -30
}

round_line='^bot round [0-9]+: hero [A-Z]+, map [A-Z]+, waves [0-9]+, score [0-9]+, coins [0-9]+, objects [0-9]+, memory [0-9]+$'

# A few rounds, after a first visit of the menu with every dialog and a row of purchases.
play long --seed 5 --bot-seed 2 --frames 13000
status=$?
rounds=$(grep -cE "$round_line" "$work/long.out")
if [ "$status" -ne 0 ]; then
    fail "the bot's run exited $status:"
    show long
fi
if [ "$rounds" -lt 2 ]; then
    fail "wanted at least 2 finished rounds, got $rounds:"
    show long
fi
if grep '^bot round' "$work/long.out" | grep -vqE "$round_line"; then
    fail "a round line is not in the agreed form:"
    show long
fi
# Every round ends in the game-over dialog and leads back to the menu.
for n in $(seq 1 "$rounds"); do
    grep -qE "^bot round $n: " "$work/long.out" || fail "round $n has no line"
    if ! grep -A3 -E "^bot round $n: " "$work/long.out" | grep -qE "^bot menu $n: objects [0-9]+, memory [0-9]+, heap [0-9]+$"; then
        fail "round $n did not come back to the menu:"
        show long
    fi
done
grep -qE '^bot purchase 1: coins [0-9]+$' "$work/long.out" || {
    fail "the bot bought nothing although the preset's coins pay for everything:"
    show long
}
if grep -E '^\[(warning|error)\]' "$work/long.err" | grep -vqE 'Ads: Unsupported platform|menu_text_map_description_'; then
    fail "the run logged a warning the game does not give by design:"
    show long
fi

# The same seeds give the same run; another bot seed another one.
play again --seed 5 --bot-seed 2 --frames 13000
strip() { grep -E '^bot (round|purchase)' "$work/$1.out" | sed 's/, memory [0-9]*$//'; }
if [ "$(strip long)" != "$(strip again)" ]; then
    fail "the same seeds played different runs:"
    diff <(strip long) <(strip again) | sed 's/^/    /'
fi

# A screen it does not know ends the run with what it saw, instead of hanging a soak.
play gallery --scene Gallery --frames 100000
status=$?
if [ "$status" -ne 1 ] || ! grep -q 'the bot stopped: a scene the bot does not know (scene Gallery' "$work/gallery.err"; then
    fail "an unknown scene: wanted exit 1 and the scene named, got $status:"
    show gallery
fi

# Refused command lines.
refused() { # refused PATTERN ARGS...
    local pattern=$1
    shift
    "$bin" "$@" >"$work/refused.out" 2>&1
    local got=$?
    if [ "$got" -ne 2 ] || ! grep -qE "$pattern" "$work/refused.out"; then
        fail "quorvale $* exited $got (wanted 2 and '$pattern'):"
        sed 's/^/    /' "$work/refused.out"
    fi
}
refused '^quorvale: --bot is for the development presets$' --headless --bot --frames 10
refused '^quorvale: --bot-seed needs --bot$' --preset debug --headless --frames 10 --bot-seed 3
refused '^quorvale: --bot-seed needs a whole number, not x$' --preset debug --headless --bot --bot-seed x
touch "$work/some.qvrec"
refused '^quorvale: --bot does not play a replay' --bot --replay "$work/some.qvrec"

[ "$failures" -eq 0 ] && echo "bot: all passed"
exit $((failures > 0))
