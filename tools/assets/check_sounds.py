#!/usr/bin/env python3
"""Checks the sound files of data/: every file the program plays is there, is
16-bit PCM mono, is not silent, starts and ends within 50 ms of its sound, and
all peak at the same level. Prints the figures of each file.

    python3 tools/assets/check_sounds.py [DIR]     (default: data/)
"""
import math
import pathlib
import struct
import sys
import wave

NAMES = [f"{d}.wav" for d in range(10)] + ["10.wav", "100.wav", "tasu.wav", "hiku.wav", "wa.wav",
                                           "maru.wav", "BATSU.wav", "goukaku.wav", "hugokaku.wav"]
SILENCE_DBFS = -40.0      # quieter than this counts as silence at the ends
MAX_EDGE_MS = 50.0
MIN_PEAK_DBFS = -6.0      # the files are normalised to -3 dBFS
PEAK_SPREAD_DB = 1.0      # all peaks within this of one another


def dbfs(amplitude):
    return 20 * math.log10(amplitude / 32768) if amplitude else -math.inf


def measure(path):
    with wave.open(str(path), "rb") as w:
        if w.getcomptype() != "NONE":
            raise ValueError(f"compressed ({w.getcomptype()})")
        channels, width, rate, frames = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        raw = w.readframes(frames)
    if width != 2:
        raise ValueError(f"{8 * width}-bit samples, 16-bit expected")
    if channels != 1:
        raise ValueError(f"{channels} channels, mono expected")
    samples = [abs(s) for (s,) in struct.iter_unpack("<h", raw)]
    if not samples:
        raise ValueError("no samples")
    limit = 32768 * 10 ** (SILENCE_DBFS / 20)
    loud = [i for i, s in enumerate(samples) if s > limit]
    lead = (loud[0] if loud else len(samples)) * 1000 / rate
    trail = (len(samples) - 1 - loud[-1] if loud else len(samples)) * 1000 / rate
    return {"rate": rate, "ms": len(samples) * 1000 / rate, "peak": dbfs(max(samples)),
            "lead": lead, "trail": trail}


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "data"
    faults, peaks = [], []
    print(f"{'file':<14}{'Hz':>7}{'length ms':>11}{'peak dBFS':>11}{'lead ms':>9}{'trail ms':>10}")
    for name in NAMES:
        path = folder / name
        if not path.exists():
            faults.append(f"{name}: missing")
            continue
        try:
            m = measure(path)
        except (ValueError, wave.Error, EOFError) as err:
            faults.append(f"{name}: {err}")
            continue
        print(f"{name:<14}{m['rate']:>7}{m['ms']:>11.0f}{m['peak']:>11.2f}{m['lead']:>9.1f}{m['trail']:>10.1f}")
        peaks.append(m["peak"])
        if m["peak"] < MIN_PEAK_DBFS:
            faults.append(f"{name}: peak {m['peak']:.1f} dBFS, too quiet")
        if m["lead"] >= MAX_EDGE_MS:
            faults.append(f"{name}: {m['lead']:.0f} ms of silence before the sound")
        if m["trail"] >= MAX_EDGE_MS:
            faults.append(f"{name}: {m['trail']:.0f} ms of silence after the sound")
    if peaks and max(peaks) - min(peaks) > PEAK_SPREAD_DB:
        faults.append(f"peaks differ by {max(peaks) - min(peaks):.1f} dB")
    for fault in faults:
        print("FAULT", fault)
    print(f"{len(peaks)} of {len(NAMES)} files read, {'all good' if not faults else f'{len(faults)} faults'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
