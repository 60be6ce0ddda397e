"""Twenty faces, 100 across and drawn about the origin. A prop is the piece that moves by itself at the table."""

from collections import namedtuple

from art.avatars import both
from art.cards import HEARTS, pip
from art.kit import *

SIZE = 64
BROWN, TEAR, BLUSH = "#5A2A0C", "#4FC0FA", "#FF7A59"

Face = namedtuple("Face", "features prop skin", defaults=("", Ramp("#FFF08A", "#FFCE31", "#F29F15", "#B56A0A")))


def stroke(outline):
    return line(outline, BROWN, 4.5)


def mouth(width, top, depth):
    outline = f"M{-width} {top}Q0 {top + 5} {width} {top}C{width} {top + depth} {-width} {top + depth} {-width} {top}Z"
    return group(path(outline, "#6E1A14"),
                 group(ellipse(0, top + depth * 0.8, 15, 10, "#F2636E"), rect(-width, top, 2 * width, 8, 0, WHITE),
                       clip_path=clip(path(outline, WHITE))))


def heart(x, y, size):
    return pip(HEARTS, x, y, size)


def drop(x, y, turn=0):
    return at(x, y, path("M0-12C10 2 8 10 0 10C-8 10-10 2 0-12Z", TEAR, stroke=WHITE, stroke_width=1), turn=turn)


EYE, ARCH, SHUT, SQUEEZED = ellipse(16, -9, 5, 7.5, BROWN), stroke("M9-7Q17-19 25-7"), stroke("M9-7Q17 0 25-7"), stroke("M26-18L11-10L26-4")
WIDE = group(circle(17, -10, 11, WHITE), circle(17, -10, 5, BROWN))
CHEEKS = both(ellipse(29, 8, 8, 5.5, BLUSH, opacity=0.55))
SMILE, WORRIED = stroke("M-20 14Q0 34 20 14"), both(line("M9-26Q17-20 28-19", BROWN, 3.5))

FACES = {
    "laugh": Face(group(both(ARCH), mouth(28, 5, 40)), both(drop(40, 2, -35))),
    "smile": Face(group(both(EYE), SMILE), CHEEKS),
    "cry": Face(group(both(rect(12, -5, 12, 45, 5, TEAR), SHUT), WORRIED, ellipse(0, 22, 10, 13, "#6E1A14")), both(drop(41, 20, -30))),
    "sad": Face(group(both(EYE), WORRIED, stroke("M-16 27Q0 12 16 27")), drop(25, 9)),
    "grin": Face(group(both(ARCH), path("M-29 7H29C27 40-27 40-29 7Z", WHITE, stroke=BROWN, stroke_width=3, stroke_linejoin="round"),
                       line("M-25 18H25M-13 8V29M0 8V31M13 8V29", BROWN, 1.5)), sparkle(29, 8, 12)),
    "kiss": Face(group(both(SHUT), CHEEKS, stroke("M-3 10Q13 13 1 20Q13 27-3 30")), heart(32, 22, 28)),
    "cool": Face(stroke("M-12 24Q8 31 21 16"),
                 group(both(path("M3-19H40Q40 6 21 6Q5 6 3-19Z", "#1D1729"), line("M14-13L11-6", WHITE, 2, opacity=0.6)),
                       line("M-45-18H45", "#1D1729", 5))),
    "confused": Face(group(both(EYE), WORRIED, stroke("M-20 22Q-13 13-7 21T7 21T20 20")), drop(37, -24)),
    "tongue": Face(group(both(SQUEEZED), stroke("M-23 12Q0 24 23 12")),
                   group(path("M-12 18Q0 21 12 18V29A12 12 0 0 1-12 29Z", "#F2556A"), line("M0 22V31", "#B82B42", 2))),
    "angry": Face(group(both(at(0, 4, EYE), line("M6-12L29-23", BROWN, 6)), stroke("M-16 28Q0 14 16 28")),
                  at(32, -33, around(4, line("M3-12Q3-3 12-3", WHITE, 3.5))), Ramp("#FFA066", "#F5573B", "#C92A26", "#7E1515")),
    "surprised": Face(group(both(WIDE), ellipse(0, 23, 10, 14, "#6E1A14")), both(line("M9-28Q18-35 27-27", BROWN, 3.5))),
    "sleepy": Face(group(both(SHUT), ellipse(0, 23, 6, 7, "#6E1A14")),
                   group(caption("Z", 37, -34, 28, TEAR, "#0A3A66"), caption("z", 20, -26, 20, TEAR, "#0A3A66"))),
    "money": Face(mouth(24, 11, 32), group(text("$", x, -12, 34, "#127A4E") for x in (-17, 17))),
    "love": Face(mouth(20, 13, 27), both(heart(19, -10, 31))),
    "blank": Face(stroke("M-17 21H17"), both(EYE)),
    "wink": Face(group(at(-32, 0, EYE), stroke("M26-14L10-8L26-5"), CHEEKS, stroke("M-18 17Q4 33 22 12")), sparkle(39, -26, 13)),
    "happy": Face(group(both(ARCH), mouth(14, 11, 24)), CHEEKS),
    "dizzy": Face(group(both(line("M17-9a2 2 0 0 1 4 0a5 5 0 0 1-10 0a7.5 7.5 0 0 1 15 0a10 10 0 0 1-20 0", BROWN, 2.8)),
                        stroke("M-16 24Q-8 16 0 24T16 24")),
                  around(3, sparkle(0, -44, 9), start=20)),
    "thinking": Face(group(at(3, -2, both(EYE)), line("M-23-26H-8M10-28Q19-35 28-28", BROWN, 3.5), stroke("M-12 20L12 15"),
                           line("M-22 36L2 31M-22 37V27", "#D98410", 9), circle(-17, 39, 10, "#D98410")),
                     caption("?", 39, -31, 34, WHITE, VIOLET.shade)),
    "rolling": Face(at(0, 0, both(SQUEEZED), mouth(28, 5, 40), turn=-28), at(0, 0, both(drop(41, -4, -50)), turn=-28)),
}


def head(face):
    skin = face.skin
    return group(circle(0, 0, 48, radial(skin.light, (0.6, skin.body), skin.shade, cx=0.42, cy=0.32, r=0.72),
                        stroke=skin.deep, stroke_width=2), face.features)


for name, face in FACES.items():
    picture(f"emoticons/{name}.png", svg(SIZE, SIZE, at(SIZE / 2, SIZE / 2, head(face), face.prop, scale=SIZE / 104)))
