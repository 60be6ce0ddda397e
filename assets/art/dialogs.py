"""The dialogs' panels, and the pieces of the smaller dialogs."""

from art.kit import *

add = folder("dialogs")

add("dialog_panel", svg(1400, 860, dialog(1400, 860, clouds=False)))
add("small_dialog_panel", svg(1060, 680, dialog(1060, 680)))
add("tall_dialog_panel", svg(1240, 900, dialog(1240, 900, header=104, clouds=False)))
add("close_button", round_button("close", 84, LACQUER))
add("list_frame", row(120, 100, 16, "#2E1749", "#2A1443", EDGE))
add("list_separator", upright_rule(2, 70))
add("settings_row", row(300, 104))
add("password_field", field(400, 90, 14))
add("table_password_field", field(640, 90, 16))
add("invite_badge", round_button("plus", 54, AMBER))
add("invited_badge", round_button("check", 54, JADE))

add("bet_options_panel", hollow(1280, 470))
add("bet_option", svg(396, 110, plate(396, 110, 24, "#4B2A75", ROW, EDGE), circle(38, 55, 24, INK, stroke=GOLD_RIM, stroke_width=3)))
add("bet_option_tick", icon_picture("check", 56, JADE))

# The web page's title lies on a ribbon, 200 from the top, under a rising drum.
add("web_panel", svg(1340, 970, at(670, 190, rays(190, opacity=0.8), drum_face(130)), at(0, 200, panel(1340, 770, 34)),
                     at(670, 206, ribbon(1000, 120, LACQUER))))
add("web_close_button", round_button("close", 92, LACQUER))
add("web_back_button", round_button("back", 88, SKY))
add("web_reload_button", round_button("reload", 88, SKY))

add = folder("gift_code")

add("gift_panel", svg(1240, 540, plate(1240, 540, 20, NIGHT, NIGHT, EDGE, 1.5, 0.6), rect(40, 322, 1160, 2, 0, GOLD_THREAD, opacity=0.6)))
add("gift_use_button", button(170, 64, JADE, "Dùng", 32, 6))
add("gift_check_button", button(210, 84, SKY, "Kiểm tra", 36))
add("gift_claim_button", icon_button(380, 104, AMBER, "gift", "Nhận quà"))
add("gift_code_field", field(572, 80, 14))
add("gift_separator", level_rule(1080, 2))

add = folder("result")


def result_tag(ramp):
    return svg(200, 54, path("M12 1H198L178 25L198 49H12Q1 49 1 38V12Q1 1 12 1Z", shaded(ramp), stroke=GOLD, stroke_width=2))


add("result_frame", hollow(120, 120, 20))
add("result_separator", upright_rule(2, 140))
add("result_line", level_rule(1340, 1, opacity=0.6))
for number, (place, ramp) in enumerate((("first", GOLD_LEAF), ("second", SILVER), ("third", BRONZE), ("fourth", SKY)), 1):
    add(f"result_{place}", svg(100, 116, at(50, 50, medal(number, ramp, 50))))
add("result_winner", centred(520, 120, at(0, 4, ribbon(510, 100, LACQUER)), gilded("VỀ NHẤT", 0, 2, 52)))
add("result_winner_tag", result_tag(JADE))
add("result_penalty_tag", result_tag(LACQUER))
