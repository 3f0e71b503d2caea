"""A virtual display of the phone's size for a test of the game in a window."""
import os
import subprocess
import sys
import unittest


def own_display():
    """Starts a virtual display of the phone's size on a number that the server picks itself, so that runs side by
    side never take the same one."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "540x960x24", "-nolisten", "tcp"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        sys.exit("The virtual display did not start")
    os.environ["DISPLAY"] = ":" + number
    return server


def run_tests():
    """Runs the tests of the calling script on a display of its own, which ends with them. The script's argument is the
    game's program, which the tests read, not unittest."""
    display = own_display()
    try:
        unittest.main(module="__main__", argv=sys.argv[:1])
    finally:
        display.terminate()
        display.wait()
