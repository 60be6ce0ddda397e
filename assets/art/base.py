"""What every screen uses: money, buttons, fields, bars, toasts and the connection's icon."""

from art.kit import *

add = folder("base_assets")

add("blank", blank(12, 12))
add("mask", svg(16, 16, rect(0, 0, 16, 16, 0, "#000")))
add("gold_icon", centred(100, 100, gold_piece(50)))
add("coin_icon", centred(100, 100, cash_coin(50)))
add("scene_backdrop", svg(1920, 1080, night(), at(960, 560, drum(640, opacity=0.035)), shrink=0.5))

# Buttons. The standard ones get their caption from the code, 10 above the centre.
for name, ramp in (("cyan_button", SKY), ("green_button", JADE), ("yellow_button", AMBER), ("purple_button", VIOLET),
                   ("btn_red", LACQUER), ("glossy_button", AMBER)):
    add(name, button(340, 120, ramp, depth=17))
add("glossy_button_pressed", button(340, 120, Ramp(AMBER.body, AMBER.shade, AMBER.deep, AMBER.deep), depth=17))
for name, ramp in (("default_button", VIOLET), ("default_button_selected", AMBER), ("default_button_disabled", SLATE)):
    add(name, button(240, 90, ramp, depth=4))
add("back_button", round_button("back", 100))
add("home_button", round_button("home", 96))


def switch(on):
    track = plate(150, 72, 36, *((JADE.shade, JADE.body) if on else (INK, PANEL)), GOLD_RIM if on else SLATE.body, 3)
    knob = circle(114 if on else 36, 36, 28, shaded(GOLD_LEAF if on else SLATE), filter=shadow(2, 2))
    return svg(150, 72, track, knob, text("BẬT" if on else "TẮT", 48 if on else 104, 38, 25, WHITE if on else MUTED))


add("switch_off", switch(False))
add("switch_on", switch(True))
add("checkbox", tick_box(64))
add("checkbox_tick", icon_picture("check", 64, JADE, 0.78))

# Fields and lists. A drop-down's items are the only dark text that the code draws on a list.
add("text_field", field(600, 90))
add("edit_box_ground", blank(12, 12))
add("pill", svg(120, 80, well(120, 80, 36, "#8460B4")))
add("search_icon", centred(72, 72, flat_icon("search", 0, 0, 40, SOFT)))
add("search_clear_button", centred(72, 72, circle(0, 0, 21, SLATE.body), flat_icon("close", 0, 0, 26, WHITE)))
add("dropdown_list", svg(120, 120, plate(120, 120, 14, PAPER, PAPER, GOLD, 3)))
add("dropdown_header", svg(280, 80, plate(280, 80, 18, "#4B2A75", ROW, GOLD_RIM)))
add("dropdown_arrow", centred(64, 80, icon("down", 0, 0, 38)))

# Headers, the footer and the tabs that stand in them.
for name in ("bg_header", "header", "tab_header"):
    add(name, bar(122))
add("footer", bar(121, rule_on_top=True))
add("title_ornament", centred(56, 44, at(0, 18, lotus(36, shaded(GOLD_LEAF), GOLD_LEAF.deep))))
add("menu_tab", svg(300, 118, rect(0, 0, 300, 118, 0, vertical((0, VIOLET.body, 0.15), (1, VIOLET.light, 0.85))),
                    rect(0, 110, 300, 8, 0, shaded(GOLD_LEAF))))
add("menu_separator", upright_rule(4, 96, GOLD, 0.55))
for side in ("left", "right", "bone"):
    add(f"footer_bar_{side}", pill(400, 80))
add("footer_arrow", round_button("plus", 62, JADE))

# Toasts and the running text.
add("toast", svg(60, 60, rect(0, 0, 60, 60, 0, "#3E1270", opacity=0.97), rect(0, 0, 60, 2, 0, GOLD), rect(0, 57, 60, 3, 0, GOLD)))
add("tip", svg(400, 70, rect(0, 0, 400, 70, 0, horizontal((0, INK, 0), (0.24, INK, 0.72), (0.76, INK, 0.72), (1, INK, 0)))))
add("running_text", svg(120, 120, rect(0, 14, 120, 92, 0, INK, opacity=0.88), (rect(0, y, 120, 2, 0, GOLD) for y in (14, 104))))
add("running_text_shade", svg(99, 120, rect(0, 16, 99, 88, 0, horizontal((0, INK, 1), (1, INK, 0)))))


def speech_bubble(height):
    """The tail is at the bottom left, inside the margin that is not stretched."""
    floor = height - 35
    outline = (f"M15 2H485Q498 2 498 15V{floor - 13}Q498 {floor} 485 {floor}H30L12 {height - 6}V{floor}Q2 {floor - 2} 2 {floor - 13}"
               "V15Q2 2 15 2Z")
    return svg(500, height, path(outline, vertical(SELECTED, "#3E1270"), stroke=GOLD, stroke_width=3, stroke_linejoin="round"))


add("speech_bubble", speech_bubble(120))
add("speech_bubble_flipped", speech_bubble(170))

# The signal's bars hang from the top of the icon, each at its own distance.
WIFI_BARS = {1: 40, 2: 28, 3: 15, 4: 0}


def wifi_bar(number, colour):
    if number == 1:
        return circle(40, 48, 6.5, colour)
    reach = (50 - WIFI_BARS[number] - 5) * 0.74
    return line(f"M{40 - reach:g} {50 - reach * 0.9:g}A{reach * 1.35:g} {reach * 1.35:g} 0 0 1 {40 + reach:g} {50 - reach * 0.9:g}", colour, 7)


add("wifi_ground", svg(80, 56, (wifi_bar(number, SLATE.body) for number in WIFI_BARS)))
for number, top in WIFI_BARS.items():
    add(f"wifi_bar_{number}", svg(80, 56 - top, at(0, -top, wifi_bar(number, GOLD))))
