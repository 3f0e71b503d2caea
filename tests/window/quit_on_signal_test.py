"""Interrupts the game on the map, as Ctrl-C in a terminal or a plain kill would, and checks that it saves and closes
as it does when its window is closed. The argument is the game's program."""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from display import run_tests

PROGRAM = sys.argv[1]
ON_THE_MAP = "Execute at MetaState"
PATIENCE = 180  # seconds; the sanitizers make the start slow on a busy machine
SETTLE = 1  # seconds on the map before the signal


def read_stored(path):
    # The game writes its files with a byte-order mark, and ends them in a comment that holds their digest.
    lines = path.read_text(encoding="utf-8-sig").rstrip("\n").split("\n")
    return json.loads("\n".join(lines[:-1] if lines[-1].startswith("//") else lines))


def read_profile(folder):
    return read_stored(folder / "game" / "Profile.json")


class QuitOnSignalTest(unittest.TestCase):
    def play_until(self, signal_number):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        log = data / "log"
        # The leaks of the display's own libraries are not the game's; anything else the sanitizers find still ends
        # the program with an error. Nor may the quit depend on what the environment tells SDL about signals.
        environment = dict(os.environ, ALSOFT_DRIVERS="null", ASAN_OPTIONS="detect_leaks=0", SDL_NO_SIGNAL_HANDLERS="1")
        with open(log, "w") as output:
            game = subprocess.Popen([PROGRAM, "--data-dir", data], stdout=output, stderr=subprocess.STDOUT,
                                    env=environment)
        try:
            deadline = time.monotonic() + PATIENCE
            while ON_THE_MAP not in log.read_text():
                self.assertIsNone(game.poll(), "the game ended before the map:\n" + log.read_text())
                self.assertLess(time.monotonic(), deadline, "no map:\n" + log.read_text())
                time.sleep(0.1)
            time.sleep(SETTLE)
            while not (data / "game" / "Profile.json").exists():
                self.assertLess(time.monotonic(), deadline, "no profile:\n" + log.read_text())
                time.sleep(0.1)
            before = read_profile(data)
            game.send_signal(signal_number)
            status = game.wait(PATIENCE)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        return data, status, before, log.read_text()

    def test_an_interrupt_or_a_termination_saves_and_closes_cleanly(self):
        for signal_number in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal.Signals(signal_number).name):
                data, status, before, log = self.play_until(signal_number)
                self.assertEqual(status, 0, log)
                errors = [line for line in log.splitlines() if " E " in line[:16]]
                self.assertEqual(errors, [], log)

                after = read_profile(data)
                self.assertEqual(after["UserID"], before["UserID"])
                self.assertEqual(after["UserSeed"], before["UserSeed"])
                # The records that a busy start had not yet written may come with the quit's save; none may go.
                self.assertLessEqual(set(before["Records"]), set(after["Records"]))
                self.assertGreaterEqual(after["Timespend"], before["Timespend"])
                leftovers = sorted(file.name for file in (data / "game").iterdir()
                                   if file.suffix not in (".json",))
                self.assertEqual(leftovers, [], "a half-written or damaged file is left")
                sessions = read_stored(data / "game" / "Sessions.json")
                self.assertEqual(sessions[-1]["Status"], "closed", "the quit was not told to the game")


if __name__ == "__main__":
    run_tests()
