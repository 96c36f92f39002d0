#!/usr/bin/env python3
"""Writes the placeholder interface sounds, one per AudioType name, as 22050 Hz mono
16-bit WAV files into assets/ComResources/Audio/. Effects are short tones and chirps;
the two music clips are a few seconds long and loop without a click."""

import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "ComResources", "Audio")


def note(freq, seconds, volume=0.5, end_freq=None, shape="sine", attack=0.005, release=0.03):
    """Samples of one tone, gliding to end_freq when given, with a short fade in and out."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if end_freq is None else freq + (end_freq - freq) * t
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        s = i / RATE
        left = (n - i) / RATE
        env = min(1.0, s / attack if attack else 1.0, left / release if release else 1.0)
        out.append(v * env * volume)
    return out


def rest(seconds):
    return [0.0] * int(RATE * seconds)


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    a = a + [0.0] * (n - len(a))
    b = b + [0.0] * (n - len(b))
    return [x + y for x, y in zip(a, b)]


def melody(freqs, beat, volume, shape):
    return seq(*[note(f, beat, volume, shape=shape, release=0.05) if f else rest(beat) for f in freqs])


C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88
C5, D5, E5, G5, C6 = 523.25, 587.33, 659.25, 783.99, 1046.50
A2, C3, F2, G2 = 110.00, 130.81, 87.31, 98.00

SOUNDS = {
    "Click": note(1200, 0.05, 0.5, release=0.02),
    "Compose": seq(note(E5, 0.08), note(G5, 0.08), note(C6, 0.16)),
    "Drop": note(900, 0.25, 0.5, end_freq=300),
    "Medal": seq(note(C5, 0.1, shape="tri"), note(E5, 0.1, shape="tri"), note(G5, 0.1, shape="tri"),
                 note(C6, 0.25, shape="tri")),
    "Rotate": seq(*[note(700 + 60 * k, 0.04, 0.4, shape="square") for k in range(8)]),
    "Sell": seq(note(G5, 0.08), note(C5, 0.14)),
    "StoreBuy": seq(note(C5, 0.07), note(G5, 0.12)),
    "BuyFail": note(180, 0.25, 0.4, shape="square"),
    "Box": mix(note(300, 0.3, 0.4, end_freq=900), note(600, 0.3, 0.2, end_freq=1800)),
    "UnlockGun": seq(note(G4, 0.1), note(C5, 0.1), note(E5, 0.1), note(G5, 0.3)),
    "Exchange": seq(note(600, 0.06), note(900, 0.06)),
    "StartLevel": seq(note(C4, 0.1, shape="square"), note(G4, 0.1, shape="square"), note(C5, 0.25, shape="square")),
    "LevelUp": note(400, 0.5, 0.45, end_freq=1200, shape="tri"),
    "BGM": mix(melody([C5, E5, G5, E5, F4, A4, C5, A4, G4, B4, D5, B4, C5, G4, E4, G4], 0.2, 0.25, "tri"),
               melody([C3, C3, F2, F2, G2, G2, C3, C3], 0.4, 0.2, "sine")),
    "BattleBGM": mix(melody([A4, A4, C5, A4, D5, C5, A4, E4, A4, A4, C5, D5, E5, D5, C5, B4], 0.15, 0.2, "square"),
                     melody([A2, A2, A2, A2, F2, F2, G2, G2], 0.3, 0.25, "tri")),
    "Victory": seq(note(C5, 0.12), note(E5, 0.12), note(G5, 0.12), note(C6, 0.4)),
    "Fail": seq(note(G4, 0.15), note(E4, 0.15), note(C4, 0.4)),
    "Star": note(1500, 0.15, 0.4, end_freq=2500),
    "GetCoin": seq(note(B4 * 2, 0.05), note(E5 * 2, 0.12)),
}


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(name, samples)


if __name__ == "__main__":
    main()
