"""The game's own texts, as the content build reads them: words that must say one thing in every language."""

import re
import tempfile
import unittest
from pathlib import Path

from tools.content import outline, texts
from tools.content.palette import Palette
from tools.content.project import Project

ROOT = Path(__file__).parents[2]


def game_texts():
    """(place, key, English, Chinese) for every text of the game."""
    with tempfile.TemporaryDirectory() as output:
        project = Project(ROOT, output)
        palette = Palette(project)
        for path in project.sources("texts", "*.txt"):
            for line in outline.expand(outline.read(project, path), {}):
                yield (line.place, *texts._entry(line, palette))


class GameTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.texts = list(game_texts())

    def test_the_village_calls_the_people_it_sends_to_work_workers(self):
        # The forms that send them are titled "Workers" (工人); a trade (woodcutter, baker) may name one at its work.
        for place, key, english, chinese in self.texts:
            with self.subTest(key, place=place):
                self.assertNotRegex(english, r"(?i)\b(villagers?|peasants?|(field )?hands?)\b")
                self.assertNotRegex(chinese, "村民|农民|工匠")
                says_worker = re.search(r"(?i)\bworkers?\b", english) is not None
                self.assertEqual(says_worker, "工人" in chinese, f"{english} | {chinese}")

    def test_bread_is_made_on_the_field_from_the_wood_that_is_carried_there(self):
        # Nothing bakes wood: the captain pays wood on the wheat field, and the loaves go to the mill.
        for place, key, english, chinese in self.texts:
            with self.subTest(key, place=place):
                self.assertNotRegex(english, r"(?i)\bbak\w* (the )?wood|wood into bread|field bakes")
                self.assertNotRegex(chinese, "木材烤|烤出")

    def test_a_word_of_the_game_is_written_one_way(self):
        # The diamonds of the counter are diamonds (钻石) in every text, never the traders' gems (宝石); a hero's
        # breakthrough is one word on its button as in its title, though a sentence may have a hero break through.
        for place, key, english, chinese in self.texts:
            with self.subTest(key, place=place):
                says_diamond = re.search(r"(?i)\bdiamonds?\b", english) is not None
                self.assertEqual(says_diamond, "钻石" in chinese, f"{english} | {chinese}")
                if says_diamond or key.endswith("_10001"):
                    self.assertNotRegex(english, r"(?i)\bgems?\b")
                    self.assertNotIn("宝石", chinese)
                self.assertNotRegex(english, r"\bBreak Through\b")
                # A stage is one of the voyage's; what a hero reaches by breaking through is its breakthrough.
                if re.search(r"(?i)\bheroe?s?\b", english):
                    self.assertNotRegex(english, r"(?i)\bstages?\b")

    def test_a_heros_two_ceilings_are_named_together(self):
        # A hero stops at its level cap, which a breakthrough raises, and at a multiple of the player's own level,
        # however high that cap is: a text that speaks of the second says that it holds besides the first, so that
        # the two never read as one cap said two ways.
        for place, key, english, chinese in self.texts:
            with self.subTest(key, place=place):
                says_own_level = re.search(r"(?i)\byour own level\b", english) is not None
                self.assertEqual(says_own_level, "自身等级" in chinese, f"{english} | {chinese}")
                if says_own_level:
                    self.assertRegex(english, r"(?i)\blevel cap\b")
                    self.assertIn("等级上限", chinese)


if __name__ == "__main__":
    unittest.main()
