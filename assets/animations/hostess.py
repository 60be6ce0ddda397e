"""The hostess of the lobby, in an áo dài and a khăn vấn, with a fan of cards. Her waist is the origin of her body."""

from art.avatars import both
from art.kit import *

from .lobby import FOUR_TWOS, add_fan
from .props import GLOW, add_sparks
from .rig import Rig, flash, part, swing

WIDTH, HEIGHT = 620, 900
# The client shifts her by 0.3 of the width to the right and 30 downwards.
ORIGIN = (0.3 * WIDTH, 30)
SKIN, SKIN_SHADE, HAIR, LIPS = "#FFE3CB", "#EDB996", "#1E1226", "#D8344A"


def gown(silk):
    cloth = horizontal(silk.shade, (0.35, silk.body), (0.6, silk.body), silk.shade)
    outline = ("M-26-214Q-56-196-92-186Q-108-150-84-110C-84-70-58-36-60 0C-64 50-104 90-108 170L-124 370H124L108 170"
               "C104 90 64 50 60 0C58-36 84-70 84-110Q108-150 92-186Q56-196 26-214Z")
    embroidery = group(at(0, 236, lotus(112, shaded(GOLD_LEAF), silk.shade)), at(0, -92, drum(44, GOLD, 0.9)),
                       both(at(16, 262, cloud(96)), at(22, 92, cloud(64, GOLD, 3), opacity=0.6)))
    return group(path("M-62 10C-120 100-140 220-156 370H156C140 220 120 100 62 10Z", horizontal("#CFC3DB", WHITE, "#CFC3DB")),
                 rect(-21, -262, 42, 60, 0, vertical(SKIN_SHADE, SKIN)),
                 path(outline, cloth, stroke=silk.deep, stroke_width=2), embroidery,
                 both(line("M60 0C64 50 104 90 108 170L124 370", GOLD, 3)),
                 path("M-26-232Q0-220 26-232L29-208Q0-194-29-208Z", silk.body, stroke=GOLD, stroke_width=3),
                 line("M0-200Q-30-168-78-156", GOLD, 2.5), (circle(x, y, 4.5, PAPER) for x, y in ((-14, -187), (-36, -172), (-60, -161))))


def head(silk):
    """About the top of the neck."""
    turban = group(ellipse(0, -122, 122, 112, shaded(GOLD_LEAF), stroke=GOLD_LEAF.deep, stroke_width=2),
                   ellipse(0, -120, 112, 102, shaded(silk)),
                   (ellipse(0, -120 + ring * 2, 112 - ring * 9, 102 - ring * 9, stroke=GOLD, stroke_width=1.6, opacity=0.8) for ring in (1, 2, 3)))
    return group(turban, ellipse(0, -92, 82, 86, HAIR), both(ellipse(67, -66, 9, 14, SKIN_SHADE), line("M69-54V-40", GOLD, 2), circle(69, -34, 7, PAPER)),
                 path("M-67-100C-72-44-36 0 0 4C36 0 72-44 67-100C60-170-60-170-67-100Z", radial(SKIN, (0.75, SKIN), "#F7CBA9", r=0.6)),
                 path("M-72-72C-52-100-4-112 10-146C22-112 58-102 72-72C90-150 40-176 0-176C-40-176-90-150-72-72Z", HAIR),
                 line("M-56-128Q-40-156-10-162", "#5B4673", 4),
                 both(ellipse(42, -43, 17, 11, radial((0, "#F77F86", 0.6), (1, "#F77F86", 0))), line("M16-92Q32-101 48-93", "#4A2C30", 3)),
                 line("M-4-43Q0-39 5-43", "#D69572", 2.4), path("M-17-26Q-6-29 0-26Q6-29 17-26Q9-11 0-11Q-9-11-17-26Z", LIPS),
                 path("M-12-24Q0-22 12-24Q0-15-12-24Z", WHITE), at(0, -184, lotus(40, GOLD_LIGHT, GOLD_SHADE)))


def eyes():
    white = "M15 3Q20-12 33-11Q44-10 49-1Q42 10 31 10Q21 10 15 3Z"
    return group(both(path(white, WHITE), circle(31, -1, 10.5, "#4A2418"), circle(31, -1, 5.5, HAIR),
                      line("M15 2Q20-12 33-11Q44-10 49-2L55-7", HAIR, 3.8)), (circle(x + 4, -5, 3.2, WHITE) for x in (-31, 31)))


def sleeve(outline, silk):
    return path(outline, diagonal(silk.body, silk.shade), stroke=silk.deep, stroke_width=2, stroke_linejoin="round")


def hand():
    """Pointing upwards from the wrist, under a gold cuff."""
    return group(path("M-13 0C-22-20-20-44-12-60Q-2-70 8-60C12-50 12-42 13-34L22-42Q30-42 27-32C24-18 16-10 13 0Z", SKIN,
                      stroke=SKIN_SHADE, stroke_width=2), line("M-8-58L-7-38M1-61V-39", SKIN_SHADE, 1.6), rect(-18, -4, 36, 11, 4, GOLD))


def hostess(folder, silk, idle):
    rig = Rig(folder, WIDTH, HEIGHT, ORIGIN)
    rig.bone("glow", GLOW, y=-90, scale=5.4, alpha=0.45, additive=True)
    rig.bone("halo", part(600, 600, drum(296, GOLD, 0.3)), y=-110)
    rig.bone("body", y=110)
    rig.bone("hair", part(240, 300, path("M-70-70C-100 20-112 120-84 210Q0 230 84 210C112 120 100 20 70-70Z", HAIR), centre=(0, 75)), 0, -256, "body")
    upper_arms = both(sleeve("M84-188C114-186 122-150 130-110L148-34Q134-6 108-26L78-120Z", silk))
    rig.bone("gown", part(330, 640, upper_arms, gown(silk), centre=(0, 52)), parent="body")
    rig.bone("head", part(256, 250, head(silk), centre=(0, -115)), 0, -240, "body")
    rig.bone("eyes", part(120, 36, eyes()), 0, -70, "head")
    forearm = sleeve("M-22 4Q0 30 22 4L16-104H-16Z", silk)
    rig.bone("wave", part(70, 210, forearm, at(0, -106, hand()), centre=(0, -76)), 128, -36, "body", rotation=42)
    rig.bone("hold", part(70, 140, forearm, centre=(0, -42)), -128, -36, "body", rotation=-9)
    fan = add_fan(rig, FOUR_TWOS, 0.48, 16, y=-146, parent="hold")
    rig.bone("hand", part(70, 90, hand(), centre=(0, -30)), 0, -106, "hold")
    living = dict(fan, **add_sparks(rig, ((-250, -250), (210, -300), (250, 120), (-220, 150), (130, -380))),
                  eyes=dict(scaleY=flash(0.3, 0.35, 0.08, 1)), glow=dict(alpha=swing(0.35, 0.55)), halo=dict(scale=swing(1, 1.03)),
                  hold=dict(rotation=swing(-2, 4)), hair=dict(rotation=swing(2, -2)))
    rig.loop(idle, 4.8, living, body=dict(rotation=swing(-0.8, 0.8), y=swing(0, 4, 2)), head=dict(rotation=swing(3, -3)),
             wave=dict(rotation=swing(-4, 8, 2)))
    rig.loop("greet", 2.4, living, head=dict(rotation=swing(0, 7)), wave=dict(rotation=swing(-30, 4, 4)), body=dict(y=swing(0, 6, 2)))
    rig.save()


hostess("lobby_hostess", LACQUER, "idle")
hostess("second_hostess", SKY, "sway")
