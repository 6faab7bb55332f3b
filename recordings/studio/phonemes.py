"""How each phoneme unit is cut, as a pure sound, out of a carrier syllable.

A carrier is written in ARPAbet, with the phones to keep in brackets.
"""

from typing import NamedTuple


class Cut(NamedTuple):
    carrier: str
    seconds: float  # the kept phones are stretched to this length
    release: float = 0  # seconds kept of the phone that follows; below zero, the cut stops short of it
    hum: bool = False  # a held buzz loses its voice in the engine, and needs one laid under it


def short_vowel(carrier):
    return Cut(carrier, 0.3, -0.03)


def long_vowel(carrier):
    return Cut(carrier, 0.5)


def held(carrier):
    """A hiss or a hum, which stops before the vowel colours it."""
    return Cut(carrier, 0.55, -0.1)


def buzz(carrier):
    return Cut(carrier, 0.55, -0.1, hum=True)


def nasal(carrier):
    """Only the moment of opening tells m from n."""
    return Cut(carrier, 0.42, 0.03)


def voiceless_stop(carrier):
    return Cut(carrier, 0.2, 0.015)


def voiced_stop(carrier):
    """These cannot be heard without a breath of vowel."""
    return Cut(carrier, 0.11, 0.07)


def glide(carrier):
    return Cut(carrier, 0.28, 0.06)


HUM = held("[l] uw1")

UNITS = {
    "a": short_vowel("[ae1] t"),
    "e": short_vowel("[eh1] t"),
    "i": short_vowel("[ih1] t"),
    "o": short_vowel("[ao1] f"),
    "u": short_vowel("[ah1] p"),
    "oo_short": short_vowel("hh [uh1] k"),
    "ai": long_vowel("[ey1]"),
    "air": long_vowel("[eh1 r]"),
    "ar": long_vowel("[aa1 r]"),
    "ear": long_vowel("[ih1 r]"),
    "ee": long_vowel("[iy1]"),
    "er": Cut("[er1]", 0.35),
    "igh": long_vowel("[ay1]"),
    "oa": long_vowel("[ow1]"),
    "oi": long_vowel("[oy1]"),
    "oo_long": long_vowel("[uw1]"),
    "or": long_vowel("[ao1 r]"),
    "ow": long_vowel("[aw1]"),
    "ue": long_vowel("[y uw1]"),
    "ur": long_vowel("[er1]"),
    "ure": long_vowel("[y uh1 r]"),
    "f": held("[f] ah1 n"),
    "l": held("[l] ah1 k"),
    "m": nasal("[m] ah1 d"),
    "n": nasal("[n] ah1 t"),
    "ng": Cut("s ih1 [ng]", 0.45),
    "r": held("[r] ah1 n"),
    "s": held("[s] ah1 t"),
    "sh": held("[sh] ah1 t"),
    "th_hard": held("[th] ih1 n"),
    "th_soft": Cut("ax [dh] ah1 s", 0.35, 0.03),
    "v": buzz("[f] ah1 n"),
    "z": buzz("[z] ih1 p"),
    "h": Cut("[hh] ah1 t", 0.28),
    "x": Cut("b aa1 [k s]", 0.45),
    "c": voiceless_stop("[k] ah1 p"),
    "ch": voiceless_stop("[ch] ah1 g"),
    "p": voiceless_stop("[p] ah1 p"),
    "t": voiceless_stop("[t] ah1 b"),
    "b": voiced_stop("[b] ah1 t"),
    "d": voiced_stop("[d] ah1 k"),
    "g": voiced_stop("[g] ah1 t"),
    "j": voiced_stop("[jh] ah1 g"),
    "qu": glide("[k w] ah1 t"),
    "w": glide("[w] ah1 n"),
    "y": glide("[y] ah1 m"),
}

OTHER_SPELLINGS = {
    "k": "c", "ck": "c", "q": "qu", "ff": "f", "ll": "l", "ss": "s", "zz": "z", "ea": "ee", "ie": "igh", "ou": "ow",
}
UNITS.update({spelling: UNITS[unit] for spelling, unit in OTHER_SPELLINGS.items()})
