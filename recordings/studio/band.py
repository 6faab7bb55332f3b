"""Notes, drums and tunes, played on the General MIDI sound fonts."""

import re
import struct
import tempfile
from pathlib import Path

from . import Fault, audio, tools

# Program numbers, counted from 0.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "accordion": 21, "harmonica": 22, "guitar": 24, "bass": 32, "violin": 40, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "trumpet": 56, "trombone": 57, "tuba": 58,
    "mutedtrumpet": 59, "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72,
    "flute": 73, "recorder": 74, "panpipes": 75, "bottle": 76, "whistle": 78, "ocarina": 79, "banjo": 105,
    "kalimba": 108, "steeldrum": 114, "woodblock": 115, "tom": 117, "sea": 122, "bird": 123, "telephone": 124,
    "helicopter": 125, "applause": 126,
}

# Bank and program in the font of extras.
EXTRAS = {
    "rain": (1, 122), "thunder": (2, 122), "wind": (3, 122), "stream": (4, 122), "bubbles": (5, 122),
    "dog": (1, 123), "gallop": (2, 123), "creak": (2, 124), "door": (3, 124), "engine": (1, 125),
    "train": (6, 125), "laugh": (1, 126), "footsteps": (5, 126),
}

DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hihat": 42, "lowtom": 45, "crash": 49, "hightom": 50,
    "tambourine": 54, "cowbell": 56, "rattle": 58, "bongo": 60, "conga": 64, "maracas": 70, "guiro": 74,
    "claves": 75, "highblock": 76, "lowblock": 77, "cuica": 79, "triangle": 81, "sleighbell": 83,
}

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUM_CHANNEL = 9
NOTE_ON, NOTE_OFF, CONTROL, PROGRAM = 0x90, 0x80, 0xB0, 0xC0
VELOCITY = 100
TICKS_PER_BEAT, TICKS_PER_SECOND = 500, 1000  # at MIDI's default of two beats a second
RING_SECONDS = 1.5


def notes(instrument, step, text):
    if instrument in EXTRAS:
        font, (bank, program) = tools.EXTRAS_FONT, EXTRAS[instrument]
    elif instrument in INSTRUMENTS:
        font, bank, program = tools.GENERAL_FONT, 0, INSTRUMENTS[instrument]
    else:
        raise Fault(f"'{instrument}' is none of {', '.join([*INSTRUMENTS, *EXTRAS])}")
    choice = [(0, bytes([CONTROL, 0, bank])), (0, bytes([PROGRAM, program]))]
    return play(midi_file(choice + strokes(text, step, 0, note_key)), font)


def drums(step, text):
    return play(midi_file(strokes(text, step, DRUM_CHANNEL, drum_key)), tools.GENERAL_FONT)


def tune(score):
    """An ABC score, in stereo."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        abc.write_text(score, encoding="utf-8")
        report = tools.run("abc2midi", abc, "-o", midi).decode()
        if complaints := re.findall(r"(?:Error|Warning).*", report):
            raise Fault("\n".join(complaints))
        return play(midi.read_bytes(), tools.GENERAL_FONT, channels=2)


def note_key(name):
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match:
        raise Fault(f"'{name}' is not a note such as C4, F#5 or Bb3")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + {"": 0, "#": 1, "b": -1}[match[2]]


def drum_key(name):
    if name not in DRUMS:
        raise Fault(f"'{name}' is none of {', '.join(DRUMS)}")
    return DRUMS[name]


def strokes(text, step, channel, key_of):
    """Timed MIDI messages for steps such as 'C4', the chord 'C4+E4', the longer 'C4*3' and the rest '-'."""
    messages, time = [], 0
    for token in text.split():
        chord, _, steps = token.partition("*")
        end = time + step * float(steps or 1)
        keys = [] if chord == "-" else [key_of(name) for name in chord.split("+")]
        messages += [(time, bytes([NOTE_ON | channel, key, VELOCITY])) for key in keys]
        messages += [(end, bytes([NOTE_OFF | channel, key, 0])) for key in keys]
        time = end
    return messages + [(time + RING_SECONDS, b"\xff\x2f\0")]


def midi_file(messages):
    track, now = b"", 0
    for time, message in messages:
        tick = round(time * TICKS_PER_SECOND)
        track += variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def variable_length(number):
    high = [0x80 | number >> shift & 0x7F for shift in (21, 14, 7) if number >> shift]
    return bytes(high + [number & 0x7F])


def play(midi, font, channels=1):
    with tempfile.TemporaryDirectory() as folder:
        source, wav = Path(folder, "in.mid"), Path(folder, "out.wav")
        source.write_bytes(midi)
        settings = ["-o", "synth.dynamic-sample-loading=1", "-C", 0, "-g", 0.3, "-r", audio.RATE, "-O", "float"]
        tools.run("fluidsynth", "-niq", *settings, "-F", wav, font, source)
        return audio.load(wav, channels)
