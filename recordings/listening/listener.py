"""Whisper, listening in batches: open transcription in English, with no prompt, decoded greedily."""

import hashlib
import json
import tempfile
from pathlib import Path

import numpy

from studio import tools

RATE = 16000
LONGEST = 30.0  # seconds that the recogniser hears of one clip


def decoded(path, rate=RATE):
    """The file as mono floats at 16 kHz (or `rate`), as the game hears it. An MP3 is decoded gaplessly, as the game's
    decoder does: a plain decoder plays the encoder's delay as a twentieth of a second of silence and may clip the last
    frame."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        if Path(path).suffix == ".mp3":
            tools.run("lame", "--quiet", "--decode", path, wav.name)
            path = wav.name
        raw = tools.run("sox", "-V1", path, "-t", "f32", "-r", rate, "-c", 1, "-")
    return numpy.frombuffer(raw, dtype=numpy.float32).copy()


def decoded_at(path, rate=44100):
    """The file at the rate it was recorded at, as floats, and that rate: fine detail such as a stop's burst."""
    return decoded(path, rate).astype(float), rate


class Listener:
    """`memory`, a JSON file, keeps what was heard in each clip, by its samples: a later run hears only new clips."""

    def __init__(self, model, threads, batch, memory=None):
        import torch
        from transformers import WhisperForConditionalGeneration, WhisperProcessor
        from transformers.utils import logging

        logging.set_verbosity_error()
        logging.disable_progress_bar()
        torch.set_num_threads(threads)
        self.torch, self.batch, self.name = torch, batch, model
        self.memory = Path(memory) if memory else None
        self.known = json.loads(self.memory.read_text()) if self.memory and self.memory.exists() else {}
        self.processor = WhisperProcessor.from_pretrained(model)
        # Some recognisers are stored in half precision, which the processor cannot run: every one runs in full.
        self.model = WhisperForConditionalGeneration.from_pretrained(model, torch_dtype=torch.float32).eval()

    def transcripts(self, clips, progress=None):
        """What is heard in each clip (a float array at 16 kHz), in the order given."""
        keys = [hashlib.sha256(self.name.encode() + clip.tobytes()).hexdigest() for clip in clips]
        heard = [self.known.get(key) for key in keys]
        # Similar lengths together, so that the decoder wastes few steps on the batch's shorter lines.
        order = sorted((index for index in range(len(clips)) if heard[index] is None), key=lambda index: len(clips[index]))
        for start in range(0, len(order), self.batch):
            chosen = order[start : start + self.batch]
            features = self.processor.feature_extractor(
                [clips[index] for index in chosen], sampling_rate=RATE, return_tensors="pt"
            ).input_features
            # A runaway transcript of a syllable repeated is cut short: nobody says more than four words a second.
            most = 8 + round(8 * max(len(clips[index]) for index in chosen) / RATE)
            with self.torch.inference_mode():
                tokens = self.model.generate(
                    features, language="en", task="transcribe", num_beams=1, do_sample=False, max_new_tokens=most
                )
            for index, text in zip(chosen, self.processor.batch_decode(tokens, skip_special_tokens=True)):
                heard[index] = self.known[keys[index]] = text.strip()
            if self.memory:
                self.memory.write_text(json.dumps(self.known, indent=0) + "\n")
            if progress:
                progress(min(start + self.batch, len(order)), len(order))
        return heard


def blended(units, spacing):
    """Unit sounds in turn: each starts `spacing` seconds after the one before (over it if longer), or, with no
    spacing, straight after the one before ends."""
    if not spacing:
        return numpy.concatenate(units)
    step = round(spacing * RATE)
    whole = numpy.zeros(step * (len(units) - 1) + max(len(unit) for unit in units), dtype=numpy.float32)
    for number, unit in enumerate(units):
        whole[number * step : number * step + len(unit)] += unit
    return numpy.trim_zeros(whole, "b")
