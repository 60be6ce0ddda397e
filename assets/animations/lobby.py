"""The large buttons of the main lobby. A rig's box is its tap area."""

from art import cards
from art.kit import *

from .props import COIN, GLOW, RAY_STEP, RAYS, add_shine, add_sparks, lettering
from .rig import Rig, flash, part, spin, swing

WIDTH, HEIGHT = 740, 250
PLATE_HEIGHT, PLATE_Y = 214, 18
EMBLEM_X, TITLE_X = -226, 122
SECONDS = 3.2


def entry(folder, lacquer, title, subtitle):
    """A plate with its lettering and an empty "emblem" bone; gives the rig and the motion that all entries share."""
    rig = Rig(folder, WIDTH, HEIGHT)
    face = PLATE_HEIGHT - 10
    ornament = group(at(WIDTH - 70, face / 2, drum(170, GOLD_LIGHT, 0.16)), clip_path=clip(inset_rect(WIDTH, face, 5, 44, WHITE)))
    deep = Ramp(lacquer.body, lacquer.shade, lacquer.deep, lacquer.deep)
    rig.bone("plate", part(WIDTH, PLATE_HEIGHT, at(-WIDTH / 2, -PLATE_HEIGHT / 2, key(WIDTH, PLATE_HEIGHT, deep, 44, 10), ornament,
                                                    inset_rect(WIDTH, face, 12, 44, stroke=GOLD, stroke_width=1.5, opacity=0.6))),
             y=PLATE_Y)
    rig.bone("rays", RAYS, EMBLEM_X, 6, scale=0.7, additive=True)
    rig.bone("title", part(470, 120, lettering(title, 6, 66, lacquer)), TITLE_X, -14)
    rig.bone("subtitle", part(470, 56, caption(subtitle, 0, 0, 32, WHITE, lacquer.deep, weight=700)), TITLE_X, 62)
    shine = add_shine(rig, WIDTH, face - 12, PLATE_Y - 5)
    rig.bone("emblem", x=EMBLEM_X)
    sparks = add_sparks(rig, ((-320, -60), (-60, -44), (-140, 80), (322, -38)))
    return rig, dict(shine, **sparks, rays=spin(RAY_STEP), title=dict(scale=flash(0.2, 0.5, 1.05, 1)))


def held_card(number, suit, scale):
    """A card that turns about a point near its foot."""
    return part(round(230 * scale), round(290 * scale), at(0, -110 * scale, cards.centred(cards.face(number, suit), scale)),
                centre=(0, -110 * scale))


def add_fan(rig, hand, scale, spread, x=0, y=0, parent="root"):
    """Adds the cards of a hand, and gives the motion in which the fan closes and opens."""
    motion = {}
    for index, (number, suit) in enumerate(hand):
        angle = (index - (len(hand) - 1) / 2) * spread
        rig.bone(f"card{index}", held_card(number, suit, scale), x + angle * scale * 1.1, y, parent, rotation=angle)
        motion[f"card{index}"] = dict(rotation=[(0.5, 0), (0.65, -angle * 0.7, "smooth"), (0.85, 0, "overshoot")])
    return motion


FOUR_TWOS = [(2, suit) for suit in (cards.SPADES, cards.CLUBS, cards.DIAMONDS, cards.HEARTS)]


def quick_play():
    rig, motion = entry("quick_play_button", LACQUER, "CHƠI NHANH", "Vào bàn ngay")
    fan = add_fan(rig, FOUR_TWOS, 0.6, 16, y=66, parent="emblem")
    bolt = path("M12-56L-32 10H-6L-14 56L32-14H6Z", shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=4, stroke_linejoin="round")
    rig.bone("bolt", part(84, 130, group(bolt, filter=shadow(3, 2))), -74, 52, "emblem", scale=0.85)
    rig.loop("quick_play_idle", SECONDS, motion, fan, emblem=dict(y=swing(2, -4)), bolt=dict(scale=swing(1, 1.14, 4)))
    rig.save()


def play():
    rig, motion = entry("play_button", JADE, "CHỌN BÀN", "Tiến lên miền Nam")
    table = group(ellipse(0, 12, 122, 62, WOOD.deep), ellipse(0, 0, 122, 62, shaded(WOOD), stroke=GOLD_RIM, stroke_width=3),
                  ellipse(0, -1, 104, 48, radial("#25B585", FELT), stroke=GOLD, stroke_width=2))
    rig.bone("table", part(256, 160, table), 0, 36, "emblem")
    fan = add_fan(rig, ((cards.QUEEN, cards.DIAMONDS), (cards.KING, cards.SPADES), (cards.ACE, cards.HEARTS)), 0.52, 20, y=24, parent="emblem")
    hops = {}
    for index, (x, y) in enumerate(((-72, 48), (-26, 66), (70, 52))):
        rig.bone(f"coin{index}", COIN, x, y, "emblem", scale=0.72)
        begin = 0.12 * index
        hops[f"coin{index}"] = dict(y=flash(begin, begin + 0.24, -34), scaleX=flash(begin, begin + 0.24, -1, 1))
    rig.loop("play_idle", SECONDS, motion, fan, hops)
    rig.save()


def mini_game():
    rig, motion = entry("mini_game_button", VIOLET, "TRÒ CHƠI", "Thử vận may")
    rig.bone("glow", GLOW, parent="emblem", scale=2, additive=True)
    rig.bone("coin", part(180, 180, circle(0, 0, 86, shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=4), drum(78, GOLD_LEAF.deep)),
             0, 10, "emblem")
    rig.loop("mini_game_idle", SECONDS, motion, coin=dict(scaleX=swing(1, -1, 2), y=swing(4, -12, 2)))
    rig.save()


for build in (quick_play, play, mini_game):
    build()
