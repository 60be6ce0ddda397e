"""The VIP centre, its level badges and its mail."""

from art.kit import *

LAST_LEVEL = 12
# The metal and the enamel of levels 0, 1-3, 4-6, 7-9 and 10-12.
TIERS = ((PEWTER, PLUM), (BRONZE, JADE), (SILVER, SKY), (GOLD_LEAF, VIOLET), (GOLD_LEAF, LACQUER))

add = folder("vip")


def level_badge(level):
    """A crowned shield. Its wings gain a feather with each level of a tier."""
    metal, enamel = TIERS[(level + 2) // 3]
    feathers = (level - 1) % 3 + 2 if level else 0
    feather = path("M0 0Q30-30 74-22Q60 12 0 14Z", shaded(metal), stroke=metal.deep, stroke_width=2)
    wing = group(at(38, 8 + index * 8, feather, turn=-24 + index * 22, scale=1 - index * 0.12) for index in reversed(range(feathers)))
    shield = "M0-58Q28-44 58-46Q64 50 0 88Q-64 50-58-46Q-28-44 0-58Z"
    return svg(220, 200, at(110, 108, wing, at(0, 0, wing, flip=True), icon("crown", 0, -76, 72, metal),
                            path(shield, shaded(metal), stroke=metal.deep, stroke_width=2),
                            at(0, 2, path(shield, vertical(enamel.body, enamel.deep), stroke=metal.deep, stroke_width=2), scale=0.86),
                            text("VIP", 0, -21, 28, metal.light), gilded(str(level), 0, 22, 60, metal)))


for level in range(LAST_LEVEL + 1):
    add(f"vip_level_{level}", level_badge(level))

add("vip_card", svg(1876, 335, panel(1876, 335, 24, ramp=Ramp(VIOLET.light, "#6424A3", "#35115E", VIOLET.deep))))
add("vip_ranking_button", round_button("trophy", 96))
add("vip_levels_panel", svg(600, 480, plate(600, 480, 20, PANEL, NIGHT, EDGE, opacity=0.9)))
add("vip_levels_title", svg(460, 60, icon("crown", 26, 30, 44), gilded("Đặc quyền các cấp VIP", 60, 32, 36, anchor="start")))
add("vip_bottom_shade", svg(1876, 36, rect(0, 0, 1876, 36, 0, vertical((0, NIGHT, 0), (1, NIGHT, 0.85)))))
add("vip_benefit_panel", svg(330, 280, well(330, 280, 22, GOLD_SHADE, 0.55)))
add("vip_offer_taken", svg(380, 280, well(380, 280, 22, EDGE, 0.55), at(190, 104, badge(50, JADE)), icon("check", 190, 104, 54, IVORY),
                           text("Đã nhận ưu đãi", 190, 210, 38, SOFT, 700)))
add("vip_offer_button", svg(380, 280, key(380, 280, LACQUER, 24, 4), caption("Gói vàng ưu đãi", 190, 38, 32, GOLD_LIGHT, LACQUER.deep),
                            at(190, 198, ingot(84)), at(116, 198, stack(3), scale=0.8), at(264, 198, stack(2), scale=0.8),
                            rect(5, 208, 370, 63, 19, INK, opacity=0.6)))
add("vip_plus", icon_picture("plus", 48))
add("vip_level_ground", centred(200, 200, circle(0, 0, 96, radial(SELECTED, NIGHT), stroke=GOLD_SHADE, stroke_width=3), drum(88, opacity=0.16)))
add("vip_separator", svg(1920, 1, rect(0, 0, 1920, 1, 0, EDGE)))
add("vip_level_up_panel", svg(1100, 800, dialog(1100, 800), at(550, 570, rays(220, opacity=0.55), glow(200))))
add("vip_level_up_ribbon", centred(640, 100, at(0, 4, ribbon(630, 84, LACQUER)), gilded("CHÚC MỪNG", 0, 2, 46)))

add = folder("mail")

add("mail_header", bar(122))
add("mail_row", row(300, 216, 18))
add("mail_admin_icon", round_button("shield", 60, SKY))
add("mail_player_icon", round_button("person", 60))
add("mail_icon", icon_picture("mail", 70))
add("mail_rating_panel", bar(116, rule_on_top=True))
add("mail_reply_bar", field(300, 136, 22))
add("mail_send_button", icon_button(200, 128, AMBER, "send"))
add("mail_clear_button", centred(90, 128, circle(0, 0, 28, SLATE.body), flat_icon("close", 0, 0, 34, WHITE)))
for name, face, ramp in (("good", "smile", JADE), ("fair", "level", GOLD_LEAF), ("poor", "frown", LACQUER)):
    add(f"mail_rating_{name}", icon_picture(face, 56, ramp))
