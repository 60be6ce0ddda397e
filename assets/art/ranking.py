"""The rankings of the richest players and of the VIP members."""

from art.kit import *

PLACES = (("first", GOLD_LEAF), ("second", SILVER), ("third", BRONZE))

add = folder("ranking")


def ranked_row(width, height, metal=None):
    """A row of the first three places is washed with its medal's metal."""
    wash = inset_rect(width, height - 6, 1, 14, horizontal((0, metal.body, 0.45), (0.5, metal.body, 0.04), (1, metal.body, 0)),
                      stroke=metal.shade, stroke_width=2) if metal else ""
    return svg(width, height, at(0, 3, plate(width, height - 6, 14, "#46256F", "#361B58"), wash))


def medal_picture(number, ramp, radius=46):
    return svg(2 * radius, round(2.32 * radius), at(radius, radius, medal(number, ramp, radius)))


def ranking_tab(words, selected):
    return svg(426, 75, tab(426, 75, selected), caption(words, 213, 38, 38, GOLD_LIGHT if selected else MUTED))


for family, width, height, radius in (("ranking", 1078, 134, 48), ("vip_ranking", 1078, 124, 44), ("compact_ranking", 794, 110, 38)):
    add(f"{family}_row", ranked_row(width, height))
    add(f"{family}_highlight", highlight(60, 10))
    for number, (place, metal) in enumerate(PLACES, 1):
        add(f"{family}_row_{place}", ranked_row(width, height, metal))
        add(f"{family}_medal_{place}", medal_picture(number, metal, radius))

add("ranking_panel", hollow(1120, 680))
add("ranking_invite_button", icon_button(400, 92, AMBER, "person_add", "Mời bạn bè"))
add("ranking_details_button", round_button("info", 76, SKY))
add("compact_ranking_details_button", round_button("info", 64, SKY))
for name, words in (("friends", "Bạn bè"), ("all", "Tất cả")):
    add(f"ranking_{name}_tab", ranking_tab(words, False))
    add(f"ranking_{name}_tab_selected", ranking_tab(words, True))

add("vip_ranking_panel", svg(1200, 870, dialog(1200, 870)))
add("vip_ranking_frame", hollow(1120, 710))
add("vip_ranking_medal_fourth", medal_picture(4, SKY, 44))
add("vip_ranking_medal_fifth", medal_picture(5, JADE, 44))
