"""Measures the sounds that the game ships. The first argument is the folder of the sources, the second that of the
built Ogg files."""
import array
import math
import re
import subprocess
import sys
import unittest
from pathlib import Path

SOURCES, BUILT = (Path(folder) for folder in sys.argv[1:3])
CEILING = -1.5  # dB of full scale: the build leaves room for the encoder's overshoot
SHORTEST_LOOP = 30
LONGEST_EFFECT = 5
LONGEST_INTERFACE_SOUND = 1.5  # a tap, a window or a reward is answered, not celebrated
# A sound that still stands loud this near its end stops with a click on a phone's speaker. The window is longer than the
# silence that the build puts after the fade, and the floor well below the -30 dB of ends that clicked.
END = 0.03  # seconds
END_FLOOR = -50  # dB RMS of full scale


def stats(file):
    report = subprocess.run(["sox", file, "-n", "stats"], capture_output=True, text=True)
    # The first column is of all channels together.
    return {match[1].strip(): float(match[2]) for match in re.finditer(r"^([^\d-]+?)\s+(-?[\d.]+)", report.stderr, re.M)}


def loudness(values, window=0):
    """dB RMS of the whole, or of its loudest stretch of so many seconds."""
    size = min(round(window * 44100), len(values)) or len(values)
    squares = [0.0]
    for value in values:
        squares.append(squares[-1] + value * value)
    loudest = max(squares[end] - squares[end - size] for end in range(size, len(squares), max(size // 4, 1)))
    return 10 * math.log10(loudest / size + 1e-12)


def samples(file, *effects):
    raw = subprocess.run(["sox", file, "-t", "f32", "-c", "1", "-", *effects], capture_output=True).stdout
    values = array.array("f")
    values.frombytes(raw)
    return values


def sounds():
    for source in sorted(SOURCES.glob("audio/*/*.*")):
        address = source.relative_to(SOURCES).with_suffix("")
        loop = re.search(r"^[%#] loop: ", source.read_text(), re.M) is not None
        yield str(address), BUILT / address.with_suffix(".ogg"), loop


class ShippedSoundsTest(unittest.TestCase):
    def test_nothing_clips_and_each_loop_is_long_and_joins_without_a_click(self):
        for address, file, loop in sounds():
            with self.subTest(address):
                measured = stats(file)
                self.assertLess(measured["Pk lev dB"], CEILING)
                if not loop:
                    longest = LONGEST_INTERFACE_SOUND if address.startswith("audio/ui/") else LONGEST_EFFECT
                    self.assertLess(measured["Length s"], longest)
                    continue
                self.assertGreaterEqual(measured["Length s"], SHORTEST_LOOP)
                # Across the join the wave moves no more than it does anywhere near it.
                tail, head = samples(file, "trim", "-0.05"), samples(file, "trim", "0", "0.05")
                steps = [abs(b - a) for part in (tail, head) for a, b in zip(part, part[1:])]
                self.assertLessEqual(abs(head[0] - tail[-1]), 2 * max(steps) + 1e-4)

    def test_every_sound_that_ends_dies_away_first(self):
        for address, file, loop in sounds():
            if not loop:
                with self.subTest(address):
                    values = samples(file)
                    self.assertLess(loudness(values[-round(END * 44100) :]), END_FLOOR)

    def test_every_effect_rises_above_the_music(self):
        music = max(loudness(samples(file)) for address, file, loop in sounds() if address.startswith("audio/music/"))
        for address, file, loop in sounds():
            if not loop:
                with self.subTest(address):
                    self.assertGreater(loudness(samples(file), 0.05), music + 3)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
