"""The three WAVE resources, synthesised with sox: 16-bit mono PCM, 22050 Hz.

997 (White has moved): a bright wooden knock; 998 (Black has moved): a lower,
softer knock; 800 (reminder from the opponent): a two-note brass chime.
sox adds no dates to a WAV file, so the bytes depend on the recipe alone.
"""

import os
import subprocess
import tempfile

import common as C

RATE = "22050"


def sox(args):
    subprocess.run(["sox", "-R", "-D", "-q"] + args, check=True)


def knock(path, freq, overtone, length):
    """A struck wooden block: two decaying sines and a short noise tick."""
    with tempfile.TemporaryDirectory() as tmp:
        body = os.path.join(tmp, "body.wav")
        tick = os.path.join(tmp, "tick.wav")
        common = ["-r", RATE, "-c", "1", "-b", "16", "-e", "signed-integer"]
        sox(["-n"] + common + [body, "synth", length, "sine", str(freq), "sine", str(overtone),
             "remix", "-", "fade", "q", "0.002", length, "0.20", "gain", "-n", "-8"])
        sox(["-n"] + common + [tick, "synth", "0.012", "brownnoise", "fade", "q", "0.001",
             "0.012", "0.010", "gain", "-n", "-16"])
        sox(["-m", body, tick] + common + [path, "gain", "-n", "-3"])


def chime(path):
    """Two soft bell notes, a fifth apart, each with its octave partial."""
    with tempfile.TemporaryDirectory() as tmp:
        common = ["-r", RATE, "-c", "1", "-b", "16", "-e", "signed-integer"]
        notes = []
        for i, f in enumerate((659.25, 987.77)):
            n = os.path.join(tmp, "n%d.wav" % i)
            sox(["-n"] + common + [n, "synth", "0.32", "sine", str(f), "sine", str(2 * f),
                 "remix", "-", "fade", "q", "0.004", "0.32", "0.26", "gain", "-n", "-6"])
            notes.append(n)
        sox([notes[0], notes[1]] + common + [path, "gain", "-n", "-3"])


def generate():
    knock(C.out_path("wave/997.wav"), 880, 1760 * 1.5, "0.16")
    C.record("wave/997.wav")
    knock(C.out_path("wave/998.wav"), 520, 1040 * 1.5, "0.18")
    C.record("wave/998.wav")
    chime(C.out_path("wave/800.wav"))
    C.record("wave/800.wav")
