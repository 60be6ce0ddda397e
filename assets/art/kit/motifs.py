"""The ornaments: the face of a Đông Sơn drum, the lotus and the cloud scroll. Each is drawn about the origin."""

from .palette import GOLD
from .svg import around, at, circle, group, line, path, star_outline

# A Lạc bird, flying to the left.
_BIRD = ("M-17 0L-8-1.6Q-6-3.4-3.6-2.4L1-5.2L-1.6-1.4L1-1L5-6.4L9.6-6L6.4-.8L16-2.4L13.6 0L16 2.4L6.4 .8L9.6 6L5 6.4"
         "L1 1.2L-8 .8Z")


def drum(radius, colour=GOLD, opacity=1):
    """The star of fourteen rays inside rings of beads, birds and saw teeth."""
    rings = (circle(0, 0, r, stroke=colour, stroke_width=width)
             for r, width in ((35, 1), (38, 0.5), (47, 0.5), (50, 1), (56, 0.5), (76, 0.5), (79, 1), (88, 0.5),
                              (95, 0.5), (99, 1.8)))
    return at(0, 0, rings,
              path(star_outline(14, 33, 12), colour),
              around(14, path("M0-22L3.4-31H-3.4Z", colour, opacity=0.55), start=180 / 14),
              around(28, circle(0, -42.5, 2.5, stroke=colour, stroke_width=0.6), circle(0, -42.5, 0.8, colour)),
              around(72, line("M0-51V-55", colour, 0.6)),
              around(10, at(0, -65.6, path(_BIRD, colour))),
              around(56, path("M-4.4-80L0-87.4L4.4-80Z", colour)),
              around(72, circle(0, -91.5, 1.3, colour)),
              scale=radius / 100, opacity=opacity)


def lotus(size, fill=GOLD, edge=None):
    """A flower `size` high, standing on the origin."""
    petal = path("M0 0C-26-24-24-66 0-100C24-66 26-24 0 0Z", fill, stroke=edge, stroke_width=4)
    petals = (at(0, 0, petal, turn=side * angle, scale=scale)
              for angle, scale in ((76, 0.76), (39, 0.9)) for side in (-1, 1))
    return at(0, 0, petals, petal, scale=size / 100)


def cloud(width, colour=GOLD, weight=2.4):
    """A scroll that curls at the origin and trails to the right."""
    curls = ("M100 8C82 2 74 12 56 12H14C-2 12-4-8 10-10C20-11 22 2 13 2"
             "M12-10C12-28 40-30 44-14C46-4 33-1 31-10M44-15C54-22 68-14 66-4C65 3 56 3 56-2M66-4C76-4 84 2 100 8")
    return at(0, 0, line(curls, colour, weight), scale=width / 100)


def lotus_corner(size, colour=GOLD, edge="#25123A"):
    """The ornament of a top left corner: a lotus on the diagonal, and a tendril along each edge."""
    tendril = line("M34 4C52 2 66 4 74 12C80 20 70 27 65 21C62 17 66 14 68 16M60 4C76 2 88 3 100 4", colour, 2)
    return at(0, 0, at(9, 9, lotus(40, colour, edge), turn=135), tendril,
              group(tendril, transform="matrix(0 1 1 0 0 0)"), scale=size / 100)


def in_corners(width, height, inset, ornament, top=None):
    """A top left ornament mirrored into the four corners of a box."""
    upper = inset if top is None else top
    return group(group(ornament, transform=f"translate({x} {y}) scale({sx} {sy})")
                 for x, sx in ((inset, 1), (width - inset, -1)) for y, sy in ((upper, 1), (height - inset, -1)))


def sparkle(x, y, size, colour="#FFFFFF", opacity=1):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), scale=size / 10, opacity=opacity)
