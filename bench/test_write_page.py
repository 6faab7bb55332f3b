"""Tests of how bench/write-page turns runs of glimmet-bench and bench/process into the performance page. Run with
`python3 -B bench/test_write_page.py`."""

import contextlib
import io
import json
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

write_page = SourceFileLoader("write_page", str(Path(__file__).with_name("write-page"))).load_module()

PAGE = """# Title

Prose that stays.

<!-- measured: machine -->
old
<!-- end measured -->

<!-- measured: splash -->
old table
<!-- end measured -->

More prose, with | a bar.

<!-- measured: Play -->
<!-- end measured -->

<!-- measured: rest -->
<!-- end measured -->

<!-- measured: process -->
<!-- end measured -->
"""


def entry(name, **counters):
    return {"name": name, "run_name": name.removesuffix("/iterations:1"), "run_type": "iteration",
            "iterations": 1, "real_time": 1.0, "cpu_time": 1.0, "time_unit": "ms", **counters}


def bench_run(scale):
    """A run of glimmet-bench in which every median, and the new counter, is `scale` times the first run's."""
    hub = [entry(f"{name}/{screen}/iterations:1", memcpy_ms=0.3 * screen / 1080, memcpys=cost * scale,
                 p99=2 * cost, target=mark)
           for name, cost, mark in (("splash", 6.4, 15), ("covers", 13.3, 30)) for screen in (1080, 2160)
           if name == "splash" or screen == 1080]
    play = [entry(f"Play{screen}/{name}/iterations:1", memcpy_ms=0.3 * screen / 1080, memcpys=cost * scale,
                  p99=9.0, setup=99.0, target=15)
            for screen in (1080, 2160) for name, cost in zip("ABCDEFGHIJK", range(1, 12))]
    new = [entry("idleSecond", memcpy_ms=0.3, memcpys=0.5, sent_over_changed=1.5 * scale, sent_over_changed_target=2)]
    return json.dumps({"context": {"mhz_per_cpu": 2400}, "benchmarks": hub + play + new})


PROCESS = ("the splash, over ten seconds\t{}\t%\n"
           "from starting the program to the splash on screen\t{}\tms\t250\n")


class WritePageTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.page = Path(folder.name) / "page.md"
        self.page.write_text(PAGE)

    def write(self, scales):
        self.said = io.StringIO()
        with contextlib.redirect_stderr(self.said):
            write_page.write(self.page, [bench_run(s) for s in scales],
                             [PROCESS.format(4 * s, 200 * s) for s in scales], 3)
        return self.page.read_text()

    def block(self, text, name):
        return text.split(f"<!-- measured: {name} -->\n")[1].split("<!-- end measured -->")[0]

    def test_each_figure_is_the_spread_of_the_runs_and_the_prose_stays(self):
        text = self.write([1, 1.5])
        for prose in ("# Title\n\nProse that stays.\n", "More prose, with | a bar.\n"):
            self.assertIn(prose, text)
        splash = self.block(text, "splash")
        self.assertIn("| what | median, 1080 | 99th percentile, 1080 | median, 2160 | 99th percentile, 2160 "
                      "| at most (median) |", splash)
        # The median moved between the runs; the 99th percentile did not; covers has no 2160 figure.
        self.assertIn("| the splash | 6.4–9.6 | 12.8 | 6.4–9.6 | 12.8 | 15 |", splash)
        self.assertIn("| every cover closing over the menu | 13.3–20.0 | 26.6 |  |  | 30 |", splash)
        play = self.block(text, "Play")
        self.assertIn("| K | 11.0–16.5 | 9.0 | 99.0 | 11.0–16.5 | 9.0 | 99.0 |", play)
        self.assertIn("| **the most** | **11.0–16.5** | **9.0** |", play)
        self.assertIn("The most that the median may be: 15.", play)
        self.assertEqual(self.said.getvalue().splitlines(), [
            "over its mark: from starting the program to the splash on screen: 300 ms against a mark of 250 ms",
            "over its mark: Play1080/K: median 16.5 against a mark of 15",
            "over its mark: Play2160/K: median 16.5 against a mark of 15",
            "over its mark: idleSecond: sent_over_changed 2.2 against a mark of 2"])
        process = self.block(text, "process")
        self.assertIn("| the splash, over ten seconds | 4.0–6.0% |  |", process)
        self.assertIn("| from starting the program to the splash on screen | 200–300 ms | 250 ms |", process)
        machine = self.block(text, "machine")
        self.assertIn("held to 3 of its cores", machine)
        self.assertIn("took 0.30 ms at 1920×1080 and 0.60 ms at 3840×2160", machine)

    def test_a_benchmark_that_no_block_names_is_written_with_its_own_counters(self):
        rest = self.block(self.write([1, 1]), "rest")
        self.assertIn("## Other figures", rest)
        self.assertIn("| what | median | `sent_over_changed` |", rest)
        self.assertIn("| `idleSecond` | 0.5 | 1.5 |", rest)
        self.assertIn("The most that `sent_over_changed` may be: 2.", rest)
        self.write([1, 1.5])
        self.assertIn("over its mark: idleSecond: sent_over_changed 2.2 against a mark of 2", self.said.getvalue())

    def test_a_block_for_a_benchmark_that_is_not_measured_is_refused(self):
        self.page.write_text(PAGE + "<!-- measured: gone -->\n<!-- end measured -->\n")
        with self.assertRaises(SystemExit):
            self.write([1, 1])
        self.assertIn("<!-- measured: splash -->\nold table\n", self.page.read_text())


if __name__ == "__main__":
    unittest.main()
