#!/usr/bin/python3
"""Runs the scripted player for a span of game time on a sanitizer build and judges the run.

The verdict fails on a sanitizer report, on the bot ending with an error, on a run without a
finished round, and on an object count or a memory figure whose floor rises in every stretch of
the run. A leak rises steadily; caches and the sanitizer's quarantine fill in the warm-up and
settle, and a rise after the biggest round so far is put down to that round, so none of them
can rise in every stretch.
"""

import argparse
import collections
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

FRAMES_PER_SECOND = 60
WARM_UP_ROUNDS = 3
MIN_SEGMENTS = 5
MAX_SEGMENTS = 8
MIN_ROUNDS_PER_SEGMENT = 3

ROUND_LINE = re.compile(
    r"bot round (?P<round>\d+): hero (?P<hero>\S+), map (?P<map>\S+), waves (?P<waves>\d+), "
    r"score (?P<score>\d+), coins (?P<coins>\d+), objects (?P<objects>\d+), memory (?P<memory>\d+)")
MENU_LINE = re.compile(r"bot menu (?P<round>\d+): objects (?P<objects>\d+), memory (?P<memory>\d+)"
                       r"(, heap (?P<heap>\d+))?")
SANITIZER_LINE = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (AddressSanitizer|LeakSanitizer|"
    r"UndefinedBehaviorSanitizer)|runtime error: |WARNING: AddressSanitizer")


class Figures:
    """What the run printed: its round lines, its menu lines and its sanitizer lines."""

    def __init__(self):
        self.rounds = []
        self.menus = []
        self.sanitizer_lines = []
        self.last_lines = collections.deque(maxlen=10)

    def read(self, line):
        self.last_lines.append(line.rstrip("\n"))
        found = ROUND_LINE.search(line)
        if found:
            self.rounds.append({k: (v if k in ("hero", "map") else int(v))
                                for k, v in found.groupdict().items()})
            return
        found = MENU_LINE.search(line)
        if found:
            self.menus.append({k: int(v) for k, v in found.groupdict().items() if v is not None})
            return
        if SANITIZER_LINE.search(line):
            self.sanitizer_lines.append(line.rstrip("\n"))


def warm_up(count):
    """Values left out at the start: the caches fill and the sanitizer's quarantine, a quarter of
    a gigabyte, fills over the first rounds."""
    return max(WARM_UP_ROUNDS, count // 4)


def segment_floors(series):
    """The lowest value of each stretch of the series after its warm-up, or None when the series
    is too short to have enough stretches to judge by."""
    judged = series[warm_up(len(series)):]
    segments = min(MAX_SEGMENTS, len(judged) // MIN_ROUNDS_PER_SEGMENT)
    if segments < MIN_SEGMENTS:
        return None
    floors = []
    for i in range(segments):
        start = i * len(judged) // segments
        end = (i + 1) * len(judged) // segments
        floors.append(min(judged[start:end]))
    return floors


def grows(floors):
    """A figure grows when its floor is higher in every stretch than in the one before. A series
    without that trend does so by chance at most once in 5! = 120 runs."""
    return floors is not None and all(b > a for a, b in zip(floors, floors[1:]))


def record_rounds(rounds):
    """Whether each round was the biggest so far: the highest wave, or the most objects at game
    over on its map. Pools and the allocator keep what the biggest round needed."""
    records, highest_wave, most_objects = [], 0, {}
    for r in rounds:
        records.append(r["waves"] > highest_wave or r["objects"] > most_objects.get(r["map"], 0))
        highest_wave = max(highest_wave, r["waves"])
        most_objects[r["map"]] = max(most_objects.get(r["map"], 0), r["objects"])
    return records


def net_of_records(values, after_record):
    """The series without the rises into a value taken after a record round, which a bigger round
    explains; a leak rises after ordinary rounds too."""
    net, explained = [], 0
    for i, value in enumerate(values):
        if i > 0 and after_record[i] and value > values[i - 1]:
            explained += value - values[i - 1]
        net.append(value - explained)
    return net


def judge(figures, exit_status, peak_rss_kb=None):
    """Prints the figures and the verdict; returns the reasons to fail (none when it passed)."""
    failures = []
    rounds = figures.rounds
    print(f"soak: rounds played: {len(rounds)}")
    if not rounds:
        failures.append("no round finished")
    else:
        objects = [r["objects"] for r in rounds]
        memory = [r["memory"] for r in rounds]
        waves = [r["waves"] for r in rounds]
        print(f"soak: objects at game over: peak {max(objects)}, final {objects[-1]}")
        print(f"soak: memory at game over: peak {max(memory)} KB, final {memory[-1]} KB")
        print(f"soak: waves reached: lowest {min(waves)}, highest {max(waves)}")
    if peak_rss_kb is not None:
        print(f"soak: peak resident memory of the process: {peak_rss_kb} KB")
    if figures.menus:
        menu_objects = [m["objects"] for m in figures.menus]
        print(f"soak: objects at the menu: lowest {min(menu_objects)}, highest {max(menu_objects)}, "
              f"final {menu_objects[-1]}")
    # The menu is the same scene after every round; the game-over count depends on the map.
    record_of_round = dict(zip((r["round"] for r in rounds), record_rounds(rounds)))
    if figures.menus:
        after_record = [record_of_round.get(m["round"], False) for m in figures.menus]
        series = {"objects at the menu": [m["objects"] for m in figures.menus],
                  "memory at the menu, net of record rounds (KB)":
                      net_of_records([m["memory"] for m in figures.menus], after_record)}
        if all("heap" in m for m in figures.menus):
            series["heap in use at the menu, net of record rounds (KB)"] = net_of_records(
                [m["heap"] for m in figures.menus], after_record)
    else:
        series = {f"objects at game over on {name}": [r["objects"] for r in rounds if r["map"] == name]
                  for name in sorted({r["map"] for r in rounds})}
        series["memory at game over, net of record rounds (KB)"] = net_of_records(
            [r["memory"] for r in rounds], record_rounds(rounds))
    for name, values in series.items():
        floors = segment_floors(values)
        if floors is None:
            print(f"soak: {name}: {len(values)} values, too few to judge growth (needs "
                  f"{MIN_SEGMENTS * MIN_ROUNDS_PER_SEGMENT} after a warm-up of a quarter, at least "
                  f"{WARM_UP_ROUNDS})")
            continue
        verdict = "grows" if grows(floors) else "steady"
        print(f"soak: {name}: floors of {len(floors)} stretches after {warm_up(len(values))} "
              f"warm-up values: {floors}: {verdict}")
        if grows(floors):
            failures.append(f"{name} grows: {floors}")
    if figures.sanitizer_lines:
        print(f"soak: sanitizer reports: {len(figures.sanitizer_lines)} lines, the first:")
        for line in figures.sanitizer_lines[:5]:
            print(f"    {line}")
        failures.append("a sanitizer report")
    else:
        print("soak: sanitizer reports: none")
    if exit_status is None:
        print("soak: the game's exit status: not known (judged from a log)")
    else:
        print(f"soak: the game's exit status: {exit_status}")
    if exit_status:
        failures.append(f"the game ended with status {exit_status}")
        print("soak: its last lines:")
        for line in figures.last_lines:
            print(f"    {line}")
    print("soak: " + ("FAILED: " + "; ".join(failures) if failures else "passed"))
    return failures


def run(binary, frames, log_path, seed, bot_seed):
    """Runs the bot headless for `frames` frames, copying its output to the log; returns the
    figures, the exit status and the peak resident memory in KB."""
    figures = Figures()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=1:" + os.environ.get("ASAN_OPTIONS", ""),
               UBSAN_OPTIONS="print_stacktrace=1:" + os.environ.get("UBSAN_OPTIONS", ""))
    started = time.monotonic()
    print(f"soak: {frames} frames, {frames / FRAMES_PER_SECOND / 3600:.2f} h of game time at "
          f"{FRAMES_PER_SECOND} frames a second", flush=True)
    with tempfile.TemporaryDirectory(prefix="quorvale_soak_") as data, open(log_path, "w") as log:
        command = [binary, "--preset", "debug", "--bot", "--bot-seed", str(bot_seed),
                   "--seed", str(seed), "--headless", "--frames", str(frames), "--data-dir", data]
        log.write(" ".join(command) + "\n")
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                env=env, text=True, errors="replace")
        # A stopped soak still lets the game finish its frame and report its leaks.
        signal.signal(signal.SIGTERM, lambda *_: game.terminate())
        signal.signal(signal.SIGINT, lambda *_: game.terminate())
        for line in game.stdout:
            log.write(line)
            log.flush()
            figures.read(line)
            if ROUND_LINE.search(line):
                print(f"soak: {line.strip()} ({(time.monotonic() - started) / 60:.1f} min)",
                      flush=True)
        status = game.wait()
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    print(f"soak: ran {(time.monotonic() - started) / 60:.1f} min; its output is in {log_path}")
    return figures, status, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("hours", nargs="?", type=float, default=2.0, help="game time (2)")
    parser.add_argument("--binary", help="the game built with sanitizers")
    parser.add_argument("--log", help="where the game's output goes")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--bot-seed", type=int, default=1)
    parser.add_argument("--judge", metavar="LOG",
                        help="judge the output of an earlier run instead of running")
    args = parser.parse_args()
    if args.judge:
        figures = Figures()
        with open(args.judge, errors="replace") as log:
            for line in log:
                figures.read(line)
        return 1 if judge(figures, None) else 0
    if not args.binary or not args.log:
        parser.error("a run needs --binary and --log")
    frames = round(args.hours * 3600 * FRAMES_PER_SECOND)
    if frames < 1:
        parser.error("HOURS must come to at least one frame")
    figures, status, peak = run(args.binary, frames, args.log, args.seed, args.bot_seed)
    return 1 if judge(figures, status, peak) else 0


if __name__ == "__main__":
    sys.exit(main())
