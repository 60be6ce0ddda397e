"""The dialog that opens a table, and the marks of the two ways to play."""

from art.kit import *

SEATS_WIDTH, MODES_WIDTH, BAR_HEIGHT = 480, 850, 90
MODES = {"count": ("cards", SKY), "winner": ("crown", LACQUER)}

add = folder("create_table")

add("bet_bar", svg(850, 36, well(850, 36, 18, "#8460B4")))
add("bet_bar_fill", svg(838, 24, rect(0, 0, 838, 24, 12, shaded(GOLD_LEAF))))

# A level's picture stands 10 above the bottom of its frame, so both frames have their ring at the bottom.
add("bet_frame", centred(80, 80, circle(0, 0, 38, vertical(ROW, NIGHT), stroke="#8460B4", stroke_width=3)))
add("bet_frame_active", svg(84, 94, path("M30 1H54L42 16Z", GOLD), at(42, 54, badge(40))))


def bet_level(level, ramp):
    piles = (((0, 8, 2),), ((-14, 6, 3), (16, 18, 2)), ((0, -2, 4), (-22, 18, 2), (22, 18, 3)),
             ((-14, 0, 5), (18, 2, 4), (-24, 22, 2), (20, 24, 3)))[level - 1]
    return centred(60, 60, at(0, 2, (at(x, y, stack(count, ramp)) for x, y, count in piles), scale=0.66 if level == 1 else 0.52))


for level in range(1, 5):
    add(f"bet_level_{level}", bet_level(level, PEWTER))
    add(f"bet_level_{level}_active", bet_level(level, GOLD_LEAF))

add("seats_bar", field(SEATS_WIDTH, BAR_HEIGHT, 18))
add("tab_separator", upright_rule(2, 70))
add("seats_tab", blank(156, 84))
for seats in (2, 3, 4):
    add(f"seats_tab_{seats}_selected", svg(156, 84, at(3, 0, chosen(150, 78))))
    add(f"seats_icon_{seats}", svg(100, 60, caption(str(seats), 24, 27, 50), icon("person", 70, 26, 42)))
add("new_password_field", field(440, BAR_HEIGHT, 18))

add("mode_bar", field(MODES_WIDTH, BAR_HEIGHT, 18))
add("mode_tab", blank(414, 78))
for mode, (emblem, ramp) in MODES.items():
    add(f"mode_tab_{mode}_selected", svg(414, 78, chosen(414, 78)))
    for role, size in (("icon", 62), ("row_icon", 56), ("table_icon", 40)):
        add(f"mode_{mode}_{role}", round_button(emblem, size, ramp))
