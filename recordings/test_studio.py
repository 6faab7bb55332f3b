"""Tests of the bookkeeping behind `record --check`, and of what needs no voice or recogniser (some need SoX and LAME).
Run with `python3 -B recordings/test_studio.py`."""

import math
import re
import tempfile
import unittest
from array import array
from pathlib import Path

from studio import Fault, audio, check, closure, command, mixdown, mp3, sources, speech, voice

FRAME_HEADER = b"\xff\xfb\x90\xc0"  # 128 kbit/s at 44.1 kHz
FRAME_SIZE, FRAMES_A_SECOND = 417, 39


class ProjectTest(unittest.TestCase):
    """A project of its own, with sources read from the text given."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.project = Path(folder.name)
        (self.project / "recordings").mkdir()

    def read(self, text):
        (self.project / "recordings/lines.txt").write_text(text)
        return sources.read(self.project)


class StudioTest(ProjectTest):
    def record(self, text, seconds=1, alike=False, stamped=True):
        for number, sound in enumerate(self.read(text)):
            frame = FRAME_HEADER.ljust(FRAME_SIZE, bytes([0 if alike else number]))
            tag = mp3.tag(sound.title, sound.stamp) if stamped else b""
            sound.path.parent.mkdir(parents=True, exist_ok=True)
            sound.path.write_bytes(tag + frame * FRAMES_A_SECOND * seconds)

    def faults(self, text):
        return "\n".join(check.faults(self.project, self.read(text)))

    def test_an_edit_stales_the_sound_and_its_borrowers_but_layout_does_not(self):
        borrowers = "\nB = effect: b | sound: A; at 1\nC = same: B"
        self.record("A = effect: a | tone 1 hit: 300" + borrowers)
        self.assertEqual(self.faults("# Note\nA = effect:  a\n  | tone 1 hit: 300" + borrowers), "")
        self.assertEqual(self.faults("A = effect: a | tone 1 hit: 400" + borrowers).count("out of date"), 3)

    def test_a_voices_stamp_holds_a_later_field_only_where_it_is_used(self):
        # The forms that every stamp already holds: a new field at its default must not stale those sounds.
        self.assertEqual(repr(speech.Voice(1.08, 1.0)), "Voice(length=1.08, speed=1.0, effects='')")
        self.assertNotEqual(repr(speech.Voice(1.08, 1.0, pitch=1.3)), repr(speech.Voice(1.08, 1.0)))

    def test_missing_orphaned_and_overlong_files_are_faults(self):
        self.record("A = narrator, max 14 frames: Hello.\nB = robot: Hello.", seconds=2)
        found = self.faults("A = narrator, max 14 frames: Hello.\nC = robot: Hello.")
        for fault in ("A lasts 2.04 s", "B.mp3: has no source", "C is not recorded"):
            self.assertIn(fault, found)

    def test_names_share_content_only_when_truly_the_same(self):
        effect = "A = effect: a | tone 1 hit: 300\n"
        for text, allowed in (
            (effect + "B = effect: b | tone 1 hit: 300", False),
            (effect + "B = same: A", True),
            ("A = narrator: /c/\nB = narrator: /ck/", True),
            ("A = narrator: /c/\nB = narrator: /t/", False),
        ):
            with self.subTest(text):
                self.record(text, alike=True)
                self.assertEqual("identical" not in self.faults(text), allowed)

    def test_a_persons_recording_is_kept(self):
        self.record("A = narrator: Hello.", stamped=False)
        self.assertEqual(self.faults("A = narrator: Hello there."), "")
        self.assertFalse(command.is_due(self.read("A = narrator: Hello there.")[0], everything=True))

    def test_words_and_captions_go_where_the_app_looks(self):
        sounds = self.read("words monster: cat {wind=winned}\nwords monster: cat\ncaption: The cat, Sam.")
        paths = [str(sound.path.relative_to(self.project / "assets/audio")) for sound in sounds]
        self.assertEqual(paths, ["monster_cat.mp3", "monster_wind.mp3", "captions/thecat,sam.mp3"])

    def test_faulty_sources_are_refused_with_their_line(self):
        (self.project / "recordings/B.abc").write_text("X:1\nK:C\nC4 |]\n")
        for second_line, fault in (
            ("a = robot: Hello.", "already defined"),
            ("B = same: Nothing", "no sound named"),
            ("B = effect: b | sound: B", "made from itself"),
            ("B = narrator: Find /xyz/.", "not a phoneme unit"),
            ("B = narrator, max 14: Hello.", "not an option"),
            ("B = effect, rise 2 s: a bell | sound: Ding", "only a tune rises"),
            ("B = narrator, fall 1 s: Hello.", "only a tune falls"),
            ("B = tune, fall 1 s, loop 8 s: a waltz", "a loop neither rises nor falls"),
        ):
            with self.subTest(second_line), self.assertRaisesRegex(Fault, f"lines.txt:2: .*{fault}"):
                self.read("A = narrator: Hello.\n" + second_line)


class SpeechEdgesTest(unittest.TestCase):
    def test_a_faint_breath_is_not_speech_and_a_held_closure_is_cut_short(self):
        def tone(level, length):
            return array("f", (level * math.sin(n / 7) for n in range(audio.count(length))))

        breath, word, closure = tone(0.004, 0.3), tone(0.5, 0.2), audio.silence(0.8)
        start, end = audio.spoken_span(breath + word + closure + word)
        self.assertAlmostEqual(audio.seconds(array("f", [0]) * start), 0.3, delta=0.011)
        self.assertAlmostEqual(audio.seconds(array("f", [0]) * end), 1.5, delta=0.011)
        shortened = audio.without_long_pauses(word + closure + word)
        self.assertAlmostEqual(audio.seconds(shortened), 0.2 + 0.25 + 0.2, delta=0.011)
        self.assertEqual(audio.without_long_pauses(word + audio.silence(0.2) + word), word + audio.silence(0.2) + word)


class TakesTest(unittest.TestCase):
    def test_the_first_take_heard_right_is_kept_or_else_the_one_heard_with_fewest_errors(self):
        def say(text, lengths, errors, longest=None, rude=(), show_censored=False, unagreed=(), unagreed_later=()):
            """Each take lasts the given seconds and is heard with the given number of errors (None: as a rude word),
            in turn; the censor hears the takes numbered in `rude` as rude words, and the first of a word's second
            ears mishears those in `unagreed`, the second those in `unagreed_later`."""
            said, listened, censored = [], [], []

            def at_pace(voice, line, pace, take):
                said.append(take)
                return audio.silence(lengths[(take - 1) % len(lengths)]) + array("f", [take])  # marked with its take

            def misheard(samples, words, listener=None):
                take = int(samples[-1])
                if listener in censors.values():
                    censored.append(take)
                    first, later = (censors[model] for model in speech.WORD_SECOND_EARS)
                    if (listener is first and take in unagreed) or (listener is later and take in unagreed_later):
                        return 1
                    # Only the last censor hears these as rude: any one of them is enough to refuse a take.
                    return None if take in rude and listener is last else 0
                if listener in rankers and listener is not speech._listeners[speech.chooser(words)]:
                    return 0  # they hear every take of a line right
                listened.append(words)
                return errors[(take - 1) % len(errors)]

            censors = {model: object() for model in speech.CENSOR_MODELS}
            last = censors[speech.CENSOR_MODELS[-1]]
            rankers = [speech._listeners[model] for model in speech.LINE_RANKERS]
            original = speech.say_at_pace, speech.misheard, speech._censors
            speech.say_at_pace, speech.misheard, speech._censors = at_pace, misheard, censors
            try:
                kept = round(audio.seconds(speech.say("narrator", text, longest)), 2)
                return (kept, said, listened, censored) if show_censored else (kept, said, listened)
            finally:
                speech.say_at_pace, speech.misheard, speech._censors = original

        every = len(speech.WORD_TAKES)
        # A word alone: all its takes are said, and then heard in turn.
        self.assertEqual(say("Big.", [0.5, 0.6, 0.7], errors=[1, 0]), (0.6, list(range(1, every + 1)), ["Big."] * 2))
        self.assertEqual(say("{Wow=Woww}!", [0.5], errors=[0])[::2], (0.5, ["Wow!"]))
        self.assertEqual(say("big", [0.5, 0.6], errors=[1]), (0.5, list(range(1, every + 1)), ["big"] * every))
        self.assertEqual(say("big", [0.9, 0.6], errors=[1], longest=0.7)[0], 0.6)  # the first that fits
        # A word's take much shorter than its usual length has been clipped, and one much longer drawled, though heard
        # right: measured against the middle of its takes that fit, not the first, which may itself be drawled.
        self.assertEqual(say("big", [0.5, 0.2, 0.4], errors=[1, 0, 0])[0], 0.4)
        self.assertEqual(say("bed", [2.6, 0.4, 0.5], errors=[0])[0], 0.4)
        self.assertEqual(say("big", [1.0, 1.0, 1.0, 0.4, 0.5], errors=[1, 1, 1, 0, 0], longest=0.7)[0], 0.4)
        # Takes of two lengths far apart, in turn: the middle of them fits neither, and the shorter ones are kept.
        self.assertEqual(say("bed", [0.3, 2.6], errors=[0])[0], 0.3)
        # Only then: where the middle fits takes, the shorter middle take's length is not the usual one.
        self.assertEqual(say("big", [0.3, 0.5, 0.55, 0.9], errors=[0])[0], 0.5)
        # Of the takes that a word's chooser hears right, the first that its second ears hear right too; else the
        # first that the first of them does; else the first.
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[0], unagreed_later={1, 2})[0], 0.7)
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[0], unagreed={1}, unagreed_later=set(range(1, every + 1)))
                         [0], 0.6)
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[0], unagreed={1, 2})[0], 0.7)
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[0], unagreed=set(range(1, every + 1)))[0], 0.5)
        self.assertEqual(say("bug", [0.4 + take / 100 for take in range(every)], errors=[1, 0, 0], unagreed={2, 3})[0],
                         0.44)
        lines = len(speech.TAKES)
        self.assertEqual(say("Tap the big one.", [0.9, 0.6, 0.7], errors=[2, 1, 1]),
                         (0.6, list(range(1, lines + 1)), ["Tap the big one."] * lines))
        self.assertEqual(say("Find the /b/.", [0.9], errors=[3]), (0.9, [1], []))  # no recogniser knows the sound
        # A take heard as a rude word, by the chooser or by any censor, is never kept, however well heard.
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[0], rude={1, 2})[0], 0.7)
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[None, 1, 0])[0], 0.7)
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[None, 1, 1], unagreed={1})[0], 0.6)
        # A take that only the chooser hears right is still heard by every censor before it is kept.
        self.assertEqual(say("bug", [0.5, 0.6], errors=[0], unagreed=set(range(1, every + 1)), rude={1})[0], 0.6)
        # A take that only the chooser hears right is kept before any that a censor hears as a rude word.
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[1, 0, 0], unagreed=set(range(2, every + 1, 3)),
                             rude=set(range(3, every + 1, 3)))[0], 0.6)
        self.assertEqual(say("bug", [0.5, 0.6], errors=[2, 1], rude=set(range(2, every + 1, 2)))[0], 0.5)
        with self.assertRaisesRegex(Fault, "rude"):
            say("bug", [0.5], errors=[0], rude=set(range(1, every + 1)))
        # The censors, both, hear only the take to be kept, and when one refuses it the next best, the next take
        # heard with as few errors.
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[3, 1, 2], show_censored=True)[3], [2, 2])
        self.assertEqual(say("bug", [0.5, 0.6, 0.7], errors=[3, 1, 2], rude={2}, show_censored=True)[::3],
                         (0.6, [2, 2, 5, 5]))
        # A line of words is chosen by whisper-small, which is then no censor of it; a word alone by whisper-base.
        self.assertEqual((speech.chooser("Big."), speech.chooser("Tap the big one."), speech.chooser("Find the /b/.")),
                         (speech.WORD_LISTENER, speech.LINE_LISTENER, speech.WORD_LISTENER))
        self.assertEqual(say("Tap the bug.", [0.5], errors=[0], show_censored=True)[3], [1])

    def test_each_recogniser_hears_the_same_words_in_the_same_take_once(self):
        class Ear:
            def __init__(self, errors):
                self.asked, self.errors = [], errors

            def ask(self, request):
                self.asked.append(request["said"])
                return {"rude": self.errors is None, "errors": self.errors or 0}

        base, small = Ear(1), Ear(None)
        take, other = audio.silence(0.1), audio.silence(0.1) + array("f", [0.5])
        asked = [(take, "bug", base), (array("f", take), "bug", base), (take, "bug", small), (take, "bud", base),
                 (other, "bug", base)]
        self.assertEqual([speech.misheard(*question) for question in asked], [1, 1, None, 1, 1])
        self.assertEqual((base.asked, small.asked), (["bug", "bud", "bug"], ["bug"]))

    def test_of_the_takes_of_a_line_heard_right_the_one_its_rankers_mishear_least_is_kept(self):
        def kept(text, chooser_errors, ranker_errors, ranked=True):
            """The take kept when the chooser and each ranker hear the takes with these errors, in turn."""
            rankers = {id(speech._listeners[model]) for model in speech.LINE_RANKERS}

            def misheard(samples, words, listener):
                take = int(samples[-1])
                if listener in censors.values():
                    return 0
                heard = ranker_errors if id(listener) in rankers else chooser_errors
                return heard[(take - 1) % len(heard)]

            censors = {model: object() for model in speech.CENSOR_MODELS}
            original = speech.say_at_pace, speech.misheard, speech._censors
            speech.say_at_pace = lambda voice, line, pace, take: audio.silence(0.5) + array("f", [take])
            speech.misheard, speech._censors = misheard, censors
            try:
                return int(speech.say("narrator", text, ranked=ranked)[-1])
            finally:
                speech.say_at_pace, speech.misheard, speech._censors = original

        # The first take that every ear hears right; else, of those the chooser hears right, the least misheard by the
        # rankers (first among equals), before any the chooser mishears; a ranker's rude word refuses a take.
        self.assertEqual(kept("Tap the big one.", [0], [2, 1, 0, 0]), 3)
        self.assertEqual(kept("Tap the big one.", [1, 0, 0, 0], [1, 2, 1]), 3)
        self.assertEqual(kept("Tap the big one.", [0, 1, 0], [None, 0, 0]), 3)
        self.assertEqual(kept("Tap the big one.", [1, 1, 0], [3]), 3)
        # A word alone, or a line of pure sounds, has no rankers, and its stamp is as it was.
        self.assertEqual(kept("Big.", [0], [5]), 1)
        self.assertEqual([bool(speech.rankers(text)) for text in ("Tap the big one.", "Big.", "Find the /b/.")],
                         [True, False, False])
        self.assertNotIn(("ranked by", speech.LINE_RANKERS), speech.engine_recipe("Big."))
        agreed = ("agreed by", speech.WORD_SECOND_EARS, 3)
        self.assertEqual((agreed in speech.engine_recipe("Big."), agreed in speech.engine_recipe("Tap the big one.")),
                         (True, False))
        # A caption's takes are not ranked: the first that the chooser hears right is kept.
        self.assertEqual(kept("Tap the big one.", [0], [2, 1, 0, 0], ranked=False), 1)
        caption = sources.caption("a mop and a tap", Path("."), "test").layers[0]
        self.assertEqual((caption.ranked, caption.recipe()[2][0][-1]), (False, 10))
        heard_ranked, original = [], speech.say
        speech.say = lambda voice, text, room, as_played, ranked=True: heard_ranked.append(ranked) or audio.silence(0.1)
        try:
            mixdown.source(caption, None, sources.caption("a mop and a tap", Path("."), "test"))
        finally:
            speech.say = original
        self.assertEqual(heard_ranked, [False])

    def test_a_word_given_in_phonemes_is_said_in_them_and_heard_as_written(self):
        sent = []

        def engine(length, text=None, take=1, noise=None, last_word=False):
            sent.append(text)
            return array("f", [0.0] * 8), [], 0

        original, speech.engine = speech.engine, engine
        try:
            for take in (1, 4):
                speech.spoken_piece(speech.script("{bug=[bˈʌːɡ]}.")[0][0], 1, take)
        finally:
            speech.engine = original
        self.assertEqual(sent, ["Now, [bˈʌːɡ.]", "[bˈʌːɡ.]"])
        self.assertEqual((speech.written("{bug=[bˈʌːɡ]}."), speech.chooser("{bug=[bˈʌːɡ]}.")),
                         ("bug.", speech.WORD_LISTENER))

        def phonemize(text):  # as the voice's phonemiser: a list of symbols a sentence, no mark without a word before
            text = re.sub(r"^[^\w]+", "", text.strip())
            return [list(text.lower().replace("now,", "nˈaʊ,").replace("bug", "bˈʌɡ"))] if text else []

        self.assertEqual("".join(voice.phonemes_of("Now, [bˈʌːɡ.]", phonemize)), "nˈaʊ, bˈʌːɡ.")
        self.assertEqual("".join(voice.phonemes_of("[bˈʌːɡ] bug.", phonemize)), "bˈʌːɡ bˈʌɡ.")
        self.assertEqual(voice.phonemes_of("Now, bug.", phonemize), phonemize("Now, bug.")[0])
        self.assertEqual("".join(voice.phonemes_of("The [bˈʌːɡz], now, bug.", phonemize)), "the bˈʌːɡz, nˈaʊ, bˈʌɡ.")
        self.assertEqual("".join(voice.phonemes_of("Watch the [dˈɐks].", phonemize)), "watch the dˈɐks.")


class VoicedClosureTest(unittest.TestCase):
    @staticmethod
    def word(closed=0.08, pitch=200, breath=False):
        """A vowel at that pitch, a silent closure, a burst of noise that dies away, and perhaps a faint breath after it
        that swells and fades, as the voice sometimes draws after the release."""
        vowel = array("f", (0.5 * math.sin(2 * math.pi * pitch * n / audio.RATE) +
                            0.2 * math.sin(6 * math.pi * pitch * n / audio.RATE) for n in range(audio.count(0.2))))
        noise = [math.sin(n * n * 0.7) for n in range(audio.count(0.06))]
        dying = (0.3 * sample * math.exp(-n / audio.count(0.01)) for n, sample in enumerate(noise[: audio.count(0.03)]))
        burst = array("f", dying)
        word = vowel + audio.silence(closed) + burst
        if breath:  # at its height about 27 dB under the vowel
            swell = (0.03 * sample * math.sin(math.pi * n / len(noise)) for n, sample in enumerate(noise))
            word += audio.silence(0.04) + array("f", swell)
        return vowel, word

    def test_the_closure_before_a_final_burst_is_voiced_at_the_vowels_pitch_and_nothing_else_changes(self):
        for breath in (False, True):
            with self.subTest(breath=breath):
                vowel, word = self.word(breath=breath)
                voiced = closure.voiced_closure(word)
                start, end = audio.count(0.2), audio.count(0.28)
                last_vowel_frame = start - audio.count(closure.FRAME)
                self.assertEqual(voiced[:last_vowel_frame], word[:last_vowel_frame])
                quiet = end - audio.count(closure.BEFORE_BURST)
                self.assertEqual(voiced[quiet:], word[quiet:])  # the burst, and the breath after it
                bar = voiced[start : start + audio.count(0.05)]
                power = sum(sample * sample for sample in bar) / len(bar) / 0.145  # by the vowel's
                power = 10 * math.log10(power + 1e-20)
                self.assertTrue(-30 < power < -15, power)
                crossings = sum(1 for before, after in zip(bar, bar[1:]) if before < 0 <= after)
                self.assertAlmostEqual(crossings / 0.05, 200, delta=25)  # its fundamental, the vowel's formants gone

    def test_of_two_closures_the_last_is_found_and_a_vowel_after_the_first_is_not_taken_for_a_breath(self):
        vowel, word = self.word()
        burst = word[len(vowel) + audio.count(0.08) :]
        second = len(word) + len(vowel)  # where the second vowel ends
        start, end = closure.final_closure(word + vowel + audio.silence(0.08) + burst)
        self.assertAlmostEqual(start, second, delta=2 * audio.count(closure.FRAME))
        self.assertAlmostEqual(end, second + audio.count(0.08), delta=audio.count(closure.FRAME))

    def test_a_word_with_no_silent_closure_is_left_as_it_is(self):
        vowel, word = self.word(closed=0.01)
        for samples in (word, vowel, vowel + audio.silence(0.1)):
            self.assertEqual(closure.voiced_closure(samples), samples)

    def test_only_a_word_files_final_voiced_stop_after_a_vowel_is_voiced_and_only_its_stamp_changes(self):
        for piece, voiced in (("bag.", True), ("jug.", True), ("card.", True), ("[dˈɒːɡ].", True), ("cat.", False),
                              ("ring.", False), ("cold.", False), ("[ɡˈɒŋɡ].", False), ("bird", False),
                              ("cog!.", False), ("Cog.", False), ("big bag.", False)):
            with self.subTest(piece):
                self.assertEqual(speech.closes_voiced(piece), voiced)
        narrator, robot = speech.VOICES["narrator"], speech.VOICES["robot"]
        self.assertEqual(speech.engine_recipe("cat.", narrator), speech.engine_recipe("cat."))
        self.assertEqual(speech.engine_recipe("bag.", robot), speech.engine_recipe("bag."))
        self.assertNotEqual(speech.engine_recipe("bag.", speech.VOICES["monster"]), speech.engine_recipe("bag."))
        self.assertNotEqual(speech.engine_recipe("{dog=[dˈɒːɡ]}.", narrator), speech.engine_recipe("{dog=[dˈɒːɡ]}."))


class PlayedTakeTest(ProjectTest):
    def censored(self, source, rude):
        """Records the source with stand-in takes (the first 0.3 s, the others 0.6 s) and censors that hear as rude
        whatever `rude` says: the sound kept and every form the censors heard."""

        def at_pace(voice, line, pace, take):
            length = 0.3 if take == 1 else 0.6
            return array("f", (0.01 * math.sin(n / 20) for n in range(audio.count(length))))

        heard_by_censors = []

        def misheard(samples, words, listener):
            if listener not in censors.values():
                return 0
            heard_by_censors.append(samples)
            return None if rude(samples) else 0

        censors = {model: object() for model in speech.CENSOR_MODELS}
        original = speech.say_at_pace, speech.misheard, speech._censors
        speech.say_at_pace, speech.misheard, speech._censors = at_pace, misheard, censors
        try:
            return mixdown.render(self.read(source)[0]), heard_by_censors
        finally:
            speech.say_at_pace, speech.misheard, speech._censors = original

    def test_a_take_heard_as_a_rude_word_only_once_levelled_and_encoded_is_not_kept(self):
        # A quiet take that the censors hear as rude only as it will be played: loud, and as short as the first take.
        kept, heard = self.censored("A = narrator: Big.", lambda s: audio.peak(s) > 0.05 and audio.seconds(s) < 0.45)
        self.assertAlmostEqual(audio.seconds(kept), 0.6, delta=0.02)
        played = max(heard, key=audio.peak)
        self.assertAlmostEqual(audio.loudness(played), mixdown.LOUDNESS["speech"], delta=0.5)
        self.assertLessEqual(audio.peak(played), 10 ** (mixdown.CEILING["speech"] / 20))

    def test_a_take_is_heard_with_the_music_it_is_played_with(self):
        _, heard = self.censored("A = narrator: Big! | tone 1.2 swell: 400 800", lambda samples: False)
        self.assertGreater(max(audio.seconds(samples) for samples in heard), 1.1)


class CarrierTest(unittest.TestCase):
    def test_a_word_is_cut_from_its_carrier_at_a_pause_or_said_alone_where_the_voice_ran_on(self):
        def tone(length, level=0.5):
            return array("f", (level * math.sin(n / 7) for n in range(audio.count(length))))

        for paused, gap, kept in ((True, audio.silence(0.1), 0.35), (False, tone(0.1, 0.1), 0.2)):
            sent = []

            def engine(length, text=None, take=1, noise=None, last_word=False):
                sent.append(text)
                if not last_word:
                    return tone(0.2), [], None
                return tone(0.3) + gap + tone(0.3), [], 0.35  # "Now," then the word, with or without a pause

            original, speech.engine = speech.engine, engine
            try:
                said = speech.spoken_piece("yes.", 1, take=1)
            finally:
                speech.engine = original
            with self.subTest(paused=paused):
                self.assertAlmostEqual(audio.seconds(said), kept, delta=0.001)
                self.assertEqual(sent, ["Now, yes."] if paused else ["Now, yes.", "yes."])


class FadeTest(unittest.TestCase):
    def test_a_stereo_rise_spans_its_seconds_and_both_channels_of_a_frame_share_its_gain(self):
        frames = audio.count(0.1)
        faded = audio.faded(array("f", [1.0, -1.0] * 2 * frames), 0.1, 0, channels=2)
        self.assertEqual(faded[0:2], array("f", [0, 0]))
        self.assertEqual([faded[2 * n] for n in range(frames)], [-faded[2 * n + 1] for n in range(frames)])
        self.assertAlmostEqual(faded[frames], 0.5, places=3)
        self.assertEqual(faded[2 * frames :], array("f", [1.0, -1.0] * frames))


class LimiterTest(unittest.TestCase):
    def test_a_loud_burst_is_held_to_the_ceiling_smoothly_and_the_rest_is_untouched(self):
        def wave(level, length):
            return [level * math.sin(n / 5) for n in range(length)]

        samples = array("f", wave(0.1, 3000) + wave(0.9, 300) + wave(0.1, 6000))
        ceiling = 10 ** (-6 / 20)
        limited = audio.limited(samples, -6)
        self.assertLessEqual(audio.peak(limited), ceiling * 1.0001)
        self.assertEqual(limited[:2900], samples[:2900])
        self.assertEqual(limited[-1000:], samples[-1000:])
        gain = [out / given if abs(given) > 0.05 else None for out, given in zip(limited, samples)]
        steps = [abs(after - before) for before, after in zip(gain, gain[1:]) if before and after]
        self.assertLess(max(steps), 0.01)


if __name__ == "__main__":
    unittest.main()
