"""Runs level-check on what is no level file beside one that is. The first argument is the tool, the second a shipped
level."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL, LEVEL = sys.argv[1:3]
PATIENCE = 300  # seconds; a tool that waits on the pipe never ends
# A tool that reads the endless device whole fails here at once, rather than taking the machine's memory first.
ENVIRONMENT = dict(os.environ, ASAN_OPTIONS="max_allocation_size_mb=512:allocator_may_return_null=1")


class LevelCheckTest(unittest.TestCase):
    def test_what_is_no_regular_file_or_too_large_is_named_and_the_rest_is_checked(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        pipe = folder / "pipe.json"
        os.mkfifo(pipe)
        large = folder / "large.json"
        large.write_text(" " * (2 << 20))
        expected = {
            "/dev/zero": "Cannot read '/dev/zero': not a regular file",
            "/dev/urandom": "Cannot read '/dev/urandom': not a regular file",
            str(pipe): f"Cannot read '{pipe}': not a regular file",
            str(folder): f"Cannot read '{folder}': Is a directory",
            str(large): f"Cannot read '{large}': File too large",
        }
        run = subprocess.run([TOOL, *expected, LEVEL], capture_output=True, text=True, timeout=PATIENCE,
                             env=ENVIRONMENT)
        lines = run.stdout.splitlines()
        self.assertEqual(lines[:-1], [f"{file}: {text}" for file, text in expected.items()], run.stderr)
        self.assertRegex(lines[-1], rf"^{LEVEL}: solved in \d+ moves")
        self.assertEqual(run.stderr, "")
        self.assertEqual(run.returncode, 1, "some files are no levels")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
