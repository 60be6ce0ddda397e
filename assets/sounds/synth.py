"""A small synthesiser. A signal is a list of samples; a pitch is a step of the pentatonic scale, with 0 at middle C."""

import functools
import io
import random
import struct
import wave
from math import exp, sin, tau
from operator import add

from catalog import sound

RATE = 22050
MIDDLE_C = 261.63
SCALE = (0, 2, 5, 7, 9)
ATTACK, RELEASE = 0.002, 0.02


def hertz(step):
    octave, degree = divmod(step, len(SCALE))
    return MIDDLE_C * 2 ** (octave + SCALE[degree] / 12)


def _times(seconds):
    return [index / RATE for index in range(round(seconds * RATE))]


def _eased(signal, attack=ATTACK, release=RELEASE):
    """Starts and ends at zero, so that nothing clicks."""
    rise, fall = attack * RATE, min(release * RATE, len(signal) / 2)
    for index in range(int(rise)):
        signal[index] *= index / rise
    for index in range(int(fall)):
        signal[-1 - index] *= index / fall
    return signal


def _struck(frequency, seconds, partials, warp=None):
    """Partials are (ratio, level, decay); `warp` maps time, which bends the pitch."""
    times = _times(seconds)
    phases = [warp(t) for t in times] if warp else times
    signal = [0.0] * len(times)
    for ratio, level, decay in partials:
        if frequency * ratio < RATE * 0.45:
            speed, fall = tau * frequency * ratio, -decay / seconds
            signal = [s + level * exp(fall * t) * sin(speed * p) for s, t, p in zip(signal, times, phases)]
    return _eased(signal)


@functools.cache
def pluck(step, seconds=0.5):
    """A zither string, pressed into a slow vibrato as it fades."""
    return _struck(hertz(step), seconds, ((1, 1, 5), (2, 0.5, 7), (3, 0.28, 10), (4, 0.12, 14), (5.02, 0.07, 20)),
                   lambda t: t + 0.0003 * min(t, 0.6) * sin(tau * 5.5 * t))


@functools.cache
def slide(step, to, seconds=0.7):
    """A monochord note that glides to another pitch."""
    start, rate = hertz(step) / hertz(to), 9
    return _struck(hertz(to), seconds, ((1, 1, 3.5), (2, 0.25, 5), (3, 0.08, 7)),
                   lambda t: t + (start - 1) * (1 - exp(-rate * t)) / rate + 0.0005 * min(t, 0.6) * sin(tau * 5 * t))


@functools.cache
def bell(step, seconds=0.5):
    return _struck(hertz(step), seconds, ((1, 1, 5.5), (2.76, 0.25, 10), (5.4, 0.08, 16)))


@functools.cache
def gong(seconds=1.6):
    return _struck(hertz(-4), seconds, ((1, 1, 4.5), (1.01, 0.5, 4), (2, 0.5, 5), (2.97, 0.3, 7), (4.23, 0.18, 9)))


@functools.cache
def block(frequency=900):
    return _struck(frequency, 0.08, ((1, 1, 7), (2.4, 0.3, 12)))


@functools.cache
def drum(frequency=110, seconds=0.3):
    return _struck(frequency, seconds, ((1, 1, 6), (1.6, 0.4, 9), (2.3, 0.25, 14)),
                   lambda t: t + 0.02 * (1 - exp(-40 * t)))


@functools.cache
def rustle(seconds, brightness=0.5, attack=ATTACK, seed=0):
    """Band-limited noise that dies away: paper, air, sparks."""
    noise, upper, lower, signal = random.Random(seed), 0.0, 0.0, []
    for t in _times(seconds):
        upper += brightness * (noise.uniform(-1, 1) - upper)
        lower += brightness / 4 * (upper - lower)
        signal.append(3 * (upper - lower) * exp(-5 * t / seconds))
    return _eased(signal, attack)


def snap(seed=0):
    """A card laid on the felt."""
    return mix((0, rustle(0.07, 0.6, seed=seed), 1), (0.004, drum(170, 0.07), 0.45))


def mix(*events):
    """Events are (start, signal, level)."""
    result = [0.0] * max(round(start * RATE) + len(signal) for start, signal, _ in events)
    for start, signal, level in events:
        first = round(start * RATE)
        span = slice(first, first + len(signal))
        result[span] = map(add, result[span], [sample * level for sample in signal])
    return result


def run(steps, gap=0.09, voice=pluck, last=0.7):
    """Notes one after another; the last one rings on."""
    *lead, final = steps
    return mix(*((index * gap, voice(step), 0.8) for index, step in enumerate(lead)),
               (len(lead) * gap, voice(final, last), 1))


def echo(signal, delay=0.11, level=0.22):
    return mix((0, signal, 1), (delay, signal, level), (delay * 2.3, signal, level / 2.5))


def looped(signal, seconds):
    """Cuts to length and lets what rings past the end sound over the start, so that the seam cannot be heard."""
    length = round(seconds * RATE)
    laps = [(0, signal[first:first + length], 1) for first in range(0, len(signal), length)]
    return mix((0, [0.0] * length, 1), *laps)


def _wav(signal, peak):
    gain = 32767 * peak / max(map(abs, signal))
    file = io.BytesIO()
    with wave.open(file, "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * gain) for sample in signal)))
    return file.getvalue()


def record(name, peak, compose, *arguments):
    """Registers a sound, scaled to `peak` of full level. Peaks are low enough for a call to sound over an effect."""
    sound(f"sounds/{name}.ogg", lambda: _wav(compose(*arguments), peak))
