"""Spoken lines, in the three voices."""

import re
import tempfile
from array import array
from typing import NamedTuple

from . import Fault, audio, phonemes, tools


class Voice(NamedTuple):
    stretch: float  # above 1 is slower than the engine's own pace
    speed: float  # played this much faster and higher, at the same pace
    effects: str = ""


VOICES = {
    "narrator": Voice(1.1, 1.0),
    "monster": Voice(1.15, 1.15),
    "robot": Voice(1.1, 1.0, "synth sine amod 50 30 echo 0.8 0.9 9 0.5"),
}

RESPELLING = re.compile(r"\{([^{}=]+)=([^{}]+)\}")
UNIT = re.compile(r"/([a-z_]+)/")
SENTENCE_END = re.compile(r"(?<=[.!?]) ")
PACES = (1, 0.94, 0.88, 0.82, 0.76, 0.7)
WORD_GAP, SENTENCE_GAP = 0.15, 0.32
CLARITY = "highpass 70 equalizer 3000 1q 3 compand 0.001,0.03 3:-70,-70,-14,-14,0,-11 0 -90 0.003"


def engine(stretch, text=None, phones=None):
    """Speaks a text, or a list of ARPAbet phones. Returns the samples and the time at which each phone ends.

    This is the only function that knows the speech engine.
    """
    what = ["-t", text] if text else ["-p", " ".join(phones)]
    manner = ["-voice", "rms", "--setf", f"duration_stretch={stretch}"]
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        report = tools.run("flite", *manner, "-psdur", *what, "-o", wav.name)
        return audio.sox(["-v", 0.5, wav.name], ""), [float(end) for end in re.findall(rb":([\d.]+)", report)]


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


def say(voice_name, text, longest=None):
    """The line at an easy pace, or hurried just enough to last no longer than `longest` seconds."""
    if voice_name not in VOICES:
        raise Fault(f"'{voice_name}' is none of {', '.join(VOICES)}")
    for pace in PACES:
        samples = say_at_pace(VOICES[voice_name], text, pace)
        if not longest or audio.seconds(samples) <= longest:
            return samples
    raise Fault(f"even hurried it lasts {audio.seconds(samples):.2f} s, over its {longest:.2f} s; use fewer words")


def say_at_pace(voice, text, pace):
    slowness = pace * voice.speed
    line = array("f")
    for sentence in script(text):
        for index, piece in enumerate(sentence):
            if line:
                line += audio.silence((WORD_GAP if index else SENTENCE_GAP) * slowness * pace)
            if isinstance(piece, str):
                samples, _ = engine(voice.stretch * slowness, text=piece)
            else:
                samples = pure_sound(phonemes.Cut(*piece), slowness)
            line += audio.levelled(audio.trimmed(samples, 46), -20, -3)
    return audio.trimmed(audio.through(line, f"speed {voice.speed} {CLARITY} {voice.effects}"), 50)


def pure_sound(cut, slowness):
    before, kept, after = (part.split() for part in re.split(r"[][]", f"pau {cut.carrier} pau"))

    def spoken(stretch):
        samples, ends = engine(stretch, phones=before + kept + after)
        return samples, ends[len(before) - 1], ends[len(before) + len(kept) - 1]

    _, start, end = spoken(1)
    samples, start, end = spoken(cut.seconds * slowness / (end - start))
    if len(before) > 1:
        start += (end - start) * 0.15  # clear of the phone that leads in
    samples = samples[audio.count(start) : audio.count(end + cut.release * slowness)]
    if cut.hum:
        hum = audio.through(pure_sound(phonemes.HUM, slowness), "lowpass 500")
        samples = audio.mixed([audio.levelled(samples, -31, -12), audio.levelled(hum, -26, -12)])
    return audio.faded(samples, 0.015, 0.035)
