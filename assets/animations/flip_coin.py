"""The coin game: the toss, the verdict on a call with the prize, and a stage light."""

from art.kit import *

from .props import COIN, GLOW, RAY_STEP, RAYS, add_sparks, lettering
from .rig import Rig, flash, part, pop, ramp, spin, swing

# Where each clip leaves the coin, with y down. The client lays the side that came up on the same spot.
LANDINGS = {"1": (150, 9), "2": (-58, 9), "3": (36, 13), "4": (8, 50)}
PRIZE_SLOT = "prize"


def toss():
    """A clip cannot know the side, so it ends with the coin on its edge."""
    rig = Rig("flip_coin", 200, 200)
    rig.bone("coin")
    rig.bone("edge", part(200, 24, rect(-99, -9, 198, 18, 9, shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=2)), parent="coin")
    rig.bone("heads", part(200, 200, drum_face(99)), parent="coin")
    rig.bone("tails", part(200, 200, cash_coin(100, SILVER)), parent="coin")
    for index, (name, (x, y)) in enumerate(LANDINGS.items()):
        quarters = 15 + 2 * index
        # Each side opens and closes again while the other has no height.
        sides = {side: dict(scaleY=[(0, int(phase == 0))] + [
                     (step / quarters, 1, "out") if step % 4 == phase else (step / quarters, 0, "in") for step in range(1, quarters + 1)])
                 for side, phase in (("heads", 0), ("tails", 2))}
        height = [(0, 0), (0.34, -230, "out"), (0.68, y, "in"), (0.8, y - 60, "out"), (0.92, y, "in"), (0.96, y - 10, "out"), (1, y, "in")]
        rig.once(name, 1.5, sides, coin=dict(x=ramp(0, x), y=height, scale=flash(0, 0.68, 1.2, 1),
                                              rotation=flash(0, 0.92, 24 if x > 0 else -24)))
    rig.save()


def verdict():
    """It is as large as the stage, since a touch anywhere on it skips the clip."""
    rig = Rig("flip_result", 920, 690)
    rig.bone("rays", RAYS, y=-70, scale=1.7, alpha=0, additive=True)
    burst = {}
    for index in range(10):
        rig.bone(f"coin{index}", COIN, y=-40, alpha=0)
        begin = 0.1 + 0.03 * (index * 3 % 10)
        burst[f"coin{index}"] = dict(x=ramp(0, 84 * (index - 4.5), "linear", begin, begin + 0.5), **spin(540),
                                     y=[(begin, 0), (begin + 0.2, -220, "out"), (begin + 0.5, 240, "in")],
                                     alpha=[(begin, 0), (begin + 0.03, 1), (begin + 0.4, 1), (begin + 0.5, 0)])
    for name, words, cloth in (("right", "ĐOÁN ĐÚNG!", JADE), ("wrong", "SAI RỒI!", SLATE), ("cheer", "CHÚC MỪNG!", LACQUER)):
        rig.bone(name, part(720, 170, at(0, 10, ribbon(700, 130, cloth)), lettering(words, 2, 68, cloth)), y=-140, alpha=0)
    rig.bone(PRIZE_SLOT, part(620, 130, at(-310, -65, panel(620, 130, 65))), y=20, alpha=0)
    sparks = add_sparks(rig, ((-270, -210), (250, -80), (-190, -60), (290, -200), (40, -230)))

    leave = dict(root=dict(alpha=ramp(1, 0, "in", 0.88, 1)))
    rig.once("win", 1.3, leave, sparks, right=pop(0, 0.3))
    rig.once("lose", 1.3, leave, wrong=dict(y=ramp(-90, 0, "overshoot", 0, 0.25), alpha=ramp(0, 1, "out", 0, 0.15),
                                            rotation=ramp(0, 4, "smooth", 0.3, 0.6)))
    rig.once("prize", 2.4, leave, sparks, burst, {PRIZE_SLOT: pop(0.1, 0.3)}, cheer=pop(0, 0.2),
             rays=dict(pop(0, 0.2), **spin(2 * RAY_STEP)))
    rig.save()


def light():
    rig = Rig("flip_light", 400, 400)
    rig.bone("rays", RAYS, additive=True)
    rig.bone("glow", GLOW, scale=1.5, additive=True)
    rig.loop("1", 1, rays=spin(RAY_STEP), glow=dict(alpha=swing(0.5, 1)))
    rig.save()


for build in (toss, verdict, light):
    build()
