"""The busy sign, the sparkle and the firework."""

from math import cos, sin, tau

from art.cards import pip
from art.kit import *
from catalog import document

from .props import GLOW, add_sparks
from .rig import HIDDEN, Rig, flash, hold, part, spin, swing


def loading():
    rig = Rig("loading", 180, 180)
    rig.bone("drum", part(104, 104, circle(0, 0, 51, NIGHT), drum(50)))
    rig.bone("comet", part(128, 128, line("M0-58A58 58 0 0 1 0 58", vertical((0, GOLD, 0), (1, GOLD_LIGHT, 1)), 7)))
    rig.bone("suits")
    beats = {}
    for suit in range(4):
        angle = tau * (suit + 0.5) / 4
        rig.bone(f"suit{suit}", part(44, 44, circle(0, 0, 20, PAPER, stroke=GOLD, stroke_width=2), pip(suit, 0, 0, 25)),
                 88 * sin(angle), -88 * cos(angle), "suits")
        beats[f"suit{suit}"] = dict(scale=flash(suit / 4, (suit + 1) / 4, 1.3, 0.9))
    turning = dict(comet=spin(), drum=dict(scale=swing(0.94, 1)))
    rig.loop("1", 1.2, turning, beats)
    rig.loop("2", 1, turning, suits=HIDDEN, root=dict(scale=hold(0.85)))
    rig.loop("3", 1.2, beats, comet=HIDDEN, drum=spin())
    rig.save()


def glitter():
    rig = Rig("sparkle", 200, 200)
    rig.bone("glow", GLOW, scale=1.5, additive=True)
    rig.loop("sparkle", 1.6, add_sparks(rig, ((-56, -44), (52, 30), (-30, 58), (44, -58), (0, 0))), glow=dict(alpha=swing(0.2, 0.6)))
    rig.save()


def firework():
    document("effects/firework.json", dict(count=140, life=(0.7, 1.3), speed=(260, 720), startSize=(34, 62), endSize=(0, 4),
                                           gravity=240, drag=2.6))
    picture("effects/firework1.png", svg(64, 64, circle(32, 32, 32, radial((0, WHITE, 1), (0.25, WHITE, 0.5), (1, WHITE, 0))),
                                         sparkle(32, 32, 30)))


for build in (loading, glitter, firework):
    build()
