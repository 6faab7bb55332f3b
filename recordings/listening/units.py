"""How each pure phonics unit begins and ends, measured on its samples: a unit must not click at its end, a voiced
stop must be voiced from its release, not breathed like its voiceless twin, with a voiced murmur before it, and a
voiced held sound must be voiced from its start."""

import numpy

VOICED_STOPS = ("b", "d", "g", "j")
VOICED_HELD = ("v", "z", "zz", "th_soft")  # held sounds that are voiced from their start, like a teacher's "vvv"
END = 0.005  # the last seconds, which must be well under the peak
QUIETER_END = 10.0  # decibels under the peak that the end must be
SILENT = 60.0  # decibels under the peak below which what follows a unit is taken for silence
MOST_NOISE = 0.020  # seconds of noise allowed between a voiced stop's release and its voice, or a held sound's start
VOICED_FOR = 0.025  # seconds that a voiced stop's voice must last once it starts, unbroken
MOST_VOICED = 0.08  # seconds of voice after a voiced stop's release past which it is a syllable: "buh", not /b/
FRAME, STEP = 0.010, 0.001  # the window in which voicing is looked for, and how far it moves
LOWEST, HIGHEST = 80, 500  # the pitches, in Hz, of a voice; periodic energy under 500 Hz is voicing
PERIODIC = 0.6  # how alike one period must be to the next for a frame to count as voiced
# A murmur before a stop's release is the voice low-passed by the closed lips, nearly a pure tone at its pitch, so it
# must be more alike than that, and no lower than a voice: a low band of noise is often alike at some lag.
MURMUR_LOWEST, MURMUR_PERIODIC = 100, 0.85
VOICE_LEVEL = 20.0  # decibels under the unit's loudest frame, over all pitches, that voicing may be and still count
HEARD = 40.0  # decibels under the peak at which a unit's sound is taken to begin


def end_drop(samples, rate):
    """Decibels by which the last END seconds of the sound stay under the unit's peak. A unit may be followed by
    silence (a line that ends in one is), so the sound is taken to end where it last rises over SILENT under the peak.
    After an MP3 is decoded, a sound cut off while loud is followed by some milliseconds of coding noise, and where
    that noise stands over SILENT it hides the cut: depending on where the cut falls in the MP3's frames, this finds
    from a quarter to four fifths of such cuts in sets of harmonic tones."""
    level = numpy.abs(samples)
    peak = level.max()
    end = int(numpy.nonzero(level >= peak * 10 ** (-SILENT / 20))[0][-1]) + 1  # the peak itself is always heard
    tail = level[max(0, end - max(1, round(END * rate))) : end].max()
    return 20 * numpy.log10(peak / max(tail, 1e-9))


def lowpassed(samples, rate, highest=HIGHEST, reach=0.003):
    """Through a short windowed-sinc filter: a sharper one would smear a vowel's voice back over the noise before it."""
    times = numpy.arange(-round(reach * rate), round(reach * rate) + 1) / rate
    taps = numpy.sinc(2 * highest * times) * numpy.hanning(len(times))
    return numpy.convolve(samples, taps / taps.sum(), mode="same")


def voiced_frames(samples, rate, lowest=LOWEST, periodic=PERIODIC):
    """For each frame start, STEP seconds apart: whether the frame's energy under 500 Hz is periodic at a voice's
    pitch, and loud enough to be heard as voice."""
    low = lowpassed(samples, rate)
    width, step = round(FRAME * rate), max(1, round(STEP * rate))
    shortest, longest = round(rate / HIGHEST), round(rate / lowest)
    starts = range(0, max(1, len(low) - width - longest), step)
    power, likeness, whole = [], [], []
    for start in starts:
        frame = low[start : start + width]
        energy = float(frame @ frame)
        power.append(energy)
        whole.append(float(samples[start : start + width] @ samples[start : start + width]))
        best = 0.0
        for lag in range(shortest, longest + 1):
            later = low[start + lag : start + lag + width]
            if len(later) < width:
                break
            best = max(best, float(frame @ later) / max(numpy.sqrt(energy * float(later @ later)), 1e-12))
        likeness.append(best)
    power = 10 * numpy.log10(numpy.array(power) + 1e-12)
    loudest = 10 * numpy.log10(max(whole) + 1e-12)
    return (numpy.array(likeness) >= periodic) & (power >= loudest - VOICE_LEVEL), step


def release(samples, rate, frame=0.005, step=0.001):
    """Where a stop's burst is: the sharpest rise of energy over 2 kHz, before the unit's loudest moment."""
    high = samples - lowpassed(samples, rate, 2000)
    width, hop = round(frame * rate), round(step * rate)
    power = numpy.array([float(high[start : start + width] @ high[start : start + width])
                         for start in range(0, len(high) - width, hop)])
    power = 10 * numpy.log10(power + 1e-12)
    power = numpy.maximum(power, power.max() - HEARD)  # out of silence into a faint murmur is no burst
    loudest = int(numpy.argmax(numpy.abs(samples))) // hop
    lag = round(frame / step)
    rises = power[lag : max(lag + 1, loudest)] - power[: max(1, loudest - lag)]
    return (int(numpy.argmax(rises)) + lag) * hop


def noise_before_voice(samples, rate):
    """Seconds from a stop's release to the first voice after it, and how long that voice lasts unbroken; None if
    never voiced after it."""
    voiced, step = voiced_frames(samples, rate)
    burst = release(samples, rate) // step
    after = numpy.nonzero(voiced[burst:])[0]
    if not len(after):
        return None
    first = burst + int(after[0])
    unbroken = int(numpy.argmin(numpy.append(voiced[first:], False)))
    return (first - burst) * step / rate, unbroken * step / rate


def unvoiced_murmur(samples, rate):
    """Seconds of a voiced stop's murmur before its release that are not voiced: a thump, not a voice bar."""
    voiced, step = voiced_frames(samples, rate, MURMUR_LOWEST, MURMUR_PERIODIC)
    burst = release(samples, rate) // step
    return float(numpy.sum(~voiced[begins(samples) // step : burst])) * step / rate


def begins(samples):
    """The sample at which the unit's sound begins: the first within HEARD decibels of its peak."""
    level = numpy.abs(samples)
    return int(numpy.argmax(level >= level.max() * 10 ** (-HEARD / 20)))


def unvoiced_start(samples, rate):
    """Seconds from a held sound's start to its first voice; None if it is never voiced."""
    voiced, step = voiced_frames(samples, rate)
    after = numpy.nonzero(voiced[begins(samples) // step :])[0]
    return None if not len(after) else int(after[0]) * step / rate


def faults(unit, samples, rate):
    """What is wrong with one unit's sound, as readable lines; none if it is sound."""
    found = []
    drop = end_drop(samples, rate)
    if drop < QUIETER_END:
        found.append(f"ends {drop:.1f} dB under its peak, not {QUIETER_END:.0f}: it clicks")
    if unit in VOICED_STOPS:
        voice = noise_before_voice(samples, rate)
        if voice is None:
            found.append("is never voiced")
        elif voice[0] > MOST_NOISE:
            found.append(f"has {voice[0] * 1000:.0f} ms of noise before its voice, over {MOST_NOISE * 1000:.0f}")
        elif voice[1] < VOICED_FOR:
            found.append(f"is voiced for {voice[1] * 1000:.0f} ms after its release, under {VOICED_FOR * 1000:.0f}")
        elif voice[1] > MOST_VOICED:
            found.append(f"is voiced for {voice[1] * 1000:.0f} ms after its release, over {MOST_VOICED * 1000:.0f}: "
                         "a syllable")
        if (thump := unvoiced_murmur(samples, rate)) > MOST_NOISE:
            found.append(f"has {thump * 1000:.0f} ms of unvoiced murmur before its release, over "
                         f"{MOST_NOISE * 1000:.0f}: a thump")
    if unit in VOICED_HELD:
        start = unvoiced_start(samples, rate)
        if start is None or start > MOST_NOISE:
            found.append("is never voiced" if start is None else
                         f"starts with {start * 1000:.0f} ms unvoiced, over {MOST_NOISE * 1000:.0f}")
    return found
