#!/usr/bin/env python3
"""Counts the faults in a recording of a steady sine: 16-bit stereo little-endian raw PCM, left
channel read. Between the first and the last loud moment, a stretch where the sound drops below a
tenth of its level for 1 ms or more is a gap (lost sound, zeros played); a jump of the waveform
that the sine cannot make is a discontinuity (a lost, repeated or replaced stretch too short or too
loud to be a gap). Prints one line: gaps, their total and longest length, discontinuities.

    gaps.py RECORDING.raw FREQUENCY_HZ [RATE_HZ]
"""
import array
import math
import sys


def main():
    path, freq = sys.argv[1], float(sys.argv[2])
    rate = int(sys.argv[3]) if len(sys.argv) > 3 else 44100
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    left = samples[0::2]
    n = len(left)
    peak = max((abs(v) for v in left), default=0)
    if peak < 1000:
        print("silent recording")
        return 1
    loud = peak * 0.5
    first = next(i for i in range(n) if abs(left[i]) >= loud)
    last = next(i for i in range(n - 1, -1, -1) if abs(left[i]) >= loud)
    # Gaps: 1 ms windows whose peak is below a tenth of the level, joined when adjacent.
    win = rate // 1000
    gaps, run = [], 0
    for start in range(first, last - win, win):
        quiet = max(abs(v) for v in left[start:start + win]) < peak * 0.1
        if quiet:
            run += 1
        elif run:
            gaps.append(run)
            run = 0
    if run:
        gaps.append(run)
    # Discontinuities: the sine's own recurrence predicts each sample from the two before it.
    c = 2 * math.cos(2 * math.pi * freq / rate)
    limit = peak * 0.08
    jumps, quiet_until = 0, -1
    for i in range(first + 2, last):
        if abs(left[i] - (c * left[i - 1] - left[i - 2])) > limit:
            if i > quiet_until:
                jumps += 1
            quiet_until = i + rate // 100  # one fault per 10 ms
    print("gaps %d (total %d ms, longest %d ms), discontinuities %d, over %.1f s"
          % (len(gaps), sum(gaps), max(gaps, default=0), jumps, (last - first) / rate))
    return 0


if __name__ == "__main__":
    sys.exit(main())
