"""Words as the recogniser is scored on them: one normaliser for what should be said and what was heard."""

import re

ONES = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen \
seventeen eighteen nineteen".split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()

# Spellings that the recogniser may choose for a word said the same way. Applied to both sides alike.
SPELLINGS = {"color": "colour", "colors": "colours", "okay": "ok", "mom": "mum", "favorite": "favourite",
             "gray": "grey", "yummie": "yummy"}

# Whole words that a listener cannot tell apart from the word file's word. Kept small on purpose: it is
# reported beside the exact figure, never in its place.
HOMOPHONES = {
    "sun": {"son"}, "red": {"read"}, "wood": {"would"}, "mat": {"matt"}, "cart": {"kart"}, "jam": {"jamb"},
    "tick": {"tic"}, "rough": {"ruff"}, "toad": {"towed", "toed"}, "ring": {"wring"}, "cork": {"caulk"},
    "hoop": {"whoop"},
}

# Words that no recording for a child may be heard as. A take heard so is never kept, and measuring lists any file.
RUDE = frozenset("""arse arsehole ass asshole bastard bitch bloody bollocks bugger cock crap cunt damn damned dick dickhead
fuck fucked fucker fucking goddamn hell knob piss pissed prick shit shite shitty slut tit tits twat wank wanker
whore""".split())


def rude(heard):
    """The rude words in a transcript, in order, with any spelled out letter by letter ("C O C K"); none for a clean
    one."""
    said = words(heard)
    spelled = ["".join(run.split()) for run in re.findall(r"\b[a-z](?: [a-z]\b)+", " ".join(said))]
    return [word for word in said if word in RUDE] + [word for word in spelled if word in RUDE]


def spelled(number):
    """A whole number under a million in words, as a British speaker says it."""
    if number < 20:
        return ONES[number]
    if number < 100:
        return TENS[number // 10] + ("" if number % 10 == 0 else " " + ONES[number % 10])
    if number < 1000:
        rest = number % 100
        return ONES[number // 100] + " hundred" + ("" if rest == 0 else " and " + spelled(rest))
    rest = number % 1000
    joint = "" if rest == 0 else (" and " if rest < 100 else " ") + spelled(rest)
    return spelled(number // 1000) + " thousand" + joint


def words(text):
    """Lower case, without punctuation, numbers spelled out, hyphenated words apart."""
    text = text.lower().replace("’", "'")
    text = re.sub(r"(?<=\d),(?=\d{3})", "", text)
    text = re.sub(r"\d+", lambda match: f" {spelled(int(match[0]))} " if len(match[0]) < 7 else match[0], text)
    text = re.sub(r"[-–—/]", " ", text)
    text = re.sub(r"[^a-z0-9' ]", " ", text).replace("'", "")
    return [SPELLINGS.get(word, word) for word in text.split()]


def edits(reference, heard):
    """The fewest substitutions, deletions and insertions that turn one list of words into the other."""
    row = list(range(len(heard) + 1))
    for i, wanted in enumerate(reference, 1):
        previous, row[0] = row[0], i
        for j, got in enumerate(heard, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (wanted != got))
    return row[-1]


def heard_as(word, heard):
    """Whether a transcript is the word itself ("exact"), one of its listed homophones ("homophone"), or neither."""
    said = words(heard)
    if said == words(word):
        return "exact"
    if len(said) == 1 and said[0] in HOMOPHONES.get(word, ()):
        return "homophone"
    return None


def mishearing(said, heard):
    """How badly a transcript misses what was said: the words heard wrong, missed or added. A word said alone is right
    as itself or as one of its homophones; misheard, it scores one and the share of its letters heard wrong, so that
    of takes all misheard the nearest can be told ("Matty" for "muddy" before "Thank you")."""
    wanted = words(said)
    if len(wanted) != 1:
        return edits(wanted, words(heard))
    if heard_as(wanted[0], heard):
        return 0
    spelled = "".join(words(heard))
    return 1 + edits(wanted[0], spelled) / max(len(wanted[0]), len(spelled), 1)
