"""The icons. Each is a filled outline, a stroked one or both, in a box of 100 about the origin."""

import math
from collections import namedtuple

from .palette import GOLD_LEAF, INK, WHITE, Ramp
from .svg import at, falling, group, line, path, star_outline

Icon = namedtuple("Icon", "filled stroked weight", defaults=("", "", 10))

IVORY = Ramp(WHITE, WHITE, "#E4D8F2", INK)


def _disc(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def _box(x, y, width, height, r=3):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}h{-across}q{-r} 0 {-r} {-r}v{-down}"
            f"q0 {-r} {r} {-r}Z")


def _gear():
    corners = ((radius, math.radians(tooth * 45 + angle))
               for tooth in range(8) for radius, angle in ((34, -15), (46, -9), (46, 9), (34, 15)))
    return "M" + "L".join(f"{r * math.sin(a):.1f} {-r * math.cos(a):.1f}" for r, a in corners) + "Z" + _disc(0, 0, 15)


def _face(mouth):
    return Icon(_disc(0, 0, 45) + _disc(-16, -12, 6.5) + _disc(16, -12, 6.5) + mouth)


_BUBBLE = "M-30-38H30Q46-38 46-22V10Q46 26 30 26H-2L-26 45V26H-30Q-46 26-46 10V-22Q-46-38-30-38Z"

ICONS = {
    "back": Icon(stroked="M-2-32L-34 0L-2 32M-30 0H36", weight=16),
    "bolt": Icon("M12-48L-32 8H-4L-12 48L32-10H4Z"),
    "calendar": Icon(_box(-42, -34, 84, 78, 9) + _box(-33, -10, 66, 45) + _box(-24, -1, 20, 18), "M-20-44V-30M20-44V-30"),
    "camera": Icon("M-38-26H-22L-14-38H14L22-26H38Q47-26 47-17V29Q47 38 38 38H-38Q-47 38-47 29V-17Q-47-26-38-26Z"
                   + _disc(0, 4, 23) + _disc(0, 4, 14)),
    "cards": Icon(_box(-14, -44, 58, 80, 7) + "M15-26L31-4L15 18L-1-4Z" + "M-21-33V36Q-21 42-15 43L-22 45Q-28 46-30 40L-47-21"
                  "Q-48-27-42-29Z"),
    "cart": Icon("M-28-26H46L36 12H-19Z" + _disc(-12, 39, 8) + _disc(28, 39, 8), "M-44-39H-32L-17 24H34", 8),
    "chat": Icon(_BUBBLE + _disc(-22, -6, 7) + _disc(0, -6, 7) + _disc(22, -6, 7)),
    "check": Icon(stroked="M-33 3L-10 26L34-26", weight=17),
    "clock": Icon(stroked=_disc(0, 0, 39) + "M0-21V2L16 12"),
    "close": Icon(stroked="M-27-27L27 27M27-27L-27 27", weight=17),
    "crown": Icon("M-36 22L-45-22L-20-3L0-34L20-3L45-22L36 22Z" + _box(-36, 28, 72, 11) + _disc(0, 7, 6)),
    "down": Icon(stroked="M-30-14L0 16L30-14", weight=16),
    "exit": Icon(stroked="M8-38H36V38H8M-18-22L-40 0L-18 22M-38 0H12", weight=12),
    "eye": Icon("M-48 0Q0-58 48 0Q0 58-48 0Z" + _disc(0, 0, 20) + _disc(0, 0, 11)),
    "flag": Icon("M-28-40Q-10-48 6-38T42-36V8Q22 16 6 6T-28 4Z", "M-30-42V44", 8),
    "friends": Icon(_disc(-16, -20, 18) + "M-48 38Q-48 4-16 4T16 38Z" + _disc(24, -15, 14) + "M24 38Q24 16 12 7Q50-2 50 38Z"),
    "frown": _face("M-22 26Q0-2 22 26Q0 16-22 26Z"),
    "gear": Icon(_gear()),
    "gift": Icon(_box(-44, -20, 39, 20) + _box(5, -20, 39, 20) + _box(-37, 5, 32, 39) + _box(5, 5, 32, 39),
                 "M0-24C-8-52-40-42-24-27ZM0-24C8-52 40-42 24-27Z", 7),
    "hash": Icon(stroked="M-10-38L-20 38M20-38L10 38M-34-15H38M-38 15H34", weight=11),
    "help": Icon(_disc(0, 37, 9), "M-22-20C-22-46 24-46 24-20C24-4 0-4 0 14", 15),
    "home": Icon("M0-44L47-1H34V40H11V12H-11V40H-34V-1H-47Z"),
    "info": Icon(_disc(0, -33, 10), "M0-6V36", 17),
    "key": Icon(_disc(-20, -18, 26) + _disc(-25, -23, 9), "M-2 0L38 40M18 20L30 8M31 33L42 22", 11),
    "level": _face(_box(-20, 14, 40, 8)),
    "lock": Icon(_box(-34, -8, 68, 52, 8) + "M-5 31V20A9 9 0 1 1 5 20V31Z", "M-20-8V-20A20 20 0 0 1 20-20V-8"),
    "mail": Icon("M-45-33H45L0 5ZM-46-23L0 16L46-23V29Q46 35 40 35H-40Q-46 35-46 29Z"),
    "minus": Icon(stroked="M-30 0H30", weight=17),
    "news": Icon(_box(-42, -40, 84, 80, 8) + _box(-31, -28, 28, 28) + _box(5, -28, 26, 8) + _box(5, -9, 26, 8)
                 + _box(-31, 9, 62, 7) + _box(-31, 23, 62, 7)),
    "pen": Icon("M-42 42L-36 16L8-28L28-8L-16 36ZM14-34L22-42Q26-46 30-42L42-30Q46-26 42-22L34-14Z"),
    "person": Icon(_disc(0, -23, 22) + "M-38 45Q-40 5 0 5T38 45Z"),
    "person_add": Icon(_disc(-14, -20, 20) + "M-48 42Q-48 6-14 6T20 42Z", "M32-22V8M17-7H47", 9),
    "phrases": Icon(_BUBBLE + _box(-28, -21, 56, 9, 4) + _box(-28, -1, 38, 9, 4)),
    "pin": Icon("M0 47C-14 26-33 8-33-14A33 33 0 0 1 33-14C33 8 14 26 0 47Z" + _disc(0, -14, 13)),
    "play": Icon("M-22-32L34 0L-22 32Z", "M-22-32L34 0L-22 32Z"),
    "plus": Icon(stroked="M-31 0H31M0-31V31", weight=17),
    "quote": Icon("M-42 32V-2Q-42-32-10-34V-19Q-25-17-25-2H-8V32ZM6 32V-2Q6-32 38-34V-19Q23-17 23-2H40V32Z"),
    "reload": Icon("M44-42V-4H6Z", "M26-21A33 33 0 1 0 31 13", 13),
    "search": Icon(stroked=_disc(-9, -9, 28) + "M13 13L38 38", weight=12),
    "send": Icon("M-40-38L47 0L-40 38L-30 7L14 0L-30-7Z"),
    "share": Icon(_disc(26, -30, 15) + _disc(26, 30, 15) + _disc(-29, 0, 15), "M26-30L-29 0L26 30", 8),
    "shield": Icon("M0-46Q18-34 39-34Q42 26 0 47Q-42 26-39-34Q-18-34 0-46Z" + star_outline(5, 23, 10)),
    "smile": _face("M-26 7H26Q22 31 0 31T-26 7Z"),
    "sort": Icon(stroked="M-20 36V-34M-40-16L-20-36L0-16M20-36V34M0 16L20 36L40 16", weight=11),
    "star": Icon(star_outline(5, 48, 22)),
    "trash": Icon("M-31-18H31L26 44H-26Z" + _box(-15, -6, 8, 38) + _box(7, -6, 8, 38), "M-36-29H36M-12-31V-41H12V-31", 8),
    "trophy": Icon("M-27-42H27V-12Q27 12 6 17V28H20L25 44H-25L-20 28H-6V17Q-27 12-27-12Z",
                   "M-27-32H-42Q-44-4-22 0M27-32H42Q44-4 22 0", 7),
    "up": Icon(stroked="M-30 14L0-16L30 14", weight=16),
}


def flat_icon(name, x, y, size, fill, **attributes):
    filled, stroked, weight = ICONS[name]
    return at(x, y, path(filled, fill, fill_rule="evenodd") if filled else "",
              line(stroked, fill, weight) if stroked else "", scale=size / 100, **attributes)


def icon(name, x, y, size, ramp=GOLD_LEAF):
    """An icon cast in a material, over its own shadow."""
    return group(flat_icon(name, x, y + size * 0.05, size, INK, opacity=0.5),
                 flat_icon(name, x, y, size, falling(-45, 45, ramp.light, ramp.body, ramp.shade)))
