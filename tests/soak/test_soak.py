"""The soak's verdict: growth found on made-up series, sanitizer reports found in output, and a
whole log judged through the command line."""

import contextlib
import io
import os
import random
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "soak", "soak.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import soak  # noqa: E402


def round_line(n, objects, memory, waves=5, map_name="GRASSLAND"):
    return (f"bot round {n}: hero KNIGHT, map {map_name}, waves {waves}, score {100 * n}, "
            f"coins {n}, objects {objects}, memory {memory}")


def pages(kb):
    """Resident memory as the system reports it: whole 4 KiB pages."""
    return int(kb) // 4 * 4


def quiet_judge(figures, status):
    with contextlib.redirect_stdout(io.StringIO()):
        return soak.judge(figures, status)


class GrowthTest(unittest.TestCase):
    def test_series(self):
        noise = random.Random(7)
        cases = {
            # name: (series, grows)
            "flat": ([500] * 60, False),
            "a leak of 1 KB a round, in pages": ([pages(200000 + r) for r in range(60)], True),
            "an object a round under noise of 3": (
                [400 + r + noise.randint(-3, 3) for r in range(60)], True),
            "caches that step up now and then and settle": (
                [200000 + 132 * (r > 10) + 1024 * (r > 25) + 64 * (r > 40) for r in range(60)], False),
            "the quarantine filling over the first fifth": (
                [pages(150000 + 250000 * min(r, 12) / 12) for r in range(60)], False),
            "bigger rounds now and then": ([300 + noise.choice([0, 0, 0, 80]) for _ in range(60)], False),
            "one high round at the end": ([300] * 59 + [900], False),
            "falling": ([1000 - r for r in range(60)], False),
        }
        for name, (series, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(soak.grows(soak.segment_floors(series)), expected)

    def test_stationary_noise_rarely_passes_for_growth(self):
        noise = random.Random(11)
        false_alarms = sum(soak.grows(soak.segment_floors([noise.gauss(500, 30) for _ in range(60)]))
                           for _ in range(2000))
        self.assertLess(false_alarms, 2000 / 120 * 2)

    def test_too_short_a_series_is_not_judged(self):
        self.assertIsNone(soak.segment_floors(list(range(18))))
        self.assertEqual(soak.segment_floors(list(range(19))), [4, 7, 10, 13, 16])
        self.assertFalse(soak.grows(None))


class OutputTest(unittest.TestCase):
    def test_sanitizer_reports_are_found_and_other_lines_are_not(self):
        lines = {
            "==123==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020": True,
            "==123==ERROR: LeakSanitizer: detected memory leaks": True,
            "game/level/Tile.cpp:40:12: runtime error: signed integer overflow": True,
            "SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior Tile.cpp:40:12": True,
            "quorvale: bot: error in the log: cannot open Sounds/sword": False,
            round_line(1, 300, 90000): False,
        }
        for line, is_report in lines.items():
            with self.subTest(line):
                figures = soak.Figures()
                figures.read(line + "\n")
                self.assertEqual(bool(figures.sanitizer_lines), is_report)

    def test_round_and_menu_lines_are_read(self):
        figures = soak.Figures()
        figures.read(round_line(3, 412, 81234, waves=9) + "\n")
        figures.read("bot menu 3: objects 120, memory 80000\n")
        figures.read("bot menu 4: objects 121, memory 80004, heap 20480\n")
        self.assertEqual(figures.rounds, [{"round": 3, "hero": "KNIGHT", "map": "GRASSLAND", "waves": 9,
                                           "score": 300, "coins": 3, "objects": 412, "memory": 81234}])
        self.assertEqual(figures.menus, [{"round": 3, "objects": 120, "memory": 80000},
                                         {"round": 4, "objects": 121, "memory": 80004, "heap": 20480}])

    def test_verdict(self):
        def figures(lines):
            f = soak.Figures()
            for line in lines:
                f.read(line + "\n")
            return f

        steady = [round_line(r, 300 + r % 4, 90000) for r in range(1, 40)]
        leaking_menu = steady + [f"bot menu {r}: objects {100 + r}, memory 90000" for r in range(40)]
        # Resident memory swinging as under the sanitizers, while the heap in use creeps up.
        leaking_heap = steady + [f"bot menu {r}: objects 100, memory {600000 + (r * 7919) % 200000}, "
                                 f"heap {pages(30000 + 2.5 * r)}" for r in range(80)]
        # A stronger hero reaches a higher wave every fifth round, and the allocator keeps what
        # that round needed; a leak rises after the other rounds too.
        bigger_rounds = [round_line(r, 300, 90000 + 100 * (r // 5), waves=3 + r // 5) for r in range(1, 60)]
        bigger_and_leaking = [round_line(r, 300, 90000 + 100 * (r // 5) + 8 * r, waves=3 + r // 5)
                              for r in range(1, 60)]
        # The small map's floor would hide the big map's leak in one series.
        one_map_leaking = [round_line(r, 1400 + r, 90000, map_name="GRASSLAND") if r % 2 else
                           round_line(r, 380, 90000, map_name="TEST") for r in range(1, 60)]
        cases = {
            # name: (lines, exit status, the failures' first words)
            "clean": (steady, 0, []),
            "no round": (["bot: splash"], 0, ["no round finished"]),
            "an error exit": (steady, 1, ["the game ended with status 1"]),
            "a report": (steady + ["==9==ERROR: LeakSanitizer: detected memory leaks"], 0,
                         ["a sanitizer report"]),
            "objects growing at the menu": (leaking_menu, 0, ["objects at the menu grows"]),
            "the heap growing at the menu": (leaking_heap, 0, ["heap in use at the menu, net of record rounds (KB) grows"]),
            "memory rising after bigger rounds": (bigger_rounds, 0, []),
            "memory rising after bigger rounds and others": (
                bigger_and_leaking, 0, ["memory at game over, net of record rounds (KB) grows"]),
            "objects growing on one map": (one_map_leaking, 0, ["objects at game over on GRASSLAND grows"]),
        }
        for name, (lines, status, expected) in cases.items():
            with self.subTest(name):
                failures = quiet_judge(figures(lines), status)
                self.assertEqual([f[:len(e)] for f, e in zip(failures, expected)], expected)
                self.assertEqual(len(failures), len(expected))


class CommandLineTest(unittest.TestCase):
    def judge_log(self, lines):
        with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False) as log:
            log.write("\n".join(lines) + "\n")
        try:
            return subprocess.run([sys.executable, SCRIPT, "--judge", log.name], capture_output=True,
                                  text=True)
        finally:
            os.unlink(log.name)

    def test_a_log_is_judged_with_its_figures(self):
        clean = self.judge_log([round_line(r, 300, 90000 + 4 * (r < 5)) for r in range(1, 30)])
        self.assertEqual(clean.returncode, 0, clean.stdout)
        self.assertIn("rounds played: 29", clean.stdout)
        self.assertIn("peak 90004 KB, final 90000 KB", clean.stdout)
        self.assertIn("steady", clean.stdout)
        leaking = self.judge_log([round_line(r, 300, 90000 + 4 * r) for r in range(1, 30)])
        self.assertEqual(leaking.returncode, 1, leaking.stdout)
        self.assertIn("FAILED: memory at game over, net of record rounds (KB) grows", leaking.stdout)

    def test_a_run_passes_the_game_its_frames_and_judges_what_it_prints(self):
        with tempfile.TemporaryDirectory() as work:
            game = os.path.join(work, "game")
            with open(game, "w") as stub:
                stub.write("#!/bin/sh\necho \"args: $*\"\n")
                stub.write("".join(f"echo '{round_line(r, 300, 90000)}'\n" for r in range(1, 25)))
                stub.write('[ -n "$LEAK" ] && echo "==7==ERROR: LeakSanitizer: detected memory leaks" '
                           '&& exit 23\nexit 0\n')
            os.chmod(game, 0o755)
            log = os.path.join(work, "soak.log")

            def soak_run(**env):
                return subprocess.run([sys.executable, SCRIPT, "0.001", "--binary", game, "--log", log],
                                      capture_output=True, text=True, env=dict(os.environ, **env))

            clean = soak_run()
            self.assertEqual(clean.returncode, 0, clean.stdout)
            self.assertIn("rounds played: 24", clean.stdout)
            with open(log) as written:
                self.assertRegex(written.read(), r"args: --preset debug --bot .*--headless --frames 216 ")
            leaking = soak_run(LEAK="1")
            self.assertEqual(leaking.returncode, 1, leaking.stdout)
            self.assertIn("FAILED: a sanitizer report; the game ended with status 23", leaking.stdout)


if __name__ == "__main__":
    unittest.main()
