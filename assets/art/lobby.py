"""The main lobby: its menu, its side bar and the doors to the other games."""

from art.kit import *

add = folder("lobby")

add("lobby_logo", svg(400, 120, at(58, 60, drum_face(52)), gilded("Tolvy", 122, 44, 70, anchor="start"),
                      text("TIẾN LÊN MIỀN NAM", 124, 102, 22, SOFT, 700, "start", letter_spacing=1)))
add("notification_badge", centred(44, 44, badge(21, LACQUER), text("!", 0, 0, 30, WHITE)))

for name, emblem in (("share", "share"), ("settings", "gear"), ("news", "news"), ("gift_code", "gift")):
    add(f"menu_{name}_button", round_button(emblem, 100))

add("side_bar", svg(185, 1080, rect(0, 0, 185, 1080, 0, horizontal(NIGHT, "#2E1450"), opacity=0.96), rect(182, 0, 3, 1080, 0, GOLD),
                    rect(176, 0, 1, 1080, 0, GOLD, opacity=0.3)))
for name, emblem, words in (("profile", "person", "Cá nhân"), ("chat", "chat", "Tin nhắn"), ("shop", "cart", "Cửa hàng"),
                            ("ranking", "trophy", "Xếp hạng")):
    add(f"side_{name}_button", svg(150, 150, at(21, 0, key(108, 112, VIOLET, 28, 8)), icon(emblem, 75, 51, 64),
                                   caption(words, 75, 130, 29, GOLD_LIGHT)))


def door(ramp, words, *emblem):
    inside = clip(rect(4, 4, 192, 182, 26, WHITE))
    return svg(200, 200, key(200, 200, ramp, 30, 10),
               group(at(100, 78, rays(140, WHITE, 0.35), emblem), rect(0, 140, 200, 50, 0, INK, opacity=0.55), clip_path=inside),
               gilded(words, 100, 163, 34))


add("flip_coin_button", door(LACQUER, "Tung xu", at(34, 12, cash_coin(40, SILVER)), at(-18, -4, gold_piece(52)), sparkle(34, -44, 14)))
add("football_button", door(JADE, "Bóng đá", football(54)))
add("vip_button", door(VIOLET, "VIP", icon("crown", 0, 0, 122), sparkle(44, -42, 14)))

add = folder("room")

PANEL_HEIGHT = 783

add("quick_play_button", icon_button(340, 100, AMBER, "bolt", "Chơi ngay", 42))
add("create_table_button", icon_button(310, 100, JADE, "plus", "Tạo bàn", 42))

add("table_list_panel", svg(1205, PANEL_HEIGHT, at(0, 10, panel(1205, PANEL_HEIGHT - 10, 26)),
                            rect(18, 28, 1169, 70, 12, vertical(SELECTED, "#3E1270"))))
for name, words, width in (("number", "Bàn", 110), ("bet", "Mức cược", 220), ("players", "Người chơi", 230), ("status", "Trạng thái", 230)):
    add(f"table_title_{name}", centred(width, 60, gilded(words, 0, 1, 38)))
add("table_title_separator", upright_rule(4, 56, GOLD, 0.7))
add("table_row_selected", svg(1170, 98, at(0, 7, chosen(1170, 91))))
add("table_row", svg(1170, 98, at(0, 7, plate(1170, 91, 14, "#46256F", "#361B58"))))
add("table_row_separator", upright_rule(4, 66))
add("table_status", svg(330, 60, rect(0, 0, 330, 60, 30, INK, opacity=0.5)))
for name, emblem, ramp in (("starting", "clock", AMBER), ("playing", "play", JADE), ("finished", "flag", SKY)):
    add(f"table_status_{name}", round_button(emblem, 50, ramp))
# The lock is drawn where the status icon is, so it is large enough to hide it.
add("table_lock", round_button("lock", 60, LACQUER))

# The hollow at the bottom holds the last line of the chat, or the box to write one.
add("room_side_panel", svg(719, PANEL_HEIGHT, at(0, 10, panel(719, PANEL_HEIGHT - 10, 26)), at(20, PANEL_HEIGHT - 112, well(679, 94, 14))))
add("room_chat_open_button", round_button("chat", 64))
add("room_chat_close_button", round_button("down", 72))
add("room_chat_send_button", icon_button(136, 80, AMBER, "send"))
add("room_chat_emoticon_button", icon_picture("smile", 66))
