"""Judges a round recorded by SDL's disk audio driver (44.1 kHz, 16-bit, stereo).

From the first sound to the last, every whole second must be louder than SILENT_DBFS; after the
last sound at least TAIL_SECONDS of silence must follow (the music stopped with the round). An
exit of 1 names the first quiet second."""
import array
import math
import sys

RATE = 44100
SILENT_DBFS = -50.0
TAIL_SECONDS = 3.0
MINIMUM_ROUND_SECONDS = 8


def main(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    mono = [(samples[i] + samples[i + 1]) / 65536.0 for i in range(0, len(samples) - 1, 2)]
    sounding = [i for i, v in enumerate(mono) if v != 0.0]
    if not sounding:
        print("FAIL: the round was digitally silent throughout")
        return 1
    first, last = sounding[0], sounding[-1]
    tail = (len(mono) - 1 - last) / RATE
    if tail < TAIL_SECONDS:
        print(f"FAIL: sound until {tail:.1f} s before the end: the round did not end, or the music did not stop")
        return 1
    seconds = (last - first) // RATE
    if seconds < MINIMUM_ROUND_SECONDS:
        print(f"FAIL: the round sounded for {seconds} s only")
        return 1
    for second in range(seconds):
        window = mono[first + second * RATE:first + (second + 1) * RATE]
        rms = math.sqrt(sum(v * v for v in window) / len(window))
        level = 20.0 * math.log10(rms) if rms > 0.0 else -math.inf
        if level < SILENT_DBFS:
            print(f"FAIL: second {second + 1} of {seconds} of the round is silent ({level:.0f} dBFS)")
            return 1
    print(f"the round sounded through all {seconds} s, then {tail:.1f} s of silence")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
