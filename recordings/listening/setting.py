"""The virtual environment that holds the recogniser, made on first use."""

import os
import subprocess
import sys
from pathlib import Path

from studio import tools

PACKAGES = ["torch", "transformers"]
PLACE = tools.CACHE / "measure-venv"


def inside():
    return Path(sys.prefix).resolve() == PLACE.resolve()


def python():
    """The environment's Python, made and filled the first time it is needed."""
    python = PLACE / "bin" / "python3"
    if not python.exists():
        print(f"making a Python environment in {PLACE}", flush=True)
        subprocess.run([sys.executable, "-m", "venv", str(PLACE)], check=True)
    check = "import " + ", ".join(PACKAGES)
    if subprocess.run([str(python), "-c", check], capture_output=True).returncode != 0:
        print(f"installing {' '.join(PACKAGES)} into it (once; torch is large)", flush=True)
        subprocess.run([str(python), "-m", "pip", "install", "--quiet", *PACKAGES], check=True)
    return python


def enter(arguments):
    """Makes the environment if it lacks the packages, then runs this program again in it."""
    made = python()
    os.execv(str(made), [str(made), *arguments])
