"""The command line of `measure`."""

import argparse
import json
import re
import statistics
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import catalogue, setting, text

PROJECT = Path(__file__).resolve().parents[2]
GROUPS = (*catalogue.LINE_GROUPS, "words", "blends", "loudness", "units")
TARGET, CLIPPED, SILENT_LUFS, SILENT_PEAK = -18.0, -0.1, -40.0, -30.0
WORST = 10


def main(arguments=None):
    arguments = sys.argv[1:] if arguments is None else arguments
    options = parser().parse_args(arguments)
    if options.compare:
        old, new = (json.loads(Path(path).read_text()) for path in options.compare)
        print(comparison(old, new, *options.compare))
        return 0
    if not setting.inside():
        setting.enter([str(Path(sys.argv[0]).resolve()), *arguments])
    result = measure(options)
    summary = summarised(result)
    print(summary)
    if options.out:
        Path(options.out).write_text(json.dumps(result, indent=1, ensure_ascii=False) + "\n")
        print(f"\nwritten to {options.out}")
    return 0


def parser():
    parser = argparse.ArgumentParser(description="Score how well a speech recogniser follows the recordings.")
    parser.add_argument("--model", default="openai/whisper-large-v3-turbo",
                        help="the recogniser, by its name on the hub; by default the judge, which chooses no take")
    parser.add_argument("--only", action="append", choices=GROUPS, help="measure this group alone (repeatable)")
    parser.add_argument("--out", help="write every result here as JSON")
    parser.add_argument("--batch", type=int, default=16, help="clips that the recogniser hears at once")
    parser.add_argument("--memory", help="a file that keeps what was heard in each clip, so that a later run hears "
                        "only the clips that changed")
    parser.add_argument("--threads", type=int, default=4, help="processor threads for the recogniser")
    parser.add_argument("--compare", nargs=2, metavar=("OLD", "NEW"), help="print two runs' figures side by side")
    return parser


def measure(options):
    wanted = set(options.only or GROUPS)
    items = catalogue.items(PROJECT)
    missing = [item.name for item in items if not item.path.exists()]
    items = [item for item in items if item.path.exists()]
    result = {"model": options.model, "measured": time.strftime("%Y-%m-%d %H:%M"), "groups": sorted(wanted),
              "missing": missing}
    if "loudness" in wanted:
        result["loudness"] = loudness(items, options.threads)
    if "units" in wanted:
        result["units"] = unit_sounds([item for item in items if item.group == "units"])
    hearing = wanted - {"loudness", "units"}
    if not hearing:
        return result
    from .listener import Listener

    listener = Listener(options.model, options.threads, options.batch, options.memory)
    for group in catalogue.LINE_GROUPS:
        if group in hearing:
            result[group] = lines(listener, [item for item in items if item.group == group], group)
    if "words" in hearing:
        result["words"] = word_files(listener, [item for item in items if item.group == "words"])
    if "blends" in hearing:
        result["blends"] = blends(listener)
    return result


def unit_sounds(items):
    """Each pure unit as the game decodes it: whether it ends quiet, whether a voiced stop is voiced from its release
    on, and a voiced held sound from its start. Needs no recogniser."""
    from . import units
    from .listener import decoded_at

    measured = []
    for item in items:
        unit = catalogue.UNIT_ONLY.fullmatch(item.text) and item.text.strip(" /.!?")
        samples, rate = decoded_at(item.path)
        stop, held = unit in units.VOICED_STOPS, unit in units.VOICED_HELD
        voice = units.noise_before_voice(samples, rate) if stop else None
        measured.append({"name": item.name, "unit": unit, "end_db": round(units.end_drop(samples, rate), 1),
                         "noise_ms": milliseconds(voice[0] if voice else None),
                         "voiced_ms": milliseconds(voice[1] if voice else None),
                         "unvoiced_murmur_ms": milliseconds(units.unvoiced_murmur(samples, rate) if stop else None),
                         "unvoiced_start_ms": milliseconds(units.unvoiced_start(samples, rate) if held else None),
                         "faults": units.faults(unit, samples, rate)})
    return {"files": len(measured), "faulty": [entry["name"] for entry in measured if entry["faults"]],
            "items": measured}


def milliseconds(seconds):
    """Seconds as whole milliseconds, for the results; None, where a figure does not apply, stays None."""
    return None if seconds is None else round(seconds * 1000)


def rude_files(result):
    """Every file heard as a rude word, with what was heard."""
    found = [line for group in catalogue.LINE_GROUPS for line in result.get(group, {}).get("lines", [])]
    found += [entry for part in result.get("words", {}).values() for entry in part["items"]]
    return [(entry["name"], entry["heard"]) for entry in found if entry.get("rude")]


def progress(label):
    def report(done, total):
        print(f"\r{label}: {done}/{total}", end="\n" if done == total else "", file=sys.stderr, flush=True)

    return report


def heard(listener, paths, label):
    from .listener import LONGEST, RATE, decoded

    clips = [decoded(path) for path in paths]
    heard = listener.transcripts(clips, progress(label))
    return heard, [len(clip) / RATE > LONGEST for clip in clips]


def lines(listener, items, group):
    transcripts, cut = heard(listener, [item.path for item in items], group)
    scored = []
    for item, said, too_long in zip(items, transcripts, cut):
        reference, hypothesis = text.words(item.text), text.words(said)
        errors = text.edits(reference, hypothesis)
        scored.append({"name": item.name, "reference": item.text, "heard": said, "words": len(reference),
                       "errors": errors, "wer": errors / max(len(reference), 1), "over_30_s": too_long,
                       "rude": text.rude(said)})
    total, errors = sum(line["words"] for line in scored), sum(line["errors"] for line in scored)
    return {"files": len(scored), "words": total, "errors": errors, "wer": errors / total if total else None,
            "lines": scored}


def word_files(listener, items):
    transcripts, _ = heard(listener, [item.path for item in items], "word files")
    voices = {}
    for item, said in zip(items, transcripts):
        verdict = text.heard_as(item.text, said)
        voices.setdefault(item.voice, []).append({"name": item.name, "word": item.text, "heard": said,
                                                  "verdict": verdict, "rude": text.rude(said)})
    return {voice: tally(found) for voice, found in voices.items()}


def tally(found):
    exact = sum(entry["verdict"] == "exact" for entry in found)
    alike = exact + sum(entry["verdict"] == "homophone" for entry in found)
    return {"files": len(found), "exact": exact, "share": exact / len(found) if found else None,
            "with_homophones": alike / len(found) if found else None, "items": found}


def blends(listener):
    from .listener import blended, decoded

    words = catalogue.blend_words(PROJECT)
    spacing = catalogue.unit_spacing(PROJECT)
    sounds = {unit: decoded(PROJECT / catalogue.sources.LIBRARY / f"monster_{unit}.mp3")
              for _, units in words for unit in units}
    result = {"words": len(words), "spacing_s": spacing}
    for variant, gap in (("as_played", spacing), ("no_gap", 0)):
        clips = [blended([sounds[unit] for unit in units], gap) for _, units in words]
        transcripts = listener.transcripts(clips, progress(f"blends, {variant.replace('_', ' ')}"))
        found = [{"word": word, "units": ".".join(units), "heard": said, "verdict": text.heard_as(word, said)}
                 for (word, units), said in zip(words, transcripts)]
        result[variant] = tally(found)
    return result


def level(item):
    import math

    from studio import audio

    # Measured as it was levelled: without the silence kept round it (half a second round a monster's word, where the
    # game's lip sync rests his mouth), which would lower the figure though nothing is heard in it.
    whole = audio.load(item.path)
    edge = min(audio.count(item.margin), len(whole) // 2)
    samples = whole[edge : len(whole) - edge]
    highest = audio.peak(samples)
    quiet = highest < audio.SILENCE
    return {"name": item.name, "group": item.group, "voice": item.voice,
            "lufs": None if quiet else round(audio.loudness(samples), 2),
            "peak_dbfs": None if quiet else round(20 * math.log10(highest), 2), "seconds": round(audio.seconds(whole), 3)}


def loudness(items, workers):
    print(f"loudness of {len(items)} speech files", file=sys.stderr, flush=True)
    with ProcessPoolExecutor(workers) as pool:
        files = list(pool.map(level, items, chunksize=8))
    measured = [entry["lufs"] for entry in files if entry["lufs"] is not None]
    clipped = [entry["name"] for entry in files if entry["peak_dbfs"] is not None and entry["peak_dbfs"] >= CLIPPED]
    silent = [entry["name"] for entry in files
              if entry["lufs"] is None or entry["lufs"] < SILENT_LUFS or entry["peak_dbfs"] < SILENT_PEAK]
    off = [entry["name"] for entry in files if entry["lufs"] is not None and abs(entry["lufs"] - TARGET) > 2]
    return {"files": len(files), "lufs_min": min(measured), "lufs_median": statistics.median(measured),
            "lufs_max": max(measured), "peak_max_dbfs": max(entry["peak_dbfs"] or -200 for entry in files),
            "clipped": clipped, "silent": silent, "off_target_2lu": off, "items": files}


def percent(share):
    return "-" if share is None else f"{100 * share:.1f}%"


def figures(result):
    """The headline figures of a run, as (label, value, how to show it)."""
    found = []
    for group in catalogue.LINE_GROUPS:
        if group in result:
            part = result[group]
            found.append((f"WER {group} ({part['files']} lines, {part['words']} words)", part["wer"], percent))
    for voice, part in sorted(result.get("words", {}).items()):
        found.append((f"{voice} word files heard as the word ({part['files']})", part["share"], percent))
        found.append((f"{voice} word files, or a listed homophone", part["with_homophones"], percent))
    if "blends" in result:
        part = result["blends"]
        found.append((f"blends heard as the word, units {part['spacing_s']:.2f} s apart ({part['words']})",
                      part["as_played"]["share"], percent))
        found.append(("blends heard as the word, units end to end", part["no_gap"]["share"], percent))
        found.append(("  either way, or a listed homophone", either(part), percent))
    if any(group in result for group in (*catalogue.LINE_GROUPS, "words")):
        found.append(("files heard as a rude word", len(rude_files(result)), str))
    if "units" in result:
        found.append((f"units that click or are breathed ({result['units']['files']})",
                      len(result["units"]["faulty"]), str))
    if "loudness" in result:
        part = result["loudness"]
        decibels = lambda value: f"{value:.1f}"  # noqa: E731
        found += [(f"loudness lowest, LUFS ({part['files']} files)", part["lufs_min"], decibels),
                  ("loudness median, LUFS", part["lufs_median"], decibels),
                  ("loudness highest, LUFS", part["lufs_max"], decibels),
                  ("highest peak, dBFS", part["peak_max_dbfs"], decibels),
                  (f"clipped (peak >= {CLIPPED} dBFS)", len(part["clipped"]), str),
                  (f"near-silent (under {SILENT_LUFS:.0f} LUFS or peak under {SILENT_PEAK:.0f} dBFS)",
                   len(part["silent"]), str),
                  (f"more than 2 LU from {TARGET:.0f} LUFS", len(part["off_target_2lu"]), str)]
    return found


def either(part):
    pairs = zip(part["as_played"]["items"], part["no_gap"]["items"])
    return sum(bool(played["verdict"] or joined["verdict"]) for played, joined in pairs) / part["words"]


def summarised(result):
    # Loudness and the units are measured without a recogniser.
    heard = set(result["groups"]) - {"loudness", "units"}
    how = f"heard by {result['model']}" if heard else "measured"
    out = [f"Recordings {how}, {result['measured']}", ""]
    if result.get("missing"):
        out += [f"Not recorded, so not measured ({len(result['missing'])}):", *wrapped(result["missing"]), ""]
    width = max((len(label) for label, _, _ in figures(result)), default=0)
    out += [f"{label:<{width}}  {show(value):>7}" for label, value, show in figures(result)]
    for group in catalogue.LINE_GROUPS:
        if group in result:
            worst = sorted(result[group]["lines"], key=lambda line: (-line["errors"], line["name"]))[:WORST]
            worst = [line for line in worst if line["errors"]]
            if worst:
                out += ["", f"Worst {group} lines:"]
                out += [f"  {line['errors']}/{line['words']}  {line['name']}: {line['reference']!r} heard {line['heard']!r}"
                        for line in worst]
    for voice, part in sorted(result.get("words", {}).items()):
        missed = [entry for entry in part["items"] if entry["verdict"] != "exact"]
        if missed:
            out += ["", f"{voice} word files not heard as the word ({len(missed)}):"]
            out += wrapped(f"{entry['word']}={entry['heard']!r}" + (" (homophone)" if entry["verdict"] else "")
                           for entry in missed)
    if "blends" in result:
        part = result["blends"]
        out += ["", f"Blends: word, units, heard with units {part['spacing_s']:.2f} s apart | heard end to end"]
        for played, joined in zip(part["as_played"]["items"], part["no_gap"]["items"]):
            marks = ["+" if entry["verdict"] else "-" for entry in (played, joined)]
            out.append(f"  {played['word']:<6} {played['units']:<10} {marks[0]} {played['heard']!r:<28} "
                       f"{marks[1]} {joined['heard']!r}")
    rude = rude_files(result)
    if rude:
        out += ["", "Heard as a rude word:"] + wrapped(f"{name}={heard!r}" for name, heard in rude)
    if "units" in result:
        faulty = [entry for entry in result["units"]["items"] if entry["faults"]]
        if faulty:
            out += ["", "Units that click or are breathed:"]
            out += [f"  {entry['name']}: {'; '.join(entry['faults'])}" for entry in faulty]
    if "loudness" in result:
        part = result["loudness"]
        for label, names in (("Clipped", part["clipped"]), ("Near-silent", part["silent"]),
                             ("More than 2 LU from target", part["off_target_2lu"])):
            if names:
                out += ["", f"{label}:"] + wrapped(names)
    return "\n".join(out)


def wrapped(pieces, width=118):
    out, line = [], " "
    for piece in pieces:
        if len(line) + len(piece) + 2 > width and line.strip():
            out.append(line)
            line = " "
        line += f" {piece};"
    return out + ([line] if line.strip() else [])


def comparison(old, new, old_name, new_name):
    # Counts in a label may differ between runs; the figure is the same.
    before = {re.sub(r" \(\d+[^)]*\)", "", label): (value, show) for label, value, show in figures(old)}
    after = {re.sub(r" \(\d+[^)]*\)", "", label): (value, show) for label, value, show in figures(new)}
    labels = list(before) + [label for label in after if label not in before]
    width = max(map(len, labels), default=0)
    models = [run["model"].split("/")[-1] for run in (old, new)]
    cell = max(7, *map(len, models))
    out = [f"{'':<{width}}  {'old':>{cell}}  {'new':>{cell}}", f"{'':<{width}}  {models[0]:>{cell}}  {models[1]:>{cell}}"]
    for label in labels:
        cells = [show(value) if show else "-" for value, show in (before.get(label, (None, None)),
                                                                   after.get(label, (None, None)))]
        out.append(f"{label:<{width}}  {cells[0]:>{cell}}  {cells[1]:>{cell}}")
    for voice in sorted(set(old.get("words", {})) & set(new.get("words", {}))):
        changed(out, f"{voice} word files", old["words"][voice]["items"], new["words"][voice]["items"], "word")
    if "blends" in old and "blends" in new:
        changed(out, "blends", old["blends"]["as_played"]["items"], new["blends"]["as_played"]["items"], "word")
    out.insert(0, f"old: {old_name}, measured {old['measured']}; new: {new_name}, measured {new['measured']}")
    return "\n".join(out)


def changed(out, label, old_items, new_items, key):
    before = {entry[key]: entry["verdict"] == "exact" for entry in old_items}
    gained = [entry[key] for entry in new_items if entry["verdict"] == "exact" and before.get(entry[key]) is False]
    lost = [entry[key] for entry in new_items if entry["verdict"] != "exact" and before.get(entry[key])]
    if gained or lost:
        out.append(f"{label}: now heard {' '.join(gained) or '-'}; no longer heard {' '.join(lost) or '-'}")
