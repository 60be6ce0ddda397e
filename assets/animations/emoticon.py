"""The faces that play over a seat. A clip is named by its face's place in the list, from 1."""

from art.emoticons import FACES, head

from .rig import SHOWN, Rig, flash, part, ramp, swing

SIZE, SECONDS = 110, 1.2

BOUNCE = dict(y=swing(4, -8, 2), scaleY=swing(0.92, 1.04, 2))
GIGGLE = dict(y=swing(2, -4, 5), rotation=swing(-6, 6))
SWAY = dict(rotation=swing(-9, 9))
SHAKE = dict(x=swing(-3, 3, 6))
DROOP = dict(y=swing(-2, 5), rotation=swing(0, 7))
BEAT = dict(scale=swing(0.95, 1.15, 2))
FALL = dict(y=ramp(-6, 14, "in"), alpha=[(0, 0), (0.15, 1), (0.75, 1), (1, 0)])
RISE = dict(FALL, y=ramp(6, -12), x=ramp(-4, 8))

# The motion of the whole face, and of its prop.
MOTIONS = {
    "rolling": (dict(rotation=swing(-40, 70), x=swing(-9, 9)), BEAT),
    "happy": (BOUNCE, BEAT),
    "confused": (SWAY, FALL),
    "sleepy": (DROOP, RISE),
    "angry": (dict(SHAKE, scale=swing(0.96, 1.08)), BEAT),
    "tongue": (SWAY, dict(rotation=swing(-10, 10, 3))),
    "dizzy": (dict(SWAY, x=swing(-5, 5, 2)), dict(rotation=ramp(0, 360))),
    "surprised": (dict(scale=[(0, 0.9), (0.2, 1.12, "overshoot"), (0.7, 1.1), (1, 0.9, "smooth")]), dict(y=swing(2, -4))),
    "money": (BOUNCE, BEAT),
    "kiss": (dict(scale=swing(0.95, 1.08), rotation=swing(0, -9)), RISE),
    "laugh": (GIGGLE, BEAT),
    "grin": (BOUNCE, dict(alpha=swing(0, 1, 2))),
    "sad": (DROOP, FALL),
    "cry": (dict(SHAKE, y=swing(-2, 3, 3)), FALL),
    "cool": (dict(rotation=swing(-5, 5, 2)), dict(y=flash(0, 0.6, -16))),
    "blank": (dict(x=swing(-4, 4)), dict(x=swing(-6, 6), scaleY=flash(0.4, 0.6, 0.2, 1))),
    "smile": (SWAY, BEAT),
    "wink": (dict(rotation=swing(0, 14)), dict(alpha=swing(0, 1))),
    "thinking": (dict(rotation=swing(-8, 2)), dict(y=swing(3, -4, 2))),
    "love": (SWAY, BEAT),
}

# The client puts the origin at the top left corner.
rig = Rig("emoticon", SIZE, SIZE, (-SIZE / 2, -SIZE / 2))
for number, (name, (face_motion, prop_motion)) in enumerate(MOTIONS.items(), 1):
    rig.bone(name, part(SIZE, SIZE, head(FACES[name])), alpha=0)
    rig.bone(f"{name}_prop", part(SIZE, SIZE, FACES[name].prop), parent=name)
    rig.loop(str(number), SECONDS, {name: dict(face_motion, **SHOWN), f"{name}_prop": prop_motion})
rig.save()
