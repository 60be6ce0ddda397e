"""The templates that every screen shares: captions, panels, buttons, tabs and badges."""

from .motifs import in_corners, lotus_corner
from .palette import GOLD, GOLD_LEAF, GOLD_LIGHT, GOLD_SHADE, INK, NIGHT, PANEL, PLUM, ROW, VIOLET, WHITE
from .svg import at, circle, group, path, rect, svg, text, vertical

GOLD_RIM = vertical(GOLD_LIGHT, (0.35, GOLD), (0.75, GOLD_SHADE), (1, "#E0AC3E"))
GLOSS = vertical((0, WHITE, 0.3), (1, WHITE, 0.03))
LIT_EDGE = vertical((0, WHITE, 0.55), (0.3, WHITE, 0.05), (1, WHITE, 0))


def shaded(ramp):
    return vertical(ramp.light, (0.45, ramp.body), (1, ramp.shade))


def caption(words, x, y, size, fill=WHITE, edge=INK, **attributes):
    """Lettering with an outline and a drop, which reads on any ground."""
    outline = dict(stroke=edge, stroke_width=size * 0.13, stroke_linejoin="round", **attributes)
    return group(text(words, x, y + size * 0.06, size, edge, **outline), text(words, x, y, size, edge, **outline),
                 text(words, x, y, size, fill, **attributes))


def gilded(words, x, y, size, ramp=GOLD_LEAF, **attributes):
    """Lettering in metal. Small lettering is lighter and has a darker outline, or it would blur into it."""
    if size < 64:
        return caption(words, x, y, size, vertical((0.35, ramp.light), (0.8, ramp.body)), "#2B1408", **attributes)
    return caption(words, x, y, size, vertical((0.2, ramp.light), (0.55, ramp.body), (0.85, ramp.shade)), ramp.deep,
                   **attributes)


def inset_rect(width, height, inset, radius, fill="none", **attributes):
    """A box `inset` inside one of the given size and radius, with corners about the same centres."""
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, max(radius - inset, 0), fill, **attributes)


def plate(width, height, radius, top=ROW, bottom=PANEL, edge=None, weight=2, opacity=1):
    """A flat surface with a lit top edge: a row, a field, a bubble."""
    return group(rect(0, 0, width, height, radius, vertical(top, bottom), opacity=opacity),
                 inset_rect(width, height, weight / 2, radius, stroke=edge or LIT_EDGE, stroke_width=weight,
                            opacity=1 if edge else 0.45))


def well(width, height, radius, edge="#6A4A94", opacity=0.9):
    """A hollow in a panel, for what is typed or counted."""
    return plate(width, height, radius, INK, "#1E0E33", edge, opacity=opacity)


def panel(width, height, radius=30, corner=0, ramp=PLUM):
    """Lacquer in a gold frame, with lotus corners of the given size."""
    return group(rect(0, 0, width, height, radius, GOLD_RIM),
                 inset_rect(width, height, 4, radius, vertical(ramp.body, ramp.shade), stroke=NIGHT, stroke_width=1.5),
                 inset_rect(width, height, 12, radius, stroke=GOLD, stroke_width=1.2, opacity=0.35),
                 group(in_corners(width, height, 18, lotus_corner(corner)), opacity=0.5) if corner else "")


def key(width, height, ramp, radius=None, depth=8):
    """What can be pressed: a glossy face in a gold rim, raised by `depth` over its side and its shadow."""
    face = height - depth
    radius = min(face / 2, 30) if radius is None else radius
    rim = 3 if face > 60 else 2
    return group(rect(1, depth, width - 2, face, radius, INK, opacity=0.45),
                 rect(0, depth * 0.6, width, face, radius, GOLD_LEAF.deep),
                 rect(0, 0, width, face, radius, GOLD_RIM),
                 inset_rect(width, face, rim + 0.5, radius, shaded(ramp), stroke=ramp.deep, stroke_width=1.2),
                 rect(rim + 4, rim + 3, width - 2 * rim - 8, face * 0.44, max(radius - rim - 4, 2), GLOSS, opacity=0.8))


def button(width, height, ramp, words="", size=None, depth=8, radius=None):
    face = height - depth
    return svg(width, height, key(width, height, ramp, radius, depth),
               caption(words, width / 2, face / 2 + 2, size or face * 0.42, edge=ramp.deep) if words else "")


def tab(width, height, selected, radius=22):
    """A tab that stands on the bottom edge."""
    outline = f"M2 {height}V{radius + 2}Q2 2 {radius + 2} 2H{width - radius - 2}Q{width - 2} 2 {width - 2} {radius + 2}V{height}"
    if not selected:
        return path(outline, vertical(ROW, NIGHT), stroke="#5A3D82", stroke_width=2)
    return group(path(outline, shaded(VIOLET), stroke=GOLD_RIM, stroke_width=3), rect(1, height - 6, width - 2, 6, 0, GOLD))


def badge(radius, ramp=VIOLET):
    """A round boss in a gold rim, about the origin."""
    return at(0, 0, circle(0, 0, 50, GOLD_RIM), circle(0, 0, 45.5, shaded(ramp), stroke=ramp.deep, stroke_width=1.5),
              path("M-40-6A40.5 40.5 0 0 1 40-6Q0-16-40-6Z", GLOSS, opacity=0.7), scale=radius / 50)
