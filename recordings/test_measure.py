"""Tests of the scoring behind `measure`, which need no recogniser. Run with `python3 -B recordings/test_measure.py`."""

import tempfile
import types
import unittest
from pathlib import Path

import numpy

from listening import catalogue, text, units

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

    def test_rude_words_are_found_whole_and_however_written(self):
        for heard, found in [("Fuck!", ["fuck"]), ("Cock.", ["cock"]), ("Shit, chip", ["shit"]), ("Chip.", []),
                             ("Cockerel", []), ("Hello, shell.", []), ("DAMN it", ["damn"]), ("C O C K", ["cock"]),
                             ("C-O-C-K.", ["cock"]), ("a cog, a b c", []), ("I a cog", [])]:
            self.assertEqual(text.rude(heard), found, heard)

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
                "Grr = monster-growl: Yum!\nHi = robot: Hi.\nwords monster: big\ncaption: A cat.\n"
            )
            groups = {item.name: item.group for item in catalogue.items(project)}
        self.assertEqual(groups, {"narrator_b": "units", "FindIt": "narrator", "Yum": "monster", "Grr": "monster",
                                  "Hi": "robot", "monster_big": "words", "captions/acat": "captions"})

    def test_a_word_is_measured_as_loud_as_it_was_levelled_without_the_silence_round_it(self):
        from listening import command
        from studio import audio, tools

        tone = audio.levelled(audio.through(audio.silence(0.4), "synth 0.4 sine 300"), -18, -3)
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "word.wav")
            padded = audio.silence(0.5) + tone + audio.silence(0.5)
            tools.run("sox", *audio.raw_format(), "-", path, given=padded.tobytes())
            measured = {margin: command.level(catalogue.Item("w", path, "words", "monster", "w", margin))
                        for margin in (0, 0.5)}
        self.assertAlmostEqual(measured[0.5]["lufs"], -18, delta=0.2)
        self.assertLess(measured[0]["lufs"], -19)  # the silence, counted, would lower it
        self.assertAlmostEqual(measured[0.5]["seconds"], 1.4, delta=0.01)  # the file's whole length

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


class UnitTest(unittest.TestCase):
    RATE = 44100

    def sound(self, *parts):
        """Noise and voice, in turn: ("noise", seconds), ("thump", seconds), ("rumble", seconds) or ("voice",
        seconds), after 10 ms of silence."""
        noise = numpy.random.default_rng(1)
        pieces = []
        for kind, seconds in parts:
            times = numpy.arange(round(seconds * self.RATE)) / self.RATE
            if kind == "noise":  # breath: a hiss, with little under a kilohertz
                hiss = noise.standard_normal(len(times))
                pieces.append(0.3 * (hiss - units.lowpassed(hiss, self.RATE, 1000)))
            elif kind == "thump":  # a rumble under 300 Hz with no pitch
                pieces.append(0.3 * units.lowpassed(noise.standard_normal(len(times)), self.RATE, 300))
            elif kind == "rumble":  # a narrow band of noise round 80 Hz, which is alike at some lag
                spectrum = numpy.fft.rfft(noise.standard_normal(len(times)))
                bands = numpy.fft.rfftfreq(len(times), 1 / self.RATE)
                spectrum[(bands < 75) | (bands > 90)] = 0
                rumble = numpy.fft.irfft(spectrum, len(times))
                pieces.append(0.3 * rumble / numpy.abs(rumble).max())
            else:  # a voice at 200 Hz, its harmonics falling away
                pieces.append(sum(0.5 / harmonic * numpy.sin(2 * numpy.pi * 200 * harmonic * times)
                                  for harmonic in range(1, 8)))
        return numpy.concatenate([numpy.zeros(round(0.01 * self.RATE)), *pieces])

    def test_a_unit_that_stops_while_loud_clicks_and_a_faded_one_does_not(self):
        loud = self.sound(("voice", 0.2))
        faded = loud * numpy.concatenate([numpy.ones(len(loud) - 1323), numpy.linspace(1, 0, 1323)])
        from studio import mixdown

        # A unit at the end of a line is followed by silence. Its MP3 smears a little coding noise into that silence,
        # which must not make a faded unit click (whether it hides a cut depends on where the cut falls in the frames).
        silence = numpy.zeros(round(0.03 * self.RATE))
        for ending, clicks in ((loud, True), (faded, False)):
            for then in (ending, numpy.concatenate([ending, silence])):
                self.assertEqual("clicks" in " ".join(units.faults("a", then, self.RATE)), clicks)
        speech = types.SimpleNamespace(kind="speech")
        decoded = numpy.asarray(mixdown.decoded(mixdown.encode(numpy.concatenate([faded, silence]), speech)))
        self.assertEqual(units.faults("a", decoded, self.RATE), [])

    def test_a_voiced_stop_is_voiced_within_20_ms_of_its_release(self):
        def faults(*parts):
            samples = self.sound(*parts)
            return units.faults("d", samples * numpy.concatenate([numpy.ones(len(samples) - 1323),
                                                                  numpy.linspace(1, 0, 1323)]), self.RATE)

        self.assertEqual(faults(("noise", 0.008), ("voice", 0.06)), [])
        self.assertEqual(faults(("voice", 0.04), ("noise", 0.008), ("voice", 0.06)), [])  # a voice bar before it
        for parts, fault in (((("noise", 0.06), ("voice", 0.06)), "noise before its voice"),
                             ((("noise", 0.08),), "never voiced"),
                             ((("noise", 0.008), ("voice", 0.02), ("noise", 0.05)), "voiced for"),
                             ((("noise", 0.008), ("voice", 0.12)), "a syllable"),
                             ((("thump", 0.04), ("noise", 0.008), ("voice", 0.06)), "unvoiced murmur"),
                             ((("rumble", 0.04), ("noise", 0.008), ("voice", 0.06)), "unvoiced murmur")):
            found = faults(*parts)
            self.assertTrue(found and fault in found[0], (parts, found))
        self.assertEqual(units.faults("t", self.sound(("noise", 0.06)) * numpy.linspace(1, 0, 3087), self.RATE), [])

    def test_a_stop_breathed_like_its_voiceless_twin_is_made_voiced_through_its_release(self):
        from array import array

        from studio import speech

        # A burst, 50 ms of breath, then a vowel rising over its first periods from about as faint as the murmur.
        period = 220
        times = numpy.arange(round(0.1 * self.RATE))
        rising = numpy.minimum(1, 0.25 + times / (0.03 * self.RATE))
        vowel = 0.5 * numpy.sin(2 * numpy.pi * (times + 110) / period) * rising
        breathed = numpy.concatenate([self.sound(("noise", 0.008), ("noise", 0.05))[round(0.01 * self.RATE) :], vowel])
        one_period = array("f", (0.5 * numpy.sin(2 * numpy.pi * numpy.arange(period) / period)).astype("f"))
        made = numpy.array(speech.voiced_from_release(array("f", breathed.astype("f")), 0.008, 0.058, 1, one_period))
        def faults(samples):
            return units.faults("b", samples * numpy.minimum(1, numpy.arange(len(samples), 0, -1) / 1323), self.RATE)

        self.assertEqual(faults(made), [])
        self.assertIn("noise before its voice", " ".join(faults(breathed)))
        cut_out = round((0.05 + speech.VOICE_SETTLES) * self.RATE)  # the breath, and the vowel's first breathy periods
        expected = len(breathed) - cut_out + round(speech.VOICE_BAR * self.RATE)
        self.assertAlmostEqual(len(made), expected, delta=round(0.005 * self.RATE))

    def test_a_voiced_held_sound_is_voiced_from_its_start(self):
        buzzed = self.sound(("voice", 0.3)) + self.sound(("noise", 0.3))
        late = self.sound(("noise", 0.08), ("voice", 0.22)) + self.sound(("noise", 0.3))
        fade = numpy.concatenate([numpy.ones(len(buzzed) - 1323), numpy.linspace(1, 0, 1323)])
        self.assertEqual(units.faults("v", buzzed * fade, self.RATE), [])
        self.assertIn("unvoiced", " ".join(units.faults("z", late * fade, self.RATE)))
        self.assertEqual(units.faults("s", late * fade, self.RATE), [])


if __name__ == "__main__":
    unittest.main()
