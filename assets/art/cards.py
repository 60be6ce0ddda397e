"""The 52 faces, the back and the frames of a card that turns over. A card is drawn from its top left corner."""

from art.kit import *

WIDTH, HEIGHT, RADIUS = 200, 260, 16
# The index keeps to the strip that stays in sight in a fanned hand.
INDEX_X = 29
ACE, JACK, QUEEN, KING = 1, 11, 12, 13
LETTERS = {ACE: "A", JACK: "J", QUEEN: "Q", KING: "K"}
CLUBS, DIAMONDS, HEARTS, SPADES = range(4)

RED_INK = Ramp("#F0454B", "#D21F2E", "#A81222", "#6E0B18")
BLACK_INK = Ramp("#463D5E", "#1D1729", "#0F0B18", "#07040C")
SKIN, HAIR = "#FBDDBE", "#241626"

_STEM = "M-4 12C-5 32-10 42-20 50H20C10 42 5 32 4 12Z"
_PIPS = {
    HEARTS: (path("M0 48C-12 30-48 8-48-19C-48-50-9-54 0-24C9-54 48-50 48-19C48 8 12 30 0 48Z", None),),
    DIAMONDS: (path("M0-52Q17-22 42 0Q17 22 0 52Q-17 22-42 0Q-17-22 0-52Z", None),),
    SPADES: (path("M0-51C-12-32-46-14-46 11C-46 37-12 42 0 18C12 42 46 37 46 11C46-14 12-32 0-51Z", None),
             path(_STEM, None)),
    CLUBS: (circle(0, -27, 23, None), circle(-26, 12, 23, None), circle(26, 12, 23, None), circle(0, 2, 14, None),
            path(_STEM, None)),
}


def ink(suit):
    return RED_INK if suit in (DIAMONDS, HEARTS) else BLACK_INK


def pip(suit, x, y, size, fill=None):
    ramp = ink(suit)
    return at(x, y, _PIPS[suit], scale=size / 100, fill=fill or falling(-50, 50, ramp.light, ramp.body, ramp.shade))


def _stock():
    return inset_rect(WIDTH, HEIGHT, 1, RADIUS, diagonal(WHITE, PAPER, "#F3E8D2"), stroke="#8F8168", stroke_width=2)


def _index(number, suit):
    colour = ink(suit).body
    # Two digits of the font would not fit the strip, so the ten is lettered by hand.
    ten = group(path("M6 21L16 15H21V63H12V26L6 29Z", colour), rect(30, 18.5, 19, 41, 9.5, stroke=colour, stroke_width=8.5))
    rank = ten if number == 10 else text(LETTERS.get(number, str(number)), INDEX_X, 39, 67, colour, weight=700)
    return group(rank, pip(suit, INDEX_X, 98, 43, colour))


def _features():
    return group(ellipse(0, 0, 25, 29, SKIN, stroke="#C99468", stroke_width=1.2),
                 (at(0, 0, ellipse(10, 1, 2.6, 3.4, HAIR), line("M5-7Q11-11 17-7", HAIR, 1.8),
                     circle(15, 11, 5, "#F59A8C", opacity=0.5), flip=side) for side in (False, True)),
                 line("M-6 16Q0 20 6 16", "#B5303A", 2.4))


def _king(robe):
    return group(_features(), path("M-8 24Q0 28 8 24Q7 42 0 54Q-7 42-8 24Z", HAIR),
                 path("M0 10Q-13 7-21 21Q-10 14 0 14Q10 14 21 21Q13 7 0 10Z", HAIR),
                 path("M-27-16L-37-56L-17-40L0-66L17-40L37-56L27-16Q0-23-27-16Z", shaded(GOLD_LEAF),
                      stroke=GOLD_LEAF.deep, stroke_width=1.5, stroke_linejoin="round"),
                 (circle(x, y, 4.5, robe.body, stroke=GOLD_LEAF.deep) for x, y in ((-37, -56), (0, -66), (37, -56), (0, -33))))


def _queen(robe):
    return group(circle(0, -16, 49, shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=1.5),
                 (circle(0, -16, r, stroke=GOLD_SHADE, stroke_width=1.2) for r in (43, 37)),
                 ellipse(0, -3, 31, 35, HAIR), _features(), path("M-27 0Q-8-10 0-24Q8-10 27 0Q28-34 0-34Q-28-34-27 0Z", HAIR),
                 at(0, -37, lotus(22, robe.body, GOLD_LIGHT)), circle(-26, 17, 3.5, GOLD), circle(26, 17, 3.5, GOLD))


def _jack(robe):
    return group(ellipse(0, -6, 28, 26, HAIR), _features(), line("M-25-10Q-24 32 0 33Q24 32 25-10", robe.shade, 2),
                 path("M0-60L54-17Q0-7-54-17Z", shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=1.5,
                      stroke_linejoin="round"),
                 line("M-18-45Q0-41 18-45M-36-31Q0-24 36-31", GOLD_SHADE, 1.2), circle(0, -61, 5, robe.body))


def _court(number, suit):
    red = ink(suit) is RED_INK
    robe = LACQUER if red else Ramp("#5560B5", "#303A82", "#1C2252", "#0E1130")
    window = "M60 246V78A64 64 0 0 1 188 78V238Q188 246 180 246Z"
    figure = at(124, 108, rect(-9, 22, 18, 22, 0, "#EBC29C"),
                path("M-66 140V84Q-62 52-14 38L0 48L14 38Q62 52 66 84V140Z", shaded(robe)),
                line("M-16 38Q-8 58 0 60Q8 58 16 38M-44 52Q0 92 44 52", GOLD, 3.5),
                {KING: _king, QUEEN: _queen, JACK: _jack}[number](robe),
                circle(0, 104, 27, PAPER, stroke=GOLD, stroke_width=3), pip(suit, 0, 104, 34))
    return group(path(window, "#FCE9D8" if red else "#E6E8F5"),
                 group(at(124, 96, drum(84, GOLD_SHADE, 0.22)), figure, clip_path=clip(path(window, WHITE))),
                 path(window, stroke=GOLD_RIM, stroke_width=3))


def _plain(number, suit):
    if number == ACE:
        return group(at(119, 173, drum(72, "#D0942A"), circle(0, 0, 40, PAPER)), pip(suit, 119, 172, 84))
    return group(at(200, 0, drum(92, "#D0942A", 0.24), clip_path=clip(inset_rect(WIDTH, HEIGHT, 3, RADIUS, WHITE))),
                 pip(suit, 122, 180, 122))


def face(number, suit):
    return group(_stock(), (_court if number >= JACK else _plain)(number, suit), _index(number, suit))


def back():
    field = inset_rect(WIDTH, HEIGHT, 9, RADIUS + 2, radial("#C22B38", "#7A1222", r=0.7))
    lattice = (line(f"M{x} 0l{HEIGHT} {HEIGHT}M{x + HEIGHT} 0l-{HEIGHT} {HEIGHT}", GOLD, 0.8)
               for x in range(-HEIGHT, WIDTH, 20))
    return group(_stock(), field, group(lattice, opacity=0.22, clip_path=clip(field)),
                 inset_rect(WIDTH, HEIGHT, 16, RADIUS + 6, stroke=GOLD, stroke_width=2),
                 in_corners(WIDTH, HEIGHT, 21, lotus_corner(52, GOLD, "#7A1222")),
                 at(WIDTH / 2, HEIGHT / 2, circle(0, 0, 70, "#7A1222"), drum(70)))


def centred(card, scale=1, turn=0):
    """A face or the back about the origin, with a shadow."""
    return at(0, 0, at(-WIDTH / 2, -HEIGHT / 2, card, filter=shadow(4, 2, 0.45)), scale=scale, turn=turn)


def _turning(width, height, card):
    """The card seen at an angle: the taller the frame, the more it leans."""
    lean = max(height - 248, 0)
    return svg(width, height, group(card, transform=f"matrix({width / WIDTH} {lean / WIDTH} 0 {(height - lean) / HEIGHT} 0 0)"))


for suit in range(4):
    for number in range(ACE, KING + 1):
        picture(f"cards/{number}_{suit}.png", svg(WIDTH, HEIGHT, face(number, suit)))
picture("cards/back.png", svg(WIDTH, HEIGHT, back()))

for frame, size in enumerate(((191, 248), (148, 281), (83, 285), (135, 286), (159, 281), (187, 249)), 1):
    blank = group(_stock(), at(WIDTH / 2, HEIGHT / 2, drum(70, GOLD_SHADE, 0.3)))
    picture(f"cards/flip_{frame}.png", _turning(*size, back() if frame <= 3 else blank))
