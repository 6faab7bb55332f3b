"""The command line of `record`."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from . import Fault, check, mixdown, mp3, sources, speech, tools

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description="Record every sound that is missing or out of date.")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--all", action="store_true", help="record everything again, except a person's recordings")
    mode.add_argument("--check", action="store_true", help="record nothing; fail if sources and MP3s disagree")
    options = parser.parse_args()
    try:
        sounds = sources.read(PROJECT)
        faults = [] if options.check else bring_up_to_date(sounds, options.all)
        faults = faults or check.faults(PROJECT, sounds)
    except Fault as fault:
        faults = [str(fault)]
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    print(f"{len(sounds)} sounds are up to date")
    return 0


def workers():
    """One a processor that this program may run on, as long as memory lasts: a worker may hold a voice and its
    recognisers, the chooser and the censors, near seven gigabytes."""
    processors = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1
    try:
        free = next(int(line.split()[1]) * 1024 for line in Path("/proc/meminfo").read_text().splitlines()
                    if line.startswith("MemAvailable:"))
    except (OSError, StopIteration, ValueError):
        return processors
    return max(1, min(processors, free // (7 << 30)))


def bring_up_to_date(sounds, everything):
    for path in check.orphans(PROJECT, sounds):
        if mp3.read(path).stamp:
            path.unlink()
            print(f"removed {path.relative_to(PROJECT)}")
    due = [sound for sound in sounds if is_due(sound, everything)]
    if not due:
        return []
    tools.install_missing()
    if any(sound.kind == "speech" or any(layer.kind == "say" for layer in sound.layers) for sound in due):
        speech.fetch_voice()
    faults = []
    with ProcessPoolExecutor(workers()) as pool:
        jobs = {pool.submit(mixdown.record, sound): sound for sound in due}
        for count, job in enumerate(as_completed(jobs), 1):
            sound = jobs[job]
            try:
                seconds = job.result()
                frames = seconds * sources.FRAME_RATE
                print(f"[{count}/{len(due)}] {sound.name}  {seconds:.2f} s, {frames:.1f} frames", flush=True)
            except Fault as fault:
                faults.append(f"{sound.place}: {sound.name}: {fault}")
    return faults


def is_due(sound, everything):
    if not sound.path.exists():
        return True
    stamp = mp3.read(sound.path).stamp
    return stamp is not None and (everything or stamp != sound.stamp)
