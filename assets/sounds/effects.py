"""What the cards, buttons, dialogs and coins sound like."""

import random

from .synth import bell, block, drum, echo, gong, looped, mix, pluck, record, run, rustle, slide, snap

QUIET, PLAIN, LOUD = 0.3, 0.5, 0.7
DEAL_SECONDS, DEAL_CARDS = 0.81, 9


def coins(count, seconds):
    chance = random.Random(count)
    return mix(*((seconds * index / count + chance.uniform(0, 0.03), bell(chance.randint(12, 16), 0.22),
                  chance.uniform(0.4, 1)) for index in range(count)))


def shuffle(cards):
    riffle = ((0.45 * (index / cards) ** 0.8, rustle(0.03, 0.65, seed=index), 0.4 + 0.4 * index / cards)
              for index in range(cards))
    return mix(*riffle, (0.56, snap(), 1))


def deal():
    cards = ((DEAL_SECONDS * index / DEAL_CARDS, rustle(0.075, 0.5, 0.012, index), 1) for index in range(DEAL_CARDS))
    return looped(mix(*cards), DEAL_SECONDS)


def slam(*ringing):
    return mix((0, snap(), 0.9), (0, drum(), 1), *ringing)


def jackpot():
    fanfares = ((0.15 + 0.85 * index, run(range(3 + index, 9 + index), 0.08), 0.6) for index in range(3))
    return mix((0, gong(2.4), 0.8), *fanfares, (0.4, coins(48, 3.6), 0.28), (2.8, gong(2.1), 0.7),
               (2.8, run((5, 8, 10, 13, 15), 0.04, last=1.8), 0.7))


def firework():
    chance = random.Random(1)
    sparks = ((chance.uniform(0.15, 0.7), rustle(0.02, 0.9, seed=index), chance.uniform(0.05, 0.25))
              for index in range(24))
    return mix((0, drum(80, 0.4), 1), (0, rustle(0.5, 0.2), 1), *sparks)


def coin_flip():
    return mix((0, bell(14, 0.6), 1), *((0.07 * turn, bell(15, 0.12), 0.4 - 0.03 * turn) for turn in range(1, 11)))


EFFECTS = {
    "player_joins": (QUIET, lambda: run((5, 8), 0.1, bell, 0.5)),
    "player_leaves": (QUIET, lambda: run((6, 3), 0.1, bell, 0.5)),
    "ready": (PLAIN, lambda: mix((0, block(), 0.7), (0.08, bell(10), 1))),
    "coins": (PLAIN, lambda: coins(9, 0.45)),
    "warning": (PLAIN, lambda: run((2, 2), 0.16, bell, 0.4)),
    "long_hand_beaten": (LOUD, lambda: slam((0.1, drum(150), 0.8), (0.1, gong(0.9), 0.3))),
    "own_long_hand_beaten": (LOUD, lambda: slam((0.08, slide(1, -2), 0.6))),
    "big_play": (LOUD, lambda: slam((0.02, gong(1.2), 0.5))),
    "play": (PLAIN, snap),
    "new_lead": (QUIET, lambda: mix((0, rustle(0.4, 0.3, 0.12), 1), (0.16, bell(8), 0.3))),
    "deal": (PLAIN, deal),
    "open_chat": (QUIET, lambda: slide(5, 9, 0.16)),
    "click": (QUIET, lambda: block(1050)),
    "dialog_open": (QUIET, lambda: run((8, 10), 0.05, bell, 0.35)),
    "dialog_open_at_table": (QUIET, lambda: bell(8, 0.25)),
    "enter_table": (PLAIN, lambda: echo(run(range(6), 0.045))),
    "jackpot": (LOUD, jackpot),
    "leave_requested": (QUIET, lambda: slide(7, 5, 0.4)),
    "leave_withdrawn": (QUIET, lambda: slide(5, 7, 0.4)),
    "game_result": (PLAIN, lambda: echo(run((3, 5, 6, 8, 6, 5, 3, 5), 0.17, last=1.2))),
    "screenshot": (PLAIN, lambda: mix((0, rustle(0.03, 0.9), 1), (0.07, rustle(0.05, 0.7), 0.8))),
    "shuffle_1": (PLAIN, lambda: shuffle(20)),
    "shuffle_2": (PLAIN, lambda: shuffle(28)),
    "tick": (QUIET, lambda: block(1400)),
    "win": (LOUD, lambda: mix((0, gong(), 0.5), (0, drum(), 0.6), (0.3, coins(12, 0.9), 0.3))),
    "lose": (PLAIN, lambda: mix((0, drum(95, 0.5), 1), (0.28, drum(75, 0.7), 0.9))),
    "select_cards": (QUIET, lambda: rustle(0.06, 0.7, 0.01)),
    "top_straight": (PLAIN, lambda: echo(run(range(3, 14), 0.035))),
    "dialog_close": (QUIET, lambda: run((8, 5), 0.05, bell, 0.25)),
    "chat": (QUIET, lambda: run((10, 13), 0.08, bell, 0.4)),
    "coin_flip": (PLAIN, coin_flip),
    "coin_flip_end": (LOUD, lambda: mix((0, echo(run((5, 6, 8, 10, 13), last=1.1)), 1), (0.2, coins(18, 1.2), 0.5))),
    "coin_flip_lose": (PLAIN, lambda: mix((0, pluck(3), 0.8), (0.2, slide(2, -1, 0.9), 1))),
    "coin_flip_win": (PLAIN, lambda: echo(run((5, 8, 10)))),
    "firework": (PLAIN, firework),
}

for name, (peak, compose) in EFFECTS.items():
    record(name, peak, compose)
