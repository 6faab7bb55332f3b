"""Tests of the scoring behind `measure`, which need no recogniser. Run with `python3 -B recordings/test_measure.py`."""

import tempfile
import unittest
from pathlib import Path

from listening import catalogue, text

PROJECT = Path(__file__).resolve().parents[1]


class TextTest(unittest.TestCase):
    def test_one_normaliser_makes_written_and_heard_forms_alike(self):
        for written, heard in [
            ("That's right!", "that's right"),
            ("Count the three ducks.", "Count the 3 ducks"),
            ("Twenty-one", "21."),
            ("one hundred and five", "105"),
            ("Colour it red.", "Color it, red!"),
        ]:
            self.assertEqual(text.words(written), text.words(heard), written)

    def test_edits_count_substitutions_deletions_and_insertions(self):
        for reference, heard, edits in [
            ("a cat on a mat", "a cat on a mat", 0),
            ("a cat on a mat", "a cat on the mat", 1),
            ("a cat on a mat", "cat on mat", 2),
            ("a cat", "a cat sat on it", 3),
            ("", "you", 1),
        ]:
            self.assertEqual(text.edits(reference.split(), heard.split()), edits, (reference, heard))

    def test_a_word_is_heard_exactly_as_a_listed_homophone_or_not_at_all(self):
        for word, heard, verdict in [
            ("six", "Six!", "exact"),
            ("ten", "10.", "exact"),
            ("sun", "Son.", "homophone"),
            ("son", "Sun.", None),
            ("sun", "The sun.", None),
            ("bad", "Bad. Bad.", None),
        ]:
            self.assertEqual(text.heard_as(word, heard), verdict, (word, heard))

    def test_a_mishearing_counts_words_and_of_a_word_alone_how_near_it_came(self):
        for said, heard, errors in [
            ("Tap the big one.", "Tap the big one", 0),
            ("Tap the big one.", "Tap a big one, then", 2),
            ("Sun.", "Son!", 0),
            ("muddy", "Muddy.", 0),
        ]:
            self.assertEqual(text.mishearing(said, heard), errors, (said, heard))
        near, far = text.mishearing("muddy", "Matty"), text.mishearing("muddy", "Thank you.")
        self.assertTrue(1 < near < far <= 2, (near, far))


class CatalogueTest(unittest.TestCase):
    def test_units_are_told_apart_from_words_and_lines_by_voice(self):
        with tempfile.TemporaryDirectory() as folder:
            project = Path(folder)
            (project / "recordings").mkdir()
            (project / "recordings/lines.txt").write_text(
                "narrator_b = narrator: /b/\nFindIt = narrator: Find the /b/.\nYum = monster: Yum!\n"
                "Hi = robot: Hi.\nwords monster: big\ncaption: A cat.\n"
            )
            groups = {item.name: item.group for item in catalogue.items(project)}
        self.assertEqual(groups, {"narrator_b": "units", "FindIt": "narrator", "Yum": "monster", "Hi": "robot",
                                  "monster_big": "words", "captions/acat": "captions"})

    def test_blends_use_the_games_words_and_units_that_have_recordings(self):
        words = dict(catalogue.blend_words(PROJECT))
        self.assertGreaterEqual(len(words), 40)
        self.assertEqual(words["sock"], ["s", "o", "ck"])
        self.assertEqual(words["moon"], ["m", "oo_long", "n"])
        for units in words.values():
            for unit in units:
                self.assertTrue((PROJECT / catalogue.sources.LIBRARY / f"monster_{unit}.mp3").exists(), unit)
        self.assertGreater(catalogue.unit_spacing(PROJECT), 0)


class DecodingTest(unittest.TestCase):
    def test_an_mp3_is_heard_as_the_game_plays_it_without_the_encoders_gaps(self):
        import numpy

        from listening.listener import RATE, decoded
        from studio import tools

        with tempfile.TemporaryDirectory() as folder:
            wav, mp3 = Path(folder, "tone.wav"), Path(folder, "tone.mp3")
            tools.run("sox", "-n", "-r", 44100, "-c", 1, wav, "synth", 0.3, "sine", 440)
            tools.run("lame", "--quiet", "-b", 96, wav, mp3)
            samples = decoded(mp3)
        self.assertAlmostEqual(len(samples) / RATE, 0.3, delta=0.002)
        self.assertGreater(numpy.abs(samples[: RATE // 200]).max(), 0.3)  # sound from the first few milliseconds
        self.assertGreater(numpy.abs(samples[-RATE // 200 :]).max(), 0.3)  # and to the last


if __name__ == "__main__":
    unittest.main()
