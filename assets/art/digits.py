"""The three fonts in which amounts are shown. Every glyph has the height of a digit."""

from art.kit import *

HEIGHT, SIZE = 64, 62
GLYPHS = {**{digit: (digit, 40) for digit in "0123456789"}, "dot": (".", 20), "minus": ("-", 32), "plus": ("+", 40),
          "percent": ("%", 52), "b": ("B", 44), "k": ("K", 46), "m": ("M", 58)}

add = folder("digits")

for font, ramp in (("gold", GOLD_LEAF), ("silver", SILVER), ("green", Ramp("#C9FFE3", JADE.light, JADE.body, JADE.deep))):
    for name, (character, width) in GLYPHS.items():
        add(f"{font}_{name}", svg(width, HEIGHT, gilded(character, width / 2, HEIGHT / 2 - 2, SIZE, ramp)))
