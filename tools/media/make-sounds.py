#!/usr/bin/python3
"""Writes the program's two short tones, data/Data/Sounds/error.mp3 and notification.mp3.

Run once with Debian's python3 (python3-gi and GStreamer's lame plugin); the mp3 files are
committed, so the build does not need this script.
"""
import math
import os
import struct
import sys
import tempfile

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gst  # noqa: E402

RATE = 22050


def tone(parts):
    """parts: (frequency Hz, seconds, peak 0..1) notes, each with a soft attack and decay."""
    samples = []
    for freq, seconds, peak in parts:
        n = int(RATE * seconds)
        for i in range(n):
            t = i / RATE
            attack = min(1.0, i / (0.005 * RATE))
            decay = math.exp(-4.0 * t / seconds)
            value = peak * attack * decay * (math.sin(2 * math.pi * freq * t)
                                             + 0.25 * math.sin(4 * math.pi * freq * t))
            samples.append(int(max(-1.0, min(1.0, value)) * 32000))
    return samples


def write_wav(path, samples):
    data = struct.pack("<%dh" % len(samples), *samples)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def encode(wav, mp3):
    pipeline = Gst.parse_launch(
        'filesrc location="%s" ! wavparse ! audioconvert ! audioresample ! '
        'lamemp3enc target=bitrate bitrate=64 cbr=true ! xingmux ! filesink location="%s"' % (wav, mp3))
    pipeline.set_state(Gst.State.PLAYING)
    msg = pipeline.get_bus().timed_pop_filtered(10 * Gst.SECOND, Gst.MessageType.EOS | Gst.MessageType.ERROR)
    pipeline.set_state(Gst.State.NULL)
    if msg is None or msg.type != Gst.MessageType.EOS:
        sys.exit("encoding failed: %s" % (msg.parse_error()[0].message if msg else "timeout"))


def main():
    Gst.init(None)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "data", "Data", "Sounds")
    os.makedirs(out, exist_ok=True)
    sounds = {
        # two falling notes: something went wrong
        "error.mp3": [(523.25, 0.16, 0.55), (392.0, 0.26, 0.55)],
        # a short rising chime: the assistant wrote
        "notification.mp3": [(880.0, 0.11, 0.45), (1318.5, 0.22, 0.45)],
    }
    with tempfile.TemporaryDirectory() as tmp:
        for name, parts in sounds.items():
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, tone(parts))
            encode(wav, os.path.join(out, name))
            print(name, os.path.getsize(os.path.join(out, name)), "bytes")


if __name__ == "__main__":
    main()
