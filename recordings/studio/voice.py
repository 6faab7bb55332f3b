"""The neural voice, run in its own Python environment (see tools.voice_python), one request a line.

A request is JSON: {"text": "..."} or {"phonemes": "..."} (IPA, one symbol a character; in a text, a part in
square brackets is phonemes too, as in "Now, [bˈʌːɡ.]"), with "length" (above 1 is
slower), "noise" (how freely the voice varies; the model's own by default), "take" (another seed of the
noise, for a second try at a line that came out badly) and "out", the WAV file to write. The answer is JSON: for each phoneme symbol, where the model placed it, as
[symbol, start, end] in seconds. Those places are the model's own durations, and can lie a tenth of a second or more
from what is heard, so a request may also give "split", the index of a symbol: the answer's "split" is then the time at
which the sound changes most within reach of that symbol's start, or with "manner": "voicing", where the voice of the
vowel begins after it. With "last_word", the answer's "split" is the pause before the text's last word.

A request {"reshape": "in.wav", "pitch": 0.8, "out": "out.wav"} multiplies the pitch of a recording by that factor and
keeps its formants, so that the voice sounds deeper (or higher) without sounding larger (or smaller) or blurred: the
periods of its voice are laid further apart or closer together (overlap-add), its unvoiced sounds left as they are.
With "swing": 1.7 and "centre": 188, each pitch first moves 1.7 times as far from 188 Hz, in semitones, so that the
voice rises and falls more. The answer is {}.

The model draws random noise as it speaks. Each request runs in a fresh session whose noise has a fixed seed, so the same
request always gives the same samples.
"""

import json
import re
import sys
import wave

MODEL = "rhasspy/piper-voices"
VOICE = "en/en_GB/cori/high/en_GB-cori-high"
SEED = 1.0
LOWEST_PITCH, HIGHEST_PITCH = 100, 600  # the range in which the voice's pitch is looked for, in Hz


def load(seed=SEED):
    import onnx
    from huggingface_hub import hf_hub_download
    from piper.config import PiperConfig
    from piper.patch_voice_with_alignment import add_alignment_output

    onnx_file = hf_hub_download(MODEL, VOICE + ".onnx")
    with open(hf_hub_download(MODEL, VOICE + ".onnx.json"), encoding="utf-8") as settings:
        config = PiperConfig.from_dict(json.load(settings))
    model = onnx.load(onnx_file)
    add_alignment_output(model)
    for node in model.graph.node:
        if node.op_type == "RandomNormalLike":
            node.attribute.append(onnx.helper.make_attribute("seed", float(seed)))
    return model.SerializeToString(), config


def fresh_voice(model, config):
    import onnxruntime
    from piper import PiperVoice

    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1  # the same sums in the same order every time
    session = onnxruntime.InferenceSession(model, sess_options=options, providers=["CPUExecutionProvider"])
    return PiperVoice(session=session, config=config)


def reshape(request):
    import parselmouth
    from parselmouth.praat import call

    sound = parselmouth.Sound(request["reshape"])
    manipulation = call(sound, "To Manipulation", 0.01, LOWEST_PITCH, HIGHEST_PITCH)
    pitch = call(manipulation, "Extract pitch tier")
    if "swing" in request:  # each pitch's distance from the centre, on a scale of semitones, times the swing
        centre = request["centre"]
        call(pitch, "Formula", f"{centre} * (self / {centre}) ^ {request['swing']}")
    call(pitch, "Multiply frequencies", sound.xmin, sound.xmax, request["pitch"])
    call([pitch, manipulation], "Replace pitch tier")
    call(call(manipulation, "Get resynthesis (overlap-add)"), "Save as 32-bit WAV file", request["out"])
    return {}


def phonemes_of(text, phonemize):
    """The symbols to say: the text's own, from the phonemiser, with each part in square brackets as it stands. The
    marks that follow a part in brackets are kept as they stand too, as the phonemiser drops a mark with no word
    before it, and with it the pause."""
    phonemes = []
    for index, part in enumerate(re.split(r"\[([^][]+)\]", text)):
        if index % 2:
            said = list(part)
        else:
            marks, part = re.fullmatch(r"\s*([^\w\s]*)(.*)", part, re.DOTALL).groups()
            phonemes += list(marks) if phonemes else []
            said = [symbol for sentence in phonemize(part) for symbol in sentence]
        phonemes += [" "] if phonemes and said and " " not in (phonemes[-1], said[0]) else []
        phonemes += said
    return phonemes


def speak(request, model, config):
    import numpy
    from piper import SynthesisConfig

    voice = fresh_voice(model, config)
    if "text" in request:
        phonemes = phonemes_of(request["text"], voice.phonemize)
    else:
        phonemes = list(request["phonemes"])
    unknown = sorted({symbol for symbol in phonemes if symbol not in config.phoneme_id_map})
    if unknown:
        return {"fault": f"the voice has no phonemes {' '.join(unknown)}"}
    ids = voice.phonemes_to_ids(phonemes)
    manner = SynthesisConfig(length_scale=request.get("length", 1.0), noise_scale=request.get("noise"),
                             normalize_audio=False)
    samples, counts = voice.phoneme_ids_to_audio(ids, manner, include_alignments=True)
    with wave.open(request["out"], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(config.sample_rate)
        out.writeframes((numpy.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
    # Each symbol's ids are followed by a pause id; the sentence starts with one more id and its pause.
    spans, position, index = [], int(counts[0] + counts[1]), 2
    for symbol in phonemes:
        length = int(sum(counts[index : index + 2]))
        spans.append([symbol, position / config.sample_rate, (position + length) / config.sample_rate])
        position, index = position + length, index + 2
    answer = {"spans": spans}
    if "split" in request:
        find = voicing_after if request.get("manner") == "voicing" else change_near
        answer["split"] = find(samples, config.sample_rate, spans[request["split"]][1])
    elif request.get("last_word"):
        last_space = max(start for symbol, start, _ in spans if symbol == " ")
        answer["split"] = quietest_near(samples, config.sample_rate, last_space)
    return answer


def quietest_near(samples, rate, guess, reach=0.2, frame=0.01):
    """The pause before a word, within reach of the guess: the middle of the first run of frames that are about as
    quiet as the quietest there. Not the quietest frame itself, which can lie in the word's own first consonant."""
    import numpy

    step = round(rate * frame)
    power = numpy.array([numpy.sum(samples[start : start + step] ** 2) for start in range(0, len(samples), step)])
    first, last = max(0, round((guess - reach) / frame)), min(len(power), round((guess + reach) / frame))
    quiet = power[first:last] <= power[first:last].min() * 4 + 1e-12
    start = int(numpy.argmax(quiet))
    end = start + (int(numpy.argmin(quiet[start:])) if not quiet[start:].all() else len(quiet) - start)
    return (first + (start + end) // 2) * frame


def band_levels(samples, rate, frame, low=100, high=10000):
    """Frames of log energy, frame seconds apart, in bands a third of an octave wide from low to high."""
    import numpy

    step, width = round(rate * frame), round(rate * frame * 2)
    window = numpy.hanning(width)
    frames = [samples[start : start + width] * window for start in range(0, len(samples) - width, step)]
    power = numpy.abs(numpy.fft.rfft(numpy.array(frames), axis=1)) ** 2
    frequencies = numpy.fft.rfftfreq(width, 1 / rate)
    edges = low * 2 ** (numpy.arange(round(3 * numpy.log2(high / low)) + 1) / 3)
    bands = [power[:, (frequencies >= lower) & (frequencies < upper)].sum(axis=1) for lower, upper in
             zip(edges, edges[1:])]
    return 10 * numpy.log10(numpy.array(bands).T + 1e-10), 10 * numpy.log10(power.sum(axis=1) + 1e-10)


def voicing_after(samples, rate, guess, frame=0.01):
    """Where the voice of the vowel starts after a voiceless sound: the first frame after the sound has begun whose
    energy under 900 Hz comes within 12 dB of its loudest."""
    import numpy

    low = 10 * numpy.log10((10 ** (band_levels(samples, rate, frame, 100, 900)[0] / 10)).sum(axis=1))
    _, loudness = band_levels(samples, rate, frame)
    begun = int(numpy.argmax(loudness > loudness.max() - 40)) + 2
    voiced = numpy.nonzero(low[begun:] > low.max() - 12)[0]
    return (begun + int(voiced[0])) * frame + frame if len(voiced) else guess


def change_near(samples, rate, guess, reach=0.15, frame=0.01, side=0.05):
    """Where, within `reach` seconds of the guess, the spectrum of the `side` seconds before differs most from that of
    the `side` seconds after. Spectra are log energies in bands a third of an octave wide, from 100 Hz to 10 kHz."""
    import numpy

    spectra, loudness = band_levels(samples, rate, frame)
    spectra = numpy.maximum(spectra, spectra.max() - 60)  # silence is silence, however faint
    sides = round(side / frame)
    first = max(sides, round((guess - reach) / frame))
    last = min(len(spectra) - sides, round((guess + reach) / frame))
    # A change between two sounds, not the edge of a sound and silence: both sides must be heard throughout, and the
    # sound before must have lasted a tenth of a second.
    heard = loudness > loudness.max() - 40
    begun = int(numpy.argmax(heard))
    candidates = [at for at in range(max(first, begun + 2 * sides), last) if heard[at - sides : at + sides].all()]
    if not candidates:
        return guess
    change = [numpy.linalg.norm(spectra[at - sides : at].mean(0) - spectra[at : at + sides].mean(0)) for at in
              candidates]
    return candidates[int(numpy.argmax(change))] * frame + frame


def main():
    takes = {SEED: load()}
    print(json.dumps({"ready": True}), flush=True)
    for line in sys.stdin:
        try:
            request = json.loads(line)
            take = request.get("take", SEED)
            if "reshape" in request:
                answer = reshape(request)
            else:
                if take not in takes:
                    takes[take] = load(take)
                answer = speak(request, *takes[take])
        except Exception as error:  # the caller reports it against the line being recorded
            answer = {"fault": f"{type(error).__name__}: {error}"}
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
