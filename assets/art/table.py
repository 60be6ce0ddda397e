"""The card table: the felt, the seats' marks, the player's buttons, the top bar and the table's chat."""

from art.kit import *

add = folder("game_table")


def table():
    def oval(inset, fill="none", drop=0, **attributes):
        return at(110, 140 + drop, inset_rect(1700, 830, inset, 380, fill, **attributes))

    felt = radial(FELT, (0.6, "#0E6249"), (1, FELT_EDGE), r=0.62)
    studs = oval(23, stroke=GOLD, stroke_width=7, stroke_linecap="round", stroke_dasharray="0 62.4", opacity=0.8)
    return svg(1920, 1080, night(), group(in_corners(1920, 1080, 14, lotus_corner(220)), opacity=0.12),
               oval(-6, INK, 30, opacity=0.7, filter=blur(18)), oval(0, WOOD.deep, 18),
               oval(0, vertical(WOOD.light, WOOD.body, WOOD.shade), stroke=WOOD.deep, stroke_width=2),
               oval(7, stroke=LIT_EDGE, stroke_width=5, opacity=0.5), studs,
               oval(44, GOLD_RIM), oval(50, felt),
               group(oval(46, drop=6, stroke=INK, stroke_width=30, opacity=0.55, filter=blur(12)),
                     clip_path=clip(rect(160, 190, 1600, 730, 330, WHITE))),
               oval(96, stroke=GOLD, stroke_width=2, opacity=0.22), at(960, 520, drum(225, GOLD_LIGHT, 0.09)),
               at(700, 620, cloud(170, GOLD_LIGHT, 1.6), flip=True, opacity=0.1), at(1220, 620, cloud(170, GOLD_LIGHT, 1.6), opacity=0.1))


def mode_mark(words):
    """Printed on the felt below the middle, clear of the notices and the cards played there."""
    return centred(520, 280, text(words, 0, 104, 44, GOLD_LIGHT, letter_spacing=6, opacity=0.3))


add("table_backdrop", table())
add("mode_count_mark", mode_mark("ĐẾM LÁ"))
add("mode_winner_mark", mode_mark("NHẤT ĂN TẤT"))

# Seats. Their grounds only give them a size.
add("seat_ground_left", blank(400, 300))
add("seat_ground_right", blank(400, 300))
add("seat_invite_button", svg(150, 150, inset_rect(150, 150, 3, 24, vertical(ROW, NIGHT), opacity=0.94),
                              inset_rect(150, 150, 3, 24, stroke=GOLD, stroke_width=3, stroke_dasharray="14 9", opacity=0.8),
                              icon("person_add", 77, 58, 66), caption("Mời", 75, 118, 32, GOLD_LIGHT)))
add("owner_mark", round_button("key", 58, LACQUER, GOLD_LEAF))
add("card_count_badge", svg(68, 78, at(34, 44, badge(33, PLUM))))


def timer_ring(size, weight):
    """White, since the code tints it. It lies just inside the avatar's frame."""
    return svg(size, size, inset_rect(size, size, weight / 2, 12, stroke=WHITE, stroke_width=weight))


add("timer_border", timer_ring(140, 10))
add("timer_spark", centred(48, 48, glow(24, GOLD_LIGHT, 1), sparkle(0, 0, 20)))
add("own_timer_ring", timer_ring(188, 18))
add("other_timer_ring", timer_ring(140, 16))

add("observing_mark", svg(220, 60, plate(220, 60, 30, INK, PANEL, SKY.light, opacity=0.9), icon("eye", 36, 30, 38, SKY),
                          text("Đang xem", 132, 30, 31, WHITE, 700)))
for name, words, cloth, metal in (("win", "THẮNG", LACQUER, GOLD_LEAF), ("lose", "THUA", SLATE, SILVER)):
    add(f"{name}_mark", centred(320, 96, at(0, 4, ribbon(316, 76, cloth)), gilded(words, 0, 1, 44, metal)))


def banner(ramp, thread, *ornaments):
    def fading(colour, opacity=1):
        return horizontal((0, colour, 0), (0.25, colour, opacity), (0.75, colour, opacity), (1, colour, 0))

    return centred(1100, 200, rect(-550, -82, 1100, 164, 0, fading(ramp.shade, 0.95)),
                   ellipse(0, 0, 420, 82, radial((0, ramp.light, 0.7), (1, ramp.body, 0))),
                   (rect(-550, y, 1100, 4, 0, fading(thread)) for y in (-86, 82)), ornaments)


add("win_banner", banner(LACQUER, GOLD, (at(x, 14, cloud(130), flip=x < 0, opacity=0.7) for x in (-350, 350))))
add("win_banner_words", centred(720, 170, gilded("BẠN THẮNG", 0, 10, 104), sparkle(-290, -40, 22), sparkle(300, 46, 16)))
add("lose_banner", banner(PLUM, SILVER.shade))
add("lose_banner_words", centred(720, 170, gilded("BẠN THUA", 0, 0, 96, SILVER)))

add("sort_button", svg(140, 140, key(140, 140, SKY, 32, 10), icon("sort", 70, 48, 54, IVORY), caption("Xếp bài", 70, 101, 29, edge=SKY.deep)))
add("discard_button", button(320, 116, AMBER, "Đánh", 56, 12, 52))
add("pass_button", button(320, 116, LACQUER, "Bỏ lượt", 52, 12, 52))

# The top bar. The code centres the table's facts 5 to the left of and above the middle of their panel.
add("leave_pending_button", round_button("exit", 100, LACQUER))
add("table_info_panel", svg(200, 112, plate(198, 102, 22, INK, PANEL, GOLD_RIM, opacity=0.88)))
add("table_number_icon", icon_picture("hash", 34))
add("table_bet_icon", centred(36, 36, gold_piece(18)))
for name, emblem in (("search", "search"), ("share", "camera"), ("chat", "chat")):
    add(f"table_{name}_button", round_button(emblem, 92))
add("jackpot_panel", svg(350, 84, rect(0, 0, 350, 76, 14, shaded(LACQUER)), inset_rect(350, 76, 1.5, 14, stroke=GOLD_RIM, stroke_width=3),
                         rect(6, 33, 338, 36, 8, INK), gilded("HŨ VÀNG", 175, 19, 21, letter_spacing=2),
                         (at(x, 28, ingot(34)) for x in (92, 258))))
add("line_jackpot", svg(3, 30, rect(1, 2, 1, 26, 0, GOLD, opacity=0.2)))
add("line_jackpot_2", svg(3, 30, rect(0.5, 0, 2, 30, 0, GOLD, opacity=0.85)))


def notice(words):
    return svg(680, 84, plate(680, 84, 42, INK, "#062A22", GOLD_THREAD, opacity=0.75), text(words, 340, 43, 42, GOLD_LIGHT, 700))


add("deal_button", icon_button(340, 110, AMBER, "cards", "Chia bài", 46))
add("countdown_notice", notice("Ván mới bắt đầu sau"))
add("waiting_for_start_notice", notice("Đang chờ ván mới…"))
add("waiting_for_players_notice", notice("Đang chờ người chơi khác…"))
add("countdown_clock", centred(190, 190, badge(93, PLUM), around(12, line("M0-78V-70", GOLD, 3))))

add("table_chat_ground", svg(1920, 500, rect(0, 0, 1920, 500, 0, vertical("#3A1763", PANEL), opacity=0.98), rect(0, 0, 1920, 4, 0, GOLD_RIM)))
add("table_chat_emoticons_button", icon_button(110, 80, VIOLET, "smile"))
add("table_chat_phrases_button", icon_button(110, 80, VIOLET, "phrases"))
add("table_chat_field", field(1200, 80, 16))
for name in ("choices", "history"):
    add(f"table_chat_{name}_panel", svg(140, 140, at(6, 0, plate(128, 140, 20, NIGHT, NIGHT, EDGE, 1.5, 0.7))))
add("table_chat_phrase", row(560, 84, 18, "#55298C", "#3E1D68"))
