"""The pieces that many rigs share: light, sparks and coins."""

from art.kit import *

from .rig import flash, part, ramp

RAY_COUNT = 12
# A loop that turns the rays by this much has no seam.
RAY_STEP = 360 / RAY_COUNT

GLOW = part(128, 128, circle(0, 0, 64, radial((0, GOLD_LIGHT, 0.9), (0.4, GOLD, 0.35), (1, GOLD, 0))))
SPARK = part(64, 64, circle(0, 0, 20, radial((0, GOLD_LIGHT, 0.8), (1, GOLD, 0))), sparkle(0, 0, 30))
_FADING = vertical((0, GOLD, 0), (0.2, GOLD, 0.04), (0.4, GOLD, 0.2), (0.65, GOLD, 0.5), (1, GOLD_LIGHT, 0.9))
RAYS = part(400, 400, around(RAY_COUNT, path("M0 0L-27-198H27Z", _FADING)))


def lettering(words, y, size, ground):
    """Bright gold, edged in the darkest shade of what it lies on."""
    return gilded(words, 0, y, size, Ramp("#FFFBE6", "#FFDD73", GOLD, ground.deep))


def cash(radius):
    """An old coin with a square hole."""
    return at(0, 0, circle(0, 0, 48, shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=3),
              circle(0, 0, 38, stroke=GOLD_SHADE, stroke_width=3), around(4, line("M-7-26H7M0-32V-20", GOLD_SHADE, 3.5)),
              rect(-11, -11, 22, 22, 2, GOLD_LEAF.deep), scale=radius / 50)


COIN = part(72, 72, cash(35))


def add_sparks(rig, places, parent="root"):
    """Adds a spark at each place, and gives the motion in which they twinkle in turn."""
    motion = {}
    for index, (x, y) in enumerate(places):
        rig.bone(f"spark{index}", SPARK, x, y, parent, alpha=0, additive=True)
        begin = 0.65 * index / max(len(places) - 1, 1)
        motion[f"spark{index}"] = dict(alpha=flash(begin, begin + 0.35), scale=flash(begin, begin + 0.35, 1, 0.2),
                                       rotation=ramp(0, 90, "linear", begin, begin + 0.35))
    return motion


def add_shine(rig, width, height, y=0, parent="root"):
    """Adds a band of light, and gives the motion in which it crosses a surface of the given size."""
    light = horizontal(*((step / 6, WHITE, level) for step, level in enumerate((0, 0.04, 0.2, 0.42, 0.2, 0.04, 0))))
    band = rect(-40, -height / 2, 80, height, 0, light, transform="skewX(-18)")
    rig.bone("shine", part(80 + height // 3, height, band), 0, y, parent, alpha=0, additive=True)
    reach = width / 2 - 40 - height / 6
    return {"shine": dict(x=ramp(-reach, reach, "linear", 0.1, 0.45), alpha=flash(0.1, 0.45, 0.8))}
