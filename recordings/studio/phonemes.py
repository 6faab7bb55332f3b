"""How each phoneme unit is cut, as a pure sound, out of a carrier syllable.

A carrier is written in the voice's phonemes (IPA, with its stress marks), the ones to keep in brackets at its start or
its end: the cut falls where the sound changes most near the model's own boundary. A carrier with no brackets is kept
whole.
"""

from typing import NamedTuple


class Cut(NamedTuple):
    carrier: str
    seconds: float = 0  # the kept sound is spoken slowly enough to last about this long; 0 keeps the voice's own pace
    release: float = 0  # seconds kept of the sound that follows; below zero, the cut stops short of it
    manner: str = "change"  # or "voicing": cut where the vowel's voice starts
    hum: bool = False  # the voice loses the buzz of a held sound once it is cut away, so a murmur is laid under it
    voiced: float = 0  # a voiced stop: seconds of its release kept before the vowel's voice, with a voice bar under
    tail: float = 0.03  # seconds of silence after it at the end of a line, so that it ends quiet however decoded


def short_vowel(carrier):
    return Cut(carrier, 0.3)


def long_vowel(carrier):
    return Cut(carrier, 0.5)


def hiss(carrier):
    """Held as a teacher holds it, and stopped before the vowel colours it."""
    return Cut(carrier, 0.35, -0.02, "voicing")


def hum(carrier):
    return Cut(carrier, 0.35, -0.02)


def buzz(carrier):
    """A hiss with the voice's buzz under it."""
    return Cut(carrier, 0.35, -0.02, "change", True)


def nasal(carrier):
    """Only the moment of opening tells m from n."""
    return Cut(carrier, 0.3, 0.02)


def voiceless_stop(carrier):
    """The burst and its breath, up to the vowel's voice."""
    return Cut(carrier, 0, 0.01, "voicing")


def voiced_stop(carrier, vowel=0.06, burst=0.008):
    """These cannot be heard without a breath of vowel: `vowel` seconds from where its voice begins, of which the first,
    still breathy, periods are dropped. Said alone, the voice breathes them like their voiceless twins (t for d, k for
    g): what tells them apart is voice from the release on, so all but the burst of the release is cut out before the
    vowel, and the murmur of a closed mouth laid before the release and under it."""
    return Cut(carrier, 0, vowel, "voicing", voiced=burst)


def glide(carrier):
    return Cut(carrier, 0.22, 0.05)


UNITS = {
    "a": short_vowel("ˈa."),
    "e": short_vowel("ˈɛ!"),  # said alone and calmly, these three vowels falter
    "i": short_vowel("ˈɪ."),
    "o": short_vowel("ˈɒ!"),
    "u": short_vowel("ˈʌ."),
    "oo_short": short_vowel("ˈʊ!"),
    "ai": long_vowel("ˈeɪ."),
    "air": long_vowel("ˈeə."),
    "ar": long_vowel("ˈɑː."),
    "ear": long_vowel("ˈɪə."),
    "ee": long_vowel("ˈiː."),
    "er": Cut("ˈɜː.", 0.35),
    "igh": long_vowel("ˈaɪ."),
    "oa": long_vowel("ˈəʊ."),
    "oi": long_vowel("ˈɔɪ."),
    "oo_long": long_vowel("ˈuː."),
    "or": long_vowel("ˈɔː."),
    "ow": long_vowel("ˈaʊ."),
    "ue": long_vowel("jˈuː."),
    "ur": long_vowel("ˈɜː."),
    "ure": long_vowel("jˈʊə."),
    "f": hiss("[f]ˈʌn."),
    "l": hum("[l]ˈʌk."),
    "m": nasal("[m]ˈʌd."),
    "n": nasal("[n]ˈʌt."),
    "ng": Cut("sˈɪ[ŋ].", 0.45),
    "r": hum("[ɹ]ˈʌn."),
    "s": hiss("[s]ˈʌt."),
    "sh": hiss("[ʃ]ˈʌt."),
    "th_hard": hiss("[θ]ˈɪn."),
    "th_soft": buzz("[θ]ˈɪs."),  # the voice says /ð/ with almost no friction: it is /θ/ voiced
    "v": buzz("[v]ˈan."),
    "z": buzz("[z]ˈɪp."),
    "h": Cut("[h]ˈat.", 0.22, 0, "voicing"),
    "x": Cut("[ks]ˈʌn.", 0.3, -0.02, "voicing"),
    "c": voiceless_stop("[k]ˈʌp."),
    "ch": voiceless_stop("[tʃ]ˈʌɡ."),
    "p": voiceless_stop("[p]ˈʌp."),
    "t": voiceless_stop("[t]ˈʌb."),
    "b": voiced_stop("[b]ˈʌt."),
    "d": voiced_stop("[d]ˈʌk.", burst=0.012),  # a burst as long as its release, which tells it from /b/ and /g/
    "g": voiced_stop("[ɡ]ˈʌt."),
    "j": voiced_stop("[dʒ]ˈʌɡ.", 0.06, 0.035),  # its hiss tells it from /d/: all of it is kept, voiced under
    "qu": glide("[kw]ˈɪn."),
    "w": glide("[w]ˈɪn."),
    "y": glide("[j]ˈɛs."),
}

OTHER_SPELLINGS = {
    "k": "c", "ck": "c", "q": "qu", "ff": "f", "ll": "l", "ss": "s", "zz": "z", "ea": "ee", "ie": "igh", "ou": "ow",
}
UNITS.update({spelling: UNITS[unit] for spelling, unit in OTHER_SPELLINGS.items()})
