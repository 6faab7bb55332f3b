"""A recogniser that hears one recording a request, for the recorder to choose between takes (see studio.speech).

Run in the recogniser's environment (see setting.py). A request is JSON, {"wav": path, "said": "Tap the big one."}; the
answer is {"heard": "...", "errors": n}, as text.mishearing counts them. Decoding is greedy on one thread, so the same
take is always heard the same way.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from listening import text  # noqa: E402
from listening.listener import Listener, decoded  # noqa: E402


def main():
    listener = Listener(sys.argv[1], threads=1, batch=1)
    print(json.dumps({"ready": True}), flush=True)
    for line in sys.stdin:
        try:
            request = json.loads(line)
            heard = listener.transcripts([decoded(request["wav"])])[0]
            errors = text.mishearing(request["said"], heard)
            answer = {"heard": heard, "errors": errors, "rude": text.rude(heard)}
        except Exception as error:  # the caller reports it against the line being recorded
            answer = {"fault": f"{type(error).__name__}: {error}"}
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
