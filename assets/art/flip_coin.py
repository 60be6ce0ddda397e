"""The coin game's stage."""

from art.kit import *

add = folder("flip_coin")


def tails(radius):
    return cash_coin(radius, SILVER)


def side_panel(width, height, title=""):
    heading = (gilded(title, width / 2, 40, 34), rect(10, 66, width - 20, 2, 0, GOLD_THREAD)) if title else ""
    return svg(width, height, plate(width, height, 20, NIGHT, NIGHT, GOLD_SHADE, opacity=0.8), heading)


def cabinet(width, height):
    bulbs = inset_rect(width, height, 15, 40, stroke=GOLD_LIGHT, stroke_width=9, stroke_linecap="round", stroke_dasharray="0 40.3")
    return svg(width, height, inset_rect(width, height, 2, 40, vertical(LACQUER.shade, LACQUER.deep), stroke=GOLD_RIM, stroke_width=4),
               bulbs, inset_rect(width, height, 27, 40, radial(DUSK, PANEL, r=0.7), stroke=GOLD_SHADE, stroke_width=2))


def stage(width, height):
    """Translucent, so that the lights behind it shine through."""
    return svg(width, height, inset_rect(width, height, 2, 30, radial((0, FELT, 0.9), (1, FELT_EDGE, 0.7), cy=0.6, r=0.7),
                                         stroke=GOLD_RIM, stroke_width=4),
               at(width / 2, 400, drum(150, GOLD_LIGHT, 0.1)), ellipse(width / 2, 512, 260, 26, INK, opacity=0.2))


def spotlight(colour):
    """The same on both sides of its axis, since the two lights change places."""
    return svg(260, 620, path("M116 24H144L260 620H0Z", vertical((0, colour, 0.95), (1, colour, 0))),
               at(130, 30, glow(30, colour, 1), badge(20, GOLD_LEAF), circle(0, 0, 12, WHITE)))


def step(ramp, *emblem):
    return centred(92, 92, badge(45, ramp), emblem)


def call_button(ramp, coin, words):
    return svg(350, 117, key(350, 117, ramp, 34, 11), at(62, 53, coin(38)), caption(words, 218, 56, 52, edge=ramp.deep))


add("flip_backdrop", svg(1920, 1080, night("#5A1B5C"), at(960, 480, rays(1200, "#F08AD0", 0.22, 20)), shrink=0.5))
add("flip_back_button", round_button("back", 100))
add("flip_bottom_bar", bar(121, rule_on_top=True))
add("flip_cabinet", cabinet(1492, 853))
add("flip_player_panel", side_panel(231, 250))
add("flip_history_panel", side_panel(231, 522, "Lịch sử"))
add("flip_stakes_panel", side_panel(244, 558, "Mức cược"))
add("flip_stage", stage(920, 690))
add("flip_history_heads", centred(76, 76, drum_face(37)))
add("flip_history_tails", centred(76, 76, tails(37)))
add("flip_prize_panel", svg(480, 148, at(0, 22, well(480, 122, 26, GOLD_RIM)), text("TIỀN THƯỞNG", 240, 48, 24, SOFT, 700, letter_spacing=3)))
add("flip_title", centred(520, 104, at(0, 8, ribbon(510, 84, LACQUER)), gilded("TUNG XU", 0, 2, 54)))
add("flip_step_lost", step(LACQUER, icon("close", 0, 0, 50, IVORY)))
add("flip_step_won", step(JADE, icon("check", 0, 0, 52, IVORY)))
for number in (1, 2, 3):
    add(f"flip_step_{number}", step(VIOLET, gilded(f"x{2 ** number}", 0, -1, 44)))
add("flip_heads_button", call_button(LACQUER, drum_face, "NGỬA"))
add("flip_tails_button", call_button(SKY, tails, "SẤP"))
add("flip_heads", centred(200, 200, drum_face(99)))
add("flip_tails", centred(200, 200, tails(100)))
add("flip_stake_selected", svg(229, 90, at(5, 4, chosen(219, 82))))
add("flip_stake", svg(229, 90, at(5, 4, plate(219, 82, 14, "#40226A", ROW))))
add("flip_claim_button", svg(228, 210, key(228, 210, JADE, 32, 12), at(114, 106, ingot(130)),
                             caption("Nhận thưởng", 114, 152, 33, edge=JADE.deep)))
add("flip_light_left", spotlight(GOLD_LIGHT))
add("flip_light_right", spotlight("#FF7AC8"))
