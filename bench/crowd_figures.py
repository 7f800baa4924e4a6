#!/usr/bin/env python3
"""Runs bench_game's crowd cases and prints, per size, the medians of the bare world, the crowd
back to back and paced, their ratios to the bare world, and the growth exponent of each between
successive sizes (1 is linear, 2 quadratic).

Usage: bench/crowd_figures.py [BINARY] [REPETITIONS] [-- EXTRA BENCHMARK ARGS]
"""
import json
import math
import statistics
import subprocess
import sys

CASES = ("BM_BareBox2DChase", "BM_CrowdFrame", "BM_CrowdFramePaced")


def run(binary, repetitions, extra):
    out = subprocess.run(
        [binary, "--benchmark_filter=Crowd|Chase", f"--benchmark_repetitions={repetitions}",
         "--benchmark_format=json", *extra],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for row in json.loads(out)["benchmarks"]:
        if row.get("run_type") != "iteration":
            continue
        case, size = row["run_name"].split("/")[:2]
        times.setdefault((case, int(size)), []).append(row["real_time"])
    return {key: statistics.median(values) for key, values in times.items()}


def exponent(small, large, size_small, size_large):
    return math.log(large / small) / math.log(size_large / size_small)


def main():
    args = sys.argv[1:]
    extra = []
    if "--" in args:
        extra = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    binary = args[0] if args else "build/release/bench/bench_game"
    repetitions = int(args[1]) if len(args) > 1 else 3
    medians = run(binary, repetitions, extra)
    sizes = sorted({size for _, size in medians})
    print("| monsters | bare | crowd back to back | ratio | growth | crowd paced | ratio | growth |")
    print("|---|---|---|---|---|---|---|---|")
    previous = None
    for size in sizes:
        bare, crowd, paced = (medians.get((case, size)) for case in CASES)
        cells = [f"{size:,}", f"{bare:.0f} us", f"{crowd:.0f} us", f"{crowd / bare:.2f}"]
        cells.append(f"{exponent(previous[1], crowd, previous[0], size):.2f}" if previous else "")
        if paced is None:
            cells += ["", "", ""]
        else:
            cells += [f"{paced:.0f} us", f"{paced / bare:.2f}"]
            cells.append(f"{exponent(previous[2], paced, previous[0], size):.2f}"
                         if previous and previous[2] else "")
        print("| " + " | ".join(cells) + " |")
        previous = (size, crowd, paced)


if __name__ == "__main__":
    main()
