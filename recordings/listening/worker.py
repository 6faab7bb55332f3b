"""A recogniser that hears one recording a request, for the recorder to choose between takes (see studio.speech).

Run in the recogniser's environment (see setting.py). A request is JSON, {"wav": path, "said": "Tap the big one."}; the
answer is {"heard": "...", "errors": n}, the words heard wrong, missed or added. A word said alone is heard right as
itself or as one of its homophones. Decoding is greedy on one thread, so the same take is always
heard the same way.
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
            said = text.words(request["said"])
            if len(said) == 1:
                errors = 0 if text.heard_as(said[0], heard) else 1
            else:
                errors = text.edits(said, text.words(heard))
            answer = {"heard": heard, "errors": errors}
        except Exception as error:  # the caller reports it against the line being recorded
            answer = {"fault": f"{type(error).__name__}: {error}"}
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
