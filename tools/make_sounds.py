#!/usr/bin/env python3
"""Writes the push button's two sounds, resources/over.wav and resources/click.wav.

Both are a few milliseconds of shaped sine tone, 16-bit PCM mono at 44.1 kHz:
- over.wav: a soft, high tick for the pointer coming over a button;
- click.wav: a short, rounder "tock" with a falling pitch for a click.

The output is deterministic, so running the script again gives the same bytes.
Usage: tools/make_sounds.py [output folder]   (default: resources/ beside tools/)
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100


def tone(duration_ms, partials, attack_ms, decay_per_ms, pitch_drop=0.0, level=0.5):
    """Samples of a sum of sine partials under a short attack and an exponential decay.

    partials: (frequency in Hz, relative amplitude) pairs.
    pitch_drop: fraction by which every frequency falls over the whole sound.
    """
    count = int(RATE * duration_ms / 1000)
    attack = max(1, int(RATE * attack_ms / 1000))
    fade = max(1, int(RATE * 0.002))  # last 2 ms fade to silence: no click at the end
    total = sum(amplitude for _, amplitude in partials)
    phases = [0.0] * len(partials)
    samples = []
    for n in range(count):
        t_ms = 1000.0 * n / RATE
        envelope = math.exp(-decay_per_ms * t_ms)
        if n < attack:
            envelope *= math.sin(0.5 * math.pi * n / attack)
        if n >= count - fade:
            envelope *= (count - 1 - n) / fade
        bend = 1.0 - pitch_drop * n / count
        value = 0.0
        for i, (frequency, amplitude) in enumerate(partials):
            phases[i] += 2.0 * math.pi * frequency * bend / RATE
            value += amplitude * math.sin(phases[i])
        samples.append(level * envelope * value / total)
    return samples


def write_wav(path, samples):
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples
    )
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources"
    folder.mkdir(parents=True, exist_ok=True)
    over = tone(35, [(1760.0, 1.0), (3520.0, 0.25)], attack_ms=1.5, decay_per_ms=0.12, level=0.22)
    click = tone(70, [(880.0, 1.0), (1320.0, 0.45), (2640.0, 0.15)], attack_ms=1.0,
                 decay_per_ms=0.07, pitch_drop=0.18, level=0.45)
    write_wav(folder / "over.wav", over)
    write_wav(folder / "click.wav", click)


if __name__ == "__main__":
    main()
