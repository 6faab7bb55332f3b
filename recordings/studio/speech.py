"""Spoken lines, in the three voices."""

import hashlib
import json
import math
import re
import statistics
import subprocess
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

from . import Fault, audio, closure, phonemes, tools, voice


class Voice(NamedTuple):
    length: float  # above 1 is slower than the voice's own pace
    speed: float  # played this much faster and higher, at the same pace
    effects: str = ""
    pitch: float = 1  # its pitch times this (below 1 is deeper), its formants kept where they are
    swing: float = 1  # its rises and falls of pitch, in semitones from the voice's usual pitch, times this
    growl: float = 0  # how far beneath it, in dB, its own voice an octave lower is laid (0: none)

    def __repr__(self):
        # Part of every stamp: a field added after the first three is left out at its default, so that adding it
        # stales no sound that does without it.
        fields = [f"{name}={value!r}" for index, (name, value) in enumerate(zip(self._fields, self))
                  if index < 3 or value != self._field_defaults[name]]
        return f"Voice({', '.join(fields)})"


# One voice, a woman's, in three characters: the monster deeper and brighter with a faint growl beneath, the robot with
# a machine's hum and ring, and slower than the others, as the ring blurs quick speech. The monster is spoken at the
# narrator's pace and its pitch lowered with its formants kept, its rises and falls of pitch widened 1.7 times, like a
# big creature's sing-song: heard so, its word files were heard as the word more often by the judge (78.7% against
# 75.5%, with 7 better and 4 worse), and whisper-small and whisper-medium, which chose that, heard the narrator's own
# word files so changed two more times in 94 each than with her pitch lowered alone. Beneath his words and lines (not
# his units) lies his own voice an octave lower, 14 dB down, a growl that makes him rougher (the median
# harmonics-to-noise ratio of his word files falls from 10.6 to 9.2 dB, against the narrator's 14.7 dB): whisper-small
# and whisper-medium, which chose it, heard the narrator's own word files so changed as often as without it (71 and 72
# times in 94, against 70 and 72), and recorded so, his word files were heard by the judge as the word as often as
# without it (75 times in 94 against 74, and 76 against 77 with the homophones that it allows: gong heard as "Còn"), and
# his cog, which whisper-small heard as a rude word without it, was heard so by none. Its partials lie 19 dB under his
# voice's (a median over his word files), a faint buzz beside the growl of his cries (12 dB under). Against her pitch
# lowered alone, whisper-small heard three fewer with a wobble of its pitch (7% at 5 Hz), with or without the swing, and
# two and eight fewer with the swing and her pitch lowered by 30% or 38%. A flutter of its loudness, 35 or 55 times a
# second and 40% to 65% deep, made it rougher (the median harmonics-to-noise ratio of her word files so changed fell
# from 10.1 to 6.7-8.6 dB), and whisper-small heard them as the word about as often (69 to 71 times in 94, against 70),
# but whisper-medium three to six times fewer (66 to 69, against 72: bat as "but", jeep as "Cheap"), so it has none.
# With the swing and her formants lowered by 8% as well, by Praat's change of gender, whisper-medium heard her word
# files so changed as often (72) and whisper-small seven times fewer (63). His units keep their pitch steady: they are
# not swung. As the swing is taken about her usual pitch before it is lowered, a word that she starts high, he starts
# higher still (cog, tick, soap): 24 of his 94 word files start higher than hers. Raised with its formants (by 12%), or
# played faster, its vowels moved towards others. Raised alone (by 15% or 30%, by overlap-add, a phase vocoder or a
# vocoder), the narrator's own word files were heard as the word about 5 points less often by the recogniser that judges
# the recordings, most often where a voiced sound begins (bus as "pass", van as "fan", jug as "chalk"); lowered by 15%,
# no less often. A growl, its own voice an octave lower laid 14 dB beneath, with the pitch lowered by 25% and not swung,
# was recorded and heard: the judge heard its word files as the word one point less often than the monster's of that day
# and whisper-small four less (whisper-medium three more). Nor is it laid 10 dB under the middle of its vowels alone,
# clear of its consonants, the pitch lowered by 25% and the formants by 5%, as from a larger head: recorded and heard,
# its word files were heard as the word five points less often by the judge and two less by whisper-small and
# whisper-medium, its vowels heard as others (pig as "Peg", lid as "Lead", shed as "Shared") and van as "Fan". With the
# swing, a growl laid 10 dB beneath its words and lines (not its units) made its voice rougher, as a growl should (the
# median harmonics-to-noise ratio of its word files fell from 11.2 to 8.7 dB), and at that level whisper-small and
# whisper-medium heard the narrator's own word files so changed no less often than without it (70 and 72 times in 94,
# against 70 and 71; at 6 dB beneath, whisper-medium heard one fewer); but recorded and heard, its word files were heard
# as the word four points less often by the judge (74.5% against 78.7%): bug as "Buck", log as "Lock", moth as "Math",
# rug as "R.A.G." and soap as "Saib", and only pin better (today heard as "Pen"). So his growl lies 14 dB beneath. A
# growl of his own before each word, in the half second of silence where the lip sync rests his mouth (a creature's call
# through a closed mouth, at 77 Hz with a flutter, rough at a harmonics-to-noise ratio of 5 dB, 6 dB under his words and
# ending 0.1 s before them), left his words' takes as they were, but the judge heard "Mmm" before eight of them and lost
# thirteen that it had heard as the word (seven of them with "Mmm", and bag and bug as "Back", rug as "Wrong", cart as
# "Cut", moth as "Moss" and wood as "would"), gaining only pin: 67.0% of his word files heard as the word, against
# 79.8%; with the growl laid into the same takes 14 dB under them instead, 71.3% of them were heard as the word, as the
# judge lost ten (coat and cork with "Mmm" before them, bag and bug as "Back", cot as "Caught", rug as "Wrong", ship as
# "Chip", sock as "Suck", van as "Fan", wood as "would") and gained lid and pin. So his words start in silence. Spoken
# 11% slower than the narrator, as a big creature might, it was heard six points less often by the judge and three less
# by whisper-small and whisper-medium (dish as "Tish", gong as "Kong", lid as "Laid"), so it keeps her pace. With its
# pitch lowered by 40% rather than 20% (to a median of 115 Hz over its word files, against 153 Hz, and her 188 Hz), its
# word files were heard as the word seven points less often by the judge (68.1% against 75.5%), and its voice measured
# rougher (the median harmonics-to-noise ratio fell from 14.1 to 12.7 dB), so it stays at 20%. With the swing kept, its
# pitch lowered by 25% (a median of 145 Hz over its word files against 158 Hz) and its low notes lifted 6 dB at 150 Hz,
# its word files were heard as the word four points less often by the judge (74.5% against 78.7%): five vowels heard as
# others (boat as "Bout", cot as "Caught", hook as "Hulk", rug as "Ragh", soap as "Saib") and one better (shed). With
# the lift alone, three points less (75.5%: cat as "CATS", cot as "Caught", soap as "Sape"), and the lift raised its
# energy under 300 Hz by only 1 dB against the whole, as nearly half of it lies there already; so it has neither. With
# its formants above 2.5 kHz lowered by 15% as well, where a larger head puts them, above the first two formants of most
# of its vowels, the narrator's own word files so changed were heard as the word by whisper-small six times fewer in 94
# than with this monster's changes alone, so those formants stay too. With its pitch lowered by 20% and its formants by
# 8%, as from a larger head, and no growl, both by Praat's change of gender (chosen because whisper-medium and
# whisper-small heard the narrator's own word files so changed no worse than with her pitch lowered alone: 75.5% against
# 72.3%, and 72.3% against 71.3%), the judge heard its word files as the word four points less often (71.3% against
# 75.5%: bag as "Bad", dog as "Talk", van as "Fan"), so its formants stay where they are. That change of gender also
# draws fresh noise into every hiss and burst, unless its random numbers are seeded first. Spoken instead by the
# engine's man's voice (en_US-john-medium), its pitch lowered by 15% to a median of 74 Hz over its word files, the
# monster was plainly deeper, and the judge heard its word files as the word more often (79.8% against 75.5%), but heard
# cork as "Cock." That voice learnt its sounds from American speech: the vowels that British speech says with no r
# (/ar/, /or/, /er/, /ur/, /air/, /ear/) came out with one (the third formant of /er/ and /ur/ at about 2,000 Hz,
# against 3,500 Hz), /m/ opened into a vowel, /v/ lost its friction, /w/ came out as "wi", and it measured far rougher
# (a median harmonics-to-noise ratio over the word files of 4.2 dB, against 11.9 dB), so the monster stays the
# narrator's voice. His cries of delight ("Yummy!" as he eats) teach no sound, so they have what his words cannot: her
# pitch lowered by 45% (31% below his words) and not swung, and the same voice an octave lower laid 6 dB beneath it, a
# growl. Over his "Yummy!" Praat finds a median pitch of 88 Hz, the lower voice's (the upper one is near 174 Hz),
# against 292 Hz in his words' voice, and a harmonics-to-noise ratio of 11.8 dB against 16.6 dB; whisper-small,
# whisper-medium and the judge hear it as "Yummy".
VOICES = {
    "narrator": Voice(1.08, 1.0),
    "monster": Voice(1.08, 1.0, "equalizer 2500 1q 2", pitch=0.8, swing=1.7, growl=14),
    "monster-growl": Voice(1.08, 1.0, "equalizer 2500 1q 2", pitch=0.55, growl=6),
    "robot": Voice(1.15, 0.96, "synth sine amod 70 20 echo 0.8 0.88 7 0.3"),
}
# The voices whose words keep their voice into a final voiced stop's closure (see closure.py).
VOICED_CLOSURES = [VOICES["narrator"], VOICES["monster"]]
# Words whose closure stays silent: so voiced, the narrator's cog was heard as a rude word.
UNVOICED_CLOSURES = {"cog"}

RESPELLING = re.compile(r"\{([^{}=]+)=([^{}]+)\}")
UNIT = re.compile(r"/([a-z_]+)/")
SENTENCE_END = re.compile(r"(?<=[.!?]) ")
PACES = (1, 0.94, 0.88, 0.82, 0.76, 0.7)
TAKES = tuple(range(1, 9))
LINE_NOISES = {4: 0.5, 5: 0.667, 6: 0.5, 7: 0.667, 8: 0.5}  # the later takes of a line are spoken more freely
WORD_GAP, SENTENCE_GAP = 0.15, 0.32
CLIPPED = 0.6  # a take that lasts less than this share of the first that fits (a word: of its usual length) is not kept
DRAWLED = 1.6  # a word's take that lasts more than this share of its usual length is not kept
CLARITY = "highpass 70"
NOISE = 0.333  # half the voice's own variation: steadier consonants, still a lively line
# In every stamp: a change of voice, or of how it is spoken (count it up), makes every spoken sound due again.
CARRIERS = ("Now,", "Now;", "And,", "")  # said before a word that is spoken alone, and cut away; or none
# How a word is said alone in each take: a carrier, and the noise with its seed, freer in later takes.
WORD_NOISES = ((NOISE, 1), (0.5, 2), (0.667, 3))  # each noise with the seed that draws it
WORD_MANNERS = [(carrier, noise, seed) for noise, seed in WORD_NOISES for carrier in CARRIERS]
WORD_TAKES = tuple(range(1, len(WORD_MANNERS) + 1))
# Who hears each take, so that the clearest is kept: whisper-small hears a line of words most as the judge does, but of
# a word alone it keeps takes that other ears mishear more often than whisper-base's choice.
LINE_LISTENER, WORD_LISTENER = "openai/whisper-small", "openai/whisper-base"
# Of the takes of a line that its chooser hears right, the one that these smaller ears mishear least is kept (the first
# of those they hear alike): a take that a weaker ear stumbles on has a sound that any ear may take for another.
LINE_RANKERS = ("openai/whisper-base", "openai/whisper-tiny")
# A take about to be kept is heard again by each of these that did not choose it: one that any recogniser hears as a
# rude word is not kept. Each hears the same words differently, and a child must hear none of them.
CENSOR_MODELS = ("openai/whisper-small", "openai/whisper-medium")
# Of the takes of a word alone that its chooser hears right, the first that its censors hear right too is kept before
# the others, and then the first that the first of them does: what several ears hear alike, a child is likelier to hear
# so too.
WORD_SECOND_EARS = CENSOR_MODELS
ONE_WORD = re.compile(r"(\w+)([.!?]?)")  # a line or piece that is a word alone
# A word said in the voice's own phonemes, as in {bug=[bˈʌːɡ]}: the voice then says it as its spelling would not let it.
PHONEME_WORD = re.compile(r"\[([^][]+)\]([.!?]?)")


def chooser(text):
    """The recogniser that chooses the take of a word alone, or of a pure sound (which is never heard), or of a line."""
    return WORD_LISTENER if ONE_WORD.fullmatch(written(text).strip()) or UNIT.search(text) else LINE_LISTENER


def rankers(text, ranked=True):
    """The ears that rank the takes of a line that its chooser hears right: only a line of words has them, unless its
    takes are not to be ranked."""
    return LINE_RANKERS if ranked and chooser(text) == LINE_LISTENER and not UNIT.search(text) else ()


def engine_recipe(text, speaker=None, ranked=True):
    """How the text is spoken and its take chosen, as every stamp of it holds. A word whose closure is voiced holds
    how, so that only those words are due again when it changes."""
    recipe = ("neural", voice.VOICE, NOISE, WORD_MANNERS, TAKES, LINE_NOISES, chooser(text), CLIPPED, 10)
    if ONE_WORD.fullmatch(written(text).strip()):
        recipe += (("against its usual length", CLIPPED, DRAWLED), ("agreed by", WORD_SECOND_EARS, 3))
    if ears := rankers(text, ranked):
        recipe += (("ranked by", ears),)
    if UNIT.search(text):
        recipe += (PURE_SOUND,)
    sentences = script(text)
    if speaker in VOICED_CLOSURES and len(sentences) == 1 and len(sentences[0]) == 1 and closes_voiced(*sentences[0]):
        recipe += (("voiced closure", closure.BAR_LEVEL, closure.LOWPASS, closure.BEFORE_BURST),)
    return recipe


def closes_voiced(piece):
    """Whether a piece of a line is a word file's word, said alone with a full stop, that ends in a voiced stop."""
    if not isinstance(piece, str) or not piece.endswith("."):
        return False
    word = ONE_WORD.fullmatch(piece) or PHONEME_WORD.fullmatch(piece)
    in_phonemes = bool(word) and word.re is PHONEME_WORD
    return bool(word) and word[1].lower() not in UNVOICED_CLOSURES and closure.ends_in_voiced_stop(word[1], in_phonemes)


class Worker:
    """A program in an environment of its own that answers one JSON request a line, started on first use and again
    if it has stopped."""

    def __init__(self, name, command):
        self.name, self.command, self.process = name, command, None

    def ask(self, request):
        if self.process is None or self.process.poll() is not None:
            self.process = subprocess.Popen([str(part) for part in self.command()], stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            if not json.loads(self.process.stdout.readline() or "{}").get("ready"):
                raise Fault(f"the {self.name} did not start; run recordings/record again to fetch it")
        print(json.dumps(request), file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or f'{{"fault": "the {self.name} stopped"}}')
        if "fault" in answer:
            raise Fault(f"the {self.name}: {answer['fault']}")
        return answer

    def stop(self):
        """Ends the program, which frees its memory; the next request starts it again."""
        if self.process is not None and self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait()
        self.process = None


_voice = Worker("voice", lambda: [tools.voice_python(), Path(__file__).with_name("voice.py")])
# The recogniser's worker belongs with the measuring tool, whose environment it shares.


def _recogniser(name, model):
    return Worker(name, lambda: [tools.listener_python(), Path(__file__).parents[1] / "listening" / "worker.py", model])


_listeners = {model: _recogniser(f"recogniser {model}", model)
              for model in dict.fromkeys((LINE_LISTENER, WORD_LISTENER, *LINE_RANKERS))}
# A recogniser that both chooses and censors is one program, as they hear alike and each holds a gigabyte or more.
_censors = {model: _listeners.get(model) or _recogniser(f"censor {model}", model) for model in CENSOR_MODELS}


def engine(length, text=None, phonemes=None, split=None, manner=None, take=1, last_word=False, noise=NOISE):
    """Speaks a text, or IPA phonemes. Returns the samples, where the model placed each phoneme, as (symbol, start,
    end), and, given the index of a phoneme in `split`, the time at which the sound changes most near its start (or,
    with the manner "voicing", at which a vowel's voice begins after it), or, with `last_word`, the pause before the
    text's last word.

    This is the only function that knows the speech engine.
    """
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        request = {"text": text} if text else {"phonemes": phonemes}
        request.update(length=length, noise=noise, take=take, out=wav.name)
        if split is not None:
            request.update(split=split, manner=manner)
        if last_word:
            request["last_word"] = True
        answer = _voice.ask(request)
        samples = audio.sox([wav.name], "")
    return samples, [tuple(span) for span in answer["spans"]], answer.get("split")


def fetch_voice():
    """Makes the environments of the voice and of the recognisers and fetches them, once, before the recording starts.
    Each recording worker starts its own: these are stopped, as they would hold gigabytes idle meanwhile."""
    hello = engine(1, text="Hello.")[0]
    for listener in [*_listeners.values(), *_censors.values()]:
        misheard(hello, "hello", listener)
    for worker in [_voice, *_listeners.values(), *_censors.values()]:
        worker.stop()


def written(text):
    return RESPELLING.sub(r"\1", text)


def script(text):
    """The sentences to say, each a list of texts for the engine and cuts of pure sounds."""
    return [pieces(sentence) for sentence in SENTENCE_END.split(RESPELLING.sub(r"\2", text))]


def pieces(sentence):
    found = []
    for index, piece in enumerate(UNIT.split(sentence)):
        if index % 2:
            if piece not in phonemes.UNITS:
                raise Fault(f"/{piece}/ is not a phoneme unit")
            found.append(tuple(phonemes.UNITS[piece]))
        elif re.search(r"\w", piece):
            found.append(piece.strip())
    return found


def say(voice_name, text, longest=None, as_played=None, ranked=True):
    """The line at an easy pace, or hurried just enough to last no longer than `longest` seconds. `as_played` gives a
    take as the child will hear it, finished and encoded, for the censors to hear that too; `ranked`, whether a line's
    takes are ranked before they are chosen."""
    if voice_name not in VOICES:
        raise Fault(f"'{voice_name}' is none of {', '.join(VOICES)}")
    word = ONE_WORD.fullmatch(written(text).strip())
    listener = chooser(text)
    # A line of words is heard by the recogniser; one that holds a pure sound is not, as no recogniser knows them.
    heard = None if UNIT.search(text) else written(text)
    ears = rankers(text, ranked)  # as the stamp holds them
    for pace in PACES:
        # Each take is heard, and the first heard without a fault is kept, or else the one heard with fewest, and of
        # those the first. A word on its own, with nothing around it to tell it by, is easily misheard: it has more
        # takes. A line over its limit may only have come out drawled: the other takes come before hurrying. A line's
        # takes are first heard by its rankers, which are quick, and then by its chooser, the least misheard first.
        first, rude, misheard_takes, ranked_takes, unagreed_takes = None, False, [], [], []

        def chosen(take, samples):
            """The take if the chooser hears it right and the censors pass it; else None, and it is noted."""
            nonlocal rude
            errors = misheard(samples, heard, _listeners[listener]) if heard else 0
            if errors:
                misheard_takes.append((errors, take, samples))
            elif word and errors == 0 and (agreed := agreement(samples, heard)) != len(WORD_SECOND_EARS):
                if agreed is None:
                    rude = True
                else:
                    unagreed_takes.append((-agreed, take, samples))
            elif errors == 0 and clean(samples, heard, listener, as_played):
                return samples
            else:
                rude = True
            return None

        said = [(take, say_at_pace(VOICES[voice_name], text, pace, take)) for take in WORD_TAKES] if word else []
        for take, samples in usual_takes(said, longest):
            if (kept := chosen(take, samples)) is not None:
                return kept
        samples = said[-1][1] if said else None  # for the fault below, should no take fit at any pace
        for _, _, samples in sorted(unagreed_takes, key=lambda entry: entry[:2]):
            if clean(samples, heard, listener, as_played):
                return samples
            rude = True
        for take in [] if word else TAKES:
            samples = say_at_pace(VOICES[voice_name], text, pace, take)
            length = audio.seconds(samples)
            if longest and length > longest:
                continue
            # A take far shorter than the first that fits has lost a sound, often a final consonant, however heard.
            first = first or length
            if length < CLIPPED * first:
                continue
            if ears:
                stumbles = stumbles_of(samples, heard, ears)
                if stumbles is None:
                    rude = True
                else:
                    ranked_takes.append((stumbles, take, samples))
                continue
            if (kept := chosen(take, samples)) is not None:
                return kept
        for _, take, samples in sorted(ranked_takes, key=lambda entry: entry[:2]):
            if (kept := chosen(take, samples)) is not None:
                return kept
        # The censors are slow: of a line, they hear only the take that would be kept, and the next if they refuse it.
        for _, _, samples in sorted(misheard_takes, key=lambda entry: entry[:2]):
            if clean(samples, heard, listener, as_played):
                return samples
            rude = True
    if rude:
        raise Fault("every take that fits is heard as a rude word; respell it")
    raise Fault(f"even hurried it lasts {audio.seconds(samples):.2f} s, over its {longest:.2f} s; use fewer words")


def usual_takes(said, longest=None):
    """Of the takes of a word said alone, in turn, those that fit but did not come out clipped or drawn out: far
    shorter than its usual length, the middle of its takes that fit, a take has lost a sound; far longer, it was
    drawled, as "bed" said over two and a half seconds. Measured against the first take, one drawled first would pass
    and every take said as usual would be taken for clipped."""
    fitting = [(take, samples) for take, samples in said if not longest or audio.seconds(samples) <= longest]
    lengths = [audio.seconds(samples) for _, samples in fitting]
    # Where the takes fall into two lengths far apart, the middle lies between them and fits none: then the shorter
    # middle take's length is the usual one, so that a word drawled in half its takes keeps the others.
    for usual in (statistics.median(lengths), statistics.median_low(lengths)) if lengths else ():
        if usual_ones := [(take, samples) for (take, samples), length in zip(fitting, lengths)
                          if CLIPPED * usual <= length <= DRAWLED * usual]:
            return usual_ones
    return []


def agreement(samples, heard):
    """How many of a word's second ears, in turn, hear a take right before one mishears it; None if one hears a rude
    word."""
    for count, model in enumerate(WORD_SECOND_EARS):
        errors = misheard(samples, heard, _censors[model])
        if errors is None:
            return None
        if errors:
            return count
    return len(WORD_SECOND_EARS)


def stumbles_of(samples, heard, ears):
    """How often these rankers mishear a take, all told: 0 if they all hear it right, and None if any hears a rude
    word."""
    counts = [misheard(samples, heard, _listeners[model]) for model in ears]
    return None if None in counts else sum(counts)


def clean(samples, heard, listener, as_played=None):
    """For a child, a take that any recogniser hears as a rude word is worse than any other. The chooser has heard the
    take already; the censors hear it too, and then as it will be played: levelling, limiting and encoding change what
    an ear makes of a short word."""
    if not heard:
        return True
    censors = [censor for model, censor in _censors.items() if model != listener]
    if not all(misheard(samples, heard, censor) is not None for censor in censors):
        return False
    played = as_played(samples) if as_played else None
    return played is None or all(misheard(played, heard, censor) is not None for censor in _censors.values())


def misheard(samples, said, listener):
    """How badly the recogniser mishears what was said, as listening.text.mishearing counts it: 0 if heard right, and
    None if heard as a rude word. A recogniser hears the same samples alike, so it hears them once."""
    key = (id(listener), said, hashlib.sha256(samples.tobytes()).digest())
    if key not in _heard:
        with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
            tools.run("sox", *audio.raw_format(), "-", wav.name, given=samples.tobytes())
            answer = listener.ask({"wav": wav.name, "said": said})
        _heard[key] = None if answer["rude"] else answer["errors"]
    return _heard[key]


_heard = {}  # what each recogniser made of each take, as misheard counts it


def say_at_pace(voice, text, pace, take=1):
    line = array("f")
    for sentence in script(text):
        for index, piece in enumerate(sentence):
            if line:
                line += audio.silence((WORD_GAP if index else SENTENCE_GAP) * pace * voice.speed)
            if isinstance(piece, str):
                samples = spoken_piece(piece, voice.length * voice.speed * pace, take)
                start, end = audio.spoken_span(samples)
                samples = audio.faded(audio.without_long_pauses(samples[start:end]), 0.005, 0.015)
                samples = growled(samples, voice) if voice.growl else pitched(samples, voice.pitch, voice.swing)
                if voice in VOICED_CLOSURES and closes_voiced(piece):
                    samples = closure.voiced_closure(samples)
            else:
                samples = audio.trimmed(pure_sound(phonemes.Cut(*piece), pace * voice.speed, voice.pitch), 46)
            line += audio.levelled(samples, -20, -3)
    return audio.trimmed(audio.through(line, f"speed {voice.speed} {CLARITY} {voice.effects}"), 50)


def pitched(samples, pitch, swing=1):
    """The samples at their pitch times that factor, with the formants where they were, and their rises and falls of
    pitch widened by `swing` (see voice.py)."""
    if pitch == 1 and swing == 1:
        return samples
    with tempfile.TemporaryDirectory() as folder:
        given, made = Path(folder, "given.wav"), Path(folder, "pitched.wav")
        tools.run("sox", *audio.raw_format(), "-", "-e", "floating-point", given, given=samples.tobytes())
        request = {"reshape": str(given), "pitch": pitch, "out": str(made)}
        if swing != 1:
            request.update(swing=swing, centre=USUAL_PITCH)
        _voice.ask(request)
        return audio.load(made)


def growled(samples, voice):
    """The samples pitched as the voice asks, with the same voice an octave lower laid `voice.growl` dB beneath."""
    high, low = pitched(samples, voice.pitch, voice.swing), pitched(samples, voice.pitch / 2, voice.swing)
    return audio.mixed([high, audio.scaled(low, -voice.growl)])


def tail(text):
    """Seconds of silence to keep after a line that ends in a pure sound: a decoder that drops a file's last frame
    would otherwise cut the sound off while it is still loud."""
    last = script(text)[-1][-1]
    return 0 if isinstance(last, str) else phonemes.Cut(*last).tail


def spoken_piece(piece, length, take):
    """Said alone, a single word often comes out drawled, garbled or clipped; it is said after a word and a pause, as in
    "Now, big.", and cut at the pause, or, in some takes, alone (see WORD_MANNERS)."""
    word = ONE_WORD.fullmatch(piece) or PHONEME_WORD.fullmatch(piece)
    if not word:
        return engine(length, text=piece, take=take, noise=LINE_NOISES.get(take, NOISE))[0]
    carrier, noise, seed = WORD_MANNERS[(take - 1) % len(WORD_MANNERS)]
    said = f"{word[1]}{word[2] or '.'}"
    said = f"[{said}]" if word.re is PHONEME_WORD else said
    if not carrier:
        return engine(length, text=said, take=seed, noise=noise)[0]
    samples, _, pause = engine(length, text=f"{carrier} {said}", take=seed, last_word=True, noise=noise)
    if not paused(samples, pause):
        return engine(length, text=said, take=seed, noise=noise)[0]
    return samples[audio.count(pause) :]


PAUSE = 30  # decibels under the loudest moment that the voice must fall to, for a pause


def paused(samples, at, frame=0.01):
    """Whether the voice pauses at that time. Before a word that starts with a glide ("Now, wonderful", "And, yes")
    the voice may run on with no pause at all, and a cut there leaves the carrier's last sound before the word."""
    power = audio.frame_powers(samples, frame)
    here = power[min(audio.count(at) // audio.count(frame), len(power) - 1)]
    return here <= max(power, default=0) * 10 ** (-PAUSE / 10)


VOICE_BAR = 0.04  # seconds of murmur before a voiced stop's release
VOICE_SETTLES = 0.01  # seconds after the vowel's voice is first heard that it is taken, when it is still breathy
VOICE_HANDOVER = 0.015  # seconds over which the murmur gives way to the vowel's voice after the release
BAR_LEVEL = -12  # decibels under the stop's loudest frame, a frame of the bar
VOWEL_PERIOD, VOWEL_REACH = 0.05, 0.4  # seconds into the carrier's vowel between which a murmur's period is taken
USUAL_PITCH = 188  # Hz: the narrator's median pitch over her word files
# How a pure sound is made, in the stamp of every line that holds one: a change here makes them all due again.
PURE_SOUND = ("pitched whole, then cut", "murmured from its vowel, a held sound's at the voice's usual pitch",
              VOICE_BAR, BAR_LEVEL, VOWEL_PERIOD, VOWEL_REACH, USUAL_PITCH, VOICE_HANDOVER, VOICE_SETTLES)


def pure_sound(cut, slowness, pitch=1):
    """A phoneme unit, cut from its carrier where the sound changes, at the length that the cut asks for.

    The carrier is moved in pitch by that factor before the cut, as the few periods of a stop are too short for their
    pitch to be found, and before a hum or a voice bar is laid under the sound: moved with it, a stop's burst would be
    taken for a period of the voice and smeared. That murmur is one period of the carrier's vowel, repeated and
    low-passed, so that it is voiced at the voice's own pitch from its first moment."""
    before, kept, after = re.split(r"[][]", cut.carrier) if "[" in cut.carrier else ("", cut.carrier, "")
    split = len(before) if before else len(kept) if after.strip(".") else None

    def spoken(length):
        samples, spans, change = engine(length, phonemes=before + kept + after, split=split, manner=cut.manner)
        start, end = audio.audible_span(samples, 46)
        start, end = audio.seconds(samples[:start]), audio.seconds(samples[:end])
        if split is not None:
            start, end = (change, end) if before else (start, change)
        return samples, start, end + cut.release * slowness, change

    samples, start, end, change = spoken(1)
    if cut.seconds:
        # Much slower than this, the voice falters.
        length = min(max(cut.seconds * slowness / (end - start), 0.7), 3 if split is not None else 1.6)
        samples, start, end, change = spoken(length)
    samples = pitched(samples, pitch)
    one_period = vowel_period(samples, change, pitch, held=cut.hum) if cut.hum or cut.voiced else None
    samples = samples[audio.count(start) : audio.count(end)]
    wanted = cut.seconds * slowness
    if wanted and audio.seconds(samples) < 0.7 * wanted:
        # The voice would not hold it that long: stretched, a hum or a hiss keeps its sound.
        samples = audio.through(samples, f"tempo -s {audio.seconds(samples) / wanted:.3f}")
    if cut.hum:
        hum = audio.faded(closure.murmur(one_period, len(samples)), 0.01, 0)
        samples = audio.mixed([audio.levelled(samples, -31, -12), audio.levelled(hum, -28, -12)])
    if cut.voiced:
        samples = voiced_from_release(samples, cut.voiced, change - start, slowness, one_period)
    return audio.faded(samples, 0.003, 0.03)  # a stop's burst is its start


def vowel_period(carrier, vowel_starts, pitch=1, held=False):
    """One period of the carrier's vowel, from the first place VOWEL_PERIOD seconds or more into it where its voice is
    steady, so that a stop's murmur runs on into the vowel at its pitch. A held sound's murmur is at the voice's usual
    pitch instead: of the steady places in the vowel's first VOWEL_REACH seconds, the one nearest it, as a vowel said
    slowly after a held sound can start at twice the pitch that it falls to."""
    places = range(audio.count(vowel_starts + VOWEL_PERIOD), min(audio.count(vowel_starts + VOWEL_REACH), len(carrier)),
                   audio.count(0.01))
    found = [(lag, at) for at in places if (lag := closure.period(carrier, at + audio.count(closure.STEADY)))]
    if not found:
        raise Fault("the vowel after the sound has no steady voice to lend its murmur")
    usual = audio.RATE / (USUAL_PITCH * pitch)
    lag, at = min(found, key=lambda place: abs(math.log(place[0] / usual))) if held else found[0]
    return carrier[at - lag : at]


def voiced_from_release(samples, release, voice_starts, slowness, one_period):
    """A voiced stop: `release` seconds of its release, then its vowel's voice, with the murmur of the closed mouth
    before the release and under it until the vowel's voice takes over."""
    overlap = audio.count(0.004)
    burst, voice = audio.count(release * slowness), max(audio.count(voice_starts + VOICE_SETTLES) - overlap, 0)
    if voice > burst:
        samples = audio.joined(samples[:burst], samples[voice:], overlap)
    bar_length = audio.count(VOICE_BAR * slowness)
    # The murmur carries on under the release and fades as the vowel's first, unsteady periods take over, in step with
    # them: out of step, the two cancel, and the voice breaks just after the release.
    handover = audio.count(VOICE_HANDOVER)
    length, lag = bar_length + burst + overlap + handover, len(one_period)
    murmur = closure.murmur(one_period, length + lag)
    vowel = closure.lowpassed(samples[burst : burst + overlap + handover])
    joins = bar_length + burst
    step = max(range(lag), key=lambda shift: sum(a * b for a, b in zip(murmur[shift + joins :], vowel)))
    bar = audio.faded(murmur[step : step + length], 0.01, VOICE_HANDOVER)
    # As loud as its frames are, against the loudest of the stop's: a murmur has no peaks, a vowel's voice has.
    frame = 0.01
    loudest = max(audio.frame_powers(samples, frame))
    steady = audio.frame_powers(bar[audio.count(0.01) : bar_length], frame)
    bar = audio.scaled(bar, BAR_LEVEL + 10 * math.log10(loudest / max(max(steady), 1e-20)))
    return audio.mixed([bar, audio.silence(VOICE_BAR * slowness) + samples])
