"""Reads the text sources into a list of sounds. README.md describes the format."""

import hashlib
import re
from dataclasses import dataclass, field
from pathlib import Path
from typing import Optional

from . import Fault, speech

LIBRARY = Path("assets/library/sounds")
SPOKEN = Path("assets/audio")
FRAME_RATE = 12

# Lip-sync rests the mouth for the first and last 500 ms of a file of a second or more, and 50 ms of a shorter one.
# The monster's words are the ones it follows. The narrator's must answer a tap at once, so they stay under a second.
WORD_SHAPES = {"monster": {"margin": 0.5}, "narrator": {"margin": 0.05, "longest": 0.99}}


@dataclass
class Layer:
    kind: str
    arguments: list
    body: str
    changes: list = field(default_factory=list)
    borrowed: Optional["Sound"] = None
    ranked: bool = True  # a spoken line's takes are ranked before they are chosen (see speech.rankers)

    def recipe(self):
        body = self.body
        if self.borrowed:
            body = self.borrowed.recipe()
        elif self.kind == "say":
            voice = speech.VOICES.get(self.arguments[0]) if self.arguments else None
            body = [speech.engine_recipe(body, voice, self.ranked), voice, speech.script(body)]
        return [self.kind, self.arguments, body, self.changes]


@dataclass
class Sound:
    name: str
    path: Path
    place: str
    kind: str  # "speech", "effect" or "tune"
    title: str
    layers: list
    longest: Optional[float] = None
    loop: Optional[float] = None
    soft: bool = False
    margin: float = 0
    same_as: Optional["Sound"] = None
    rise: float = 0  # seconds over which a tune fades in
    fall: float = 0  # seconds over which a tune fades out at its end

    def recipe(self):
        """All that the audio depends on, and nothing of the source's layout."""
        if self.same_as:
            return self.same_as.recipe()
        # Options added later are left out from the last one in use, so that adding one stales no sound.
        later = [self.rise, self.fall]
        while later and not later[-1]:
            later.pop()
        return [self.kind, [layer.recipe() for layer in self.layers], self.longest, self.loop, self.soft, self.margin,
                *later]

    @property
    def stamp(self):
        return hashlib.sha256(repr([self.title, self.recipe()]).encode()).hexdigest()[:16]

    @property
    def identity(self):
        """Equal for sounds that are truly the same: one voice saying the same thing, or a declared copy."""
        if self.same_as:
            return self.same_as.identity
        return [layer.recipe() for layer in self.layers] if self.kind == "speech" else self.name


def read(project):
    sounds = {}
    for file in sorted((project / "recordings").rglob("*.txt")):
        for number, text in entries(file):
            place = f"{file.relative_to(project)}:{number}"
            try:
                for sound in parse(text, project, file, place):
                    add(sounds, sound)
            except Fault as fault:
                raise Fault(f"{place}: {fault}") from None
    library = {sound.name: sound for sound in sounds.values() if sound.path.parent == project / LIBRARY}
    for sound in sounds.values():
        link(sound, library, [])
    return list(sounds.values())


def entries(file):
    """Each entry with its line number. An indented line carries on the entry above."""
    found = []
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if line[0].isspace() and found:
            found[-1][1].extend(words)
        else:
            found.append((number, words))
    return [(number, " ".join(words)) for number, words in found]


def add(sounds, sound):
    # Some file systems ignore case, so names that differ only in case collide.
    first = sounds.setdefault(str(sound.path).lower(), sound)
    word_listed_again = sound.margin and first.stamp == sound.stamp
    if first is not sound and not word_listed_again:
        raise Fault(f"{sound.name} is already defined at {first.place}")


def parse(text, project, file, place):
    if match := re.fullmatch(r"words (\w+): (.+)", text):
        return [word(entry, match[1], project, place) for entry in match[2].split()]
    if match := re.fullmatch(r"caption: (.+)", text):
        return [caption(match[1], project, place)]
    if match := re.fullmatch(r"([\w-]+) = ([^:]+): (.+)", text):
        return [library_sound(*match.groups(), project, file, place)]
    raise Fault("expected 'Name = kind: words', 'words voice: ...' or 'caption: ...'")


def word(text, voice, project, place):
    if voice not in WORD_SHAPES:
        raise Fault(f"word files are spoken by the {' or the '.join(WORD_SHAPES)}")
    title = speech.written(text)
    name = f"{voice}_{title}"
    layers = [spoken_layer(voice, text + ".")]
    return Sound(name, project / SPOKEN / f"{name}.mp3", place, "speech", title, layers, **WORD_SHAPES[voice])


def caption(text, project, place):
    title = speech.written(text)
    name = "captions/" + re.sub(r"[ .]", "", title).lower()
    # A caption is a phrase of the words that a child is learning to read, and its last word's final sound matters
    # most: the smaller ears rank highest a take that the voice cut off before it, so a caption's take is not ranked.
    layer = spoken_layer("narrator", text, ranked=False)
    return Sound(name, project / SPOKEN / f"{name}.mp3", place, "speech", title, [layer])


def library_sound(name, head, rest, project, file, place):
    kind, *options = split(head, ",")
    words, *recipes = split(rest, "|")
    sound = Sound(name, project / LIBRARY / f"{name}.mp3", place, kind, words, [layer(text) for text in recipes])
    if kind in speech.VOICES:
        sound.kind, sound.title = "speech", speech.written(words)
        sound.layers.insert(0, spoken_layer(kind, words))
    elif kind == "tune":
        sound.layers.insert(0, Layer("abc", [], score(file.with_name(f"{name}.abc"))))
    elif kind == "same":
        if options or recipes:
            raise Fault("'same' takes one name and nothing else")
        sound.layers = [Layer("sound", [], words)]
    elif kind != "effect":
        raise Fault(f"'{kind}' is none of {', '.join(speech.VOICES)}, effect, tune, same")
    if not sound.layers:
        raise Fault("an effect needs a description, then '|' and at least one layer")
    for option in options:
        apply_option(sound, option)
    if sound.loop and (sound.rise or sound.fall):
        raise Fault("a loop neither rises nor falls: it would dip at its seam")
    return sound


def apply_option(sound, option):
    if option == "soft":
        sound.soft = True
    elif match := re.fullmatch(r"(max|loop|rise|fall) (\d+(?:\.\d+)?) (s|frames)", option):
        seconds = float(match[2]) / (FRAME_RATE if match[3] == "frames" else 1)
        if match[1] in ("rise", "fall") and sound.kind != "tune":
            raise Fault(f"only a tune {match[1]}s")
        setattr(sound, "longest" if match[1] == "max" else match[1], seconds)
    else:
        raise Fault(f"'{option}' is not an option; try 'max 14 frames', 'loop 2 s', 'rise 2 s', 'fall 1 s' or 'soft'")


def spoken_layer(voice, text, ranked=True):
    speech.script(text)  # an unknown phoneme is reported here, against its line
    return Layer("say", [voice], text, ranked=ranked)


def layer(text):
    match = re.fullmatch(r"(\w+)([^:]*): (.+)", text)
    if not match:
        raise Fault(f"expected a layer, 'kind arguments: body', not '{text}'")
    body, *changes = split(match[3], ";")
    return Layer(match[1], match[2].split(), body, changes)


def score(file):
    if not file.exists():
        raise Fault(f"the tune has no {file.name} beside it")
    return file.read_text(encoding="utf-8")


def split(text, separator):
    return [piece.strip() for piece in text.split(separator)]


def link(sound, library, borrowers):
    """Points every 'sound' layer and 'same' entry at the sound that it names."""
    if sound.name in borrowers:
        raise Fault(f"{sound.place}: {sound.name} is made from itself")
    for part in sound.layers:
        if part.kind == "sound":
            if part.body not in library:
                raise Fault(f"{sound.place}: there is no sound named {part.body}")
            part.borrowed = library[part.body]
            link(part.borrowed, library, borrowers + [sound.name])
    if sound.kind == "same":
        sound.same_as = sound.layers[0].borrowed
        sound.title = sound.same_as.title
