"""The calls: a phrase on the zither for what a player does. The higher the card, the higher its note."""

from .synth import echo, mix, pluck, record, run, slide

PEAK = 0.36
RANKS = ("three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace")
SETS = {"single": 1, "pair": 2, "triple": 3}


def phrase(steps, gap):
    return echo(run(steps, gap))


def sigh(steps, gap):
    """A phrase whose last note slides into place."""
    *lead, start, end = steps
    return mix(*((index * gap, pluck(step), 0.8) for index, step in enumerate(lead)),
               (len(lead) * gap, slide(start, end, 0.4 + 2 * gap), 1))


# By name: how it is played, the seconds between notes, and the notes of each variant.
PHRASES = {
    "deal": (phrase, 0.1, (0, 3, 5), (3, 5, 6), (2, 3, 5), (5, 3, 8)),
    "leave": (phrase, 0.14, (5, 3, 0), (6, 5, 3), (8, 5, 3), (5, 2, 0)),
    "join": (phrase, 0.11, (3, 5, 8), (5, 6, 8), (3, 6, 5, 8), (5, 8, 10)),
    "big_hand": (phrase, 0.06, (0, 5, 8, 10), (3, 8, 10, 13), (5, 5, 8, 10), (2, 7, 10, 12)),
    "hurry": (phrase, 0.08, (8, 9, 8, 9), (7, 8, 7, 8), (9, 10, 9, 10)),
    "beat": (sigh, 0.07, (10, 5, 8, 10), (8, 3, 8, 13), (5, 8, 9, 12), (10, 8, 10, 13)),
    "straight": (phrase, 0.05, range(0, 5), range(1, 6), range(2, 7)),
    "higher_straight": (phrase, 0.045, *(range(first, first + 6) for first in range(3, 8))),
    "pass": (sigh, 0.02, (2, 0), (3, 1), (1, -1), (3, 2)),
    "pass_big_hand": (sigh, 0.15, (3, 2, -1), (5, 3, 0), (2, 1, -2)),
    "win": (phrase, 0.12, (5, 6, 8, 10, 8, 10), (3, 5, 8, 6, 8, 10), (5, 8, 10, 11, 13, 15)),
    "lose": (sigh, 0.24, (5, 3, 2, -1), (4, 2, 1, -1), (6, 4, 2, 1), (3, 2, 0, -1), (4, 3, 1, -2)),
}

for kind, count in SETS.items():
    for step, rank in enumerate(RANKS):
        record(f"call_{kind}_{rank}", PEAK, run, (step,) * count, 0.085)

for name, (play, gap, *variants) in PHRASES.items():
    for number, steps in enumerate(variants, 1):
        record(f"call_{name}_{number}", PEAK, play, steps, gap)
