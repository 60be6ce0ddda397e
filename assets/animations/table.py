"""What moves at the card table: the banner of a special hand, the jackpot, and the marks of passing and playing."""

from math import cos, radians, sin

from art.kit import *

from .props import COIN, GLOW, RAY_STEP, RAYS, add_shine, add_sparks, cash, lettering
from .rig import SHOWN, Rig, flash, part, pop, ramp, spin, swing

HAND_NAMES = {
    "three_of_spades": "BA BÍCH", "three_pair_run": "BA ĐÔI THÔNG", "four_pair_run": "BỐN ĐÔI THÔNG",
    "five_pair_run": "NĂM ĐÔI THÔNG", "six_pairs": "SÁU ĐÔI", "dragon_straight": "SẢNH RỒNG",
    "four_of_a_kind": "TỨ QUÝ", "four_twos": "TỨ QUÝ HEO",
}
AMOUNT_SLOT = "amount"


def ribbon(width, height, cloth=LACQUER):
    """A gold-edged band with swallow tails, which reach `height` * 0.7 beyond each end."""
    x, y = width / 2, height / 2
    tail = group(path(f"M{x - 30} {-y * 0.55}H{x + y * 1.3}L{x + y * 0.8} {y * 0.35}L{x + y * 1.3} {y * 1.25}H{x - 30}Z",
                      vertical(cloth.body, cloth.deep), stroke=GOLD_RIM, stroke_width=3, stroke_linejoin="round"))
    return group(tail, at(0, 0, tail, flip=True),
                 at(-x, -y, rect(0, 0, width, height, 14, GOLD_RIM),
                    inset_rect(width, height, 5, 14, vertical(cloth.body, cloth.shade, cloth.deep)),
                    inset_rect(width, height, 12, 14, stroke=GOLD, stroke_width=1.2, opacity=0.55)), filter=shadow(4, 4))


def banner():
    rig = Rig("banner", 780, 260)
    rig.bone("rays", RAYS, scale=1.5, additive=True)
    rig.bone("drum", part(260, 260, circle(0, 0, 126, LACQUER.deep), drum(126)))
    clouds = (at(side * 130, -78, cloud(150, GOLD, 3), flip=side < 0) for side in (-1, 1))
    rig.bone("ribbon", part(800, 260, clouds, ribbon(600, 124)))
    lights = {**add_shine(rig, 600, 112), **add_sparks(rig, ((-280, -60), (200, 64), (-120, 66), (292, -56), (40, -112)))}
    turning = dict(rays=spin(RAY_STEP), drum=dict(scale=swing(1, 1.05)))
    rig.loop("1", 1.8, lights, turning)
    rig.once("2", 0.6, turning, root=pop())
    rig.once("3", 0.4, turning, root=dict(scale=ramp(1, 1.3, "in"), alpha=ramp(1, 0)))
    rig.save()


def hand_name():
    rig = Rig("hand_name", 270, 95)
    titles = {name: part(560, 120, lettering(words, 6, 66 if len(words) > 10 else 74, LACQUER)) for name, words in HAND_NAMES.items()}
    # This one lies on a seat, with no banner behind it.
    titles["instant_win"] = part(364, 120, ribbon(244, 76, VIOLET), lettering("TỚI TRẮNG", 4, 38, VIOLET))
    for name, title in titles.items():
        rig.bone(name, title, alpha=0)
    rig.bone("flare", GLOW, scale=2, alpha=0, additive=True)
    sparks = add_sparks(rig, ((-108, -24), (56, 26), (112, -26)))
    for name in titles:
        stamp = dict(scale=[(0, 2.6), (0.4, 0.9, "in"), (0.7, 1.08, "out"), (1, 1, "smooth")], alpha=ramp(0, 1, "out", 0, 0.3))
        rig.once(name, 0.55, {name: stamp}, flare=dict(alpha=flash(0.3, 1), scaleX=ramp(0.6, 3, "out", 0.3)))
        rig.loop(f"{name}_idle", 1.4, sparks, {name: dict(SHOWN, scale=swing(1, 1.04))})
    rig.save()


def jackpot():
    rig = Rig("jackpot", 860, 620)
    rig.bone("rays", RAYS, y=-60, scale=2.4, additive=True)
    fountain = {}
    for index in range(18):
        name, begin, angle = f"coin{index}", index % 6 * 0.08, radians(-70 + 140 * (index * 7 % 18) / 17)
        rig.bone(name, COIN, y=-150, scale=0.7 + index % 3 * 0.15, alpha=0)
        fountain[name] = dict(x=ramp(0, 520 * sin(angle), "linear", begin, begin + 0.58),
                              y=[(begin, 0), (begin + 0.22, -230 * cos(angle), "out"), (begin + 0.58, 330, "in")],
                              alpha=[(begin, 0), (begin + 0.03, 1), (begin + 0.48, 1), (begin + 0.58, 0)],
                              scaleX=swing(1, 0.25, 4 + index % 3))
    heap = (at(x, y, cash(30), turn=x) for x, y in ((0, -282), (-42, -262), (42, -264), (-72, -240), (72, -240), (-22, -240), (26, -238)))
    jar = path("M-84-214C-190-160-170-20-84 10H84C170-20 190-160 84-214Z", radial(*LACQUER, cx=0.38, cy=0.3, r=0.8),
               stroke=GOLD_RIM, stroke_width=5)
    rig.bone("jar", part(340, 340, heap, jar, at(0, -106, drum(78)),
                         rect(-104, -236, 208, 32, 16, shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=2), centre=(0, -150)))
    rig.bone("title", part(720, 200, ribbon(500, 132), lettering("NỔ HŨ", 10, 84, LACQUER)), y=50)
    rig.bone(AMOUNT_SLOT, part(600, 104, at(-300, -52, panel(600, 104, 52))), y=200)
    sparks = add_sparks(rig, ((-230, -10), (120, -230), (250, 110), (-130, -200), (-270, 170)))
    rig.once("1", 1, {AMOUNT_SLOT: pop(0.6, 1)}, rays=dict(pop(0, 0.6), **spin(RAY_STEP)), title=pop(0.3, 0.75),
             jar=dict(pop(0, 0.45), rotation=swing(0, 7, 4)))
    rig.loop("2", 2, fountain, sparks, rays=spin(RAY_STEP), jar=dict(scaleY=swing(1, 1.05, 4)), title=dict(scale=swing(1, 1.04, 2)))
    rig.save()


def passing():
    rig = Rig("pass", 210, 70)
    rig.bone("sign", part(204, 64, at(-102, -32, plate(204, 64, 32, LACQUER.shade, LACQUER.deep, GOLD_RIM, 3)),
                          caption("BỎ LƯỢT", 0, 3, 36, edge=LACQUER.deep)))
    rig.loop("boluot", 2.4, sign=dict(y=swing(3, -3), rotation=swing(-2, 2)))
    rig.save()


def suggestion():
    rig = Rig("suggestion", 80, 84)
    rig.bone("glow", GLOW, additive=True)
    rig.bone("arrow", part(80, 80, path("M-14-30H14V-4H31L0 31L-31-4H-14Z", shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep,
                                        stroke_width=3, stroke_linejoin="round", filter=shadow(2, 2))))
    rig.loop("1", 0.8, arrow=dict(y=swing(-12, 10), scaleY=swing(1.05, 0.92)), glow=dict(alpha=swing(0.2, 0.7)))
    rig.save()


def turn_buttons():
    width, height = 300, 112
    buttons = {"boluot": ("BỎ LƯỢT", LACQUER), "danh": ("ĐÁNH", AMBER)}
    rig = Rig("IngameNew", width, height)
    for name, (words, face) in buttons.items():
        rig.bone(name, part(width, height, at(-width / 2, -height / 2, key(width, height, face)),
                            caption(words, 0, -1, 46, edge=face.deep)), alpha=0)
    shine = add_shine(rig, width, 92, -4)
    rig.bone(AMOUNT_SLOT, part(2, 2))
    for name in buttons:
        rig.loop(f"bt_{name}_play", 1.6, shine, {name: SHOWN}, root=dict(scale=swing(1, 1.05, 2)))
        rig.loop(f"bt_{name}_idle", 2.4, {name: dict(alpha=swing(0.5, 0.7))})
    rig.save()


for build in (banner, hand_name, jackpot, passing, suggestion, turn_buttons):
    build()
