"""Runs the asset build on small sources. The first argument is the tool, the second the sound font."""
import array
import json
import math
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL, SOUND_FONT = sys.argv[1:3]
SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def svg(body="", root=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" {root}>\n{body}\n</svg>'


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("art/shared.svg", svg(root='data-set="red=#FF0000"'))

    def write(self, name, text):
        file = self.folder / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def build(self, name, text):
        source = self.write(name, text)
        if source.suffix == ".svg":
            arguments = ["atlas", self.folder, source.parent.name, self.folder]
        else:
            arguments = ["sound", source, SOUND_FONT, self.folder / "out.ogg"]
        return subprocess.run([TOOL, *arguments], capture_output=True, text=True)

    def sprites(self):
        return json.loads((self.folder / "a.atlas.json").read_text())["sprites"]

    def texel(self, x, y):
        crop = f"{self.folder}/a-0.png[1x1+{x}+{y}]"
        return list(subprocess.check_output(["convert", crop, "-depth", "8", "rgba:-"]))

    def compressed_texel(self, x, y):
        """Reads a texel of the first compressed page as a device would, counting rows from the top as the PNG does."""
        data = (self.folder / "a-0.tpc").read_bytes()
        width, height, _ = struct.unpack("<3I", data[4:16])
        row = height - 1 - y
        first = 16 + 16 * (row // 4 * ((width + 3) // 4) + x // 4)
        block = data[first:first + 16]
        texel = row % 4 * 4 + x % 4
        a0, a1 = block[0], block[1]
        if a0 > a1:
            alphas = [a0, a1] + [((7 - i) * a0 + i * a1) // 7 for i in range(1, 7)]
        else:
            alphas = [a0, a1] + [((5 - i) * a0 + i * a1) // 5 for i in range(1, 5)] + [0, 255]
        ends = []
        for packed in struct.unpack("<2H", block[8:12]):
            r, g, b = packed >> 11, packed >> 5 & 63, packed & 31
            ends.append([r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2])
        colours = ends + [[(2 * p + q) // 3 for p, q in zip(*ends)], [(p + 2 * q) // 3 for p, q in zip(*ends)]]
        colour = colours[int.from_bytes(block[12:16], "little") >> (2 * texel) & 3]
        return colour + [alphas[int.from_bytes(block[2:8], "little") >> (3 * texel) & 7]]

    def test_variants_are_packed_premultiplied_with_their_edges_repeated(self):
        self.write("art/a/_part.svg", svg('<rect width="40" height="20" fill="$face" opacity="0.2"/>'))
        root = 'data-scale="0.5" data-border="1 2 3 4" data-variants="on face=$red; off face=#0000FF"'
        self.assertEqual(self.build("art/a/b.svg", svg('<use href="_part.svg"/>', root)).stderr, "")

        self.assertEqual(set(self.sprites()), {"b-on", "b-off"})
        for name, colour in ("b-on", [51, 0, 0, 51]), ("b-off", [0, 0, 51, 51]):
            sprite = self.sprites()[name]
            x, y, width, height = sprite["rect"]
            self.assertEqual((width, height, sprite["size"], sprite["border"]), (20, 10, [40, 20], [1, 2, 3, 4]))
            self.assertEqual(self.texel(x - 4, y - 4), colour)
            self.assertEqual(self.texel(x + width + 3, y + height + 3), colour)

    def test_a_figure_is_drawn_the_way_the_rules_read_its_map(self):
        corner = [cell == "#" for cell in reversed("##." "#.." "...")]
        self.write("settings/Figures.json", json.dumps({"_figureConfigs": [{"_rotations": [{"_linearMap": corner}]}]}))
        self.build("art/a/b.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="$width" height="$height" '
                                  'data-each="figure" data-scale="1"><path d="$outline"/></svg>')

        x, y, _, _ = self.sprites()["b-0-0"]["rect"]
        # The compressed page keeps its rows the other way up, as a device counts them.
        for texel in self.texel, self.compressed_texel:
            covered = [texel(x + across, y + down)[3] for down in (65, 195) for across in (65, 195)]
            self.assertEqual(covered, [255, 255, 255, 0])

    def test_a_loop_has_exactly_its_length(self):
        self.build("loop.abc", SCORE.replace("K:", "% loop: 2\nK:") + "CDEF|\n")
        self.assertEqual(int(subprocess.check_output(["soxi", "-s", self.folder / "out.ogg"])), 2 * 44100)

    def test_a_sound_that_stops_at_full_strength_dies_away_before_its_end(self):
        self.build("beep.sox", "synth 0.06 sine 440\n")
        raw = subprocess.check_output(["sox", self.folder / "out.ogg", "-t", "f32", "-c", "1", "-"])
        values = array.array("f")
        values.frombytes(raw)
        last = values[-round(0.03 * 44100) :]
        self.assertLess(10 * math.log10(sum(v * v for v in last) / len(last) + 1e-12), -50)

    def test_a_broken_source_is_reported_with_its_line(self):
        cases = [
            ("art/syntax/b.svg", svg("<rect x=1/>"), 2),
            ("art/value/b.svg", svg('<rect fill="$rde"/>'), 2),
            ("art/tone/b.svg", svg('<rect fill="$red.drak"/>'), 2),
            ("art/colour/b.svg", svg('<rect class="toy" fill="teal"/>'), 2),
            ("art/missing/b.svg", svg('<use href="gone.svg"/>'), 2),
            ("art/circle/b.svg", svg('<use href="b.svg"/>'), 2),
            ("art/pivot/b.svg", svg(root='\n\ndata-pivot="1"'), 3),
            ("art/huge/b.svg", svg(root='data-scale="100"'), 1),
            ("bar.abc", SCORE + "CDEF|CDE|CDEF|\n", 6),
            ("effect.sox", "# A comment.\nsynth 0.1 sine 440 wobble\n", 2),
            ("endless.sox", "synth sine 440\n", 1),
        ]
        for name, text, line in cases:
            with self.subTest(name):
                result = self.build(name, text)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{name}:{line}: ", result.stderr)


unittest.main(argv=sys.argv[:1])
