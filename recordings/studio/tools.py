"""The outside programs that recording needs."""

import os
import shutil
import subprocess
from pathlib import Path

from . import Fault

GENERAL_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
EXTRAS_FONT = Path("/usr/share/sounds/sf2/FluidR3_GS.sf2")
PROGRAM_PACKAGES = {"flite": "flite", "sox": "sox", "lame": "lame", "fluidsynth": "fluidsynth", "abc2midi": "abcmidi"}
FONT_PACKAGES = {GENERAL_FONT: "fluid-soundfont-gm", EXTRAS_FONT: "fluid-soundfont-gs"}


def install_missing():
    missing = [package for program, package in PROGRAM_PACKAGES.items() if not shutil.which(program)]
    missing += [package for font, package in FONT_PACKAGES.items() if not font.exists()]
    if not missing:
        return
    apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
    if not all(map(shutil.which, apt)):
        raise Fault(f"recording needs these packages: {' '.join(missing)}")
    print(f"installing {' '.join(missing)}", flush=True)
    run(*apt, "update")
    run(*apt, "install", "-y", "--no-install-recommends", *missing)


def run(*command, given=b""):
    """Runs a program on the given input and returns its output."""
    done = subprocess.run([str(word) for word in command], input=given, capture_output=True)
    if done.returncode != 0:
        raise Fault(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout
