"""MP3 files: the ID3v2 tag that holds a sound's title and stamp, and the length of the audio."""

import hashlib
import re
from typing import NamedTuple, Optional

STAMP_FIELD = b"glimmet-source\0"
UTF8 = b"\3"
HEADER_SIZE = 10

SAMPLE_RATES = (44100, 48000, 32000)
RATE_DIVISORS = {3: 1, 2: 2, 0: 4}  # by the header's version bits: MPEG 1, 2 and 2.5
KILOBITS_MPEG1 = (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0)
KILOBITS_MPEG2 = (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0)


class File(NamedTuple):
    stamp: Optional[str]  # none in a person's recording
    seconds: float
    content: bytes  # a digest of the audio without its tag


def tag(title, stamp):
    frames = text_frame(b"TIT2", title.encode()) + text_frame(b"TXXX", STAMP_FIELD + stamp.encode())
    return b"ID3\4\0\0" + seven_bit_size(len(frames)) + frames


def text_frame(name, text):
    return name + seven_bit_size(len(UTF8 + text)) + b"\0\0" + UTF8 + text


def seven_bit_size(size):
    return bytes(size >> shift & 0x7F for shift in (21, 14, 7, 0))


def read(path):
    data = path.read_bytes()
    start = 0
    if data.startswith(b"ID3"):
        start = HEADER_SIZE + sum(byte << shift for byte, shift in zip(data[6:10], (21, 14, 7, 0)))
    stamp = re.search(STAMP_FIELD + rb"([0-9a-f]+)", data[:start])
    audio = data[start:]
    return File(stamp and stamp[1].decode(), seconds(audio), hashlib.sha256(audio).digest())


def seconds(audio):
    """The length as a gapless decoder plays it."""
    position = total = 0
    while frame := frame_at(audio, position):
        size, samples, rate = frame
        total += (samples if position else samples - unplayed_samples(audio[:size], samples)) / rate
        position += size
    return max(total, 0)


def frame_at(audio, position):
    """The bytes, samples and sample rate of the Layer III frame that starts here, if one does."""
    header = int.from_bytes(audio[position : position + 4], "big")
    divisor, rate_index = RATE_DIVISORS.get(header >> 19 & 3), header >> 10 & 3
    if header >> 21 != 0x7FF or header >> 17 & 3 != 1 or not divisor or rate_index == 3:
        return None
    kilobits = (KILOBITS_MPEG1 if divisor == 1 else KILOBITS_MPEG2)[header >> 12 & 15]
    samples, rate = 1152 if divisor == 1 else 576, SAMPLE_RATES[rate_index] // divisor
    return (samples * kilobits * 125 // rate + (header >> 9 & 1), samples, rate) if kilobits else None


def unplayed_samples(first_frame, samples):
    """An encoder's information frame is not played, nor are the delay and padding that it declares."""
    marker = re.search(rb"Xing|Info", first_frame[:40])
    if not marker:
        return 0
    gaps = int.from_bytes(first_frame[marker.start() + 141 : marker.start() + 144], "big")
    return samples + (gaps >> 12) + (gaps & 0xFFF)
