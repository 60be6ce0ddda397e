"""The game's colours. A ramp is a material from its lit edge, through its body, to its shade."""

from collections import namedtuple

NIGHT, DUSK = "#160A26", "#3A1763"
PANEL, ROW, SELECTED = "#25123A", "#331A52", "#591A91"
GOLD, GOLD_LIGHT, GOLD_SHADE = "#F2C14E", "#FFE9A8", "#A8741A"
GREEN, RED, BLUE = "#1FA36B", "#C8323C", "#26ADED"
FELT_EDGE, FELT = "#083F33", "#14805F"
WHITE, SOFT, MUTED = "#FFFFFF", "#DEB3E2", "#8A7BA0"
INK, PAPER = "#0B0414", "#FFFAF0"

Ramp = namedtuple("Ramp", "light body shade deep")

GOLD_LEAF = Ramp(GOLD_LIGHT, GOLD, "#D0942A", "#6B4309")
AMBER = Ramp("#F7C452", "#DB9016", "#AE640A", "#5E3405")
JADE = Ramp("#4FD69B", GREEN, "#127A4E", "#08452C")
LACQUER = Ramp("#F0666A", RED, "#951D2B", "#520D18")
SKY = Ramp("#5CCBFA", "#1B98DA", "#126CAE", "#0A3A66")
VIOLET = Ramp("#9B55DB", "#6F28B0", "#4A1680", "#250A45")
PLUM = Ramp("#4B2A75", ROW, PANEL, NIGHT)
SLATE = Ramp("#857A99", "#5E5474", "#443B58", "#231D30")
PEWTER = Ramp("#C4BCD2", "#9288A6", "#5E5474", "#231D30")
SILVER = Ramp("#FFFFFF", "#D3D9E6", "#939DB5", "#454C63")
BRONZE = Ramp("#F7C9A0", "#D98C4F", "#A35B28", "#552A0E")
WOOD = Ramp("#7A4326", "#542A17", "#37190E", "#1D0C07")
