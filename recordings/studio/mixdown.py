"""Turns a sound's layers into its finished MP3."""

import tempfile
from array import array
from pathlib import Path

from . import Fault, audio, band, mp3, speech, synth, tools

LOUDNESS = {"speech": -18, "effect": -22, "tune": -27}
CEILING = {"speech": -2.8, "effect": -5, "tune": -4}
CHANNELS = {"speech": 1, "effect": 1, "tune": 2}
SQUEEZE = {"speech": 4, "effect": 0, "tune": 0}  # decibels of peak limiting that may lift a line to its loudness
QUALITY = {"speech": 3, "effect": 5, "tune": 5}  # LAME's scale: lower is finer, and consonants need it
SOFTER = -6
# Layers meet at one loudness, low enough that neither their changes nor their sum can clip.
LAYER_LOUDNESS, LAYER_CEILING = -34, -18
ROOM_FOR_ROUNDING = 0.002

LAYER_FORMS = {
    "say": "say VOICE: words",
    "notes": "notes INSTRUMENT STEP: C5 E5 G5*2",
    "drums": "drums STEP: kick - snare",
    "tone": "tone SECONDS SHAPE: 300 900",
    "noise": "noise SECONDS SHAPE: 300 900",
    "call": "call SECONDS VOWELS: 300 900",
    "sound": "sound: Name",
    "sox": "sox: synth 0.2 pluck 440",
}


def record(sound):
    """Writes the MP3 and returns its length in seconds."""
    original = original_of(sound)
    encoded = encode(render(original), original)
    sound.path.parent.mkdir(parents=True, exist_ok=True)
    sound.path.write_bytes(mp3.tag(sound.title, sound.stamp) + encoded)
    return mp3.seconds(encoded)


def original_of(sound):
    return original_of(sound.same_as) if sound.same_as else sound


def render(sound):
    return finished(whole_tune(sound) if sound.kind == "tune" else mix(sound), sound)


def finished(samples, sound):
    """The sound's mix as it is encoded: looped, levelled to its kind's loudness under its ceiling, with its margins."""
    channels = CHANNELS[sound.kind]
    if sound.loop:
        samples = audio.folded(samples, sound.loop, channels)
    if sound.kind == "speech" and len(sound.layers) == 1 and sound.layers[0].kind == "say":
        # Levelled with it, as a sound this short is heard whole, its silence too.
        samples += audio.silence(max(0, speech.tail(sound.layers[0].body) - sound.margin))
    softer = SOFTER if sound.soft else 0
    level, ceiling = LOUDNESS[sound.kind] + softer, CEILING[sound.kind] + softer
    samples = audio.levelled(samples, level, ceiling, channels, SQUEEZE[sound.kind])
    return audio.silence(sound.margin) + samples + audio.silence(sound.margin)


def as_played(take, layer, sound):
    """A take of a spoken layer as the child will hear it: made into its track, mixed with the sound's music and
    effects, finished as its sound is, encoded and decoded again. Its other spoken layers are left out: each is heard
    on its own."""
    return decoded(encode(finished(mix(sound, (layer, take)), sound), sound))


def whole_tune(sound):
    samples = band.tune(sound.layers[0].body)
    _, end = audio.audible_span(samples, 60)
    return audio.faded(samples[: end - end % 2], sound.rise, sound.fall, CHANNELS["tune"])


def mix(sound, take=None):
    """The sound's layers mixed, or, given a spoken layer and a take of it, that take mixed with the layers that say
    nothing."""
    room = sound.longest and sound.longest - 2 * sound.margin - ROOM_FOR_ROUNDING
    if take:
        given, samples = take
        tracks = [shaped(samples, layer) if layer is given else track(layer, room, sound)
                  for layer in sound.layers if layer is given or layer.kind != "say"]
    else:
        tracks = [track(layer, room, sound) for layer in sound.layers]
    samples = audio.mixed(tracks)
    if sound.loop or (sound.kind == "speech" and len(sound.layers) == 1):
        return samples
    _, end = audio.audible_span(samples, 40)
    end = min(end, audio.count(room)) if room else end
    return audio.faded(samples[:end], 0, min(0.12, end / audio.RATE / 6))


def track(layer, room, sound):
    try:
        return shaped(source(layer, room, sound), layer)
    except (ValueError, ZeroDivisionError):
        raise Fault(f"write the layer as '{LAYER_FORMS[layer.kind]}'") from None


def shaped(samples, layer):
    samples = audio.trimmed(audio.with_peak(samples, -6), 50)
    samples = audio.levelled(samples, LAYER_LOUDNESS, LAYER_CEILING)
    for change in layer.changes:
        samples = changed(samples, change)
    return samples


def source(layer, room, sound):
    match layer.kind, layer.arguments:
        case "say", [voice]:
            return speech.say(voice, layer.body, room, lambda take: as_played(take, layer, sound), layer.ranked)
        case "notes", [instrument, step]:
            return band.notes(instrument, float(step), layer.body)
        case "drums", [step]:
            return band.drums(float(step), layer.body)
        case "tone" | "noise" | "call", [seconds, manner]:
            make = {"tone": synth.tone, "noise": synth.noise, "call": synth.call}[layer.kind]
            return make(float(seconds), manner, pitches(layer.body))
        case "sound", []:
            return render(original_of(layer.borrowed))
        case "sox", []:
            return audio.sox(["-r", audio.RATE, "-n"], layer.body + " trim 0 30")
    raise Fault(f"a layer is one of: {'; '.join(LAYER_FORMS.values())}")


def pitches(text):
    hertz = [float(word) for word in text.split()]
    if not all(30 <= pitch <= 8000 for pitch in hertz):
        raise Fault("pitches run from 30 to 8000 Hz")
    return hertz


def changed(samples, change):
    try:
        match change.split():
            case ["at", *times]:
                return audio.mixed([audio.silence(float(time)) + samples for time in times])
            case _:
                return audio.through(samples, change)
    except (ValueError, Fault) as error:
        raise Fault(f"'{change}' should be 'at' and times in seconds, or a SoX effect ({error})") from None


def encode(samples, sound):
    whole_numbers = array("h", (round(sample * 32767) for sample in samples))
    with tempfile.TemporaryDirectory() as folder:
        # LAME needs a real file to go back and note the exact length, which keeps loops seamless.
        file = Path(folder, "out.mp3")
        kilohertz, mode = audio.RATE / 1000, "j" if CHANNELS[sound.kind] == 2 else "m"
        settings = ["-r", "-s", kilohertz, "--resample", kilohertz, "-m", mode, "-V", QUALITY[sound.kind]]
        tools.run("lame", "--quiet", "--noreplaygain", *settings, "-", file, given=whole_numbers.tobytes())
        return file.read_bytes()


def decoded(encoded):
    """The samples of an MP3, decoded as the game's decoder plays them, without the encoder's delay and padding."""
    with tempfile.TemporaryDirectory() as folder:
        file, wav = Path(folder, "in.mp3"), Path(folder, "out.wav")
        file.write_bytes(encoded)
        tools.run("lame", "--quiet", "--decode", file, wav)
        return audio.load(wav)
