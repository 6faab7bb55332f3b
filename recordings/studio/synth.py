"""Sounds made from nothing: gliding tones, swept noise and the calls of small creatures."""

import math
import random
from array import array

from . import Fault, audio

# How loud a sound is, from its start (0) to its end (1).
SHAPES = {
    "hit": lambda along: math.exp(-4 * along) * (1 - along),
    "swell": lambda along: math.sin(math.pi * along) ** 1.5,
    "hold": lambda along: min(1, along * 12, (1 - along) * 5),
}

# The first three formants, in hertz, of a child-sized throat.
MOUTHS = {
    "a": (1000, 1600, 3200),
    "e": (700, 2300, 3300),
    "i": (380, 2900, 3600),
    "o": (600, 1000, 3100),
    "u": (400, 850, 3000),
    "m": (280, 1300, 2700),
}


class Resonator:
    """A band-pass filter that can be retuned while it rings."""

    def __init__(self):
        self.low = self.band = 0.0

    def __call__(self, sample, hertz, width):
        tuning, damping = 2 * math.sin(math.pi * min(hertz, 6500) / audio.RATE), width / hertz
        self.low += tuning * self.band
        self.band += tuning * (sample - self.low - damping * self.band)
        return self.band * damping


def between(points, along):
    """The value so far along a path that passes through the points at even intervals."""
    position = along * (len(points) - 1)
    index = int(position)
    start, end = points[index], points[min(index + 1, len(points) - 1)]
    return start * (end / start) ** (position - index)


def shaped(seconds, shape, sample_at):
    if shape not in SHAPES:
        raise Fault(f"'{shape}' is none of {', '.join(SHAPES)}")
    size, level = audio.count(seconds), SHAPES[shape]
    return audio.faded(array("f", (sample_at(n / size) * level(n / size) for n in range(size))), 0.002, 0.004)


def tone(seconds, shape, pitches):
    phase = 0.0

    def sample_at(along):
        nonlocal phase
        phase += math.tau * between(pitches, along) / audio.RATE
        # The overtones let a small loudspeaker suggest a low note.
        return math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)

    return shaped(seconds, shape, sample_at)


def noise(seconds, shape, pitches):
    chance, first, second = random.Random(repr(pitches)), Resonator(), Resonator()

    def sample_at(along):
        hertz = between(pitches, along)
        return second(first(chance.uniform(-1, 1), hertz, hertz * 0.7), hertz, hertz * 0.7) * (1000 / hertz) ** 0.5

    return shaped(seconds, shape, sample_at)


def call(seconds, vowels, pitches):
    if not set(vowels) <= set(MOUTHS):
        raise Fault(f"a call is spelt with the letters {' '.join(MOUTHS)}")
    formants = list(zip(zip(*(MOUTHS[vowel] for vowel in vowels)), (Resonator() for _ in range(3)), (1, 0.8, 0.4)))
    chance = random.Random(repr(pitches))
    phase, waver = 0.0, 1.0

    def sample_at(along):
        nonlocal phase, waver
        step = between(pitches, along) * waver / audio.RATE
        phase += step
        if phase >= 1:
            phase, waver = phase - 1, chance.uniform(0.985, 1.015)
        breath = sawtooth(phase, step) + chance.uniform(-0.12, 0.12)
        return sum(level * ring(breath, between(path, along), 180) for path, ring, level in formants)

    return shaped(seconds, "hold", sample_at)


def sawtooth(phase, step):
    """Rounded at its jump, which would otherwise alias."""
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 - (1 - phase) / step) ** 2
    return 2 * phase - 1
