#!/usr/bin/env python3
"""Synthesises the game's sounds into content/vorplunch/sounds/. The output is the same on every run."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "content/vorplunch/sounds"
dice = random.Random(1)


def sine(phase):
    return math.sin(2 * math.pi * phase)


def bell(phase):
    return 0.7 * sine(phase) + 0.2 * sine(2 * phase) + 0.1 * sine(4 * phase)


def saw(phase):
    return sum(sine(n * phase) / n for n in range(1, 7)) * 0.6


def shaped(samples, attack=0.005, decay=2.0):
    """Fades in over `attack` seconds and out along a power curve."""
    count = len(samples)
    return [s * min(1, i / (attack * RATE)) * (1 - i / count) ** decay for i, s in enumerate(samples)]


def tone(seconds, start, end=None, wave_form=sine, wobble=0.0, attack=0.005, decay=2.0):
    """A note that glides from one frequency to another."""
    count, phase, samples = int(seconds * RATE), 0.0, []
    for i in range(count):
        phase += start * ((end or start) / start) ** (i / count) * (1 + wobble * sine(i * 23 / RATE)) / RATE
        samples.append(wave_form(phase))
    return shaped(samples, attack, decay)


def noise(seconds, start, end=None, attack=0.002, decay=2.5):
    """Noise through a low-pass filter whose cut-off glides from one frequency to another."""
    count, level, samples = int(seconds * RATE), 0.0, []
    for i in range(count):
        share = 1 - math.exp(-2 * math.pi * start * ((end or start) / start) ** (i / count) / RATE)
        level += share * (dice.uniform(-1, 1) - level)
        samples.append(level / math.sqrt(share))
    return shaped(samples, attack, decay)


def mix(*layers):
    """Each layer is (start in seconds, gain, samples)."""
    result = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            result[i] += gain * sample
    return result


def melody(semitones, beat, wave_form=bell, ring=0.45):
    return mix(*((i * beat, 1, tone(ring, 440 * 2 ** (s / 12), wave_form=wave_form)) for i, s in enumerate(semitones)))


def bite(pitch):
    return mix((0, 0.7, noise(0.06, 3500, 900)), (0.02, 1, tone(0.14, pitch, pitch * 2.2)), (0, 0.6, tone(0.08, 160, 70)))


def blast(seconds, brightness):
    return mix((0, 1, noise(seconds, brightness, 90)), (0, 0.9, tone(seconds / 2, 110, 38)))


def slap(pitch):
    return mix((0, 0.9, noise(0.1, 5000, 700)), (0, 1, tone(0.18, pitch, 55)))


def growl(seconds, start, end):
    return mix((0, 1, tone(seconds, start, end, saw, 0.08, 0.05, 0.8)), (0, 0.3, noise(seconds, 900, 300, 0.05, 1)))


SOUNDS = {
    **{f"bite{i + 1}": bite(pitch) for i, pitch in enumerate((262, 330, 392, 440))},
    **{f"slap{i + 1}": slap(pitch) for i, pitch in enumerate((190, 240, 300))},
    "evolve": mix((0, 1, melody((3, 7, 10, 15, 19), 0.07)), (0, 0.4, tone(0.5, 180, 900, attack=0.2))),
    "explosion": blast(0.8, 2200),
    "crumble": mix((0, 1, blast(0.7, 1200)), *((0.1 + i * 0.08, 0.3, noise(0.1, 2200, 500)) for i in range(7))),
    "shot": blast(0.35, 4000),
    "rocket": noise(0.55, 500, 5000, attack=0.05, decay=1.2),
    "machine_gun": mix(*((i * 0.09, 1, noise(0.09, 3000, 400)) for i in range(6))),
    "roar": growl(0.9, 150, 70),
    "laugh": mix(*((i * 0.17, 1, growl(0.13, 250 - i * 18, 190 - i * 18)) for i in range(5))),
    "click": tone(0.07, 700, 1050),
    "upgrade": melody((14, 19), 0.07, ring=0.3),
    "win": melody((3, 7, 10, 15, 10, 15, 19), 0.11, ring=0.6),
    "lose": melody((-2, -3, -4, -9), 0.24, saw, 0.5),
}


def write(name, samples):
    gain = 0.8 * 32767 / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))


if __name__ == "__main__":
    for sound in SOUNDS.items():
        write(*sound)
