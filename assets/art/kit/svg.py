"""SVG as nested calls. Keyword arguments are attributes, with _ for -.

A gradient, blur or clip is used as an attribute's value; `svg` adds the definitions of those that a picture uses.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

_DEFINITIONS = {}


def _format(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    written = "".join(f' {key.replace("_", "-")}="{_format(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{_joined(children)}</{name}>"


def _joined(children):
    return "".join(child if isinstance(child, str) else _joined(child) for child in children)


def svg(width, height, *children, shrink=1):
    """A document of `width` by `height`; `shrink` packs it at a fraction of that size, for soft pictures that are only
    ever drawn stretched, such as the backdrops."""
    body = _joined(children)
    used, pending = {}, [body]
    while pending:
        for id in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if id not in used and id in _DEFINITIONS:
                used[id] = _DEFINITIONS[id]
                pending.append(used[id])
    return tag("svg", tag("defs", *used.values()), body, xmlns="http://www.w3.org/2000/svg", width=round(width * shrink),
               height=round(height * shrink), viewBox=f"0 0 {width} {height}" if shrink != 1 else None)


def _define(name, *children, **attributes):
    id = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:10]
    _DEFINITIONS[id] = tag(name, *children, id=id, **attributes)
    return f"url(#{id})"


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def vertical(*stops):
    return _define("linearGradient", *_stops(stops), x2=0, y2=1)


def horizontal(*stops):
    return _define("linearGradient", *_stops(stops))


def diagonal(*stops):
    return _define("linearGradient", *_stops(stops), x2=1, y2=1)


def falling(top, bottom, *stops):
    """A vertical gradient between two heights, shared by every shape and stroke that uses it."""
    return _define("linearGradient", *_stops(stops), gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=top, y2=bottom)


def radial(*stops, cx=0.5, cy=0.5, r=0.5):
    return _define("radialGradient", *_stops(stops), cx=cx, cy=cy, r=r)


def _filter(primitive):
    return _define("filter", primitive, x="-50%", y="-50%", width="200%", height="200%",
                   color_interpolation_filters="sRGB")


def blur(radius):
    return _filter(tag("feGaussianBlur", stdDeviation=radius))


def shadow(radius=3, drop=3, opacity=0.55, colour="#000"):
    # Spelled out, since the renderer draws nothing at all under feDropShadow.
    return _filter((tag("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"}),
                    tag("feOffset", dy=drop, result="shape"),
                    tag("feFlood", flood_color=colour, flood_opacity=opacity),
                    tag("feComposite", in2="shape", operator="in"),
                    tag("feComposite", **{"in": "SourceGraphic"})))


def clip(*shapes):
    return _define("clipPath", *shapes)


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    """The children with their origin moved to (x, y), then turned clockwise, scaled and mirrored about it."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(group(*children, transform=transform), **attributes)


def around(count, *children, start=0):
    """The children repeated at equal angles about the origin."""
    return group(group(*children, transform=f"rotate({start + 360 * index / count:g})") for index in range(count))


def rect(x, y, width, height, radius=0, fill="none", **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def star_outline(points, outer, inner):
    corners = ((outer if step % 2 == 0 else inner, math.pi * step / points) for step in range(2 * points))
    return "M" + "L".join(f"{r * math.sin(angle):.2f} {-r * math.cos(angle):.2f}" for r, angle in corners) + "Z"


def text(words, x, y, size, fill, weight=900, anchor="middle", **attributes):
    """Roboto, with the middle of its capitals at height y."""
    return tag("text", escape(words), x=x, y=y + size * 0.355, font_family="Roboto", font_weight=weight,
               font_size=size, text_anchor=anchor, fill=fill, **attributes)
