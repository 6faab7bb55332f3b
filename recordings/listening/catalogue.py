"""What each recording should say, read from the sources, and the words that Blending builds from units."""

import re
from dataclasses import dataclass
from pathlib import Path

from studio import sources

UNIT_ONLY = re.compile(r"\s*/[a-z_]+/[.!?]?\s*")
LINE_GROUPS = ("narrator", "captions", "monster", "robot")


@dataclass
class Item:
    name: str
    path: Path
    group: str  # one of LINE_GROUPS, "words", "units"
    voice: str
    text: str
    margin: float = 0  # seconds of silence at each end, outside what was levelled


def items(project):
    """Every spoken recording with its group: library lines by voice, captions, word files and pure units."""
    found = []
    for sound in sources.read(project):
        if sound.kind != "speech" or not sound.layers or sound.layers[0].kind != "say":
            continue
        voice, said = sound.layers[0].arguments[0], sound.layers[0].body
        if UNIT_ONLY.fullmatch(said):
            group = "units"
        elif sound.name.startswith("captions/"):
            group = "captions"
        elif sound.path.parent == project / sources.SPOKEN:
            group = "words"
        else:
            group = voice.partition("-")[0]  # a character's other voice (the monster's growl) counts as the character
        found.append(Item(sound.name, sound.path, group, voice, sound.title, sound.margin))
    return found


def c_strings(text):
    return re.findall(r'"([^"]*)"', text)


def array_in(text, name):
    match = re.search(rf"{name}\s*=[^{{]*\{{(.*?)\}}\s*\)?;", text, re.S)
    if not match:
        raise LookupError(f"no list {name}")
    return c_strings(match[1])


def unit_spelling(unit):
    return re.sub(r"_(hard|soft|short|long)$", "", unit)


def blend_words(project):
    """The words that Blending sounds out, each with its units in order, as the game looks them up."""
    lists = (project / "src/com/phonics/Words.h").read_text()
    table = (project / "src/com/phonics/PhonemeTable.cpp").read_text()
    spelled = {}
    for dotted in array_in(table, r"REGULAR\[\]"):
        units = dotted.split(".")
        spelled.setdefault("".join(map(unit_spelling, units)), units)
    irregular = re.search(r"IRREGULAR\[\]\s*=\s*\{(.*?)\};", table, re.S)
    pairs = c_strings(irregular[1]) if irregular else []
    for word, dotted in zip(pairs[::2], pairs[1::2]):
        spelled.setdefault(word, dotted.split("."))
    chosen = []
    for word in array_in(lists, "SIMPLE_WORDS") + array_in(lists, "HARDER_WORDS"):
        if word not in dict(chosen):
            chosen.append((word, spelled.get(word, list(word))))
    return chosen


def unit_spacing(project):
    """Seconds from the start of one unit's sound to the next's as the monster says them in turn.

    Each unit is a labelled run of the monster's timeline; the next run starts on the frame on which the run reaches
    its end label, and its sound one frame after its first, so the sounds start a run's length of frames apart."""
    art = (project / "src/art/literacy/Blending.cpp").read_text()
    match = re.search(r"unitFrames\s*=\s*(\d+)", art)
    if not match:
        raise LookupError("the length of a unit's run is not in the Blending artwork")
    return int(match[1]) / sources.FRAME_RATE
