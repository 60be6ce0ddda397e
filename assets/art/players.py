"""What is drawn around a player: avatar frames, marks, seat figures, and the profile's and friends' pieces."""

from art.kit import *

add = folder("profile")


def avatar_frame(size):
    """Thick enough to hide the square corners of the picture under it."""
    return svg(size, size, inset_rect(size, size, 8.5, 16, stroke=GOLD_LEAF.deep, stroke_width=2),
               inset_rect(size, size, 4, 16, stroke=GOLD_RIM, stroke_width=8),
               inset_rect(size, size, 0.5, 16, stroke=GOLD_LEAF.deep, stroke_width=1))


add("avatar_frame", avatar_frame(170))
add("table_avatar_frame", avatar_frame(150))
add("avatar_highlight", svg(170, 170, inset_rect(170, 170, 6, 16, stroke=JADE.light, stroke_width=12),
                            inset_rect(170, 170, 6, 16, stroke=WHITE, stroke_width=3)))
add("vip_frame", svg(100, 46, path("M13 1H98L88 19L98 38H1V13Q1 1 13 1Z", vertical(GOLD_LIGHT, GOLD), stroke=GOLD_LEAF.deep,
                                   stroke_width=1.5)))
picture("base_assets/bg_gold_avatar.png", svg(127, 36, rect(0, 0, 127, 36, 9, INK, opacity=0.85)))
for name, ramp in (("offline_mark", SLATE), ("online_mark", JADE)):
    add(name, centred(40, 40, circle(0, 0, 18, shaded(ramp), stroke=ramp.light, stroke_width=2)))

for name, ramp in (("seat_full", LACQUER), ("seat_taken", GOLD_LEAF), ("seat_free", SLATE)):
    add(name, centred(38, 50, icon("person", 0, 0, 47, ramp)))

add("change_avatar_button", round_button("pen", 84, AMBER))
add("profile_game", svg(230, 230, panel(230, 230, 28, ramp=JADE), at(115, 98, fan(170)), gilded("Tiến lên", 115, 190, 42)))
add("profile_no_games", svg(900, 320, plate(900, 320, 24, NIGHT, NIGHT, EDGE, opacity=0.5), at(450, 125, fan(200), opacity=0.6),
                            text("Bạn chưa chơi ván nào", 450, 256, 44, SOFT, 500)))

add = folder("player_info")

add("info_bullet", centred(26, 26, path(star_outline(4, 13, 6), shaded(GOLD_LEAF))))
add("quote_open", icon_picture("quote", 44))
add("quote_close", centred(44, 44, at(0, 0, flat_icon("quote", 0, 0, 40, shaded(GOLD_LEAF)), turn=180)))
add("bg_status", field(300, 100, 18))
add("icon_pen", icon_picture("pen", 64, share=0.75))
add("btn_use_facebook_avatar", icon_button(640, 100, SKY, "person", "Dùng ảnh Facebook"))

add = folder("friends")

add("distance_icon", icon_picture("pin", 40, LACQUER))
add("caption_bubble", svg(416, 160, path("M1 1H397Q415 1 415 19V141Q415 159 397 159H19Q1 159 1 141Z", vertical("#47237A", ROW),
                                         stroke="#8460B4", stroke_width=2)))
add("friend_divider", level_rule(900, 2))
add("filter_divider", level_rule(1920, 3, GOLD, 0.5))
add("bar_separator", upright_rule(4, 84, GOLD, 0.55))
add("friend_search_button", button(220, 90, AMBER, depth=10))
add("invite_checkbox", tick_box(72))
add("invite_checkbox_tick", icon_picture("check", 72, JADE, 0.78))
add("invite_friends_panel", hollow(1141, 558))
add("invite_friends_button", icon_button(400, 104, AMBER, "person_add", "Gửi lời mời"))
