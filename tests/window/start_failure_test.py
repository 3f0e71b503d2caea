"""Starts the game on a data folder that cannot be made, as a player would from the desktop, and checks that the
reason shows in a message box on the display as well as on standard error, and that closing the box ends the program
with an error. The argument is the game's program."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from display import run_tests

PROGRAM = sys.argv[1]
TITLE = "Tintrove"
PATIENCE = 120  # seconds; the sanitizers make the start slow on a busy machine
BUTTON_ABOVE_FOOT = 28  # pixels from the foot of the box to the middle of its button


def boxes_named(title):
    """The windows on the display with that title, as (x, y, width, height)."""
    listing = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return [tuple(int(number) for number in found.groups())
            for found in re.finditer(rf'"{re.escape(title)}": \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', listing)]


class StartFailureTest(unittest.TestCase):
    def test_a_data_folder_that_cannot_be_made_is_named_in_a_message_box(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # A file where the data folder's parent should be: no one, not even the superuser, can make the folder.
        (root / "taken").write_text("")
        data = root / "taken" / "data"
        environment = dict(os.environ, ALSOFT_DRIVERS="null", ASAN_OPTIONS="detect_leaks=0")
        game = subprocess.Popen([PROGRAM, "--data-dir", data], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                env=environment, text=True)
        try:
            deadline = time.monotonic() + PATIENCE
            clicked = False
            # The game's own window may show for a moment before the box: each window of that title is tried in turn
            # until the program ends.
            while game.poll() is None:
                self.assertLess(time.monotonic(), deadline, "no message box that closes the program")
                for width, height, x, y in boxes_named(TITLE):
                    # The box's one button, OK, lies in the middle of its foot.
                    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height - BUTTON_ABOVE_FOOT),
                                    "click", "1"], check=True)
                    clicked = True
                time.sleep(0.5)
            status = game.returncode
            errors = game.stderr.read()
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
            game.stderr.close()
        self.assertTrue(clicked, "the game ended without a message box: " + errors)
        self.assertEqual(status, 1, errors)
        self.assertIn(str(data), errors)
        self.assertIn("Not a directory", errors)

    def test_a_data_folder_that_takes_no_write_or_is_no_folder_is_named_as_such(self):
        """On a read-only mount of its own, in a namespace that ends with the run, so nothing of it is left behind."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        if subprocess.run(["unshare", "-m", "true"], capture_output=True).returncode != 0:
            self.skipTest("no mount namespace to be had")
        data = root / "mount" / "data"
        data.parent.mkdir()
        # Without a display: the reason goes to standard error alone.
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        environment.update(ALSOFT_DRIVERS="null", ASAN_OPTIONS="detect_leaks=0")

        def start(read_only):
            """The game started on a data folder as an earlier run left it, with one folder of it made read-only."""
            script = (f'set -e; mount -t tmpfs tmpfs "{root / "mount"}"; mkdir -p "{data}/game" "{data}/stand-ins"; '
                      f'touch "{data}/lock" "{data}/Preferences.json"; '
                      f'mount --bind "{read_only}" "{read_only}"; mount -o remount,bind,ro "{read_only}"; '
                      f'exec "$0" --data-dir "{data}"')
            return subprocess.run(["unshare", "-m", "sh", "-c", script, PROGRAM], capture_output=True, text=True,
                                  env=environment, timeout=PATIENCE)

        for folder in (data, data / "game", data / "stand-ins"):
            with self.subTest(folder=folder.name):
                run = start(folder)
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertEqual(run.stderr, f"Cannot write in '{folder}': Read-only file system\n")

        link = root / "link"
        link.symlink_to(root / "nowhere")
        run = subprocess.run([PROGRAM, "--data-dir", link], capture_output=True, text=True, env=environment,
                             timeout=PATIENCE)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(run.stderr, f"Cannot keep the game in {link}, since it is a link to {root / 'nowhere'}, which "
                                     "is not there. Choose another folder with --data-dir.\n")
        self.assertFalse((root / "nowhere").exists())


if __name__ == "__main__":
    run_tests()
