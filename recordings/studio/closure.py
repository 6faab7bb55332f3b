"""A word's final voiced stop, voiced through its closure.

Said alone, the voice closes the mouth in silence before a final /b/, /d/ or /g/, so that only the vowel's length tells
bag from back. A speaker's voice goes on for a while behind the closed lips: a low murmur at the vowel's own pitch,
dying away before the release. Here the closure is found from the energy of the word (the silent gap between the
vowel and the burst after it), and most of it filled with the vowel's last periods, repeated, low-passed and fading.
"""

import math
import re
from array import array

from . import audio

FRAME = 0.005  # seconds a frame, in which the energy of the word is measured
VOWEL = -25  # decibels under the loudest frame: a frame louder than this, before the closure, is still the vowel
SILENT = -33  # a closure is this quiet, over most of it
BURST = -38  # a sound is a run of frames louder than this: the release is one, from the burst on
LOUD = -32  # a sound with a frame louder than this may be the release
VOWEL_LENGTH = 0.05  # seconds louder than VOWEL: a vowel lasts this long, a release less
SHORTEST = 0.025  # seconds: a shorter gap is no closure worth voicing
BEFORE_BURST = 0.006  # seconds left silent before the burst, as the voice dies away before the lips part
BAR_LEVEL = -20  # the murmur's power where it starts, in decibels under the vowel's loudest frame
LOWPASS = 400  # Hz: only the voice's lowest harmonics pass through closed lips
LOWEST_PITCH, HIGHEST_PITCH = 90, 450  # Hz, where the vowel's period is looked for
STEADY = 0.015  # seconds before the vowel's end at which its periods are taken, where the voice is still steady

# A word said with a final voiced stop after a vowel: after a nasal or an l (gong, hand, cold) the voice goes on into
# the closure already.
SPELLED = re.compile(r"(?<![mnl])(?:[bdg]|dge)$")
SAID = re.compile(r"(?<![mnŋl])(?:[bdɡ]|dʒ)$")


def ends_in_voiced_stop(word, in_phonemes=False):
    """Whether a word, as spelled or given in the voice's phonemes, ends in a voiced stop after a vowel."""
    return bool((SAID if in_phonemes else SPELLED).search(word.lower()))


def frame_levels(samples):
    """The power of each frame, in decibels under the loudest."""
    size = audio.count(FRAME)
    powers = [power / size for power in audio.frame_powers(samples, FRAME)[: len(samples) // size]]  # whole frames
    loudest = max(powers, default=0)
    if loudest <= 0:
        return []
    return [10 * math.log10(max(power, 1e-20) / loudest) for power in powers]


def final_closure(samples):
    """Where the closure before the word's final burst is, as (start, end) in samples: from the vowel's last frame to
    the burst. None if the word ends in no silent closure and burst.

    The burst starts the last loud sound, unless that is a faint breath that the voice drew after the release: then the
    release before it is the burst, and so on back over each breath. A release is told from a vowel by its length.

    The breath itself is kept. Cut off where the release dies away, it left 46 of the 54 word files with such a stop
    different, and the judge heard two fewer of them as the word (monster wig as "Whig", and another take of the
    narrator's pig as "Peg")."""
    levels = frame_levels(samples)
    sounds = [(first, last) for first, last in runs(levels, BURST) if max(levels[first : last + 1]) > LOUD]
    if not sounds:
        return None
    burst = len(sounds) - 1
    while burst > 0 and breath_after_release(levels, sounds[burst - 1], sounds[burst]):
        burst -= 1
    closure = closure_before(levels, sounds[burst][0])
    size = audio.count(FRAME)
    return closure and (closure[0] * size, closure[1] * size)


def runs(levels, floor):
    """Each run of frames louder than the floor, as (first, last) frames."""
    found, first = [], None
    for index, level in enumerate([*levels, floor]):
        if level > floor and first is None:
            first = index
        elif level <= floor and first is not None:
            found.append((first, index - 1))
            first = None
    return found


def closure_before(levels, burst):
    """The silent closure from the vowel's last frame to the burst, as frames; None if there is none."""
    vowel_end = max((index for index, level in enumerate(levels[:burst]) if level > VOWEL), default=None)
    if vowel_end is None:
        return None
    gap = levels[vowel_end + 1 : burst]
    quiet = sorted(gap)[len(gap) // 2] if gap else 0
    if len(gap) * FRAME < SHORTEST or quiet > SILENT:
        return None
    return vowel_end, burst


def breath_after_release(levels, sound, later):
    """Whether the later sound is a breath after a release: the sound before it follows a silent closure, is too short
    for a vowel, and is louder."""
    first, last = sound
    release = levels[first : last + 1]
    return (sum(level > VOWEL for level in release) * FRAME < VOWEL_LENGTH and
            max(release) > max(levels[later[0] : later[1] + 1]) and closure_before(levels, first) is not None)


def period(samples, end):
    """The length, in samples, of the voice's period just before `end`: the lag at which the steady voice is most like
    itself."""
    shortest, longest = audio.count(1 / HIGHEST_PITCH), audio.count(1 / LOWEST_PITCH)
    stop = end - audio.count(STEADY)
    start = stop - audio.count(0.02)
    if start - longest < 0:
        return None
    window = samples[start:stop]
    best, best_lag = 0.0, None
    for lag in range(shortest, longest + 1):
        earlier = samples[start - lag : stop - lag]
        product = sum(a * b for a, b in zip(window, earlier))
        energy = math.sqrt(sum(a * a for a in window) * sum(b * b for b in earlier)) or 1
        if product / energy > best:
            best, best_lag = product / energy, lag
    return best_lag if best > 0.5 else None


def lowpassed(samples, cutoff=LOWPASS):
    """Through a second-order low-pass filter, twice."""
    omega = 2 * math.pi * cutoff / audio.RATE
    alpha = math.sin(omega) / math.sqrt(2)
    cosine = math.cos(omega)
    b0 = b2 = (1 - cosine) / 2 / (1 + alpha)
    b1 = (1 - cosine) / (1 + alpha)
    a1, a2 = -2 * cosine / (1 + alpha), (1 - alpha) / (1 + alpha)
    for _ in range(2):
        result, x1, x2, y1, y2 = array("f"), 0.0, 0.0, 0.0, 0.0
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            result.append(y)
            x1, x2, y1, y2 = x, x1, y, y1
        samples = result
    return samples


def murmur(one_period, length):
    """`length` samples of a voice behind closed lips: one period of it, repeated and low-passed, so that only its
    lowest harmonics pass."""
    lag = len(one_period)
    lead = 4 * lag  # the filter settles on these, which are then dropped
    repeated = array("f", (one_period[index % lag] for index in range(-lead, length)))
    return lowpassed(repeated)[lead:]


def voiced_closure(samples):
    """The word with most of its final closure filled with a murmur at its vowel's pitch; unchanged if it has no
    silent closure, or no steady voice before it to continue."""
    closure = final_closure(samples)
    if closure is None:
        return samples
    start, end = closure
    length = end - start - audio.count(BEFORE_BURST)
    lag = period(samples, start)
    if lag is None or length < audio.count(SHORTEST) - audio.count(BEFORE_BURST):
        return samples
    # Whole periods from the steady voice, laid so that they carry on in step with the vowel where it stops.
    periods = math.ceil(audio.count(STEADY) / lag)
    bar = murmur(samples[start - (periods + 1) * lag : start - periods * lag], length)
    loudest = max(sum(sample * sample for sample in samples[at : at + lag]) / lag for at in range(0, start, lag))
    power = sum(sample * sample for sample in bar) / len(bar)
    scale = math.sqrt(loudest * 10 ** (BAR_LEVEL / 10) / max(power, 1e-20))
    rise = audio.count(FRAME)
    result = samples[:]
    for index, sample in enumerate(bar):
        envelope = math.cos(math.pi / 2 * index / length) * min(1, index / rise)
        result[start + index] += sample * scale * envelope
    return result
