"""Builds a rig's files: skeleton.json, and its parts packed into frames.png as atlas.json lists them.

Here y runs downwards, as in the drawings, and a key's time is a fraction of its clip. A key is (time, value) or
(time, value, easing). Its value is added to the bone's own x, y or rotation, multiplies its scale, or is its alpha.
"""

from collections import namedtuple

from art.kit import at, clip, group, rect, svg
from catalog import document, picture

ATLAS_WIDTH, ATLAS_GAP = 2048, 8

Part = namedtuple("Part", "width height centre drawing")


def part(width, height, *drawing, centre=(0, 0)):
    """A drawing about its bone, cut to a box of the given size and centre."""
    return Part(width, height, centre, group(drawing))


class Rig:
    """`origin` is where the client puts the rig's origin, from the middle of its box. Bones are drawn in order."""

    def __init__(self, folder, width, height, origin=(0, 0)):
        self.folder = f"animations/{folder}"
        self.bounds = [-origin[0] - width / 2, origin[1] - height / 2, width, height]
        self.bones = {"origin": {"name": "origin", "x": -origin[0], "y": origin[1]}}
        self.slots, self.clips, self.images = [], {}, {}
        self.bone("root", parent="origin")

    def bone(self, name, picture=None, x=0, y=0, parent="root", rotation=0, scale=1, alpha=1, additive=False):
        """Adds a bone and, with a picture, a slot of the same name."""
        self.bones[name] = dict(name=name, parent=parent, x=x, y=-y, rotation=rotation, scaleX=scale, scaleY=scale, alpha=alpha)
        if picture:
            self.slots.append(dict(name=name, bone=name, image=self.images.setdefault(picture, name),
                                   x=picture.centre[0], y=-picture.centre[1], additive=additive))

    def once(self, name, seconds, *motions, **more):
        self._clip(name, seconds, False, *motions, more)

    def loop(self, name, seconds, *motions, **more):
        self._clip(name, seconds, True, *motions, more)

    def _clip(self, name, seconds, loops, *motions):
        """A motion gives, by bone, the keys of each channel; "scale" stands for both axes."""
        tracks = {}
        for motion in motions:
            for bone, channels in motion.items():
                for channel, keys in channels.items():
                    for axis in ("scaleX", "scaleY") if channel == "scale" else (channel,):
                        tracks.setdefault(bone, {})[axis] = [
                            [round(time * seconds, 3), round(self._value(bone, axis, value), 3), *easing]
                            for time, value, *easing in keys]
        self.clips[name] = dict(duration=seconds, loop=loops, tracks=tracks)

    def _value(self, bone, channel, value):
        rest = self.bones[bone][channel]
        return {"y": rest - value, "scaleX": rest * value, "scaleY": rest * value, "alpha": value}.get(channel, rest + value)

    def save(self):
        boxes, cells, x, y, row_height = {}, [], ATLAS_GAP, ATLAS_GAP, 0
        for (width, height, centre, drawing), name in sorted(self.images.items(), key=lambda item: -item[0].height):
            if x + width + ATLAS_GAP > ATLAS_WIDTH:
                x, y, row_height = ATLAS_GAP, y + row_height + ATLAS_GAP, 0
            boxes[name] = [x, y, width, height]
            cells.append(at(x + width / 2 - centre[0], y + height / 2 - centre[1], drawing,
                            clip_path=clip(rect(*boxes[name], fill="#000"))))
            x, row_height = x + width + ATLAS_GAP, max(row_height, height)
        right = max(left + width for left, _, width, _ in boxes.values())
        picture(f"{self.folder}/frames.png", svg(right + ATLAS_GAP, y + row_height + ATLAS_GAP, cells))
        document(f"{self.folder}/atlas.json", boxes)
        document(f"{self.folder}/skeleton.json",
                 dict(bounds=self.bounds, bones=list(self.bones.values()), slots=self.slots, clips=self.clips))


def hold(value):
    return [(0, value)]


def ramp(start, end, easing="linear", begin=0, finish=1):
    return [(begin, start), (finish, end, easing)]


def swing(start, end, times=1):
    """There and back, smoothly."""
    return [(step / (2 * times), end if step % 2 else start, "smooth") for step in range(2 * times + 1)]


def flash(begin, finish, peak=1, rest=0):
    return [(begin, rest), ((begin + finish) / 2, peak, "smooth"), (finish, rest, "smooth")]


def pop(begin=0, finish=1):
    return dict(scale=ramp(0, 1, "overshoot", begin, finish), alpha=ramp(0, 1, "out", begin, (begin + finish) / 2))


def spin(degrees=360):
    return dict(rotation=ramp(0, degrees))


SHOWN, HIDDEN = dict(alpha=hold(1)), dict(alpha=hold(0))
