"""Private chat and the emoticon picker."""

from art.kit import *

add = folder("chat")

add("emoticon_panel", svg(124, 458, plate(124, 458, 18, "#3E1D68", PANEL, GOLD_RIM, 3)))
add("emoticon_cell", svg(98, 95, rect(0, 0, 98, 95, 16, INK, opacity=0.35)))
add("chat_minimise_button", round_button("minus", 84, SKY))
add("chat_bubble_button", svg(96, 96, at(46, 50, badge(44, JADE)), icon("chat", 46, 51, 50, IVORY), at(79, 17, badge(15, LACQUER))))
add("chat_unread_badge", centred(52, 52, circle(0, 0, 24.5, vertical(GOLD_LIGHT, GOLD), stroke=GOLD_SHADE, stroke_width=2)))
add("chat_dialog_ground", hollow(1220, 510))
add("chat_dialog_divider", upright_rule(4, 510, GOLD, 0.5))
add("chat_contact_row", row(340, 90))
add("chat_contact_selected", svg(614, 180, chosen(614, 180, 24)))
add("chat_contact_separator", upright_rule(2, 90))
add("chat_delete_button", icon_button(90, 80, LACQUER, "trash"))
add("chat_field", field(200, 85))
add("chat_emoticon_button", round_button("smile", 85))
add("chat_send_button", icon_button(180, 85, AMBER, "send"))
# It only changes from left to right, so a strip of it is stretched to the panel's height.
add("chat_scene_ground", svg(1920, 9, rect(0, 0, 1920, 9, 0, horizontal((0, INK, 0.55), (0.45, INK, 0.25), (1, INK, 0.25)))))
