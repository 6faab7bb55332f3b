"""The outside programs that recording needs."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from . import Fault

GENERAL_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
EXTRAS_FONT = Path("/usr/share/sounds/sf2/FluidR3_GS.sf2")
PROGRAM_PACKAGES = {"sox": "sox", "lame": "lame", "fluidsynth": "fluidsynth", "abc2midi": "abcmidi"}
FONT_PACKAGES = {GENERAL_FONT: "fluid-soundfont-gm", EXTRAS_FONT: "fluid-soundfont-gs"}
# The voice runs in an environment of its own, made from these, under the user's cache.
VOICE_REQUIREMENTS = ["piper-tts==1.8.0", "onnx==1.24.0", "huggingface-hub==2.8.0", "praat-parselmouth==0.4.7"]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "glimmet"  # an empty setting is unset
VOICE_HOME = CACHE / "voice"


def install_missing():
    missing = [package for program, package in PROGRAM_PACKAGES.items() if not shutil.which(program)]
    missing += [package for font, package in FONT_PACKAGES.items() if not font.exists()]
    if not has_venv():
        missing.append("python3-venv")
    if not missing:
        return
    apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
    if not all(map(shutil.which, apt)):
        raise Fault(f"recording needs these packages: {' '.join(missing)}")
    print(f"installing {' '.join(missing)}", flush=True)
    run(*apt, "update")
    run(*apt, "install", "-y", "--no-install-recommends", *missing)


def has_venv():
    return subprocess.run([sys.executable, "-c", "import ensurepip, venv"], capture_output=True).returncode == 0


def voice_python():
    """The Python of the voice's environment, made and filled the first time it is needed."""
    python = VOICE_HOME / "bin" / "python"
    ready = VOICE_HOME / "requirements.txt"
    wanted = "\n".join(VOICE_REQUIREMENTS) + "\n"
    if python.exists() and ready.exists() and ready.read_text() == wanted:
        return python
    print(f"installing the voice's programs in {VOICE_HOME}: {' '.join(VOICE_REQUIREMENTS)}", flush=True)
    run(sys.executable, "-m", "venv", "--clear", VOICE_HOME)
    run(python, "-m", "pip", "install", "--quiet", *VOICE_REQUIREMENTS)
    ready.write_text(wanted)
    return python


def listener_python():
    """The Python of the recogniser's environment, which `measure` shares, made the first time it is needed."""
    from listening import setting

    return setting.python()


def run(*command, given=b""):
    """Runs a program on the given input and returns its output."""
    done = subprocess.run([str(word) for word in command], input=given, capture_output=True)
    if done.returncode != 0:
        raise Fault(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout
