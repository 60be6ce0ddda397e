"""The two loops: a tune over a plucked bass, in bars of eight half-beats. A dot holds the note before it."""

from .synth import bell, block, echo, looped, mix, pluck, record, slide

PEAK = 0.55
BAR = 8
FIGURE = ((0, 0, 0.55), (2, 3, 0.25), (4, 5, 0.3), (6, 3, 0.2))

LOBBY = """8 . 9 8 6 . 5 .   6 . 8 . 5 . . .   7 . 9 . 10 . 9 7   8 . . . . . 6 8
           10 . 11 10 9 . 8 .   9 . 8 6 7 . . .   6 . 8 . 6 5 3 .   5 . . . . . . .
           3 . 5 6 8 . 6 .   9 . 8 . 6 . . .   7 . 6 5 7 . 9 .   8 . . . 6 . 8 9
           10 . 9 . 8 9 8 6   7 . 9 . 8 . . .   6 5 3 . 4 . 6 .   5 . . . . . 5 6"""
LOBBY_BASS = (-5, -5, -3, -2, -5, -3, -2, -5, -5, -4, -3, -2, -5, -3, -2, -5)

SCENE = """4 . . . 6 . 7 .   6 . . . . . . .   5 . . 4 2 . 4 .   1 . . . . . . .
           4 . . . 7 . 9 .   8 . . 7 6 . . .   5 . 6 . 5 . 2 .   4 . . . . . . ."""
SCENE_BASS = (-6, -4, -3, -4, -6, -4, -3, -6)


def zither(step):
    return pluck(step, 1.5)


def monochord(step):
    return slide(step - 1, step, 1.9)


def piece(tune, bass, half_beat, voice):
    notes = tune.split()
    events = [(index * half_beat, voice(int(note)), 0.7) for index, note in enumerate(notes) if note != "."]
    for bar, root in enumerate(bass):
        start = bar * BAR * half_beat
        events += [(start + place * half_beat, pluck(root + rise, 1.8), level) for place, rise, level in FIGURE]
        events.append((start + 4 * half_beat, block(760), 0.08))
        if bar % 4 == 3:
            events.append((start + 4 * half_beat, bell(root + 15, 1.5), 0.12))
    return looped(echo(mix(*events), half_beat * 0.75), len(notes) * half_beat)


record("lobby_music", PEAK, piece, LOBBY, LOBBY_BASS, 0.3, zither)
record("scene_music", PEAK, piece, SCENE, SCENE_BASS, 0.4, monochord)
