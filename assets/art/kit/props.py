"""Things drawn in full colour: money, medals, cards and a ball. Each is drawn about the origin."""

from .motifs import drum, sparkle
from .palette import GOLD, GOLD_LEAF, INK, JADE, LACQUER, PAPER, RED, WHITE, WOOD
from .shapes import GOLD_RIM, shaded
from .svg import (around, at, circle, clip, diagonal, ellipse, group, horizontal, line, path, radial, rect, shadow,
                  star_outline, text, vertical)

SUITS = {
    "spade": ("M0-46C14-22 42-10 42 12C42 32 16 36 5 20Q6 36 16 46H-16Q-6 36-5 20C-16 36-42 32-42 12C-42-10-14-22 0-46Z",
              "#20162E"),
    "heart": ("M0 44C-14 22-44 6-44-18C-44-44-8-48 0-22C8-48 44-44 44-18C44 6 14 22 0 44Z", RED),
    "diamond": ("M0-47Q16-20 37 0Q16 20 0 47Q-16 20-37 0Q-16-20 0-47Z", RED),
}


def glow(radius, colour=GOLD, opacity=0.6):
    return circle(0, 0, radius, radial((0, colour, opacity), (0.5, colour, opacity * 0.35), (1, colour, 0)))


def rays(radius, colour=GOLD, opacity=0.4, count=16):
    fade = vertical((0, colour, 0), (1, colour, opacity))
    return around(count, path(f"M0 0L{-radius * 1.5 / count:g} {-radius}H{radius * 1.5 / count:g}Z", fade))


def _blank(ramp):
    return group(circle(0, 0, 49, ramp.deep), circle(0, 0, 47, diagonal(ramp.light, ramp.body, ramp.shade)),
                 circle(0, 0, 37, diagonal(ramp.shade, ramp.body, ramp.light), stroke=ramp.shade, stroke_width=2))


def gold_piece(radius, ramp=GOLD_LEAF):
    """Vàng: a disc struck with the drum's star."""
    star = star_outline(8, 30, 13)
    return at(0, 0, _blank(ramp), at(0, 2.5, path(star, ramp.deep, opacity=0.6)), path(star, ramp.light),
              circle(0, 0, 7, ramp.body), scale=radius / 50)


def cash_coin(radius, ramp=JADE):
    """Xu: an old coin with a square hole."""
    return at(0, 0, _blank(ramp), around(4, line("M-6-26H6", ramp.light, 5)),
              rect(-13, -13, 26, 26, 3, ramp.deep, stroke=ramp.light, stroke_width=4), scale=radius / 50)


def stack(count, ramp=GOLD_LEAF):
    """Coins 60 wide, piled up from the origin."""
    side = horizontal(ramp.shade, (0.3, ramp.light), (0.6, ramp.body), (1, ramp.shade))
    coin = group(path("M-30-9V0A30 11 0 0 0 30 0V-9Z", side, stroke=ramp.deep, stroke_width=1.4),
                 ellipse(0, -9, 30, 11, diagonal(ramp.light, ramp.body), stroke=ramp.shade, stroke_width=1.2),
                 ellipse(0, -9, 20, 6.6, stroke=ramp.shade, stroke_width=1.4))
    return group(at((0, 2, -1, 1)[level % 4], -9 * level, coin) for level in range(count))


def ingot(width):
    """A boat-shaped tael of gold, standing on the origin."""
    edge = dict(stroke=GOLD_LEAF.deep, stroke_width=1.6, stroke_linejoin="round")
    return at(0, 0, ellipse(0, -38, 46, 11, GOLD_LEAF.shade, **edge),
              ellipse(0, -40, 23, 21, radial(WHITE, GOLD, GOLD_LEAF.shade, cx=0.35, cy=0.25, r=0.8), **edge),
              path("M-50-46Q-26-26 0-26T50-46Q46-12 27-3Q0 4-27-3Q-46-12-50-46Z", shaded(GOLD_LEAF), **edge),
              line("M-37-28Q-22-18-6-19", WHITE, 2.4, opacity=0.7), scale=width / 100)


def purse(width, emblem):
    """A red silk bag, standing on the origin."""
    silk = radial(LACQUER.light, LACQUER.body, LACQUER.shade, cx=0.35, cy=0.35, r=0.75)
    edge = dict(stroke=LACQUER.deep, stroke_width=1.6)
    return at(0, 0, path("M-14-78L-28-100Q-14-106-7-99Q0-108 8-99Q16-106 28-100L14-78Z", silk, **edge),
              path("M-14-80C-56-56-62 0-24 0H24C62 0 56-56 14-80Z", silk, **edge),
              line("M-16-79Q0-74 16-79M10-77Q24-72 26-60", GOLD, 5), at(0, -35, emblem, scale=0.42), scale=width / 100)


def chest(width, ramp=GOLD_LEAF):
    """An open chest heaped with money, standing on the origin."""
    piece = gold_piece(8) if ramp is GOLD_LEAF else cash_coin(8, ramp)
    heap = ((0, -62), (-13, -57), (14, -57), (-26, -50), (27, -50), (-6, -51), (8, -49), (-37, -43), (38, -43),
            (-18, -43), (19, -42), (0, -41))
    lacquer = dict(fill=vertical(LACQUER.body, LACQUER.deep), stroke=GOLD, stroke_width=3, stroke_linejoin="round")
    return at(0, 0, path("M-44-42L-48-70Q-48-84-34-84H34Q48-84 48-70L44-42Z", WOOD.shade, stroke=GOLD, stroke_width=3),
              at(0, -54, glow(46, ramp.light, 0.9)), (at(x, y, piece) for x, y in heap),
              path("M-48-40H48L44 0H-44Z", **lacquer), (rect(x, -40, 7, 40, 0, GOLD_RIM) for x in (-32, 25)),
              rect(-9, -40, 18, 21, 4, GOLD_RIM), circle(0, -30, 3.2, WOOD.deep), sparkle(24, -68, 9), scale=width / 100)


def medal(number, ramp, radius):
    """A numbered rosette with two ribbon tails below it."""
    tail = path("M4 20L30 14L42 58L27 52L18 64Z", shaded(LACQUER), stroke=LACQUER.deep, stroke_width=1.5)
    return at(0, 0, tail, at(0, 0, tail, flip=True),
              path(star_outline(18, 48, 42), ramp.shade, stroke=ramp.deep, stroke_width=2, stroke_linejoin="round"),
              at(0, 0, _blank(ramp), scale=0.84), text(str(number), 0, 2, 50, ramp.light),
              text(str(number), 0, 0, 50, ramp.deep), scale=radius / 50)


def card(rank, suit):
    """A card 100 wide for illustrations."""
    outline, colour = SUITS[suit]
    return group(rect(-50, -68, 100, 136, 9, vertical(WHITE, PAPER, "#EEDFC4"), filter=shadow(3, 2)),
                 rect(-46, -64, 92, 128, 6, stroke=GOLD, stroke_width=0.8), text(rank, -32, -47, 28, colour),
                 at(-32, -22, path(outline, colour), scale=0.2), at(8, 20, path(outline, colour), scale=0.58))


def fan(width, hand=(("K", "diamond"), ("A", "spade"), ("2", "heart"))):
    cards = (at(0, 110, at(0, -110, card(*face)), turn=(index - (len(hand) - 1) / 2) * 19)
             for index, face in enumerate(hand))
    return at(0, 0, cards, scale=width / (100 + 48 * (len(hand) - 1)))


def football(radius):
    patch = path("M0-17L16-5L10 14H-10L-16-5Z", "#20162E")
    return at(0, 0, circle(0, 0, 50, WHITE),
              group(patch, around(5, line("M0-17V-32M-30-41L-16-44M30-41L16-44", "#20162E", 2), at(0, -48, patch, turn=180)),
                    clip_path=clip(circle(0, 0, 50, WHITE))),
              circle(0, 0, 50, radial((0.4, INK, 0), (1, INK, 0.5), cx=0.38, cy=0.32, r=0.75), stroke=INK, stroke_width=1.5),
              scale=radius / 50)


def drum_face(radius, ramp=GOLD_LEAF):
    """The drum's head as a solid disc of metal."""
    return group(circle(0, 0, radius, ramp.deep), circle(0, 0, radius * 0.98, diagonal(ramp.light, ramp.body, ramp.shade)),
                 drum(radius * 0.93, ramp.deep, 0.75))
