"""Whole pictures that several screens make from one template, and the folder that they are filed in."""

from catalog import picture

from .icons import IVORY, icon
from .motifs import cloud, drum, lotus_corner
from .palette import DUSK, GOLD, GOLD_LEAF, INK, NIGHT, PANEL, ROW, SOFT, VIOLET, WHITE
from .shapes import GOLD_RIM, badge, caption, inset_rect, key, panel, plate, shaded, well
from .svg import at, circle, clip, group, horizontal, path, radial, rect, svg, vertical

GOLD_THREAD = horizontal((0, GOLD, 0), (0.2, GOLD), (0.5, GOLD_LEAF.light), (0.8, GOLD), (1, GOLD, 0))
EDGE = "#5E3F8A"


def folder(name):
    """A function that files an SVG document under a name in this folder."""
    return lambda stem, document: picture(f"{name}/{stem}.png", document)


def centred(width, height, *shapes):
    return svg(width, height, at(width / 2, height / 2, *shapes))


def blank(width, height):
    return svg(width, height)


def icon_picture(name, size, ramp=GOLD_LEAF, share=0.9):
    return centred(size, size, icon(name, 0, 0, size * share, ramp))


def round_button(name, size, ramp=VIOLET, ink=None):
    radius = size * 0.47
    return centred(size, size, circle(0, size * 0.025, radius, INK, opacity=0.5), at(0, -size * 0.015, badge(radius, ramp),
                   icon(name, 0, 0, size * 0.52, ink or (GOLD_LEAF if ramp is VIOLET else IVORY))))


def icon_button(width, height, ramp, name, words="", size=None):
    """A button with an icon alone, or with an icon at the left of its caption."""
    depth = round(height * 0.1)
    face = height - depth
    if not words:
        return svg(width, height, key(width, height, ramp, face * 0.28, depth),
                   icon(name, width / 2, face / 2, min(face, width) * 0.6, IVORY))
    return svg(width, height, key(width, height, ramp, face * 0.3, depth), icon(name, face * 0.58, face / 2, face * 0.52, IVORY),
               caption(words, (width + face * 0.7) / 2, face / 2 + 1, size or face * 0.42, edge=ramp.deep))


def field(width, height, radius=10):
    return svg(width, height, well(width, height, radius, "#8460B4"))


def hollow(width, height, radius=14):
    """The darker ground of a list."""
    return svg(width, height, plate(width, height, radius, NIGHT, NIGHT, EDGE, 1.5, opacity=0.6))


def row(width, height, radius=14, top="#40226A", bottom=ROW, edge=None):
    return svg(width, height, plate(width, height, radius, top, bottom, edge))


def chosen(width, height, radius=14):
    """The surface of whatever is selected."""
    return plate(width, height, radius, VIOLET.body, VIOLET.shade, GOLD_RIM, 3)


def highlight(size, radius):
    return svg(size, size, inset_rect(size, size, 4, radius, stroke=GOLD, stroke_width=8, opacity=0.45),
               inset_rect(size, size, 2.5, radius, stroke=GOLD_LEAF.light, stroke_width=4))


def upright_rule(width, height, colour=SOFT, opacity=0.45):
    return svg(width, height, rect(width / 2 - 1, 0, 2, height, 0,
                                   vertical((0, colour, 0), (0.3, colour, opacity), (0.7, colour, opacity), (1, colour, 0))))


def level_rule(width, height, colour=SOFT, opacity=0.35):
    return svg(width, height, rect(0, 0, width, height, 0,
                                   horizontal((0, colour, 0), (0.1, colour, opacity), (0.9, colour, opacity), (1, colour, 0))))


def bar(height, rule_on_top=False):
    """A header or footer. It is the same all along, because wider screens repeat its right edge."""
    shades = ("#41196F", "#1F0D36") if not rule_on_top else ("#30154F", NIGHT)
    rule = 0 if rule_on_top else height - 4
    return svg(1920, height, rect(0, 0, 1920, height, 0, vertical(*shades)), rect(0, rule, 1920, 4, 0, GOLD_RIM),
               rect(0, 8 if rule_on_top else height - 9, 1920, 1, 0, GOLD, opacity=0.3))


def pill(width, height):
    return svg(width, height, plate(width, height, height / 2, INK, PANEL, GOLD_RIM, 2.5, opacity=0.92))


def dialog(width, height, header=120, clouds=True):
    """A dialog's panel with the band of its title."""
    corner, scroll = lotus_corner(110), at(150, header * 0.62, cloud(130), flip=True, opacity=0.3)
    inside = clip(inset_rect(width, height, 5, 34, WHITE))
    band = group(rect(0, 0, width, header, 0, vertical("#7A30BE", (0.5, "#561A90"), (1, "#3E1270"))),
                 rect(0, header, width, 22, 0, vertical((0, INK, 0.5), (1, INK, 0))), rect(0, header - 3, width, 3, 0, GOLD_THREAD),
                 at(width / 2, (height + header) / 2, drum((height - header) * 0.44, opacity=0.035)), clip_path=inside)
    return group(panel(width, height, 34), band,
                 (at(40, 0, scroll), at(width - 130, 0, scroll, flip=True)) if clouds else "",
                 (group(corner, transform=f"translate({x} {height - 20}) scale({side} -1)", opacity=0.4)
                  for x, side in ((20, 1), (width - 20, -1))))


def night(centre=DUSK, edge=NIGHT):
    return rect(0, 0, 1920, 1080, 0, radial(centre, edge, cy=0.45, r=0.72))


def ribbon(width, height, ramp):
    """A band with folded swallow tails, about the origin."""
    half, top, tail = width / 2, -height / 2, height * 0.75
    end = path(f"M{half - tail * 1.4} {top + height * 0.22}H{half}l{-tail * 0.4} {height * 0.39}l{tail * 0.4} {height * 0.39}"
               f"H{half - tail * 1.4}Z", vertical(ramp.shade, ramp.deep), stroke=GOLD_LEAF.shade, stroke_width=2)
    return group(end, at(0, 0, end, flip=True),
                 rect(tail - half, top, width - 2 * tail, height * 0.84, 8, shaded(ramp), stroke=GOLD_RIM, stroke_width=3))


def tick_box(size):
    return svg(size, size, well(size, size, size * 0.22, GOLD_RIM))
