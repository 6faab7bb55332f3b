"""Audio as arrays of floats, and what is done to it. One channel, unless a function takes `channels`."""

import math
from array import array
from collections import deque

from . import Fault, tools

RATE = 44100
SILENCE = 1e-4


def count(seconds):
    return round(seconds * RATE)


def seconds(samples):
    return len(samples) / RATE


def silence(length):
    return array("f", [0]) * count(length)


def raw_format(channels=1):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def sox(source, effects, channels=1, given=b""):
    # -R seeds SoX's noise, so that a sound records to the same bytes every time.
    return array("f", tools.run("sox", "-R", "-V1", *source, *raw_format(channels), "-", *effects.split(), given=given))


def load(path, channels=1):
    return sox([path], "", channels)


def through(samples, effects, channels=1):
    """Passes the samples through a chain of SoX effects."""
    return sox([*raw_format(channels), "-"], effects, channels, samples.tobytes())


def peak(samples):
    return max(map(abs, samples), default=0)


def scaled(samples, decibels):
    factor = 10 ** (decibels / 20)
    return array("f", (sample * factor for sample in samples))


def with_peak(samples, decibels):
    highest = peak(samples)
    if highest < SILENCE:
        raise Fault("a layer is silent")
    return scaled(samples, decibels - 20 * math.log10(highest))


def loudness(samples, channels=1):
    """Gated loudness in LUFS, taking the mean of the channels. A clip under 0.4 s is measured whole.

    The mean, not the sum: a mono sound plays from both loudspeakers, and a stereo one must be levelled beside it.
    """
    weighted = through(samples, "gain -6 treble 4 1500 0.707q highpass 38 0.5q", channels)
    block, step = min(count(0.4) * channels, len(weighted)), count(0.1) * channels
    starts = range(0, len(weighted) - block + 1, step)
    powers = [math.hypot(*weighted[start : start + block]) ** 2 / block for start in starts]
    gate = sum(powers) / len(powers) / 10
    heard = [power for power in powers if power >= gate]
    return 10 * math.log10(sum(heard) / len(heard)) + 6 - 0.691


def levelled(samples, target, ceiling, channels=1, squeeze=0):
    """At the target loudness, or as near to it as the ceiling on peaks allows.

    A few loud peaks can hold a whole line down. `squeeze` lets one that falls more than half a decibel short rise by
    up to so many decibels more, with those peaks limited to the ceiling.
    """
    samples = with_peak(samples, ceiling)
    rise = target - loudness(samples, channels)
    if rise <= 0.5 or not squeeze:
        return scaled(samples, min(0, rise))
    return limited(scaled(samples, min(rise, squeeze)), ceiling)


def limited(samples, ceiling, lookahead=0.002, release=0.08):
    """Mono samples with every peak above the ceiling turned down to it, smoothly enough not to click."""
    highest = 10 ** (ceiling / 20)
    ahead, recovery = count(lookahead), 1 / count(release)
    needed = [min(1, highest / abs(sample)) if sample else 1 for sample in samples] + [1] * ahead
    # The least gain needed over the next `ahead` samples; averaging that over the last `ahead` samples makes the gain
    # fall in a short ramp that reaches each peak's own need in time.
    window, soonest = deque(), []
    for index, need in enumerate(needed):
        while window and needed[window[-1]] >= need:
            window.pop()
        window.append(index)
        if window[0] < index - ahead:
            window.popleft()
        if index >= ahead:
            soonest.append(needed[window[0]])
    result, recent, total, gain = array("f"), deque(), 0.0, 1.0
    for sample, need in zip(samples, soonest):
        recent.append(need)
        total += need
        if len(recent) > ahead + 1:
            total -= recent.popleft()
        gain = min(total / len(recent), gain + recovery)
        result.append(sample * gain)
    return result


def faded(samples, rise, fall, channels=1):
    """Faded in over `rise` seconds and out over `fall`; the channels of a frame share its gain."""
    samples = samples[:]
    rise, fall = (min(count(length), len(samples) // channels // 2) for length in (rise, fall))
    for index in range(rise * channels):
        samples[index] *= index // channels / rise
    for index in range(fall * channels):
        samples[-1 - index] *= index // channels / fall
    return samples


def joined(first, second, overlap):
    """Two sounds, the second faded in over the last `overlap` samples of the first as they fade out."""
    overlap = min(overlap, len(first), len(second))
    result = first[: len(first) - overlap]
    for index in range(overlap):
        share = (index + 0.5) / overlap
        result.append(first[len(first) - overlap + index] * (1 - share) + second[index] * share)
    return result + second[overlap:]


def audible_span(samples, decibels):
    """Where the samples first and last come within so many decibels of their peak."""
    floor = peak(samples) * 10 ** (-decibels / 20)
    start = next(index for index, sample in enumerate(samples) if abs(sample) >= floor)
    tail = next(index for index, sample in enumerate(reversed(samples)) if abs(sample) >= floor)
    return start, len(samples) - tail


def frame_powers(samples, frame):
    """The energy of each frame of so many seconds, in turn."""
    size = count(frame)
    return [sum(sample * sample for sample in samples[start : start + size]) for start in range(0, len(samples), size)]


def spoken_span(samples, decibels=40, frame=0.01):
    """Where speech starts and ends: the first and last frames whose power comes within so many decibels of the
    loudest frame's. Unlike a peak, a faint breath or hiss before a word does not count as its start."""
    size, powers = count(frame), frame_powers(samples, frame)
    floor = max(powers, default=0) * 10 ** (-decibels / 10)
    heard = [index for index, power in enumerate(powers) if power >= floor and power > 0]
    if not heard:
        raise Fault("a line is silent")
    return heard[0] * size, min(len(samples), (heard[-1] + 1) * size)


def without_long_pauses(samples, longest=0.25, decibels=40, frame=0.01):
    """Speech whose silences within are cut down to `longest` seconds: the voice now and then holds a stop's closure,
    or a breath, far too long."""
    size, keep, powers = count(frame), round(longest / frame), frame_powers(samples, frame)
    floor = max(powers, default=0) * 10 ** (-decibels / 10)
    result, quiet = array("f"), 0
    for index, power in enumerate(powers):
        quiet = quiet + 1 if power < floor else 0
        if quiet <= keep:
            result += samples[index * size : (index + 1) * size]
    return result


def trimmed(samples, decibels=42):
    start, end = audible_span(samples, decibels)
    return faded(samples[start:end], 0.001, 0.015)


def mixed(tracks):
    total = max(tracks, key=len)
    result = total[:]
    for track in tracks:
        if track is not total:
            for index, sample in enumerate(track):
                result[index] += sample
    return result


def folded(samples, length, channels=1):
    """A seamless loop: whatever rings on past the length is laid over the start."""
    size = count(length) * channels
    return mixed([array("f", [0]) * size] + [samples[start : start + size] for start in range(0, len(samples), size)])
