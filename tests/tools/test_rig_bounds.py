"""The cropping of a rig's parts: a box that is too small would cut a character's outline off."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))
from content import bounds  # noqa: E402


class BoundsTest(unittest.TestCase):
    def test_boxes(self):
        cases = {
            '<g stroke="red" stroke-width="4" transform="scale(2)"><rect width="5" height="3"/></g>': (-4, -4, 14, 10),
            '<ellipse rx="4" ry="1" transform="translate(10 0) rotate(90)"/>': (9, -4, 11, 4),
            '<path d="m1 1 2 0v3h-4z l0-5"/>': (-1, -4, 3, 4),
            '<path d="M0 0q5 10 10 0t10 0"/>': (0, -5, 20, 5),
            '<path d="M0 0a5 5 0 0 1 10 0"/>': (0, -5, 10, 0),
            '<path d="M0 0A5 5 0 0 0 5 5"/>': (0, 0, 5, 5),
            '<path d="M0 0A5 5 0 1 0 5 5"/>': (-5, 0, 5, 10),
            '<path d="M0 0a1 2 0 0 0 10 0"/>': (0, 0, 10, 10),
            '<defs><circle id="a" r="2"/></defs><use href="#a" x="10"/>': (8, -2, 12, 2),
            '<clipPath id="c"><circle r="2"/></clipPath><g clip-path="url(#c)"><rect width="9" height="9"/></g>': (0, 0, 2, 2),
        }
        for markup, expected in cases.items():
            with self.subTest(markup):
                for side, wanted in zip(bounds.of(markup), expected):
                    self.assertAlmostEqual(side, wanted, delta=0.05)


if __name__ == "__main__":
    unittest.main()
